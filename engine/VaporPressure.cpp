#include "engine/VaporPressure.h"

#include "engine/CorrelationRange.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <algorithm>
#include <array>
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

// T from the branch of the hyperbola on which t/degC + C is positive, the branch that the
// pressure equation describes; 0 when p lies beyond its asymptote 10^A.
double AntoineTemperature(const AntoineBlock& a, double p)
{
    const double tPlusC = a.B / (a.A - Log10(p));
    return tPlusC > 0 ? tPlusC - a.C + CelsiusZero : 0.0;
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

// ---- Inversion of the iterated equations: T at a given p ----
//
// ln p(T) rises with T between the equation's lower validity limit and the critical point,
// so the saturation temperature is bracketed there and found by Newton's method on
// ln p(T) - ln p, with bisection wherever a Newton step would leave the bracket. A result
// is accepted only when the equation at that temperature gives back p.

constexpr int MaxInversionSteps = 200;
constexpr double InversionTolerance = 1e-12;  // relative width of the final step in T
constexpr double AcceptedPressureError = 1e-4; // relative, as the equations are iterated
constexpr int MaxBracketWidenings = 40;       // halvings of the lower end

// ln p of an equation at T and its slope d ln p / dT.
struct LnPressure {
    double value = 0;
    double slope = 0;
};

// Frost-Kalkwarf in x = log10 p at fixed T: G(x) = explicitPart(T) + E 10^x / T^Fs - x = 0.
// Of its two roots (E > 0) the lower one is the vapour pressure; Newton's method started
// at x = explicitPart(T), below that root, climbs to it without overshooting. False where
// there is no root: T lies beyond the equation's turning point, above the critical region.
bool FrostKalkwarfLnPressure(const FrostKalkwarfForm& fk, double T, LnPressure& out)
{
    const double explicitPart = fk.explicitPart(T);
    const double TFs = std::pow(T, fk.Fs);
    double x = explicitPart;
    bool converged = fk.isExplicit();
    for (int step = 0; step < MaxNewtonSteps && !converged; ++step) {
        const double implicitTerm = fk.E * std::pow(10.0, x) / TFs;
        const double G = explicitPart + implicitTerm - x;
        const double dG = implicitTerm * Ln10 - 1;
        if (!std::isfinite(G) || !(dG < 0))
            return false;
        const double dx = -G / dG;
        x += dx;
        converged = std::fabs(dx) <= 1e-14 * std::max(1.0, std::fabs(x));
    }
    if (!converged || !std::isfinite(x))
        return false;
    // Implicit differentiation: dx/dT = -G_T / G_x.
    const double implicitTerm = fk.E * std::pow(10.0, x) / TFs;
    const double dGdT = fk.explicitSlope(T) - fk.Fs * implicitTerm / T;
    const double dGdx = implicitTerm * Ln10 - 1;
    out = {x * Ln10, -Ln10 * dGdT / dGdx};
    return std::isfinite(out.slope);
}

// Wagner: ln p = ln pc* + S(tau) Tc* / T, below Tc* only.
bool WagnerLnPressure(const WagnerBlock& w, double T, LnPressure& out)
{
    const double tau = 1 - T / w.TcStar;
    if (!(tau >= 1e-6) || !(w.pcStar > 0))
        return false;
    out = {std::log(w.pcStar) + WagnerS(w, tau) * w.TcStar / T, WagnerDLnPdT(w, T, tau)};
    return std::isfinite(out.value) && std::isfinite(out.slope);
}

template <typename LnP>
bool Below(const LnP& lnP, double T, double lnTarget)
{
    LnPressure at;
    return lnP(T, at) && at.value < lnTarget;
}

// The saturation temperature in [lo, hi] where ln p(T) = lnTarget; 0 when the equation does
// not reach the pressure there. A point where the equation has no value counts as lying
// above the root. The lower end is moved down while the equation still gives more than
// the pressure there (a pressure below the validity range).
template <typename LnP>
double InvertInBracket(const LnP& lnP, double lnTarget, double lo, double hi)
{
    if (!(hi > 0))
        return 0;
    if (!(lo > 0 && lo < hi))
        lo = 0.5 * hi;
    for (int i = 0; !Below(lnP, lo, lnTarget); ++i) {
        if (i == MaxBracketWidenings)
            return 0;
        lo /= 2;
    }
    const double acceptedLnError = std::log1p(AcceptedPressureError);
    LnPressure atHi;
    if (lnP(hi, atHi) && atHi.value <= lnTarget) // the equation ends below the pressure
        return lnTarget - atHi.value <= acceptedLnError ? hi : 0;

    double T = 0.5 * (lo + hi);
    for (int step = 0; step < MaxInversionSteps; ++step) {
        LnPressure at;
        double next = 0;
        if (!lnP(T, at)) {
            hi = T;
        } else {
            const double residual = at.value - lnTarget;
            if (residual == 0)
                return T;
            (residual < 0 ? lo : hi) = T;
            next = T - residual / at.slope;
        }
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        const bool converged = std::fabs(next - T) <= InversionTolerance * T;
        T = next;
        if (converged)
            break;
    }
    LnPressure at;
    if (!lnP(T, at) || std::fabs(at.value - lnTarget) > acceptedLnError)
        return 0;
    return T;
}

// Lower end of the search: the equation's own lower limit where it has one, else the
// triple point, else half the normal boiling point (or a quarter of Tc).
double LowerSearchLimit(int16_t equationTLo)
{
    if (equationTLo > 0)
        return equationTLo;
    if (CurSubstance.Ttp > 1e-6f)
        return CurSubstance.Ttp;
    return CurSubstance.Tb > 1e-6f ? 0.5 * CurSubstance.Tb : 0.25 * CurSubstance.Tc;
}

double FrostKalkwarfTemperature(int eqNo, double p)
{
    const FrostKalkwarfForm fk = FrostKalkwarfOf(eqNo);
    const int16_t TLo = eqNo == 3 ? CurSubstance.FrostKalkwarf.TLo : int16_t(0);
    auto lnP = [&fk](double T, LnPressure& out) { return FrostKalkwarfLnPressure(fk, T, out); };
    return InvertInBracket(lnP, std::log(p), LowerSearchLimit(TLo), CurSubstance.Tc);
}

double WagnerTemperature(double p)
{
    const WagnerBlock& w = CurSubstance.Wagner;
    const double hi = std::min(CurSubstance.Tc, w.TcStar * (1 - 2e-6));
    auto lnP = [&w](double T, LnPressure& out) { return WagnerLnPressure(w, T, out); };
    return InvertInBracket(lnP, std::log(p), LowerSearchLimit(w.TLo), hi);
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
        ShowRangeWarning(prefix + WholeNumberText(n) + " K outside parameter validity" + LineBreak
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
        T = FrostKalkwarfTemperature(eqNo, p);
        break;
    case 4:
        T = WagnerTemperature(p);
        break;
    default:
        break;
    }
    if (!std::isfinite(T) || T < 1e-6)
        return 0;
    WarnOutsideRange(warn, eqNo, T, TemperatureWarnKelvins, "Temperature ");
    return T;
}

namespace {

// The constants as stored, each a finite Single; false when one is not (the correlation is
// undefined for its inputs).
template <std::size_t N>
bool StoreSingles(const std::array<double, N>& values, std::array<float, N>& stored)
{
    for (std::size_t i = 0; i < N; ++i) {
        bool overflow = false;
        stored[i] = CSng(values[i], overflow);
        if (overflow)
            return false;
    }
    return true;
}

// Frost-Kalkwarf constants through the critical point and (Tb, 101.325 kPa), with
// D = 1.8 B / Tc + 2.67 and E p / T^Fs the attraction term of a cubic equation:
// E = a / (R^2 ln 10) = attraction Tc^Fs / pc (0.421875 / ln 10 for van der Waals,
// 0.42748 / ln 10 for Redlich-Kwong). False, with the block unchanged, when the line is
// undefined (pc not positive, Tb = Tc).
bool CorrelateFrostKalkwarf(FrostKalkwarfBlock& block, double Tc, double pc, double Tb,
                            double Fs, double attraction)
{
    if (!(pc > 0) || Tb == Tc)
        return false;
    const double Trb = Tb / Tc;
    const double prb = NormalPressure / pc;
    const double E = attraction * std::pow(Tc, Fs) / pc;
    const double X = prb / std::pow(Trb, Fs) - 1;
    const double Y = Log10(prb) - 2.67 * Log10(Trb) - attraction * X;
    const double Z = 1 / Trb - 1 + 1.8 * Log10(Trb);
    if (Z == 0)
        return false;
    const double B = Tc * Y / Z;
    const double D = 1.8 * B / Tc + 2.67;
    const double A = Log10(pc) - B / Tc - D * Log10(Tc) - E * pc / std::pow(Tc, Fs);

    std::array<float, 4> ABDE{};
    if (!StoreSingles(std::array<double, 4>{A, B, D, E}, ABDE))
        return false;
    const int16_t TLo = block.TLo, THi = block.THi;
    block = {ABDE[0], ABDE[1], 0, ABDE[2], ABDE[3], static_cast<float>(Fs), 0, 0, 0, TLo, THi};
    return true;
}

// Thompson: C from Tb, then B and A through the critical point and (Tb, 101.325 kPa);
// each constant is stored in single precision before the next one uses it. False, with
// the block unchanged, when the line is undefined (pc not positive, Tb = Tc, t + C = 0).
bool CorrelateThompson(AntoineBlock& block, double Tc, double pc, double Tb)
{
    if (!(pc > 0))
        return false;
    bool overflow = false;
    const float C = CSng(18 - 0.19 * Tb + CelsiusZero, overflow);
    const double tc = C + Tc - CelsiusZero;
    const double tb = C + Tb - CelsiusZero;
    if (overflow || tc == 0 || tb == 0 || tc == tb)
        return false;
    bool overflowB = false, overflowA = false;
    const float B = CSng(-Log10(pc / NormalPressure) / (1 / tc - 1 / tb), overflowB);
    const float A = CSng(Log10(pc) + B / tc, overflowA);
    if (overflowB || overflowA)
        return false;
    block.A = A;
    block.B = B;
    block.C = C;
    return true;
}

constexpr double VdWAttraction = 0.183218; // 27/64 / ln 10
constexpr double RKAttraction = 0.185652;  // 0.42748 / ln 10

} // namespace

bool EstimateVaporPressureCoefficients(int eqNo, float Tc, float pc, float Tb)
{
    if (Tc < 1e-6f || Tb < 1e-6f)
        return true;
    switch (eqNo) {
    case 6:
        return CorrelateFrostKalkwarf(CurSubstance.FrostKalkwarfVdW, Tc, pc, Tb, 2.0, VdWAttraction);
    case 7:
        return CorrelateFrostKalkwarf(CurSubstance.FrostKalkwarfRK, Tc, pc, Tb, 2.5, RKAttraction);
    case 8:
        return CorrelateThompson(CurSubstance.AntoineThompson, Tc, pc, Tb);
    default:
        return true;
    }
}

void ShowCorrelationRefused()
{
    Ui().message("The vapor pressure equation cannot be correlated:\r\np(cr) must be positive and T(cr) "
                 "must differ from the normal boiling temperature.",
                 "Execution not possible", MsgIcon::Critical, MsgButtons::Ok);
}
