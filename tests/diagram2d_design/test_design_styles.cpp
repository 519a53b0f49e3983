// The curve and point-set pages of the design dialog: line styles, symbols, colours, widths
// and sizes written into the diagram's chart, and the delete buttons of the selected tab.
#include "diagram2d/graph2d_mouse_support.h"
#include "design_test_support.h"

#include "UserInput.h"

#include "diagram2d/WidgetColor.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <utility>

using namespace graph2d_test;

namespace {

// A step of the spinner's arrow, count times (up when count > 0).
void Spin(QSpinBox* spinner, int count)
{
    // Each step is its own stepBy call, so every one passes the spinner's range check. Steps past
    // a limit change nothing: 9 steps up from 3 in a range of 1 to 5 end at 5. A count of 0 does
    // nothing.
    for (int i = 0; i < std::abs(count); ++i)
        spinner->stepBy(count > 0 ? 1 : -1);
}

// A click on the spinner's up arrow, where the style draws it; the spinner takes the focus as
// from the window system's click.
void ClickUpArrow(QSpinBox* spinner)
{
    // Qt gives focus on a click only for events that come from the window system. The events sent
    // below do not, so the focus is set by hand, and only if the spinner's policy accepts clicks.
    if (spinner->focusPolicy() & Qt::ClickFocus)
        spinner->setFocus(Qt::MouseFocusReason);
    // The style works out the arrow's rectangle from this option, so its size, frame and button
    // symbols must match the spinner's own. Otherwise the computed centre could miss the arrow.
    QStyleOptionSpinBox option;
    option.initFrom(spinner);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    option.buttonSymbols = spinner->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = spinner->hasFrame();
    const QPointF up = spinner->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spinner).center();
    QMouseEvent press(QEvent::MouseButtonPress, up, spinner->mapToGlobal(up), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(spinner, &press);
    // The release ends the press: while the button counts as held, the spin box keeps a timer
    // running that repeats the step. No button is held any more, hence Qt::NoButton.
    QMouseEvent release(QEvent::MouseButtonRelease, up, spinner->mapToGlobal(up), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(spinner, &release);
}

// The expected pair is line pattern and symbol shape, indexed by the combo box entry. The pattern
// is not simply entry + 1: entry 2 gives 4 and entry 3 gives 3. Entries 0 and 1 come round again
// after 4, so a symbol or pattern left over from another entry would show.
TEST_F(Graph2DTest, CurveStyleEntriesSetPatternAndSymbol)
{
    frmQGraph2D& w = open();
    w.cmdDraw->click();
    frmQGraph2D_Gestaltung& d = design();
    const std::pair<int, int> expected[] = {{1, 2}, {2, 1}, {4, 1}, {3, 1}, {7, 1}};
    for (int entry : {0, 1, 2, 3, 4, 0, 1}) {
        // If entry 0 is already current, the combo box reports no change. The first round then
        // checks the style the curve was drawn with.
        d.cmbKStil[1]->setCurrentIndex(entry);
        const SeriesState& s = w.Chart2D1->chart().series(1, 1).get();
        EXPECT_EQ(std::make_pair(s.linePattern, s.symbolShape), expected[entry]) << entry;
    }
}

TEST_F(Graph2DTest, SymbolEntriesAndTheirStartingShapes)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    // Indexed by entry, so the shape numbers are neither consecutive nor ascending: 7, 8 and 13 do
    // not occur, and the last entry, 12, gives 1.
    const int shapes[] = {2, 3, 4, 5, 6, 9, 10, 11, 12, 14, 15, 16, 1};
    // Point set k starts with entry k - 1.
    for (int m = 1; m <= MaxPointSets; ++m)
        EXPECT_EQ(w.Chart2D1->chart().series(2, m).get().symbolShape, shapes[m - 1]) << m;
    // Set 3 starts at entry 2, so counting down from 12 makes each round a real change of index,
    // and the combo box reports it.
    for (int entry = 12; entry >= 0; --entry) {
        d.cmbPunktStil[3]->setCurrentIndex(entry);
        EXPECT_EQ(w.Chart2D1->chart().series(2, 3).get().symbolShape, shapes[entry]) << entry;
    }
}

// Each overrun is longer than the whole range. The width goes 1 + 2 = 3, then stops at 5 and at 1;
// the size goes 6 + 1 = 7, then stops at 16 and at 4. Label and series are compared after each
// run, so they cannot drift apart unnoticed.
TEST_F(Graph2DTest, SpinnersStopAtTheirLimitsAndTheLabelShowsTheValueApplied)
{
    frmQGraph2D& w = open();
    w.cmdDraw->click();
    frmQGraph2D_Gestaltung& d = design();
    ChartModel& c = w.Chart2D1->chart();
    Spin(d.UpDown1_KBreite[1], 2);
    EXPECT_EQ(d.Label39[1]->text(), "3");
    EXPECT_EQ(c.series(1, 1).get().lineWidth, 3);
    Spin(d.UpDown1_KBreite[1], 9);
    EXPECT_EQ(d.Label39[1]->text(), "5");
    EXPECT_EQ(c.series(1, 1).get().lineWidth, 5);
    Spin(d.UpDown1_KBreite[1], -9);
    EXPECT_EQ(d.Label39[1]->text(), "1");
    EXPECT_EQ(c.series(1, 1).get().lineWidth, 1);

    EXPECT_EQ(d.Label56[2]->text(), "6");
    Spin(d.UpDown1_PointSize[2], 1);
    EXPECT_EQ(d.Label56[2]->text(), "7");
    EXPECT_EQ(c.series(2, 2).get().symbolSize, 7);
    Spin(d.UpDown1_PointSize[2], 20);
    EXPECT_EQ(d.Label56[2]->text(), "16");
    EXPECT_EQ(c.series(2, 2).get().symbolSize, 16);
    Spin(d.UpDown1_PointSize[2], -20);
    EXPECT_EQ(d.Label56[2]->text(), "4");
    EXPECT_EQ(c.series(2, 2).get().symbolSize, 4);
}

// The arrows count the right way: the up arrow, Up and Page Up raise the line width (1 to 5)
// and the symbol size (4 to 16).
TEST_F(Graph2DTest, UpArrowUpAndPageUpRaiseLineWidthAndPointSize)
{
    frmQGraph2D& w = open();
    w.cmdDraw->click();
    HandOverPointSet(w, {{0.5f, 1000}});
    const SeriesState& curve = w.Chart2D1->chart().series(1, 1).get();
    const SeriesState& points = w.Chart2D1->chart().series(2, 1).get();
    frmQGraph2D_Gestaltung& d = design();
    struct Spinner {
        const char* page;
        QSpinBox* arrows;
        QLabel* label;
        // A reference into the chart's series, not a copy, so each check below reads the value as
        // it is after the latest click or key.
        const int& value;
        std::array<int, 3> afterArrowUpAndPageUp;
    };
    // Page Up moves a spin box by ten steps, so it ends at the limit here: the width goes 1, 2, 3,
    // then 13 cut to 5; the size goes 6, 7, 8, then 18 cut to 16.
    const Spinner spinners[] = {{"mnuKurvenDesign", d.UpDown1_KBreite[1], d.Label39[1], curve.lineWidth, {2, 3, 5}},
                                {"mnuPunktDesign", d.UpDown1_PointSize[1], d.Label56[1], points.symbolSize, {7, 8, 16}}};
    for (const Spinner& s : spinners) {
        openMenu(w, "mnuDesign");
        choose(w, s.page);
        // A widget becomes the application's focus widget only inside the active window, so the
        // dialog has to be activated before the click.
        QApplication::setActiveWindow(&d);
        ClickUpArrow(s.arrows);
        EXPECT_EQ(s.value, s.afterArrowUpAndPageUp[0]) << s.page;
        // PressKey names no receiver. If the focus were elsewhere, the key checks below would say
        // nothing about this spinner, so the test stops here.
        ASSERT_EQ(QApplication::focusWidget(), s.arrows);
        PressKey(Qt::Key_Up);
        EXPECT_EQ(s.value, s.afterArrowUpAndPageUp[1]) << s.page;
        PressKey(Qt::Key_PageUp);
        EXPECT_EQ(s.value, s.afterArrowUpAndPageUp[2]) << s.page;
        EXPECT_EQ(s.label->text(), QString::number(s.afterArrowUpAndPageUp[2])) << s.page;
    }
}

TEST_F(Graph2DTest, CurveColourGoesToLineDotsStatusFieldAndFreeSlots)
{
    frmQGraph2D& w = open();
    w.cmdDraw->click();
    frmQGraph2D_Gestaltung& d = design();
    const ChartColor green = RgbColor(0, 128, 0), red = RgbColor(255, 0, 0);

    // The answer must be arranged before the click, because the click opens a modal dialog and
    // returns only when that is closed. The handler only checks that it is a colour dialog.
    AnswerNextModal([](QWidget* modal) { ASSERT_NE(qobject_cast<QColorDialog*>(modal), nullptr); });
    d.cmdKurvenFarbe[1]->click(); // cancelled
    EXPECT_EQ(w.Chart2D1->chart().series(1, 1).get().lineColor, green);
    EXPECT_EQ(BackColor(d.cmdKurvenFarbe[1]), green);

    ChooseColour(QColor(0, 128, 0), QColor(255, 0, 0));
    d.cmdKurvenFarbe[1]->click();
    const SeriesState& s = w.Chart2D1->chart().series(1, 1).get();
    EXPECT_EQ(s.lineColor, red);
    EXPECT_EQ(s.symbolColor, red);
    // The colour is kept in several places: the series' line and symbol, the global table indexed
    // by curve number, the button and the status field. All must agree after one choice.
    EXPECT_EQ(CurveColor[1], red);
    EXPECT_EQ(BackColor(d.cmdKurvenFarbe[1]), red);
    EXPECT_EQ(BackColor(w.txtFarbeStatusbar2), red);
    EXPECT_EQ(BackColor(d.cmdKurvenFarbe[2]), red); // a free slot
    EXPECT_EQ(NextCurveColor, green);               // curve 1 is drawn
}

TEST_F(Graph2DTest, AColourChosenOnAFreedTabColoursTheNextCurve)
{
    frmQGraph2D& w = open();
    w.cmdDraw->click();
    w.cmdDraw->click();
    openMenu(w, "mnuDesign");
    choose(w, "mnuKurvenDesign");
    // Done after the page is opened, so the tabs of both curves exist when the curves go.
    w.mnuSubDelKurv_Click(0); // all curves; the tabs stay
    frmQGraph2D_Gestaltung& d = design();
    ASSERT_TRUE(d.tabKurven->slotShown(2));
    ChooseColour(QColor(0, 128, 0), QColor(0, 0, 255));
    d.cmdKurvenFarbe[2]->click();
    // Tab 2 has no curve left to colour, so the choice becomes the colour of the next curve. That
    // curve takes number 1, although the colour was chosen on tab 2.
    EXPECT_EQ(NextCurveColor, RgbColor(0, 0, 255));
    w.cmdDraw->click();
    EXPECT_EQ(w.Chart2D1->chart().series(1, 1).get().lineColor, RgbColor(0, 0, 255));
}

TEST_F(Graph2DTest, PointSetColourChangesOnlyItsSet)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    const ChartColor before = NextCurveColor;
    // Copied before the choice, because the dialog is expected to start from the colour the set
    // has now.
    const ChartColor preset = w.Chart2D1->chart().series(2, 4).get().symbolColor;
    ChooseColour(ToQColor(preset), QColor(10, 20, 30));
    d.cmdPunktFarbe[4]->click();
    EXPECT_EQ(w.Chart2D1->chart().series(2, 4).get().symbolColor, RgbColor(10, 20, 30));
    EXPECT_EQ(PointSetColor[4], RgbColor(10, 20, 30));
    EXPECT_EQ(BackColor(d.cmdPunktFarbe[4]), RgbColor(10, 20, 30));
    // The next set's button must keep its colour, and so must the next curve: point sets do not
    // share a choice the way free curve slots do.
    EXPECT_NE(BackColor(d.cmdPunktFarbe[5]), RgbColor(10, 20, 30));
    EXPECT_EQ(NextCurveColor, before);
}

TEST_F(Graph2DTest, DeleteCurveTakesTheNumberOfTheSelectedTab)
{
    frmQGraph2D& w = open();
    for (int i = 0; i < 12; ++i)
        w.cmdDraw->click();
    // Removes 1, 3, 5, 7, 9 and 11, which leaves the six curves 2, 4, 6, 8, 10 and 12. Tab
    // position and curve number now differ, so a delete that went by position would hit the wrong
    // curve.
    for (int n = 1; n <= 11; n += 2)
        w.mnuSubDelKurv_Click(n); // the twelfth visible tab is not C. 12
    openMenu(w, "mnuDesign");
    choose(w, "mnuKurvenDesign");
    frmQGraph2D_Gestaltung& d = design();
    d.tabKurven->selectSlot(12);
    // Makes sure the selected tab really is number 12 before the delete button is tried.
    // Afterwards five curves remain, and 10 is still in use.
    ASSERT_EQ(d.tabKurven->tabText(d.tabKurven->currentIndex()), "C. 12");
    d.cmdDelKurv->click();
    EXPECT_TRUE(CurveFree[12]);
    EXPECT_EQ(CurveCount, 5);
    EXPECT_FALSE(CurveFree[10]);
}

TEST_F(Graph2DTest, DeleteCurveOnAFreedTabChangesNothing)
{
    frmQGraph2D& w = open();
    w.cmdDraw->click();
    w.cmdDraw->click();
    openMenu(w, "mnuDesign");
    choose(w, "mnuKurvenDesign");
    w.mnuSubDelKurv_Click(0);
    frmQGraph2D_Gestaltung& d = design();
    d.tabKurven->selectSlot(2);
    ASSERT_TRUE(d.tabKurven->slotShown(2));
    // One curve exists again, but under number 1, while the selected tab is the freed number 2.
    // The delete button must not fall back on the curve that does exist.
    w.cmdDraw->click(); // takes number 1 again
    d.cmdDelKurv->click();
    EXPECT_FALSE(CurveFree[1]);
    EXPECT_EQ(CurveCount, 1);
}

TEST_F(Graph2DTest, SinglePointInstructions)
{
    open();
    frmQGraph2D_Gestaltung& d = design();
    d.cmdMsgDelPoint->click();
    d.cmdDelSinglePoint->click();
    // Stops the test before the messages are indexed. Their texts are compared whole, with line
    // ends and the blanks before them, so any rewording has to be repeated here.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "1st) Switch the the curve style from\r\n     \"solid curve\" to \"single points\".\r\n"
                                   "\r\n2nd) Then click with the LEFT mouse button \r\n     on the curve point to be deleted");
    EXPECT_EQ(ui.messages[0].title, "To delete a single point");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(ui.messages[1].text, "Click with the left mouse button on\r\nthe measuring point to be deleted.");
    EXPECT_EQ(ui.messages[1].title, "To delete a single measuring point");
}

// The scroll arrow of a tab strip that points that way.
QToolButton* ScrollArrow(QTabWidget* tabs, Qt::ArrowType way)
{
    // The tab bar holds its scroll buttons as child tool buttons, told apart only by the arrow's
    // direction. The result is null if there is none, which callers have to check.
    for (QToolButton* arrow : tabs->tabBar()->findChildren<QToolButton*>())
        if (arrow->arrowType() == way)
            return arrow;
    return nullptr;
}

// The tab captioned so lies in sight: its middle on the strip, under no scroll arrow.
bool TabInSight(QTabWidget* tabs, const QString& caption)
{
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        // tabRect is in the bar's coordinates and moves with the scrolling, so it is taken anew on
        // each call.
        const QPoint middle = bar->tabRect(i).center();
        if (bar->tabText(i) != caption || !bar->rect().contains(middle))
            continue;
        // The arrows lie on top of the strip. A tab whose middle is under a visible one counts as
        // out of sight, since a click there would hit the arrow.
        for (QToolButton* arrow : bar->findChildren<QToolButton*>())
            if (arrow->isVisible() && arrow->geometry().contains(middle))
                return false;
        return true;
    }
    return false;
}

// The user picks the tab captioned so with the mouse: the right arrow scrolls the strip
// until the tab is in sight, then a click on it.
void PickTabWithTheMouse(QTabWidget* tabs, const QString& caption)
{
    for (int clicks = 0; !TabInSight(tabs, caption); ++clicks) {
        QToolButton* right = ScrollArrow(tabs, Qt::RightArrow);
        // Gives up after 30 clicks, or as soon as the arrow is missing, hidden or grey. The search
        // only goes right, so a tab to the left of the visible part is not found. ASSERT leaves
        // this helper alone; the caller goes on to its own check.
        ASSERT_TRUE(clicks < 30 && right && right->isVisible() && right->isEnabled()) << caption.toStdString();
        ClickInto(right);
    }
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i) == caption)
            ClickAt(bar, bar->tabRect(i).center());
}

// The left arrow clicked until the strip is back at its left end.
void ScrollTabsBack(QTabWidget* tabs)
{
    for (int clicks = 0; clicks < 30; ++clicks) {
        QToolButton* left = ScrollArrow(tabs, Qt::LeftArrow);
        // A missing, hidden or grey left arrow means there is nothing further left. The limit of
        // 30 clicks keeps the loop finite.
        if (!left || !left->isVisible() || !left->isEnabled())
            return;
        ClickInto(left);
    }
}

// Every tab of the curve and point-set pages is reached with the mouse: the strip's arrows
// scroll to the tabs beyond its first ones, and after the strip is scrolled back its right
// arrow leads on again. (With the slots after the last curve free, both arrows stayed grey.)
TEST_F(Graph2DTest, EveryCurveAndPointSetTabIsPickedWithTheMouse)
{
    const struct {
        int count;
        bool curves;
    } cases[] = {{11, true}, {MaxCurves, true}, {MaxPointSets, false}};
    for (const auto& [count, curves] : cases) {
        frmQGraph2D& w = open();
        for (int n = 0; n < count; ++n) {
            if (curves)
                w.cmdDraw->click();
            else
                HandOverPointSet(w, {{0.1f * static_cast<float>(n % 9 + 1), 1000}});
        }
        openMenu(w, "mnuDesign");
        choose(w, curves ? "mnuKurvenDesign" : "mnuPunktDesign");
        frmQGraph2D_Gestaltung& d = design();
        QTabWidget* tabs = curves ? static_cast<QTabWidget*>(d.tabKurven) : d.tabPunkte;
        const QString prefix = curves ? QStringLiteral("C. ") : QStringLiteral("P. ");
        // PickTabWithTheMouse scrolls only to the right, so the strip starts at its left end and
        // the slots are picked in ascending order.
        ScrollTabsBack(tabs);
        for (int slot = 1; slot <= count; ++slot) {
            const QString caption = prefix + QString::number(slot);
            PickTabWithTheMouse(tabs, caption);
            EXPECT_EQ(tabs->tabText(tabs->currentIndex()), caption) << count;
        }
        ScrollTabsBack(tabs);
        QToolButton* right = ScrollArrow(tabs, Qt::RightArrow);
        ASSERT_NE(right, nullptr) << count;
        EXPECT_TRUE(right->isVisible() && right->isEnabled()) << count;
        w.close();
        // Carries out pending deletions now, so the next round does not start with widgets of this
        // one still waiting to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
