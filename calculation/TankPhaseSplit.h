// The split of a closed tank's contents (TankMass in TankVolume at T) into liquid and
// vapour, with its report lines.
//
// PARTIAL calculation (GlobalCalculation false): the equilibrium is found here. p(LV) from
// the vapour-pressure equation VpEqNo, RefPoint replaced by the reference-point proposal,
// the vapour from the equation of state at p(LV) (a virial equation: at R T / (v - B) when
// that is lower), the liquid density from the rectilinear diameter (PartialRhoLSource) or
// the database equation; then the phases by the mean density rho: at or above rhoL liquid
// only (status "ERROR2", x 0, rhoL := rho), at or below rhoV vapour only (p from the
// equation of state at v, x 1, rhoV := rho), between them both at p(LV) with the vapour
// mass fraction x by the lever rule. Without p(LV) nothing is written; without a reference
// point or a liquid density a "Execution not possible" box says why and nothing is written.
// GLOBAL calculation: x, rhoL and rhoV are the caller's; only the split follows.
//
// Both: the vapour volume Vv = rhoL x V / ((rhoL - rhoV) x + rhoV) (0 without both
// densities) for two phases; contents of one phase (hasL or hasV alone, a supercritical
// fluid counts as vapour) fill the whole tank: Vv = V and x = 1 for vapour, Vv = 0 and
// x = 0 for liquid. vL = M / rhoL and vV = M / rhoV where positive, the tank lines appended
// to report and level := 100 (V - Vv) / V, the liquid share of the volume in per cent.
// Units: K, kg/m^3, m^3/kmol, kPa; flags FlagTrue (-1) or 0.
#pragma once

#include <string>

void CalcTwoPhasePartial(double T, double rho, double v, double& x, double& vL, double& vV, int& hasL, int& hasV,
                         double& rhoV, double& rhoL, double& p, float& level, std::string& report,
                         std::string& status);
