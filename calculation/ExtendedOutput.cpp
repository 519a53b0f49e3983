// The extended output of a calculated state: for each phase of the equation of state at
// (T, p) the Joule-Thomson coefficient, the fugacity coefficient with its temperature
// derivatives, the residual functions, the mechanical coefficients and the first and
// second derivatives among p, v and T, and the points of inflection of the isotherm.
// ExtendedOutputMode: 1 none, 2 blocks A (Joule-Thomson, fugacity, residual functions) and
// B (mechanical coefficients), 3 blocks C (derivatives) and D (inflection), 4 all four.
#include "calculation/BatchCall.h"
#include "calculation/CalcError.h"
#include "engine/Cp1252.h"
#include "engine/EosDerivatives.h"
#include "engine/ModelNames.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/SaturatedStates.h"
#include "engine/StateProperties.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <array>

namespace {

constexpr std::string_view SignedExp = " 0.0000E+00;-0.0000E+00";
constexpr std::string_view PlainExp = "0.0000E+00";

// The results of both phase rows (0 liquid, 1 vapour).
struct PhaseResults {
    Deriv1Array derivs{};
    Deriv2Array derivs2{};
    PropsArray props{};
    MechArray mech{};
};

void ComputePhase(BatchCall& c, int ph, double v, PhaseResults& r)
{
    CalcStateProperties(ph, c.T, c.p, v, r.derivs, r.derivs2, r.props);
    MechanicalCoefficients(ph, c.p, v, r.derivs, r.mech);
    ResultRow& rec = c.record;
    for (int i = 1; i <= 6; ++i)
        rec.Derivs[ph][i] = CheckedSingle(r.derivs[ph][i]);
    for (int i = 1; i <= 5; ++i)
        rec.Derivs2[ph][i] = CheckedSingle(r.derivs2[ph][i]);
    for (int i = 0; i <= 10; ++i)
        rec.Residual[ph][i] = CheckedSingle(r.props[ph][i]);
    for (int i = 1; i <= 3; ++i)
        rec.Mech[ph][i] = CheckedSingle(r.mech[ph][i]);
    // Slots 31..34 the vapour's alpha, chi, beta, Joule-Thomson; 35..38 the liquid's.
    const int first = ph == PhaseRowVapour ? Slot::AlphaV : Slot::AlphaL;
    for (int i = 1; i <= 3; ++i)
        c.state[first + i - 1] = r.mech[ph][i];
    c.state[first + 3] = r.props[ph][7];
}

// A row of both phases: the lead (label and " : ", or 17 blanks), the liquid value after two
// blanks (13 blanks without liquid), the vapour value after 18 blanks, so that vapour
// values always start in column 49.
std::string ValueRow(const BatchCall& c, const std::string& lead, double liquid, double vapour,
                     std::string_view pattern)
{
    const char sep = Ui().decimalSeparator();
    std::string row = lead;
    row += c.hasL ? "  " + Format(Checked(liquid), pattern, sep) : std::string(13, ' ');
    if (c.hasV)
        row += std::string(18, ' ') + Format(Checked(vapour), pattern, sep);
    return row + "\r\n";
}

std::string LabelLead(int entry)
{
    return Utf8PadRight(DerivLabels[static_cast<std::size_t>(entry)], DerivLabelWidth) + " : ";
}

std::string Heading(int stars, const std::string& title)
{
    const std::string rule(static_cast<std::size_t>(stars), '*');
    return " \r\n" + rule + "\r\n" + title + "\r\n" + rule + "\r\n";
}

void BlockA(BatchCall& c, const PhaseResults& r)
{
    const auto& pr = r.props;
    c.report += Heading(74, "diff. Joule-Thomson coefficients; fugacity coeff.; residual functions");
    c.report += Utf8PadRight(DerivLabels[21], DerivLabelWidth) + " (Joule-Thomson coefficient [K/kPa]):\r\n";
    c.report += ValueRow(c, std::string(17, ' '), pr[0][7], pr[1][7], SignedExp);
    for (int col = 0; col <= 2; ++col)
        c.report += ValueRow(c, LabelLead(14 + col), pr[0][col], pr[1][col], SignedExp);
    c.report += "Residual functions:\r\n";
    for (int col = 3; col <= 6; ++col)
        c.report += ValueRow(c, LabelLead(14 + col), pr[0][col], pr[1][col], SignedExp);
}

void BlockB(BatchCall& c, const PhaseResults& r)
{
    c.report += Heading(68, std::string(20, ' ') + "Mechanical coefficients");
    for (int col = 1; col <= 3; ++col)
        c.report += ValueRow(c, LabelLead(5 + col), r.mech[0][col], r.mech[1][col], PlainExp);
}

const char* BasisSuffix()
{
    switch (VolumeUnit) {
    case 0:
    case 2:
        return "(molar)";
    case 1:
        return "(specif.)";
    default:
        return "";
    }
}

void BlockC(BatchCall& c, const PhaseResults& r)
{
    c.report += Heading(68, std::string(20, ' ') + "derivatives with respect to T, p, v" + BasisSuffix());
    // Per kg: v-derivatives scale with M (or M^2 for the second derivatives by v).
    const bool specific = VolumeUnit == 1;
    const double M = CurSubstance.M;
    const std::array<double, 7> factor1{1, M, 1, 1 / M, 1 / M, M, 1};
    const std::array<double, 6> factor2{1, M * M, 1, 1, 1 / M, M * M};
    for (int col = 1; col <= 6; ++col) {
        const double f = specific ? factor1[static_cast<std::size_t>(col)] : 1;
        c.report += ValueRow(c, LabelLead(col - 1), r.derivs[0][col] * f, r.derivs[1][col] * f, SignedExp);
    }
    for (int col : {1, 4, 5}) {
        const double f = specific ? factor2[static_cast<std::size_t>(col)] : 1;
        c.report += ValueRow(c, LabelLead(8 + col), r.derivs2[0][col] * f, r.derivs2[1][col] * f, SignedExp);
    }
}

void BlockD(BatchCall& c)
{
    InflectionArray vInfl{}, pInfl{}, d2Infl{};
    FindIsothermInflection(c.T, c.hasV ? PhaseRowVapour : PhaseRowLiquid, vInfl, pInfl, d2Infl, c.err);
    if (c.err) {
        c.report += "inflection point of p-v isoth.: No solution found\r\n";
        return;
    }
    const char sep = Ui().decimalSeparator();
    const bool specific = VolumeUnit == 1;
    auto volume = [&](double v) {
        return specific ? Format(CheckedDiv(v, CurSubstance.M), "#0.0000# m^3/kg", sep)
                        : Format(v, "#0.0000# m^3/kmol", sep);
    };
    auto line = [&](const char* which, int k) {
        c.report += std::string(which) + " point of inflection p-v isoth.: v = " + volume(vInfl[k]) + ", p = " +
                    Format(pInfl[k], "#####0 kPa", sep) + " (cf. 2nd deriv.= " + Format(d2Infl[k], "0.0E+00", sep) +
                    ")\r\n";
    };
    line("1st", 1);
    if (vInfl[2] > 0)
        line("2nd", 2);
}

} // namespace

void AppendExtendedOutput(BatchCall& c)
{
    c.record.ExtT = c.record.ExtP = c.record.ExtV = 0;
    if (ExtendedOutputMode <= 1 || c.calcType == 6 || c.calcType == 7)
        return;
    c.solveState(c.p);
    PhaseResults r;
    if (c.hasL)
        ComputePhase(c, PhaseRowLiquid, c.vL, r);
    if (c.hasV)
        ComputePhase(c, PhaseRowVapour, c.vV, r);
    if (ExtendedOutputMode == 2 || ExtendedOutputMode == 4) {
        BlockA(c, r);
        BlockB(c, r);
    }
    if (ExtendedOutputMode > 2) {
        BlockC(c, r);
        if (!VirialMode)
            BlockD(c);
    }
    c.record.ExtT = CheckedSingle(c.T);
    c.record.ExtP = CheckedSingle(c.p);
    c.record.ExtV = CheckedSingle(c.v);
}
