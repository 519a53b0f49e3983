// The 3D surface at 81 x 81 points for propane with the Peng-Robinson equation (critical data
// and ideal-gas cp from ../shared/data/substances.csv: Perry 2-141, Poling): the p(v, T)
// surface with the flat two-phase region, the enthalpy surface beside the engine calls of its
// points, and painting the enthalpy grid with colour zones and contour lines into a
// 1200 x 900 image.
#include "bench_propane.h"
#include "curves/CaloricState.h"
#include "curves/Diagram3DRequest.h"
#include "diagram3d/SurfaceChartPainter.h"
#include "diagram3d/SurfaceComputation.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int Intervals = 80; // 81 points along each axis

constexpr Range3DLimits PressureRange{0.06f, 1.5f, 200, 450, 0, 8000};
constexpr Range3DLimits EnthalpyRange{0, 8000, 200, 450, OpenZMin, OpenZMax};

void BM_PressureSurfaceFlatRegion(benchmark::State& state)
{
    SetPropanePengRobinson();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcCurve3D(SurfaceKind::PressureVT, Intervals, Intervals, PressureRange, false));
}
BENCHMARK(BM_PressureSurfaceFlatRegion)->Unit(benchmark::kMillisecond);

void BM_EnthalpySurface(benchmark::State& state)
{
    SetPropanePengRobinson();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcCurve3D(SurfaceKind::Enthalpy, Intervals, Intervals, EnthalpyRange, false));
}
BENCHMARK(BM_EnthalpySurface)->Unit(benchmark::kMillisecond);

// The engine calls of the enthalpy surface's points, temperature outside and pressure inside:
// the state and the functions of its stable phase. Two runs (CPU-time medians of 10 in random
// order, one pinned core of a shared machine): the surface 1.33 and 1.43 ms against 1.31 and
// 1.40 ms for these calls (1.02, 1.02); filled pressure outside, with a saturation search in
// every caloric evaluation, it took 2.53 and 2.54 ms.
void BM_EnthalpySurfaceBaseline(benchmark::State& state)
{
    SetPropanePengRobinson();
    const float pStep = (EnthalpyRange.XMax - EnthalpyRange.XMin) / Intervals;
    const float TStep = (EnthalpyRange.YMax - EnthalpyRange.YMin) / Intervals;
    for (auto _ : state)
        for (int j = 0; j <= Intervals; ++j) {
            const double T = EnthalpyRange.YMin + j * static_cast<double>(TStep);
            for (int i = 0; i <= Intervals; ++i) {
                const double p = std::max(EnthalpyRange.XMin + i * static_cast<double>(pStep), 0.1);
                StatePhase phase;
                CaloricFunctions f;
                if (SolvePhases(T, p, phase))
                    benchmark::DoNotOptimize(phase.liquid ? EvaluateCaloric(T, p, phase.vLiquid, 0, f)
                                                          : EvaluateCaloric(T, p, phase.vVapour, 1, f));
            }
        }
}
BENCHMARK(BM_EnthalpySurfaceBaseline)->Unit(benchmark::kMillisecond);

void BM_PaintZonesAndContours(benchmark::State& state)
{
    SetPropanePengRobinson();
    SurfaceChart3DSettings s;
    s.data.grid = CalcCurve3D(SurfaceKind::Enthalpy, Intervals, Intervals, EnthalpyRange, false);
    s.data.rowOrigin = EnthalpyRange.XMin;
    s.data.rowStep = (EnthalpyRange.XMax - EnthalpyRange.XMin) / Intervals;
    s.data.columnOrigin = EnthalpyRange.YMin;
    s.data.columnStep = (EnthalpyRange.YMax - EnthalpyRange.YMin) / Intervals;
    s.chartArea.rect = QRect(0, 25, 1120, 860);
    s.view.rotation = -35;
    s.surface.solid = s.surface.shaded = true;
    s.contour.zoned = s.contour.contoured = true;
    s.contour.levelCount = 25;
    for (Axis3D& axis : s.axes)
        axis.gridXY = axis.gridXZ = axis.gridYZ = true;
    const QSize size(1200, 900);
    QImage image(size, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        SurfaceChartPainter(s).paint(painter, size);
    }
}
BENCHMARK(BM_PaintZonesAndContours)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Text needs a GUI application; the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
