// Shared set-up of the batch-calculation tests: a clean working state, a substance, the
// data-set rows and the result window's model, as the result window leaves them before a
// calculation.
#pragma once

#include "calculation/CalculationData.h"
#include "../engine/test_eos_support.h"
#include "calculation/ResultView.h"
#include "engine/EosConstants.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"

#include <vector>

namespace batch_test {

// Van der Waals argon at 0.9 Tc (batch_reference.txt): saturation by Maxwell's rule.
constexpr double VdwT = 135.621;
constexpr double VdwPsat = 3146.35298515;   // kPa
constexpr double VdwRhoL = 685.23616295;    // kg/m^3
constexpr double VdwRhoV = 176.032589091;

// Argon-like van der Waals fluid of the reference script (tests/tools/batch_reference.py).
inline void SetArgon()
{
    CurSubstance = SubstanceRecord{};
    CurSubstance.Name = "Argon";
    CurSubstance.M = 39.948f;
    CurSubstance.Tc = 150.69;
    CurSubstance.Pc = 4863;
    CurSubstance.RhoC = 535.6;
    CurSubstance.Ttp = 83.8f;
}

// Units, calculation set-up and results as after start-up and a session reset.
inline void ResetWorkingState()
{
    VolumeUnit = 0;
    VolumeFactor = 1;
    EnergyUnit = 0;
    EnergyFactor = 1;
    UnitLabels = {" K", " kPa", " m^3/kmol"};
    IsoT = 0;
    CalcType = 0;
    CurDataRow = 0;
    GlobalCalculation = true;
    GlobalConcept = true;
    VleAssumed = false;
    RefPointValid = false;
    PartialRhoLSource = true;
    RefPoint = {0, 0, 0, 0};
    DhvMethod = 0;
    VpEqNo = 0;
    ExtendedOutputMode = 1;
    FunctionsRequested = false;
    StateValues.fill(0);
    CeosDiagnosis = CeosDiagnosisRecord{};
    CalcOutView = ResultView{};
}

// Row 0 (direct input) holding T, p, rho(L) and rho(V); ResultRows dimensioned for it.
inline void SetInputRow(double T, double p, float rhoL = 0, float rhoV = 0)
{
    ExpData.assign(1, ExpDataRec{});
    ExpData[0].T = T;
    ExpData[0].P = p;
    ExpData[0].RhoL = rhoL;
    ExpData[0].RhoV = rhoV;
    CurDataRow = 0;
    ResultRows.assign(1, ResultRow{});
}

// The ideal gas (equation 0), which has no constants.
inline void SelectIdealGas()
{
    EosNo = 0;
    VirialMode = true;
    ClearEosConstants();
    VcCalc = RhoCCalc = 0;
}

// Van der Waals (equation 2) with the constants of the reference scripts:
// a = 27 R^2 Tc^2 / (64 pc), b = R Tc / (8 pc), vc = 3 b.
inline void SelectVanDerWaals()
{
    EosNo = 2;
    VirialMode = false;
    ClearEosConstants();
    const double Tc = CurSubstance.Tc, pc = CurSubstance.Pc;
    EosConst[EosPos::A0] = 27.0 / 64 * R_GAS * R_GAS * Tc * Tc / pc;
    EosConst[EosPos::B0] = R_GAS * Tc / (8 * pc);
    AlphaType = 1;
    VcCalc = 3 * EosConst[EosPos::B0];
    RhoCCalc = CurSubstance.M / VcCalc;
}

// Propane with the critical data of tests/tools/propane_reference.py.
inline void SetPropane()
{
    eos_test::SetPropane();
    CurSubstance.Tb = 231.1f;
    CurSubstance.Ttp = 85.47f;
}

// A cubic equation of state with its constants computed from the substance's critical data
// (5 Soave-Redlich-Kwong, 6 Peng-Robinson).
inline void SelectCubic(int eosNo)
{
    EosNo = eosNo;
    VirialMode = false;
    ClearEosConstants();
    int err = 0;
    CalcEosConstants(eosNo, err);
}

// Ideal-gas heat capacity constant at cp (polynomial form C0).
inline void SetConstantCp(float cp)
{
    CurSubstance.CpIdPoly = CpBlock{};
    CurSubstance.CpIdPoly.C[0] = cp;
    CurSubstance.CpIdPoly.TLo = 10;
    CurSubstance.CpIdPoly.THi = 5000;
    CpIdForm = 1;
}

} // namespace batch_test
