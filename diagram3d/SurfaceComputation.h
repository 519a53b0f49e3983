// The surface of a state function of the current substance over a grid of two state
// variables, computed point by point through the engine (the 3D window's CalcCurve3D).
//
// The grid has xIntervals + 1 rows (x = XMin + i dx, dx = (XMax - XMin) / xIntervals in single
// precision) and yIntervals + 1 columns (y likewise; a count below 1 is taken as 1); the
// values are in displayed units
// (ScaleT, ScaleP, VolumeFactor, EnergyFactor as they stand; SetReducedUnits is run first).
//
//   kind 1  p(v, T): the equation-of-state pressure; with sCurves false, the saturation
//           pressure inside the two-phase region of a cubic below Tc (v = 0 is taken as
//           1e-5 m^3/kmol, below the co-volume, which gives pressure 0).
//   kind 2  v(p, T): the volume of the stable phase (p = 0 is taken as 0.1 kPa).
//   kind 3  T(v, p): the temperature at p and rho = M / v; sCurves keeps the equation's own
//           temperature inside the two-phase region.
//   kinds 4 to 10 over (p, T): cp, u, h, s, g, exergy of u (shown at most 500000), exergy of
//           h of the stable phase (p <= 0 is taken as 0.1 kPa).
//
// The kinds 1 to 3 are clipped to [ZMin, ZMax]; the caloric kinds only against a bound that
// is not the open one (OpenZMin, OpenZMax). A point the engine cannot compute is a hole
// (NaN): a failed state, caloric or temperature calculation, v <= 0 in kind 3, and every
// point of a kind-1 isotherm whose saturation pressure fails. A kind outside 1 to 10 gives
// zeros.
#pragma once

#include "curves/Diagram3DRequest.h"
#include "diagram3d/SurfaceGrid.h"

SurfaceGrid CalcCurve3D(int kind, int xIntervals, int yIntervals, const Range3DLimits& range, bool sCurves);

// The displayed value above which kind 9 is capped.
inline constexpr float ExergyDisplayCap = 500000;

// The critical point in the surface's coordinates (displayed units): kind 1 (Vc, Tc, pc),
// kind 2 (pc, Tc, Vc), kind 3 (Vc, pc, Tc), the kinds 5 to 10 (pc, Tc, the function of the
// liquid at Tc, pc and VcCalc; a failed caloric calculation is not reported). Vc is the
// equation of state's VcCalc. false for kind 4, where cp is infinite, and for an unknown kind.
bool CriticalPoint3D(int kind, double& x, double& y, double& z);
