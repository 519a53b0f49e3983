// The chart view offscreen: what its grab shows (point order, holes, hidden series), the
// queries of the mouse handlers (nearest point, regions, label places) and the zoom box
// driven by the mouse as a user drags it.
#include "diagram2d/Chart2DView.h"
#include "diagram2d/DiagramFile.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const ChartColor Red = RgbColor(255, 0, 0);

// The bounds accept red that is slightly mixed by edge smoothing but reject black, for its low
// red, and white, for its high green and blue.
bool IsRed(const QColor& c)
{
    return c.red() > 200 && c.green() < 90 && c.blue() < 90;
}

// The tests share a shown 640 by 480 view whose X and Y axes both run from 0 to 4. They draw red
// curves, grab the view as an image and look up the pixel where a data point should lie, or send
// mouse events to the child widgets as a user would cause them. Positions are given in pixels of
// the view throughout.
class ChartViewTest : public ::testing::Test {
protected:
    Chart2DView view;

    void SetUp() override
    {
        view.resize(640, 480);
        view.show();
        // Without an active window no widget has the keyboard focus, and the Esc test needs one to
        // send its key to.
        QApplication::setActiveWindow(&view);
        QApplication::processEvents();
        setRange(0, 4, 0, 4);
    }

    ChartModel& chart() { return view.chart(); }

    // Data limits and shown limits are set alike, so a later resetZoom() comes back to this same
    // range. The batch turns the eight writes into one redraw.
    void setRange(double xMin, double xMax, double yMin, double yMax)
    {
        chart().setBatchUpdate(true);
        for (auto [id, min, max] : {std::tuple{AxisId::X, xMin, xMax}, std::tuple{AxisId::Y, yMin, yMax}}) {
            chart().axis(id).setDataMin(min);
            chart().axis(id).setDataMax(max);
            chart().axis(id).setMin(min);
            chart().axis(id).setMax(max);
        }
        chart().setBatchUpdate(false);
    }

    void drawRed(int series, std::vector<ChartPoint> points)
    {
        chart().setBatchUpdate(true);
        chart().series(1, series).setPoints(std::move(points));
        chart().series(1, series).setLineColor(Red);
        // Three pixels of width let a probe that is rounded to a whole pixel still land on the
        // line.
        chart().series(1, series).setLineWidth(3);
        chart().setBatchUpdate(false);
    }

    QImage grab()
    {
        // Pending events are handled first, so that the grab shows the latest change.
        QApplication::processEvents();
        return view.grab().toImage();
    }

    // Data coordinates are mapped by the view and rounded to the nearest pixel. This takes image
    // pixels and view pixels as the same, which holds at a device pixel ratio of 1.
    QColor pixelAt(const QImage& image, double x, double y)
    {
        const QPointF p = view.dataToPixel(x, y);
        return image.pixelColor(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
    }

    // A mouse event at a pixel of the view, delivered to the widget under it.
    void mouse(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // The events go to the child under the position, as real ones would, with the position
        // converted to that child's own coordinates. The assertion leaves only this helper when no
        // child is there; the calling test goes on with a recorded failure.
        QWidget* target = view.childAt(at);
        ASSERT_NE(target, nullptr);
        const QPoint local = target->mapFrom(&view, at);
        QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons, Qt::NoModifier);
        // sendEvent() returns after the handlers have run, so the effects can be checked at once.
        QApplication::sendEvent(target, &event);
    }

    // Follows Qt's rules for the button arguments: a move names no button but lists the left one
    // as held, and the release names the left button and no longer lists it.
    void drag(const QPoint& from, const QPoint& to)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
};

// Points 1, 3, 2 are joined in that order, not sorted by x.
TEST_F(ChartViewTest, ACurveKeepsItsPointOrderOnScreen)
{
    // Sorted by x, the curve would run (1,1), (2,3), (3,2). The probe at (2.5, 2.5) is red in
    // either order, so the other two probes decide the test.
    drawRed(1, {{1, 1}, {3, 2}, {2, 3}});
    const QImage image = grab();
    EXPECT_TRUE(IsRed(pixelAt(image, 2, 1.5)));    // on (1,1)-(3,2)
    EXPECT_TRUE(IsRed(pixelAt(image, 2.5, 2.5)));  // on (3,2)-(2,3)
    EXPECT_FALSE(IsRed(pixelAt(image, 1.5, 2)));   // on (1,1)-(2,3), drawn only when sorted
}

TEST_F(ChartViewTest, AHoleSplitsALineInTwo)
{
    drawRed(2, {{0.5, 1}, {1, 1}, {1.5, HoleValue}, {3, 1}, {3.5, 1}});
    const QImage image = grab();
    for (double x : {0.5, 1.0, 3.0, 3.5})
        EXPECT_TRUE(IsRed(pixelAt(image, x, 1))) << x;
    // The gap is probed from 1.25 to 2.75, a little away from the ends at 1 and 3, where the line
    // width could still colour a pixel. The step of 0.125 is exact in binary, so the last position
    // is reached.
    for (double x = 1.25; x <= 2.75; x += 0.125)
        EXPECT_FALSE(IsRed(pixelAt(image, x, 1))) << x;
}

TEST_F(ChartViewTest, HiddenAndExcludedSeriesAreNeitherDrawnNorPicked)
{
    // A view of its own, because SetUp wrote limits into the shared one and this test needs the
    // automatic ones.
    Chart2DView fresh;
    fresh.resize(640, 480);
    fresh.show();
    ChartModel& c = fresh.chart();
    c.setBatchUpdate(true);
    c.series(1, 25).setPoints({{0, 0.001}, {100, 7000}});
    c.series(1, 25).setDisplay(SeriesDisplay::Hidden);
    c.series(1, 25).setLineColor(Red);
    c.series(1, 25).setLineWidth(3);
    // Counted by mistake, this series would stretch both axes to 1E6 and the limits below would
    // fail.
    c.series(1, 26).setPoints({{1E6, 1E6}, {0, 0}});
    c.series(1, 26).setDisplay(SeriesDisplay::Excluded);
    c.series(1, 26).setLineColor(Red);
    c.setBatchUpdate(false);
    QApplication::processEvents();

    EXPECT_EQ(c.axis(AxisId::X).min(), 0);
    EXPECT_EQ(c.axis(AxisId::X).max(), 100);
    EXPECT_EQ(c.axis(AxisId::Y).min(), 0.001);
    EXPECT_EQ(c.axis(AxisId::Y).max(), 7000);
    const QImage image = fresh.grab().toImage();
    // The middle of the hidden line: (0 + 100) / 2 = 50 and (0.001 + 7000) / 2 = 3500.0005. If the
    // line were drawn, this pixel would be red.
    const QPoint middle = fresh.dataToPixel(50, 3500.0005).toPoint();
    EXPECT_FALSE(IsRed(image.pixelColor(middle)));
    EXPECT_EQ(fresh.nearestPoint(1, middle).series, -1);
    // Even exactly on a point of the hidden series the search gives -1, its answer when no series
    // qualifies.
    EXPECT_EQ(fresh.nearestPoint(1, fresh.dataToPixel(0, 0.001).toPoint()).series, -1);
}

// A diagram read from a file takes the place of the chart as a whole.
TEST_F(ChartViewTest, ALoadedDiagramIsDrawnInPlaceOfTheChart)
{
    drawRed(4, {{0, 3}, {4, 3}});
    ChartModel other;
    other.series(1, 1).setPoints({{0, 1}, {4, 1}});
    other.series(1, 1).setLineColor(Red);
    other.series(1, 1).setLineWidth(3);
    // From the data alone Y would span nothing but the value 1, and (2, 3) would lie outside the
    // plot. The written limits keep both probes on screen, at the same scale as the former chart.
    for (AxisId id : {AxisId::X, AxisId::Y}) {
        other.axis(id).setDataMin(0);
        other.axis(id).setDataMax(4);
    }
    ChartState loaded;
    std::string error;
    // The state passes through its text form and back, so the picture below also depends on the
    // file format keeping points, colour, width and limits.
    ASSERT_TRUE(ParseDiagramFile(DiagramFileText(other.state()), loaded, error)) << error;
    chart().replaceState(loaded);
    const QImage image = grab();
    EXPECT_TRUE(IsRed(pixelAt(image, 2, 1)));
    EXPECT_FALSE(IsRed(pixelAt(image, 2, 3))); // the former curve is gone
}

TEST_F(ChartViewTest, TheNearestPointIsMeasuredInPixels)
{
    const QPoint at = view.plotAreaRect().center();
    // The point is made from a whole pixel, so the shifts of 4 and 5 pixels below are the expected
    // distances themselves, whatever the axis scale is. The other point, (0, 0), is far away in
    // the corner of the plot.
    const QPointF data = view.pixelToData(at);
    chart().series(1, 3).setPoints({{0, 0}, {data.x(), data.y()}});

    const NearestPoint right = view.nearestPoint(1, at + QPoint(4, 0));
    EXPECT_EQ(right.series, 3);
    EXPECT_EQ(right.point, 2);
    EXPECT_NEAR(right.distance, 4, 1E-6);
    EXPECT_NEAR(view.nearestPoint(1, at + QPoint(0, 5)).distance, 5, 1E-6);
    // Group 2 has no points; series and point are then both -1.
    EXPECT_EQ(view.nearestPoint(2, at).series, -1);
    EXPECT_EQ(view.nearestPoint(2, at).point, -1);
}

TEST_F(ChartViewTest, RegionsOfTheChart)
{
    chart().setBatchUpdate(true);
    chart().header().setText("Header");
    chart().footer().setText("Footer");
    chart().series(1, 1).setPoints({{1, 1}, {2, 2}});
    chart().series(1, 1).setLegendText("C.1 isotherm");
    chart().legend().setShown(true);
    chart().setBatchUpdate(false);

    EXPECT_EQ(view.regionAt(view.headerRect().center().toPoint()), ChartRegion::Header);
    EXPECT_EQ(view.regionAt(view.footerRect().center().toPoint()), ChartRegion::Footer);
    EXPECT_EQ(view.regionAt(view.legendRect().center().toPoint()), ChartRegion::Legend);
    EXPECT_EQ(view.regionAt(view.plotAreaRect().center()), ChartRegion::PlotArea);
    // One pixel inside the left edge of the chart area, level with the middle of the plot: within
    // the chart but on none of its named parts.
    EXPECT_EQ(view.regionAt(QPoint(view.chartAreaRect().left() + 1, view.plotAreaRect().center().y())), ChartRegion::Other);
    // The casts pin the numbers behind the region names, so that reordering or renumbering the
    // enum shows up here.
    EXPECT_EQ(static_cast<int>(view.regionAt(QPoint(1, 1))), 0);
    EXPECT_EQ(static_cast<int>(ChartRegion::PlotArea), -100);
    EXPECT_FALSE(view.legendRect().intersects(QRectF(view.plotAreaRect())));
}

TEST_F(ChartViewTest, ALabelStandsAtItsOffsetBesideItsPoint)
{
    std::vector<ChartPoint> points;
    // Point 10 becomes (10 * 0.15, 10 * 0.1) = (1.5, 1.0), the place the label is measured from
    // below.
    for (int i = 1; i <= 20; ++i)
        points.push_back({i * 0.15, i * 0.1});
    chart().series(1, 3).setPoints(points);
    ChartLabel label = chart().label(3);
    label.setText("3");
    label.setAttachPoint(3, 10);
    label.setAnchor(LabelAnchor::Right);
    label.setOffset(10);
    label.setShown(true);

    const QPointF point = view.dataToPixel(1.5, 1.0);
    const QRectF box = view.labelRect(3);
    ASSERT_FALSE(box.isEmpty());
    // Anchored right, the box begins 10 pixels to the right of the point and is centred on its
    // height. The offset is thus in pixels and runs to the near edge of the box, not to its
    // middle.
    EXPECT_NEAR(box.left() - point.x(), 10, 1E-9);
    EXPECT_NEAR(box.center().y(), point.y(), 1E-9);

    label.setAnchor(LabelAnchor::Below);
    // Pixels grow downwards, so a box below its point has a top edge larger than the point's y.
    EXPECT_NEAR(view.labelRect(3).top() - point.y(), 10, 1E-9);
    label.setAttachPoint(3, 21); // beyond the last point: not drawn
    EXPECT_TRUE(view.labelRect(3).isEmpty());
}

TEST_F(ChartViewTest, UnusableSpacingsAndALogAxisThroughZeroStillDraw)
{
    setRange(0, 100, -5, 10);
    ChartAxis x = chart().axis(AxisId::X);
    ChartAxis y = chart().axis(AxisId::Y);
    x.setGridPattern(LinePattern::Dotted);
    y.setGridPattern(LinePattern::Solid);
    // Each spacing gets another unusable value. Drawn as written, 1E-12 over a range of 100 would
    // mean 1E14 numbers.
    x.setSpacing(AxisSpacing::Grid, 0);
    x.setSpacing(AxisSpacing::Tick, -1);
    x.setSpacing(AxisSpacing::Number, 1E-12);
    y.setSpacing(AxisSpacing::Grid, std::numeric_limits<double>::quiet_NaN());
    y.setLogarithmic(true);
    // Two of the three points have a y of -5 or 0, which has no logarithm; the grab must come back
    // all the same.
    chart().series(1, 1).setPoints({{0, -5}, {50, 0}, {100, 10}});
    const QImage image = grab();
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(x.spacing(AxisSpacing::Number), 0);
    // The comparison is false for NaN, so it also shows that the written NaN is not the spacing in
    // use.
    EXPECT_GT(y.spacing(AxisSpacing::Grid), 0);
    // From -5 to 10 the logarithmic axis starts at a thousandth of the upper limit, 10 / 1000 =
    // 0.01.
    EXPECT_GT(chart().drawnRange(AxisId::Y).lower, 0);
}

TEST_F(ChartViewTest, AnArmedZoomBoxSetsTheShownLimitsToTheBox)
{
    const QRect plot = view.plotAreaRect();
    const QPoint from = plot.topLeft() + QPoint(100, 50);
    const QPoint to = plot.topLeft() + QPoint(300, 250);
    // Pixels grow downwards, so the low corner in data terms takes its x from the start of the
    // drag and its y from the end. Both corners are read before the drag, because the zoom changes
    // the mapping.
    const QPointF low = view.pixelToData(QPointF(from.x(), to.y()));
    const QPointF high = view.pixelToData(QPointF(to.x(), from.y()));

    drag(from, to); // not armed: nothing changes
    EXPECT_EQ(chart().axis(AxisId::X).max(), 4);

    view.setZoomBoxArmed(true);
    drag(from, to);
    EXPECT_NEAR(chart().axis(AxisId::X).min(), low.x(), 1E-9);
    EXPECT_NEAR(chart().axis(AxisId::X).max(), high.x(), 1E-9);
    EXPECT_NEAR(chart().axis(AxisId::Y).min(), low.y(), 1E-9);
    EXPECT_NEAR(chart().axis(AxisId::Y).max(), high.y(), 1E-9);

    // The zoom changed only the shown limits; the data limits from SetUp are still 0 to 4.
    chart().resetZoom();
    EXPECT_EQ(chart().axis(AxisId::X).min(), 0);
    EXPECT_EQ(chart().axis(AxisId::Y).max(), 4);
}

TEST_F(ChartViewTest, EscDuringTheDragDropsTheBox)
{
    view.setZoomBoxArmed(true);
    const QPoint from = view.plotAreaRect().topLeft() + QPoint(20, 20);
    const QPoint to = from + QPoint(150, 120);
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    // Keys go to the widget with the focus, which need not be the one under the mouse.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(focus, &esc);
    // The release after Esc must not apply the dropped box. The limits stay at 0 and 4, and the
    // box stays armed, so the next drag can start a new one.
    mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(chart().axis(AxisId::X).min(), 0);
    EXPECT_EQ(chart().axis(AxisId::X).max(), 4);
    EXPECT_TRUE(view.zoomBoxArmed());
}

TEST_F(ChartViewTest, MouseEventsAreReportedInChartPixels)
{
    Qt::MouseButtons pressed;
    QPoint pressedAt, releasedAt;
    Qt::MouseButton released = Qt::NoButton;
    // Both handlers write to locals of this test by reference, so no mouse event may reach the
    // view once the test body has ended.
    QObject::connect(&view, &Chart2DView::chartMouseDown,
                     [&](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint at) {
                         pressed = buttons;
                         pressedAt = at;
                     });
    QObject::connect(&view, &Chart2DView::chartMouseUp, [&](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint at) {
        released = button;
        releasedAt = at;
    });
    // The events arrive in a child's coordinates and must be reported in the view's. The press
    // reports the buttons held, the release the one let go, since none is held by then. The one
    // pixel between them would reveal mixed-up positions.
    mouse(QEvent::MouseButtonPress, QPoint(120, 90), Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, QPoint(121, 91), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(pressed, Qt::MouseButtons(Qt::RightButton));
    EXPECT_EQ(pressedAt, QPoint(120, 90));
    EXPECT_EQ(released, Qt::RightButton);
    EXPECT_EQ(releasedAt, QPoint(121, 91));
}

} // namespace
