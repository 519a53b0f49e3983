// The surface chart drawn offscreen: holes, bad values, the batch-update switch, and the
// view changed through its mouse action map. Images are judged by a few pixels' colours.
#include "diagram3d/SurfaceChart3D.h"
#include "diagram3d/SurfaceChartPainter.h"
#include "mouse_support.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

const QColor Green(0, 200, 0);

// A flat surface z = 0.5 over [0, 1]^2 in 5 x 5 points, seen from straight above, drawn in
// plain green without mesh lines, shading, body or grid lines.
class SurfaceChartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart = std::make_unique<SurfaceChart3D>();
        chart->resize(400, 300);
        SurfaceChart3DSettings& s = chart->settings();
        s.data.grid = SurfaceGrid(5, 5, 0.5f);
        s.data.rowStep = s.data.columnStep = 0.25;
        s.chartArea.rect = QRect(0, 0, 400, 300);
        s.view.rotation = 0;
        s.view.elevation = 90;
        s.surface.meshShown = false;
        s.surface.foreground = Green;
    }

    QColor pixelAt(const QImage& image, double x, double y, double z) const
    {
        return image.pixelColor(chart->projectData(x, y, z).toPoint());
    }

    int pixelsOf(const QImage& image, const QColor& colour) const
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == colour;
        return count;
    }

    std::unique_ptr<SurfaceChart3D> chart;
};

} // namespace

TEST_F(SurfaceChartTest, HoleLeavesItsCellsUnpainted)
{
    chart->settings().data.grid.at(2, 2) = SurfaceHole;
    const QImage image = chart->image();
    // The four cells around the hole: background at their centres.
    for (double x : {0.375, 0.625})
        for (double y : {0.375, 0.625})
            EXPECT_EQ(pixelAt(image, x, y, 0.5), QColor(Qt::white)) << x << " " << y;
    // Every other cell: the surface's colour.
    for (double x : {0.125, 0.875})
        for (double y : {0.125, 0.375, 0.875})
            EXPECT_EQ(pixelAt(image, x, y, 0.5), Green) << x << " " << y;
}

TEST_F(SurfaceChartTest, LowerSideShowsTheBackgroundColour)
{
    chart->settings().view.elevation = -90; // from below
    chart->settings().surface.background = QColor(200, 0, 0);
    EXPECT_EQ(pixelAt(chart->image(), 0.125, 0.125, 0.5), QColor(200, 0, 0));
}

TEST_F(SurfaceChartTest, ZonesAndContoursFollowTheHeight)
{
    SurfaceChart3DSettings& s = chart->settings();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            s.data.grid.at(r, c) = static_cast<float>(r); // z = 4 x
    s.contour.zoned = true;
    s.contour.levelCount = 3; // levels at z = 4/3 and 8/3, inside the cells
    const QImage zoned = chart->image();
    // Low x in the blue zone, high x in the red one.
    EXPECT_EQ(pixelAt(zoned, 0.1, 0.5, 0.4).rgb(), SurfaceChartPainter::zoneColor(0, 3).rgb());
    EXPECT_EQ(pixelAt(zoned, 0.5, 0.5, 2).rgb(), SurfaceChartPainter::zoneColor(1, 3).rgb());
    EXPECT_EQ(pixelAt(zoned, 0.9, 0.5, 3.6).rgb(), SurfaceChartPainter::zoneColor(2, 3).rgb());
    EXPECT_EQ(pixelsOf(zoned, Green), 0);
    s.contour.zoned = false;
    s.contour.contoured = true;
    const QImage lines = chart->image();
    // The level z = 4/3 runs along x = 1/3 across the surface.
    const QPoint onLine = chart->projectData(1.0 / 3, 0.5, 4.0 / 3).toPoint();
    int dark = 0;
    for (int dx = -1; dx <= 1; ++dx)
        dark += lines.pixelColor(onLine + QPoint(dx, 0)) == QColor(Qt::black);
    EXPECT_GT(dark, 0);
    EXPECT_EQ(pixelAt(lines, 0.125, 0.5, 0.5), Green);
}

TEST_F(SurfaceChartTest, AllHoleGridShowsTheEmptyCube)
{
    chart->settings().data.grid = SurfaceGrid(5, 5, SurfaceHole);
    chart->settings().view.elevation = 30;
    const QImage image = chart->image();
    EXPECT_EQ(pixelsOf(image, Green), 0);
    const AxisRange3D z = chart->axisRange(Axis3DIndex::Z);
    EXPECT_DOUBLE_EQ(z.min, 0);
    EXPECT_DOUBLE_EQ(z.max, 1);
    EXPECT_LT(pixelsOf(image, Qt::white), image.width() * image.height()); // edges and numbers
}

TEST_F(SurfaceChartTest, NonFiniteValuesAndEmptyRangesStayOutOfTheAxes)
{
    SurfaceChart3DSettings& s = chart->settings();
    s.data.grid.at(0, 0) = INFINITY;
    s.data.grid.at(1, 0) = -INFINITY;
    s.data.grid.at(2, 0) = 3;
    s.data.grid.at(3, 0) = s.data.holeValue;
    const AxisRange3D z = chart->axisRange(Axis3DIndex::Z);
    EXPECT_DOUBLE_EQ(z.min, 0.5);
    EXPECT_DOUBLE_EQ(z.max, 3);
    s.axes[Axis3DIndex::X].automaticMinimum = s.axes[Axis3DIndex::X].automaticMaximum = false;
    s.axes[Axis3DIndex::X].minimum = s.axes[Axis3DIndex::X].maximum = 5; // a zero range
    s.axes[Axis3DIndex::Y].automaticMinimum = false;
    s.axes[Axis3DIndex::Y].minimum = NAN;
    EXPECT_GT(chart->axisRange(Axis3DIndex::X).span(), 0);
    EXPECT_TRUE(std::isfinite(chart->axisRange(Axis3DIndex::Y).span()));
    EXPECT_FALSE(chart->image().isNull());
}

TEST_F(SurfaceChartTest, BatchUpdateRedrawsOnceWhenItEnds)
{
    chart->show();
    QApplication::processEvents();
    const int before = chart->drawCount();
    ASSERT_GT(before, 0);
    chart->setBatchUpdate(true);
    chart->setBatchUpdate(true); // on again changes nothing
    chart->settings().view.rotation = 10;
    chart->settings().surface.shaded = true;
    chart->repaint();
    QApplication::processEvents();
    EXPECT_EQ(chart->drawCount(), before);
    chart->setBatchUpdate(false);
    QApplication::processEvents();
    EXPECT_EQ(chart->drawCount(), before + 1);
    chart->setBatchUpdate(false);
    QApplication::processEvents();
    EXPECT_EQ(chart->drawCount(), before + 1);
}

TEST_F(SurfaceChartTest, DragsRunTheirMappedActions)
{
    for (const MouseActionEntry& entry : DragActionMap(ChartAction::Rotate))
        chart->addAction(entry);
    const View3D start = chart->settings().view;
    mouse::drag(chart.get(), {100, 100}, {110, 95});
    EXPECT_DOUBLE_EQ(chart->settings().view.rotation, start.rotation + 10 * SurfaceChart3D::DegreesPerPixel);
    EXPECT_DOUBLE_EQ(chart->settings().view.elevation, start.elevation - 5 * SurfaceChart3D::DegreesPerPixel);
    // Escape with the button held takes the view back to where the drag began.
    const View3D dragged = chart->settings().view;
    mouse::press(chart.get(), {100, 100});
    mouse::move(chart.get(), {140, 100});
    mouse::key(chart.get(), Qt::Key_Escape);
    mouse::release(chart.get(), {140, 100});
    EXPECT_DOUBLE_EQ(chart->settings().view.rotation, dragged.rotation);
    // A move without the button does nothing; an empty map leaves every drag without effect.
    mouse::move(chart.get(), {10, 10}, Qt::NoButton);
    chart->clearActionMap();
    mouse::drag(chart.get(), {100, 100}, {200, 200});
    EXPECT_DOUBLE_EQ(chart->settings().view.rotation, dragged.rotation);
}

TEST_F(SurfaceChartTest, ShiftEnlargeZoomAndReset)
{
    using namespace ChartAction;
    chart->callAction(Begin, 100, 100);
    chart->callAction(Shift, 130, 90);
    chart->callAction(End, 130, 90);
    EXPECT_DOUBLE_EQ(chart->settings().view.shiftX, 30);
    EXPECT_DOUBLE_EQ(chart->settings().view.shiftY, -10);
    chart->callAction(Begin, 100, 100);
    chart->callAction(Enlarge, 100, 100 - SurfaceChart3D::PixelsPerDoubling);
    chart->callAction(End, 0, 0);
    EXPECT_DOUBLE_EQ(chart->settings().view.scale, 2);
    chart->callAction(Reset, 0, 0);
    EXPECT_DOUBLE_EQ(chart->settings().view.scale, 1);
    EXPECT_DOUBLE_EQ(chart->settings().view.shiftX, 0);

    // Zooming into the rectangle around the point at (0.75, 0.75) brings it to the centre.
    const QPointF target = chart->projectData(0.75, 0.75, 0.5);
    chart->callAction(ZoomBegin, int(target.x()) - 40, int(target.y()) - 30);
    chart->callAction(ZoomFollow, int(target.x()) + 40, int(target.y()) + 30);
    chart->callAction(ZoomFinish, int(target.x()) + 40, int(target.y()) + 30);
    EXPECT_NEAR(chart->settings().view.scale, 5, 1e-9); // 400 / 80, 300 / 60
    const QPointF centre = chart->projectData(0.75, 0.75, 0.5);
    EXPECT_NEAR(centre.x(), 200, 4);
    EXPECT_NEAR(centre.y(), 150, 4);
    // A rectangle of a pixel or two zooms nothing.
    chart->callAction(ZoomBegin, 10, 10);
    chart->callAction(ZoomFinish, 11, 11);
    EXPECT_NEAR(chart->settings().view.scale, 5, 1e-9);
    EXPECT_FALSE(chart->callAction(12, 0, 0));
}

TEST_F(SurfaceChartTest, MeshLinesRunAlongTheirDirectionAtTheirSpacing)
{
    SurfaceChart3DSettings& s = chart->settings();
    s.surface.meshShown = true;
    s.surface.xMesh = true; // lines of constant y
    s.surface.yMesh = false;
    s.surface.xMeshSpacing = 2;
    auto darkNear = [&](const QImage& image, double x, double y) {
        const QPoint at = chart->projectData(x, y, 0.5).toPoint();
        for (int d = -1; d <= 1; ++d)
            if (image.pixelColor(at + QPoint(0, d)) == QColor(Qt::black))
                return true;
        return false;
    };
    const QImage everySecond = chart->image();
    EXPECT_TRUE(darkNear(everySecond, 0.375, 0.5));  // column 2
    EXPECT_FALSE(darkNear(everySecond, 0.375, 0.25)); // column 1 left out
    EXPECT_FALSE(darkNear(everySecond, 0.5, 0.375));  // no lines of constant x
    for (int spacing : {0, 1}) {
        s.surface.xMeshSpacing = spacing;
        EXPECT_TRUE(darkNear(chart->image(), 0.375, 0.25)) << spacing;
    }
}

TEST_F(SurfaceChartTest, TransparentSurfaceLetsTheBackgroundThrough)
{
    chart->settings().surface.transparent = true;
    const QColor seen = pixelAt(chart->image(), 0.125, 0.125, 0.5);
    EXPECT_GT(seen.red(), 0);           // white shows through
    EXPECT_LT(seen.red(), 255);
    EXPECT_GT(seen.green(), seen.red()); // over the green surface
}

// Painted: the ceiling projection lay over the surface and tinted it; it stands behind the
// surface, so seen from above the surface keeps its own colour.
TEST_F(SurfaceChartTest, TheCeilingProjectionLiesBehindTheSurface)
{
    SurfaceChart3DSettings& s = chart->settings();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            s.data.grid.at(r, c) = static_cast<float>(r);
    s.contour.levelCount = 3;
    s.ceiling.zones = true;
    s.ceiling.contours = true;
    const QImage image = chart->image();
    for (double x : {0.1, 0.5, 0.9})
        EXPECT_EQ(pixelAt(image, x, 0.4, 4 * x), Green) << x;
}

// The numbers of the axes never touch each other, from any side, and none stands where the z
// scale would go on: the p axis's 0 of an enthalpy surface sat under the z axis's numbers, so
// that the z scale seemed to end "..., -10000, 0".
TEST_F(SurfaceChartTest, AxisNumbersOfDifferentAxesNeverOverlap)
{
    SurfaceChart3DSettings& s = chart->settings();
    chart->resize(800, 550);
    s.chartArea.rect = QRect(0, 0, 800, 550);
    s.data.grid = SurfaceGrid(6, 6, 0.0f);
    s.data.rowOrigin = 0; // p from 0 to 7000 kPa
    s.data.rowStep = 1400;
    s.data.columnOrigin = 280; // T from 280 to 500 K
    s.data.columnStep = 44;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            s.data.grid.at(r, c) = -15000.0f + 8000.0f * static_cast<float>(c) + 1000.0f * static_cast<float>(r);
    int checked = 0;
    for (double elevation : {10.0, 30.0, 60.0})
        for (double rotation = 0; rotation < 360; rotation += 15) {
            s.view.elevation = elevation;
            s.view.rotation = rotation;
            const auto numbers = SurfaceChartPainter(s).axisNumberBoxes();
            ASSERT_GT(numbers.size(), 6u) << rotation;
            std::vector<QRectF> z;
            for (const auto& n : numbers)
                if (n.axis == Axis3DIndex::Z)
                    z.push_back(n.box);
            ASSERT_GE(z.size(), 2u);
            // The z scale one step on beyond its lowest and its highest number.
            const QPointF step = z[1].center() - z[0].center();
            const QRectF zScale = z.front().translated(-step) | z.back().translated(step) | z.front() | z.back();
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(numbers[i].box.intersects(numbers[j].box)) << elevation << " " << rotation;
                if (numbers[i].axis != Axis3DIndex::Z) {
                    EXPECT_FALSE(numbers[i].box.intersects(zScale)) << elevation << " " << rotation << ": " << i;
                }
            }
            ++checked;
        }
    EXPECT_EQ(checked, 72);
}
