// The mouse on the 2D chart, driven offscreen as a user does: the read-out of curve points,
// measured points and the hints, the right click's design pages and the left click's
// deletion of single points.
#include "graph2d_mouse_support.h"

#include "diagram2d/PointReadout.h"
#include "diagram2d/WidgetColor.h"
#include "engine/NumberFormat.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

using namespace graph2d_test;

namespace {

// 23 curves in one far corner, so that the curve under test is curve 24.
void FillCurvesUpTo23(frmQGraph2D& w)
{
    // The hand-overs take the numbers 1 to 23 in turn. All their points lie at x = 0.02 and 0.03,
    // y = 50, away from the places where the tests point and click.
    for (int n = 1; n <= 23; ++n)
        HandOverCurve(w, {{0.02f, 50}, {0.03f, 50}});
}

std::string Text(const QLabel* label)
{
    return label->text().toStdString();
}

class Graph2DMouseTest : public Graph2DTest {
protected:
    void TearDown() override
    {
        // The default locale belongs to the whole process, and one test sets it to German; without
        // this reset the tests after it would run with a decimal comma.
        QLocale::setDefault(QLocale::c());
        Graph2DTest::TearDown();
    }
};

} // namespace

TEST(PointReadout, PickToleranceIsFourPixelsAndMarkersAreNeverPicked)
{
    // The arguments are series number, point number and distance in pixels, then the group. The
    // limit itself still counts: 4.0 is picked, 4.01 is not.
    EXPECT_TRUE(IsPicked({24, 3, 4.0}, 1));
    EXPECT_FALSE(IsPicked({24, 3, 4.01}, 1));
    // Series 26 of group 1 is a marker line and is refused even at distance 0, whereas a point set
    // in group 2 is picked there.
    EXPECT_FALSE(IsPicked({26, 1, 0.0}, 1));
    EXPECT_TRUE(IsPicked({12, 1, 0.0}, 2));
    // A number of -1 means that no point was found, so the distance of 0 beside it must not count
    // as a hit.
    EXPECT_FALSE(IsPicked({-1, -1, 0.0}, 2));
}

TEST(PointReadout, NumberFormsAndRowLabels)
{
    // Coordinates are rounded to seven significant digits: 12345678 becomes 1.234568E+07 and a
    // third 0.3333333. The zero before the decimal point is kept.
    const std::pair<double, const char*> coordinates[] = {
        {2.5, "2.5"}, {-0.004, "-0.004"}, {300, "300"}, {1.0 / 3.0, "0.3333333"}, {12345678, "1.234568E+07"}, {0, "0"}};
    for (const auto& [value, text] : coordinates)
        EXPECT_EQ(CoordinateText(value), text) << value;
    // A positive extra value carries a blank in the place of the sign, which is why the read-out
    // shows two blanks before 300 and one before -2.5.
    EXPECT_EQ(ExtraValueText(300), " 300");
    EXPECT_EQ(ExtraValueText(-2.5f), "-2.5");
    // The second argument tells the first extra quantity (0) from the second (1); their labels
    // differ in blanks even for the same code.
    EXPECT_EQ(ExtraValueLabel(-1, 0), "  T/K = ");
    EXPECT_EQ(ExtraValueLabel(-2, 0), " p/kPa= ");
    EXPECT_EQ(ExtraValueLabel(-3, 0), "  v = ");
    EXPECT_EQ(ExtraValueLabel(-4, 0), " eta(V) = ");
    // A negative code without a wording gives an empty label, which is different from the codes 0
    // and 2 below: they give no label at all, meaning there is no extra quantity to show.
    EXPECT_EQ(ExtraValueLabel(-7, 0), "");
    EXPECT_EQ(ExtraValueLabel(-1, 1), " T/K = ");
    EXPECT_EQ(ExtraValueLabel(-2, 1), " p/kPa = ");
    EXPECT_EQ(ExtraValueLabel(-3, 1), "");
    EXPECT_EQ(ExtraValueLabel(0, 0), std::nullopt);
    EXPECT_EQ(ExtraValueLabel(2, 1), std::nullopt);
}

TEST(PointReadout, StoreShiftStopsAtTheEndOfTheStore)
{
    // Each cell is filled with its own point number, so after a shift the value tells which row it
    // came from.
    CurveStoreArray store;
    for (int i = 0; i <= CurveStoreLastPoint; ++i)
        store.set(3, i, 0, static_cast<float>(i));
    // Row 0 holds the code of the quantity and no point, so a shift has to leave it alone.
    store.set(3, 0, 0, -1);
    // Deletes point 1 of a curve with 1500 points, more than the store's 1200 rows. Row 1199
    // receives the value of row 1200, and row 1200 keeps its own because nothing lies behind it.
    ShiftCurveStore(store, 3, 1, 1500);
    EXPECT_EQ(store.get(3, 0, 0), -1);
    EXPECT_EQ(store.get(3, 1, 0), 2);
    EXPECT_EQ(store.get(3, 1199, 0), 1200);
    EXPECT_EQ(store.get(3, 1200, 0), 1200);
    ShiftCurveStore(store, 3, 5, 5); // the last point: nothing moves
    // The 6 comes from the first shift, which had already moved row 6 into row 5.
    EXPECT_EQ(store.get(3, 5, 0), 6);
}

TEST_F(Graph2DMouseTest, CurvePointShowsNumberCoordinatesAndExtraValues)
{
    frmQGraph2D& w = open();
    FillCurvesUpTo23(w);
    NextCurveColor = RgbColor(200, 0, 0);
    // The last two arguments are the codes of the extra quantities: -1 labels the first value as
    // T/K, and 0 keeps the second value hidden although the points carry 7 and 8.
    ASSERT_EQ(HandOverCurve(w, {{0.2f, 2500, 300, 7}, {0.3f, 4000, -2.5f, 8}}, -1, 0), 24);
    CurveInfoText[24] = "isotherm T = 300 K";

    MoveTo(w, Nearest(PixelOf(w, 0.2, 2500)));
    EXPECT_EQ(Text(w.lblMausPosNr), "C.24");
    EXPECT_EQ(Text(w.lblMausPosX), " X= 0.2");
    EXPECT_EQ(Text(w.lblMausPosY), " Y= 2500");
    EXPECT_EQ(Text(w.lblMausPosZ), "  T/K =  300");
    EXPECT_TRUE(w.lblMausPosZ->isVisible());
    EXPECT_FALSE(w.lblMausPosZ1->isVisible()); // second code 0: not shown
    EXPECT_EQ(BackColor(w.lblMausPosNr), RgbColor(255, 255, 192));
    EXPECT_EQ(BackColor(w.lblMausPosZ), RgbColor(192, 255, 255));
    EXPECT_EQ(BackColor(w.lblMausPosCol), RgbColor(200, 0, 0));
    EXPECT_EQ(BackColor(w.txtFarbeStatusbar2), RgbColor(200, 0, 0));
    EXPECT_EQ(w.statusPanel1->text(), "isotherm T = 300 K");
    EXPECT_EQ(w.Chart2D1->cursor().shape(), Qt::BitmapCursor);

    MoveTo(w, Nearest(PixelOf(w, 0.3, 4000)));
    EXPECT_EQ(Text(w.lblMausPosZ), "  T/K = -2.5");

    // A curve with both codes shows the second value beside the first.
    CurveStore.set(24, 0, 1, -2);
    // The labels are filled when the mouse moves, so the changed code shows only after the pointer
    // has come back to the point.
    MoveTo(w, Nearest(PixelOf(w, 0.2, 2500)));
    EXPECT_TRUE(w.lblMausPosZ1->isVisible());
    EXPECT_EQ(Text(w.lblMausPosZ1), " p/kPa =  7");
    // Requires the second label to start at or right of the first one's end, so that the two do
    // not overlap.
    EXPECT_GT(w.lblMausPosZ1->x(), w.lblMausPosZ->x() + w.lblMausPosZ->width() - 1);
}

TEST_F(Graph2DMouseTest, TolerancePrecedenceHolesAndLocale)
{
    frmQGraph2D& w = open();
    // German writes a decimal comma. The read-out has to keep the point, as the 0.25 and 1000.5 at
    // the end of the test show.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The set's first point lies 0.5 above the curve's on an axis up to 5000, a ten-thousandth of
    // its length, so both fall under the same pointer position.
    const int set = HandOverPointSet(w, {{0.25f, 1000.5f}, {0.6f, 3000}});
    const int curve = HandOverCurve(w, {{0.25f, 1000}, {0.9f, 4900}});
    const QPointF at = PixelOf(w, 0.25, 1000);
    const QPoint on = Nearest(at);

    // Both lie under the pointer: the curve wins.
    MoveTo(w, on);
    EXPECT_EQ(Text(w.lblMausPosNr), "C." + std::to_string(curve));
    // 3 pixels right of the point's pixel (at most 3.5 away) is picked; 6 (at least 5.5) is not.
    MoveTo(w, on + QPoint(3, 0));
    EXPECT_EQ(Text(w.lblMausPosNr), "C." + std::to_string(curve));
    // Rounding down before stepping 5 pixels to the left puts the pointer at least 5 pixels from
    // the point, beyond the tolerance of 4 wherever the point lies within its pixel.
    MoveTo(w, QPoint(static_cast<int>(std::floor(at.x())) - 5, on.y()));
    EXPECT_FALSE(w.lblMausPosNr->isVisible());
    EXPECT_EQ(Text(w.lblMausPosX), " right click => ");
    EXPECT_EQ(Text(w.lblMausPosY), "   Diagram");
    EXPECT_EQ(Text(w.lblMausPosZ), " Design");
    EXPECT_EQ(BackColor(w.lblMausPosX), RgbColor(255, 224, 192));

    // A hole of the curve at the point: the set is named, with its decimal point.
    w.Chart2D1->chart().series(1, curve).setY(1, 1E+308);
    // A y value of 1E+308 marks a hole. The curve's first point can no longer be picked, so the
    // set beneath it gets its turn.
    MoveTo(w, on);
    EXPECT_EQ(Text(w.lblMausPosNr), "P." + std::to_string(set));
    EXPECT_EQ(Text(w.lblMausPosX), " X = 0.25");
    EXPECT_EQ(Text(w.lblMausPosY), " Y = 1000.5");
    EXPECT_FALSE(w.lblMausPosZ->isVisible());
}

TEST_F(Graph2DMouseTest, HintsOverLegendAndHeaderAndNothingElsewhere)
{
    frmQGraph2D& w = open();
    HandOverCurve(w, {{0.25f, 1000}, {0.9f, 4900}});
    MoveTo(w, w.Chart2D1->legendRect().center().toPoint());
    EXPECT_EQ(Text(w.lblMausPosY), "legend on/off, ");
    EXPECT_EQ(Text(w.lblMausPosZ), " move");
    EXPECT_EQ(w.Chart2D1->cursor().shape(), Qt::SizeVerCursor);
    MoveTo(w, w.Chart2D1->headerRect().center().toPoint());
    EXPECT_EQ(Text(w.lblMausPosY), " Edit text, ");
    // The lower left corner lies outside the plot, legend and header, so all six labels have to
    // vanish and the cursor returns to the arrow.
    MoveTo(w, QPoint(1, w.Chart2D1->height() - 2));
    for (QLabel* l : {w.lblMausPosNr, w.lblMausPosX, w.lblMausPosY, w.lblMausPosZ, w.lblMausPosZ1, w.lblMausPosCol})
        EXPECT_FALSE(l->isVisible());
    EXPECT_EQ(w.Chart2D1->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Graph2DMouseTest, RightClickOpensThePageOfWhatWasClicked)
{
    frmQGraph2D& w = open();
    FillCurvesUpTo23(w);
    HandOverCurve(w, {{0.2f, 2500}, {0.3f, 4000}});
    HandOverPointSet(w, {{0.1f, 4000}});
    // The second set is the one clicked, so the selected slot 2 shows that its number is passed on
    // and not just the first page opened.
    HandOverPointSet(w, {{0.3f, 4500}});
    frmQGraph2D_Gestaltung& d = design();

    Click(w, Nearest(PixelOf(w, 0.2, 2500)), Qt::RightButton);
    EXPECT_EQ(d.shownPage(), 2);
    EXPECT_EQ(d.tabKurven->tabText(d.tabKurven->currentIndex()), "C. 24");

    Click(w, Nearest(PixelOf(w, 0.3, 4500)), Qt::RightButton);
    EXPECT_EQ(d.shownPage(), 3);
    EXPECT_EQ(d.tabPunkte->selectedSlot(), 2);

    Click(w, w.Chart2D1->legendRect().center().toPoint(), Qt::RightButton);
    EXPECT_EQ(d.shownPage(), 1);
    EXPECT_EQ(d.tabDesign->currentIndex(), 4);

    // No point lies near x = 0.3, y = 1000, so the click counts as one on the empty plot and opens
    // another tab than the legend did.
    Click(w, Nearest(PixelOf(w, 0.3, 1000)), Qt::RightButton);
    EXPECT_EQ(d.shownPage(), 1);
    EXPECT_EQ(d.tabDesign->currentIndex(), 5);
}

TEST_F(Graph2DMouseTest, DeletingTheFirstPointShiftsTheStoreAndKeepsTheColour)
{
    frmQGraph2D& w = open();
    std::vector<HandedPoint> points;
    // Point i carries the extra values 300 + i and 1000 + i, so each store row can be traced to
    // its point after the deletion.
    for (int i = 1; i <= 500; ++i)
        points.push_back({0.1f + 0.0016f * i, 100.0f + 8 * i, 300.0f + i, 1000.0f + i});
    NextCurveColor = RgbColor(0, 0, 255);
    const int curve = HandOverCurve(w, points, -1, -2);
    // The next colour is changed after drawing. If the deletion redrew the curve with
    // NextCurveColor, it would turn red instead of staying blue.
    NextCurveColor = RgbColor(255, 0, 0);

    // Point 1 is the lower left end: round away from point 2.
    const QPointF at = PixelOf(w, points[0].x, points[0].y);
    // Pixel rows grow downwards, so rounding x down and y up moves the click to the lower left.
    // The neighbours are only 0.0016 apart in x, and rounding the other way could make point 2 the
    // nearest.
    const QPoint click(static_cast<int>(std::floor(at.x())), static_cast<int>(std::ceil(at.y())));
    ui.answers = {MsgAnswer::Yes};
    Click(w, click);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Deleting a single curve point");
    EXPECT_EQ(ui.messages[0].text, "(Note: Right-click on a curve\r\nopens curve design window)\r\n\r\n\r\n"
                                   "Delete point #1 from the curve #1 \r\n"
                                   "with the coordinates x = " + Str(points[0].x) + ",  y = 108 \r\nreally?\r\n\r\n");
    const ChartSeries s = w.Chart2D1->chart().series(1, curve);
    ASSERT_EQ(s.pointCount(), 499);
    EXPECT_FLOAT_EQ(static_cast<float>(s.x(1)), points[1].x);
    // Row 1 now holds the values of the former point 2, 300 + 2 = 302, and row 499 those of point
    // 500, 1000 + 500 = 1500. The codes in row 0 stay.
    EXPECT_EQ(CurveStore.get(curve, 1, 0), 302);
    EXPECT_EQ(CurveStore.get(curve, 499, 1), 1500);
    EXPECT_EQ(CurveStore.get(curve, 0, 0), -1);
    EXPECT_EQ(CurveStore.get(curve, 0, 1), -2);
    EXPECT_EQ(s.get().lineColor, RgbColor(0, 0, 255));
    EXPECT_EQ(CurveColor[curve], RgbColor(0, 0, 255));

    // No leaves everything.
    ui.answers = {MsgAnswer::No};
    Click(w, Nearest(PixelOf(w, points[1].x, points[1].y)));
    EXPECT_EQ(s.pointCount(), 499);
}

TEST_F(Graph2DMouseTest, PointBeyondTheStoreIsDeletedToo)
{
    frmQGraph2D& w = open();
    std::vector<HandedPoint> points(1500, HandedPoint{0.05f, 100, 1, 2});
    // Index 1299 is point 1300, beyond the 1200 rows of the store, and the one point that differs
    // from the others.
    points[1299] = {0.5f, 2500, 3, 4};
    const int curve = HandOverCurve(w, points, -1, -2);
    MoveTo(w, Nearest(PixelOf(w, 0.5, 2500)));
    EXPECT_EQ(Text(w.lblMausPosNr), "C." + std::to_string(curve));
    EXPECT_FALSE(w.lblMausPosZ->isVisible()); // point 1300 has no stored values
    ui.answers = {MsgAnswer::Yes};
    Click(w, Nearest(PixelOf(w, 0.5, 2500)));
    const ChartSeries s = w.Chart2D1->chart().series(1, curve);
    ASSERT_EQ(s.pointCount(), 1499);
    // With the odd point gone, the remaining x values are all 0.05. A single 0.5 would mean that
    // another point had been removed.
    for (int i = 1; i <= 1499; ++i)
        ASSERT_FLOAT_EQ(static_cast<float>(s.x(i)), 0.05f) << i;
}

TEST_F(Graph2DMouseTest, MeasuredPointDeletionAndTheLastPointOfASet)
{
    frmQGraph2D& w = open();
    const int set = HandOverPointSet(w, {{0.5f, 2500}});
    ASSERT_EQ(PointSetCount, 1);
    ui.answers = {MsgAnswer::Yes};
    Click(w, Nearest(PixelOf(w, 0.5, 2500)));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Delete a single measuring point");
    // The question writes the number as " .5", with a blank for the sign and no zero, unlike the
    // mouse read-out, which keeps the zero.
    EXPECT_EQ(ui.messages[0].text, "(Note: Right-click on a measuring point\r\nopens point editing window.)\r\n\r\n\r\n"
                                   "This set of meas. points contains 1 single point. \r\n\r\n"
                                   "Point  1 of the pointset #1\r\n"
                                   " with the coordinates x =  .5,  y = 2500 \r\n Really delete?\r\n\r\n");
    // Removing the last point removes the set itself: the count drops to 0 and its number becomes
    // free for the next insertion.
    EXPECT_EQ(PointSetCount, 0);
    EXPECT_TRUE(PointSetFree[set]);
    EXPECT_EQ(design().lblNumPoints[set]->text(), "0");
}

TEST_F(Graph2DMouseTest, ArmedZoomAsksNothing)
{
    frmQGraph2D& w = open();
    HandOverPointSet(w, {{0.5f, 2500}, {0.6f, 2600}});
    w.cmdZoom_Click();
    const QPoint at = Nearest(PixelOf(w, 0.5, 2500));
    // Without the armed zoom, a left press on this measured point would ask whether to delete it.
    SendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(ui.messages.empty());
    // Releasing at the place of the press spans no box. The zoom is disarmed all the same, and
    // both points are still there.
    SendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(w.zoomArmed());
    EXPECT_EQ(w.Chart2D1->chart().series(2, 1).pointCount(), 2);
}

TEST_F(Graph2DMouseTest, ArmedDragZoomsIntoTheBoxAndDisarms)
{
    frmQGraph2D& w = open();
    HandOverCurve(w, {{0.1f, 100}, {0.9f, 4900}});
    w.cmdZoom->click();
    EXPECT_TRUE(w.zoomArmed());
    EXPECT_EQ(ui.pointer, 2);
    const QPoint from = Nearest(PixelOf(w, 0.2, 4000)), to = Nearest(PixelOf(w, 0.6, 1000));
    SendMouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Qt reports a move without a causing button; the held left button appears only in the second
    // argument, which makes this a drag.
    SendMouse(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(w.zoomArmed());
    EXPECT_EQ(ui.pointer, PointerDefault);
    const AxisLimits& r = Diagram.AxisRange;
    EXPECT_NEAR(r.XMin, 0.2, 0.01);
    EXPECT_NEAR(r.XMax, 0.6, 0.01);
    EXPECT_NEAR(r.YMin, 1000, 40);
    EXPECT_NEAR(r.YMax, 4000, 40);
    // The stored range is a float copy of the chart's double limits, hence the cast before
    // comparing.
    EXPECT_FLOAT_EQ(r.XMin, static_cast<float>(w.Chart2D1->chart().axisMin(AxisId::X)));
    EXPECT_EQ(Diagram.TypedRange.XMax, 1); // only the shown range follows the zoom

    // Resetting goes back to the typed range, which the zoom had left alone: x up to 1 and y up to
    // 5000.
    w.cmdZoomReset->click();
    EXPECT_EQ(Diagram.AxisRange.XMax, 1);
    EXPECT_DOUBLE_EQ(w.Chart2D1->chart().axisMax(AxisId::Y), 5000);
}

TEST_F(Graph2DMouseTest, SwappingTwiceRestoresTheDiagram)
{
    frmQGraph2D& w = open();
    HandOverCurve(w, {{0.1f, 100}, {0.9f, 4900}});
    HandOverPointSet(w, {{0.3f, 2000}});
    ChartModel& c = w.Chart2D1->chart();
    c.axis(AxisId::X).setLogarithmic(true);
    c.label(27).setAnchor(2);
    c.label(27).setRotation(1);
    c.label(28).setAnchor(4);
    c.label(27).setAttachMode(LabelAttach::DataCoordinates);
    c.label(27).setAttachData(0.4, 300);
    // Taken after the logarithmic axis and the labels were set up, so that these are part of what
    // the second swap has to restore.
    const ChartState before = c.state();
    const AxisLimits range = Diagram.AxisRange, typed = Diagram.TypedRange;

    w.cmdChangeXY->click();
    EXPECT_TRUE(AxesSwapped);
    EXPECT_EQ(BackColor(w.cmdChangeXY), RgbColor(255, 180, 180));
    // Drawing, zooming and the menus for coordinates and insertion are locked while the axes are
    // swapped.
    for (QWidget* b : {static_cast<QWidget*>(w.cmdDraw), static_cast<QWidget*>(w.cmdZoom),
                       static_cast<QWidget*>(w.cmdZoomReset)})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(w.menuItem("mnuCoord")->isEnabled());
    EXPECT_FALSE(w.menuItem("mnuInsert")->isEnabled());
    EXPECT_EQ(Diagram.AxisRange.XMax, range.YMax);
    EXPECT_EQ(Diagram.TypedRange.YMax, typed.XMax);
    EXPECT_EQ(c.state().axes[0].title, before.axes[1].title);
    EXPECT_FALSE(c.state().axes[0].logarithmic);
    EXPECT_TRUE(c.state().axes[1].logarithmic);
    // The third axis follows the second, so both become logarithmic when x was.
    EXPECT_TRUE(c.state().axes[2].logarithmic);
    EXPECT_DOUBLE_EQ(c.series(1, 1).x(2), 4900);
    EXPECT_DOUBLE_EQ(c.series(2, 1).y(1), 0.3f);
    // Label 27 sits at index 26. The swap turns its anchor from 2 to 32 and its rotation from 1 to
    // 2, while anchor 4 of label 28 stays as it is.
    EXPECT_EQ(c.state().labels[26].anchor, 32);
    EXPECT_EQ(c.state().labels[26].rotation, 2);
    EXPECT_EQ(c.state().labels[27].anchor, 4);
    // The attachment point (0.4, 300) is mirrored as well, so 300 becomes the x value.
    EXPECT_DOUBLE_EQ(c.state().labels[26].x, 300);

    w.cmdChangeXY->click();
    EXPECT_FALSE(AxesSwapped);
    EXPECT_EQ(BackColor(w.cmdChangeXY), ColorTransparent);
    EXPECT_EQ(w.cmdChangeXY->toolTip(), " interchanging x- and y-axis ");
    EXPECT_TRUE(w.cmdZoom->isEnabled());
    EXPECT_TRUE(w.menuItem("mnuInsert")->isEnabled());
    EXPECT_EQ(Diagram.AxisRange.XMax, range.XMax);
    EXPECT_EQ(Diagram.TypedRange.YMin, typed.YMin);
    // Goes through the 39 series of group 1 and the 12 of group 2, so markers and empty series are
    // compared too.
    for (int g = 1; g <= 2; ++g)
        for (int n = 1; n <= (g == 1 ? 39 : 12); ++n)
            EXPECT_EQ(c.state().groups[g - 1].series[n - 1].points, before.groups[g - 1].series[n - 1].points) << g << n;
    EXPECT_EQ(c.state().axes[0].title, before.axes[0].title);
    EXPECT_EQ(c.state().axes[0].logarithmic, true);
    EXPECT_EQ(c.state().axes[1].logarithmic, false);
    EXPECT_EQ(c.state().labels[26], before.labels[26]);
    EXPECT_EQ(c.state().labels[27].anchor, 4);
}
