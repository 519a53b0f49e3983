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

// Newton's method on v^3 + A2 v^2 + A1 v + A0 from v; true with the root when the last
// step was at most NewtonTolerance of v.
bool NewtonCubicRoot(double A2, double A1, double A0, double v, double& root)
{
    for (int step = 0; step < MaxNewtonSteps; ++step) {
        const double slope = (3 * v + 2 * A2) * v + A1;
        if (std::fabs(slope) < FlatSlope || !std::isfinite(v))
            return false;
        const double f = ((v + A2) * v + A1) * v + A0;
        const double dv = -f / slope;
        v += dv;
        if (std::fabs(dv) <= NewtonTolerance * std::fabs(v)) {
            root = v;
            return true;
        }
    }
    return false;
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
    double v = 0;
    // Non-finite coefficients (p = 0, overflow) are the old runtime's arithmetic fault.
    const bool solvable = std::isfinite(A2) && std::isfinite(A1) && std::isfinite(A0);
    if (!solvable || !(NewtonCubicRoot(A2, A1, A0, idealVolume, v) || NewtonCubicRoot(A2, A1, A0, 2 * b, v))) {
        err = FlagTrue;
        return;
    }

    // Deflate to w^2 + q1 w + q0 = 0.
    EosRoots[1] = v;
    const double q1 = v + A2;
    const double q0 = q1 * v + A1;
    const double h = -0.5 * q1;
    const double D = h * h - q0;
    if (D < 0) {
        nRoots = 1;
        return;
    }
    nRoots = 3;
    EosRoots[2] = h - std::sqrt(D);
    EosRoots[3] = h + std::sqrt(D);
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
