/*
 * Turns a finished run into the text lines of the result file. A head comes first, plain or
 * labelled by MODE; a positive IRCODE ends the output there, otherwise the curve rows, a reference
 * block in the labelled modes and the printed report follow. The append functions share one
 * growing vector, so the order of their calls is the order in the file. Label tables and value
 * lists are matched by index alone. curveRow stands apart: it picks the columns of one row and
 * adds no text.
 */
#include "vestran/ResultFile.h"

#include "vestran/FortranFields.h"

namespace {

std::string e13(double value) { return writeE13(value); }

// Serves the 1/v axes of curveRow: v = 0.025 gives 40, while a volume of magnitude EPS or less
// gives RINF instead of a division by zero.
double inverse(double v) { return quotientOrInfinite(1.0, v); }

// Governs the labelled head, the column heading over the rows and the reference block together.
// MODE 2 is not included and shares the plain head with MODE 0.
bool hasLabelledBlocks(int mode) { return mode == 1 || mode == 3; }

// The plain head prints these without labels, so a reader can tell them apart only by position.
// The volume is V2, which continues from the given V1, not the V2POL of the polytrope.
std::array<double, 13> endStateValues(const PolyPointResult& p)
{
    return {p.T2, p.P2, p.V2, p.H2, p.S2, p.G2, p.U2, p.A2, p.EH2, p.EU2, p.CP2, p.CV2, p.AS2};
}

// Keeps the order in which Derivatives declares its fields. The labelled head and both derivative
// tables of the report index into this list, so a change of order here must be made in their
// labels too.
std::array<double, 9> values(const Derivatives& d)
{
    return {d.ALP, d.BET, d.CHI, d.DPDV, d.DPDT, d.DVDT, d.D2PDV2, d.D2TDV2, d.D2VDT2};
}

void appendPlainHead(const RunData& run, std::vector<std::string>& lines)
{
    lines.push_back(writeIntegerField(run.IRCODE, 3));
    lines.push_back(writeIntegerField(run.input.IGRA, 3));
    lines.push_back(writeIntegerField(run.NROWS, 5));
    for (double value : endStateValues(run.point))
        lines.push_back(e13(value));
    for (double value : values(run.DM))
        lines.push_back(e13(value));
}

// Each label is 15 characters long, so the values start in column 16. IMS is written as the input
// holds it and may be 2, whereas the report words its units by IMS_.
void appendLabelledHead(const RunData& run, std::vector<std::string>& lines)
{
    const PolyInput& in = run.input;
    lines.push_back("IRCODE       = " + writeIntegerField(run.IRCODE, 3));
    lines.push_back("STOFF        = " + writeTextField(in.STOFF, STOFF_LENGTH));
    lines.push_back("IMS          = " + writeIntegerField(in.IMS, 2));
    lines.push_back("ITP          = " + writeIntegerField(in.ITP, 2));
    lines.push_back("IBER         = " + writeIntegerField(in.IBER, 2));
    lines.push_back("IDA1Ber      = " + writeIntegerField(in.IDA1Ber, 2));
    lines.push_back("IGRA         = " + writeIntegerField(in.IGRA, 3));
    lines.push_back("x,y-Zeilen   = " + writeIntegerField(run.NROWS, 5));

    // Label i names value i of endStateValues. The array size is fixed, so a label left out would
    // still compile and leave a null pointer at the end, which the concatenation below must not
    // meet.
    static const std::array<const char*, 13> endLabels{
        "T            = ", "P            = ", "VV           = ", "HH           = ",
        "SS           = ", "GG           = ", "UU           = ", "AA           = ",
        "EH           = ", "EU           = ", "CP           = ", "CV           = ",
        "AS           = "};
    const auto endValues = endStateValues(run.point);
    for (std::size_t i = 0; i < endLabels.size(); ++i)
        lines.push_back(endLabels[i] + e13(endValues[i]));

    static const std::array<const char*, 9> derivativeLabels{
        "ALPM         = ", "BETM         = ", "CHIM         = ", "DPDVM        = ",
        "DPDTM        = ", "DVDTM        = ", "D2PDV2M      = ", "D2TDV2M      = ",
        "D2VDT2M      = "};
    const auto derivatives = values(run.DM);
    for (std::size_t i = 0; i < derivativeLabels.size(); ++i)
        lines.push_back(derivativeLabels[i] + e13(derivatives[i]));
}

// Needs at least NROWS entries in rows, as the index is not checked. With NROWS 0 neither the
// heading nor a row is written.
void appendRows(const RunData& run, std::vector<std::string>& lines)
{
    if (hasLabelledBlocks(run.input.MODE) && run.NROWS > 0)
        lines.push_back("  X,           Y,            T/p/v,         (p),            NR");
    for (int i = 1; i <= run.NROWS; ++i) {
        std::string row;
        // A comma follows the last value as well, because the row number comes after it as a fifth
        // column.
        for (double value : run.rows[std::size_t(i - 1)])
            row += e13(value) + ",";
        lines.push_back(row + writeIntegerField(i, 4));
    }
}

std::string commaSeparated(std::initializer_list<double> values)
{
    std::string text;
    // The separator goes in front of every value but the first, so unlike a curve row the text has
    // no trailing comma.
    for (double value : values)
        text += (text.empty() ? "" : ",") + e13(value);
    return text;
}

void appendReferenceBlock(const PolyInput& in, std::vector<std::string>& lines)
{
    lines.push_back("        Tref,         Pref,         Vref,         Href,         Sref");
    lines.push_back("        TU,           PU,          VU,            HU,           SU");
    lines.push_back("     " + commaSeparated({in.TREF, in.PREF, in.VREF, in.HREF, in.SREF}));
    lines.push_back("     " + commaSeparated({in.TU, in.PU, in.VU, in.HU, in.SU}));
    lines.push_back("[Version vom " + std::string(VERSION_TEXT) + "]");
}

// Report line formats: a 28-character label and one value; a 15-character label with the
// state-1 value, the end value and their difference; a 15-character label with two values.
std::string valueLine(const char* label, double value) { return label + e13(value); }

// The difference is taken from the unrounded values, so its last digits can deviate from a
// subtraction of the two printed numbers.
std::string changeLine(const char* label, double z1, double z2)
{
    return label + e13(z1) + blankField(3) + e13(z2) + blankField(5) + e13(z2 - z1);
}

// For quantities whose change is not reported, such as heat capacities, speed of sound and
// derivatives. Callers that open a bracket in the label add the closing one themselves.
std::string pairLine(const char* label, double z1, double z2)
{
    return label + e13(z1) + blankField(3) + e13(z2);
}

// The length is passed by hand and equals the heading without its leading blank, for example 18
// for "Thermodynamic Data"; a reworded heading needs a new number.
std::string underline(std::size_t length) { return " " + std::string(length, '*'); }

std::string compoundName(const std::string& STOFF)
{
    // A name that was never filled in consists of spaces, the default of PolyInput, and is
    // replaced by a hint.
    const bool blank = STOFF.find_first_not_of(' ') == std::string::npos;
    return writeTextField(blank ? "see program" : STOFF, STOFF_LENGTH);
}

void appendProcessData(const RunData& run, std::vector<std::string>& lines)
{
    const PolyInput& in = run.input;
    const PolyPointResult& pt = run.point;
    lines.push_back(".");
    lines.push_back(" Results of the polytropic calculation 1 -> 2");
    lines.push_back(underline(44));
    lines.push_back(".");
    // Tests the unit basis of the run and not input.IMS. A value other than 0 or 1 leaves the line
    // out.
    if (run.IMS_ == 0)
        lines.push_back(" All data in \"Engineering-SI\"  -  molar quantities");
    else if (run.IMS_ == 1)
        lines.push_back(" All data in \"Engineering-SI\"  -  specific quantities");
    lines.push_back(".");
    lines.push_back(" Polytropic process data");
    lines.push_back(underline(23));
    lines.push_back(" Compound                 = " + compoundName(in.STOFF));
    lines.push_back(valueLine(" Molar Mass M             = ", in.RMM));
    lines.push_back(valueLine(" kappa = cp/cv            = ", in.RKAP));
    lines.push_back(valueLine(" Polytropic exponent n    = ", in.RNX));
    lines.push_back(valueLine(" Polytropic ratio ny      = ", run.coef.RNY));
    lines.push_back(valueLine(" Polytr. heat capac. c(n) = ", run.coef.CN));
    lines.push_back(".");
    lines.push_back(valueLine(" T(mean)12                = ", pt.TMEAN12));
    lines.push_back(valueLine(" q12                      = ", pt.Q12));
    lines.push_back(valueLine(" w(vol)12                 = ", pt.WVOL12));
    lines.push_back(valueLine(" q12/w(vol)12             = ", pt.QWVOL12));
    lines.push_back(valueLine(" w(prs)12                 = ", pt.WPRS12));
    lines.push_back(valueLine(" q12/w(prs)12             = ", pt.QWPRS12));
    lines.push_back(".");
    lines.push_back("    q12         Heat(1->2)");
    // With this sign, compression gives positive work: at a constant 100 kPa, going from 0.025 to
    // 0.020 m^3/kg yields 0.5 kJ/kg.
    lines.push_back("    w(vol)12  = Integral(1,2) [(-p) dv]");
    lines.push_back("    w(prs)12  = Integral(1,2) [v dp]");
    // From 300 K to 400 K this is 100/0.28768, about 347.6 K, a little below the arithmetic mean
    // of 350 K.
    lines.push_back("    T(mean)12 = (T2 - T1) / ln (T2/T1)");
    lines.push_back(".");
}

void appendThermodynamicData(const RunData& run, std::vector<std::string>& lines)
{
    const PolyInput& in = run.input;
    const PolyPointResult& pt = run.point;
    // Here state 1 was supplied with the input, so its volume and entropy need not obey the
    // ideal-gas law. The report then adds the polytrope's own values in brackets.
    const bool stateFromEos = in.IDA1Ber == 2;
    lines.push_back(" Thermodynamic Data");
    lines.push_back(underline(18));
    lines.push_back("  [depending on reference state chosen in ORVA,");
    lines.push_back("   point 2 calculated by using polytropic concept,");
    if (in.IDA1Ber == 1) {
        lines.push_back("   point 1 calculated by using polytropic concept");
        lines.push_back("   z(2) = z(1)(pol) + Delta(12)z(pol)]");
    } else if (stateFromEos) {
        lines.push_back("   point 1 calculated by using EOS chosen in ORVA");
        lines.push_back("   z(2) = z(1)(EOS) + Delta(12)z(pol)]");
    } else if (in.IDA1Ber == 3) {
        lines.push_back("   point 1 fixed with z(1) = 0]");
    }
    lines.push_back("                 Begin z(1)" + blankField(6) + "End z(2)" + blankField(7)
                    + "Delta(12)z(pol)");
    lines.push_back(changeLine(" T:            ", in.T1, pt.T2));
    lines.push_back(changeLine(" p:            ", in.P1, pt.P2));
    lines.push_back(changeLine(" v:            ", in.V1, pt.V2));
    // Shows where the change of v comes from: with V1 = 0.024, V1POL = 0.025 and V2POL = 0.020 the
    // end volume is 0.024 - 0.005 = 0.019, so both lines differ by the same -0.005.
    if (stateFromEos)
        lines.push_back(pairLine(" [->  v(pol):  ", pt.V1POL, pt.V2POL) + "]");
    lines.push_back(changeLine(" h:            ", in.H1, pt.H2));
    lines.push_back(changeLine(" s:            ", in.S1, pt.S2));
    if (stateFromEos)
        lines.push_back(pairLine(" [->  s(pol):  ", pt.S1POL, pt.S2POL) + "]");
    lines.push_back(changeLine(" g:            ", in.G1, pt.G2));
    lines.push_back(changeLine(" u:            ", in.U1, pt.U2));
    lines.push_back(changeLine(" a:            ", in.A1, pt.A2));
    lines.push_back(changeLine(" ex(h):        ", in.EH1, pt.EH2));
    lines.push_back(changeLine(" ex(u):        ", in.EU1, pt.EU2));
    lines.push_back(pairLine(" cp:           ", in.CP1, pt.CP2));
    lines.push_back(pairLine(" cv:           ", in.CV1, pt.CV2));
    lines.push_back(pairLine(" as:           ", in.AS1, pt.AS2));
    lines.push_back(".");
}

// Prints two tables with the same nine quantities: first the derivatives at a constant T, v or p,
// then those along the polytrope. They can differ even in sign: for n = 2 at 300 K the polytropic
// alpha is -1/300, while an ideal gas at constant pressure has +1/300.
void appendDerivatives(const RunData& run, std::vector<std::string>& lines)
{
    static const std::array<const char*, 9> stateLabels{
        " (alpha)p:     ", " (beta)v:      ", " (chi)T:       ",
        " (dp/dv)T:     ", " (dp/dT)v:     ", " (dv/dT)p:     ",
        " (d2p/dv2)T:   ", " (d2T/dv2)p:   ", " (d2v/dT2)p:   "};
    static const std::array<const char*, 9> polytropicLabels{
        " alpha:        ", " beta:         ", " chi:          ",
        " dp/dv:        ", " dp/dT:        ", " dv/dT:        ",
        " d2p/dv2:      ", " d2T/dv2:      ", " d2v/dT2:      "};
    const auto state1 = values(run.input.D1);
    const auto end = values(run.DM);
    for (std::size_t i = 0; i < stateLabels.size(); ++i)
        lines.push_back(pairLine(stateLabels[i], state1[i], end[i]));
    lines.push_back(blankField(5) + "(polytropic)");
    const auto polytrope1 = values(run.coef.D1P);
    const auto polytrope2 = values(run.point.D2P);
    for (std::size_t i = 0; i < polytropicLabels.size(); ++i)
        lines.push_back(pairLine(polytropicLabels[i], polytrope1[i], polytrope2[i]));
    lines.push_back(".");
    lines.push_back(" [Declaration of symbols see main-menu button");
    lines.push_back("  \"Calculation/Thermodynymic functions\"]");
}

} // namespace

// Returns x, y and one or two accompanying values, matching the heading X, Y, T/p/v, (p). A 0 in
// the last place means that there is no fourth value. For IGRA 3, P2 = 100 and V2 = 25 give x =
// 100 and y = 2500.
std::array<double, 4> curveRow(int IGRA, const PolyPointResult& p, double TU)
{
    switch (IGRA) {
    case 1: return {p.V2, p.P2, p.T2, 0};
    case 2: return {p.P2, inverse(p.V2), p.T2, 0};
    case 3: return {p.P2, p.P2 * p.V2, p.T2, 0};
    case 4: return {p.V2, p.T2, p.P2, 0};
    case 5: return {inverse(p.V2), p.T2, p.P2, 0};
    case 6: return {p.T2, p.P2, p.V2, 0};
    case 10: return {p.T2, p.U2, p.P2, 0};
    case 11: return {p.T2, p.CP2, p.P2, 0};
    case 12: return {p.T2, p.H2, p.P2, 0};
    case 13: return {p.T2, p.S2, p.P2, 0};
    case 14: return {p.T2, p.G2, p.P2, 0};
    case 15: return {p.T2, p.EH2, p.P2, 0};
    case 21: return {p.T2, p.U2, p.V2, p.P2};
    case 22: return {p.T2, p.S2, p.V2, p.P2};
    case 23: return {p.T2, p.A2, p.V2, p.P2};
    case 24: return {p.T2, p.EU2, p.V2, p.P2};
    case 25: return {p.T2, p.CV2, p.V2, p.P2};
    case 31: return {p.P2, p.H2, p.T2, 0};
    case 32: return {p.P2, p.S2, p.T2, 0};
    case 33: return {p.P2, p.G2, p.T2, 0};
    case 34: return {p.P2, p.EH2, p.T2, 0};
    case 35: return {p.P2, p.CP2, p.T2, 0};
    case 41: return {p.V2, p.U2, p.T2, p.P2};
    case 42: return {p.V2, p.S2, p.T2, p.P2};
    case 43: return {p.V2, p.A2, p.T2, p.P2};
    case 44: return {p.V2, p.EU2, p.T2, p.P2};
    case 45: return {p.V2, p.CV2, p.T2, p.P2};
    case 51: return {p.S2, p.H2, p.T2, p.P2};
    // Multiplying s by the ambient temperature puts x in the same energy unit as ex(h): TU = 300
    // and S2 = 0.5 give 150.
    case 52: return {TU * p.S2, p.EH2, p.T2, p.P2};
    case 53: return {p.H2, p.EH2, p.T2, p.P2};
    // Unlisted codes, including the gaps such as 7 to 9, give a row of zeros and no error.
    default: return {0, 0, 0, 0};
    }
}

std::vector<std::string> resultFileLines(const RunData& run)
{
    std::vector<std::string> lines;
    const int mode = run.input.MODE;
    // A MODE outside 0 to 3 matches neither branch: the output then has no head but still gets its
    // rows and the report.
    if (mode == 0 || mode == 2)
        appendPlainHead(run, lines);
    else if (hasLabelledBlocks(mode))
        appendLabelledHead(run, lines);
    // The head is already in place, so a reader finds the error code even when nothing follows.
    // Only positive codes stop here.
    if (run.IRCODE > 0)
        return lines;

    appendRows(run, lines);
    if (hasLabelledBlocks(mode))
        appendReferenceBlock(run.input, lines);
    appendProcessData(run, lines);
    appendThermodynamicData(run, lines);
    appendDerivatives(run, lines);
    return lines;
}

// The count stands on its own line and is four characters wide, against five in the heads.
std::vector<std::string> endMarkerLines(int NROWS)
{
    return {"Zahl der Datensaetze im File  ->  from_xch.dat:", writeIntegerField(NROWS, 4)};
}
