// Propane with the Peng-Robinson equation for the benchmarks of the windowed subsystems:
// critical data and ideal-gas cp from ../shared/data/substances.csv (Perry 2-141, Poling),
// molar units.
#pragma once

#include "engine/EosConstants.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"

inline constexpr int PengRobinson = 6;

inline void SetPropanePengRobinson()
{
    CurSubstance = SubstanceRecord{};
    CurSubstance.Name = "Propane";
    CurSubstance.M = 44.0956f;
    CurSubstance.Tc = 369.83;
    CurSubstance.Pc = 4248.0;
    CurSubstance.RhoC = 220.478;
    CurSubstance.Omega = 0.1523;
    CurSubstance.Ttp = 85.47f;
    CurSubstance.Tb = 231.04f;
    CurSubstance.CpIdPoly.C = {31.98591997f, 0.04266175081f, 0.0004997851961f, -6.562642743e-07f, 2.560037629e-10f};
    CurSubstance.CpIdPoly.TLo = 50;
    CurSubstance.CpIdPoly.THi = 1000;
    CpIdForm = 1;
    AmbientT = 298.15;
    AmbientP = 101.325;
    EosNo = PengRobinson;
    VirialMode = false;
    int err = 0;
    CalcEosConstants(PengRobinson, err);
    GlobalConcept = true;
    VolumeUnit = 0;
    EnergyUnit = 0;
    EnergyFactor = 1;
}
