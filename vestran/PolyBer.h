// One point of the polytrope: from state 1 and one given end value, the end state by the
// ideal-gas polytropic relations, heat and works of the change 1 -> 2, the end-state
// properties as state-1 value plus polytropic change, and the derivatives at the end state.
#pragma once

#include "vestran/PolyInput.h"
#include "vestran/PolyPar.h"

struct PolyPointResult
{
    double T2 = 0, P2 = 0; // end temperature and pressure; on entry the given one
    double V2POL = 0;      // end volume of the polytrope; on entry the given end volume
    double V1POL = 0;      // state-1 volume of the polytrope
    double V2 = 0;         // reported end volume: V1 + (V2POL - V1POL)
    double H2 = 0, S2 = 0, G2 = 0, U2 = 0, A2 = 0, EH2 = 0, EU2 = 0; // end state
    double CP2 = 0, CV2 = 0; // ideal-gas heat capacities
    double AS2 = 0;          // speed of sound, m/s for specific quantities
    double Q12 = 0;          // heat 1 -> 2
    double WVOL12 = 0;       // integral of (-p) dv from 1 to 2
    double WPRS12 = 0;       // integral of v dp from 1 to 2
    double QWVOL12 = 0, QWPRS12 = 0; // q12/w(vol)12, q12/w(prs)12
    double S1POL = 0, S2POL = 0;     // ideal-gas entropies of states 1 and 2
    double TMEAN12 = 0;              // mean temperature of heat transfer (T2 - T1)/ln(T2/T1)
    Derivatives D2P;                 // derivatives along the polytrope at the end state
};

// POLYBER error flag: no end state (nothing given for the end, a change that cannot reach
// the given value, or an input that leaves no finite result).
inline constexpr int POLYBER_NO_END_STATE = 3;

// Computes the point whose T2, P2 or V2POL the caller has set (the others 0). May complete
// T1, P1, V1 of the input. IERR 0 on success or POLYBER_NO_END_STATE.
void POLYBER(PolyInput& input, int IMS_, const PolyCoefficients& coef, PolyPointResult& point,
             int& IERR);
