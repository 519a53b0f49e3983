/*
 * Composes the legend text, series label and curve label of a curve from its diagram type, curve
 * kind and model names. CurveTextsByType looks the diagram type up in constant tables and extends
 * the legend text it is handed, then lets a state input or isohygric line replace the result.
 * CurveTextsOfSection does the same for process lines, isotherms, isobars, isochores, tie lines
 * and unstable curves. Both write into the caller's CurveTextState, where a later step overwrites
 * an earlier one and a missing table row or model name often leaves the earlier text standing, so
 * the order of the steps decides what is shown.
 */
#include "diagram2d/CurveTexts.h"

#include "diagram2d/DiagramTypeSet.h"
#include "engine/NumberFormat.h"

#include <algorithm>
#include <span>
#include <string>

namespace {

// Table A: coexistence projections and the inversion curve. The legend text is appended
// with the EOS name and EndingModels; the series label is the curve tag, the label text,
// the EOS name and a blank (type 27: no blank).
struct ProjectionText {
    int type;
    const char* legend;
    const char* series;
};
// Each type has one row, because Find stops at the first match and a second row for the same type
// would never be reached.
constexpr ProjectionText ProjectionTexts[] = {
    {6, "p-V projection (coexistence curve V - L); ", "p-V projection,  "},
    {7, "T-V projection (coexistence curve V - L); ", "T-V projection from  "},
    {8, "Densities rho(L), rho(V) = Fu(T), Mathias-Cailletet curve from ", "rho(L)-rho(V)-T projection from "},
    {12, "T-rho(L)-rho(V)projection (coexistence curve V - L); ", "T-rho projection from "},
    {27, "densities rho(L), rho(V) = Fu(p); ", "rho-p projection from  "},
    {68, "A-p projection (coexistence curve V - L); ", "A-p  projection from  "},
    {69, "Int. Energy U-p projection (coexistence curve V - L); ", "U-p projection from  "},
    {70, "Enthalpy H-p projection (coexistence curve V - L); ", "H-p projection from  "},
    {71, "S-p projection (coexistence curve V - L); ", "S-p projection from  "},
    {72, "Cp-p projection (coexistence curve V - L); ", "Cp-p projection from "},
    {73, "G-p projection (coexistence curve V - L); ", "G-p projection from  "},
    {74, "Exergy of the  Enthalpy E(H)-p projection (coexistence curve V - L); ", "E(H)-p projection from  "},
    {75, "Exergy of the Int. Energy E(U)- p  projection (coexistence curve V - L); ", "E(U)-p projection from  "},
    {80, "Mathias-Cailletet bisector curve from ", "Mathias-Cailletet bisector curve from "},
    {88, "Heat Capac. Cv-T projection (coexistence curve V-L); ", "Cv-T projection from  "},
    {89, "Heat Capac. Cv-V projection (coexistence curve V-L); ", "Cv-v projection from "},
    {90, "Enthalpy H-T projection (coexistence curve V-L); ", "H-T projection from  "},
    {91, "Entropy S-T projection (coexistence curve V - L); ", "S-T projection from  "},
    {92, "Heat Capac. Cp-T projection (coexistence curve V - L); ", "Cp-T projection from  "},
    {93, "Gibbs Enthalpy G-T projection (coexistence curve V - L); ", "G-T projection from "},
    {94, "Exergy of the Enthalpy E(H)-T projection (coexistence curve V - L); ", "E(H)-T projection from  "},
    {95, "Exergy of the Int. Energy E(U)-T projection (coexistence curve V - L); ", "E(U)-T   projection from  "},
    {96, "Exergy of the Enthalpy E(H)-H projection (coexistence curve V - L); ", "E(H)-H  projection from  "},
    {97, "Helmholtz Fu.  A-V projection (coexistence curve V - L); ", "A-V projection from  "},
    {98, "Helmholtz Fu. A-T projection (coexistence curve V - L); ", "A-T  projection from  "},
    {99, "Int. Energy U-T projection (coexistence curve V - L); ", "U-T projection from  "},
    {100, "Int. Energy U-V projection (coexistence curve V - L); ", "U-V projection from  "},
    {101, "Entropie S-V projection (coexistence curve V - L); ", "S-V projection from  "},
    {102, "Exergy of the Int. Energy E(U)-V  projection (coexistence curve V - L); ", "E(U)-V projection from "},
    {105, " p-T inversion curve Joule-Thomson effect, ", "p-T inversion curve,  "},
    {106, "pV-p projection (coexistence curve V - L); ", "pV-p projection from "},
    {120, "H-S projection (coexistence curve V - L); ", "H-S projection fom  "},
    {121, "Exergy of the Enthalpy E(H)-T(u)* S projection  (coexistence curve V - L); ", "e(H)-T(u)*S  projection from  "},
};

// Database functions: the legend text is appended with the validity range; the series label
// is the curve tag and the label text. Type 301 follows the volume unit (2 and above: reduced).
struct DatabaseText {
    int type;
    int volumeUnit; // for 301; -1 for the others
    const char* legend;
    const char* series;
};
// Type 301 has one row per volume unit, so ByDiagramType searches this table with its own loop;
// Find would stop at the row for unit 0.
constexpr DatabaseText DatabaseTexts[] = {
    {300, -1, "Database function rho(L) = f(T)", "rho(L), KVT equ."},
    {301, 0, "L-Volume from database function rho(L) = f(T), V_molar vs. T", "mol.Vol. from KVT equ. rho(L)"},
    {301, 1, "L-Volume from database function rho(L) = f(T), V_specif. vs. T", "spec.Vol. from KVT equ. rho(L)"},
    {301, 2, "v_L(red) vs. T(red)", "red.Vol. from KVT equ. rho(L)"},
    {302, -1, "Database function cp(Id.gas) = f(T) (polynomial)", "Cp(IdGas), KVT equ. Polynomial"},
    {303, -1, "Database function cp(L) = f(T)", "cp(L), KVT equ."},
    {304, -1, "Database function cp(S) = f(T)", "cp(S), KVT equ."},
    {305, -1, "Database function delta(LV)h = f(T)", "delta(LV)h), KVT equ."},
    {306, -1, "p(LV) = f(T) FROST/KALKWARF/MILLER", "p(LV), KVT equ. FRO/KALK"},
    {307, -1, "p(LV) = f(T) WAGNER", "p(LV), KVT equ. WAGNER"},
    {308, -1, "p(LV) = f(T)ANTOINE(low pressure)", "p(LV), KVT equ. ANTOINE(LoPr)"},
    {309, -1, "p(LV) = f(T) ANTOINE(high pressure)", "p(LV), KVT equ. ANTOINE(HiPr)"},
    {310, -1, "Database function rho(S) = f(T)", "rho(S), KVT equ."},
    {311, -1, "Database function cp(Id.gas) = f(T) (sinh/cosh function)", "cp(IdGas), KVT equ. sinh/cosh"},
    {312, -1, "p(LV)= f(T) AUGUST (correlated) p(LV) = f(T)", "p(LV), AUGUST (correl.)"},
    {313, -1, "p(LV)= f(T) FROST/KALKWARF/MILLER (v.d.Waals correlated)", "p(LV), FRO/KALK (vdW correl.)"},
    {314, -1, "p(LV)= f(T) FROST/KALKWARF/MILLER (Redl./Kwong correlated)", "p(LV), FRO/KALK (Re/Kw correl.)"},
    {315, -1, "p(LV)= f(T) ANTOINE (Thompson correlated)", "p(LV), ANTOINE (Thompson correl.)"},
};

// State-input lines of the h-s family, by the process diagram type.
struct StateInputText {
    int type;
    const char* intersection;
    bool temperature; // T text, else p text
    const char* description;
};
// Looked up by processDiagramType, not by diagramType. The temperature flag has to agree with the
// "T = " or "p = " that ends the intersection text, since it picks the value written behind it.
constexpr StateInputText StateInputTexts[] = {
    {21, " E(H)-H intersection, T = ", true, " Exergy E(H) vs. H,intersection,  isothermal; "},
    {22, " E(H)-H intersection , p = ", false, " Exergy E(H) vs. H,intersection isobaric; "},
    {23, " E(H)-T(u)*S intersection , p = ", false, " Exergy E(H) vs. T(u)*S, intersection isobaric;  "},
    {24, " H-S intersection, p = ", false, " Enthalpy H vs. Entropy, intersection isobaric;  "},
    {107, " H-S intersection, T = ", true, " Enthalpy H vs. Entropy S, intersection isothermal; "},
    {109, " E(H)-T(u)*S intersection, T = ", true, " Exergy E(H) vs. T(u)*S, intersection isothermal; "},
};

// Isotherms: intersection and description texts; every description ends with EndingEos.
struct IsothermText {
    int type;
    const char* intersection;
    const char* description;
};
// The temperature is joined directly to the intersection text and the EOS name to the description,
// so the blanks at the ends of these strings are part of the output.
constexpr IsothermText IsothermTexts[] = {
    {1, " p-V intersection, T = ", " p-V section display (isothermal),  "},
    {2, " pV-p intersection, T = ", " pV-p-section dispay (isothermal),  "},
    {26, " rho-p intersection, T = ", " rho-p section display (isothermal),  "},
    {40, " Residual. delta(S)-p intersection, T = ", " Residual Entropy delta(S)-p section display (isothermal),  "},
    {41, " Residual delta(H)-p intersection, T =  ", " Residual Enthalpy delta(H)-p section display (isothermal),  "},
    {42, " Residual delta(G)-p intersection, T = ", " Residual GIBBS Enthalpie delta(G)-p section display (isothermal),  "},
    {43, " Residual delta(Cp)-p  intersection, T = ", " Residual Heat Capac. delta(Cp)-p section display (isothermal),  "},
    {148, " A-p intersection, T = ", " Helmholtz Energy A-p section display (isothermal),  "},
    {149, " U-p intersection, T = ", " Int. Energy U-p section display (isothermal),  "},
    {150, " H-p intersection,  T = ", " Enthalpy H-p section display (isothermal),  "},
    {151, " S-p intersection, T = ", " Entropy S-p section display (isothermal),  "},
    {152, " G-p intersection, T =  ", " GIBBS Enthalpie G-p section display (isothermal),  "},
    {153, " E(H)-p intersection , T = ", " Exergy E(H)-p section display (isothermal),  "},
    {154, " Cp-p intersection, T =  ", "Heat Capac.Cp-p section display (isothermal),  "},
    {155, " E(U)-p intersection,  T = ", " Exergy E(U)-p section display (isothermal),  "},
    {156, " A-V intersection, T =  ", " Helmholtz Energy A-V section display (isothermal),  "},
    {157, " U-V intersection, T =  ", " Int. Energy U-p section display (isothermal),  "},
    {158, " S-V intersection, T =  ", " Entropy S-V section display (isothermal),  "},
    {159, " Cv-V intersection, T =  ", " Heat Capac. Cv-V section display (isothermal),  "},
    {160, " E(U)-V intersection, T =  ", " Exergy E(U)-V section  (isothermal),  "},
};

// Isobars: the description ends with EndingEos or, where closed is false, without its
// closing parenthesis.
struct IsobarText {
    int type;
    const char* intersection;
    const char* description;
    bool closed;
};
// The intersection texts name no quantity; the pressure follows them with its unit. Types 33 and
// 34 are the rows with closed false.
constexpr IsobarText IsobarTexts[] = {
    {3, " T-V intersection, ", " T-V section display (isobaric),  ", true},
    {4, " T-rho intersection,  ", " T-rho section dispay (isobaric),  ", true},
    {14, " U-T intersection,  ", " Inn. Energy U-T section display (isobaric),  ", true},
    {15, " H-T intersection,  ", " Enthalpy H-T section display (isobaric),  ", true},
    {16, " S-T intersection,  ", " Entropy S-T section display (isobaric),  ", true},
    {17, " G-T intersection,  ", " GIBBS Enthalpy G-T section display (isobaric),  ", true},
    {18, " E(H)-T intersection, ", " Exergy E(H)-T section displayt (isobaicr),  ", true},
    {19, " Cp-T intersection,  ", " Heat Capac. Cp-T section display (isobaric),  ", true},
    {20, " E(U)-T intersection,  ", " Exergy E(U)-T section display (isobaric),  ", true},
    {25, " A-T intersection,  ", " Helmholtz Energy A-T section display (isobaric),  ", true},
    {30, " Residal delta(S)-T  intersection, ", " Residual Entropy delta(S)-T section display (isobaric),   ", true},
    {31, " Residual delta(H)-T intersection,  ", " Residual Enthalpy delta(H)-T section display (isobaric), ", true},
    {32, " Residual delta(G)-T intersection,  ", " Residual GIBBS Enthalpy delta(G)-T section display (isobarlc),  ", true},
    {33, " Residual Function delta(Cp)-T intersection,  ", " Residual Heat Capac. delta(Cp)-T section display (isobaric),  ", false},
    {34, " J-Th-Koeff. delta-T intersection,  ", " Joule-Thomson coefficient delta-T section display (isobaric),  ", false},
};

// Isochores: the section text of the types that get their own texts.
struct IsochoreText {
    int type;
    const char* section;
};
// A type added here gets its own section text in both legend and series label; 185 also receives a
// models note in IsochoreSection.
constexpr IsochoreText IsochoreTexts[] = {
    {5, " p-T intersection"},
    {180, " E(H)-T intersection"},
    {181, " E(U)-T intersection"},
    {182, " A-T intersection"},
    {183, " U-T intersection"},
    {184, " S-T intersection"},
    {185, " Cv-T intersection"},
};

// Process-line kinds 0 to 6 with their texts after "Process line ".
constexpr const char* ProcessKindTexts[] = {"free straight line", "Isotherm", "Isobar", "Isochoric line",
                                            "Isentropic line", "Isenthalpic line", "Polytropic line"};

// These strings are built at program start, not at compile time like the tables, so the functions
// here must not be called from the initialiser of a static object in another source file, which
// may run earlier.
const std::string EndingModels = " (according to setting \"Models\")";
const std::string EndingEos = " (according to setting \"Models/EOS\")";
const std::string EndingEosOpen = " (according to setting \"Models/EOS\"";

// Returns the first row of the type, or nullptr when there is none. Callers name Row explicitly
// because the compiler cannot deduce it from a plain array passed where a span is expected.
template <class Row>
const Row* Find(std::span<const Row> rows, int type)
{
    for (const Row& row : rows)
        if (row.type == type)
            return &row;
    return nullptr;
}

// The pattern carries the unit and a trailing blank, and the decimal separator is fixed to a point
// whatever in.decimalSeparator says.
std::string TText(float T)
{
    return Format(T, "####0.0# K ", '.');
}

// Ends without a blank because ModelSuffix, which follows it, starts with a comma; PTextWithBlank
// serves the places where other text or nothing follows.
std::string PText(float p)
{
    return Format(p, "#####0.0# kPa", '.');
}

std::string PTextWithBlank(float p)
{
    return Format(p, "#####0.0# kPa ", '.');
}

// Writes the number without a unit and without converting it; the caller multiplies by
// volumeFactor first where the display unit is wanted.
std::string VolumeText(double v)
{
    return Format(v, "###0.0####", '.');
}

// Any unit other than 0 reads m^3/kg, so a code of 2 or more is not told apart here.
std::string UnitText(int volumeUnit)
{
    return volumeUnit == 0 ? " m^3/kmol " : " m^3/kg ";
}

std::string Number(int n)
{
    return std::to_string(n);
}

// Each family of types ends in its own return, even when a missing name means nothing was written,
// so a known type never falls through to the last lines. Those add just the EOS name for types
// that no family claims. The legend text is extended with +=, so what the caller put there stays
// in front.
void ByDiagramType(const CurveTextInput& in, CurveTextState& t)
{
    const int dt = in.diagramType;
    const auto& eos = in.eosName;
    if (const ProjectionText* row = Find<ProjectionText>(ProjectionTexts, dt)) {
        if (eos) {
            // For type 6, curve 2 and curveParam 0 the label is "C.2 (L) " + "p-V projection,  " +
            // the EOS name + a blank.
            t.legendText += row->legend + *eos + EndingModels;
            t.seriesLabel = in.curveTag + row->series + *eos + (dt == 27 ? "" : " ");
        }
        return;
    }
    // Vapour pressure has two sources: the global concept derives it from the equation of state
    // and needs eosName, the partial concept uses a separate equation and needs vpName. Without
    // the name in question both texts stay as they were.
    if (dt >= 9 && dt <= 11) {
        if (in.globalConcept) {
            if (eos) {
                t.legendText += "p(LV) calculated from " + *eos + " (according to setting \"Models\"). GOBAL concept";
                t.seriesLabel = in.curveTag + "p(LV) from " + *eos + " ";
            }
            return;
        }
        if (!in.vpName)
            return;
        // messageFlag holds back only the legend text; the series label below is written either
        // way.
        if (!in.messageFlag) {
            t.legendText += "p(LV)according to EVP setting (=> \"Models\")" + *in.vpName + ", PARTIAL concept";
            // Equation 5 also lists its two parameters, here with the user's decimal separator.
            if (in.vpEqNo == 5)
                t.legendText += "; AUGUST-Par: A = " + CStr(in.augustA, in.decimalSeparator)
                                + ", B = " + CStr(in.augustB, in.decimalSeparator) + " K";
        }
        t.seriesLabel = in.curveTag + "p(LV) " + *in.vpName + " ";
        return;
    }
    if (dt == 13) {
        if (in.dhvName) {
            t.legendText += "delta(LV)H = Fu(T): " + *in.dhvName + EndingModels;
            t.seriesLabel = in.curveTag + "delta(LV)H, " + *in.dhvName + " ";
        }
        return;
    }
    if (dt >= 300 && dt <= 315) {
        const DatabaseText* row = nullptr;
        // For type 301 the unit is capped at 2, so units 2, 3 and above share the reduced-volume
        // row; the other types ignore the unit. At most one row can match, which is why the loop
        // needs no break.
        for (const DatabaseText& r : DatabaseTexts)
            if (r.type == dt && (dt != 301 || r.volumeUnit == std::min(in.volumeUnit, 2)))
                row = &r;
        if (row)
            t.legendText += row->legend;
        // The validity range is added even when no row matched, while the series label needs a
        // row.
        t.legendText += ", validity T = " + Str(in.limitTLow) + " ..." + Str(in.limitTHigh) + " K";
        if (row)
            t.seriesLabel = in.curveTag + row->series;
        return;
    }
    if (eos)
        t.legendText += " " + *eos;
}

// Runs after ByDiagramType and replaces its texts: the legend text is assigned here, not extended.
// Without an EOS name the label is still replaced but the legend text stays as it was. Type 107,
// for example, has temperature set and so writes isoT, whereas type 24 writes isoP.
void StateInputLine(const CurveTextInput& in, CurveTextState& t)
{
    const StateInputText* row = Find<StateInputText>(StateInputTexts, in.processDiagramType);
    if (!row)
        return;
    t.seriesLabel = in.curveTag + row->intersection + (row->temperature ? TText(in.isoT) : PText(in.isoP))
                    + ModelSuffix(in);
    if (in.eosName)
        t.legendText = row->description + *in.eosName + EndingEos;
}

void IsohygricLine(const CurveTextInput& in, CurveTextState& t)
{
    if (in.eosName) {
        t.seriesLabel = in.curveTag + " Isohygric, " + Format(in.curveParam, "0.0#", in.decimalSeparator) + "  "
                        + *in.eosName;
        t.legendText = "Isohygric (projection V-L) for etaV = " + Str(in.curveParam) + " from " + *in.eosName
                       + EndingModels;
    }
    // The input is const, so this flag tells the caller that the process-line kind is done with;
    // it is set even when no EOS name was there to write texts.
    t.processLineKindCleared = true;
}

// Leaves the legend text alone. A kind outside 0 to 6, such as the state input's 7, keeps the bare
// "Process line " without a curve tag.
void ProcessLineTexts(const CurveTextInput& in, CurveTextState& t)
{
    t.seriesLabel = "Process line ";
    const int kind = in.processLineKind;
    // Guards the array index below, since ProcessKindTexts has entries for 0 to 6 only.
    if (kind < 0 || kind > 6)
        return;
    std::string text = ProcessKindTexts[kind];
    // Only isotherm and isobar show a value; the other kinds are named without one.
    if (kind == 1)
        text += TText(in.isoT);
    else if (kind == 2)
        text += PTextWithBlank(in.isoP);
    t.seriesLabel = in.curveTag + "Process line " + text;
}

// Sorts the isochore into liquid, vapour or critical by comparing its volume with the critical
// volume, then builds the texts around that phase. The comparison uses the volumes as given;
// volumeFactor converts only the numbers that are displayed.
void IsochoreSection(const CurveTextInput& in, CurveTextState& t)
{
    const std::string n = Number(in.curveNo);
    const std::string suffix = UnitText(in.volumeUnit) + ModelSuffix(in);
    const std::string v = VolumeText(in.isoV * in.volumeFactor);
    std::string phase;
    // A smaller volume than the critical one means the denser liquid. The band of one millionth on
    // either side absorbs rounding, so a volume meant to be critical is recognised: with vcCalc =
    // 0.1, below 0.0999999 is liquid, above 0.1000001 is vapour and anything between is critical.
    if (static_cast<float>(0.999999 * in.vcCalc) > in.isoV) {
        // The parenthesis is left open on purpose: the series label closes it with "), " and the
        // legend text goes on with "-phase; isochoric)".
        phase = " (L";
        t.seriesLabel = in.curveTag + " (L) " + v + suffix;
        t.curveLabel = n + "(L)";
    } else if (static_cast<float>(1.000001 * in.vcCalc) < in.isoV) {
        phase = " (V";
        // During a tie-line request the vapour isochore is labelled with the plain curve number.
        t.curveLabel = in.tieLineRequest ? n : n + "(V)";
    } else {
        phase = " (crit";
        t.seriesLabel = in.curveTag + " (crit) " + VolumeText(in.vcCalc * in.volumeFactor) + suffix;
        t.curveLabel = n + "(cr)";
    }
    // A row replaces a series label set in the branches above, which therefore remains only for
    // types missing from the table; curveLabel is kept in both cases.
    if (const IsochoreText* row = Find<IsochoreText>(IsochoreTexts, in.diagramType)) {
        t.seriesLabel = in.curveTag + row->section + phase + "), " + v + suffix
                        + (in.diagramType == 185 ? "(according to setting \"Models\")" : "");
        // Unlike the isotherm and isobar texts, this one is assigned even when no EOS name is set;
        // ModelSuffix is then empty.
        t.legendText = row->section + phase + "-phase; isochoric),  " + ModelSuffix(in) + "(according to setting \"Models/EOS\")";
    }
}

// curveKind selects the table and diagramType the row: kind 1 isotherm, 2 isobar, 3 isochore. A
// type that is not in the table of its kind, such as type 3 with kind 1, changes nothing. With a
// row, the series label is always written but the legend text only when the EOS name is known.
void IsoSection(const CurveTextInput& in, CurveTextState& t)
{
    const auto& eos = in.eosName;
    if (in.curveKind == 1) {
        if (const IsothermText* row = Find<IsothermText>(IsothermTexts, in.diagramType)) {
            t.seriesLabel = in.curveTag + row->intersection + TText(in.isoT) + ModelSuffix(in);
            if (eos)
                t.legendText = row->description + *eos + EndingEos;
        }
    } else if (in.curveKind == 2) {
        if (const IsobarText* row = Find<IsobarText>(IsobarTexts, in.diagramType)) {
            t.seriesLabel = in.curveTag + row->intersection + PText(in.isoP) + ModelSuffix(in);
            if (eos)
                t.legendText = row->description + *eos + (row->closed ? EndingEos : EndingEosOpen);
        }
    } else if (in.curveKind == 3) {
        IsochoreSection(in, t);
    }
}

// The texts of tie lines and unstable/metastable curves by curve kind 1 (T), 2 (p), 3 (v):
// series label = tag, text, value, unit, EOS name; description = substance, text, value,
// unit, EOS name.
struct RequestText {
    const char* seriesText;
    // A function per row, so that label and legend can format the same quantity differently while
    // the table stays constexpr.
    std::string (*seriesValue)(const CurveTextInput&);
    const char* seriesUnit;
    const char* legendText;
    std::string (*legendValue)(const CurveTextInput&);
    const char* legendUnit;
};

std::string StrT(const CurveTextInput& in) { return Str(in.isoT); }
std::string StrP(const CurveTextInput& in) { return Str(in.isoP); }
std::string StrV(const CurveTextInput& in) { return Str(in.isoV); }
std::string TTextOf(const CurveTextInput& in) { return TText(in.isoT); }
std::string PTextOf(const CurveTextInput& in) { return PTextWithBlank(in.isoP); }
// No volumeFactor is applied here, which is why the rows using it name m^3/kmol whatever volume
// unit is displayed.
std::string VTextOf(const CurveTextInput& in) { return VolumeText(in.isoV); } // molar, as typed

constexpr RequestText TieLineTexts[] = {
    {"  Tie line ; T = ", StrT, " K; ", ": Tie line VL ; T = ", TTextOf, ";  "},
    {"  Tie line ; p = ", PTextOf, " ", ": Tie line V-L ; p/kPa = ", StrP, ";  "},
    {"  Tie line ; v = ", StrV, " m^3/kmol; ", ": Tie line V-L ; v/m^3/kmol = ", VTextOf, ";  "},
};
// Same row order as TieLineTexts; every value here comes from a Str function, so each unit is
// written in the table.
constexpr RequestText UnstableCurveTexts[] = {
    {"  instab./metastab. curve ;T = ", StrT, " K;", ": Insertion instable/metastable curve ; T = ", StrT, "K  "},
    {"  instab./metastab. curve ;p = ", StrP, " kPa;", ": insertion instable/metastable curve ; p = ", StrP,
     "kPa;  "},
    {"  instab./metastab. curve ;v = ", StrV, " m^3/kmol;", ": insertion instable/metastable curve ; v = ", StrV,
     "m3/kmol;  "},
};

// Takes the table as a reference to exactly three rows, so a table of another length does not
// compile. Both texts are replaced, and the legend text starts afresh with the substance name.
void RequestTexts(const RequestText (&table)[3], const CurveTextInput& in, CurveTextState& t)
{
    // Keeps the index below within 0 to 2; without an EOS name or with another curve kind the
    // earlier texts stand.
    if (!in.eosName || in.curveKind < 1 || in.curveKind > 3)
        return;
    const RequestText& row = table[in.curveKind - 1];
    t.seriesLabel = in.curveTag + row.seriesText + row.seriesValue(in) + row.seriesUnit + *in.eosName;
    t.legendText = in.substanceName + row.legendText + row.legendValue(in) + row.legendUnit + *in.eosName;
}

} // namespace

// Empty without an EOS name, so callers can append it unconditionally. It is used further up in
// this file than it is defined, and so depends on being declared by an include.
std::string ModelSuffix(const CurveTextInput& in)
{
    return in.eosName ? ", " + *in.eosName + " " : std::string();
}

void CurveTextsByType(const CurveTextInput& in, CurveTextState& texts)
{
    // Has to run first: the two special lines below overwrite its texts, and where they write
    // nothing its result is what remains.
    ByDiagramType(in, texts);
    // The process-line kind of a state input stays set after the input: only the isotherm or
    // isobar it draws takes its texts, never a coexistence or inversion curve drawn later.
    if (in.processLineKind == 7 && (in.curveKind == 1 || in.curveKind == 2))
        StateInputLine(in, texts);
    else if (in.processLineKind == 8)
        IsohygricLine(in, texts);
}

// Works in passes, each able to overwrite the one before: the process line or curve kind first,
// then the branch label, then tie line and unstable curve. Where a pass does not apply, the texts
// already in the state are kept, including those handed in by the caller.
void CurveTextsOfSection(const CurveTextInput& in, CurveTextState& texts)
{
    // Not the same list as in CurveTag, which starts its range at 68 instead of 70: types 68 and
    // 69 get a branch suffix in the tag but no branch label here.
    static const DiagramTypeSet branchLabelTypes{{6, 7}, {12, 12}, {27, 27}, {70, 75}, {88, 99}, {101, 101}, {106, 106}, {120, 121}};
    // An active process line takes precedence, so curveKind is not looked at in that case.
    if (in.processLineActive) {
        ProcessLineTexts(in, texts);
    } else if (in.curveKind >= 1 && in.curveKind <= 3) {
        IsoSection(in, texts);
    } else if (in.curveKind == 6) {
        // Kind 6 writes its label for any diagram type, without a table; curve 3 gets the curve
        // label "(3) delta = 0 ".
        texts.seriesLabel = in.curveTag + "  curve of inversion" + ModelSuffix(in);
        texts.curveLabel = "(" + Number(in.curveNo) + ") delta = 0 ";
    }
    // Uses the same limits as CurveTag: curve 4 reads "4 (L)" for curveParam 0 and "4 (V)" for 1,
    // and a value such as 0.5 keeps the label set before. The isochore types in IsochoreTexts are
    // not in the list, so their phase labels survive this pass.
    if (branchLabelTypes.contains(in.diagramType)) {
        if (in.curveParam < 1e-12)
            texts.curveLabel = Number(in.curveNo) + " (L)";
        else if (in.curveParam == 1.0)
            texts.curveLabel = Number(in.curveNo) + " (V)";
    }
    if (in.tieLineRequest) {
        // Set before RequestTexts and independent of it, so a tie line gets its width even when
        // its texts cannot be written.
        texts.tieLineWidth = true;
        RequestTexts(TieLineTexts, in, texts);
    }
    // Comes last, so if both requests are set the unstable-curve texts win while tieLineWidth
    // stays true.
    if (in.sCurveRequest)
        RequestTexts(UnstableCurveTexts, in, texts);
}
