// Cost of the equation-of-state procedures for Peng-Robinson (propane), beside a plain
// textbook Peng-Robinson state at T and p (cubic in Z by Cardano, largest root, no phase
// logic) measured in the same run as the baseline.
#include "engine/CubicEos.h"
#include "engine/EosConstants.h"
#include "engine/ProgramData.h"
#include "engine/StateTp.h"
#include "engine/Substance.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

constexpr double Tc = 369.83, Pc = 4248.0, Omega = 0.1523;

void SelectPengRobinson()
{
    CurSubstance.Tc = Tc;
    CurSubstance.Pc = Pc;
    CurSubstance.Omega = Omega;
    CurSubstance.M = 44.0956f;
    EosNo = 6;
    VirialMode = false;
    int err = 0;
    CalcEosConstants(6, err);
}

void StateTp(benchmark::State& state, double T, double p)
{
    SelectPengRobinson();
    int hasL = 0, hasV = 0, nRoots = 0, err = 0;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, balance = 0, area1 = 0, area2 = 0;
    std::string msg;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        CalcStateTp(T, p, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, balance,
                    area1, area2, msg, err);
        benchmark::DoNotOptimize(vV);
    }
}

// Superheated vapour at 351 K, 850 kPa (one root), vapour at 300 K, 500 kPa (three roots and
// the equal-area test), liquid at 300 K, 3000 kPa, supercritical at 400 K, 6000 kPa.
void BM_CalcStateTp_PR_Vapour(benchmark::State& s) { StateTp(s, 351, 850); }
void BM_CalcStateTp_PR_VapourThreeRoots(benchmark::State& s) { StateTp(s, 300, 500); }
void BM_CalcStateTp_PR_Liquid(benchmark::State& s) { StateTp(s, 300, 3000); }
void BM_CalcStateTp_PR_Supercritical(benchmark::State& s) { StateTp(s, 400, 6000); }

void BM_SolveCubicEos_PR(benchmark::State& state)
{
    SelectPengRobinson();
    CalcEosParamsT(300);
    int nRoots = 0, err = 0;
    double p = 500;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        SolveCubicEos(300, p, nRoots, err);
        benchmark::DoNotOptimize(EosRoots);
    }
}

void BM_CalcEosParamsT_PR(benchmark::State& state)
{
    SelectPengRobinson();
    double T = 300;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        CalcEosParamsT(T);
        benchmark::DoNotOptimize(EosA);
    }
}

// Textbook Peng-Robinson: A = a p / (R T)^2, B = b p / (R T),
// Z^3 - (1 - B) Z^2 + (A - 3 B^2 - 2 B) Z - (A B - B^2 - B^3) = 0, largest real root.
double TextbookPengRobinsonVolume(double T, double p)
{
    constexpr double R = 8.31451;
    const double t = std::cbrt(13 + std::pow(2.0, 4.5));
    const double omegaB = -1.0 / 32 - 21 / (32 * t) + 3 * t / 32;
    const double omegaA = 10.0 / 3 * omegaB * omegaB + 4.0 / 3 * omegaB + 1.0 / 3;
    const double m = 0.37464 + 1.54226 * Omega - 0.26992 * Omega * Omega;
    const double alphaRoot = 1 + m * (1 - std::sqrt(T / Tc));
    const double a = omegaA * R * R * Tc * Tc / Pc * alphaRoot * alphaRoot;
    const double b = omegaB * R * Tc / Pc;
    const double A = a * p / (R * R * T * T), B = b * p / (R * T);
    const double c2 = -(1 - B), c1 = A - 3 * B * B - 2 * B, c0 = -(A * B - B * B - B * B * B);
    // depressed cubic y^3 + P y + Q = 0 with Z = y - c2 / 3
    const double P = c1 - c2 * c2 / 3;
    const double Q = 2 * c2 * c2 * c2 / 27 - c2 * c1 / 3 + c0;
    const double disc = Q * Q / 4 + P * P * P / 27;
    double y;
    if (disc > 0) {
        y = std::cbrt(-Q / 2 + std::sqrt(disc)) + std::cbrt(-Q / 2 - std::sqrt(disc));
    } else {
        const double r = std::sqrt(-P / 3);
        y = 2 * r * std::cos(std::acos(-Q / (2 * r * r * r)) / 3);
    }
    return (y - c2 / 3) * R * T / p;
}

void BM_Textbook_PR_Vapour(benchmark::State& state)
{
    double T = 351;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(TextbookPengRobinsonVolume(T, 850));
    }
}

} // namespace

BENCHMARK(BM_CalcStateTp_PR_Vapour);
BENCHMARK(BM_CalcStateTp_PR_VapourThreeRoots);
BENCHMARK(BM_CalcStateTp_PR_Liquid);
BENCHMARK(BM_CalcStateTp_PR_Supercritical);
BENCHMARK(BM_SolveCubicEos_PR);
BENCHMARK(BM_CalcEosParamsT_PR);
BENCHMARK(BM_Textbook_PR_Vapour);
