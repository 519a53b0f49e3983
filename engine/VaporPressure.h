// The eight vapour-pressure equations of the current substance (CurSubstance):
//   1, 2  Antoine below / above the normal boiling point   log10 p = A - B / (t/degC + C)
//   3     extended Frost-Kalkwarf from the database         (implicit in p)
//   4     Wagner                                            ln(p/pc*) = (Tc*/T) S(tau)
//   5     August                                            ln p = A + B / T
//   6, 7  Frost-Kalkwarf correlated through van der Waals / Redlich-Kwong
//   8     Antoine correlated by Thompson
// T in K, p in kPa. Failures give the result 0 (and err = true where there is a flag), also
// for a correlated equation not yet computed for the substance (its block cleared); range
// warnings are shown only when the caller passes warn = true and never stop the
// calculation.
#pragma once

// Vapour pressure in kPa at T; err = true and 0 on failure (T < 1e-6, unknown equation,
// Wagner at or above Tc*, a failed Frost-Kalkwarf iteration, p below 1e-35).
double CalcVaporPressure(double T, int eqNo, bool warn, bool& err);

// Slope d ln p / d(1/T) in K (negative for a rising curve); err = true and 0 on failure.
// Equation 5 gives the slope of August's line through Tb and the critical point.
float CalcVpSlope(double T, int eqNo, bool& err);

// Saturation temperature in K at p; 0 means no result (p above the critical pressure,
// p not positive, unknown equation, or an equation that does not reach p between its
// lower validity limit and Tc). A result always gives p back through CalcVaporPressure.
double CalcSatTemperature(double p, int eqNo, bool warn);

// Writes the correlated block of equation 6, 7 or 8 into CurSubstance from the critical
// point (Tc in K, pc in kPa) and the normal boiling point Tb; nothing without Tc and Tb.
// False, with the block unchanged, when the equation cannot pass through both points (pc
// not positive, Tb = Tc, a constant beyond single precision); no message.
bool EstimateVaporPressureCoefficients(int eqNo, float Tc, float pc, float Tb);
// The "Execution not possible" message of a refused correlation, for callers that ran it
// at the user's request.
void ShowCorrelationRefused();
