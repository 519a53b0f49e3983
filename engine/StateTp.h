// The state at a given temperature and pressure: volume roots of the selected equation,
// which phases exist, the phase class PhaseCode and the equal-area (Maxwell) test.
// Units: T in K, p in kPa, v in m^3/kmol, rho in kg/m^3. Flags are FlagTrue (-1) or 0.
#pragma once

#include <string>

// Phase class written to PhaseCode.
namespace Phase {
constexpr int Subcritical = 0;
constexpr int SupercriticalLiquid = 1;  // T <= Tc, p >= pc
constexpr int Supercritical = 2;        // T > Tc, p > pc
constexpr int SupercriticalVapour = 3;  // T >= Tc, p <= pc
constexpr int Critical = 4;             // one root within 0.001 m^3/kmol of VcCalc
} // namespace Phase

// Solves the selected equation at T and p. Writes PhaseCode (and phaseCode, which callers
// pass as PhaseCode), and the outputs of the path taken; the others keep the caller's
// values. err = FlagTrue, without message, when the smallest root is <= b or no root was
// found, when three roots fail the ratio test (msg "No solution found") and on an
// arithmetic fault (msg ""). In virial mode only the vapour is computed and PhaseCode and
// the Maxwell outputs stay as they were.
void CalcStateTp(double T, double p, int& phaseCode, int& hasL, int& hasV, double& rhoV, double& rhoL,
                 double& vV, double& vL, int& nRoots, double& balance, double& area1, double& area2,
                 std::string& msg, int& err);

// Equal-area test on the three roots EosRoots[1..3] of the cubic at T and p (EosA..EosD
// as they stand). area1 lies between the middle and the vapour root, area2 between the
// liquid and the middle root. Returns (area1 + area2) / (area1 - area2): 0 at phase
// equilibrium, positive below the equation's saturation pressure (vapour stable),
// negative above it. An arithmetic fault gives err = FlagTrue and 0.
double MaxwellBalance(double T, double p, double& area1, double& area2, int& err);
