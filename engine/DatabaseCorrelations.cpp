/*
 * Evaluates density and vaporisation-enthalpy fits of the current substance, plus two
 * liquid-density estimates that take their data as arguments. The database functions read
 * CurSubstance on each call and keep nothing between calls. Results are formed in double and,
 * except in the straight-line liquid form, checked before they are narrowed to float. A range
 * warning leaves the result unchanged.
 */
#include "engine/DatabaseCorrelations.h"

#include "engine/CorrelationRange.h"
#include "engine/Substance.h"

#include <cfloat>
#include <cmath>
#include <string>

namespace {

constexpr double DensityWarnKelvins = 5;

// Whether a value can be returned as a Single: finite and within its range.
bool FitsSingle(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

// The limits are whole kelvins, so both must be at least 1; a lower limit of 0 means no range.
bool HasRange(int16_t lo, int16_t hi) { return lo > 1e-6 && hi > 1e-6; }

// rho = A + B T + C T^2 + D T^3 + E / (F + T) [+ G (1 - T/Tc*)^(1/3) below Tc*]
double LiquidDensityPolynomial(const RhoLBlock& c, double T)
{
    double rho = c.A + T * (c.B + T * (c.C + T * c.D));
    if (c.E != 0)
        rho += c.E / (c.F + T);
    // The term shrinks to zero as T nears Tc*, so leaving it out from there on causes no jump in
    // density.
    if (std::fabs(c.G) > 1e-6 && T < c.TcStar)
        rho += c.G * std::cbrt(1 - T / c.TcStar);
    return rho;
}

// rho = B / C^(1 + (1 - T/Tc*)^D)
double LiquidDensityRackett(const RhoLBlock& c, double T)
{
    // At T = Tc* the inner power is 0 for positive D, which leaves rho = B / C.
    return c.B / std::pow(static_cast<double>(c.C), 1 + std::pow(1 - T / c.TcStar, c.D));
}

} // namespace

float CalcRhoLiquidDb(float T, bool warn, bool& err)
{
    err = false;
    const RhoLBlock& c = CurSubstance.RhoL;
    // This form has no validity range, so it returns before the range check and never warns.
    if (c.TLo == 0 && c.A > 1e-6f && c.C > 1e-6f)
        return static_cast<float>(c.A + c.B * (static_cast<double>(T) - c.C));

    double rho;
    if (std::fabs(c.A) > 1e-6f) {
        rho = LiquidDensityPolynomial(c, T);
        // The negated comparison also rejects NaN, which fails every ordering test.
        if (!(rho >= 1e-10) || !FitsSingle(rho)) {
            err = true;
            return 0;
        }
    } else {
        // Above Tc* the base 1 - T/Tc* is negative and a fractional power of it would be NaN. The
        // 0 is returned with err still false.
        if (T > c.TcStar)
            return 0;
        rho = LiquidDensityRackett(c, T);
        if (!FitsSingle(rho)) {
            err = true;
            return 0;
        }
    }
    const double n = HasRange(c.TLo, c.THi) ? KelvinsOutsideRange(T, c.TLo, c.THi) : 0.0;
    if (RangeWarningDue(warn, n, DensityWarnKelvins))
        ShowRangeWarning(" Temperature" + WholeNumberText(n) + " K outside parameter validity" + LineBreak
                             + "(for temperature range cf. window \"Models\")",
                         "Warning concerning the equation rho(L) = Fu(T)");
    return static_cast<float>(rho);
}

float CalcRhoSolidDb(float T, bool warn, bool& err)
{
    err = false;
    const RhoSBlock& c = CurSubstance.RhoS;
    const double A = c.V[0], B = c.V[1], C = c.V[2], D = c.V[3];
    double rho = 0;
    if (c.TLo > 0 && c.THi > 0)
        rho = A + T * (B + T * (C + T * D));
    else if (c.TLo == 0 && A > 1e-6)
        rho = A + B * (T - C);
    const double n = HasRange(c.TLo, c.THi) ? KelvinsOutsideRange(T, c.TLo, c.THi) : 0.0;
    if (RangeWarningDue(warn, n, DensityWarnKelvins))
        ShowRangeWarning(" Temperature" + WholeNumberText(n) + " K outside T-range of the parameters" + LineBreak
                             + "(range of validity: )" + WholeNumberStr(c.TLo) + " ... "
                             + WholeNumberStr(c.THi) + " K)",
                         "Warning concerning the equ. rho(S) = Fu(T)");
    // With err always false, a value that does not fit shows up only as 0.
    return FitsSingle(rho) ? static_cast<float>(rho) : 0.0f;
}

float BensonRhoL(double p, double pc, double rhoc)
{
    if (p <= 1e-6)
        return 0;
    // At p = pc the logarithm is 0 and rho = 1.981 rhoc; lower pressures raise it.
    const double rho = (0.18327 * std::log(pc / p) + 1.981) * rhoc;
    return FitsSingle(rho) ? static_cast<float>(rho) : 0.0f;
}

double MathiasCailletetRhoL(double T, double Tc, double rhoc, double rhoV, float Tref, float /*pref*/,
                            float rhoVref, float rhoLref)
{
    // The mean of the two saturated densities falls on a straight line from rhoc at Tc to
    // (rhoLref + rhoVref) / 2 at Tref.
    const double diameterSum = (rhoLref + rhoVref) * (T - Tc) / (Tref - Tc)
                               + 2 * rhoc * (Tref - T) / (Tref - Tc);
    // diameterSum is twice the mean density: 2 rhoc at Tc, rhoLref + rhoVref at Tref. Tref = Tc
    // divides by zero, which the finiteness test turns into 0.
    const double rhoL = diameterSum - rhoV;
    return std::isfinite(rhoL) ? rhoL : 0.0;
}

float EnthalpyOfVaporizationDb(double T, bool& err)
{
    err = false;
    const DhvBlock& c = CurSubstance.Dhv;
    if (c.TcStar <= 1e-6f)
        return 0;
    const double Tr = T / c.TcStar;
    const double exponent = c.beta + Tr * (c.C + Tr * (c.D + Tr * c.E));
    // At Tr = 1 a positive exponent gives 0 without error; above it a fractional power of the
    // negative base is NaN, which sets err.
    const double dhv = c.A * std::exp(-c.alpha * Tr) * std::pow(1 - Tr, exponent);
    if (!FitsSingle(dhv)) {
        err = true;
        return 0;
    }
    return static_cast<float>(dhv);
}
