// The Gibbs enthalpy surface of the sample project (propane, Peng-Robinson, h = 0 and s = 0
// for the ideal gas at 298.15 K and 101.325 kPa, polynomial ideal-gas cp) as the "&3D Graph..."
// menu opens it, against an independent Peng-Robinson calculation of g = h - T s (textbook
// departure functions with the database's Tc = 369.83 K, pc = 4248 kPa, omega = 0.1523, the
// stable phase by the lower fugacity), at the grid points of the default range
// (p 0 .. 1.8 pc, the first column at 0.1 kPa; T 0.75 Tc .. 1.4 Tc).
#include "MainProgramTestSupport.h"
#include "curves/Diagram3DRequest.h"
#include "diagram3d/SurfaceChartPainter.h"
#include "diagram3d/frmGraph3D.h"

#include <QMenu>

#include <algorithm>

namespace {

struct GibbsPoint {
    int row, column; // p = row * 1.8 pc / 65 (0.1 kPa in row 0), T = 0.75 Tc + column * 0.65 Tc / 50
    double g;        // kJ/kmol
};
constexpr GibbsPoint IndependentGibbs[] = {
    {0, 0, -16014.870},  // 0.1 kPa, 277.37 K, gas
    {0, 50, -35524.671}, // 0.1 kPa, 517.76 K
    {1, 0, 236.079},     // 117.64 kPa, 277.37 K, gas
    {32, 25, 9799.995},  // 3764.38 kPa, 397.57 K, supercritical
    {65, 0, 4093.266},   // 7646.4 kPa, 277.37 K, liquid
    {65, 50, 11954.708}, // 7646.4 kPa, 517.76 K
};

class Graph3DSampleValues : public MainProgram {};

// The values are those of the state functions; the open z limits of the caloric surfaces
// let the z axis span them all, from the deep values at 0.1 kPa up, and clip none.
TEST_F(Graph3DSampleValues, GibbsSurfaceHoldsTheIndependentValuesAndItsZAxisSpansThem)
{
    start({programFile("Sample.QC6")});
    closeProjectInformation();
    emit window->findChild<QMenu*>(QStringLiteral("mnu3D"))->aboutToShow();
    window->menuItem(QStringLiteral("mnu3DSub(8)"))->trigger();
    settle();
    frmGraph3D* graph = LoadedGraph3D();
    ASSERT_NE(graph, nullptr);
    const SurfaceChart3DSettings& settings = std::as_const(*graph->Chart3D1).settings();
    const SurfaceGridData& data = settings.data;
    ASSERT_EQ(data.grid.rows, 66);
    ASSERT_EQ(data.grid.columns, 51);
    for (const GibbsPoint& point : IndependentGibbs)
        EXPECT_NEAR(data.grid.at(point.row, point.column), point.g, 0.5)
            << "p " << data.x(point.row) << " kPa, T " << data.y(point.column) << " K";

    const AxisRange3D z = SurfaceChartPainter(settings).axisRange(Axis3DIndex::Z);
    EXPECT_NEAR(z.min, IndependentGibbs[1].g, 0.5);
    EXPECT_DOUBLE_EQ(z.max, *std::max_element(data.grid.values.begin(), data.grid.values.end()));
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace
