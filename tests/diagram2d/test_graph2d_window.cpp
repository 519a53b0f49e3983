// The 2D diagram window opened offscreen for water with Peng-Robinson: its load, layout and
// colours, the coordinate ranges, drawing curves with a stand-in generator, the curve store,
// the Delete and Design menus, the window's own markers and reloading in place.
#include "graph2d_test_support.h"

#include "curves/StandardRanges.h"
#include "diagram2d/Graph2DLayout.h"
#include "diagram2d/WidgetColor.h"
#include "engine/NumberFormat.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>

using namespace graph2d_test;

namespace {

// Holds the bare equation name. The blank after it belongs to some texts and not to others: the
// p-V legends end in one, the isohygric and tie-line legends do not.
const std::string PrName = "CEOS Peng / Robinson";
constexpr ChartColor Green = RgbColor(0, 128, 0);

// Typed as a user types into the focused box; "\r" is the Enter key.
void Type(const std::string& keys)
{
    // The focused widget is looked up again for each character, because Enter may have moved the
    // focus to the next box since the last one.
    for (char ch : keys) {
        QWidget* focus = QApplication::focusWidget();
        // A failed ASSERT returns from this helper alone, which is why it is void; the calling
        // test goes on and fails at its own checks.
        ASSERT_NE(focus, nullptr);
        if (ch == '\r') {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(focus, &enter);
        } else {
            // The key code is 0 and the character travels as the event's text, so a box is reached
            // here through its text handling and not through key codes.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(ch)));
            QApplication::sendEvent(focus, &press);
        }
        // Lets a queued focus change take effect before the next character asks for the focus
        // widget.
        QApplication::processEvents();
    }
}

// A pixel of a thin red line, smoothed against a light background.
bool Reddish(const QColor& c)
{
    // Differences count more than brightness. A quarter of pure red over a background of 251 gives
    // about (252, 188, 188), a difference of 64, which just passes; the bare background has a
    // difference of 0.
    return c.red() > 180 && c.red() - c.green() > 60 && c.red() - c.blue() > 60;
}

} // namespace

// Loads without drawing, then compares three places that must agree: the chart's state, the
// controls of the design dialog and the global counters.
TEST_F(Graph2DTest, LoadBuildsTheEmptyDiagramOfTheRequest)
{
    frmQGraph2D& w = open();
    EXPECT_EQ(w.windowTitle(), " 2D-Diagram, Water");
    EXPECT_EQ(Graph2D, &w);
    ASSERT_NE(Graph2DDesign, nullptr);
    const ChartModel& c = w.Chart2D1->chart();
    const ChartState& s = c.state();
    // Curve and set numbers start at 1, while these vectors start at 0. Number n is therefore
    // found at index n - 1 throughout the tests, whereas the control arrays of the dialog are
    // indexed by n itself.
    EXPECT_EQ(s.groups[0].series.size(), 39u);
    EXPECT_EQ(s.groups[1].series.size(), 12u);
    frmQGraph2D_Gestaltung& d = design();
    for (int n = 1; n <= MaxCurves; ++n) {
        EXPECT_EQ(d.txtLabel[n]->text().toStdString(), " " + std::to_string(n));
        EXPECT_TRUE(d.chkEinzelLabelSichtbar[n]->isChecked());
        EXPECT_FALSE(d.tabKurven->slotShown(n));
        EXPECT_EQ(d.cmbKStil[n]->count(), 5);
        EXPECT_EQ(d.cmbKStil[n]->currentText(), "curve solid");
        EXPECT_EQ(d.Label39[n]->text(), "1");
        EXPECT_EQ(BackColor(d.cmdKurvenFarbe[n]), Green);
        EXPECT_TRUE(CurveFree[n]);
        EXPECT_EQ(s.groups[0].series[n - 1].lineColor, Green);
        // Numbers from 16 on start hidden, the lower ones shown though still empty. Deleting the
        // entire drawing area hides 16 to 39 again.
        EXPECT_EQ(s.groups[0].series[n - 1].display, n >= 16 ? SeriesDisplay::Hidden : SeriesDisplay::Shown);
        EXPECT_EQ(s.labels[n - 1].font.face, "ARIAL");
        EXPECT_EQ(s.labels[n - 1].font.size, 9);
    }
    EXPECT_EQ(d.cmbPunktStil[1]->currentText(), "dot");
    EXPECT_EQ(d.cmbPunktStil[12]->currentText(), "open inverted triangle");
    EXPECT_EQ(d.Label56[7]->text(), "6");
    EXPECT_EQ(s.groups[1].series[6].symbolSize, 6);
    EXPECT_EQ(s.groups[1].series[6].linePattern, LinePattern::None);
    // These labels start hidden; the ones of the validity lines are switched on when those lines
    // are drawn.
    for (int n = 26; n <= 39; ++n) {
        EXPECT_FALSE(s.labels[n - 1].shown);
        EXPECT_TRUE(s.labels[n - 1].font.bold && s.labels[n - 1].font.italic);
    }
    EXPECT_EQ(CurveCount, 0);
    EXPECT_EQ(PointSetCount, 0);
    EXPECT_EQ(NextCurveColor, Green);
    EXPECT_EQ(BackColor(w.cmdFarbVorwahl), Green);

    EXPECT_EQ(s.header.text, "p-V diagram");
    EXPECT_EQ(s.axes[0].title, "v / (m^3/kmol)");
    EXPECT_EQ(s.axes[1].title, "p / kPa");
    EXPECT_EQ(s.axes[1].titleRotation, TextRotation::QuarterTurn);
    EXPECT_FALSE(s.axes[2].shown);
    EXPECT_DOUBLE_EQ(c.axisMax(AxisId::X), 1);
    EXPECT_DOUBLE_EQ(c.axisMax(AxisId::Y2), 5000);
    // A number that is not negative is shown with a leading blank in the place of its sign. The
    // boxes of both pages are filled by the load.
    EXPECT_EQ(BoxTexts(d.coord), (std::array<std::string, 4>{" 0", " 1", " 0", " 5000"}));
    EXPECT_EQ(BoxTexts(d.Tabcoord), (std::array<std::string, 4>{" 0", " 1", " 0", " 5000"}));

    // First load of the run: its colours, and margins automatic.
    EXPECT_EQ(s.plotArea.fill, RgbColor(251, 251, 251));
    // 0xFB is 251, so this is the same grey as the fill above; with three equal bytes the order of
    // red and blue does not matter.
    EXPECT_EQ(Colors2D[1], 0xFBFBFB);
    // The load clears this flag itself, so a second load in the same run takes the stored colours
    // instead.
    EXPECT_FALSE(FirstGraph2D);
    EXPECT_TRUE(s.plotArea.leftMargin.automatic && s.plotArea.topMargin.automatic
                && s.plotArea.rightMargin.automatic && s.plotArea.bottomMargin.automatic);
    EXPECT_EQ(d.scrHO->value(), 30);
    EXPECT_TRUE(d.chkAutoRand->isChecked());
    EXPECT_EQ(d.tabDesign->currentIndex(), 5);
    EXPECT_EQ(d.txtWidth_in_cm->text(), " 15");
    EXPECT_TRUE(d.optSM[4]->isChecked());
    EXPECT_TRUE(d.optScaling[0]->isChecked());
    EXPECT_FALSE(d.txtXGridValue->isEnabled());
    EXPECT_TRUE(c.state().axes[0].gridSpacing.automatic);

    // The legend at its automatic place, the chart area from the chart's size.
    EXPECT_TRUE(s.legend.shown);
    // The automatic place is tied to the chart's size: 220 in from the right edge, and a fifth of
    // the height down, rounded. A height of 433 gives 86.6 and so 87.
    EXPECT_EQ(s.legend.left.value, s.chartArea.width - 220);
    EXPECT_EQ(s.legend.top.value, static_cast<int>(RoundHalfEven(s.chartArea.height / 5.0)));
    EXPECT_EQ(d.scrLegH->value(), s.legend.left.value);
    EXPECT_EQ(BackColor(d.cmdLegBColor), ColorWhite); // the swatches show the legend's colours
    EXPECT_EQ(BackColor(d.cmdLegFColor), ColorBlack);
    EXPECT_EQ(s.chartArea.left, 5);
    EXPECT_EQ(s.chartArea.top, 16);

    EXPECT_FALSE(w.cmdZInput->isHidden()); // an isotherm takes a parameter
    EXPECT_EQ(w.cmdZInput->text(), " T = 300.00 K");
    EXPECT_TRUE(w.cmdDraw->isEnabled());
    // In twips. Without a parameter button the read-out starts at 4052 instead.
    EXPECT_EQ(ReadoutLeft, 6222);
    EXPECT_FALSE(d.isVisible());
    // Loading this kind of diagram computes no curve; a database function is the case where the
    // load itself calls the generator.
    EXPECT_EQ(generator.calls, 0);
}

// The first window is opened and closed merely to use up the first load of the run, which brings
// its own plot-area colour. The colours are changed between the two loads.
TEST_F(Graph2DTest, LaterLoadsTakeTheColoursOfTheRun)
{
    open().close();
    // close() may leave the deletion of the window queued, and Qt does not run deferred deletions
    // in a plain processEvents() call. They are sent explicitly so that the old window is gone
    // before the next one opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Each index gets its own value, so a mix-up would show: 1 is the plot area, 2 the background
    // and the header's back, 3 the chart area, 5 the grid and the header text.
    Colors2D[1] = RgbColor(200, 210, 220);
    Colors2D[2] = RgbColor(10, 10, 10);
    Colors2D[3] = RgbColor(20, 20, 20);
    Colors2D[5] = RgbColor(0, 0, 255); // grid and header text chosen in the design dialog
    frmQGraph2D& w = open();
    const ChartState& s = w.Chart2D1->chart().state();
    EXPECT_EQ(s.plotArea.fill, RgbColor(200, 210, 220));
    EXPECT_EQ(s.background, RgbColor(10, 10, 10));
    EXPECT_EQ(s.chartArea.background, RgbColor(20, 20, 20));
    EXPECT_EQ(s.axes[0].gridColor, RgbColor(0, 0, 255));
    EXPECT_EQ(s.header.textColor, RgbColor(0, 0, 255));
    EXPECT_EQ(s.header.backColor, RgbColor(10, 10, 10));
    EXPECT_EQ(BackColor(design().cmdColorPlotArea), RgbColor(200, 210, 220));
    EXPECT_EQ(BackColor(design().cmdRandCol_in), RgbColor(20, 20, 20));
}

// Expected positions are converted from twips with the window itself, so the test holds at
// whatever resolution the platform reports.
TEST_F(Graph2DTest, TopRowFollowsTheLayout)
{
    frmQGraph2D& w = open();
    EXPECT_EQ(w.cmdZInput->x(), TwipsToPixels(3330, &w));
    EXPECT_EQ(w.cmdChangeXY->x(), TwipsToPixels(5535, &w));
    // The read-out stands at its place, or a gap of 60 twips right of a button that our font
    // made wider: it never covers the button's caption; its labels stand the same gap apart.
    const int gap = TwipsToPixels(60, &w);
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 to reach the first
    // pixel beyond the button.
    const int readoutLeft = std::max(TwipsToPixels(6222, &w), w.cmdChangeXY->geometry().right() + 1 + gap);
    EXPECT_EQ(w.lblMausPosNr->x(), readoutLeft);
    EXPECT_EQ(w.lblMausPosX->x(), readoutLeft + TwipsToPixels(336, &w) + gap);
    EXPECT_EQ(w.Chart2D1->y(), TwipsToPixels(320, &w));
    for (QLabel* l : {w.lblMausPosNr, w.lblMausPosX, w.lblMausPosY, w.lblMausPosZ, w.lblMausPosZ1, w.lblMausPosCol})
        EXPECT_TRUE(l->isHidden());
    // A wider window widens the chart and moves the automatic legend with it.
    const int legendBefore = w.Chart2D1->chart().state().legend.left.value;
    // The legend keeps its distance of 220 from the right edge, so a wider chart must push it to
    // the right.
    w.resize(w.width() + 150, w.height());
    QApplication::processEvents();
    EXPECT_GT(w.Chart2D1->chart().state().legend.left.value, legendBefore);
    // A legend the user placed keeps its place through resizes.
    LegendOffset = {100, 40};
    // The offset holds left and then top. The window shrinks this time, which would pull an
    // automatic legend to the left; 100 and 40 have to survive it.
    w.resize(w.width() - 60, w.height() - 40);
    QApplication::processEvents();
    EXPECT_EQ(w.Chart2D1->chart().state().legend.left.value, 100);
    EXPECT_EQ(design().scrlegV->value(), 40);
}

TEST_F(Graph2DTest, IsochoreDiagramShowsTheVolumeOnTheParameterButton)
{
    // The diagram is described by globals that the load reads, so they are set before open().
    Diagram.DiagramType = 5;
    Diagram.CurveKind = 3;
    frmQGraph2D& w = open();
    EXPECT_EQ(w.cmdZInput->text(), "v = 0.0625  m^3/ kmol");
    Diagram.CurveKind = 5; // no parameter: the button goes and the read-out moves left
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmQGraph2D& again = open();
    EXPECT_TRUE(again.cmdZInput->isHidden());
    // The read-out's left edge moves from 6222 to 4052 twips, into the room the hidden button
    // leaves.
    EXPECT_EQ(ReadoutLeft, 4052);
}

// The curve is drawn by the load, so the generator has run once when open() returns and the draw
// button is disabled.
TEST_F(Graph2DTest, DatabaseFunctionIsDrawnOnceByTheLoad)
{
    Diagram.DiagramType = 300;
    Diagram.CurveKind = 7;
    Diagram.LimitTLow = 250;
    Diagram.LimitTHigh = 500;
    DiagramKept = true;
    frmQGraph2D& w = open();
    EXPECT_FALSE(w.cmdDraw->isEnabled());
    EXPECT_EQ(generator.calls, 1);
    EXPECT_EQ(w.Chart2D1->chart().series(1, 1).get().legendText, "C.1 rho(L), KVT equ.");
    // The validity limits come from LimitTLow and LimitTHigh. The lower one keeps its leading
    // blank, which makes two blanks after the equals sign; the upper one has none.
    EXPECT_EQ(CurveInfoText[1], "   C.1    Database function rho(L) = f(T), validity T =  250 ... 500 K");
}

// ---- Axis ranges ----

TEST_F(Graph2DTest, AcceptedRangeGoesToBothRangesAndTheAxes)
{
    frmQGraph2D& w = open();
    EXPECT_EQ(StandardBereich[StdRange::PMax], 5000); // the load's range, pressure on y
    // The boxes run x(min), x(max), y(min), y(max), but a range is stored as x(min), y(min),
    // x(max), y(max). That is why 0, 100, 0, 5000 is expected back as {0, 0, 100, 5000}.
    SetBoxes(design().coord, {"0", "100", "0", "5000"});
    w.ApplyCoordinateRangeInput();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(SameRange(Diagram.AxisRange, {0, 0, 100, 5000}));
    EXPECT_TRUE(SameRange(Diagram.TypedRange, {0, 0, 100, 5000}));
    const ChartModel& c = w.Chart2D1->chart();
    EXPECT_DOUBLE_EQ(c.axisMax(AxisId::X), 100);
    EXPECT_DOUBLE_EQ(c.axisMin(AxisId::Y2), 0);
    EXPECT_DOUBLE_EQ(c.axisMax(AxisId::Y2), 5000);
    // The range is also kept in the chart as a hidden series of two points, its lower left and
    // upper right corners.
    const SeriesState& range = c.state().groups[0].series[RangeSeries - 1];
    EXPECT_EQ(range.points, (std::vector<ChartPoint>{{0, 0}, {100, 5000}}));
    EXPECT_EQ(range.display, SeriesDisplay::Hidden);
    EXPECT_TRUE(c.state().axes[0].gridSpacing.automatic);
    EXPECT_EQ(StandardBereich[StdRange::PMin], 0);
}

TEST_F(Graph2DTest, RefusedRangesChangeNothing)
{
    frmQGraph2D& w = open();
    // Zeroed after open(), because the load has already written its own pressure maximum of 5000.
    // The check at the end then shows that no refused range reached the defaults.
    StandardBereich.fill(0);
    const std::string order = "Lower limit has to smaller than upper limit.";
    const auto beyond = [](const char* label) {
        return std::string("The value in ") + label
               + " is out of range.\r\n\r\nAn axis limit lies between -3.402823E+38 and 3.402823E+38.";
    };
    // Limits are compared after rounding to Single. Near 100 neighbouring Singles lie about
    // 0.0000076 apart, so 100.000001 and 100.000002 both become 100 and count as equal. 1E39
    // exceeds the largest Single and gets the message that names its box.
    const std::pair<std::array<const char*, 4>, std::string> refused[] = {
        {{"100", "100", "0", "5000"}, order},               // equal limits
        {{"0", "100", "10", "5"}, order},                   // y inverted
        {{"100.000001", "100.000002", "0", "5000"}, order}, // equal as Singles
        {{"0", "1E39", "0", "5000"}, beyond("x(max)")},     // no Single: infinite
        {{"-1E39", "1", "0", "5000"}, beyond("x(min)")},
    };
    for (const auto& [boxes, message] : refused) {
        SCOPED_TRACE(boxes[1]);
        // Emptied for each case, so that a count of one means exactly one message for this input.
        ui.messages.clear();
        SetBoxes(design().coord, boxes);
        w.ApplyCoordinateRangeInput();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, message);
        EXPECT_EQ(ui.messages[0].title, "INPUT ERROR");
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
        // Range, axis and boxes are all back at the loaded values after a refusal, so each case
        // starts from the same state as the first.
        EXPECT_TRUE(SameRange(Diagram.AxisRange, {0, 0, 1, 5000}));
        EXPECT_DOUBLE_EQ(w.Chart2D1->chart().axisMax(AxisId::X), 1);
        EXPECT_EQ(BoxTexts(design().coord), (std::array<std::string, 4>{" 0", " 1", " 0", " 5000"}));
    }
    EXPECT_EQ(StandardBereich[StdRange::PMax], 0);
}

TEST_F(Graph2DTest, ACommaEndsTheNumberInABox)
{
    frmQGraph2D& w = open();
    // The text is set directly here, past the key handling that turns a typed comma into a point.
    // Reading "1,5" stops at the comma and gives 1, and the empty box counts as 0.
    SetBoxes(design().coord, {"0", "1,5", "", "5000"});
    w.ApplyCoordinateRangeInput();
    EXPECT_TRUE(SameRange(Diagram.AxisRange, {0, 0, 1, 5000}));
    EXPECT_TRUE(ui.messages.empty());
}

// In this diagram x is the temperature and y the pressure, so the accepted limits go to the T and
// p entries of the standard ranges.
TEST_F(Graph2DTest, PressureTemperatureRangeBecomesTheDefault)
{
    Diagram.DiagramType = 5;
    Diagram.CurveKind = 3;
    StandardBereich[StdRange::PMin] = 7;
    frmQGraph2D& w = open();
    SetBoxes(design().coord, {"200", "600", "10", "5000"});
    w.ApplyCoordinateRangeInput();
    EXPECT_EQ(StandardBereich[StdRange::TMin], 200);
    EXPECT_EQ(StandardBereich[StdRange::TMax], 600);
    EXPECT_EQ(StandardBereich[StdRange::PMax], 5000);
    // The lower pressure limit is the exception: 10 was typed and accepted, yet the default keeps
    // the 7 it had before the load.
    EXPECT_EQ(StandardBereich[StdRange::PMin], 7);
}

TEST_F(Graph2DTest, CoordinatePageTypedAndExecuted)
{
    frmQGraph2D& w = open();
    w.mnuCoord_Click();
    frmQGraph2D_Gestaltung& d = design();
    // QApplication::focusWidget() is null unless a window of the application is active, and Type()
    // sends its keys to that widget. The dialog is therefore activated before a box takes the
    // focus.
    QApplication::setActiveWindow(&d);
    d.coord[1]->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.shownPage(), 6);
    EXPECT_FALSE(d.fraCoordInput->isHidden());
    EXPECT_TRUE(d.fraKurven->isHidden());
    EXPECT_EQ(d.rectTwips().Width, 2652 + 70);
    EXPECT_EQ(d.rectTwips().Height, 3372 + 340);
    EXPECT_EQ(BoxTexts(d.coord), (std::array<std::string, 4>{" 0", " 1", " 0", " 5000"}));

    // The whole text is selected on entry, so typing replaces it; a comma types a point.
    Type("0.1\r2,5\r-10\r8000x");
    // Each Enter moved on to the next box, in the order x(min), x(max), y(min), y(max). The comma
    // of "2,5" arrived as a point and the trailing x was not taken.
    EXPECT_EQ(BoxTexts(d.coord), (std::array<std::string, 4>{"0.1", "2.5", "-10", "8000"}));
    d.cmdCoord_OK->click();
    // The dialog's button leads to the same stored range as a direct call, again with y(min) in
    // second place; 0.1 and 2.5 are compared as floats.
    EXPECT_TRUE(SameRange(Diagram.AxisRange, {0.1f, -10, 2.5f, 8000}));
    EXPECT_FALSE(d.isVisible());

    w.mnuCoord_Click();
    // The dialog's button has its own wording for wrong limits. After the refusal the page stays
    // open and its boxes return to the range accepted last.
    SetBoxes(d.coord, {"3", "3", "0", "1"});
    d.cmdCoord_OK->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "lower limit must be smaller than upper limit!");
    EXPECT_TRUE(d.isVisible());
    // The boxes are rewritten from the stored numbers, not from the typed text: 0.1 comes back as
    // " .1" without the zero, and -10 has its sign where the others have a blank.
    EXPECT_EQ(BoxTexts(d.coord), (std::array<std::string, 4>{" .1", " 2.5", "-10", " 8000"}));
}

// ---- Drawing curves ----

TEST_F(Graph2DTest, DrawCurveAddsTheCurveWithItsTextsAndStore)
{
    frmQGraph2D& w = open();
    w.cmdDraw->click();
    ChartModel& c = w.Chart2D1->chart();
    EXPECT_EQ(c.series(1, 1).pointCount(), 10);
    EXPECT_EQ(CurveCount, 1);
    EXPECT_FALSE(CurveFree[1]);
    EXPECT_EQ(NextCurve, 1);
    // The "C.1" at the front is the curve's number and the temperature is the current parameter,
    // shown with one decimal.
    EXPECT_EQ(c.series(1, 1).get().legendText, "C.1  p-V intersection, T = 300.0 K , " + PrName + " ");
    const std::string status = "   C.1   p-V section display (isothermal),  " + PrName
                               + " (according to setting \"Models/EOS\")";
    EXPECT_EQ(w.statusPanel1->text().toStdString(), status);
    // The status text is also stored under the curve's number, so that picking the curve's tab
    // later can show it again.
    EXPECT_EQ(CurveInfoText[1], status);
    EXPECT_EQ(CurveColor[1], Green);
    EXPECT_EQ(c.state().labels[0].text, "1");
    EXPECT_TRUE(c.state().labels[0].shown);
    EXPECT_EQ(design().txtLegend[1]->text().toStdString(), c.series(1, 1).get().legendText);
    EXPECT_TRUE(design().tabKurven->slotShown(1));
    EXPECT_EQ(CurveStore.get(1, 0, 0), -1);
    EXPECT_EQ(CurveStore.get(1, 0, 1), -2);
    EXPECT_EQ(CurveStore.get(1, 5, 0), 305);
    EXPECT_EQ(CurveStore.get(1, 10, 1), 1010);
    EXPECT_TRUE(w.menuItem("mnuDelKurv")->isEnabled());
    EXPECT_TRUE(w.menuItem("mnuDelLabels")->isEnabled());
    EXPECT_EQ(BackColor(w.txtFarbeStatusbar2), Green);
    EXPECT_TRUE(ui.messages.empty());
}

// Runs the draw button through the generator's statuses. Each one has its own message, and the
// drawn flag tells whether the curve keeps its number.
TEST_F(Graph2DTest, GeneratorStatusesShowTheirMessages)
{
    struct Case {
        int status;
        MsgIcon icon;
        std::string title, text;
        bool drawn;
    };
    const Case cases[] = {
        {-2, MsgIcon::Critical, "Aborted", "\r\nno end state", false},
        {-1, MsgIcon::Critical, "Aborted", "Critical error occured:\r\nno end state", false},
        {2, MsgIcon::Exclamation, "WARNING", "Calculated partially at T < T(triple)!\r\n(=> Options)", true},
        {3, MsgIcon::Critical, "Execution not possible", "No critical density available", false},
        {4, MsgIcon::Critical, "Execution not possible",
         "Tie lines only possible for T < T(cr), p < p(cr)\r\nand for v <> v(cr)", false},
        {5, MsgIcon::Information, "Note",
         "The calculation of the curve was aborted.\r\npossibly the V-L coexistence curve was reached\r\n\r\n"
         "Check it by inserting the coexistence curve.",
         true},
        {10, MsgIcon::Exclamation, "WARNING", "Curve outside the present coordinates\r\n\r\nEnlarge the coordinates",
         true},
    };
    frmQGraph2D& w = open();
    w.cmdDraw->click(); // a curve that stays whatever the later runs do
    // This text shows up for the statuses -2 and -1; the other cases have fixed wordings.
    generator.message = "no end state";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        ui.messages.clear();
        const int before = CurveCount;
        generator.status = c.status;
        w.cmdDraw->click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].icon, c.icon);
        EXPECT_EQ(ui.messages[0].title, c.title);
        EXPECT_EQ(ui.messages[0].text, c.text);
        // A curve that is not drawn must return its number. The count goes from 1 to 4 over the
        // seven cases, as the statuses 2, 5 and 10 keep theirs.
        EXPECT_EQ(CurveCount, before + (c.drawn ? 1 : 0));
        EXPECT_EQ(w.Chart2D1->chart().series(1, 1).pointCount(), 10);
    }
    // The warning below the triple point is not shown for a virial equation.
    ui.messages.clear();
    // The same status 2 gave a warning in the loop above; with this flag the draw runs without a
    // message.
    VirialMode = true;
    generator.status = 2;
    w.cmdDraw->click();
    EXPECT_TRUE(ui.messages.empty());
}

// Two checks speak up here: the points lying outside bring the first message and the generator's
// status 10 the second. With status 10 alone, the second one stands by itself.
TEST_F(Graph2DTest, CurveWhollyOutsideGivesBothWarningsAndIsDrawn)
{
    frmQGraph2D& w = open();
    generator.allOutside = true;
    generator.status = 10;
    w.cmdDraw->click();
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "curve outside range of diagram coordinates\r\n\r\nEnlarge the coordinates area.\r\n"
                                   "(Right-click on the diagramm or use the \"Coordinate area\" button)");
    EXPECT_EQ(ui.messages[1].text, "Curve outside the present coordinates\r\n\r\nEnlarge the coordinates");
    EXPECT_EQ(CurveCount, 1);
}

TEST_F(Graph2DTest, TwentyFifthCurveIsRefused)
{
    frmQGraph2D& w = open();
    for (int i = 0; i < 24; ++i)
        w.cmdDraw->click();
    EXPECT_EQ(CurveCount, 24);
    // Kept to show that the refused click does not touch the description of curve 24.
    const std::string status = w.statusPanel1->text().toStdString();
    // A copy on purpose: a reference to the state would follow later changes, and the comparison
    // would hold whatever the click did.
    const ChartState before = w.Chart2D1->chart().state();
    w.cmdDraw->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Maximum  24 curves possible\n\rDelete existing curves");
    EXPECT_EQ(ui.messages[0].title, "WARNING");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(CurveCount, 24);
    EXPECT_EQ(w.Chart2D1->chart().state().groups, before.groups);
    EXPECT_EQ(w.statusPanel1->text().toStdString(), status);
}

TEST_F(Graph2DTest, ADeletedNumberIsTakenAgain)
{
    frmQGraph2D& w = open();
    for (int i = 0; i < 5; ++i)
        w.cmdDraw->click();
    // The menu is opened first because opening it is what updates which curve numbers can be
    // chosen.
    openMenu(w, "mnuDelete");
    choose(w, "mnuSubDelKurv(3)");
    EXPECT_EQ(CurveCount, 4);
    EXPECT_TRUE(CurveFree[3]);
    EXPECT_EQ(w.Chart2D1->chart().series(1, 3).pointCount(), 0);
    EXPECT_FALSE(design().tabKurven->slotShown(3));
    EXPECT_FALSE(w.statusPanel1->text().isEmpty()); // curve 5, drawn last, still described
    w.cmdDraw->click();
    // Numbers 3 and 6 to 24 are free at this point, and the lowest free one is taken.
    EXPECT_EQ(NextCurve, 3);
    EXPECT_EQ(CurveCount, 5);
    EXPECT_EQ(w.Chart2D1->chart().series(1, 3).pointCount(), 10);
}

// A free number holds no curve: deleting it lowered the count, and with all numbers taken
// the next curve overwrote the caller's one.
TEST_F(Graph2DTest, DeletingAFreeNumberChangesNothing)
{
    frmQGraph2D& w = open();
    // Leaves 24 as the one free number, so the deletion that follows hits a number without a
    // curve.
    for (int i = 0; i < 23; ++i)
        w.cmdDraw->click();
    // Called directly, since the menu disables the item of a number that holds no curve.
    w.mnuSubDelKurv_Click(24);
    EXPECT_EQ(CurveCount, 23);
    w.cmdDraw->click();
    EXPECT_EQ(NextCurve, 24);
    EXPECT_EQ(CurveCount, 24);
    generator.y0 = 111; // a different curve: it must not replace one that is drawn
    const ChartState before = w.Chart2D1->chart().state();
    w.cmdDraw->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Maximum  24 curves possible\n\rDelete existing curves");
    EXPECT_EQ(w.Chart2D1->chart().state().groups, before.groups);

    // The same rule for point sets: there is none, so the count stays at 0 and does not go
    // negative.
    w.mnuSubDelPointSet_Click(3);
    EXPECT_EQ(PointSetCount, 0);
}

// With parameter 0 a projection takes two numbers from one click, the liquid branch and then the
// vapour branch. Any other code that counts curves has to expect a step of two.
TEST_F(Graph2DTest, ThePvProjectionDrawsBothBranches)
{
    frmQGraph2D& w = open();
    w.cmdDraw->click();
    w.cmdDraw->click();
    // The globals are changed while the window is open; each click on the draw button reads them
    // afresh, so the next curve belongs to the new diagram kind.
    Diagram.DiagramType = 6;
    Diagram.CurveKind = 5;
    CurveParam = 0;
    // Drops what the first two curves recorded, so that the list shows the projection's calls
    // alone.
    generator.curveParams.clear();
    w.cmdDraw->click();
    const ChartState& s = w.Chart2D1->chart().state();
    EXPECT_EQ(s.groups[0].series[2].legendText, "C.3 (L) p-V projection,  " + PrName + " ");
    EXPECT_EQ(s.groups[0].series[3].legendText, "C.4 (V) p-V projection,  " + PrName + " ");
    EXPECT_EQ(s.labels[2].text, "3 (L)");
    EXPECT_EQ(s.labels[3].text, "4 (V)");
    // One click ran the generator for 0, the liquid branch, and for 1, the vapour branch. The
    // parameter is left at 1, which is why the next click draws the vapour branch alone.
    EXPECT_EQ(generator.curveParams, (std::vector<double>{0, 1}));
    EXPECT_EQ(CurveParam, 1.0);
    EXPECT_EQ(CurveInfoText[3], "   C.3    p-V projection (coexistence curve V - L); " + PrName
                                    + " (according to setting \"Models\")");
    w.cmdDraw->click(); // only the vapour branch now
    EXPECT_EQ(CurveCount, 5);
    EXPECT_EQ(s.groups[0].series[4].legendText, "C.5 (V) p-V projection,  " + PrName + " ");
}

// The chart and the store have different limits: the chart takes as many points as the generator
// gives, the store ends at row 1200.
TEST_F(Graph2DTest, ALongCurveIsDrawnWholeButStoredUpToPoint1200)
{
    frmQGraph2D& w = open();
    generator.points = 1500;
    w.cmdDraw->click();
    EXPECT_EQ(w.Chart2D1->chart().series(1, 1).pointCount(), 1500);
    EXPECT_EQ(CurveStore.get(1, 0, 0), -1);
    EXPECT_EQ(CurveStore.get(1, 1200, 0), 1500); // 300 + 1200
    EXPECT_EQ(CurveStore.get(1, 1200, 1), 2200);
}

TEST_F(Graph2DTest, NoComputedPointGivesTheNumberBack)
{
    frmQGraph2D& w = open();
    generator.points = 0;
    // A draw without points must hand its number back. If each of these 24 rounds kept one, the
    // draw after the loop would be refused instead of getting number 1.
    for (int i = 0; i < 24; ++i)
        w.cmdDraw->click();
    EXPECT_EQ(CurveCount, 0);
    EXPECT_TRUE(CurveFree[1]);
    generator.points = 10;
    w.cmdDraw->click();
    EXPECT_EQ(CurveCount, 1);
    EXPECT_EQ(NextCurve, 1);
    EXPECT_TRUE(ui.messages.empty());
}

// A label is tied to a point index of its curve. The index depends on the curve's number and on
// the points that lie within the x range.
TEST_F(Graph2DTest, LabelsSitAlongTheirCurves)
{
    frmQGraph2D& w = open();
    Diagram.AxisRange.XMax = 1000;
    std::vector<float> xs(600);
    for (int i = 0; i < 600; ++i)
        xs[i] = i < 500 ? 10.0f + i : 2000.0f; // points 1..500 lie below the x maximum
    // Both are results of the call. They start with values that differ from the expected ones, so
    // the checks show that they were written.
    int curveNo = 0;
    bool failed = true;
    w.AddCurveSeries(curveNo, PointsAt(xs), failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(curveNo, 1);
    // The points with index 0 to 499 have x from 10 to 509 and lie within the maximum of 1000; the
    // remaining 100 sit at 2000. The label lands at 402, inside the visible part.
    EXPECT_EQ(w.Chart2D1->chart().state().labels[0].point, 402);
    EXPECT_EQ(design().scrShiftLab[1]->value(), 402);
    // Adding a series gives it the bare number as its legend; the longer text belongs to the draw
    // button.
    EXPECT_EQ(w.Chart2D1->chart().state().groups[0].series[0].legendText, "C.1");

    std::vector<float> shorter(300, 5.0f);
    for (int n = 2; n <= 20; ++n)
        w.AddCurveSeries(curveNo, PointsAt(shorter), failed);
    EXPECT_EQ(curveNo, 20);
    // Curve 20 carries its label near the start, at 70 of 300 points, while curve 1 had it near
    // the end. Spreading them this way keeps the labels of neighbouring curves apart.
    EXPECT_EQ(w.Chart2D1->chart().state().labels[19].point, 70);
    std::vector<float> outside(50, 5000.0f);
    w.AddCurveSeries(curveNo, PointsAt(outside), failed);
    // With x at 5000 no point lies below the maximum of 1000, and the label falls back to index 0.
    EXPECT_EQ(w.Chart2D1->chart().state().labels[20].point, 0);
}

TEST_F(Graph2DTest, SetSeriesDataTellsWhetherTheCurveIsOutside)
{
    frmQGraph2D& w = open(); // x 0..1, y 0..5000
    bool outside = false;
    // All three x values exceed the maximum of 1, so the curve counts as outside.
    w.SetSeriesData(1, PointsAt({2, 3, 4}), outside);
    EXPECT_TRUE(outside);
    // A single point on or inside the bounds is enough for the curve not to count as outside; here
    // it is the one at exactly x = 1.
    w.SetSeriesData(1, PointsAt({2, 1, 4}), outside); // on the bound
    EXPECT_FALSE(outside);
    // Both points lie beyond the maximum, yet a list of two is not reported as outside.
    w.SetSeriesData(1, PointsAt({2, 3}), outside);
    EXPECT_FALSE(outside);
    // Entry 0 of a list is no point: its x carries the number of points that follow. It is set to
    // 40 here with 4 points present, and the series must end at 4 rather than read past the list.
    CurvePointList lying = PointsAt({0.5f, 0.5f, 0.5f, 0.5f});
    lying[0].x = 40; // more points claimed than the list holds
    w.SetSeriesData(2, lying, outside);
    EXPECT_EQ(w.Chart2D1->chart().series(1, 2).pointCount(), 4);
}

// The notice hangs on a flag of the run, which the first isochore clears. The messages are not
// emptied before the second draw, so a count still at 1 means that no new one came.
TEST_F(Graph2DTest, TheFirstIsochoreOfTheRunShowsTheNoticeOnce)
{
    Diagram.DiagramType = 5;
    Diagram.CurveKind = 3;
    frmQGraph2D& w = open();
    w.cmdDraw->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "One-time notice");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    // "Recommendation:" has 15 characters and the line break two more, which makes 17.
    EXPECT_EQ(ui.messages[0].text.substr(0, 17), "Recommendation:\r\n");
    EXPECT_NE(ui.messages[0].text.find("See also the section \"Isochores\" \r\nin the ORVA HTML Help."), std::string::npos);
    EXPECT_FALSE(FirstIsochore);
    w.cmdDraw->click();
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(Graph2DTest, IsohygricLineNamesItsFractionInTheLocale)
{
    // The separator comes from the user interface settings: 0.5 appears as "0,5" in the legend.
    ui.separator = ',';
    Diagram.DiagramType = 6; // the line is drawn as a coexistence projection
    Diagram.CurveKind = 5;
    frmQGraph2D& w = open();
    ProcessLine.Kind = 8;
    CurveParam = 0.5;
    w.cmdDraw->click();
    EXPECT_EQ(w.Chart2D1->chart().series(1, 1).get().legendText, "C.1  Isohygric, 0,5  " + PrName);
    // Drawing uses the request up, so the next curve is an ordinary one unless a new process line
    // is asked for.
    EXPECT_EQ(ProcessLine.Kind, 0);
}

TEST_F(Graph2DTest, TieLinesAreDrawnTwiceAsWide)
{
    frmQGraph2D& w = open();
    TieLineRequest = true;
    w.cmdDraw->click();
    EXPECT_EQ(w.Chart2D1->chart().series(1, 1).get().lineWidth, 2);
    // The width is written as a number here, with the leading blank of the sign. The initial "1"
    // set by the load has none.
    EXPECT_EQ(design().Label39[1]->text(), " 2");
    EXPECT_EQ(w.Chart2D1->chart().series(1, 1).get().legendText, "C.1   Tie line ; T =  300 K; " + PrName);
}

// The tie line's width 2 stays with the tie line: the next curve in its number after a
// deletion starts at width 1, on the chart and on its design page.
TEST_F(Graph2DTest, ANewCurveDoesNotTakeOverTheWidthOfADeletedTieLine)
{
    frmQGraph2D& w = open();
    // An ordinary curve takes number 1, so that the tie line gets number 2 and can be deleted
    // without emptying the chart.
    w.cmdDraw->click();
    TieLineRequest = true;
    w.cmdDraw->click();
    // Switched off before the redraw; otherwise the new curve would be a tie line itself and
    // rightly have width 2.
    TieLineRequest = false;
    ASSERT_EQ(w.Chart2D1->chart().series(1, 2).get().lineWidth, 2);
    openMenu(w, "mnuDelete");
    choose(w, "mnuSubDelKurv(2)");
    w.cmdDraw->click();
    ASSERT_FALSE(CurveFree[2]);
    EXPECT_EQ(w.Chart2D1->chart().series(1, 2).get().lineWidth, 1);
    EXPECT_EQ(design().Label39[2]->text(), "1");
}

// ---- Colour, Insert and main menu ----

TEST_F(Graph2DTest, ColourOfTheNextCurve)
{
    frmQGraph2D& w = open();
    // The answer is arranged before the click, because a modal dialog holds the click until it is
    // closed. This handler checks the dialog's type but does not accept it, so the colour must
    // stay.
    AnswerNextModal([](QWidget* modal) { ASSERT_NE(qobject_cast<QColorDialog*>(modal), nullptr); });
    w.cmdFarbVorwahl->click(); // cancelled
    EXPECT_EQ(NextCurveColor, Green);
    AnswerNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The dialog opens on the colour currently in force, so accepting it unchanged would
        // change nothing.
        EXPECT_EQ(dialog->currentColor(), QColor(0, 128, 0));
        dialog->setCurrentColor(QColor(255, 0, 0));
        dialog->accept();
    });
    // The second button leads to the same dialog, and the result shows on the first one, which
    // serves as the colour swatch.
    w.cmdFarbe->click();
    EXPECT_EQ(NextCurveColor, RgbColor(255, 0, 0));
    EXPECT_EQ(BackColor(w.cmdFarbVorwahl), RgbColor(255, 0, 0));
    w.cmdDraw->click();
    EXPECT_EQ(w.Chart2D1->chart().series(1, 1).get().lineColor, RgbColor(255, 0, 0));
    EXPECT_EQ(BackColor(design().cmdKurvenFarbe[1]), RgbColor(255, 0, 0));
}

TEST_F(Graph2DTest, MenusOfTheWindow)
{
    int mainMenu = 0, pointEditor = 0;
    // The other windows are reached through hooks. Counting their calls here shows that a menu
    // item fired without needing those windows.
    Graph2DHooks.showMainMenu = [&mainMenu] { ++mainMenu; };
    Graph2DHooks.showPointEditor = [&pointEditor] { ++pointEditor; };
    Diagram.AxisPairCode = "Tv";
    frmQGraph2D& w = open();
    QStringList titles;
    for (QMenu* menu : w.menus())
        titles << menu->title();
    EXPECT_EQ(titles, QStringList({"  &Image ...", "Coordinate range", "Insert", "&Delete ...", "&Design ...",
                                   "to Main Menu"}));
    // This menu acts on being opened: the hook runs without an item being chosen.
    openMenu(w, "mnuHaupt");
    EXPECT_EQ(mainMenu, 1);
    // The point editor is opened for this diagram; the process-line items stay disabled
    // whatever the diagram offers, as this test connects no process-line dialog.
    ASSERT_TRUE(w.menuItem("mnuManuXY")->isEnabled());
    w.menuItem("mnuManuXY")->trigger();
    EXPECT_EQ(pointEditor, 1);
    EXPECT_EQ(Diagram.PointSourceKind, 1);
    EXPECT_FALSE(w.menuItem("mnuAddProcessLine(6)")->isEnabled());
    // The T-v diagram offers T and v markers, not p markers; no measured rows, no points.
    for (const char* name : {"mnuMarkT", "mnuMarkV"})
        EXPECT_TRUE(w.menuItem(name)->isEnabled()) << name;
    for (const char* name : {"mnuMarkP", "mnuAddPunkte"})
        EXPECT_FALSE(w.menuItem(name)->isEnabled()) << name;
    // The legend is shown: it can be deleted, not inserted.
    EXPECT_TRUE(w.menuItem("mnuDelLegend")->isEnabled());
    EXPECT_FALSE(w.menuItem("mnuAddLegend")->isEnabled());
    // Nothing has been drawn, so the Delete items have nothing to act on. The entire drawing area
    // can still be deleted, as that also covers the legend.
    for (const char* name : {"mnuDelLabels", "mnuDelMarkTP", "mnuDelKurv", "mnuDelPoints",
                             "mnuSubDelKurv(0)", "mnuSubDelKurv(24)", "mnuSubDelPointSet(12)"})
        EXPECT_FALSE(w.menuItem(name)->isEnabled()) << name;
    EXPECT_TRUE(w.menuItem("mnuDelTotal")->isEnabled());
    EXPECT_TRUE(w.menuItem("mnuAddLabels")->isEnabled());
    EXPECT_EQ(w.menuItem("mnuSubDelKurv(24)")->text(), "Curve 24");
    EXPECT_EQ(w.menuItem("mnuSubDelPointSet(12)")->text(), "pointset 12");
    EXPECT_EQ(w.menuItem("mnuMarkInversion")->text(), "Inversion Curve (Joule-Thomson effect)");
}

TEST_F(Graph2DTest, InsertMenuAndProcessLineItems)
{
    Diagram.DiagramType = 5;
    Diagram.CurveKind = 3;
    frmQGraph2D& w = open();
    // Choosing a process line marks it as active and notes its kind. The request stays pending
    // until something else in the window ends it.
    w.mnuAddProcessLine_Click(6);
    EXPECT_TRUE(ProcessLine.Active);
    EXPECT_EQ(ProcessLine.Kind, 6);
    EXPECT_FALSE(PolytropeAsCalc);
    openMenu(w, "mnuInsert");
    // Opening the Insert menu again ends the pending process line.
    EXPECT_FALSE(ProcessLine.Active);
    EXPECT_FALSE(w.menuItem("mnuMarkIsohygre")->isEnabled());
    // The parameter button ends a pending process line as well and, for this pair of axes, leaves
    // the kind at 7.
    Diagram.AxisPairCode = "hs";
    ProcessLine.Active = true;
    w.cmdZInput_Click();
    EXPECT_FALSE(ProcessLine.Active);
    EXPECT_EQ(ProcessLine.Kind, 7);
}

// ---- Delete menu ----

TEST_F(Graph2DTest, DeleteMenuOffersTheCurvesThatExist)
{
    frmQGraph2D& w = open();
    for (int i = 0; i < 3; ++i)
        w.cmdDraw->click();
    w.mnuSubDelKurv_Click(2);
    w.mnuDesignMore_Click();
    ASSERT_TRUE(design().isVisible());
    openMenu(w, "mnuDelete");
    EXPECT_FALSE(design().isVisible());
    // Item 0 belongs to no single curve; it is enabled while at least one curve exists.
    EXPECT_TRUE(w.mnuSubDelKurv[0]->isEnabled());
    EXPECT_TRUE(w.mnuSubDelKurv[1]->isEnabled());
    EXPECT_FALSE(w.mnuSubDelKurv[2]->isEnabled());
    EXPECT_TRUE(w.mnuSubDelKurv[3]->isEnabled());
    EXPECT_FALSE(w.mnuSubDelKurv[4]->isEnabled());
    choose(w, "mnuSubDelKurv(3)");
    EXPECT_TRUE(w.statusPanel1->text().isEmpty()); // the curve drawn last
    // With the last curve gone, the parent items are disabled too and the colour field loses its
    // colour.
    choose(w, "mnuSubDelKurv(1)");
    EXPECT_EQ(CurveCount, 0);
    EXPECT_FALSE(w.menuItem("mnuDelKurv")->isEnabled());
    EXPECT_FALSE(w.menuItem("mnuDelLabels")->isEnabled());
    EXPECT_EQ(BackColor(w.txtFarbeStatusbar2), ColorTransparent);
}

TEST_F(Graph2DTest, EntireDrawingAreaFreesEverything)
{
    frmQGraph2D& w = open();
    for (int i = 0; i < 3; ++i)
        w.cmdDraw->click();
    // Adds markers beside the curves: two validity lines within the x range 0 to 1, then the zero
    // line. They use series above the curve numbers, so deleting the curves alone would leave them
    // behind.
    w.MarkTGrenzen(0.2f, 0.6f);
    w.Marky0();
    choose(w, "mnuDelTotal");
    const ChartState& s = w.Chart2D1->chart().state();
    EXPECT_EQ(CurveCount, 0);
    EXPECT_EQ(PointSetCount, 0);
    for (int n = 1; n <= MaxCurves; ++n) {
        EXPECT_TRUE(CurveFree[n]);
        EXPECT_TRUE(s.groups[0].series[n - 1].points.empty());
    }
    for (int m = 1; m <= MaxPointSets; ++m)
        EXPECT_TRUE(PointSetFree[m]);
    for (int n = 16; n <= 39; ++n)
        EXPECT_EQ(s.groups[0].series[n - 1].display, SeriesDisplay::Hidden) << n;
    // Index 28 is the first validity line; both its points and its label have to go.
    EXPECT_TRUE(s.groups[0].series[28].points.empty());
    EXPECT_FALSE(s.labels[28].shown);
    EXPECT_TRUE(w.statusPanel1->text().isEmpty());
    EXPECT_TRUE(w.txtFarbeStatusbar2->isHidden());
    for (const char* name : {"mnuDelMarkTP", "mnuDelLabels", "mnuDelCritPointEx", "mnuDelCritPointCalc",
                             "mnuDelMarkLabels", "mnuDelLegend", "mnuDelKurv", "mnuDelPoints"})
        EXPECT_FALSE(w.menuItem(name)->isEnabled()) << name;
    // Numbering starts again at 1, which shows that the freed numbers are really offered to the
    // next curve.
    w.cmdDraw->click();
    EXPECT_EQ(NextCurve, 1);
}

// The chart's labels, the dialog's check boxes and the menu item are three views of one setting
// and have to change together.
TEST_F(Graph2DTest, CurveLabelsOffAndOnAgain)
{
    frmQGraph2D& w = open();
    w.cmdDraw->click();
    choose(w, "mnuDelLabels");
    const ChartState& s = w.Chart2D1->chart().state();
    EXPECT_FALSE(s.labels[0].shown);
    EXPECT_FALSE(design().chkEinzelLabelSichtbar[1]->isChecked());
    EXPECT_FALSE(w.menuItem("mnuDelLabels")->isEnabled());
    choose(w, "mnuAddLabels");
    // Switching the labels on reaches each curve number, including those that hold no curve yet,
    // so later curves get theirs too.
    for (int n = 1; n <= MaxCurves; ++n)
        EXPECT_TRUE(s.labels[n - 1].shown);
    EXPECT_TRUE(design().chkEinzelLabelSichtbar[1]->isChecked());
    EXPECT_TRUE(w.menuItem("mnuDelLabels")->isEnabled());
}

TEST_F(Graph2DTest, LegendDeletedAndLegendTexts)
{
    frmQGraph2D& w = open();
    // The result is true while no legend text is set and false as soon as there is one, in the
    // boxes of the point sets as well as of the curves. Callers have to read it that way round.
    EXPECT_TRUE(w.LegendTextPresent()); // no legend text anywhere
    design().txtLegPoints[4]->setText(" ");
    EXPECT_FALSE(w.LegendTextPresent()); // a blank counts
    design().txtLegPoints[4]->clear();
    w.cmdDraw->click();
    EXPECT_FALSE(w.LegendTextPresent());
    // Besides the chart's legend, the check boxes on both pages of the dialog must be cleared, or
    // they would show a legend that is gone.
    w.mnuDelLegend_Click();
    EXPECT_FALSE(w.Chart2D1->chart().state().legend.shown);
    EXPECT_FALSE(design().chkLegend->isChecked());
    EXPECT_FALSE(design().chkLegend1[0]->isChecked());
}

// ---- The window's own markers ----

TEST_F(Graph2DTest, ZeroLineOverTheXRange)
{
    // In the stored order this is x from 200 to 500 and y from -50 to 50, so zero lies inside the
    // range and the line runs from (200, 0) to (500, 0).
    Diagram.AxisRange = {200, -50, 500, 50};
    frmQGraph2D& w = open();
    // The zero line takes the colour chosen for the next curve, unlike the validity lines, which
    // are red.
    NextCurveColor = RgbColor(0, 0, 255);
    w.Marky0();
    // Index 27 is series 28, above the curve numbers, so the line uses up no curve.
    const SeriesState& line = w.Chart2D1->chart().state().groups[0].series[27];
    EXPECT_EQ(line.points, (std::vector<ChartPoint>{{200, 0}, {500, 0}}));
    EXPECT_EQ(line.linePattern, LinePattern::Solid);
    EXPECT_EQ(line.symbolSize, 0);
    EXPECT_EQ(line.lineColor, RgbColor(0, 0, 255));
    EXPECT_EQ(line.display, SeriesDisplay::Shown);
    EXPECT_FALSE(w.Chart2D1->chart().state().labels[27].shown);
}

TEST_F(Graph2DTest, ValidityLinesAreRedVerticals)
{
    Diagram.AxisRange = {200, 0, 600, 5000};
    frmQGraph2D& w = open();
    w.MarkTGrenzen(250, 500);
    const ChartState& s = w.Chart2D1->chart().state();
    // The ends lie at -1e10 and 1e10, far beyond the y range of 0 to 5000, so the line crosses the
    // plot from bottom to top and still does when the range is changed.
    EXPECT_EQ(s.groups[0].series[28].points, (std::vector<ChartPoint>{{250, -1e10}, {250, 1e10}}));
    EXPECT_EQ(s.groups[0].series[29].points, (std::vector<ChartPoint>{{500, -1e10}, {500, 1e10}}));
    EXPECT_EQ(s.groups[0].series[29].linePattern, LinePattern::ShortDash);
    EXPECT_TRUE(s.labels[28].shown);
    // Pending layout and paint work is finished first, so that the image and the plot rectangle
    // belong together.
    QApplication::processEvents();
    const QImage image = w.Chart2D1->grab().toImage();
    const QRect plot = w.Chart2D1->plotAreaRect();
    for (double t : {250.0, 500.0}) {
        // The y value of 2500 merely completes the point; the column is what is needed here.
        const int x = static_cast<int>(std::lround(w.Chart2D1->dataToPixel(t, 2500).x()));
        int red = 0;
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            for (int dx = -1; dx <= 1; ++dx) {
                red += Reddish(image.pixelColor(x + dx, y));
            }
        // The gaps between the dashes leave rows without red, so a third of the height is asked
        // for and not the whole of it.
        EXPECT_GT(red, plot.height() / 3) << t; // a dashed line
    }
    // 375 lies midway between 250 and 500. No red there shows that the counts above come from the
    // lines and not from the background.
    const int between = static_cast<int>(std::lround(w.Chart2D1->dataToPixel(375, 2500).x()));
    int red = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y) {
        red += Reddish(image.pixelColor(between, y));
    }
    EXPECT_EQ(red, 0);
}

// ---- Design dialog frame ----

TEST_F(Graph2DTest, CurvePageShowsTheTabsOfTheCurvesDrawn)
{
    frmQGraph2D& w = open();
    for (int i = 0; i < 5; ++i)
        w.cmdDraw->click();
    // Leaves 3 and 5, a gap at the front and one in the middle, so tabs that were merely counted
    // from 1 would show up as wrong.
    for (int n : {1, 2, 4})
        w.mnuSubDelKurv_Click(n);
    openMenu(w, "mnuDesign");
    choose(w, "mnuKurvenDesign");
    frmQGraph2D_Gestaltung& d = design();
    QStringList shown;
    for (int i = 0; i < d.tabKurven->count(); ++i)
        if (d.tabKurven->isTabVisible(i))
            shown << d.tabKurven->tabText(i);
    EXPECT_EQ(shown, QStringList({"C. 3", "C. 5"}));
    // The lowest curve number still drawn is selected; the point-set page picks the highest one
    // instead.
    EXPECT_EQ(d.tabKurven->selectedSlot(), 3);
    EXPECT_EQ(DesignCurveNo, 25);
    EXPECT_EQ(d.shownPage(), 2);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.fraKurven->isHidden());
    EXPECT_TRUE(d.fraTabs->isHidden());
    EXPECT_EQ(d.rectTwips().Width, 4645);
    EXPECT_EQ(d.rectTwips().Height, 5840);
    EXPECT_EQ(d.txtLabel[3]->text(), "3");
    EXPECT_EQ(d.txtLegend[5]->text().toStdString(), w.Chart2D1->chart().series(1, 5).get().legendText);
    EXPECT_EQ(d.cmbKStil[3]->currentText(), "curve solid");
    EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(d.parentWidget(), nullptr);
    EXPECT_EQ(d.windowTitle(), " 2D Diagram design");

    // Picking curve 5's tab describes it in the diagram's status bar.
    w.statusPanel1->clear();
    // The status panel was emptied just before, so the text can only come from picking the tab. It
    // is read from the entry stored when the curve was drawn.
    d.tabKurven->selectSlot(5);
    EXPECT_EQ(w.statusPanel1->text().toStdString(), CurveInfoText[5]);

    // The close box only hides the dialog.
    Graph2DDesignControls* before = Graph2DDesign;
    d.close();
    // Runs any queued deletion, so the unchanged pointer is checked after the moment at which the
    // dialog would have been destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Graph2DDesign, before);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.fraKurven->isHidden());
}

TEST_F(Graph2DTest, DesignMenuOffersThePagesOfWhatExists)
{
    frmQGraph2D& w = open();
    openMenu(w, "mnuDesign");
    EXPECT_FALSE(w.menuItem("mnuKurvenDesign")->isEnabled());
    EXPECT_FALSE(w.menuItem("mnuPunktDesign")->isEnabled());
    w.cmdDraw->click();
    // Opened a second time because the items are brought up to date on opening; drawing a curve in
    // between is what enables the curve page.
    openMenu(w, "mnuDesign");
    EXPECT_TRUE(w.menuItem("mnuKurvenDesign")->isEnabled());
    choose(w, "mnuDesignMore");
    frmQGraph2D_Gestaltung& d = design();
    EXPECT_EQ(d.shownPage(), 1);
    EXPECT_EQ(d.rectTwips().Width, 5962);
    EXPECT_EQ(d.rectTwips().Height, 4792);
    EXPECT_TRUE(d.cmdXLog->isEnabled());
    EXPECT_FALSE(d.txtXGridValue->isEnabled());
    // Esc in the dialog presses the page's close button; the diagram stays open.
    QApplication::setActiveWindow(&d);
    d.Tabcoord[1]->setFocus();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &escape);
    // If the key reached the diagram as well, that window would close and the global pointer would
    // no longer refer to it.
    ASSERT_EQ(Graph2D, &w);
    EXPECT_FALSE(d.isVisible());

    // The point-set page takes the sets the chart holds.
    w.Chart2D1->chart().series(2, 2).setPoints({{0.5, 100}});
    w.Chart2D1->chart().series(2, 7).setPoints({{0.5, 200}});
    // The sets were written straight into the chart, past the counters. Opening the page looks at
    // the series themselves and then marks 2 and 7 as taken and enables their Delete items.
    w.mnuPunktDesign_Click();
    EXPECT_TRUE(d.tabPunkte->slotShown(2));
    EXPECT_TRUE(d.tabPunkte->slotShown(7));
    EXPECT_EQ(d.tabPunkte->selectedSlot(), 7);
    EXPECT_EQ(CurrentPointSet, 7);
    EXPECT_FALSE(PointSetFree[2]);
    EXPECT_TRUE(w.mnuSubDelPointSet[7]->isEnabled());
    EXPECT_FALSE(w.mnuSubDelPointSet[3]->isEnabled());
    EXPECT_EQ(d.rectTwips().Width, 3802);
}

// The place is worked out from the screen the first time the dialog is shown; after that,
// switching pages must not move it.
TEST_F(Graph2DTest, TheDialogIsPlacedOnceThenStaysWhereTheUserLeftIt)
{
    frmQGraph2D& w = open();
    w.mnuDesignMore_Click();
    frmQGraph2D_Gestaltung& d = design();
    const QSize screen = d.screen()->geometry().size();
    // A screen 12000 twips high gives a top of 5000, and one 18000 wide a left edge of 4000;
    // fractions are cut off.
    EXPECT_EQ(d.rectTwips().Top, static_cast<int>(PixelsToTwips(screen.height(), &d) / 2.4));
    EXPECT_EQ(d.rectTwips().Left, static_cast<int>(PixelsToTwips(screen.width(), &d) / 4.5));
    d.move(40, 50);
    QApplication::processEvents();
    // Another page is shown on purpose: the dialog changes its size for it but has to keep its
    // corner.
    w.mnuCoord_Click();
    EXPECT_EQ(d.frameGeometry().topLeft(), QPoint(40, 50));
}

// ---- Closing and loading again ----

TEST_F(Graph2DTest, EscClosesTheWindowAndItsPlaceIsKept)
{
    frmQGraph2D& w = open();
    QApplication::setActiveWindow(&w);
    w.cmdDraw->setFocus();
    w.move(w.pos() + QPoint(30, 20));
    QApplication::processEvents();
    // Place and legend position are copied before the key is sent, because the window no longer
    // exists when they are compared.
    const WindowPosition place = WorkingWindowRect(&w);
    const int legendLeft = w.Chart2D1->chart().state().legend.left.value;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &escape);
    // Has to run before the two globals are checked, since closing leaves the destruction of the
    // window queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Graph2D, nullptr);
    EXPECT_EQ(Graph2DDesign, nullptr);
    EXPECT_EQ(WindowPos["frmQGraph2D"].Left, place.Left);
    EXPECT_EQ(WindowPos["frmQGraph2D"].Top, place.Top);
    // The legend's position outlives the window, so the next diagram can put its legend in the
    // same place.
    EXPECT_EQ(LegendOffset[0], legendLeft);
}

// A diagram made from data has its rectangle under a separate key, so moving it leaves the place
// of the ordinary diagram window alone.
TEST_F(Graph2DTest, ADataDiagramKeepsItsOwnRectangle)
{
    Diagram.IsDataDiagram = true;
    WindowPos[Graph2DFromDataKey] = {1500, 900, 8000, 6000};
    frmQGraph2D& w = open();
    EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(TwipsToPixels(1500, &w), TwipsToPixels(900, &w)));
    // A copy, taken after the load and before the move, to compare with what closing writes.
    const WindowPosition menuPlace = WindowPos["frmQGraph2D"];
    w.move(w.pos() + QPoint(10, 10));
    w.close();
    // The expected value takes the same route as the window: to pixels, 10 further, and back to
    // twips. At 96 dots per inch a pixel is 15 twips, so 1500 becomes 100, then 110, then 1650.
    EXPECT_EQ(WindowPos[Graph2DFromDataKey].Left, PixelsToTwips(TwipsToPixels(1500, &w) + 10, &w));
    EXPECT_EQ(WindowPos["frmQGraph2D"].Left, menuPlace.Left);
}

// The hook reloads the window in the middle of a draw. The window object must survive while its
// dialog is replaced, and the draw that then continues lands on the emptied chart as curve 1.
TEST_F(Graph2DTest, ReloadingInPlaceDuringADrawLeavesAFreshWindow)
{
    frmQGraph2D& w = open();
    w.cmdDraw->click();
    w.cmdDraw->click();
    Graph2DDesignControls* oldDesign = Graph2DDesign;
    Graph2DHooks.fittingGraphFunction = [] {
        // The global pointer is looked up when the hook runs, so it is checked first: the lambda
        // can be called at a time when no window is open.
        if (Graph2D)
            Graph2D->resetInPlace();
    };
    w.cmdDraw->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window is the same object, so the reference w stays valid across the reload; pointers to
    // the old design dialog do not.
    EXPECT_EQ(Graph2D, &w);
    EXPECT_NE(Graph2DDesign, nullptr);
    EXPECT_NE(Graph2DDesign, oldDesign);
    EXPECT_EQ(CurveCount, 1);
    EXPECT_EQ(NextCurve, 1);
    // Curve 2 was drawn before the reload and must be gone, on the chart as well as in the
    // dialog's tabs.
    EXPECT_EQ(w.Chart2D1->chart().series(1, 2).pointCount(), 0);
    EXPECT_TRUE(design().tabKurven->slotShown(1));
    EXPECT_FALSE(design().tabKurven->slotShown(2));
    EXPECT_EQ(design().cmbKStil[1]->count(), 5); // the lists are filled once
    // Without this the next draw would reload the window again, and the count would stay at 1
    // instead of reaching 2.
    Graph2DHooks.fittingGraphFunction = nullptr;
    w.cmdDraw->click();
    EXPECT_EQ(CurveCount, 2);
}
