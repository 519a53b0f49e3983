// Temperature functions of the current substance's database blocks (CurSubstance) and two
// liquid-density estimates. T in K, densities in kg/m^3, delta(LV)h in kJ/kmol.
// Range warnings appear only when the caller passes warn = true; they never stop the
// calculation.
#pragma once

// Liquid density from CurSubstance.RhoL in the form its coefficients select:
//   straight line   A + B (T - C)                   (TLo = 0, A and C above 1e-6)
//   polynomial      A + B T + C T^2 + D T^3 + E/(F + T) [+ G (1 - T/Tc*)^(1/3) below Tc*]
//   Rackett type    B / C^(1 + (1 - T/Tc*)^D)       (A = 0; 0 above Tc*)
// err = true and 0 when the polynomial gives less than 1e-10 (or no number).
float CalcRhoLiquidDb(float T, bool warn, bool& err);

// Solid density from CurSubstance.RhoS: A + B T + C T^2 + D T^3 within a range, else the
// straight line A + B (T - C) when there is no range, else 0. err is always false.
float CalcRhoSolidDb(float T, bool warn, bool& err);

// Benson's saturated-liquid density: (0.18327 ln(pc/p) + 1.981) rhoc; 0 for p <= 1e-6 kPa.
float BensonRhoL(double p, double pc, double rhoc);

// Rectilinear diameter of Mathias and Cailletet through the critical point and the
// reference point (Tref, rhoLref, rhoVref); rhoV is the vapour density at T. pref is unused.
double MathiasCailletetRhoL(double T, double Tc, double rhoc, double rhoV, float Tref, float pref,
                            float rhoVref, float rhoLref);

// delta(LV)h = A exp(-alpha Tr) (1 - Tr)^(beta + C Tr + D Tr^2 + E Tr^3), Tr = T / Tc*
// (CurSubstance.Dhv); 0 without Tc*; err = true and 0 when it has no value (above Tc*).
float EnthalpyOfVaporizationDb(double T, bool& err);
