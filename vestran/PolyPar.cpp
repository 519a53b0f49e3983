#include "vestran/PolyPar.h"

#include <cmath>
#include <optional>

namespace {

double reciprocal(double x) { return quotientOrInfinite(1.0, x); }

// The exponent through state 1 and the second state, completing the one missing value of
// state 1 and of (a copy of) the second state by the ideal-gas law:
//   IN 2 (T, p given):  n = ln(p1/p2) / (ln(p1/p2) + ln(T2/T1))
//   IN 3 (p, v given):  n = ln(p1/p2) / ln(v2/v1)
//   IN 4 (T, v given):  n = (ln(v2/v1) + ln(T1/T2)) / ln(v2/v1)
// Equal volumes give an isochore (RINF) unless T or p are equal as well (no change).
std::optional<double> exponentFromSecondState(PolyInput& in, double Rg, int& IERR)
{
    double T2c = in.T2E, P2c = in.P2E, V2c = in.V2E;
    const double given2 = in.IN == 2 ? P2c * T2c : in.IN == 3 ? P2c * V2c : T2c * V2c;
    const double given1 = in.IN == 2 ? in.P1 * in.T1 : in.IN == 3 ? in.P1 * in.V1 : in.T1 * in.V1;
    if (given2 > EPS && given1 < EPS) {
        IERR = POLYPAR_NO_STATE1;
        return std::nullopt;
    }
    if (given2 <= EPS) {
        IERR = POLYPAR_NO_END_STATE;
        return std::nullopt;
    }

    if (in.IN == 2) {
        if (in.V1 < EPS)
            in.V1 = Rg * in.T1 / in.P1;
        V2c = Rg * T2c / P2c;
    } else if (in.IN == 3) {
        if (in.T1 < EPS)
            in.T1 = in.P1 * in.V1 / Rg;
        T2c = P2c * V2c / Rg;
    } else {
        if (in.P1 < EPS)
            in.P1 = Rg * in.T1 / in.V1;
        P2c = Rg * T2c / V2c;
    }

    if (std::fabs(V2c - in.V1) >= EPS) {
        const double lnPressure = std::log(in.P1 / P2c);
        const double lnVolume = std::log(V2c / in.V1);
        if (in.IN == 2)
            return lnPressure / (lnPressure + std::log(T2c / in.T1));
        if (in.IN == 3)
            return lnPressure / lnVolume;
        return (lnVolume + std::log(in.T1 / T2c)) / lnVolume;
    }
    if (std::fabs(T2c - in.T1) < EPS || std::fabs(P2c - in.P1) < EPS) {
        IERR = POLYPAR_NO_CHANGE;
        return std::nullopt;
    }
    return RINF;
}

// Coefficients of n; a quotient whose denominator is too small is RINF.
void setCoefficients(double n, double kappa, double Rg, PolyCoefficients& c)
{
    c.RNINV = reciprocal(n);
    c.RNP1 = n + 1.0;
    c.RNM1 = n - 1.0;
    c.RNM1INV = reciprocal(n - 1.0);
    c.RNM1N = std::fabs(n) <= EPS ? RINF : (n - 1.0) / n;
    c.RNNM1 = reciprocal(c.RNM1N);
    c.RNY = std::fabs(n) <= EPS ? -RINF : (n - 1.0) * kappa / ((kappa - 1.0) * n);
    c.RNYINV = reciprocal(c.RNY);

    const double cv = idealCv(Rg, kappa);
    const double cp = idealCp(Rg, kappa);
    c.CN = cp; // isobar
    if (std::fabs(n) > EPS && std::fabs(n - 1.0) > EPS)
        c.CN = (n - kappa) * cv / (n - 1.0);
    if (std::fabs(n - 1.0) < EPS)
        c.CN = RINF; // isotherm
}

// Exergies of h and u of state 1 against the ambient state:
//   ex(h) = (h - hu) - Tu (s - su)
//   ex(u) = (u - (hu - pu vu)) - Tu (s - su) + pu (v - vu)
void setState1Exergies(PolyInput& in)
{
    in.EH1 = (in.H1 - in.HU) - in.TU * (in.S1 - in.SU);
    in.EU1 = (in.U1 - (in.HU - in.PU * in.VU)) - in.TU * (in.S1 - in.SU) + in.PU * (in.V1 - in.VU);
}

// State 1 and the ambient state of an ideal gas with constant cp, from the reference state:
//   h = cp (T - Tref) + href,  s = cp ln(T/Tref) + sref - Rg ln(p/pref)
void setIdealGasState1(PolyInput& in, double Rg, double kappa)
{
    const double cp = idealCp(Rg, kappa);
    const auto enthalpy = [&](double T) { return cp * (T - in.TREF) + in.HREF; };
    const auto entropy = [&](double T, double p) {
        return cp * std::log(T / in.TREF) + in.SREF - Rg * std::log(p / in.PREF);
    };
    in.V1 = Rg * in.T1 / in.P1;
    in.VU = Rg * in.TU / in.PU;
    in.HU = enthalpy(in.TU);
    in.SU = entropy(in.TU, in.PU);
    in.H1 = enthalpy(in.T1);
    in.S1 = entropy(in.T1, in.P1);
    in.G1 = in.H1 - in.T1 * in.S1;
    in.U1 = in.H1 - in.P1 * in.V1;
    in.A1 = in.G1 - in.P1 * in.V1;
    setState1Exergies(in);
    in.CP1 = cp;
    in.CV1 = idealCv(Rg, kappa);
    in.AS1 = std::sqrt(1000.0 * Rg * in.T1 * kappa); // m/s from kJ/kg
}

void completeState1(PolyInput& in, double Rg)
{
    switch (in.IDA1Ber) {
    case 0:
        if (in.V1 < EPS)
            in.V1 = Rg * in.T1 / in.P1;
        in.H1 = in.S1 = in.G1 = in.U1 = in.A1 = in.EH1 = in.EU1 = 0;
        in.CP1 = in.CV1 = in.AS1 = 0;
        break;
    case 1:
        setIdealGasState1(in, Rg, in.RKAP);
        break;
    case 3:
        in.U1 = in.H1 - in.P1 * in.V1;
        in.G1 = in.H1 - in.T1 * in.S1;
        in.A1 = in.G1 - in.P1 * in.V1;
        if (in.VU < EPS)
            in.VU = Rg * in.TU / in.PU;
        setState1Exergies(in);
        in.CP1 = in.CV1 = in.AS1 = 0;
        break;
    default: // 2: given by the equation of state of the main program
        break;
    }
}

bool isFinite(const PolyCoefficients& c)
{
    return allFinite({c.CN, c.RNINV, c.RNP1, c.RNM1, c.RNM1INV, c.RNM1N, c.RNNM1, c.RNY,
                      c.RNYINV, c.V1ID})
           && isFinite(c.D1P);
}

} // namespace

ProcessKind processKind(double n)
{
    if (std::fabs(n) < EPS)
        return ProcessKind::Isobar;
    if (std::fabs(n - 1.0) < EPS)
        return ProcessKind::Isotherm;
    if (std::fabs(n) > RNLIM)
        return ProcessKind::Isochore;
    return ProcessKind::General;
}

Derivatives polytropicDerivatives(double n, const PolyCoefficients& c, double T, double p,
                                  double v)
{
    Derivatives d;
    d.ALP = -c.RNM1INV / T;                  // (1/v) dv/dT
    d.BET = c.RNNM1 / T;                     // (1/p) dp/dT
    d.CHI = c.RNINV / p;                     // -(1/v) dv/dp
    d.DPDV = -n * p / v;                     // dp/dv
    d.DPDT = c.RNNM1 * p / T;                // dp/dT
    d.DVDT = -c.RNM1INV * v / T;             // dv/dT
    d.D2PDV2 = n * c.RNP1 * p / (v * v);     // d2p/dv2
    d.D2TDV2 = n * c.RNM1 * T / (v * v);     // d2T/dv2
    d.D2VDT2 = c.RNNM1 * c.RNM1INV * v / (T * T); // d2v/dT2

    switch (processKind(n)) {
    case ProcessKind::Isobar:
        d.CHI = RINF;
        break;
    case ProcessKind::Isotherm:
        d.ALP = d.BET = d.DPDT = d.DVDT = d.D2TDV2 = d.D2VDT2 = RINF;
        break;
    case ProcessKind::Isochore:
        d.DPDV = d.D2PDV2 = RINF;
        break;
    case ProcessKind::General:
        break;
    }
    return d;
}

void POLYPAR(PolyInput& input, int IMS_, PolyCoefficients& coef, int& IERR)
{
    IERR = 0;
    const double Rg = gasConstant(IMS_, input.RMM);

    if (input.IN >= 2 && input.IN <= 4) {
        const std::optional<double> n = exponentFromSecondState(input, Rg, IERR);
        if (!n)
            return;
        input.RNX = *n;
    }
    const double n = input.RNX;

    setCoefficients(n, input.RKAP, Rg, coef);
    completeState1(input, Rg);

    coef.V1ID = Rg * input.T1 / input.P1;
    coef.D1P = polytropicDerivatives(n, coef, input.T1, input.P1, coef.V1ID);

    // A zero pressure, kappa 1, a zero molar mass for specific quantities or a non-positive
    // ratio under a logarithm leave no meaningful result.
    if (!isFinite(coef) || !isFinite(input))
        IERR = POLYPAR_NOT_FINITE;
}
