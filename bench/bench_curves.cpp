// The curve generator against plain loops of the same engine calls: a p - v isotherm at
// 0.9 Tc, a T - v isobar at 0.5 pc, the liquid branch of the p - v coexistence curve, the
// vapour-pressure curve of the equation of state, the h - T isobar and the residual-enthalpy
// isobar at 0.5 pc, 500 points each, and a full s - T diagram (six isobars and the
// coexistence curve), for propane with the Peng-Robinson equation (critical data and
// ideal-gas cp from ../shared/data/substances.csv: Perry 2-141, Poling); the s - T isobar at
// 500 and at 5000 points shows how a curve's cost grows with its points. The cp
// S-curve and the p - T inversion curve are reported without a baseline. The isentrope
// from (300 K, 100 kPa) to 500 kPa in the T - v diagram is reported with its point count,
// beside one target-state solve of its end point (each solve runs the batch calculation
// two times per Newton step).
#include "bench_propane.h"
#include "calculation/CalcBatch.h"
#include "calculation/CalculationData.h"
#include "curves/CaloricState.h"
#include "curves/CurveData.h"
#include "curves/CurveGenerator.h"
#include "curves/TargetStateSolver.h"
#include "diagram2d/Diagram.h"
#include "engine/CubicEos.h"
#include "engine/EosConstants.h"
#include "engine/ProgramData.h"
#include "engine/SaturationEos.h"
#include "engine/StateProperties.h"
#include "engine/Substance.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void SetPropane()
{
    SetPropanePengRobinson();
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

// x of the points of a curve.
std::vector<double> PointXs(const CurvePointList& points)
{
    std::vector<double> x;
    for (size_t i = 1; i < points.size(); ++i)
        x.push_back(points[i].x);
    return x;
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

constexpr AxisLimits HTRange{200, -1e6f, 450, 1e6f};
constexpr double IsobarP = 0.5 * 4248.0;

void HTIsobar(benchmark::State& state)
{
    SetPropane();
    for (auto _ : state)
        benchmark::DoNotOptimize(Curve(15, 2, HTRange, 0, IsobarP));
}

// Solves the state at every temperature of the 500-point isobar and hands its stable phase
// (0 liquid, 1 vapour) and volume to work.
template <typename Work>
void AlongIsobar(Work work)
{
    const double step = (HTRange.XMax - HTRange.XMin) / 500.0;
    for (int i = 0; i <= 500; ++i) {
        const double T = HTRange.XMin + i * step;
        StatePhase phase;
        if (SolvePhases(T, IsobarP, phase))
            work(T, phase.liquid ? 0 : 1, phase.liquid ? phase.vLiquid : phase.vVapour);
    }
}

// The state and its caloric functions at every temperature of the isobar.
void HTIsobarBaseline(benchmark::State& state)
{
    SetPropane();
    for (auto _ : state)
        AlongIsobar([](double T, int ph, double v) {
            CaloricFunctions f;
            benchmark::DoNotOptimize(EvaluateCaloric(T, IsobarP, v, ph, f));
        });
}

void ResidualEnthalpyIsobar(benchmark::State& state)
{
    SetPropane();
    for (auto _ : state)
        benchmark::DoNotOptimize(Curve(31, 2, HTRange, 0, IsobarP));
}

// The state and its residual functions at every temperature of the isobar.
void ResidualEnthalpyIsobarBaseline(benchmark::State& state)
{
    SetPropane();
    for (auto _ : state)
        AlongIsobar([](double T, int ph, double v) {
            Deriv1Array deriv1{};
            Deriv2Array deriv2{};
            CalcStateProperties(ph, T, IsobarP, v, deriv1, deriv2, CurveStateRows);
            benchmark::DoNotOptimize(CurveStateRows[ph][4]);
        });
}

// ---- the full s - T diagram ----
//
// Six isobars from 0.1 to 1.5 pc and both branches of the coexistence curve, 500 points per
// curve, over 200 .. 450 K; beside them the engine calls that give the same points: per
// isobar temperature the state and the functions of its phase, per isobar below pc the
// saturation temperature and both saturated states of the jump, per coexistence point the
// saturation pressure, the state there and the functions of both phases.
//
// Two runs, CPU-time medians of 10 repetitions in random order, one pinned core of a shared
// machine: the diagram 1.47 and 1.57 ms against 1.43 and 1.46 ms for its engine calls (1.03,
// 1.07), the code that searched the saturation state in every caloric evaluation and sorted
// by insertion 3.53 and 3.67 ms. The isobar at 5000 points 10.0 and 9.9 times the one at 500
// (before: 13.6 and 13.5).

constexpr AxisLimits STRange{200, -1e6f, 450, 1e6f};
constexpr double STIsobars[] = {0.1, 0.3, 0.5, 0.8, 1.0, 1.5}; // p / pc
constexpr double CoexistenceBranches[] = {0, 1};                // CurveParam: liquid, vapour

void STDiagram(benchmark::State& state)
{
    SetPropane();
    for (auto _ : state) {
        for (double pr : STIsobars)
            benchmark::DoNotOptimize(Curve(16, 2, STRange, 0, pr * CurSubstance.Pc));
        for (double branch : CoexistenceBranches) {
            CurveParam = branch;
            benchmark::DoNotOptimize(Curve(91, 5, STRange, 0, 0));
        }
    }
    CurveParam = 0;
}

// The functions of the liquid and of the vapour of a solved state.
void BothPhasesCaloric(double T, double p, const StatePhase& phase)
{
    CaloricFunctions f;
    benchmark::DoNotOptimize(EvaluateCaloric(T, p, phase.vLiquid, 0, f));
    benchmark::DoNotOptimize(EvaluateCaloric(T, p, phase.vVapour, 1, f));
}

void STDiagramBaseline(benchmark::State& state)
{
    SetPropane();
    // the temperatures of the coexistence points, the pressure is searched again as the curve does
    std::vector<double> coexistenceT;
    for (double branch : CoexistenceBranches) {
        CurveParam = branch;
        for (double T : PointXs(Curve(91, 5, STRange, 0, 0)))
            coexistenceT.push_back(T);
    }
    CurveParam = 0;
    const double step = (STRange.XMax - STRange.XMin) / 500.0;
    for (auto _ : state) {
        for (double pr : STIsobars) {
            const double p = pr * CurSubstance.Pc;
            for (int i = 500; i >= 0; --i) {
                const double T = STRange.XMin + i * step;
                StatePhase phase;
                CaloricFunctions f;
                if (SolvePhases(T, p, phase))
                    benchmark::DoNotOptimize(phase.liquid ? EvaluateCaloric(T, p, phase.vLiquid, 0, f)
                                                          : EvaluateCaloric(T, p, phase.vVapour, 1, f));
            }
            if (p >= CurSubstance.Pc)
                continue;
            double balance = 0, area1 = 0, area2 = 0;
            int err = 0;
            const double Tsat = CalcTsatEos(p, balance, area1, area2, 0, err);
            StatePhase saturated;
            if (err == 0 && SolvePhases(Tsat, p, saturated))
                BothPhasesCaloric(Tsat, p, saturated);
        }
        for (double T : coexistenceT) {
            const double p = Psat(T);
            StatePhase saturated;
            if (SolvePhases(T, p, saturated))
                BothPhasesCaloric(T, p, saturated);
        }
    }
}

// The s - T isobar at 0.5 pc with the points per curve of the argument: how the time grows
// with the points.
void STIsobarPoints(benchmark::State& state)
{
    SetPropane();
    PointsPerCurve = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Curve(16, 2, STRange, 0, IsobarP));
    PointsPerCurve = 500;
}

void CpSCurve(benchmark::State& state)
{
    SetPropane();
    SCurveRequest = true;
    constexpr AxisLimits CpRange{200, 0, 450, 5000};
    for (auto _ : state)
        benchmark::DoNotOptimize(Curve(19, 2, CpRange, 0, IsobarP));
    SCurveRequest = false;
}

void InversionPTCurve(benchmark::State& state)
{
    SetPropane();
    constexpr AxisLimits InversionRange{150, 0, 2000, 40000}; // T in K over p in kPa
    for (auto _ : state)
        benchmark::DoNotOptimize(Curve(105, 5, InversionRange, 0, 0));
}

// The vapour isentrope through (300 K, 100 kPa) and row 0 at that state.
void SetIsentrope()
{
    SetPropane();
    ExpData.assign(1, ExpDataRec{});
    ResultRows.assign(1, ResultRow{});
    CurDataRow = 0;
    ProcessLine = ProcessLineInfo{};
    ProcessLine.Kind = ProcessLineKind::Isentrope;
    ProcessLine.Phase = 1;
    ProcessLine.DiagramCode = 3; // T over v
    ProcessLine.RangeFrom = 100;
    ProcessLine.RangeTo = 500;
    ProcessLine.T1 = 300;
    ProcessLine.P1 = 100;
    ExpData[0].T = 300;
    ExpData[0].P = 100;
}

void IsentropeOverPressure(benchmark::State& state)
{
    SetIsentrope();
    constexpr AxisLimits Range{0.01f, 200, 30, 450};
    size_t points = 0;
    for (auto _ : state) {
        const CurvePointList line = Curve(210, 0, Range, 300, 0);
        points = line.size() - 1;
        benchmark::DoNotOptimize(line);
    }
    state.counters["points"] = static_cast<double>(points);
}

void SolveTargetState(benchmark::State& state)
{
    SetIsentrope();
    double p = 0;
    float percent = 0;
    int hasL = 0, hasV = 0, nRoots = 0;
    std::string status;
    if (!CalcBatch(8, 0, true, false, p, percent, hasL, hasV, nRoots, StateValues, status)) {
        state.SkipWithError("initial state not computed");
        return;
    }
    const double entropy = StateValues[Slot::VapourFirst + 2];
    double T2 = 0;
    for (auto _ : state) {
        ExpData[0].T = 300;
        ExpData[0].P = 500;
        int err = 0;
        SolveStateForTarget(1, 2, entropy, 1, T2, err, TargetBasis::Molar);
        benchmark::DoNotOptimize(T2);
    }
    state.counters["T2/K"] = T2;
}

} // namespace

BENCHMARK(HTIsobar)->Unit(benchmark::kMicrosecond);
BENCHMARK(HTIsobarBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(ResidualEnthalpyIsobar)->Unit(benchmark::kMicrosecond);
BENCHMARK(ResidualEnthalpyIsobarBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(STDiagram)->Unit(benchmark::kMillisecond);
BENCHMARK(STDiagramBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(STIsobarPoints)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CpSCurve)->Unit(benchmark::kMillisecond);
BENCHMARK(InversionPTCurve)->Unit(benchmark::kMillisecond);
BENCHMARK(IsentropeOverPressure)->Unit(benchmark::kMillisecond);
BENCHMARK(SolveTargetState)->Unit(benchmark::kMicrosecond);
BENCHMARK(PvIsotherm)->Unit(benchmark::kMicrosecond);
BENCHMARK(PvIsothermBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(TvIsobar)->Unit(benchmark::kMicrosecond);
BENCHMARK(TvIsobarBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(PvCoexistence)->Unit(benchmark::kMicrosecond);
BENCHMARK(PvCoexistenceBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(VaporPressure)->Unit(benchmark::kMicrosecond);
BENCHMARK(VaporPressureBaseline)->Unit(benchmark::kMicrosecond);
