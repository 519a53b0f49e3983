#include "engine/VaporPressure.h"

#include "engine/CorrelationRange.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"

#include <cfloat>
#include <cmath>
#include <string>

namespace {

constexpr double Ln10 = 2.30258509299405;
constexpr double CelsiusZero = 273.15;        // K
constexpr int MaxNewtonSteps = 200;           // every iteration ends, converged or not
constexpr double NewtonTolerance = 1e-4;      // relative size of the last step
constexpr double PressureWarnKelvins = 10;    // range warning of CalcVaporPressure
constexpr double TemperatureWarnKelvins = 5;  // range warning of CalcSatTemperature
const char* const WarningTitle = "Warning concerning vapor pressure equation";

double Log10(double x) { return std::log(x) / Ln10; }

// ---- Antoine: log10(p/kPa) = A - B / (T - 273.15 + C) ----

const AntoineBlock& AntoineOf(int eqNo)
{
    if (eqNo == 1)
        return CurSubstance.AntoineLo;
    if (eqNo == 2)
        return CurSubstance.AntoineHi;
    return CurSubstance.AntoineThompson;
}

double AntoinePressure(const AntoineBlock& a, double T)
{
    return std::pow(10.0, a.A - a.B / (a.C + T - CelsiusZero));
}

double AntoineTemperature(const AntoineBlock& a, double p)
{
    return a.B / (a.A - Log10(p)) - a.C + CelsiusZero;
}

// ---- Extended Frost-Kalkwarf ----
// log10 p = A + B / (T + Cs) + D log10 T + E p / T^Fs + G T + H T^I, with the shifts Cs and
// Fs as the equation uses them (the database block stores Cs + 273.15 and Fs - 2).
struct FrostKalkwarfForm {
    double A, B, Cs, D, E, Fs, G, H, I;

    // Every term but the implicit one E p / T^Fs.
    double explicitPart(double T) const
    {
        return A + B / (T + Cs) + D * Log10(T) + G * T + H * std::pow(T, I);
    }
    // d(explicitPart)/dT
    double explicitSlope(double T) const
    {
        return -B / ((T + Cs) * (T + Cs)) + D / (T * Ln10) + G + I * H * std::pow(T, I - 1);
    }
    bool isExplicit() const { return std::fabs(E) < 1e-35; }
};

FrostKalkwarfForm FrostKalkwarfOf(int eqNo)
{
    const bool database = eqNo == 3;
    const FrostKalkwarfBlock& b = database ? CurSubstance.FrostKalkwarf
                                  : eqNo == 6 ? CurSubstance.FrostKalkwarfVdW
                                              : CurSubstance.FrostKalkwarfRK;
    const double Cs = database ? b.C - CelsiusZero : b.C;
    const double Fs = database ? b.F + 2.0 : b.F;
    return {b.A, b.B, Cs, b.D, b.E, Fs, b.G, b.H, b.I};
}

// Newton's method in p, started from the explicit value; false when it fails.
bool FrostKalkwarfPressure(const FrostKalkwarfForm& fk, double T, double& p)
{
    p = std::pow(10.0, fk.explicitPart(T));
    if (fk.isExplicit())
        return true;
    const double TFs = std::pow(T, fk.Fs);
    for (int step = 0; step < MaxNewtonSteps; ++step) {
        if (!std::isfinite(p) || p < 1e-120)
            return false;
        const double f = fk.explicitPart(T) + fk.E * p / TFs - Log10(p);
        const double df = fk.E / TFs - 1.0 / (p * Ln10);
        if (!std::isfinite(f) || std::fabs(df) < 1e-50)
            return false;
        const double dp = -f / df;
        p += dp;
        if (std::fabs(dp / p) < NewtonTolerance)
            return true;
    }
    return false;
}

// Newton's method in T from the Antoine-like start B / (log10 p - A) - Cs; 0 on failure.
double FrostKalkwarfTemperature(const FrostKalkwarfForm& fk, double p)
{
    const double log10p = Log10(p);
    double T = fk.B / (log10p - fk.A) - fk.Cs;
    for (int step = 0; step < MaxNewtonSteps; ++step) {
        const double f = fk.explicitPart(T) + fk.E * p / std::pow(T, fk.Fs) - log10p;
        const double df = fk.explicitSlope(T) - fk.Fs * fk.E * p / std::pow(T, fk.Fs + 1);
        if (!std::isfinite(f) || !std::isfinite(df) || std::fabs(df) < 1e-35)
            return 0;
        const double dT = -f / df;
        T += dT;
        if (std::fabs(dT / T) < NewtonTolerance)
            return T;
    }
    return 0;
}

// ---- Wagner: ln(p/pc*) = (Tc*/T) S(tau), tau = 1 - T/Tc* ----

double WagnerS(const WagnerBlock& w, double tau)
{
    return w.A1 * tau + w.A2 * std::pow(tau, 1.5) + w.A3 * std::pow(tau, w.n3)
           + w.A4 * std::pow(tau, w.n4) + w.A5 * std::pow(tau, w.n5);
}

double WagnerDSdTau(const WagnerBlock& w, double tau)
{
    auto powerTerm = [tau](double A, double n) { return n * A * std::pow(tau, n - 1); };
    return w.A1 + 1.5 * w.A2 * std::sqrt(tau) + powerTerm(w.A3, w.n3) + powerTerm(w.A4, w.n4)
           + powerTerm(w.A5, w.n5);
}

// d ln p / dT = (Tc*/T)(-S'(tau)/Tc*) - S Tc*/T^2
double WagnerDLnPdT(const WagnerBlock& w, double T, double tau)
{
    const double TcStar = w.TcStar;
    return (TcStar / T) * (-WagnerDSdTau(w, tau) / TcStar) - WagnerS(w, tau) * TcStar / (T * T);
}

// p = pc* exp(S Tc* / T); false at or above Tc* (tau < 1e-6) and for |S| > 50.
bool WagnerPressure(const WagnerBlock& w, double T, double& p)
{
    const double tau = 1 - T / w.TcStar;
    if (!(tau >= 1e-6))
        return false;
    const double S = WagnerS(w, tau);
    if (!(std::fabs(S) <= 50))
        return false;
    p = w.pcStar * std::exp(S * w.TcStar / T);
    return true;
}

// ---- August: ln p = A + B / T through (Tb, 101.325 kPa) and (Tc, pc) ----

double AugustSlope()
{
    const double Tc = CurSubstance.Tc, Tb = CurSubstance.Tb, pc = CurSubstance.Pc;
    return Tc * Tb * std::log(pc / NormalPressure) / (Tb - Tc);
}

double AugustTemperature(double p)
{
    const double Ba = AugustSlope();
    const double Aa = std::log(CurSubstance.Pc) - Ba / CurSubstance.Tc;
    return Ba / (std::log(p) - Aa);
}

// Newton's method in T on S Tc*/T - ln(p/pc*) = 0; 0 on failure.
double WagnerTemperature(const WagnerBlock& w, double p)
{
    const double TcStar = w.TcStar;
    double T = 0;
    if (CurSubstance.Tb > 1e-4)
        T = AugustTemperature(p);
    if (CurSubstance.Tb <= 1e-4 || !(T < TcStar) || T < 1e-4)
        T = 0.8 * CurSubstance.Tc;
    const double lnPr = std::log(p / w.pcStar);
    for (int step = 0; step < MaxNewtonSteps; ++step) {
        const double tau = 1 - T / TcStar;
        if (!(tau >= 1e-6))
            return 0;
        const double f = WagnerS(w, tau) * TcStar / T - lnPr;
        const double df = WagnerDLnPdT(w, T, tau);
        if (!std::isfinite(f) || !std::isfinite(df) || std::fabs(df) < 1e-35)
            return 0;
        const double dT = -f / df;
        T += dT;
        if (std::fabs(dT / T) < NewtonTolerance)
            return T;
    }
    return 0;
}

// ---- Range warning ----

// Whole kelvins by which T lies outside the validity range of equation eqNo (0 for the
// correlated equations and for blocks without a range).
double KelvinsOutside(int eqNo, double T)
{
    auto both = [&](int16_t lo, int16_t hi) {
        return lo > 1e-6 && hi > 1e-6 ? KelvinsOutsideRange(T, lo, hi) : 0.0;
    };
    switch (eqNo) {
    case 1:
        return KelvinsOutsideRange(T, CurSubstance.AntoineLo.TLo, CurSubstance.AntoineLo.THi);
    case 2:
        return KelvinsOutsideRange(T, CurSubstance.AntoineHi.TLo, CurSubstance.AntoineHi.THi);
    case 3:
        return both(CurSubstance.FrostKalkwarf.TLo, CurSubstance.FrostKalkwarf.THi);
    case 4:
        return both(CurSubstance.Wagner.TLo, CurSubstance.Wagner.THi);
    case 5:
        return KelvinsBelowLimit(T, CurSubstance.Tb);
    default:
        return 0;
    }
}

void WarnOutsideRange(bool warn, int eqNo, double T, double threshold, const char* prefix)
{
    const double n = KelvinsOutside(eqNo, T);
    if (RangeWarningDue(warn, n, threshold))
        ShowRangeWarning(prefix + WholeNumberText(n) + " K outside parameter validity\n"
                             + "(cf. Data/Parameters vapor pressure equ.)",
                         WarningTitle);
}

// The correlated equations 6 to 8 exist only once EstimateVaporPressureCoefficients has
// computed them for the loaded substance. A block it has not written (B = 0: no temperature
// dependence) gives no value, not the constant 1 kPa of its zeros.
bool MissingCorrelation(int eqNo)
{
    switch (eqNo) {
    case 6:
        return CurSubstance.FrostKalkwarfVdW.B == 0;
    case 7:
        return CurSubstance.FrostKalkwarfRK.B == 0;
    case 8:
        return CurSubstance.AntoineThompson.B == 0;
    default:
        return false;
    }
}

} // namespace

double CalcVaporPressure(double T, int eqNo, bool warn, bool& err)
{
    err = false;
    if (T < 1e-6 || MissingCorrelation(eqNo)) {
        err = true;
        return 0;
    }
    double p = 0;
    switch (eqNo) {
    case 1:
    case 2:
    case 8:
        p = AntoinePressure(AntoineOf(eqNo), T);
        break;
    case 5:
        p = std::exp(CurSubstance.August.A + CurSubstance.August.B / T);
        break;
    case 3:
    case 6:
    case 7:
        if (!FrostKalkwarfPressure(FrostKalkwarfOf(eqNo), T, p)) {
            err = true;
            return 0;
        }
        break;
    case 4:
        if (!WagnerPressure(CurSubstance.Wagner, T, p)) {
            err = true;
            return 0;
        }
        break;
    default:
        break;
    }
    WarnOutsideRange(warn, eqNo, T, PressureWarnKelvins, " Temperature");
    if (!(p >= 1e-35) || !std::isfinite(p)) {
        err = true;
        return 0;
    }
    return p;
}

float CalcVpSlope(double T, int eqNo, bool& err)
{
    err = MissingCorrelation(eqNo);
    if (err)
        return 0;
    double slope = 0;
    switch (eqNo) {
    case 1:
    case 2:
    case 8: {
        const AntoineBlock& a = AntoineOf(eqNo);
        const double tC = a.C + T - CelsiusZero;
        slope = -T * T * Ln10 * a.B / (tC * tC);
        break;
    }
    case 5:
        slope = AugustSlope();
        break;
    case 3:
    case 6:
    case 7: {
        const double p = CalcVaporPressure(T, eqNo, false, err);
        if (err)
            return 0;
        // Implicit differentiation at the computed p: d ln p/d(1/T) = -T N / M.
        const FrostKalkwarfForm fk = FrostKalkwarfOf(eqNo);
        const double Q = T * Ln10 * (-fk.B / ((T + fk.Cs) * (T + fk.Cs)) + fk.G
                                     + fk.H * fk.I * std::pow(T, fk.I - 1))
                         + fk.D;
        const double TFs = std::pow(T, fk.Fs);
        const double N = TFs * Q - fk.Fs * fk.E * Ln10 * p;
        const double M = TFs - fk.E * Ln10 * p;
        slope = -T * N / M;
        break;
    }
    case 4: {
        const WagnerBlock& w = CurSubstance.Wagner;
        const double tau = 1 - T / w.TcStar;
        if (!(tau >= 1e-6)) {
            err = true;
            return 0;
        }
        slope = -T * T * WagnerDLnPdT(w, T, tau);
        break;
    }
    default:
        return 0;
    }
    if (!std::isfinite(slope) || std::fabs(slope) > FLT_MAX) {
        err = true;
        return 0;
    }
    return static_cast<float>(slope);
}

double CalcSatTemperature(double p, int eqNo, bool warn)
{
    if (p > CurSubstance.Pc || !(p > 0) || MissingCorrelation(eqNo))
        return 0;
    double T = 0;
    switch (eqNo) {
    case 1:
    case 2:
    case 8:
        T = AntoineTemperature(AntoineOf(eqNo), p);
        break;
    case 5:
        T = AugustTemperature(p);
        break;
    case 3:
    case 6:
    case 7:
        T = FrostKalkwarfTemperature(FrostKalkwarfOf(eqNo), p);
        if (T == 0)
            return 0;
        break;
    case 4:
        T = WagnerTemperature(CurSubstance.Wagner, p);
        if (T == 0)
            return 0;
        break;
    default:
        break;
    }
    if (!std::isfinite(T))
        return 0;
    WarnOutsideRange(warn, eqNo, T, TemperatureWarnKelvins, "Temperature ");
    return T < 1e-6 ? 0 : T;
}

namespace {

// Frost-Kalkwarf constants through the critical point and (Tb, 101.325 kPa), with
// D = 1.8 B / Tc + 2.67 and E p / T^Fs the attraction term of a cubic equation:
// E = a / (R^2 ln 10) = attraction Tc^Fs / pc (0.421875 / ln 10 for van der Waals,
// 0.42748 / ln 10 for Redlich-Kwong).
void CorrelateFrostKalkwarf(FrostKalkwarfBlock& block, double Tc, double pc, double Tb,
                            double Fs, double attraction)
{
    const double Trb = Tb / Tc;
    const double prb = NormalPressure / pc;
    const double E = attraction * std::pow(Tc, Fs) / pc;
    const double X = prb / std::pow(Trb, Fs) - 1;
    const double Y = Log10(prb) - 2.67 * Log10(Trb) - attraction * X;
    const double Z = 1 / Trb - 1 + 1.8 * Log10(Trb);
    const double B = Tc * Y / Z;
    const double D = 1.8 * B / Tc + 2.67;
    const double A = Log10(pc) - B / Tc - D * Log10(Tc) - E * pc / std::pow(Tc, Fs);

    block.A = static_cast<float>(A);
    block.B = static_cast<float>(B);
    block.C = 0;
    block.D = static_cast<float>(D);
    block.E = static_cast<float>(E);
    block.F = static_cast<float>(Fs);
    block.G = block.H = block.I = 0;
}

// Thompson: C from Tb, then B and A through the critical point and (Tb, 101.325 kPa);
// each constant is stored in single precision before the next one uses it.
void CorrelateThompson(AntoineBlock& block, double Tc, double pc, double Tb)
{
    block.C = static_cast<float>(18 - 0.19 * Tb + CelsiusZero);
    const double tc = block.C + Tc - CelsiusZero;
    const double tb = block.C + Tb - CelsiusZero;
    block.B = static_cast<float>(-Log10(pc / NormalPressure) / (1 / tc - 1 / tb));
    block.A = static_cast<float>(Log10(pc) + block.B / tc);
}

constexpr double VdWAttraction = 0.183218; // 27/64 / ln 10
constexpr double RKAttraction = 0.185652;  // 0.42748 / ln 10

} // namespace

void EstimateVaporPressureCoefficients(int eqNo, float Tc, float pc, float Tb)
{
    if (Tc < 1e-6f || Tb < 1e-6f)
        return;
    switch (eqNo) {
    case 6:
        CorrelateFrostKalkwarf(CurSubstance.FrostKalkwarfVdW, Tc, pc, Tb, 2.0, VdWAttraction);
        break;
    case 7:
        CorrelateFrostKalkwarf(CurSubstance.FrostKalkwarfRK, Tc, pc, Tb, 2.5, RKAttraction);
        break;
    case 8:
        CorrelateThompson(CurSubstance.AntoineThompson, Tc, pc, Tb);
        break;
    default:
        break;
    }
}
