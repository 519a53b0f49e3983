// Residual and caloric properties of one phase at a given temperature, pressure and molar
// volume, from the selected equation of state and the ideal-gas parts.
// Units: T in K, p in kPa, v in m^3/kmol, h, u, g, a in kJ/kmol, s, cp, cv in kJ/(kmol K),
// w in m/s; R = 8.31451 kJ/(kmol K).
#pragma once

#include "engine/EosDerivatives.h"

#include <array>

// props[ph][0..10] (rows PhaseRowLiquid, PhaseRowVapour):
//   0 ln phi                      1 d ln phi / dT at p, 1/K      2 d2 ln phi / dT2 at p, 1/K^2
//   3 (s - s_idG) / R             4 (h - h_idG) / R, K           5 (g - g_idG) / R, K
//   6 (cp - cp_idG) / R           7 Joule-Thomson (dT/dp)_h, K/kPa
//   8 cv                          9 cp                          10 speed of sound w, m/s
using PropsArray = std::array<std::array<double, 11>, 2>;

// Fills row ph of deriv1, deriv2 (EosDerivatives.h) and props at (T, p, v). Row ph of all
// three arrays is cleared to 0 first; an element that cannot be formed at this state stays
// 0 (|v - b| < 1e-17: no props; no or no positive ideal-gas cp: no columns 7 to 10; a
// mechanically unstable volume: no speed of sound; a spinodal volume: no derivatives that
// need (dv/dT)_p), and so do the elements computed from it. No NaN or infinity is written.
// Sets EosA..EosD for T. In virial mode the state must have been solved by CalcStateTp at
// the same T before (VirialBLast).
void CalcStateProperties(int ph, double T, double p, double v, Deriv1Array& deriv1, Deriv2Array& deriv2,
                         PropsArray& props);

// The caloric functions of one phase in the molar basis: kJ/kmol, kJ/(kmol K) and m/s.
struct CaloricFunctions {
    double h = 0, u = 0, s = 0, g = 0, a = 0, cp = 0, cv = 0, cpIdeal = 0, eH = 0, eU = 0, w = 0;
};

// What kept CalcFunctionsTp from forming the functions.
enum class CaloricFailure {
    None,
    IdealGasParts, // the ideal-gas cp cannot be integrated from RefT to T: nothing is formed
    AmbientState,  // no state at AmbientT, AmbientP: h to w are formed, the exergies are not
};
// CalcFunctionsTp with its outputs in f and the reason of a failure instead of the flag.
CaloricFailure FormFunctionsTp(double T, double p, double v, int ph, CaloricFunctions& f);

// Caloric functions of the phase with volume v at (T, p) (v as CalcStateTp gives it; ph
// selects the row used internally): enthalpy, internal energy, entropy, Gibbs and Helmholtz
// energy, cp, cv, the ideal-gas cp at T, flow and non-flow exergy relative to the ambient
// state (AmbientT, AmbientP; vapour there when the equation has a vapour, else liquid) and
// the speed of sound. err = FlagTrue when the ideal-gas parts fail (no heat-capacity form)
// or the ambient state cannot be solved; outputs not reached keep their values.
// Registers: EosA..EosD are left at T. EosRoots hold nothing a caller may read (they are
// the ambient state's roots): it searches no saturation state, and a caller that needs the
// saturated volumes or the saturation pressure at T asks for them (SaturationRootsAt,
// CalcPsatEos).
void CalcFunctionsTp(double T, double p, double v, int ph, double& h, double& u, double& s, double& g,
                     double& a, double& cp, double& cv, double& cpIdeal, double& eH, double& eU, double& w,
                     int& err);

// The saturated volumes of the selected cubic at T: EosRoots[1] = v' and EosRoots[3] = v''
// exactly as CalcPsatEos at T leaves them (the last iterate of its search), computed or
// replayed for the temperatures of the last calls (a slot per temperature, for the equation
// and the start of the search it was computed with). At T = Tc the equation's critical
// volume M / RhoCCalc in both (when known); above Tc, in virial mode and without a cubic,
// EosRoots stay as they are.
// A failed search leaves what it reached, as CalcPsatEos does. EosA..EosD are set for T
// when the search runs, else left as they are.
void SaturationRootsAt(double T);
