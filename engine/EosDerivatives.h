// Analytic derivatives of the selected equation of state at one state: the temperature
// derivatives of the cubic's parameters a, b, c, d (and of a / (R T)), the first and second
// derivatives among p, v and T of the cubic or the virial form, and the mechanical
// coefficients formed from them.
// Units: T in K, p in kPa, v in m^3/kmol, a in kPa m^6/kmol^2, b, c, d, B in m^3/kmol.
//
// The procedures read the registers EosA..EosD (and VirialBLast in virial mode): call
// CalcEosParamsT for the same T first (CalcStateTp in virial mode). They show no message
// and have no error flag; a value that cannot be formed (division by zero at p = 0, v = 0
// or a spinodal point where dp/dv = 0, an overflow) ends the procedure there, leaving it
// and the later values unwritten, and the result false tells the caller.
#pragma once

#include <array>

// Phase rows of the caller-owned arrays.
constexpr int PhaseRowLiquid = 0;
constexpr int PhaseRowVapour = 1;

// deriv1[ph][1..6] (column 0 unused):
//   1 (dp/dv) at T, kPa kmol/m^3   2 (dp/dT) at v, kPa/K        3 (dv/dp) at T
//   4 (dv/dT) at p, m^3/(kmol K)   5 (dT/dv) at p               6 (dT/dp) at v, K/kPa
using Deriv1Array = std::array<std::array<double, 7>, 2>;
// deriv2[ph][1, 4, 5]: d2p/dv2 at T, d2v/dT2 at p, d2T/dv2 at p (columns 0, 2, 3 unused).
using Deriv2Array = std::array<std::array<double, 6>, 2>;
// mech[ph][1..3]: alpha = (dv/dT)_p / v in 1/K, chi = -(dv/dp)_T / v in 1/kPa,
// beta = (dp/dT)_v / p in 1/K (column 0 unused).
using MechArray = std::array<std::array<double, 4>, 2>;

// First and second temperature derivatives of a, b, c, d at T and of g = a / (R T):
// power laws a0 T^m, b0 T^eb, ...; Soave's a0 (1 + m (1 - sqrt(T/Tc)))^2; the Dorak / Qe
// alpha function and, for equation 8, the temperature factor of b, c, d (which also
// stores u into QeParams). False when a value is not finite (e.g. T = 0); the outputs are
// then not to be used.
bool EosParamDerivativesT(double T, double& aT, double& aTT, double& bT, double& bTT, double& cT,
                          double& cTT, double& dT, double& dTT, double& gT, double& gTT);

// Fills row ph of deriv1 and deriv2 at (T, p, v), from the cubic form or, in virial mode,
// from p = R T / (v - B(T)); in virial mode also BT = dB/dT and BTT = d2B/dT2 (Pitzer-Curl,
// the manual B0 - B1 / T^n, or b - a / (R T)). aT..dTT are the results of
// EosParamDerivativesT at the same T. Nothing is written when v lies within 1e-11 of EosB or
// of VirialBLast. True when every value was formed.
bool PvtDerivatives(int ph, double T, double p, double v, Deriv1Array& deriv1, Deriv2Array& deriv2,
                    double& BT, double& BTT, double aT, double aTT, double bT, double bTT, double cT,
                    double cTT, double dT, double dTT);

// Row ph of mech from row ph of deriv1 at pressure p and volume v. True when all three
// were formed.
bool MechanicalCoefficients(int ph, double p, double v, const Deriv1Array& deriv1, MechArray& mech);
