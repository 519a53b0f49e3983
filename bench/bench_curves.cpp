// The curve generator against plain loops of the same engine calls: a p - v isotherm at
// 0.9 Tc, a T - v isobar at 0.5 pc, the liquid branch of the p - v coexistence curve and
// the vapour-pressure curve of the equation of state, 500 points each, for propane with
// the Peng-Robinson equation (critical data from ../shared/data/substances.csv, Perry 2-141).
#include "curves/CurveData.h"
#include "curves/CurveGenerator.h"
#include "diagram2d/Diagram.h"
#include "engine/CubicEos.h"
#include "engine/EosConstants.h"
#include "engine/ProgramData.h"
#include "engine/SaturationEos.h"
#include "engine/Substance.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int PengRobinson = 6;

void SetPropane()
{
    CurSubstance = SubstanceRecord{};
    CurSubstance.Name = "Propane";
    CurSubstance.M = 44.0956f;
    CurSubstance.Tc = 369.83;
    CurSubstance.Pc = 4248.0;
    CurSubstance.RhoC = 220.478;
    CurSubstance.Omega = 0.1523;
    CurSubstance.Ttp = 85.47f;
    EosNo = PengRobinson;
    VirialMode = false;
    int err = 0;
    CalcEosConstants(PengRobinson, err);
    GlobalConcept = true;
    VolumeUnit = 0;
    EnergyUnit = 0;
    PointsPerCurve = 500;
    OptCurveTpRestricted = false;
    TieLineRequest = SCurveRequest = false;
    CurveParam = 0;
}

CurvePointList Curve(int type, int kind, AxisLimits range, double T, double p)
{
    Diagram.DiagramType = type;
    Diagram.CurveKind = kind;
    Diagram.AxisRange = range;
    CurvePointList points;
    std::string message;
    bool allOutside = false;
    int status = 0;
    CalcCurve(Diagram, points, T, p, 0, message, allOutside, status);
    return points;
}

constexpr AxisLimits PvRange{0.06f, 0, 2.0f, 6000};
constexpr AxisLimits TvRange{0.06f, 200, 2.0f, 450};
constexpr AxisLimits PTRange{150, 0, 380, 5000};

double Psat(double T)
{
    double balance = 0, area1 = 0, area2 = 0;
    int err = 0;
    return CalcPsatEos(T, balance, area1, area2, err);
}

void PvIsotherm(benchmark::State& state)
{
    SetPropane();
    const double T = 0.9 * CurSubstance.Tc;
    for (auto _ : state)
        benchmark::DoNotOptimize(Curve(1, 1, PvRange, T, 0));
}

void PvIsothermBaseline(benchmark::State& state)
{
    SetPropane();
    const double T = 0.9 * CurSubstance.Tc;
    const double step = (PvRange.XMax - PvRange.XMin) / 500.0;
    for (auto _ : state) {
        CalcEosParamsT(T);
        benchmark::DoNotOptimize(Psat(T));
        for (int i = 0; i <= 500; ++i) {
            int err = 0;
            benchmark::DoNotOptimize(CalcPressureEos(T, PvRange.XMin + i * step, err));
        }
    }
}

void TvIsobar(benchmark::State& state)
{
    SetPropane();
    const double p = 0.5 * CurSubstance.Pc;
    for (auto _ : state)
        benchmark::DoNotOptimize(Curve(3, 2, TvRange, 0, p));
}

void TvIsobarBaseline(benchmark::State& state)
{
    SetPropane();
    const double p = 0.5 * CurSubstance.Pc;
    const double step = (TvRange.YMax - TvRange.YMin) / 500.0;
    for (auto _ : state) {
        double balance = 0, area1 = 0, area2 = 0;
        int err = 0;
        benchmark::DoNotOptimize(CalcTsatEos(p, balance, area1, area2, 0, err));
        for (int i = 0; i <= 500; ++i) {
            const double T = TvRange.YMin + i * step;
            int nRoots = 0;
            CalcEosParamsT(T);
            SolveCubicEos(T, p, nRoots, err);
            benchmark::DoNotOptimize(EosRoots[1]);
        }
    }
}

// Temperatures of the points of a curve (their first markers).
std::vector<double> MarkerTemperatures(const CurvePointList& points)
{
    std::vector<double> T;
    for (size_t i = 1; i < points.size(); ++i)
        T.push_back(points[i].Z1);
    return T;
}

void PvCoexistence(benchmark::State& state)
{
    SetPropane();
    for (auto _ : state)
        benchmark::DoNotOptimize(Curve(6, 5, PvRange, 0, 0));
}

void PvCoexistenceBaseline(benchmark::State& state)
{
    SetPropane();
    const std::vector<double> temperatures = MarkerTemperatures(Curve(6, 5, PvRange, 0, 0));
    for (auto _ : state)
        for (double T : temperatures)
            benchmark::DoNotOptimize(Psat(T));
}

void VaporPressure(benchmark::State& state)
{
    SetPropane();
    for (auto _ : state)
        benchmark::DoNotOptimize(Curve(9, 5, PTRange, 0, 0));
}

void VaporPressureBaseline(benchmark::State& state)
{
    SetPropane();
    const double step = (PTRange.XMax - PTRange.XMin) / 500.0;
    for (auto _ : state)
        for (double T = CurSubstance.Tc; T >= PTRange.XMin; T -= step)
            benchmark::DoNotOptimize(Psat(T));
}

} // namespace

BENCHMARK(PvIsotherm)->Unit(benchmark::kMicrosecond);
BENCHMARK(PvIsothermBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(TvIsobar)->Unit(benchmark::kMicrosecond);
BENCHMARK(TvIsobarBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(PvCoexistence)->Unit(benchmark::kMicrosecond);
BENCHMARK(PvCoexistenceBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(VaporPressure)->Unit(benchmark::kMicrosecond);
BENCHMARK(VaporPressureBaseline)->Unit(benchmark::kMicrosecond);
