// Calculation types 6 (T given) and 7 (p given): delta(LV)h by the selected method
// (DhvMethod), the saturation coordinate the method finds, delta(LV)s = delta(LV)h / T and,
// for comparison, the database equation delta(LV)h = Fu(T).
#include "calculation/BatchCall.h"
#include "calculation/BatchReaders.h"
#include "calculation/BatchReport.h"
#include "calculation/CalcError.h"
#include "engine/CubicEos.h"
#include "engine/EosFlags.h"
#include "engine/ModelNames.h"
#include "engine/NumberFormat.h"
#include "engine/NumberFormatReport.h"
#include "engine/ProgramData.h"
#include "engine/SaturatedStates.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <array>
#include <cmath>

namespace {

// Both members point to string literals, so copies may be kept without owning anything.
struct EnergyLabels {
    const char* enthalpy;
    const char* entropy;
};

// Labels of delta(LV)h and delta(LV)s by EnergyUnit (the doubled parenthesis is the
// report's own).
EnergyLabels LabelsOfEnergyUnit(int energyUnit)
{
    static constexpr std::array<EnergyLabels, 4> labels{{
        {"delta(LV)h/(kJ/kmol)", "delta(LV)s/(kJ/(kmol K))"},
        {"delta(LV)h/K", "delta(LV)s/R"},
        {"delta(LV)h/(R T)", "delta(LV)s/(1/K))"},
        {"delta(LV)h/(kJ/kg)", "delta(LV)s/(kJ/(kg K))"},
    }};
    return labels[CheckedIndex(energyUnit, labels.size())];
}

// Two decimals below 1000 (compared as a Single), one from 1000 on.
std::string EnthalpyText(float dHv, char sep)
{
    // The unrounded value decides, so 999.996 still takes the pattern with two decimals.
    return Format(dHv, dHv < 1000.0f ? "##0.00" : "##########.0", sep);
}

// What SaturationState returns besides delta(LV)h.
struct SaturationResult {
    // A whole number, so every value derived from it, such as the displayed enthalpy, starts
    // without a fraction.
    int32_t r = 0; // kJ/kmol
    double zV = 0, zL = 0;
    int dev = 0;
    std::string methodText, satText;
    int err = 0;
};

// The coordinate that was not given enters as 0 and comes back in c.T or c.p. The root count and
// the two areas also land in c, so a second run replaces those of the first.
SaturationResult RunSaturationState(BatchCall& c, int method, bool warn)
{
    SaturationResult s;
    s.r = SaturationState(method, c.T, c.p, VpEqNo, warn, s.zV, s.zL, s.dev, c.nRoots, c.area1, c.area2,
                          s.methodText, s.satText, s.err, EosNames[CheckedIndex(EosNo, EosNames.size())],
                          VpEqNames[CheckedIndex(VpEqNo, VpEqNames.size())]);
    return s;
}

// Copies the roots from the program-wide EosRoots and the rest from c, so it must run before
// another solve changes them.
void FillDiagnosis(const BatchCall& c)
{
    CeosDiagnosis.T = CheckedSingle(c.T);
    CeosDiagnosis.v = EosRoots;
    CeosDiagnosis.nRoots = c.nRoots;
    CeosDiagnosis.area1 = CheckedSingle(c.area1);
    CeosDiagnosis.area2 = CheckedSingle(c.area2);
    CeosDiagnosis.balance = 0;
    // A saturation state has liquid and vapour together, so both phases are marked present.
    CeosDiagnosis.hasL = true;
    CeosDiagnosis.hasV = true;
}

// True for the two Clapeyron methods. It decides both the warn argument of the main run and
// whether the report lists the compressibility factors.
bool UsesVaporPressureSlope()
{
    return DhvMethod == DhvMethodCode::ClapeyronDatabaseRhoL || DhvMethod == DhvMethodCode::ClapeyronRectilinearRhoL;
}

void AppendCompressibilityLines(BatchCall& c, const SaturationResult& s)
{
    c.report += "Following compressibility factors z were used:\r\n";
    c.report += std::string(13, ' ') + "z(L) = " + Str(CheckedSingle(s.zL)) + std::string(16, ' ') + "z(V) = " +
                Str(CheckedSingle(s.zV)) + "\r\n";
    c.report += "z(V) using " + EosNames[CheckedIndex(EosNo, EosNames.size())] + "\r\n";
    // Only the two Clapeyron methods get here, so whatever is not the rectilinear one used the
    // database density.
    c.report += DhvMethod == DhvMethodCode::ClapeyronRectilinearRhoL
                    ? "rho(L) for z(L) calculation (MATHIAS/CAILLETET/BENSON)\r\n"
                    : "rho(L) for z(L) calculation using database function rho(L) = Fu(T)\r\n";
}

// The database equation's value beside another method's, when T lies in its range or at
// most 4 K outside.
void AppendDatabaseComparison(BatchCall& c, const EnergyLabels& labels, char sep)
{
    // Nothing to compare when the database equation is itself the selected method, or when its
    // TcStar, the divisor of the reduced temperature, is missing.
    if (DhvMethod == DhvMethodCode::DatabaseEquation || !(CurSubstance.Dhv.TcStar > 1e-6f))
        return;
    const SaturationResult db = RunSaturationState(c, DhvMethodCode::DatabaseEquation, false);
    // dev counts in whole steps to either side: 4 and -4 are still shown, 5 and -5 end here.
    if (std::abs(db.dev) >= 5)
        return;
    const float shown = CheckedSingle(db.r * EnergyFactor);
    c.report += " \r\n(cf. function from database: " + std::string(labels.enthalpy) + " = " +
                EnthalpyText(shown, sep) + "\r\n";
}

void AppendReportBlock(BatchCall& c, const SaturationResult& s, float dHv)
{
    const char sep = Ui().decimalSeparator();
    const EnergyLabels labels = LabelsOfEnergyUnit(EnergyUnit);
    c.view.co1.colour = Colours::Black;
    c.view.co1.fontSize = 8;
    c.view.co1.setCaption(s.satText);
    c.report += "Enthalpy of vaporization from " + s.methodText + "\r\n";
    // For type 6, c.p began as 0, so a value above 1e-6 means that the method found a saturation
    // pressure; otherwise the field is left alone.
    if (c.calcType == 6 && c.p > 1e-6)
        c.view.txtco2.text = " p(LV) = " + PressureText(c.p, "####0.000", sep) + " kPa";
    else if (c.calcType == 7)
        c.view.txtco2.text = " T(LV) = " + Format(c.T, "####.000 K", sep);
    c.report += ReportRule(70);
    c.report += std::string(20, ' ') + labels.enthalpy + " = " + EnthalpyText(dHv, sep) + "\r\n\r\n";
    c.report += "(entropy of vaporiz. delta(LV)s = delta(LV)h / T:\r\n";
    // dHv is already in display units, so the entropy is too: 40000 at 400 K gives 100.
    c.report += std::string(labels.entropy) + " = " + Str(CheckedSingle(CheckedDiv(dHv, c.T))) + ")\r\n\r\n";
    if (UsesVaporPressureSlope())
        AppendCompressibilityLines(c, s);
    AppendDatabaseComparison(c, labels, sep);
}

// Reads the given value; false when the type ends here (missing value or beyond the
// critical point, which has no enthalpy of vaporisation).
bool ReadGivenBelowCritical(BatchCall& c)
{
    if (c.calcType == 6) {
        c.p = 0;
        const bool present = c.readGiven(GetBatchTemperature, c.T);
        // Runs before the test for a missing value, so the equation's parameters are set for c.T
        // either way. Type 7 has no such call here because its temperature is still to be found.
        CalcEosParamsT(c.T);
        if (!present)
            return false;
        // Equality counts as beyond: at the critical point liquid and vapour coincide and the
        // enthalpy of vaporization is 0.
        if (c.T >= CurSubstance.Tc) {
            c.view.par1.colour = Colours::DarkRed;
            c.view.par1.setNumberCaption("T = ", c.T, "###0.000 K", " >= T(cr) !!!");
            c.noResult = true;
            return false;
        }
        c.view.par1.setNumberCaption("T = ", c.T, "###0.000 K");
        return true;
    }
    // Temperature is the unknown of type 7; the saturation run fills it before it is displayed or
    // used as a divisor.
    c.T = 0;
    if (!c.readGiven(GetBatchPressure, c.p))
        return false;
    if (c.p >= CurSubstance.Pc) {
        c.view.par1.colour = Colours::DarkRed;
        c.view.par1.setNumberCaption("p = ", c.p, "###0.000 kPa", " >= p(cr) !!!");
        c.noResult = true;
        return false;
    }
    c.view.par1.setNumberCaption("p = ", c.p, "###0.000 kPa");
    return true;
}

// The common end of every path, called with r = 0 where there is no result. The record keeps the
// molar value in kJ/kmol, while the state slots get display units, so the two differ as soon as
// EnergyFactor is not 1.
BranchEnd CloseEnthalpy(BatchCall& c, int32_t r)
{
    c.record.Phase = PhaseBoth;
    c.record.DhvCalc = CheckedSingle(r);
    c.state[Slot::DhvLV] = Checked(r * EnergyFactor);
    if (c.T > 0)
        c.state[Slot::DsvLV] = CheckedDiv(c.state[Slot::DhvLV], c.T);
    return BranchEnd::Tail;
}

} // namespace

// Reads the given value, runs the selected method, saves the diagnosis and writes the report, in
// that order. Each early exit still goes through CloseEnthalpy, so the record and the slot of
// delta(LV)h do not keep an older number.
BranchEnd EnthalpyOfVaporization(BatchCall& c)
{
    if (!ReadGivenBelowCritical(c))
        return CloseEnthalpy(c, 0);
    const SaturationResult s = RunSaturationState(c, DhvMethod, UsesVaporPressureSlope());
    if (s.err) {
        // A silent empty report would look like a result: say why there is none.
        c.message = ", " + s.satText;
        c.reportFailure();
        return CloseEnthalpy(c, 0);
    }
    // Display value for the report only; CloseEnthalpy receives the unconverted s.r and applies
    // EnergyFactor itself, so passing dHv there would convert twice.
    const float dHv = CheckedSingle(s.r * EnergyFactor);
    // Must precede the report block, whose database comparison calls SaturationState again with
    // the same root count and areas in c.
    FillDiagnosis(c);
    AppendReportBlock(c, s, dHv);
    return CloseEnthalpy(c, s.r);
}
