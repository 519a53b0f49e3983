// The 2D window's arithmetic and rules without a window: the layout of a resize in twips, the
// Insert items per diagram type, the activation's menu states and parameter caption, the
// default ranges a confirmed range sets, the curve tag and the label point of a new curve.
#include "curves/StandardRanges.h"
#include "diagram2d/CurveDrawing.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/Graph2DLayout.h"
#include "diagram2d/Graph2DRules.h"

#include <gtest/gtest.h>

namespace {

// Sets only the window size, in twips. Everything else keeps its default, and the tests rely on
// both optional buttons being hidden unless they switch them on.
Graph2DLayoutInput Window(int width, int height)
{
    Graph2DLayoutInput in;
    in.windowWidth = width;
    in.windowHeight = height;
    return in;
}

} // namespace

TEST(Graph2DLayout, BothOptionalButtonsMoveAndPushTheReadoutRight)
{
    Graph2DLayoutInput in = Window(15000, 9400);
    in.zInputVisible = in.changeXYVisible = true;
    const Graph2DLayout out = LayoutGraph2D(in);
    EXPECT_EQ(out.zInputLeft, 3330);   // 2700 + 615 + 15
    EXPECT_EQ(out.changeXYLeft, 5535); // 3330 + 2180 + 25
    EXPECT_EQ(out.readoutLeft, 6222);  // 3351 + 2180 + 676 + 15
    // The colour bar follows the readout, 10 twips further right, so it moves along with whichever
    // buttons are shown.
    EXPECT_EQ(out.colorBarLeft, 6232);
    EXPECT_EQ(out.colorBarWidth, 326);
    EXPECT_EQ(out.colorBarTop, 240);
}

TEST(Graph2DLayout, OnlyTheAxisSwapButton)
{
    Graph2DLayoutInput in = Window(15000, 9400);
    in.changeXYVisible = true;
    const Graph2DLayout out = LayoutGraph2D(in);
    // An empty value means that the hidden button gets no new position. The swap button then takes
    // the place at 3330 that the z input had in the test before.
    EXPECT_FALSE(out.zInputLeft);
    EXPECT_EQ(out.changeXYLeft, 3330);
    EXPECT_EQ(out.readoutLeft, 4052); // 3351 + 676 + 25
    in.changeXYVisible = false;
    EXPECT_EQ(LayoutGraph2D(in).readoutLeft, 3351);
    in.zInputVisible = true;
    // The gap in front of the readout depends on the last button: 15 twips here and with both
    // buttons, but 25 with the swap button alone.
    EXPECT_EQ(LayoutGraph2D(in).readoutLeft, 3351 + 2180 + 15);
}

TEST(Graph2DLayout, ChartWidthStartsAbove350Twips)
{
    // The margin is 100 twips, yet a window of 350 gives 0 and not 250. One twip more gives 351 -
    // 100 = 251. Without a chart width the area width stays unset.
    EXPECT_EQ(LayoutGraph2D(Window(350, 9000)).chartWidth, 0);
    EXPECT_FALSE(LayoutGraph2D(Window(350, 9000)).areaWidth);
    const Graph2DLayout out = LayoutGraph2D(Window(351, 9000));
    EXPECT_EQ(out.chartWidth, 251);
    EXPECT_EQ(out.areaWidth, 13);     // 251 * 0.8 / 15 = 13.39
    // The legend starts 220 left of the area's right edge, which is -207 in so narrow a window;
    // the result is not held at zero.
    EXPECT_EQ(out.legendLeft, 13 - 220);
}

TEST(Graph2DLayout, ChartAreaAndAutomaticLegendTopFromTheHeight)
{
    const Graph2DLayout out = LayoutGraph2D(Window(15000, 9000));
    EXPECT_EQ(out.chartHeight, 8120);  // 9000 - 300 - 580
    EXPECT_EQ(out.areaHeight, 460);    // 8120 * 0.85 / 15 = 460.13
    // A fifth of the area height, 460 / 5. It applies only while no legend place has been saved.
    EXPECT_EQ(out.legendTop, 92);
    EXPECT_EQ(out.areaWidth, 795);     // 14900 * 0.8 / 15 = 794.67
    EXPECT_EQ(out.legendLeft, 575);
    EXPECT_EQ(LayoutGraph2D(Window(15000, 680)).chartHeight, 0);
    EXPECT_EQ(LayoutGraph2D(Window(15000, 700)).chartHeight, 0); // 700 - 880 is no height
}

TEST(Graph2DLayout, SavedLegendPlaceAndTheRoomOfTheWindow)
{
    Graph2DLayoutInput in = Window(15000, 9000);
    // A saved place replaces both automatic coordinates, so neither 220 nor the fifth of the
    // height enters.
    in.legendOffset = {100, 40};
    in.availableWidth = 12000;
    in.availableHeight = 6000;
    const Graph2DLayout out = LayoutGraph2D(in);
    EXPECT_EQ(out.legendLeft, 100);
    EXPECT_EQ(out.legendTop, 40);
    // The window alone would allow 14900 by 8120 twips; the room available cuts both down.
    EXPECT_EQ(out.chartWidth, 12000);
    EXPECT_EQ(out.chartHeight, 6000);
    EXPECT_EQ(out.areaWidth, 640); // the chart as it now stands: 12000 * 0.8 / 15
}

TEST(Graph2DLayout, RoundingHalvesGoToTheEvenNeighbour)
{
    Graph2DLayoutInput in = Window(15000, 300 + 580 + 450); // chart 450: 450 * 0.85 / 15 = 25.5
    const Graph2DLayout out = LayoutGraph2D(in);
    EXPECT_EQ(out.areaHeight, 26);
    EXPECT_EQ(out.legendTop, 5); // 26 / 5 = 5.2
    in.windowHeight = 300 + 580 + 1650; // 1650 * 0.85 / 15 = 93.5
    EXPECT_EQ(LayoutGraph2D(in).areaHeight, 94);
}

TEST(InsertItems, ByDiagramTypeVirialAndAxisCode)
{
    // One row per combination. Type 14 and type 22 appear with and without the virial equation to
    // show what it switches off: the calculated critical point and the tie line for both, the S
    // curve only for 22.
    struct Case {
        int type;
        bool virial;
        const char* code;
        // Filled by position, so the rows depend on the order of the fields in InsertItemStates.
        // Reordering that struct would silently change what each row means.
        InsertItemStates expected;
    };
    // T, P, V, calc, exp, koex, isohygre, inversion, tie line, S curve
    const Case cases[] = {
        {7, false, "Tv", {true, false, true, true, true, false, false, false, false, false}},
        {1, false, "pv", {false, true, true, true, true, true, true, false, true, true}},
        {5, true, "pT", {true, true, false, true, true, true, true, true, false, false}},
        {14, true, "uT", {true, false, false, false, false, true, true, false, false, true}},
        {14, false, "uT", {true, false, false, true, false, true, true, false, true, true}},
        {22, true, "hs", {false, false, false, false, false, true, true, false, false, false}},
        {22, false, "hs", {false, false, false, true, false, true, true, false, true, true}},
        {301, false, "VT", {true, false, true, true, true, false, false, false, false, false}},
        {301, true, "hs", {false, false, true, true, true, false, false, false, false, false}},
        {310, false, "rT", {true, false, false, true, true, false, false, false, false, false}},
        {311, false, "cT", {true, false, false, true, true, false, false, false, false, false}},
        {312, true, "pT", {true, true, false, true, true, false, false, true, false, false}},
        {106, false, "qp", {false, true, false, true, true, false, false, true, false, false}},
        {0, false, "YX", {false, false, false, true, true, true, true, false, true, false}},
    };
    for (const Case& c : cases) {
        // T, P and V follow the letters of the axis code, in either case: "VT" offers T and V,
        // "qp" only P. Type 301 offers V even with "hs". Coexistence curve and isohygric stay
        // offered in the virial rows for 5, 14 and 22, since their refusal comes only when the
        // item is pressed.
        const InsertItemStates s = InsertItemsForDiagram(c.type, c.virial, c.code);
        const InsertItemStates& e = c.expected;
        SCOPED_TRACE(testing::Message() << "type " << c.type << " virial " << c.virial << " " << c.code);
        EXPECT_EQ(s.mnuMarkT, e.mnuMarkT);
        EXPECT_EQ(s.mnuMarkP, e.mnuMarkP);
        EXPECT_EQ(s.mnuMarkV, e.mnuMarkV);
        EXPECT_EQ(s.mnuMarkCritPointCalc, e.mnuMarkCritPointCalc);
        EXPECT_EQ(s.mnuMarkCritPointEx, e.mnuMarkCritPointEx);
        EXPECT_EQ(s.mnuMarkKoex, e.mnuMarkKoex);
        EXPECT_EQ(s.mnuMarkIsohygre, e.mnuMarkIsohygre);
        EXPECT_EQ(s.mnuMarkInversion, e.mnuMarkInversion);
        EXPECT_EQ(s.mnuMarkKonnode, e.mnuMarkKonnode);
        EXPECT_EQ(s.mnuMarkSKurve, e.mnuMarkSKurve);
    }
}

// The generator draws the inversion curve for 2, 5, 9, 106, 306 to 309 and 312 to 315 only;
// 310 and 311 would redraw the database curve under the name of an inversion curve.
TEST(InsertItems, InversionOnlyWhereTheGeneratorDrawsOne)
{
    // Sweeps a whole range of types, so a type added by mistake is caught as well as one that is
    // missing. Twelve of them have the item enabled.
    for (int type = 1; type <= 320; ++type) {
        const bool drawn = type == 2 || type == 5 || type == 9 || type == 106 || (type >= 306 && type <= 309)
                           || (type >= 312 && type <= 315);
        EXPECT_EQ(InsertItemsForDiagram(type, false, "pT").mnuMarkInversion, drawn) << type;
    }
}

TEST(Activation, MenuStatesFromTheProgramState)
{
    ActivationInput in;
    in.diagramType = 8;
    in.expDataCount = 3;
    ActivationStates s = ActivationStatesFor(in);
    EXPECT_TRUE(s.processLines);
    EXPECT_TRUE(s.mnuAddPunkte);
    EXPECT_TRUE(s.mnuMarkHalbierende);
    // This state is optional: it can be on, off or unset. Comparing with true also demands that it
    // is set, while the virial check below demands that it is not.
    EXPECT_EQ(s.mnuMarkB, true);
    in.virialMode = true;
    EXPECT_FALSE(ActivationStatesFor(in).mnuMarkB); // left as it is
    in.residualDiagram = true;
    in.expDataCount = 0;
    s = ActivationStatesFor(in);
    EXPECT_FALSE(s.processLines);
    EXPECT_FALSE(s.mnuAddPunkte);
    // virialMode and residualDiagram are still set from the steps above, so these last checks
    // describe a residual diagram of type 14 under the virial equation.
    in.diagramType = 14;
    in.expDataCount = 5;
    EXPECT_FALSE(ActivationStatesFor(in).mnuAddPunkte);
    EXPECT_FALSE(ActivationStatesFor(in).mnuMarkHalbierende);
}

TEST(ParameterCaption, ByDiagramTypeAndUnit)
{
    ParameterCaptionInput in;
    // The number formats differ by quantity: the temperature has two decimals and no zero before
    // the point, the volume keeps its zero and its own digits.
    in.isoT = 0.5f;
    in.isoP = 101.325f;
    in.isoV = 0.0625f;
    in.diagramType = 1;
    EXPECT_EQ(ParameterCaption(in), " T = .50 K");
    // As a float 101.325 is about 101.324997, so the caption has to be written with float
    // precision for the short form to appear.
    in.diagramType = 3;
    EXPECT_EQ(ParameterCaption(in), "p = 101.325 kPa");
    in.diagramType = 5;
    EXPECT_EQ(ParameterCaption(in), "v = 0.0625  m^3/ kmol");
    in.volumeUnit = 1;
    // The shown volume is the stored one times this factor, 0.0625 * 2 = 0.125.
    in.volumeFactor = 2;
    EXPECT_EQ(ParameterCaption(in), "v = 0.125  m^3/ kg");
    in.volumeUnit = 2;
    in.diagramType = 2;
    in.isoT = 647.1f;
    in.scaleT = 1 / 647.1f;
    EXPECT_EQ(ParameterCaption(in), " T(red) = 1.00");
    in.diagramType = 14; // not in any row: the caption stays
    EXPECT_FALSE(ParameterCaption(in));
}

TEST(StandardRangeWriteBack, ByDiagramType)
{
    using namespace StdRange;
    std::array<float, 44> ranges{};
    // A marker for the slot that type 5 must leave alone. The confirmed range has 10 as its lower
    // pressure, so an unwanted write would replace the 7.
    ranges[PMin] = 7;
    // The limits are given as x minimum, y minimum, x maximum, y maximum. Here temperature runs
    // along x from 200 to 600 and pressure along y up to 5000.
    WriteBackStandardRanges(5, {200, 10, 600, 5000}, ranges);
    EXPECT_EQ(ranges[TMin], 200);
    EXPECT_EQ(ranges[TMax], 600);
    EXPECT_EQ(ranges[PMax], 5000);
    EXPECT_EQ(ranges[PMin], 7); // kept

    ranges.fill(0);
    WriteBackStandardRanges(1, {0.01f, 100, 1, 10000}, ranges);
    EXPECT_EQ(ranges[PMin], 100);
    EXPECT_EQ(ranges[PMax], 10000);
    EXPECT_EQ(ranges[TMin], 0);

    ranges.fill(0);
    // Temperature is on the y axis here, so the second and fourth limits are written. Type 150
    // below takes its pressures from the first and third.
    WriteBackStandardRanges(4, {1, 250, 900, 700}, ranges); // T over rho
    EXPECT_EQ(ranges[TMin], 250);
    EXPECT_EQ(ranges[TMax], 700);
    WriteBackStandardRanges(150, {10, -3, 9000, 5}, ranges);
    EXPECT_EQ(ranges[PMin], 10);
    EXPECT_EQ(ranges[PMax], 9000);

    std::array<float, 44> untouched{};
    // A type without a rule must not touch any of the 44 values.
    WriteBackStandardRanges(300, {1, 2, 3, 4}, untouched);
    EXPECT_EQ(untouched, (std::array<float, 44>{}));
}

TEST(CurveDrawing, TagsOfBranchesAndGibbsProjections)
{
    // The arguments are curve number, type and branch parameter. For type 6 only exactly 0 and 1
    // name a branch, so 0.5 gets the bare number. Types 73 and 93 carry both letters whatever the
    // branch.
    EXPECT_EQ(CurveTag(7, 1, 0), "C.7 ");
    EXPECT_EQ(CurveTag(3, 6, 0), "C.3 (L) ");
    EXPECT_EQ(CurveTag(4, 6, 1.0), "C.4 (V) ");
    EXPECT_EQ(CurveTag(4, 6, 0.5), "C.4 ");
    EXPECT_EQ(CurveTag(2, 68, 0), "C.2 (L) ");
    EXPECT_EQ(CurveTag(4, 73, 0), "C.4 (V-L) ");
    EXPECT_EQ(CurveTag(12, 93, 1.0), "C.12 (V-L) ");
    // True only for the first branch of 6 and 106. Once the parameter is 1 the answer is no, which
    // ends the drawing after two branches.
    EXPECT_TRUE(DrawsSecondBranch(6, 0));
    EXPECT_TRUE(DrawsSecondBranch(106, 0));
    EXPECT_FALSE(DrawsSecondBranch(6, 1));
    EXPECT_FALSE(DrawsSecondBranch(68, 0));
}

TEST(CurveDrawing, LabelPointAlongTheCurve)
{
    // The label sits at five sixths of the points, moved back by an amount that depends on the
    // curve number so that labels do not pile up. That amount is 15 for curve 1 but 180, not 300,
    // for curve 20. With no points the result is 0, not negative.
    EXPECT_EQ(CurveLabelPoint(500, 1), 402); // 416.67 - 15
    EXPECT_EQ(CurveLabelPoint(300, 20), 70); // 250 - 180
    EXPECT_EQ(CurveLabelPoint(0, 5), 0);
    EXPECT_EQ(CurveLabelPoint(15, 0), 12);   // 12.5 goes to the even 12
    const std::vector<ChartPoint> points{{0.1, 1}, {0.5, 1}, {1.0, 1}, {1.2, 1}};
    // Points are counted from 1 and the limit itself is excluded: 0.1 and 0.5 lie below 1.0, which
    // gives 2. A result of 0 means that no point lies below.
    EXPECT_EQ(HighestPointBelow(points, 1.0), 2);
    EXPECT_EQ(HighestPointBelow(points, 0.05), 0);
    EXPECT_EQ(HighestPointBelow(points, 5), 4);
}

TEST(CurveDrawing, LimitWarningText)
{
    // Compared character by character, including the two blanks before 24 and the line feed that
    // comes before the carriage return.
    EXPECT_EQ(CurveLimitWarning(), "Maximum  24 curves possible\n\rDelete existing curves");
}

TEST(CurveStore, EveryAccessIsChecked)
{
    CurveStoreArray store;
    // The highest valid indices: curve 24, point 1200, column 1. The calls below go one past each
    // of them, or below zero, and must be turned down.
    EXPECT_TRUE(store.set(24, 1200, 1, 5.5f));
    EXPECT_EQ(store.get(24, 1200, 1), 5.5f);
    EXPECT_FALSE(store.set(25, 0, 0, 1));
    EXPECT_FALSE(store.set(1, 1201, 0, 1));
    EXPECT_FALSE(store.set(1, 0, 2, 1));
    EXPECT_FALSE(store.set(-1, 0, 0, 1));
    // A read outside the bounds returns 0, which looks the same as a stored 0. Only set reports
    // that an index was invalid.
    EXPECT_EQ(store.get(1, 1201, 0), 0);
    EXPECT_EQ(store.get(0, -1, 0), 0);
}
