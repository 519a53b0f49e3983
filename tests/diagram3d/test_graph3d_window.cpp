// The 3D window opened offscreen for propane as the 3D menu requests it, driven through its
// buttons, scroll bars, menus and the mouse on the chart.
#include "diagram3d/FloatingPanel.h"
#include "diagram3d/Graph3DLayout.h"
#include "graph3d_window_fixture.h"
#include "mouse_support.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>

using namespace graph3d_test;

namespace {

// A disabled bar counts as not centred, so checks through this helper also require that the mode
// leaves the bar usable. The range is read from the bar at the time of the call, so the result
// follows a later change of its limits.
bool Centred(const QScrollBar* bar)
{
    return bar->isEnabled() && bar->value() == CentredScrollPosition(bar->minimum(), bar->maximum());
}

} // namespace

TEST_F(Graph3DWindowTest, OpensWithCaptionHeaderAndTheSurfacePainted)
{
    // The blank at the end tells the two captions apart: the window title is expected without it,
    // while the chart header keeps it.
    CurSubstance.Name = "Propane ";
    frmGraph3D& w = open();
    EXPECT_EQ(w.windowTitle(), " 3D Diagramm, Propane");
    const SurfaceChart3DSettings& s = w.Chart3D1->settings();
    EXPECT_EQ(s.header.text, "Pressure p(v, T) for Propane ");
    EXPECT_EQ(s.header.font.pointSize(), HeaderFontSize(w.screen()->geometry().width()));
    EXPECT_EQ(s.data.grid.rows, 66);
    EXPECT_EQ(s.data.grid.columns, 51);
    // Rows count from 0, so index 65 is the last of the 66 and holds the upper end of the x range.
    // 1.5 is exact in float as well as double, so the strict comparison is sound.
    EXPECT_DOUBLE_EQ(s.data.x(65), 1.5f);
    EXPECT_EQ(s.axes[Axis3DIndex::Z].title, "p / kPa");
    EXPECT_EQ(s.contour.levelCount, 25);
    EXPECT_TRUE(s.surface.solid && s.surface.xMesh && !s.surface.yMesh && s.surface.shaded);
    EXPECT_TRUE(w.OptionSpin->isChecked());
    EXPECT_EQ(w.MouseMode, ChartAction::Rotate);
    EXPECT_EQ(w.Chart3D1->actionMap(), DragActionMap(ChartAction::Rotate));
    EXPECT_EQ(s.view.rotation, -35);
    // ResetElevation holds the opening elevation rounded to whole degrees, hence the rounding here
    // before the two are compared.
    EXPECT_EQ(w.ResetElevation, static_cast<int>(std::lround(s.view.elevation)));
    // The surface is painted inside the chart: bluish pixels of the shaded upper side.
    const QImage image = w.Chart3D1->grab().toImage();
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison adds 1 for a match and 0 otherwise. Red and green must both stay
            // below 30, which leaves out white, grey and other light pixels that also have a high
            // blue part.
            blue += c.blue() > 60 && c.red() < 30 && c.green() < 30;
        }
    // At least about 2 percent of the chart must be blue: a chart of 500 x 400 pixels needs more
    // than 200000 / 50 = 4000. Scaling by the area keeps the check independent of the window size.
    EXPECT_GT(blue, image.width() * image.height() / 50);
}

TEST_F(Graph3DWindowTest, MenusOfTheWindowWork)
{
    frmGraph3D& w = open();
    QStringList titles;
    for (QMenu* menu : w.menus())
        titles << menu->title();
    // The whole list is compared, so the order of the menus and the position of each & shortcut
    // mark matter too.
    EXPECT_EQ(titles, QStringList({"&Image ...", "C&oordinates", "&Insert ...", "&Delete", "&Design ...", "&Main Menu"}));
    EXPECT_EQ(w.menuItem("mnuBild(2)")->text(), "... Save as Image File (.BMP, .PNG, .SVG, .PDF)");
    for (const char* name : {"mnuBild(1)", "mnuSaveOC3", "mnuLoadOC3", "mnuCoord3", "mnuAddCritPoint",
                             "mnuDelProjection", "mnuIXIY", "mnuTextDesign(5)", "mnuDiagramLook", "mnuHaupt"})
        EXPECT_TRUE(w.menuItem(name)->isEnabled()) << name;
    EXPECT_TRUE(w.cmdCoord3->isEnabled());
}

TEST_F(Graph3DWindowTest, CaloricSurfaceOpensWithTheZAxisSpanningTheGrid)
{
    // The request has to be replaced before open(), since the window takes its surface from the
    // request in force when it opens.
    RequestPropaneEnthalpy();
    frmGraph3D& w = open();
    const AxisRange z = w.Chart3D1->axisRange(Axis3DIndex::Z);
    const AxisRange values = ValueRange(w.Chart3D1->settings().data);
    EXPECT_DOUBLE_EQ(z.min, values.min);
    EXPECT_DOUBLE_EQ(z.max, values.max);
    EXPECT_GT(z.span(), 1000); // not the open limits -0.01111 to 0.01111
}

TEST_F(Graph3DWindowTest, AtMostOneWindow)
{
    frmGraph3D& first = open();
    // Comparing addresses shows that a second call hands back the open window, not a second one
    // that looks alike.
    EXPECT_EQ(&ShowGraph3D(), &first);
}

TEST_F(Graph3DWindowTest, ClosingRemembersThePlace)
{
    frmGraph3D& w = open();
    const WindowPosition shown = WorkingWindowRect(&w);
    // Places are in twips, and at 96 dpi one pixel is 1440 / 96 = 15 of them. The tolerance
    // therefore allows one pixel of rounding.
    EXPECT_NEAR(shown.Left, 300, 15);
    EXPECT_NEAR(shown.Top, 300, 15);
    w.move(w.pos() + QPoint(40, 20));
    // The place is read before closing, because w must not be touched once the window has been
    // deleted.
    const WindowPosition moved = WorkingWindowRect(&w);
    w.close();
    // Deferred deletion waits for an event loop, which the test does not run. Delivering these
    // events by hand destroys the window now, so that LoadedGraph3D() can be checked and the later
    // open() builds a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(LoadedGraph3D(), nullptr);
    EXPECT_EQ(WindowPos["frmGraph3D"].Left, moved.Left);
    EXPECT_EQ(WindowPos["frmGraph3D"].Top, moved.Top);
    EXPECT_NEAR(WorkingWindowRect(&open()).Left, moved.Left, 15);
}

TEST_F(Graph3DWindowTest, NarrowWindowHasNoChart)
{
    frmGraph3D& w = open();
    EXPECT_GT(w.Chart3D1->width(), 0);
    // The window's outer width, frame included, of at most 350 twips leaves no room for it.
    const int frame = w.frameGeometry().width() - w.width();
    // resize() sets the size without the frame, so the frame width is taken off first. Aiming at
    // 330 instead of 350 leaves 20 twips, more than one pixel at 96 dpi, for rounding.
    w.resize(TwipsToPixels(330, &w) - frame, w.height());
    // A minimum width could keep the window wider than requested; the test stops here then, as the
    // chart width would prove nothing.
    ASSERT_LE(WorkingWindowRect(&w).Width, 350);
    EXPECT_EQ(w.Chart3D1->width(), 0);
}

TEST_F(Graph3DWindowTest, HelpButtonShowsTheNote)
{
    frmGraph3D& w = open();
    w.cmd3DHelp->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Note");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::None);
    EXPECT_EQ(ui.messages[0].text, "If no function area is drawn within the x-y-z space\r\ntwo reasons possible:\r\n"
                                   "1st: Not enough memory; restart\r\n2nd: Insufficient values for axis-ranges");
}

TEST_F(Graph3DWindowTest, MainMenuBringsTheMainWindowForward)
{
    int calls = 0;
    // The hook is shared beyond this test and the replacement refers to the local counter. It is
    // put back before the checks, so no later call can reach a counter that is gone.
    const auto kept = WorkingWindowHooks.showMainMenus;
    WorkingWindowHooks.showMainMenus = [&] { ++calls; };
    frmGraph3D& w = open();
    QMenu* mainMenu = w.findChild<QMenu*>("mnuHaupt");
    // popup() returns at once, whereas exec() would wait for the menu to close and block the test.
    mainMenu->popup(QPoint(0, 0));
    QApplication::processEvents();
    WorkingWindowHooks.showMainMenus = kept;
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Graph3DWindowTest, TiltStaysWithinLimitsAndTheViewNeverRolls)
{
    frmGraph3D& w = open();
    struct Case {
        double elevation, roll, expected;
    };
    // The cases cover a tilt below the range, one above it and one exactly on the upper limit,
    // which must pass unchanged. The first also carries a roll of 15 that has to become 0.
    for (const Case& c : {Case{-10, 15, 0}, Case{150, 0, 120}, Case{120, 0, 120}}) {
        double e = c.elevation, r = c.roll;
        // The handler corrects both arguments in place, which is why copies of the constant case
        // values are passed.
        w.Chart3D1_Event20(e, r);
        EXPECT_DOUBLE_EQ(e, c.expected);
        EXPECT_DOUBLE_EQ(r, 0);
    }
    // Dragging far down tilts the view only as far as 120 degrees.
    const QPoint centre = chartCentre(w);
    mouse::drag(w.Chart3D1, centre, centre + QPoint(0, 400));
    EXPECT_DOUBLE_EQ(w.Chart3D1->settings().view.elevation, 120);
    // Choosing "Rotate" brings a steeper view back to the limit.
    w.OptionMove->click();
    // Writing to the settings directly goes past the limit applied to mouse drags. "Move" is
    // chosen first because the window opens with "Rotate" already checked.
    w.Chart3D1->settings().view.elevation = 130;
    w.Chart3D1->settings().view.roll = 5;
    w.OptionSpin->click();
    EXPECT_DOUBLE_EQ(w.Chart3D1->settings().view.elevation, 120);
    EXPECT_DOUBLE_EQ(w.Chart3D1->settings().view.roll, 0);
}

TEST_F(Graph3DWindowTest, ModesSwitchTheScrollBars)
{
    frmGraph3D& w = open();
    const QRect area = w.Chart3D1->settings().chartArea.rect;
    EXPECT_EQ(w.HScroll->minimum(), area.left());
    // The last pixel is included: an area starting at 0 and 500 wide gives a range of 0 to 499.
    EXPECT_EQ(w.HScroll->maximum(), area.left() + area.width() - 1);
    EXPECT_EQ(w.VScroll->minimum(), area.top());
    EXPECT_TRUE(Centred(w.HScroll) && Centred(w.VScroll));
    w.OptionScale->click();
    EXPECT_EQ(w.MouseMode, ChartAction::Enlarge);
    EXPECT_FALSE(w.HScroll->isEnabled());
    EXPECT_TRUE(Centred(w.VScroll));
    w.OptionMove->click();
    EXPECT_EQ(w.MouseMode, ChartAction::Shift);
    EXPECT_TRUE(Centred(w.HScroll) && Centred(w.VScroll));
    w.HScroll->setRange(11, 600);
    w.CenterScrollBars(true, true);
    // For 11 to 600 the expected value is half the span, 589 / 2 = 294 rounded down, and not the
    // midpoint near 305. The remembered position has to move along with the bar.
    EXPECT_EQ(w.HScroll->value(), 294);
    EXPECT_EQ(w.LastHScrollPos, 294);
}

TEST_F(Graph3DWindowTest, ZoomReturnsToTheModeBeforeIt)
{
    frmGraph3D& w = open();
    w.OptionMove->click();
    w.cmdZoom3D->click();
    w.cmdZoom3D->click(); // twice: the mode before the first press is kept
    EXPECT_EQ(w.MouseMode, ChartAction::ZoomBegin);
    EXPECT_EQ(w.Chart3D1->actionMap(), ZoomActionMap());
    EXPECT_FALSE(w.HScroll->isEnabled() || w.VScroll->isEnabled());
    EXPECT_EQ(w.Chart3D1->cursor().shape(), Qt::CrossCursor);
    const QPoint centre = chartCentre(w);
    // The release ends the zoom, so the checks after it cover everything the zoom changed: option,
    // flag, mode, action map, scroll bars and cursor.
    mouse::drag(w.Chart3D1, centre - QPoint(40, 30), centre + QPoint(40, 30));
    EXPECT_GT(w.Chart3D1->settings().view.scale, 1);
    EXPECT_TRUE(w.OptionMove->isChecked());
    EXPECT_FALSE(w.ZoomActive);
    EXPECT_EQ(w.MouseMode, ChartAction::Shift);
    EXPECT_EQ(w.Chart3D1->actionMap(), DragActionMap(ChartAction::Shift));
    EXPECT_TRUE(Centred(w.HScroll) && Centred(w.VScroll));
    EXPECT_EQ(w.Chart3D1->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Graph3DWindowTest, ResetBringsBackTheOpeningViewInRotateMode)
{
    frmGraph3D& w = open();
    w.OptionScale->click();
    mouse::drag(w.Chart3D1, chartCentre(w), chartCentre(w) + QPoint(0, -50));
    // Rotation is changed as well as scale, so that the reset has more than one value to restore.
    w.Chart3D1->settings().view.rotation = 80;
    EXPECT_NE(w.Chart3D1->settings().view.scale, 1);
    w.cmdReset->click();
    const View3D& view = w.Chart3D1->settings().view;
    EXPECT_DOUBLE_EQ(view.rotation, -35);
    // The reset goes to the whole-degree ResetElevation, which can differ by up to half a degree
    // from the elevation at opening.
    EXPECT_DOUBLE_EQ(view.elevation, w.ResetElevation);
    EXPECT_DOUBLE_EQ(view.scale, 1);
    EXPECT_TRUE(w.OptionSpin->isChecked());
    EXPECT_EQ(w.MouseMode, ChartAction::Rotate);
    EXPECT_TRUE(Centred(w.HScroll) && Centred(w.VScroll));
}

TEST_F(Graph3DWindowTest, ArrowClickRotatesAsFarAsAFivePixelDrag)
{
    frmGraph3D& w = open();
    const double start = w.Chart3D1->settings().view.rotation;
    // triggerAction() does what a click on the arrow does, without depending on where the style
    // draws it.
    w.HScroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const double byArrow = w.Chart3D1->settings().view.rotation - start;
    EXPECT_EQ(w.LastHScrollPos, w.HScroll->value());
    EXPECT_FALSE(w.HScrollDragging);
    w.cmdReset->click();
    const QPoint centre = chartCentre(w);
    mouse::drag(w.Chart3D1, centre, centre + QPoint(5, 0));
    // Without this check two movements of zero would count as equal below.
    EXPECT_NE(byArrow, 0);
    EXPECT_DOUBLE_EQ(w.Chart3D1->settings().view.rotation - start, byArrow);
    // A track click goes 30 pixels.
    w.cmdReset->click();
    w.HScroll->triggerAction(QAbstractSlider::SliderPageStepSub);
    // 30 pixels are six arrow steps of 5, and the minus sign comes from paging in the opposite
    // direction.
    EXPECT_DOUBLE_EQ(w.Chart3D1->settings().view.rotation - start, -6 * byArrow);
}

TEST_F(Graph3DWindowTest, ThumbDragFollowsTheThumbAndEndsOnRelease)
{
    frmGraph3D& w = open();
    const double start = w.Chart3D1->settings().view.elevation;
    w.VScroll->setSliderDown(true);
    w.VScroll->setSliderPosition(w.VScroll->value() + 10);
    EXPECT_TRUE(w.VScrollDragging);
    // Both positions are counted from value(). The expected total of 20, not 10 + 20 = 30, holds
    // because value() stays put while the thumb is down.
    w.VScroll->setSliderPosition(w.VScroll->value() + 20);
    EXPECT_DOUBLE_EQ(w.Chart3D1->settings().view.elevation, start + 20 * SurfaceChart3D::DegreesPerPixel);
    w.VScroll->setSliderDown(false);
    EXPECT_FALSE(w.VScrollDragging);
    EXPECT_EQ(w.LastVScrollPos, w.VScroll->value());
    // Letting go brings value() up to the thumb, and that change must not turn the view a second
    // time.
    EXPECT_DOUBLE_EQ(w.Chart3D1->settings().view.elevation, start + 20 * SurfaceChart3D::DegreesPerPixel);
}

TEST_F(Graph3DWindowTest, RightClickOpensTheDesignPanelAndEscapeClosesIt)
{
    frmGraph3D& w = open();
    EXPECT_FALSE(w.fraTabs3->isVisible());
    mouse::press(w.Chart3D1, chartCentre(w), Qt::RightButton);
    mouse::release(w.Chart3D1, chartCentre(w), Qt::RightButton);
    ASSERT_TRUE(w.fraTabs3->isVisible());
    EXPECT_EQ(w.tab3DDesign->count(), 7);
    EXPECT_EQ(w.tab3DDesign->tabText(6), "x-y lines");
    // Key events go to the widget with the focus; offscreen there may be none, and the chart then
    // receives the key.
    mouse::key(QApplication::focusWidget() ? QApplication::focusWidget() : w.Chart3D1, Qt::Key_Escape);
    EXPECT_FALSE(w.fraTabs3->isVisible());
    w.menuItem("mnuDiagramLook")->trigger();
    EXPECT_TRUE(w.fraTabs3->isVisible());
    w.cmdCloseTab->click();
    EXPECT_FALSE(w.fraTabs3->isVisible());
}

TEST_F(Graph3DWindowTest, DroppedPanelLandsBelowThePointer)
{
    frmGraph3D& w = open();
    w.mnuDiagramLook_Click();
    const QPoint before = w.fraTabs3->pos();
    const QPoint grab(5, 3);
    mouse::press(w.fraTabs3, grab);
    const QPoint drop(60, 40); // chart pixels
    // The events go to the panel, so the chart point is converted to panel coordinates. The
    // release converts it again, because the panel may have moved in between.
    mouse::move(w.fraTabs3, w.fraTabs3->mapFrom(w.Chart3D1, drop));
    mouse::release(w.fraTabs3, w.fraTabs3->mapFrom(w.Chart3D1, drop));
    // The grab offset is taken off and 250 twips are added downwards: x is 60 - 5 = 55, and y is
    // 40 - 3 = 37 plus about 17 pixels at 96 dpi, so near 54.
    const QPoint expected = drop - grab + QPoint(0, TwipsToPixels(250, &w));
    EXPECT_NEAR(w.fraTabs3->x(), expected.x(), 1);
    EXPECT_NEAR(w.fraTabs3->y(), expected.y(), 1);
    EXPECT_NE(w.fraTabs3->pos(), before);
    // Let go outside the chart: the panel stays.
    const QPoint placed = w.fraTabs3->pos();
    mouse::press(w.fraTabs3, grab);
    mouse::release(w.fraTabs3, w.fraTabs3->mapFrom(w.Chart3D1, QPoint(-30, -30)));
    EXPECT_EQ(w.fraTabs3->pos(), placed);
}
