#include "fitting/FitModels.h"

#include <cmath>

namespace {

const double Ln10 = std::log(10.0);
constexpr double CelsiusZero = 273.15;     // K
constexpr double OneThird = 1.0 / 3.0;
constexpr double TinyPressure = 1e-120;    // kPa; Frost-Kalkwarf iteration fails below it
constexpr double FlatSlope = 1e-50;        // Newton slope treated as zero
constexpr double NewtonTolerance = 1e-7;   // relative pressure step
constexpr int NewtonSteps = 900;
constexpr double TinyWagnerPressure = 1e-35;
constexpr double LargeHyperbolicArgument = 20; // beyond it sinh x = cosh x = e^|x|/2 in double

// Natural or decadic form of the vapour-pressure equations: ln p = F * (lg-form sum).
double LogFactor(bool lg)
{
    return lg ? Ln10 : 1.0;
}

// base^exponent where it is a real, finite number.
bool Power(double base, double exponent, double& result)
{
    result = std::pow(base, exponent);
    return std::isfinite(result);
}

bool Exp(double x, double& result)
{
    result = std::exp(x);
    return std::isfinite(result);
}

bool Log(double x, double& result)
{
    if (!(x > 0))
        return false;
    result = std::log(x);
    return true;
}

// Thodos relation for the Frost-Kalkwarf D from B and Tc.
double ThodosD(double B, double Tc, bool lg)
{
    return lg ? 1.8 * B / Tc + 2.67 : 1.8 * B / (Ln10 * Tc) + 2.67;
}

// A + B T + C T^2 + D T^3
double Cubic(const ParVector& p, double T)
{
    return p[1] + p[2] * T + p[3] * T * T + p[4] * T * T * T;
}

// August / Dupre-Rankine: ln p = F (A - B/T) + D ln T.
bool August(const ParVector& p, double T, double F, double& yc)
{
    double lnT = 0;
    return Log(T, lnT) && Exp(F * (p[1] - p[2] / T) + p[3] * lnT, yc);
}

// Antoine: ln p = F (A - B/(t + C)), t = T - 273.15 in degC.
bool Antoine(const ParVector& p, double T, double F, double& yc)
{
    double denominator = T + p[3] - CelsiusZero;
    return denominator != 0 && Exp(F * p[1] - F * p[2] / denominator, yc);
}

// DIPPR vapour pressure: ln p = F (A + B/T + H T^I) + D ln T.
bool DipprVaporPressure(const ParVector& p, double T, double F, double& yc)
{
    double lnT = 0, TI = 0;
    return Log(T, lnT) && Power(T, p[5], TI) && Exp(F * (p[1] + p[2] / T + p[4] * TI) + p[3] * lnT, yc);
}

// Rackett / DIPPR: rho = A / B^(1 + tau^C), tau = 1 - T/Tc.
bool Rackett(const ParVector& p, double T, double Tc, double& yc)
{
    double tauC = 0, d = 0;
    if (Tc == 0 || !Power(1 - T / Tc, p[3], tauC) || !Power(p[2], 1 + tauC, d) || d == 0)
        return false;
    yc = p[1] / d;
    return true;
}

// Kestra: rho = A + B T + C T^2 + D T^3 + E tau^(1/3), tau = 1 - T/Tc.
bool Kestra(const ParVector& p, double T, double Tc, double& yc)
{
    double tauThird = 0;
    if (Tc == 0 || !Power(1 - T / Tc, OneThird, tauThird))
        return false;
    yc = Cubic(p, T) + p[5] * tauThird;
    return true;
}

// Reduced temperature of the enthalpy-of-vaporisation models (0 without a Tc).
double ReducedT(double T, double Tc)
{
    return Tc > 0 ? T / Tc : 0;
}

// Majer: dhv = A exp(-alpha Tr) (1 - Tr)^beta.
bool Majer(const ParVector& p, double T, double Tc, double& yc)
{
    double Tr = ReducedT(T, Tc), shape = 0;
    if (!Power(1 - Tr, p[3], shape))
        return false;
    yc = p[1] * std::exp(-p[2] * Tr) * shape;
    return true;
}

// DIPPR enthalpy of vaporisation: dhv = A (1 - Tr)^(B + C Tr + D Tr^2 + E Tr^3).
bool DipprDhv(const ParVector& p, double T, double Tc, double& yc)
{
    double Tr = ReducedT(T, Tc), shape = 0;
    double n = p[2] + p[3] * Tr + p[4] * Tr * Tr + p[5] * Tr * Tr * Tr;
    if (!Power(1 - Tr, n, shape))
        return false;
    yc = p[1] * shape;
    return true;
}

// Shomate: cp = A + B T + C T^2 + D T^3 + E/T^2; 0 for T <= 0.
double Shomate(const ParVector& p, double T)
{
    return T > 0 ? Cubic(p, T) + p[5] / (T * T) : 0;
}

// Value of a model that needs no guarded step.
bool Plain(double value, double& yc)
{
    yc = value;
    return true;
}

// Value of an auxiliary function with its error flag.
bool Flagged(double value, bool err, double& yc)
{
    yc = err ? 0 : value;
    return !err;
}

} // namespace

double p0_FRO(double T, const ParVector& b, double Tc, bool thodos, bool lg, bool& err)
{
    const double F = LogFactor(lg);
    const double A = b[1], B = b[2], t0 = b[3] - CelsiusZero;
    err = true;
    if (!(T > 0) || T + t0 == 0 || (thodos && Tc == 0))
        return 0;
    const double D = thodos ? ThodosD(B, Tc, lg) : b[4];
    const double E = thodos ? b[4] : b[5];
    const double lnT = std::log(T), T2 = T * T;
    const double withoutE = A + B / (T + t0) + D * lnT / F; // lg p without the E term

    double p = 0;
    if (!Exp(F * withoutE, p))
        return 0;
    for (int step = 1;; ++step) {
        if (!(p >= TinyPressure))
            return 0; // also a negative p: its logarithm does not exist
        double f = withoutE + E * p / T2 - std::log(p) / F;
        double slope = E / T2 - 1 / (p * F);
        if (std::fabs(slope) < FlatSlope)
            return 0;
        double dp = -f / slope;
        p += dp;
        if (!std::isfinite(p) || p == 0)
            return 0;
        if (std::fabs(dp / p) < NewtonTolerance || step > NewtonSteps)
            break;
    }
    if (p < TinyPressure)
        return 0;
    err = false;
    return p;
}

double p0_WAG(double T, const ParVector& b, double Tc, double pc, bool& err)
{
    err = true;
    if (T < 1e-6 || T > Tc)
        return 0;
    const double X = 1 - T / Tc;
    if (X < 1e-6)
        return 0;
    const double S = b[1] * X + b[2] * std::pow(X, 1.5) + b[3] * X * X * X + b[4] * std::pow(X, 6);
    if (std::fabs(S) > 50)
        return 0;
    double p = 0;
    if (!Exp(S * Tc / T, p) || !std::isfinite(pc * p) || pc * p < TinyWagnerPressure)
        return 0;
    err = false;
    return pc * p;
}

double XOverSinh(double x)
{
    if (x == 0)
        return 1;
    double ax = std::fabs(x);
    return ax > LargeHyperbolicArgument ? 2 * ax * std::exp(-ax) : x / std::sinh(x);
}

double XOverCosh(double x)
{
    double ax = std::fabs(x);
    return ax > LargeHyperbolicArgument ? 2 * x * std::exp(-ax) : x / std::cosh(x);
}

double cpSinh(double T, const ParVector& b, bool& err)
{
    const double A = b[1], B = b[2], C = b[3], D = b[4], E = b[5];
    if (T == 0) {
        err = true;
        return 0;
    }
    if (std::fabs(C * B * D * E) < 1e-35)
        return A;
    const double uTerm = XOverSinh(C / T), wTerm = XOverCosh(E / T);
    const double cp = A + B * uTerm * uTerm + D * wTerm * wTerm;
    if (!std::isfinite(cp)) {
        err = true;
        return 0;
    }
    return cp;
}

bool ModelFunction(const FitSetup& fit, int model, double T, const ParVector& p, double& yc)
{
    const double F = LogFactor(fit.lgForm(model));
    const FitCriticalValues& crit = fit.Crit;
    bool err = false;
    bool ok = false;
    yc = 0;
    switch (model) {
    case 3: ok = August(p, T, F, yc); break;
    case 4: ok = Antoine(p, T, F, yc); break;
    case 5:
    case 6: {
        double value = p0_FRO(T, p, crit.TcFKT, model == 6, fit.lgForm(model), err);
        ok = Flagged(value, err, yc);
        break;
    }
    case 7: ok = DipprVaporPressure(p, T, F, yc); break;
    case 8: {
        double value = p0_WAG(T, p, crit.TcWagner, crit.pcWagner, err);
        ok = Flagged(value, err, yc);
        break;
    }
    case 9: ok = Rackett(p, T, crit.TcRackett, yc); break;
    case 10: ok = Kestra(p, T, crit.TcRackett, yc); break;
    case 11: ok = Plain(Cubic(p, T), yc); break;
    case 14: ok = Majer(p, T, crit.TcDhv, yc); break;
    case 15: ok = DipprDhv(p, T, crit.TcDhv, yc); break;
    case 16: ok = Plain(Cubic(p, T) + p[5] * T * T * T * T, yc); break;
    case 17: ok = Plain(Shomate(p, T), yc); break;
    case 18: {
        double value = cpSinh(T, p, err);
        ok = Flagged(value, err, yc);
        break;
    }
    default: ok = false; break;
    }
    if (!ok || !std::isfinite(yc)) {
        yc = 0;
        return false;
    }
    return true;
}

bool CalcResiduals(const FitSetup& fit, int i, const ParVector& b, double& r)
{
    r = 0;
    ParVector values{};
    for (int k = 1; k <= MaxFitPar; ++k)
        values[k] = b[k] * fit.Scale[k];
    const XYPoint& point = fit.Pts[i];
    double yc = 0;
    if (!ModelFunction(fit, fit.FitModel, point.x, values, yc))
        return false;
    const double y = point.y;
    if (!fit.LnDiff) {
        r = yc - y;
        return std::isfinite(r);
    }
    if (!(yc > 0) || !(y > 0))
        return false;
    r = std::log(yc) - std::log(y);
    return true;
}

void FitByLeastSquares(FitSetup& fit, double& SQ, int& status, int& badPoint)
{
    for (int k = 1; k <= MaxFitPar; ++k)
        fit.b[k] /= fit.Scale[k];
    FitResiduals residuals(fit);
    MarquardtNashFitting(residuals, fit.Fix, fit.NPar, fit.activeCount(), fit.b, fit.sd, SQ,
                         status, badPoint);
    for (int k = 1; k <= MaxFitPar; ++k) {
        fit.b[k] *= fit.Scale[k];
        if (fit.sd[k] != SdUnknown) // the marker stays a marker, whatever the scale
            fit.sd[k] *= fit.Scale[k];
    }
}
