// Calculation types 3 (T and p given: phases and densities, with the user's vapour-liquid
// assumption also a two-phase state) and 13 (p and density given: the temperature).
#include "calculation/BatchCall.h"
#include "calculation/BatchReaders.h"
#include "calculation/BatchReport.h"
#include "calculation/CalcError.h"
#include "engine/CubicEos.h"
#include "engine/DatabaseCorrelations.h"
#include "engine/EosFlags.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/SaturationEos.h"
#include "engine/StateTp.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <algorithm>
#include <cmath>

namespace {

// Tolerances of the critical-point report: K and kPa.
constexpr double CriticalTTolerance = 0.05;
constexpr double CriticalPTolerance = 0.02;

void AppendCriticalPointLines(BatchCall& c, char sep)
{
    const double Tc = CurSubstance.Tc;
    const double pc = CurSubstance.Pc;
    if (!(std::abs(c.T - Tc) < CriticalTTolerance && std::abs(c.p - pc) < CriticalPTolerance))
        return;
    c.report += "Critical point!\r\n";
    c.report += " T(cr) = " + Format(Tc, "####0.00 K", sep) + "\r\n";
    c.report += " p(cr) = " + Format(pc, "#####.00 kPa", sep) + "\r\n";
    if (VcCalc > MissingValueLimit) {
        c.report += "rho(cr) = " + Format(CheckedDiv(CurSubstance.M, VcCalc), "####.0", sep) + " kg/m^3\r\n";
        c.report += "  v(cr) = " + Str(CheckedSingle(VcCalc)) + " m^3/kmol\r\n";
    }
}

// The given T and p declared a vapour-liquid equilibrium: the liquid density from the
// rectilinear diameter through the reference point or from the database equation.
void AssumeEquilibrium(BatchCall& c)
{
    c.rhoV = CheckedDiv(CurSubstance.M, c.vV);
    std::string line = std::string(12, ' ');
    if (PartialRhoLSource) {
        c.rhoL = MathiasCailletetRhoL(c.T, CurSubstance.Tc, CurSubstance.RhoC, c.rhoV, RefPoint[0], RefPoint[1],
                                      RefPoint[3], RefPoint[2]);
        line += "BENSON's method:";
    } else {
        bool rhoErr = false;
        c.rhoL = CalcRhoLiquidDb(static_cast<float>(c.T), true, rhoErr);
        c.err = rhoErr ? FlagTrue : FlagFalse;
        line += "using database equation rho(T):";
    }
    // Without a liquid density the state stays as the equation of state gives it.
    if (!(c.rhoL > MissingValueLimit)) {
        c.report += line + " (no liquid density available)\r\n";
        return;
    }
    c.vL = CheckedDiv(CurSubstance.M, c.rhoL);
    c.report += line + "\r\n";
    c.hasV = FlagTrue;
    c.hasL = FlagTrue;
}

// The temperature search settles within about 1e-5 of T (0.001 K by the virial form).
double TemperatureTolerance(double T)
{
    return std::max(1e-5 * T, 0.001);
}

// Lowest and highest phase density of the state at (T, p), kg/m^3: its one phase, or from
// the vapour to the liquid; false when the state cannot be solved.
bool StateDensities(double T, double p, double& lowest, double& highest)
{
    int phaseCode = 0, hasL = 0, hasV = 0, nRoots = 0, err = 0;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, balance = 0, area1 = 0, area2 = 0;
    std::string message;
    CalcStateTp(T, p, phaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, balance, area1, area2, message, err);
    if (err || !(hasL || hasV))
        return false;
    lowest = hasV ? rhoV : rhoL;
    highest = hasL ? rhoL : rhoV;
    return true;
}

// Whether the state at (T, p) holds the density rho. The search for T can settle on a
// temperature of no state with that density (beyond the co-volume limit the equation's
// other branch solves it): T counts only when rho lies among the densities of the states
// within the search's own tolerance of T, which at a saturation temperature span both
// saturated phases.
bool TemperatureHoldsDensity(double T, double p, double rho)
{
    double lowest = 0, highest = 0;
    if (!StateDensities(T, p, lowest, highest))
        return false;
    const double dT = TemperatureTolerance(T);
    for (const double Tnear : {T - dT, T + dT}) {
        double low = 0, high = 0;
        if (StateDensities(Tnear, p, low, high)) {
            lowest = std::min(lowest, low);
            highest = std::max(highest, high);
        }
    }
    return lowest <= rho && rho <= highest;
}

// Why no temperature has the given density. A cubic equation holds no volume at or below its
// co-volume b at any temperature (b is constant but in the Dorak / Qe II equation, whose b is
// largest at T(cr)).
std::string NoTemperatureReason(double rho)
{
    if (!VirialMode) {
        CalcEosParamsT(CurSubstance.Tc);
        if (CurSubstance.M / rho <= EosB)
            return " (v <= b)";
    }
    return ", no T-solution";
}

} // namespace

BranchEnd StateFromTemperaturePressure(BatchCall& c)
{
    const char sep = Ui().decimalSeparator();
    if (!c.readGiven(GetBatchTemperature, c.T) || !c.readGiven(GetBatchPressure, c.p)) {
        c.setRecordPhase(true);
        return BranchEnd::Tail;
    }
    c.view.par1.setNumberCaption("T = ", c.T, "###0.000 K");
    c.view.par2.setNumberCaption("p = ", c.p, "####0.000 kPa");
    AppendCriticalPointLines(c, sep);

    if (VirialMode) {
        const double B = CalcVirialB(EosNo, c.T);
        c.view.txtco2.text = " Virial coeff. B = " + Str(CheckedSingle(B)) + "  m^3/kmol";
    }
    c.solveState(c.p);
    if (c.err) {
        c.message = " (ETrue)";
        c.reportFailure();
        c.setRecordPhase(true);
        return BranchEnd::Tail;
    }
    c.fillDiagnosis();
    c.view.co1.setCaption(c.stateMessage);

    if (VleAssumed && RefPointValid && c.vV > MissingValueLimit)
        AssumeEquilibrium(c);
    AppendDensityVolumeRows(c.report, c.state, c.hasL, c.hasV, c.rhoL, c.rhoV, c.vL, c.vV);
    c.setRecordPhase(true);
    return BranchEnd::Tail;
}

BranchEnd StateFromPressureDensity(BatchCall& c)
{
    const char sep = Ui().decimalSeparator();
    double rho = 0;
    if (c.readGiven(GetBatchPressure, c.p) && c.readGiven(GetBatchDensity, rho)) {
        c.view.par1.setNumberCaption("p = ", c.p, "####0.000 kPa");
        c.view.par2.setNumberCaption("rho = ", rho, "###0.0###", " kg/m^3");
        c.err = FlagFalse;
        const double T = CalcTemperaturePRho(c.p, rho, false);
        if (T > 0 && TemperatureHoldsDensity(T, c.p, rho)) {
            c.T = Checked(T);
            c.view.txtco2.background = c.view.Liste.background;
            c.view.txtco2.text = " T = " + Format(CheckedSingle(T), "###0.000 K", sep);
            c.solveState(c.p);
            c.fillDiagnosis();
            AppendDensityVolumeRows(c.report, c.state, c.hasL, c.hasV, c.rhoL, c.rhoV, c.vL, c.vV);
            c.state[Slot::T] = c.T;
        } else {
            // No temperature: the row has no result (the record is cleared by the tail).
            c.view.txtco2.background = Colours::Red;
            c.view.txtco2.text = " Error";
            c.message = NoTemperatureReason(rho);
            c.reportFailure();
        }
    }
    c.record.TCalc = CheckedSingle(c.T);
    c.setRecordPhase(false);
    return BranchEnd::Tail;
}
