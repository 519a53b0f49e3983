#include "engine/CubicEos.h"

#include "engine/EosConstants.h"
#include "engine/EosFlags.h"
#include "engine/EosParamsKey.h"
#include "engine/ProgramData.h"
#include "engine/QeParameters.h"
#include "engine/Substance.h"

#include <cmath>

namespace {

constexpr double MinTemperature = 1e-6;      // K; below it the parameters stay as they are
constexpr int MaxNewtonSteps = 200;          // per Newton pass
constexpr double NewtonTolerance = 5e-7;     // |dv / v| of the last step
constexpr double FlatSlope = 1e-80;          // a pass stops on a slope this small
constexpr double HalleyCloseStep = 1e-5;     // |dv / v| below which Halley's error estimate holds
constexpr double HalleyRounding = 1e-17;     // error left, relative to v, that counts as none

// factor T^exponent; the exponent 0 of every built-in equation costs no pow().
double PowerLaw(double factor, double T, double exponent)
{
    return exponent == 0 ? factor : factor * std::pow(T, exponent);
}

// a(T): a0 T^m (AlphaType 1) or Soave's a0 (1 + m (1 - sqrt(T / Tc)))^2.
double AttractionAtT(double T)
{
    const double a0 = EosConst[EosPos::A0];
    const double m = EosConst[EosPos::AExp];
    if (AlphaType == 1)
        return PowerLaw(a0, T, m);
    const double alphaRoot = 1 + m * (1 - std::sqrt(T / CurSubstance.Tc));
    return a0 * alphaRoot * alphaRoot;
}

// What CalcEosParamsT last wrote into the registers, and from what.
EosParamsKey ParamsLastSet;

// The cubic v^3 + A2 v^2 + A1 v + A0 of SolveCubicEos.
struct Cubic {
    double A2, A1, A0;
    double value(double v) const { return ((v + A2) * v + A1) * v + A0; }
    double slope(double v) const { return (3 * v + 2 * A2) * v + A1; }
};

// Newton's method on the cubic from v; true with the root when the last step was at most
// NewtonTolerance of v. That root still carries an error of the order of the step squared,
// which the second-order term of the last step removes, so it is a root to rounding.
bool NewtonCubicRoot(const Cubic& cubic, double v, double& root)
{
    for (int step = 0; step < MaxNewtonSteps; ++step) {
        const double slope = cubic.slope(v);
        if (std::fabs(slope) < FlatSlope || !std::isfinite(v))
            return false;
        const double inverseSlope = 1 / slope;
        const double dv = -cubic.value(v) * inverseSlope;
        v += dv;
        if (std::fabs(dv) <= NewtonTolerance * std::fabs(v)) {
            // the step leaves the error (f'' / 2 f') dv^2 of Newton's method
            root = v - (3 * v + cubic.A2) * dv * dv * inverseSlope;
            return true;
        }
    }
    return false;
}

// Halley's method, dv = -2 f f' / (2 f'^2 - f f''). A step takes its error e to
// (f''^2 / (4 f'^2) - f''' / (6 f')) e^3, with f''' = 6 for the cubic. It stops by Newton's
// rule, or earlier, once the step is below HalleyCloseStep of v and the error it leaves,
// estimated with the step for e, is below rounding. So the root it stops on is a root to
// rounding; near a double root, where that factor is large, it takes the further steps.
bool HalleyCubicRoot(const Cubic& cubic, double v, double& root)
{
    for (int step = 0; step < MaxNewtonSteps; ++step) {
        // the terms grouped so that they are computed side by side rather than one after another
        const double square = v * v;
        const double f = square * (v + cubic.A2) + (cubic.A1 * v + cubic.A0);
        const double slope = 3 * square + (2 * cubic.A2 * v + cubic.A1);
        const double curvature = 6 * v + 2 * cubic.A2;
        const double dv = -2 * f * slope / (2 * slope * slope - f * curvature);
        if (!std::isfinite(dv))
            return false;
        v += dv;
        const double size = std::fabs(dv), scale = std::fabs(v);
        const bool errorBelowRounding = size <= HalleyCloseStep * scale &&
            std::fabs(0.25 * curvature * curvature - slope) * size * size * size <=
                HalleyRounding * scale * slope * slope;
        if (size <= NewtonTolerance * scale || errorBelowRounding) {
            root = v;
            return true;
        }
    }
    return false;
}

// A start from which the search descends onto a root without overshooting, or 0 when the
// cubic offers none. It is convex right of its inflection point vi = -A2 / 3 and concave
// left of it. Where it is not positive at vi, the largest root lies right of vi and is
// approached from the right from any point where the cubic is positive and increasing:
// R T / p is such a point for every state whose vapour has Z < 1, and the second-virial
// volume R T / p + b - a / (R T), which lies nearer, where it is one too. Where the cubic is
// positive at vi (a liquid), the smallest root lies between the co-volume and vi and is
// approached from the co-volume, where the cubic is negative. From either start the search
// reaches a root that a search from R T / p reaches too, and the other roots follow from it.
double SafeStart(const Cubic& cubic, double idealVolume, double virialVolume, double b)
{
    const double inflection = -cubic.A2 * (1.0 / 3);
    const auto approachesFromRight = [&](double v) {
        return v > inflection && cubic.value(v) > 0 && cubic.slope(v) > 0;
    };
    if (!(cubic.value(inflection) > 0)) {
        if (approachesFromRight(virialVolume))
            return virialVolume;
        return approachesFromRight(idealVolume) ? idealVolume : 0;
    }
    return b > 0 && b < inflection && cubic.value(b) < 0 && cubic.slope(b) > 0 ? b : 0;
}

// The two roots w1, w2 beside the root v (w1 the larger in size), from the quadratic
// w^2 - S w + P that remains when v is divided out: S = w1 + w2 and, by Vieta, P = w1 w2 =
// -A0 / v. Right of the inflection point -A2 / 3, v is the largest root or close to it, and
// M = A1 v + A0 = v^2 S holds the sum without cancellation; then N = M^2 + 4 A0 v^3 =
// v^4 (w1 - w2)^2 cancels only where the two roots merge, and with t = M + sqrt N (sign of
// M), w1 = t / (2 v^2) and w2 = -2 A0 v / t. Left of it (v the smallest root, at low pressure
// 1e-10 of the largest) S = -(A2 + v) holds the sum without cancellation, and the discriminant
// is (S/2)^2 - P. False when the two roots are complex.
bool RemainingRoots(const Cubic& cubic, double v, double& w1, double& w2)
{
    if (3 * v + cubic.A2 > 0 && v != 0) {
        const double M = cubic.A1 * v + cubic.A0;
        const double N = M * M + 4 * cubic.A0 * v * v * v;
        if (N < 0)
            return false;
        const double t = M + std::copysign(std::sqrt(N), M);
        w1 = t / (2 * v * v);
        w2 = t != 0 ? -2 * cubic.A0 * v / t : 0;
        return true;
    }
    const double halfSum = -0.5 * (cubic.A2 + v);
    const double P = v != 0 ? -cubic.A0 / v : cubic.A1;   // v = 0: w^2 + A2 w + A1
    const double D = halfSum * halfSum - P;
    if (D < 0)
        return false;
    // the larger root by addition, the smaller from the product: no cancellation
    w1 = halfSum + std::copysign(std::sqrt(D), halfSum);
    w2 = w1 != 0 ? P / w1 : 0;
    return true;
}

void OrderAscending(double& x, double& y)
{
    if (x > y)
        std::swap(x, y);
}

// Pitzer-Curl second virial coefficient, m^3/kmol.
double PitzerCurlB(double T)
{
    const double Tr = T / CurSubstance.Tc;
    const double Tr2 = Tr * Tr, Tr3 = Tr2 * Tr, Tr4 = Tr2 * Tr2;
    const double B0 = 0.1445 - 0.33 / Tr - 0.1385 / Tr2 - 0.0121 / Tr3;
    const double B1 = 0.073 + 0.46 / Tr - 0.5 / Tr2 - 0.097 / Tr3 - 0.0073 / (Tr4 * Tr4);
    return (B0 + CurSubstance.Omega * B1) * R_GAS * CurSubstance.Tc / CurSubstance.Pc;
}

} // namespace

void CalcEosParamsT(double T)
{
    if (T < MinTemperature)
        return;
    if (!EosParamsKey::Keepable()) {
        QeParamsAtT(T, QeParams, EosA, EosB, EosC, EosD);
        return;
    }
    // The registers may still hold what they would get: the state solve and the properties
    // of that state each ask for the same T, and the square root in a(T) is costly.
    if (ParamsLastSet.Holds(T))
        return;
    EosB = PowerLaw(EosConst[EosPos::B0], T, EosConst[EosPos::BExp]);
    EosC = PowerLaw(EosConst[EosPos::C0], T, EosConst[EosPos::CExp]);
    EosD = PowerLaw(EosConst[EosPos::D0], T, EosConst[EosPos::DExp]);
    EosA = AttractionAtT(T);
    ParamsLastSet.Take(T);
}

void SolveCubicEos(double T, double p, int& nRoots, int& err)
{
    const double a = EosA, b = EosB, c = EosC, d = EosD;
    // v^3 + A2 v^2 + A1 v + A0 = 0 with beta = R T / p + b
    // (divisions are the costly operations here: one reciprocal serves three quotients)
    const double inverseP = 1 / p;
    const double idealVolume = R_GAS * T * inverseP;
    const double beta = idealVolume + b;
    const double aOverP = a * inverseP;
    const double A2 = c + d - beta;
    const double A1 = c * d + aOverP - (c + d) * beta;
    const double A0 = -aOverP * b - c * d * beta;

    err = 0;
    nRoots = 0;
    EosRoots[1] = 0;
    EosRoots[3] = 0;
    const Cubic cubic{A2, A1, A0};
    // Non-finite coefficients (p = 0, overflow) are the old runtime's arithmetic fault.
    if (!std::isfinite(A2) || !std::isfinite(A1) || !std::isfinite(A0)) {
        err = FlagTrue;
        return;
    }
    // Halley's method from a safe start finds in two or three steps what Newton's method
    // from R T / p finds in four to eight; where there is no safe start (no physical
    // equation), the two Newton passes from R T / p and 2 b.
    const double start = SafeStart(cubic, idealVolume, idealVolume + b - a / (R_GAS * T), b);
    double v = 0;
    if (!(start != 0 && HalleyCubicRoot(cubic, start, v)) && !NewtonCubicRoot(cubic, idealVolume, v) &&
        !NewtonCubicRoot(cubic, 2 * b, v)) {
        err = FlagTrue;
        return;
    }

    EosRoots[1] = v;
    double w1 = 0, w2 = 0;
    if (!RemainingRoots(cubic, v, w1, w2)) {
        nRoots = 1;
        return;
    }
    nRoots = 3;
    EosRoots[2] = w1;
    EosRoots[3] = w2;
    OrderAscending(EosRoots[1], EosRoots[2]);
    OrderAscending(EosRoots[2], EosRoots[3]);
    OrderAscending(EosRoots[1], EosRoots[2]);
    // Two roots inside the co-volume are no volumes: only the largest remains.
    if (!(EosRoots[1] >= b) && !(EosRoots[2] >= b)) {
        nRoots = 1;
        EosRoots[1] = EosRoots[3];
    }
}

double CalcPressureEos(double T, double v, int& err)
{
    err = 0;
    if (VirialMode)
        EosB = CalcVirialB(EosNo, T);
    else
        CalcEosParamsT(T);
    if (v <= EosB) {
        err = FlagTrue;
        return 0;
    }
    const double repulsive = R_GAS * T / (v - EosB);
    const double p = VirialMode ? repulsive : repulsive - EosA / (v + EosC) / (v + EosD);
    if (!std::isfinite(p)) {
        err = FlagTrue;
        return 0;
    }
    return p;
}

double CalcVirialB(int eosNo, double T)
{
    if (T < MinTemperature)
        return 0;
    EosA = AttractionAtT(T);
    EosB = PowerLaw(EosConst[EosPos::B0], T, EosConst[EosPos::BExp]);
    switch (eosNo) {
    case 0:
        EosA = EosB = EosC = EosD = 0;
        return 0;
    case 7: case 8: case 11: case 12: case 13: case 14: case 15:
        CalcEosParamsT(T);
        return EosB - EosA / (R_GAS * T);   // B = b - a / (R T)
    case 10:
        return EosConst[EosPos::B0] - EosConst[EosPos::VirialB1] / std::pow(T, EosConst[EosPos::VirialB2]);
    case 16:
        return PitzerCurlB(T);
    default:
        return 0;
    }
}
