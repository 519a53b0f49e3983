// The two searches for a point of the Joule-Thomson inversion curve, where the Joule-Thomson
// coefficient mu = (T (dv/dT)_p - v) / cp (K/kPa) of the fluid changes sign: a temperature
// scan at fixed pressure whose step reverses and shrinks tenfold at each sign change, and a
// Newton iteration on the pressure at fixed temperature.
#pragma once

#include <functional>
#include <optional>

// mu at (T, p) in K/kPa; writes the phase row of the last evaluation (0 liquid, 1 vapour),
// that phase's molar volume and the engine's error flag (non-zero on failure).
using JouleThomsonAt = std::function<double(double T, double p, int& phase, double& v, int& err)>;

// mu by the equation of state into CurveStateRows: the stable phase, the vapour where both
// exist. The scan's variant refuses a two-phase state with three volume roots.
double JouleThomsonForScan(double T, double p, int& phase, double& v, int& err);
double JouleThomsonForNewton(double T, double p, int& phase, double& v, int& err);

// Steps T from T0 - 2 dT by dT (K, signed) at pressure p (kPa); at each sign change dT
// becomes -dT/10, and once |dT| < 0.001 K the temperature of that change is returned. A
// coefficient of exactly 0 at a step is the root itself. dT keeps the last step. Fails
// (error set, no value) for a first coefficient of 0, a temperature outside [TMin, TMax],
// an engine failure or more than 300 steps. Sets EnergyFactor for every T.
std::optional<double> ScanForPropertyBracket(double p, double T0, double& dT, double TMax, double TMin, int& phase,
                                             bool& error, const JouleThomsonAt& mu = JouleThomsonForScan);

// The pressure (kPa) of mu = 0 at T by Newton's method from p, with a forward difference of
// 1e-4 kPa, until the step is below 1e-3 of the pressure. v is the volume of the last
// evaluation. Returns 0 with the error set for a pressure at or below 0, more than 200
// steps, a zero or non-finite slope, or a failed last evaluation.
float NewtonSolveForProperty(double T, double p, double& v, bool& error,
                             const JouleThomsonAt& mu = JouleThomsonForNewton);
