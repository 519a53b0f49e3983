// Calculation types 4 (T given: p(LV)) and 5 (p given: T(LV)) of the vapour-liquid
// equilibrium, each in three ways:
//   PARTIAL calculation        saturation value from the vapour-pressure equation (or the
//                              data-set row), vapour from the equation of state, liquid
//                              from the rectilinear diameter or the database equation;
//   GLOBAL, GLOBAL concept     the cubic equation of state by the equal-area rule, with
//                              both saturated volumes and delta(LV)h;
//   GLOBAL, PARTIAL concept    the vapour-pressure equation alone, no densities.
#include "calculation/BatchCall.h"
#include "calculation/BatchReaders.h"
#include "calculation/BatchReport.h"
#include "calculation/CalcError.h"
#include "engine/CubicEos.h"
#include "engine/DatabaseCorrelations.h"
#include "engine/EosFlags.h"
#include "engine/ModelNames.h"
#include "engine/NumberFormat.h"
#include "engine/NumberFormatReport.h"
#include "engine/ProgramData.h"
#include "engine/SaturatedStates.h"
#include "engine/SaturationEos.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"
#include "engine/VaporPressure.h"

namespace {

constexpr const char* DensityNotPossible =
    "(Calculation of density is not possible using a vapor pressure equation!)";

char Sep()
{
    return Ui().decimalSeparator();
}

const ExpDataRec& GivenRow(const BatchCall& c)
{
    return ExpData[CheckedIndex(c.row, ExpData.size())];
}

std::string VpEqName()
{
    return TrimBlanks(VpEqNames[CheckedIndex(VpEqNo, VpEqNames.size())]);
}

// The diagnosis after a cubic saturation solve: all three roots are meant.
void FillSaturationDiagnosis(const BatchCall& c, double T)
{
    c.fillDiagnosis();
    CeosDiagnosis.T = CheckedSingle(T);
    CeosDiagnosis.nRoots = 3;
}

// Vapour volume of the PARTIAL calculation at the saturation point (Tsat, psat): the virial
// form, or the vapour root of the cubic at psat, chosen against the equation's own
// saturation state. False when the equation of state has no saturation state there.
bool PartialVapourVolume(BatchCall& c, double Tsat, double psat, bool givenTemperature)
{
    if (VirialMode) {
        VirialBLast = CalcVirialB(EosNo, Tsat);
        c.vV = Checked(CheckedDiv(R_GAS * Tsat, psat) + VirialBLast);
        return true;
    }
    double eosSat = 0; // the equation's own p(LV) at Tsat, or T(LV) at psat
    if (givenTemperature) {
        eosSat = CalcPsatEos(Tsat, c.balance, c.area1, c.area2, c.err);
    } else {
        eosSat = CalcTsatEos(psat, c.balance, c.area1, c.area2, 0, c.err);
        CalcEosParamsT(Tsat); // the saturation search left the parameters of its own T
    }
    if (c.err)
        return false;
    SolveCubicEos(Tsat, psat, c.nRoots, c.err);
    FillSaturationDiagnosis(c, givenTemperature ? Tsat : eosSat);
    // The single root belongs to the vapour when the point lies on the vapour side of the
    // equation's own saturation curve.
    const bool vapourSide = givenTemperature ? psat <= eosSat : Tsat >= eosSat;
    if (vapourSide && c.nRoots >= 1)
        c.vV = EosRoots[c.nRoots];
    else if (c.nRoots == 3)
        c.vV = EosRoots[3];
    else
        c.vV = 0;
    return true;
}

// The densities of the PARTIAL calculation with a usable reference point. A missing liquid
// density (no database equation, or one that fails) is said so instead of being shown.
void PartialDensities(BatchCall& c, double Tsat, const char* databaseLine)
{
    if (!(RefPointValid && c.vV > MissingValueLimit))
        return;
    const double M = CurSubstance.M;
    c.rhoV = CheckedDiv(M, c.vV);
    std::string line(12, ' ');
    if (PartialRhoLSource) {
        c.rhoL = MathiasCailletetRhoL(Tsat, CurSubstance.Tc, CurSubstance.RhoC, c.rhoV, RefPoint[0], RefPoint[1],
                                      RefPoint[3], RefPoint[2]);
        line += "BENSON's method:";
    } else {
        bool rhoErr = false;
        c.rhoL = CalcRhoLiquidDb(static_cast<float>(Tsat), true, rhoErr);
        line += databaseLine;
    }
    if (!(c.rhoL > MissingValueLimit)) {
        c.rhoL = 0;
        c.report += line + " (no liquid density available)\r\n";
        return;
    }
    c.vL = CheckedDiv(M, c.rhoL);
    c.report += line + "\r\n";
    AppendDensityVolumeRows(c.report, c.state, true, true, c.rhoL, c.rhoV, c.vL, c.vV);
}

// Both saturated volumes of the cubic from the last saturation solve, with their rows.
void EosDensities(BatchCall& c, double T)
{
    FillSaturationDiagnosis(c, T);
    const double M = CurSubstance.M;
    c.vL = EosRoots[1];
    if (c.vL > MissingValueLimit)
        c.rhoL = CheckedDiv(M, c.vL);
    c.vV = EosRoots[3];
    if (c.vV > MissingValueLimit)
        c.rhoV = CheckedDiv(M, c.vV);
    c.report += std::string(12, ' ') + "using cubic EOS:\r\n";
    AppendDensityVolumeRows(c.report, c.state, true, true, c.rhoL, c.rhoV, c.vL, c.vV);
}

// The vapour-pressure equation gives no densities: a red note framed by two rules.
void DensityNotPossibleNote(BatchCall& c, int ruleLength)
{
    c.view.Liste.colour = Colours::DarkRed;
    c.report += ReportRule(ruleLength) + std::string(10, ' ') + DensityNotPossible + "\r\n" + ReportRule(ruleLength);
}

// delta(LV)h of the cubic at (T, p), kJ/kmol; p is completed by the equation when it is 0.
float EosEnthalpyOfVaporization(BatchCall& c)
{
    const bool warn = DhvMethod == 5 || DhvMethod == 6;
    double zV = 0, zL = 0;
    int dev = 0, satErr = 0;
    std::string methodText, satText;
    const int32_t r = SaturationState(DhvMethodCode::CubicEos, c.T, c.p, VpEqNo, warn, zV, zL, dev, c.nRoots,
                                      c.area1, c.area2, methodText, satText, satErr,
                                      EosNames[CheckedIndex(EosNo, EosNames.size())],
                                      VpEqNames[CheckedIndex(VpEqNo, VpEqNames.size())]);
    return static_cast<float>(r);
}

// The record and the slots every way ends with.
BranchEnd CloseEquilibrium(BatchCall& c, float dHv)
{
    c.record.Phase = PhaseBoth;
    c.record.RhoVCalc = CheckedSingle(c.rhoV);
    c.record.RhoLCalc = CheckedSingle(c.rhoL);
    c.record.DhvCalc = dHv;
    c.state[Slot::DhvLV] = Checked(dHv * EnergyFactor);
    if (c.T > 0)
        c.state[Slot::DsvLV] = CheckedDiv(c.state[Slot::DhvLV], c.T);
    return BranchEnd::Tail;
}

BranchEnd CloseAtTemperature(BatchCall& c, float dHv)
{
    c.record.PCalc = CheckedSingle(c.p);
    c.state[Slot::P] = Checked(c.p);
    return CloseEquilibrium(c, dHv);
}

BranchEnd CloseAtPressure(BatchCall& c, float dHv)
{
    c.record.TCalc = CheckedSingle(c.T);
    c.state[Slot::T] = Checked(c.T);
    return CloseEquilibrium(c, dHv);
}

std::string PLvText(double p, const char* pattern)
{
    return " p(LV) = " + PressureText(p, pattern, Sep()) + " kPa";
}

BranchEnd PartialAtTemperature(BatchCall& c)
{
    double pVP = 0;
    if (VpEqNo > 0) {
        bool vpErr = false;
        pVP = CalcVaporPressure(c.T, VpEqNo, true, vpErr);
        if (vpErr) {
            c.message.clear();
            c.reportFailure();
            return CloseAtTemperature(c, 0);
        }
        c.view.co1.setCaption("p(LV) from present vapor pressure equation: " + VpEqName() + ":");
        c.view.txtco2.text = PLvText(pVP, "####0.000");
    } else {
        pVP = GivenRow(c).P;
        c.view.co1.setCaption("No vapor pressure equation available");
        if (pVP < MissingValueLimit) {
            c.view.txtco2.colour = Colours::DarkRed;
            c.view.txtco2.text = " no p(LV) available from data set";
            c.noResult = true;
            return CloseAtTemperature(c, 0);
        }
        c.view.txtco2.text = " p(LV)(from data set) = " + PressureText(pVP, "####0.0#", Sep()) + " kPa";
    }
    // The equation of state only picks the vapour root: without its saturation state p(LV)
    // stands, only the densities are missing.
    if (PartialVapourVolume(c, c.T, pVP, true))
        PartialDensities(c, c.T, "using database equation rho(T):");
    c.p = pVP;
    return CloseAtTemperature(c, 0);
}

BranchEnd PartialAtPressure(BatchCall& c)
{
    double TVP = 0;
    if (VpEqNo > 0) {
        TVP = CalcSatTemperature(c.p, VpEqNo, true);
        if (TVP < MissingValueLimit) {
            c.message.clear();
            c.reportFailure();
            return CloseAtPressure(c, 0);
        }
        c.view.co1.setCaption("T(LV) from present vapor pressure equation: ");
        c.view.txtco2.text = " T(LV) = " + Format(TVP, "####.000 K", Sep());
    } else {
        TVP = GivenRow(c).T;
        if (TVP < MissingValueLimit) {
            c.view.txtco2.colour = Colours::DarkRed;
            c.view.txtco2.text = " No T(LV) available/calculable";
            c.noResult = true;
            return CloseAtPressure(c, 0);
        }
        c.view.txtco2.text = " T(LV) (from data set) = " + Format(TVP, "####.0# K", Sep());
    }
    // As at given T: T(LV) stands when the equation of state has no saturation state.
    if (PartialVapourVolume(c, TVP, c.p, false))
        PartialDensities(c, TVP, "using database equation rho(T)");
    c.T = TVP;
    return CloseAtPressure(c, 0);
}

} // namespace

BranchEnd EquilibriumAtTemperature(BatchCall& c)
{
    c.hasL = FlagTrue;
    c.hasV = FlagTrue;
    const bool present = c.readGiven(GetBatchTemperature, c.T);
    CalcEosParamsT(c.T);
    if (!present)
        return CloseAtTemperature(c, 0);
    if (c.T > CurSubstance.Tc) {
        c.view.par1.colour = Colours::DarkRed;
        c.view.par1.setNumberCaption("T = ", c.T, "###0.000 K", " > T(cr) !!!");
        c.noResult = true;
        return CloseAtTemperature(c, 0);
    }
    c.view.par1.setNumberCaption("T = ", c.T, "###0.000 K");

    if (!GlobalCalculation)
        return PartialAtTemperature(c);
    if (GlobalConcept) {
        c.p = CalcPsatEos(c.T, c.balance, c.area1, c.area2, c.err);
        if (c.err) {
            c.message = " (ETrue)";
            c.reportFailure();
            return CloseAtTemperature(c, 0);
        }
        c.view.co1.setCaption("p(LV) from " + SelectedEosName());
        c.view.txtco2.text = PLvText(c.p, "####0.000");
        EosDensities(c, c.T);
    } else {
        bool vpErr = false;
        c.p = CalcVaporPressure(c.T, VpEqNo, true, vpErr);
        if (vpErr) {
            c.message.clear();
            c.reportFailure();
        } else {
            c.view.txtco2.text = PLvText(c.p, "####0.000");
            DensityNotPossibleNote(c, 74);
        }
    }
    return CloseAtTemperature(c, EosEnthalpyOfVaporization(c));
}

BranchEnd EquilibriumAtPressure(BatchCall& c)
{
    c.hasV = FlagTrue;
    c.hasL = FlagTrue;
    if (!c.readGiven(GetBatchPressure, c.p))
        return CloseAtPressure(c, 0);
    if (c.p > CurSubstance.Pc) {
        c.view.par1.colour = Colours::DarkRed;
        c.view.par1.setNumberCaption("p = ", c.p, "###0.000 kPa", " > p(cr) !!!");
        c.noResult = true;
        return CloseAtPressure(c, 0);
    }
    c.view.par1.setNumberCaption("p = ", c.p, "###0.000 kPa");

    if (!GlobalCalculation)
        return PartialAtPressure(c);
    if (!GlobalConcept) {
        c.T = CalcSatTemperature(c.p, VpEqNo, true);
        if (c.T < MissingValueLimit) {
            c.T = 0;
            c.message.clear();
            c.reportFailure();
            return CloseAtPressure(c, 0);
        }
        DensityNotPossibleNote(c, 75);
        c.view.txtco2.text = "T(LV) = " + Format(c.T, "###0.0# K", Sep());
        return CloseAtPressure(c, 0);
    }
    c.T = CalcTsatEos(c.p, c.balance, c.area1, c.area2, 0, c.err);
    if (c.err) {
        c.message = " (ETrue)";
        c.reportFailure();
        return CloseAtPressure(c, 0);
    }
    c.view.co1.setCaption("T(LV) using cubic EOS" + SelectedEosName());
    c.view.txtco2.text = " T(LV) = " + Format(c.T, "###0.000 K", Sep());
    EosDensities(c, c.T);
    return CloseAtPressure(c, EosEnthalpyOfVaporization(c));
}
