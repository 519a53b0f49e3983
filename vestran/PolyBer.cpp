#include "vestran/PolyBer.h"

#include <cmath>

namespace {

// State 1 as seen by the polytrope: the private copies T1', P1' that some routes recompute.
struct PolyState1
{
    double T = 0, P = 0;
};

// The end state by the first of the six routes whose condition holds:
//   A  IBER 0, p2 given: T2 = T1 (p2/p1)^((n-1)/n)     B  IBER 1, p2 given: v2 = v1 (p1/p2)^(1/n)
//   C  IBER 0, T2 given: p2 = p1 (T2/T1)^(n/(n-1))     D  IBER 1, T2 given: v2 = v1 (T1/T2)^(1/(n-1))
//   E  IBER 0, v2 given: p2 = p1 (v1/v2)^n             F  IBER 1, v2 given: T2 = T1 (v1/v2)^(n-1)
// False when the kind of change cannot reach the given value (an isobar a pressure, an
// isotherm a temperature, an isochore a volume).
bool findEndState(const PolyInput& in, double Rg, const PolyCoefficients& c, PolyPointResult& pt,
                  PolyState1& s1)
{
    const double n = in.RNX;
    const ProcessKind kind = processKind(n);
    const bool temperatureRoutes = in.IBER == 0;
    const bool volumeRoutes = in.IBER == 1;

    if (temperatureRoutes && pt.T2 < EPS && pt.P2 > EPS) { // A
        switch (kind) {
        case ProcessKind::Isobar: return false;
        case ProcessKind::Isotherm: pt.T2 = in.T1; break;
        case ProcessKind::Isochore: pt.T2 = in.T1 * pt.P2 / in.P1; break;
        case ProcessKind::General: pt.T2 = in.T1 * std::pow(pt.P2 / in.P1, c.RNM1N); break;
        }
        pt.V2POL = Rg * pt.T2 / pt.P2;
        pt.V1POL = Rg * in.T1 / in.P1;
    }
    if (volumeRoutes && pt.V2POL < EPS && pt.P2 > EPS) { // B
        switch (kind) {
        case ProcessKind::Isobar: return false;
        case ProcessKind::Isotherm: pt.V2POL = in.V1 * in.P1 / pt.P2; break;
        case ProcessKind::Isochore: pt.V2POL = in.V1; break;
        case ProcessKind::General: pt.V2POL = in.V1 * std::pow(in.P1 / pt.P2, c.RNINV); break;
        }
        pt.T2 = pt.P2 * pt.V2POL / Rg;
        s1.T = in.P1 * in.V1 / Rg;
    }
    if (temperatureRoutes && pt.P2 < EPS && pt.T2 > EPS) { // C
        switch (kind) {
        case ProcessKind::Isobar: pt.P2 = in.P1; break;
        case ProcessKind::Isotherm: return false;
        case ProcessKind::Isochore: pt.P2 = in.P1 * pt.T2 / in.T1; break;
        case ProcessKind::General: pt.P2 = in.P1 * std::pow(pt.T2 / in.T1, c.RNNM1); break;
        }
        pt.V2POL = Rg * pt.T2 / pt.P2;
        pt.V1POL = Rg * in.T1 / in.P1;
    }
    if (volumeRoutes && pt.V2POL < EPS && pt.T2 > EPS) { // D
        switch (kind) {
        case ProcessKind::Isobar: pt.V2POL = in.V1 * pt.T2 / in.T1; break;
        case ProcessKind::Isotherm: return false;
        case ProcessKind::Isochore: pt.V2POL = in.V1; break;
        case ProcessKind::General: pt.V2POL = in.V1 * std::pow(in.T1 / pt.T2, c.RNM1INV); break;
        }
        pt.P2 = Rg * pt.T2 / pt.V2POL;
        s1.P = Rg * in.T1 / in.V1;
    }
    if (temperatureRoutes && pt.P2 < EPS && pt.V2POL > EPS) { // E
        switch (kind) {
        case ProcessKind::Isobar: pt.P2 = in.P1; break;
        case ProcessKind::Isotherm: pt.P2 = in.P1 * in.V1 / pt.V2POL; break;
        case ProcessKind::Isochore: return false;
        case ProcessKind::General: pt.P2 = in.P1 * std::pow(in.V1 / pt.V2POL, n); break;
        }
        pt.T2 = pt.P2 * pt.V2POL / Rg;
        s1.T = in.P1 * in.V1 / Rg;
    }
    if (volumeRoutes && pt.T2 < EPS && pt.V2POL > EPS) { // F
        switch (kind) {
        case ProcessKind::Isobar: pt.T2 = in.T1 * pt.V2POL / in.V1; break;
        case ProcessKind::Isotherm: pt.T2 = in.T1; break;
        case ProcessKind::Isochore: return false;
        case ProcessKind::General: pt.T2 = in.T1 * std::pow(in.V1 / pt.V2POL, c.RNM1); break;
        }
        pt.P2 = Rg * pt.T2 / pt.V2POL;
        s1.P = Rg * in.T1 / in.V1;
    }
    return true;
}

bool isFinite(const PolyInput& in, const PolyPointResult& pt)
{
    return allFinite({in.T1, in.P1, in.V1, pt.T2, pt.P2, pt.V2POL, pt.V1POL, pt.V2, pt.H2,
                      pt.S2, pt.G2, pt.U2, pt.A2, pt.EH2, pt.EU2, pt.CP2, pt.CV2, pt.AS2,
                      pt.Q12, pt.WVOL12, pt.WPRS12, pt.QWVOL12, pt.QWPRS12, pt.S1POL,
                      pt.S2POL, pt.TMEAN12})
           && isFinite(pt.D2P);
}

} // namespace

void POLYBER(PolyInput& in, int IMS_, const PolyCoefficients& c, PolyPointResult& pt, int& IERR)
{
    IERR = 0;
    const double Rg = gasConstant(IMS_, in.RMM);
    const double kappa = in.RKAP;
    const double n = in.RNX;
    const double cv = idealCv(Rg, kappa);
    const double cp = idealCp(Rg, kappa);

    const PolyPointResult given = pt;
    pt = PolyPointResult{};
    pt.T2 = given.T2;
    pt.P2 = given.P2;
    pt.V2POL = given.V2POL;
    pt.TMEAN12 = given.TMEAN12;

    if (pt.P2 + pt.T2 + pt.V2POL < EPS) {
        IERR = POLYBER_NO_END_STATE;
        return;
    }

    if (in.V1 < EPS)
        in.V1 = Rg * in.T1 / in.P1;
    if (in.P1 < EPS)
        in.P1 = Rg * in.T1 / in.V1;
    if (in.T1 < EPS)
        in.T1 = in.P1 * in.V1 / Rg;
    PolyState1 s1{in.T1, in.P1};
    pt.V1POL = in.V1;

    if (!findEndState(in, Rg, c, pt, s1)) {
        IERR = POLYBER_NO_END_STATE;
        return;
    }

    const double dPV = pt.P2 * pt.V2POL - s1.P * pt.V1POL;
    const double dV = pt.V2POL - pt.V1POL;
    const double dP = pt.P2 - s1.P;
    const double dT = pt.T2 - s1.T;

    // Works, heat and entropy change of the ideal gas along p v^n = const.
    double dS = 0;
    switch (processKind(n)) {
    case ProcessKind::Isobar:
        pt.WVOL12 = -dV * pt.P2;
        pt.WPRS12 = 0;
        pt.Q12 = dT * c.CN;
        dS = c.CN * std::log(pt.T2 / s1.T);
        break;
    case ProcessKind::Isotherm:
        pt.WVOL12 = Rg * pt.T2 * std::log(pt.P2 / s1.P);
        pt.WPRS12 = pt.WVOL12;
        pt.Q12 = -pt.WVOL12;
        dS = -Rg * std::log(pt.P2 / s1.P);
        break;
    case ProcessKind::Isochore:
        pt.WVOL12 = 0;
        pt.WPRS12 = dP * pt.V2POL;
        pt.Q12 = dT * c.CN;
        dS = c.CN * std::log(pt.T2 / s1.T);
        break;
    case ProcessKind::General:
        // w(vol) = R T1 ((p2/p1)^((n-1)/n) - 1)/(n - 1), w(prs) = n w(vol)
        pt.WVOL12 = (std::pow(pt.P2 / s1.P, c.RNM1N) - 1.0) * Rg * s1.T / c.RNM1;
        pt.WPRS12 = n * pt.WVOL12;
        pt.Q12 = dT * c.CN;
        dS = c.CN * std::log(pt.T2 / s1.T);
        break;
    }
    const double dU = pt.WVOL12 + pt.Q12;
    const double dH = pt.WPRS12 + pt.Q12;
    pt.QWVOL12 = quotientOrInfinite(pt.Q12, pt.WVOL12);
    pt.QWPRS12 = quotientOrInfinite(pt.Q12, pt.WPRS12);

    pt.S1POL = cp * std::log(s1.T / in.TREF) + in.SREF - Rg * std::log(s1.P / in.PREF);
    pt.S2POL = pt.S1POL + dS;
    const double dG = dH - (pt.T2 * pt.S2POL - s1.T * pt.S1POL);
    const double dA = dG - dPV;
    const double dExH = dH - in.TU * dS;
    const double dExU = dU - in.TU * dS + in.PU * dV;

    // State 2 = state 1 (ideal gas or the main program's equation of state) + polytropic change.
    pt.V2 = in.V1 + dV;
    pt.H2 = in.H1 + dH;
    pt.S2 = in.S1 + dS;
    pt.G2 = in.G1 + dG;
    pt.U2 = in.U1 + dU;
    pt.A2 = in.A1 + dA;
    pt.EH2 = in.EH1 + dExH;
    pt.EU2 = in.EU1 + dExU;
    pt.CP2 = cp;
    pt.CV2 = cv;
    pt.AS2 = std::sqrt(1000.0 * Rg * pt.T2 * kappa); // m/s from kJ/kg

    pt.D2P = polytropicDerivatives(n, c, pt.T2, pt.P2, pt.V2POL);

    pt.TMEAN12 = pt.T2;
    if (std::fabs(pt.T2 - in.T1) > EPS)
        pt.TMEAN12 = (pt.T2 - in.T1) / std::log(pt.T2 / in.T1);

    if (!isFinite(in, pt))
        IERR = POLYBER_NO_END_STATE;
}
