// Shared set-up of the 3D tests: the van der Waals fluid of the curve tests in reduced units
// (p_r = 8 T_r / (3 v_r - 1) - 3 / v_r^2), Peng-Robinson propane with a constant ideal-gas
// heat capacity, and the 3D request of a surface kind.
#pragma once

#include "curves/Diagram3DRequest.h"
#include "curves/curve_test_support.h"
#include "engine/ProgramData.h"
#include "engine/test_caloric_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace graph3d_test {

constexpr int PengRobinson = 6;

// Reduced van der Waals pressure.
inline double ReducedVdwPressure(double vr, double Tr)
{
    return 8 * Tr / (3 * vr - 1) - 3 / (vr * vr);
}

// The van der Waals fluid of the curve tests, shown in reduced units.
inline void SetReducedVanDerWaals()
{
    curve_test::SetVanDerWaals();
    VolumeUnit = 2;
}

// Peng-Robinson propane in molar units with cp_idG = 75 kJ/(kmol K).
inline void SetPropane()
{
    caloric_test::SelectPropane(PengRobinson);
    VolumeUnit = 0;
    VolumeFactor = 1;
    EnergyUnit = 0;
    EnergyFactor = 1;
    ScaleT = ScaleP = 1;
}

inline void Request(int kind, Range3DLimits range, bool sCurves = false)
{
    Diagram3DKind = kind;
    Range3D = range;
    DrawSCurves3D = sCurves;
}

// The request of the p(v, T) surface of propane as the 3D menu gives it.
inline void RequestPropanePressure()
{
    Request(1, {0, 1.5f, 200, 450, 0, 8000});
    Titles3D = {"v / (m^3/kmol)", "T / K", "p / kPa", "Pressure p(v, T)"};
}

// The enthalpy surface of propane with open z limits.
inline void RequestPropaneEnthalpy()
{
    Request(6, {0, 8000, 200, 450, OpenZMin, OpenZMax});
    Titles3D = {"p / kPa", "T / K", "H / (kJ/kmol)", "Enthalpy  H(p, T)"};
}

} // namespace graph3d_test
