// Calculation types 1 (T and vapour density given) and 2 (T and liquid density given):
// the pressure and the phases at the overall molar volume v = M / rho, by the virial form
// or by the cubic equation of state with the lever rule between its own saturated volumes.
// The tank types follow the same road with their tank input and tank split.
#include "calculation/BatchCall.h"
#include "calculation/BatchReaders.h"
#include "calculation/BatchReport.h"
#include "calculation/CalcError.h"
#include "calculation/ThermoFunctionsTable.h"
#include "engine/Cp1252.h"
#include "engine/CubicEos.h"
#include "engine/EosFlags.h"
#include "engine/NumberFormat.h"
#include "engine/NumberFormatReport.h"
#include "engine/ProgramData.h"
#include "engine/SaturatedStates.h"
#include "engine/SaturationEos.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <array>

namespace {

bool BelowAsSingle(double x, double limit)
{
    return static_cast<float>(x) < static_cast<float>(limit);
}

std::string FlagWord(int flag)
{
    return flag ? "True" : "False";
}

// Units of the two-phase functions, by the energy unit system: energies in kJ/kmol, K
// (divided by R), 1 (divided by R T), kJ/kg; entropies and heat capacities in kJ/(kmol K),
// 1, 1/K, kJ/(kg K). The volume follows the volume unit system.
struct TwoPhaseUnits {
    const char* title;
    const char* energy;
    const char* entropy;
};

TwoPhaseUnits UnitsOfEnergyUnit(int energyUnit)
{
    static constexpr std::array<TwoPhaseUnits, 4> units{{
        {"molar global functions", "kJ/kmol", "kJ/(kmol K)"},
        {"molar global functions", "K", "1"},
        {"molar global functions", "1", "1/K"},
        {"specific global functions", "kJ/kg", "kJ/(kg K)"},
    }};
    return units[CheckedIndex(energyUnit, units.size())];
}

// The mixed functions z = eta z(V) + (1 - eta) z(L) of a two-phase state at T, from the
// saturated phases of the equation of state.
void AppendTwoPhaseFunctions(BatchCall& c, double eta)
{
    const TwoPhaseUnits units = UnitsOfEnergyUnit(EnergyUnit);
    const std::string title = std::string(units.title) + "  z = y(V) z(V) + (1 - y(V)) z(L)";
    c.report += "\r\n" + title + "\r\n" + Underline(title) + "\r\n";

    double hL = 0, hV = 0, uL = 0, uV = 0, sL = 0, sV = 0, gL = 0, gV = 0, aL = 0, aV = 0;
    double eHL = 0, eHV = 0, eUL = 0, eUV = 0, cpL = 0, cpV = 0, cvL = 0, cvV = 0;
    CalcFunctionsSat(c.T, hL, hV, uL, uV, sL, sV, gL, gV, aL, aV, eHL, eHV, eUL, eUV, cpL, cpV, cvL, cvV, c.err);
    if (c.err != 0) {
        c.report += CaloricFailureLines(SaturatedFunctionsFailure(c.T, c.p), c.T);
        c.view.Liste.colour = Colours::DarkRed;
        return;
    }

    auto mixed = [eta](double zL, double zV) { return eta * zV + (1 - eta) * zL; };
    const double vm = mixed(c.vL, c.vV);
    const std::string energyUnit = Utf8PadRight(units.energy, ReportUnitWidth);
    const std::string volumeUnit = TrimBlanks(UnitLabels[2]);
    auto line = [&c](const char* label, double value, const std::string& unit) {
        c.report += label + Str(CheckedSingle(value)) + "  " + unit + "\r\n";
    };
    line("Density rho       = ", CheckedDiv(CurSubstance.M, vm), "kg/m^3");
    line("Volume  v         = ", vm * VolumeFactor, volumeUnit);
    line("Enthalpy  h       = ", mixed(hL, hV) * EnergyFactor, energyUnit);
    line("Entropy  s        = ", mixed(sL, sV) * EnergyFactor, units.entropy);
    line("Gibbs Fu. g       = ", mixed(gL, gV) * EnergyFactor, energyUnit);
    line("Intern. Energy u  = ", mixed(uL, uV) * EnergyFactor, energyUnit);
    line("Helmholtz Fu. a   = ", mixed(aL, aV) * EnergyFactor, energyUnit);
    line("Exergy of H   eH  = ", mixed(eHL, eHV) * EnergyFactor, energyUnit);
    line("Exergy of U   eU  = ", mixed(eUL, eUV) * EnergyFactor, energyUnit);
    line("Heat capacity cp  = ", mixed(cpL, cpV) * EnergyFactor, units.entropy);
    line("Heat capacity cV  = ", mixed(cvL, cvV) * EnergyFactor, units.entropy);
}

// p = R T / (v - B) of the virial form; a volume at or below B has no pressure.
// Returns the pressure text of the result line ("" without a pressure).
std::string VirialPressure(BatchCall& c, double v, double rho)
{
    c.hasV = FlagTrue;
    const double B = CalcVirialB(EosNo, c.T);
    VirialBLast = B;
    if (!(v > B)) {
        c.message = ", no p-solution (v < b)";
        c.reportFailure();
        return "";
    }
    c.p = CheckedDiv(R_GAS * c.T, v - B);
    c.rhoV = rho;
    c.vV = v;
    return PressureText(c.p, "######0.000 kPa", Ui().decimalSeparator());
}

// The cubic equation's phases at (T, v): below Tc against its saturated volumes, above Tc
// the single fluid. False when the state has no pressure (the failure is reported).
// eta receives the vapour mass fraction, vs1 and vs3 the saturated volumes.
bool CubicPhases(BatchCall& c, double v, double rho, double& eta, double& psat, double& vs1, double& vs3)
{
    const double M = CurSubstance.M;
    if (!BelowAsSingle(c.T, CurSubstance.Tc)) {
        c.hasV = FlagTrue;
        eta = 1;
        c.p = CalcPressureEos(c.T, v, c.err);
        if (c.err) {
            c.reportFailure();
            return false;
        }
        c.nRoots = 1;
        c.vV = v;
        c.rhoV = rho;
        return true;
    }

    psat = CalcPsatEos(c.T, c.balance, c.area1, c.area2, c.err);
    c.nRoots = 3;
    vs1 = EosRoots[1];
    vs3 = EosRoots[3];
    if (c.err || psat < MissingValueLimit) {
        c.message = " (E" + FlagWord(c.err) + ")";
        c.reportFailure();
        return false;
    }
    if (v > vs3) { // superheated vapour
        c.hasV = FlagTrue;
        c.hasL = FlagFalse;
        eta = 1;
        c.p = CalcPressureEos(c.T, v, c.err);
        if (c.err) {
            c.reportFailure();
            return false;
        }
        c.vV = v;
        c.rhoV = rho;
    } else if (v < vs1) { // compressed liquid
        c.hasL = FlagTrue;
        c.hasV = FlagFalse;
        eta = 0;
        const bool aboveCovolume = v > EosB;
        if (aboveCovolume)
            c.p = CalcPressureEos(c.T, v, c.err);
        if (c.err || !aboveCovolume) {
            if (!aboveCovolume)
                c.message = " (v <= b)";
            if (GlobalCalculation)
                c.status = "ERROR1";
            c.reportFailure();
            return false;
        }
        c.vL = v;
        c.rhoL = rho;
    } else { // between the saturated volumes: two phases at the saturation pressure
        c.hasL = FlagTrue;
        c.hasV = FlagTrue;
        c.p = psat;
        c.vL = vs1;
        c.vV = vs3;
        c.rhoL = CheckedDiv(M, vs1);
        c.rhoV = CheckedDiv(M, vs3);
    }
    return true;
}

// Steps after the pressure is known: the density and volume rows, the two-phase
// functions and the result line.
void FinishState(BatchCall& c, double eta)
{
    const char sep = Ui().decimalSeparator();
    AppendDensityVolumeRows(c.report, c.state, c.hasL, c.hasV, c.rhoL, c.rhoV, c.vL, c.vV);

    const bool twoPhaseBelowCritical = c.bothPhases() && BelowAsSingle(c.T, CurSubstance.Tc) &&
                                       BelowAsSingle(c.p, CurSubstance.Pc);
    if (twoPhaseBelowCritical)
        AppendTwoPhaseFunctions(c, eta);

    std::string pressure;
    if (c.p == 0 && !GlobalCalculation)
        pressure = "(Error)";
    else
        pressure = PressureText(c.p, "####0.000", sep);
    const bool saturated = c.bothPhases() && c.T < CurSubstance.Tc && c.p < CurSubstance.Pc;
    c.view.txtco2.text = (saturated ? "Vapor pressure p(LV)/kPa = " : " System pressure p/kPa = ") + pressure;
}

// The cubic path from the phases to the result line; the GLOBAL tank splits its contents
// with the equation's phases (and writes its own vapour-fraction line).
void CubicState(BatchCall& c, double v, double rho)
{
    const char sep = Ui().decimalSeparator();
    double eta = 0, psat = 0, vs1 = 0, vs3 = 0;
    if (!CubicPhases(c, v, rho, eta, psat, vs1, vs3))
        return;

    const bool tank = IsTankType(c.calcType);
    if (c.bothPhases() && BelowAsSingle(c.T, CurSubstance.Tc)) {
        eta = CheckedDiv(v - vs1, vs3 - vs1); // lever rule on the saturated volumes
        if (!tank)
            c.report += std::string(22, ' ') + "Vapor fraction eta(V) = " + Format(eta, "0.0#######", sep) +
                        "\r\n\r\n";
    } else if (psat > MissingValueLimit) {
        c.view.co1.setCaption("compare with vapor pressure from CEOS: " + SelectedEosName() + "p(LV )= " +
                              PressureText(psat, "###0.000", sep) + " kPa");
    }
    c.fillDiagnosis();
    if (tank)
        SplitTank(c, rho, v, eta);

    c.solveState(c.p);
    FinishState(c, eta);
}

// Step R of both types: the record and slot 1 from what the case reached.
BranchEnd FinishRow(BatchCall& c)
{
    c.setRecordPhase(true);
    c.record.PCalc = CheckedSingle(c.p);
    c.state[Slot::P] = Checked(c.p);
    return BranchEnd::Tail;
}


// T and the row's density of types 1 and 2; false when one is missing.
bool ReadTemperatureDensity(BatchCall& c, double& rho)
{
    bool missing = false;
    GetBatchTemperature(c.T, c.colour, c.remark, c.noResult, c.showRemarks, missing);
    c.err = missing ? FlagTrue : FlagFalse;
    c.view.par1.setCaption(c.remark);
    c.view.par1.colour = c.colour;
    if (missing)
        return false;

    if (c.calcType == 1) {
        GetBatchDensity(rho, c.colour, c.remark, c.noResult, c.showRemarks, missing);
        c.err = missing ? FlagTrue : FlagFalse;
        c.view.par1.setCaption(c.remark);
        c.view.par1.colour = c.colour;
    } else {
        rho = ExpData[CheckedIndex(c.row, ExpData.size())].RhoL;
    }
    if (rho < MissingValueLimit) {
        c.view.par2.colour = Colours::DarkRed;
        c.view.par2.setCaption("no rho in this data set");
        c.noResult = true;
        return false;
    }
    return true;
}

} // namespace

BranchEnd StateFromTemperatureDensity(BatchCall& c)
{
    const bool tank = IsTankType(c.calcType);
    double rho = 0;
    if (tank) {
        if (!ReadTankInput(c, rho))
            return BranchEnd::Return;
    } else if (!ReadTemperatureDensity(c, rho)) {
        return FinishRow(c);
    }

    c.view.par1.setNumberCaption("T = ", c.T, "###0.000 K");
    c.view.par2.setNumberCaption("rho = ", rho, "###0.0###", " kg/m^3");
    const double v = CheckedDiv(CurSubstance.M, rho);
    c.v = v;

    if (VirialMode) {
        const std::string pressure = VirialPressure(c, v, rho);
        if (!tank) {
            c.view.txtco2.text = " p = " + pressure;
            return FinishRow(c);
        }
        double eta = 0;
        SplitTank(c, rho, v, eta);
        FinishState(c, eta);
    } else if (c.calcType == 10) {
        double eta = 0;
        SplitTank(c, rho, v, eta);
        FinishState(c, eta);
    } else {
        CubicState(c, v, rho);
    }
    return FinishRow(c);
}
