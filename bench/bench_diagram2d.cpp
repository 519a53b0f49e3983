// The 2D chart: the nearest-point query and the whole read-out step that run on every mouse
// move, a full offscreen redraw of a busy diagram (also with its curve labels), the redraw
// after one curve is rewritten,
// and a diagram file saved and loaded again. The 2D window: one 500-point curve through "Draw curve" (with a
// stand-in generator), and one load of the window with its design dialog.
#include "diagram2d/Chart2DView.h"
#include "diagram2d/DiagramFile.h"
#include "diagram2d/Diagram.h"
#include "diagram2d/Graph2DServices.h"
#include "diagram2d/PointReadout.h"
#include "diagram2d/frmQGraph2D.h"
#include "diagram2d_design/frmQGraph2D_Gestaltung.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// One application for the whole run, kept until the process ends: destroying it among the
// static objects at exit would outlive the platform it belongs to.
QApplication& Application()
{
    static int argc = 1;
    static char name[] = "bench_diagram2d";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// An isotherm-like S-curve of n points, shifted per curve.
std::vector<ChartPoint> Curve(int n, int shift)
{
    std::vector<ChartPoint> points;
    for (int i = 0; i < n; ++i) {
        const double v = 0.05 + 2.0 * i / n;
        points.push_back({v, 8000 * std::exp(-v) * (1 + 0.3 * std::sin(6 * v)) + 50 * shift});
    }
    return points;
}

// A shown 800 x 600 view with the given curves and the 12 point sets of 40 points.
std::unique_ptr<Chart2DView> BusyView(int curves, int pointsPerCurve)
{
    Application();
    auto view = std::make_unique<Chart2DView>();
    view->resize(800, 600);
    view->show();
    ChartModel& chart = view->chart();
    chart.setBatchUpdate(true);
    for (int s = 1; s <= curves; ++s) {
        chart.series(1, s).setPoints(Curve(pointsPerCurve, s));
        chart.series(1, s).setLegendText("C." + std::to_string(s));
    }
    for (int s = 1; s <= 12; ++s) {
        chart.series(2, s).setPoints(Curve(40, s + 3));
        chart.series(2, s).setLinePattern(LinePattern::None);
        chart.series(2, s).setSymbolShape(s + 1);
    }
    chart.axis(AxisId::X).setGridPattern(LinePattern::Dotted);
    chart.axis(AxisId::Y).setGridPattern(LinePattern::Dotted);
    chart.legend().setShown(true);
    chart.setBatchUpdate(false);
    QApplication::processEvents();
    return view;
}

void BM_NearestPointOf24CurvesOf1200Points(benchmark::State& state)
{
    auto view = BusyView(24, 1200);
    const QPoint at = view->plotAreaRect().center();
    for (auto _ : state)
        benchmark::DoNotOptimize(view->nearestPoint(1, at));
}
BENCHMARK(BM_NearestPointOf24CurvesOf1200Points)->Unit(benchmark::kMicrosecond);

// What the mouse read-out asks on every move: the region, then the nearest curve point and
// the nearest measured point.
void BM_ReadoutStepOnAFullChart(benchmark::State& state)
{
    auto view = BusyView(24, 1200);
    const QPoint at = view->plotAreaRect().center();
    for (auto _ : state) {
        benchmark::DoNotOptimize(view->regionAt(at));
        benchmark::DoNotOptimize(IsPicked(view->nearestPoint(1, at), 1));
        benchmark::DoNotOptimize(IsPicked(view->nearestPoint(2, at), 2));
    }
}
BENCHMARK(BM_ReadoutStepOnAFullChart)->Unit(benchmark::kMicrosecond);

void BM_RedrawOf24CurvesAnd12PointSets(benchmark::State& state)
{
    auto view = BusyView(24, 500);
    ChartModel& chart = view->chart();
    int round = 0;
    for (auto _ : state)
        chart.header().setText("round " + std::to_string(++round)); // one full redraw
}
BENCHMARK(BM_RedrawOf24CurvesAnd12PointSets)->Unit(benchmark::kMillisecond);

// The same chart with the 24 curve labels shown: the curves lie a few pixels apart, so every
// label looks along its curve for a place off the others.
void BM_RedrawOf24LabelledCurves(benchmark::State& state)
{
    auto view = BusyView(24, 500);
    ChartModel& chart = view->chart();
    chart.setBatchUpdate(true);
    for (int n = 1; n <= 24; ++n) {
        ChartLabel label = chart.label(n);
        label.setAttachPoint(n, 400 - 10 * n);
        label.setText(std::to_string(n));
        label.setAnchor(LabelAnchor::Right | LabelAnchor::Above);
        label.setOffset(10);
        label.setShown(true);
    }
    chart.setBatchUpdate(false);
    int round = 0;
    for (auto _ : state)
        chart.header().setText("round " + std::to_string(++round)); // one full redraw
}
BENCHMARK(BM_RedrawOf24LabelledCurves)->Unit(benchmark::kMillisecond);

void BM_RedrawAfterOne500PointCurve(benchmark::State& state)
{
    auto view = BusyView(1, 500);
    ChartModel& chart = view->chart();
    int shift = 0;
    for (auto _ : state) {
        chart.setBatchUpdate(true);
        chart.series(1, 1).setPoints(Curve(500, ++shift % 7));
        chart.setBatchUpdate(false);
    }
}
BENCHMARK(BM_RedrawAfterOne500PointCurve)->Unit(benchmark::kMillisecond);

void BM_DiagramFileSaveAndLoad(benchmark::State& state)
{
    auto view = BusyView(24, 500);
    QTemporaryDir folder;
    const std::string path = folder.filePath("bench.oc2").toStdString();
    std::string error;
    for (auto _ : state) {
        ChartState loaded;
        if (!SaveDiagramFile(path, view->chart().state(), error) || !LoadDiagramFile(path, loaded, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_DiagramFileSaveAndLoad)->Unit(benchmark::kMillisecond);

// A p-V request over 0..1 m^3/kmol and 0..5000 kPa whose generator returns an isotherm-like
// curve of 500 points.
void RequestPvDiagram()
{
    Application();
    ConnectGraph2DDesign();
    Graph2DHooks.calcCurve = [](DiagramInfo&, CurvePointList& list, double, double, double, std::string& message,
                                bool& outside, int& status) {
        const std::vector<ChartPoint> curve = Curve(500, 0);
        list.assign(curve.size() + 1, CurvePoint{});
        list[0] = {static_cast<float>(curve.size()), 0, -1, 0};
        for (std::size_t i = 0; i < curve.size(); ++i)
            list[i + 1] = {static_cast<float>(curve[i].x / 2), static_cast<float>(curve[i].y), 300, 0};
        message.clear();
        outside = false;
        status = 0;
    };
    Diagram = DiagramInfo{};
    Diagram.DiagramType = 1;
    Diagram.CurveKind = 1;
    Diagram.AxisPairCode = "pv";
    Diagram.AxisRange = Diagram.TypedRange = {0, 0, 1, 5000};
}

void CloseGraph2D()
{
    if (Graph2D)
        Graph2D->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_Graph2DDraw500PointCurve(benchmark::State& state)
{
    RequestPvDiagram();
    frmQGraph2D& window = ShowGraph2D();
    QApplication::processEvents();
    for (auto _ : state) {
        window.cmdDraw_Click();
        QApplication::processEvents();
        state.PauseTiming();
        window.mnuSubDelKurv_Click(0);
        state.ResumeTiming();
    }
    CloseGraph2D();
}
BENCHMARK(BM_Graph2DDraw500PointCurve)->Unit(benchmark::kMillisecond);

void BM_Graph2DLoad(benchmark::State& state)
{
    RequestPvDiagram();
    for (auto _ : state) {
        ShowGraph2D();
        QApplication::processEvents();
        state.PauseTiming();
        CloseGraph2D();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Graph2DLoad)->Unit(benchmark::kMillisecond);

} // namespace
