#include "engine/CubicEos.h"

#include "engine/EosConstants.h"
#include "engine/EosFlags.h"
#include "engine/ProgramData.h"
#include "engine/QeParameters.h"
#include "engine/Substance.h"

#include <cmath>

namespace {

constexpr double MinTemperature = 1e-6;      // K; below it the parameters stay as they are
constexpr int MaxNewtonSteps = 200;          // per Newton pass
constexpr double NewtonTolerance = 5e-7;     // |dv / v| of the last step
constexpr double FlatSlope = 1e-80;          // a pass stops on a slope this small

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

// The cubic v^3 + A2 v^2 + A1 v + A0 of SolveCubicEos.
struct Cubic {
    double A2, A1, A0;
    double value(double v) const { return ((v + A2) * v + A1) * v + A0; }
    double slope(double v) const { return (3 * v + 2 * A2) * v + A1; }
};

// Newton's method on the cubic from v; true with the root when the last step was at most
// NewtonTolerance of v. The root then carries the square of that step as its error: one
// further step makes it a root to rounding.
bool NewtonCubicRoot(const Cubic& cubic, double v, double& root)
{
    for (int step = 0; step < MaxNewtonSteps; ++step) {
        const double slope = cubic.slope(v);
        if (std::fabs(slope) < FlatSlope || !std::isfinite(v))
            return false;
        const double dv = -cubic.value(v) / slope;
        v += dv;
        if (std::fabs(dv) <= NewtonTolerance * std::fabs(v)) {
            const double lastSlope = cubic.slope(v);
            if (lastSlope != 0)
                v -= cubic.value(v) / lastSlope;
            root = v;
            return true;
        }
    }
    return false;
}

// The two roots beside the root v, from the quadratic w^2 - S w + P that remains when v is
// divided out. P = -A0 / v by Vieta; the sum S either as -(A2 + v) or as (A1 - P) / v,
// whichever cancels less: the first loses the digits of v when v is the largest root by far
// (the vapour root at low pressure), the second those of P when v is the smallest. The
// discriminant (S/2)^2 - P = ((w1 - w2)/2)^2 then cancels only where the two roots merge.
// False when they are complex.
bool RemainingRoots(const Cubic& cubic, double v, double& w1, double& w2)
{
    const double sumByA2 = -(cubic.A2 + v);
    double P = cubic.A1, halfSum = 0.5 * sumByA2;   // v = 0: w^2 + A2 w + A1
    if (v != 0) {
        P = -cubic.A0 / v;
        const double sumByA1 = (cubic.A1 - P) / v;
        // rounding of each sum relative to its size, cross-multiplied
        const double lossByA2 = (std::fabs(cubic.A2) + std::fabs(v)) * std::fabs(sumByA1);
        const double lossByA1 = (std::fabs(cubic.A1) + std::fabs(P)) / std::fabs(v) * std::fabs(sumByA2);
        if (lossByA1 < lossByA2)
            halfSum = 0.5 * sumByA1;
    }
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
    const double B0 = 0.1445 - 0.33 / Tr - 0.1385 / (Tr * Tr) - 0.0121 / (Tr * Tr * Tr);
    const double B1 = 0.073 + 0.46 / Tr - 0.5 / (Tr * Tr) - 0.097 / (Tr * Tr * Tr) - 0.0073 / std::pow(Tr, 8);
    return (B0 + CurSubstance.Omega * B1) * R_GAS * CurSubstance.Tc / CurSubstance.Pc;
}

} // namespace

void CalcEosParamsT(double T)
{
    if (T < MinTemperature)
        return;
    if (EosNo == 7 || EosNo == 8) {
        QeParamsAtT(T, QeParams, EosA, EosB, EosC, EosD);
        return;
    }
    EosB = PowerLaw(EosConst[EosPos::B0], T, EosConst[EosPos::BExp]);
    EosC = PowerLaw(EosConst[EosPos::C0], T, EosConst[EosPos::CExp]);
    EosD = PowerLaw(EosConst[EosPos::D0], T, EosConst[EosPos::DExp]);
    EosA = AttractionAtT(T);
}

void SolveCubicEos(double T, double p, int& nRoots, int& err)
{
    const double a = EosA, b = EosB, c = EosC, d = EosD;
    // v^3 + A2 v^2 + A1 v + A0 = 0 with beta = R T / p + b
    const double idealVolume = R_GAS * T / p;
    const double beta = idealVolume + b;
    const double A2 = c + d - beta;
    const double A1 = c * d + a / p - (c + d) * beta;
    const double A0 = -a * b / p - c * d * beta;

    err = 0;
    nRoots = 0;
    EosRoots[1] = 0;
    EosRoots[3] = 0;
    const Cubic cubic{A2, A1, A0};
    double v = 0;
    // Non-finite coefficients (p = 0, overflow) are the old runtime's arithmetic fault.
    const bool solvable = std::isfinite(A2) && std::isfinite(A1) && std::isfinite(A0);
    if (!solvable || !(NewtonCubicRoot(cubic, idealVolume, v) || NewtonCubicRoot(cubic, 2 * b, v))) {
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
