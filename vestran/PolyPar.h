// The polytropic exponent n of p v^n = const, the coefficients derived from it, the
// completion of state 1, and the derivatives along the polytrope. The gas is an ideal gas
// with constant kappa wherever a property is computed.
#pragma once

#include "vestran/PolyInput.h"

struct PolyCoefficients
{
    double CN = 0;      // c(n) = (n - kappa) cv/(n - 1), polytropic heat capacity
    double RNINV = 0;   // 1/n
    double RNP1 = 0;    // n + 1
    double RNM1 = 0;    // n - 1
    double RNM1INV = 0; // 1/(n - 1)
    double RNM1N = 0;   // (n - 1)/n
    double RNNM1 = 0;   // n/(n - 1), as 1/RNM1N
    double RNY = 0;     // ny = (n - 1) kappa/((kappa - 1) n)
    double RNYINV = 0;  // 1/ny
    double V1ID = 0;    // ideal-gas volume of state 1, Rg T1/P1
    Derivatives D1P;    // derivatives along the polytrope at state 1, ALP1P ... D2VDT21P
};

// The four kinds of change, always told apart in this order.
enum class ProcessKind { Isobar, Isotherm, Isochore, General };
ProcessKind processKind(double n);

// Ideal-gas heat capacities for kappa and the gas constant Rg.
inline double idealCv(double Rg, double kappa) { return Rg / (kappa - 1.0); }
inline double idealCp(double Rg, double kappa) { return kappa * idealCv(Rg, kappa); }

// The nine derivatives along the polytrope through the state T, p, v; derivatives that are
// infinite for the kind of change are RINF.
Derivatives polytropicDerivatives(double n, const PolyCoefficients& c, double T, double p,
                                  double v);

// POLYPAR error flags.
inline constexpr int POLYPAR_NO_END_STATE = 4;    // second state missing (IN 2 to 4)
inline constexpr int POLYPAR_NO_STATE1 = 5;       // state 1 missing (IN 2 to 4)
inline constexpr int POLYPAR_NO_CHANGE = 6;       // second state equals state 1
inline constexpr int POLYPAR_NOT_FINITE = 7;      // input that gives no finite result

// Fixes n into RNX (from the second state for IN 2, 3, 4), fills the coefficients, completes
// state 1 by IDA1Ber (and the ambient state for IDA1Ber 1 and 3), and computes the
// polytropic derivatives at state 1. May complete T1, P1, V1. IERR 0 on success, else one of
// the flags above; on an error the routine returns at once.
void POLYPAR(PolyInput& input, int IMS_, PolyCoefficients& coef, int& IERR);
