// Curves and point sets handed over by other windows and the measured rows as a point set,
// in the 2D window opened offscreen: legends by source, the twelve-set limit, clamped counts
// and the slot kept free when no row qualifies.
#include "graph2d_test_support.h"

#include "engine/EosConstants.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <limits>

using namespace graph2d_test;

namespace {

// Refusal text of cmdExternPoints_Click. The insertion of measured rows words the same limit
// differently, so a test can tell which of the two paths said no.
const std::string HandOverLimit =
    "A maximum of 12 sets of points may be loaded.\r\nIf necessary, delete the existing measuring points.";
const std::string MeasuredLimit = "Maximum 12 sets of experimental points possible\r\nDelete the experimental points if existing";

// A hand-over list of n points along x = 0.1 i, y = 100 i, with the count in element 0.
void HandOver(int n)
{
    // Element 0 is the header, so n points need n + 1 elements and the first point sits at index
    // 1. HandOver(5) leaves six elements, the last at x = 0.5, y = 500. Assigning afresh also
    // wipes an Off value left by an earlier hand-over.
    XYPoints.assign(n + 1, XYPoint{});
    XYPoints[0].x = static_cast<float>(n);
    for (int i = 1; i <= n; ++i)
        XYPoints[i] = {0.1f * i, 100.0f * i, 0, 0};
}

// Puts the program-wide hand-over list, measured rows, energy unit and molar mass into a known
// state before a test and empties the list and the rows again afterwards, since a leftover row or
// count would change the next result.
class Graph2DInsertTest : public Graph2DTest {
protected:
    void SetUp() override
    {
        Graph2DTest::SetUp();
        XYPoints.clear();
        // ExpData keeps a placeholder at index 0, so rows are counted from 1 and an empty table
        // has size 1 with ExpDataCount 0.
        ExpData.assign(1, ExpDataRec{});
        ExpDataCount = 0;
        EnergyUnit = 0;
        CurSubstance.M = 44.0956f;
    }
    void TearDown() override
    {
        Graph2DTest::TearDown();
        XYPoints.clear();
        ExpData.assign(1, ExpDataRec{});
        ExpDataCount = 0;
    }
    static void AddRow(double T, double p, float rhoL, float rhoV, float cp = 0)
    {
        ExpDataRec r;
        r.T = T;
        r.P = p;
        r.RhoL = rhoL;
        r.RhoV = rhoV;
        r.Cp = cp;
        ExpData.push_back(r);
        // The placeholder is not counted: after the first row the size is 2 and the count 1.
        ExpDataCount = static_cast<int>(ExpData.size()) - 1;
    }
    static std::string legend(frmQGraph2D& w, int group, int n)
    {
        // Group 1 holds the curves and marker lines, group 2 the point sets; n counts from 1 in
        // both.
        return w.Chart2D1->chart().series(group, n).get().legendText;
    }
};

} // namespace

TEST_F(Graph2DInsertTest, PolytropeIsNamedSoWhateverTheSource)
{
    frmQGraph2D& w = open();
    // Two drawn curves take the numbers 1 and 2, so the handed-over one has to become curve 3.
    w.cmdDraw_Click();
    w.cmdDraw_Click();
    HandOver(5);
    XYPoints[0].Off = -1; // T in the extra quantity
    XYPoints[3].Off = 412.5f;
    Diagram.HandOverSource = 1;
    // Source 1 alone would give the wording of the X-Y editor, but an active process line of kind
    // 6 takes precedence and names the curve polytropic.
    ProcessLine.Active = true;
    ProcessLine.Kind = 6;
    w.cmdExternKurve_Click();
    EXPECT_EQ(legend(w, 1, 3), "C.3   Polytropic");
    EXPECT_EQ(w.Chart2D1->chart().series(1, 3).pointCount(), 5);
    EXPECT_EQ(Diagram.CurveKind, 0);
    // The Off value of element 0 goes to row 0 of the store as the code of the extra quantity,
    // that of element 3 to row 3, so list and store share their point numbers.
    EXPECT_FLOAT_EQ(CurveStore.get(3, 0, 0), -1);
    EXPECT_FLOAT_EQ(CurveStore.get(3, 3, 0), 412.5f);
    EXPECT_EQ(CurveInfoText[3], "C.3   Polytropic");
}

TEST_F(Graph2DInsertTest, CurveLegendsBySource)
{
    frmQGraph2D& w = open();
    // Source 0 has no wording and leaves the bare number. The order of the cases matters, because
    // the numbers in the texts follow the order of insertion.
    const std::pair<int, const char*> cases[] = {
        {1, "C.1   from X-Y editor"}, {2, "C.2   from editor for exp. Daten "}, {3, "C.3   from Fitting"}, {0, "C.4"}};
    for (const auto& [source, text] : cases) {
        HandOver(4);
        Diagram.HandOverSource = source;
        w.cmdExternKurve_Click();
        // NextCurve still names the curve just inserted, so it has to be read here, before the
        // next round inserts another.
        const int n = NextCurve;
        EXPECT_EQ(legend(w, 1, n), text);
        EXPECT_EQ(design().txtLegend[n]->text().toStdString(), text);
    }
    EXPECT_FALSE(design().chkEinzelLabelSichtbar[1]->isChecked()); // the editor's curve hides its label
    EXPECT_FALSE(w.Chart2D1->chart().label(1).get().shown);
}

TEST_F(Graph2DInsertTest, CurveOutsideTheRangesIsDrawnWithANote)
{
    frmQGraph2D& w = open();
    HandOver(4);
    // The points land at x = 6 to 9, wholly right of the range. The message is a note and no
    // refusal: the series still gets its four points.
    for (int i = 1; i <= 4; ++i)
        XYPoints[i].x = 5.0f + i; // x range is 0 to 1
    w.cmdExternKurve_Click();
    EXPECT_EQ(w.Chart2D1->chart().series(1, 1).pointCount(), 4);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Curve is not within range of the coordinates\r\n\r\nDo enlarge the range of coordinates.");
    EXPECT_EQ(ui.messages[0].title, "Note");
}

TEST_F(Graph2DInsertTest, PointSetFromThePointEditorHasTwoWordings)
{
    frmQGraph2D& w = open();
    HandOver(3);
    XYPoints[2].Off = -1; // drawn all the same
    Diagram.HandOverSource = 1;
    Diagram.PointSourceKind = 1;
    w.cmdExternPoints_Click();
    EXPECT_EQ(legend(w, 2, 1), "P.1   from X-Y editor ");
    // The text field spells the source with a hyphen, the chart legend without, so the two strings
    // cannot share one constant.
    EXPECT_EQ(design().txtLegPoints[1]->text().toStdString(), "P.1   from X-Y-editor ");
    EXPECT_EQ(w.Chart2D1->chart().series(2, 1).pointCount(), 3);
    EXPECT_EQ(design().lblNumPoints[1]->text().toStdString(), "3");
    EXPECT_EQ(PointSetCount, 1);
    EXPECT_TRUE(w.menuItem(QStringLiteral("mnuDelPoints"))->isEnabled());
    EXPECT_TRUE(w.mnuSubDelPointSet[1]->isEnabled());
}

TEST_F(Graph2DInsertTest, ThirteenthHandedOverSetIsRefusedAndNothingChanges)
{
    frmQGraph2D& w = open();
    Diagram.PointSourceKind = 2;
    // Set n gets n points, so its size identifies it. Had the refused set of 20 points overwritten
    // one of them, the sizes compared at the end would show it.
    for (int n = 1; n <= 12; ++n) {
        HandOver(n);
        w.cmdExternPoints_Click();
    }
    ASSERT_EQ(PointSetCount, 12);
    HandOver(20);
    w.cmdExternPoints_Click();
    EXPECT_EQ(PointSetCount, 12);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, HandOverLimit);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(w.Chart2D1->chart().series(2, n).pointCount(), n);
    EXPECT_EQ(legend(w, 2, 12), "P.12   from editor for exp. data");
}

TEST_F(Graph2DInsertTest, DeletedSetNumberIsTakenAgain)
{
    frmQGraph2D& w = open();
    for (int n = 1; n <= 6; ++n) {
        HandOver(2);
        w.cmdExternPoints_Click();
    }
    // Deleting set 4 leaves a gap below sets 5 and 6. The next insertion has to fill it instead of
    // taking number 7, and the count goes from 5 back to 6.
    w.mnuSubDelPointSet_Click(4);
    HandOver(2);
    w.cmdExternPoints_Click();
    EXPECT_EQ(NextPointSet, 4);
    EXPECT_EQ(PointSetCount, 6);
}

TEST_F(Graph2DInsertTest, BadCountsAreClampedToThePointsPresent)
{
    frmQGraph2D& w = open();
    HandOver(3);
    // The header claims a billion points while the list holds three; taken at its word, it would
    // lead the reading past the end of the vector.
    XYPoints[0].x = 1e9f;
    w.cmdExternPoints_Click();
    EXPECT_EQ(w.Chart2D1->chart().series(2, 1).pointCount(), 3);
    // NaN needs a case of its own: converting it to int is undefined in C++, and a comparison such
    // as "less than 1" is false for it.
    for (float bad : {-5.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f}) {
        HandOver(3);
        XYPoints[0].x = bad;
        w.cmdExternPoints_Click();
        w.cmdExternKurve_Click();
    }
    EXPECT_EQ(PointSetCount, 1); // nothing to draw took no number
    EXPECT_EQ(CurveCount, 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Graph2DInsertTest, MeasuredRowsBecomeAPointSetFromTheInsertMenu)
{
    IsoT = 800;
    for (double T : {797.0, 800.0, 803.0, 805.0})
        AddRow(T, 5000, 500, 50);
    frmQGraph2D& w = open();
    w.Form_Activate();
    choose(w, "mnuAddPunkte");
    ASSERT_TRUE(ui.messages.empty());
    const ChartSeries set = w.Chart2D1->chart().series(2, 1);
    // Three rows lie close enough to 800 K and give a liquid and a vapour point each, hence 6. The
    // rows at 797 and 803 K still count, the one at 805 K does not.
    ASSERT_EQ(set.pointCount(), 6);
    // The x value is the molar volume M / rho, here 44.0956 / 500 = 0.0882 for the liquid density
    // of the first row.
    EXPECT_NEAR(set.get().points[0].x, 44.0956 / 500, 1e-6);
    EXPECT_EQ(legend(w, 2, 1), "P.1   \"Insertion\", Editor for exp. data  ");
    EXPECT_EQ(design().txtLegPoints[1]->text(), QString::fromStdString(legend(w, 2, 1)));
    EXPECT_EQ(design().lblNumPoints[1]->text().toStdString(), "6");
    EXPECT_EQ(Diagram.HandOverSource, 2);
    EXPECT_EQ(Diagram.PointSourceKind, 2);
    EXPECT_EQ(PointSetCount, 1);
}

TEST_F(Graph2DInsertTest, HeatCapacityInKilojoulesPerKilogram)
{
    // Both densities are zero and the row still qualifies, because this diagram takes its y value
    // from Cp.
    AddRow(300, 1000, 0, 0, 100);
    Diagram.DiagramType = 302;
    EnergyUnit = 3;
    frmQGraph2D& w = open();
    w.mnuAddPunkte_Click();
    ASSERT_EQ(w.Chart2D1->chart().series(2, 1).pointCount(), 1);
    // Dividing by the molar mass turns the molar value into one per kilogram: 100 / 44.0956 =
    // 2.2678.
    EXPECT_NEAR(w.Chart2D1->chart().series(2, 1).get().points[0].y, 2.2678, 5e-5);
}

TEST_F(Graph2DInsertTest, NoQualifyingRowFreesTheSlot)
{
    AddRow(300, 1000, 490, 20);
    Diagram.DiagramType = 11;
    frmQGraph2D& w = open();
    w.mnuAddPunkte_Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "No exper. points in this range of diagram / for this parameter;\r\n"
                                   "you can view the existing set of exper. points in the T-p-rho editor (via yellow icon) ");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    // The failed insertion leaves no trace in the bookkeeping: the count is 0 and number 1 is
    // available to the next set.
    EXPECT_EQ(PointSetCount, 0);
    EXPECT_TRUE(PointSetFree[1]);
}

TEST_F(Graph2DInsertTest, NoFreeSlotBelowTheLimitOverwritesNoSet)
{
    AddRow(300, 1000, 490, 20);
    Diagram.DiagramType = 8;
    frmQGraph2D& w = open();
    HandOver(2);
    w.cmdExternPoints_Click();
    // The counter says five sets while every number is taken.
    PointSetCount = 5;
    PointSetFree.fill(false);
    // CurrentPointSet names the existing set of two points. If the search for a free number failed
    // and the insertion went on regardless, it would write into this set, which the point count at
    // the end would reveal.
    CurrentPointSet = 1;
    w.mnuAddPunkte_Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, MeasuredLimit);
    EXPECT_EQ(PointSetCount, 5);
    EXPECT_EQ(w.Chart2D1->chart().series(2, 1).pointCount(), 2);
}

TEST_F(Graph2DInsertTest, ThirteenthMeasuredSetIsRefused)
{
    AddRow(300, 1000, 490, 20);
    Diagram.DiagramType = 8;
    frmQGraph2D& w = open();
    // The same row is inserted each time. Equal sets are not merged, so twelve clicks use up
    // twelve numbers.
    for (int n = 1; n <= 12; ++n)
        w.mnuAddPunkte_Click();
    ASSERT_TRUE(ui.messages.empty());
    w.mnuAddPunkte_Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, MeasuredLimit);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(PointSetCount, 12);
}

namespace {

// Propane with Peng-Robinson: the values the markers read.
void SetUpPropane()
{
    CurSubstance.Name = "Propane";
    CurSubstance.Tc = 369.83;
    CurSubstance.Pc = 4248;
    CurSubstance.Ttp = 85.47f;
    CurSubstance.Tb = 231.04f;
    CurSubstance.Ptp = 1.7e-4f;
    CurSubstance.M = 44.0956f;
    CurSubstance.RhoC = 220.478;
    VcExp = 44.0956 / 220.478; // 0.2 m^3/kmol
    VcCalc = 0.2225144;
    // Gives 44.0956 / 0.2225144 = 198.17, against the measured 220.478, so the two critical points
    // lie apart.
    RhoCCalc = 44.0956 / VcCalc;
}

} // namespace

TEST_F(Graph2DInsertTest, TemperatureMarkersFromTheInsertMenu)
{
    SetUpPropane();
    Diagram.DiagramType = 5;
    Diagram.AxisPairCode = "pT";
    Diagram.AxisRange = {0, 0, 400, 5000};
    NextCurveColor = RgbColor(0, 0, 255);
    frmQGraph2D& w = open();
    openMenu(w, "mnuInsert");
    choose(w, "mnuMarkT");
    ChartModel& c = w.Chart2D1->chart();
    // Each marker has a fixed series number, which is also its label number. The float literals
    // match the values assigned above; a double 85.47 would differ in the later digits and fail
    // the exact comparison.
    const std::pair<int, double> lines[] = {{26, 369.83}, {27, 85.47f}, {28, 231.04f}};
    for (const auto& [s, T] : lines) {
        const auto& points = c.series(1, s).get().points;
        ASSERT_EQ(points.size(), 2u) << s;
        EXPECT_DOUBLE_EQ(points[0].x, T);
        EXPECT_DOUBLE_EQ(points[1].x, T);
        // The ends lie far beyond the axis range, so the vertical line crosses the whole plot even
        // after the range is changed.
        EXPECT_DOUBLE_EQ(points[0].y, -1e10);
        EXPECT_DOUBLE_EQ(points[1].y, 1e10);
        EXPECT_TRUE(c.label(s).get().shown);
        EXPECT_EQ(c.label(s).get().rotation, 2);
        EXPECT_EQ(c.series(1, s).get().lineColor, NextCurveColor);
    }
    EXPECT_EQ(c.label(26).get().text, "T(cr)");
    EXPECT_EQ(c.label(27).get().text, "T(Trip.P.)");
    EXPECT_EQ(c.label(28).get().text, std::string(22, ' ') + "T(LV) at normal pressure");
    // With y from 0 to 5000 the label stands at 833.3, a sixth of the way up.
    EXPECT_DOUBLE_EQ(c.label(26).get().y, 5000.0 / 6);
    EXPECT_TRUE(w.menuItem(QStringLiteral("mnuDelMarkTP"))->isEnabled());
}

TEST_F(Graph2DInsertTest, PressureMarkersOfThePvDiagram)
{
    SetUpPropane();
    frmQGraph2D& w = open();
    openMenu(w, "mnuInsert");
    choose(w, "mnuMarkP");
    ChartModel& c = w.Chart2D1->chart();
    EXPECT_DOUBLE_EQ(c.series(1, 29).get().points[0].y, 4248);
    EXPECT_DOUBLE_EQ(c.series(1, 30).get().points[0].y, 1.7e-4f);
    EXPECT_EQ(c.label(29).get().text, "p(cr)");
}

TEST_F(Graph2DInsertTest, CriticalPointsOfThePvDiagram)
{
    SetUpPropane();
    frmQGraph2D& w = open();
    w.mnuMarkCritPointEx_Click();
    w.mnuMarkCritPointCalc_Click();
    ChartModel& c = w.Chart2D1->chart();
    ASSERT_EQ(c.series(1, 33).pointCount(), 1);
    EXPECT_NEAR(c.series(1, 33).get().points[0].x, 0.2, 1e-12);
    EXPECT_DOUBLE_EQ(c.series(1, 33).get().points[0].y, 4248);
    EXPECT_EQ(c.series(1, 33).get().symbolShape, 13);
    ASSERT_EQ(c.series(1, 34).pointCount(), 1);
    EXPECT_NEAR(c.series(1, 34).get().points[0].x, 0.2225144, 1e-9);
    EXPECT_TRUE(w.menuItem(QStringLiteral("mnuDelCritPointEx"))->isEnabled());
}

TEST_F(Graph2DInsertTest, CriticalPointWithoutAPlaceIsHidden)
{
    SetUpPropane();
    Diagram.DiagramType = 302; // cp over T
    frmQGraph2D& w = open();
    // A diagram of cp over T has no coordinates for this point. The series has to stay empty and
    // the label hidden, or the label would stand in the chart without its point.
    w.MarkCalculatedCriticalPoint();
    EXPECT_EQ(w.Chart2D1->chart().series(1, 34).pointCount(), 0);
    EXPECT_FALSE(w.Chart2D1->chart().label(34).get().shown);
}

TEST_F(Graph2DInsertTest, CoVolumeMarkerWithClearedConstantsDrawsNothing)
{
    SetUpPropane();
    Diagram.DiagramType = 8;
    // With b = 0 the quotient M / b has no value, so there is no height for the line.
    EosConst.fill(0);
    frmQGraph2D& w = open();
    w.mnuMarkB_Click();
    // An empty series and a hidden one both count as nothing drawn; the display state is looked at
    // only when there are points.
    EXPECT_EQ(w.Chart2D1->chart().series(1, 31).pointCount() > 0 &&
                  w.Chart2D1->chart().series(1, 31).get().display == SeriesDisplay::Shown,
              false);
    EosConst[EosPos::B0] = 0.0563136; // 0.077796 R Tc / pc, so M / b0 = 783.0 kg/m^3
    // The same window must draw the marker once b is set, so the earlier click may not block later
    // ones.
    w.mnuMarkB_Click();
    const auto& points = w.Chart2D1->chart().series(1, 31).get().points;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].y, 783.04, 0.05);
    EXPECT_DOUBLE_EQ(points[0].x, 0);
    EXPECT_DOUBLE_EQ(points[1].x, 10000);
    EXPECT_EQ(w.Chart2D1->chart().label(31).get().text, "v = b");
}
