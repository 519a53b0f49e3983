// The calculator's input: the fifty items of TO_XCH.DAT, and the constants that every
// routine of the calculator shares.
//
// Units ("Engineering-SI"): K, kPa, kg/kmol; m^3/kmol, kJ/kmol, kJ/(kmol K) for molar
// quantities, m^3/kg, kJ/kg, kJ/(kg K) for specific ones.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>

// A real below EPS counts as not given; two reals closer than EPS count as equal.
inline constexpr double EPS = 1e-10;
// Stands for an infinite value: an isochore's exponent, a quotient of a too small denominator.
inline constexpr double RINF = 1e12;
// An exponent of larger magnitude is an isochore.
inline constexpr double RNLIM = 9e11;
// Universal gas constant, kJ/(kmol K).
inline constexpr double R_GAS = 8.31451;
// Length of the compound name.
inline constexpr int STOFF_LENGTH = 40;

// Gas constant of the calculation: R per kmol, or R/M per kg for specific quantities.
inline double gasConstant(int IMS_, double RMM) { return R_GAS / (IMS_ == 1 ? RMM : 1.0); }

// The nine derivatives of a state, in the order of the exchange files:
// (1/v)(dv/dT)p 1/K, (1/p)(dp/dT)v 1/K, -(1/v)(dv/dp)T 1/kPa, (dp/dv)T, (dp/dT)v, (dv/dT)p,
// (d2p/dv2)T, (d2T/dv2)p, (d2v/dT2)p.
struct Derivatives
{
    double ALP = 0, BET = 0, CHI = 0;
    double DPDV = 0, DPDT = 0, DVDT = 0;
    double D2PDV2 = 0, D2TDV2 = 0, D2VDT2 = 0;
};

struct PolyInput
{
    int MODE = 0;                                // 0 plain, 1 plain + labelled copy/output,
                                                 // 2 labelled + plain copy, 3 labelled
    std::string STOFF = std::string(STOFF_LENGTH, ' '); // compound name
    int IN = 0;      // exponent from: 2 T2E,P2E; 3 P2E,V2E; 4 T2E,V2E; else the given RNX
    int IMS = 0;     // 0 molar, 1 specific, 2 molar input converted to specific
    int ITP = 0;     // run variable of the curve: 1 temperature, 2 pressure
    int IBER = 0;    // end-state route: 0 temperature/pressure, 1 volume relations
    int IDA1Ber = 0; // state 1: 0 zero, 1 ideal gas, 2 given, 3 h and s given
    int IGRA = 0;    // column set of the curve rows
    int IPKTE = 0;   // number of curve points wanted

    double RMM = 0;                 // molar mass, kg/kmol
    double T1 = 0, P1 = 0, V1 = 0;  // state 1
    double T2E = 0, P2E = 0, V2E = 0; // second state, only to find n
    double TE = 0, PE = 0, VE = 0;  // end of the curve
    double RKAP = 0;                // kappa = cp/cv
    double RNX = 0;                 // polytropic exponent n
    double H1 = 0, S1 = 0, G1 = 0, U1 = 0, A1 = 0; // state 1 caloric functions
    double EH1 = 0, EU1 = 0;        // state 1 exergies of h and u
    double CP1 = 0, CV1 = 0, AS1 = 0; // state 1 heat capacities, speed of sound m/s
    Derivatives D1;                 // state 1 derivatives ALP1 ... D2VDT21
    double TREF = 0, PREF = 0, VREF = 0, HREF = 0, SREF = 0; // reference state
    double TU = 0, PU = 0, VU = 0, HU = 0, SU = 0;           // ambient state
};

// Width of a real field (E13.7) of the input file.
inline constexpr int REAL_WIDTH = 13;

// Records 2 to 50 in file order: label of the labelled layout, field width, item.
// Integers are In, reals E13.7, the name A40; Input is PolyInput or const PolyInput.
template <class Input, class Visit>
void visitInputRecords(Input& in, Visit&& visit)
{
    visit("STOFF        = ", STOFF_LENGTH, in.STOFF);
    visit("IN (Vorgabe) = ", 2, in.IN);
    visit("IMS (mol/sp) = ", 2, in.IMS);
    visit("ITP (T od p) = ", 2, in.ITP);
    visit("IBER (=0)    = ", 2, in.IBER);
    visit("IDA1Ber(1/2) = ", 2, in.IDA1Ber);
    visit("IGRA (Diagr) = ", 3, in.IGRA);
    visit("IPKTE (Gra)  = ", 5, in.IPKTE);
    visit("RMM (Molm.)  = ", REAL_WIDTH, in.RMM);
    visit("T1 (anf)     = ", REAL_WIDTH, in.T1);
    visit("P1 (anf)     = ", REAL_WIDTH, in.P1);
    visit("V1 (anf)     = ", REAL_WIDTH, in.V1);
    visit("T2E (pol)=0  = ", REAL_WIDTH, in.T2E);
    visit("P2E (pol)=0  = ", REAL_WIDTH, in.P2E);
    visit("V2E (pol)=0  = ", REAL_WIDTH, in.V2E);
    visit("T (end)      = ", REAL_WIDTH, in.TE);
    visit("P (end)      = ", REAL_WIDTH, in.PE);
    visit("V (end)=0    = ", REAL_WIDTH, in.VE);
    visit("RKAP (kappa) = ", REAL_WIDTH, in.RKAP);
    visit("RNX (Exp. n) = ", REAL_WIDTH, in.RNX);
    visit("H1 (anf)     = ", REAL_WIDTH, in.H1);
    visit("S1 (anf)     = ", REAL_WIDTH, in.S1);
    visit("G1 (anf)     = ", REAL_WIDTH, in.G1);
    visit("U1 (anf)     = ", REAL_WIDTH, in.U1);
    visit("A1 (anf)     = ", REAL_WIDTH, in.A1);
    visit("EH1 (anf)    = ", REAL_WIDTH, in.EH1);
    visit("EU1 (anf)    = ", REAL_WIDTH, in.EU1);
    visit("CP1 (anf)    = ", REAL_WIDTH, in.CP1);
    visit("CV1 (anf)    = ", REAL_WIDTH, in.CV1);
    visit("AS1 (anf)    = ", REAL_WIDTH, in.AS1);
    visit("ALP1 (anf)   = ", REAL_WIDTH, in.D1.ALP);
    visit("BET1 (anf)   = ", REAL_WIDTH, in.D1.BET);
    visit("CHI1 (anf)   = ", REAL_WIDTH, in.D1.CHI);
    visit("DPDV1 (anf)  = ", REAL_WIDTH, in.D1.DPDV);
    visit("DPDT1 (anf)  = ", REAL_WIDTH, in.D1.DPDT);
    visit("DVDT1 (anf)  = ", REAL_WIDTH, in.D1.DVDT);
    visit("D2PDV21(anf) = ", REAL_WIDTH, in.D1.D2PDV2);
    visit("D2TDV21(anf) = ", REAL_WIDTH, in.D1.D2TDV2);
    visit("D2VDT21(anf) = ", REAL_WIDTH, in.D1.D2VDT2);
    visit("TREF         = ", REAL_WIDTH, in.TREF);
    visit("PREF         = ", REAL_WIDTH, in.PREF);
    visit("VREF         = ", REAL_WIDTH, in.VREF);
    visit("HREF         = ", REAL_WIDTH, in.HREF);
    visit("SREF         = ", REAL_WIDTH, in.SREF);
    visit("TU           = ", REAL_WIDTH, in.TU);
    visit("PU           = ", REAL_WIDTH, in.PU);
    visit("VU           = ", REAL_WIDTH, in.VU);
    visit("HU           = ", REAL_WIDTH, in.HU);
    visit("SU           = ", REAL_WIDTH, in.SU);
}

// numerator/denominator, or RINF when the magnitude of the denominator is at most EPS.
inline double quotientOrInfinite(double numerator, double denominator)
{
    return std::fabs(denominator) <= EPS ? RINF : numerator / denominator;
}

inline bool allFinite(std::initializer_list<double> values)
{
    for (double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

bool isFinite(const Derivatives& d);
// True when every real item is finite.
bool isFinite(const PolyInput& input);
