// Vapour-liquid equilibrium of the selected cubic equation of state itself (the GLOBAL
// concept): saturation pressure at T, saturation temperature at p, and the temperature at
// a given pressure and density. All three search with the equal-area balance
// (MaxwellBalance, StateTp.h) and leave the roots of the last solved state in EosRoots.
// Units: T in K, p in kPa, rho in kg/m^3. Flags are FlagTrue (-1) or 0, cleared at entry.
//
// balance, area1 and area2 receive the values of the last MaxwellBalance call. The searches
// stop when |balance| is below 1e-5 (pressure) or 5e-5 (temperature), which limits their
// precision to about 1e-5 relative.
#pragma once

// Saturation pressure in kPa at T. At T = Tc exactly: pc, with EosRoots[1] = EosRoots[3] =
// the critical volume M / RhoCCalc when that is known. err = FlagTrue and 0 above Tc,
// without a selected equation, in virial mode, when the smallest root falls to the
// covolume and on an arithmetic fault; err = FlagTrue with the last iterate after 300
// passes or when the secant step stagnates. Starts from the vapour-pressure equation
// VpEqNo, else from exp(ln(pc) T / Tc).
double CalcPsatEos(double T, double& balance, double& area1, double& area2, int& err);

// Start of CalcPsatEos's search at T: the vapour-pressure equation VpEqNo, else
// exp(ln(pc) T / Tc). With it, T and the equation's constants, the search is determined.
double PsatStartPressure(double T);

// Saturation temperature in K at p; Tstart = 0 means no start value. At p = pc exactly:
// Tc (critical volume in EosRoots as above). Below 0.02 pc a stepping search down from Tc,
// otherwise a secant search. err = FlagTrue and 0 above pc, for p <= 0, without a selected
// equation, in virial mode and on a failure of the search; err = FlagTrue with the last
// iterate after 200 passes.
double CalcTsatEos(double p, double& balance, double& area1, double& area2, double Tstart, int& err);

// Temperature in K at pressure p and density rho; 0 when none was found. In virial mode
// from v = R T / p + B(T). For a cubic, Newton's method on the equation; inside the
// two-phase region the result is the saturation temperature at p, unless sCurves asks for
// the equation's own (S-shaped isotherm) temperature.
double CalcTemperaturePRho(double p, double rho, bool sCurves);
