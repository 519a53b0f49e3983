// The reference curves of the 2D window's Insert menu, opened offscreen:
// - with a stand-in generator, which request each press of "Draw curve" sees, that the
//   request and its flags are back afterwards, and the refusals;
// - with the curve generator the program uses, propane by Peng-Robinson drawn into the
//   diagrams, against tests/tools/reference_curves_reference.py and
//   tests/tools/propane_reference.py (40-digit mpmath, independent of the program).
#include "graph2d_propane_support.h"

#include "diagram2d/ReferenceCurves.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace graph2d_test;

namespace {

const std::string BelowTc = "only possible in two-phase area V-L (T < T(cr))";
const std::string BelowPc = "only possible in two-phase area V-L (p < p(cr))";
// The trailing blank belongs to the text. expectRefusal compares whole strings, so trimming it
// here would fail the checks at the critical volume.
const std::string NotVc = "only possible in the two-phase area V-L (v <> v(cr)) ";

// Puts a recorder in front of the generator hook and sets the critical data the refusals compare
// against. A test opens a window, presses menu items and reads from `pressed` what the generator
// was asked for. An empty list means that the press was stopped before any drawing.
class ReferenceCurveTest : public Graph2DTest {
protected:
    void SetUp() override
    {
        // Has to come first, so that nothing the base sets up can replace the hook and the
        // critical values assigned below.
        Graph2DTest::SetUp();
        // The requests each press sends, around the stand-in generator.
        Graph2DHooks.calcCurve = [this](DiagramInfo& d, CurvePointList& p, double T, double pr, double v,
                                        std::string& m, bool& o, int& s) {
            // Recorded before the generator runs, so each entry is the request as it arrived.
            // CurveParam and the two flags are not among the hook's arguments and have to be read
            // from the program state at this moment.
            pressed.push_back({d.DiagramType, d.CurveKind, CurveParam, SCurveRequest, TieLineRequest});
            generator(d, p, T, pr, v, m, o, s);
        };
        // Critical temperature in K, pressure in kPa and, in VcCalc, the calculated volume in
        // m^3/kmol. The limits used in the tests, such as 369.83f for IsoT, sit right at these
        // numbers and have to change with them.
        CurSubstance.Tc = 369.83;
        CurSubstance.Pc = 4248;
        VcCalc = 0.2225144;
    }
    struct Press {
        int type, kind;
        double curveParam;
        bool sCurve, tieLine;
    };
    std::vector<Press> pressed;

    // Type and kind are set before the window opens. A test that needs a certain AxisPairCode has
    // to set it before calling this.
    frmQGraph2D& openType(int type, int kind)
    {
        Diagram.DiagramType = type;
        Diagram.CurveKind = kind;
        return open();
    }
    // Expects exactly one message since the last check and no generator call since the test began,
    // so it cannot follow a press that drew something. The messages are cleared at the end to let
    // several refusals be checked in a row. A failing ASSERT leaves only this helper, not the
    // calling test.
    void expectRefusal(const std::string& text)
    {
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, text);
        EXPECT_EQ(ui.messages[0].title, "Execution not possible");
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(pressed.empty());
        ui.messages.clear();
    }
};

} // namespace

TEST(ReferenceCurveRules, CoexistenceAndInversionCodes)
{
    // Pairs of the type shown and the type drawn for its coexistence curve. The last three, 6, 300
    // and 8, come back unchanged.
    const std::pair<int, int> coexistence[] = {{1, 6},    {2, 106},  {5, 9},    {15, 90},  {183, 99},  {109, 121},
                                               {107, 120}, {154, 72}, {185, 88}, {6, 6},   {300, 300}, {8, 8}};
    for (const auto& [type, drawn] : coexistence)
        EXPECT_EQ(CoexistenceTypeOf(type), drawn) << type;
    // Several types share one curve: 2 and 106 give 190, while 5, 9 and four of the types above
    // 300 give 105. 310 and 1 have no curve of their own here and come back unchanged.
    const std::pair<int, int> inversion[] = {{2, 190}, {106, 190}, {5, 105}, {9, 105}, {306, 105},
                                             {309, 105}, {312, 105}, {315, 105}, {310, 310}, {1, 1}};
    for (const auto& [type, drawn] : inversion)
        EXPECT_EQ(InversionTypeOf(type), drawn) << type;
}

TEST(ReferenceCurveRules, SCurveRoundsTheIsoValueHalfUp)
{
    // The value is rounded to two decimals before it is compared: 369.825 becomes 369.83, which is
    // no longer below Tc, while 369.82 in the next check stays below it.
    EXPECT_EQ(SCurveRefusal(1, 369.825f, 1000, 369.83, 4248), BelowTc); // rounds up to Tc
    EXPECT_EQ(SCurveRefusal(1, 369.82f, 1000, 369.83, 4248), std::nullopt);
    EXPECT_EQ(SCurveRefusal(155, 400, 1000, 369.83, 4248), BelowTc);
    // This code is judged by pressure alone, since 400 K lies above Tc in both checks. 4247.995
    // rounds to 4248.00 and is refused; 4247.90 passes.
    EXPECT_EQ(SCurveRefusal(15, 400, 4247.995f, 369.83, 4248), BelowPc);
    EXPECT_EQ(SCurveRefusal(15, 400, 4247.9f, 369.83, 4248), std::nullopt);
    EXPECT_EQ(SCurveRefusal(5, 400, 5000, 369.83, 4248), std::nullopt); // drawn along neither
}

TEST(ReferenceCurveRules, TieLineOutsideTheTwoPhaseRegion)
{
    const double vc = 0.2225144;
    // As a float 369.83 is about 369.829987, slightly less than the double Tc. A plain comparison
    // in double would let it pass, so this check depends on the rounding.
    EXPECT_EQ(TieLineRefusal(1, 369.83f, 1000, 0.1f, 369.83, 4248, vc), BelowTc);
    EXPECT_EQ(TieLineRefusal(1, 369.8f, 1000, 0.1f, 369.83, 4248, vc), std::nullopt);
    EXPECT_EQ(TieLineRefusal(2, 300, 4248, 0.1f, 369.83, 4248, vc), BelowPc);
    // Along an isochore only the critical volume itself is refused, and it has to be recognised
    // although the float differs slightly from the double. The next check is off by one part in
    // 100000, about 2.2e-6, which is well over a hundred float steps at this size and must count
    // as different.
    EXPECT_EQ(TieLineRefusal(3, 300, 1000, static_cast<float>(vc), 369.83, 4248, vc), NotVc);
    EXPECT_EQ(TieLineRefusal(3, 300, 1000, static_cast<float>(1.00001 * vc), 369.83, 4248, vc), std::nullopt);
    // Temperature and pressure are above critical and the volume is the critical one, yet this
    // code is not refused, because none of the three limits applies to it.
    EXPECT_EQ(TieLineRefusal(5, 900, 9000, static_cast<float>(vc), 369.83, 4248, vc), std::nullopt);
}

TEST_F(ReferenceCurveTest, CoexistenceInThePvDiagramIsOnePressWithBothBranches)
{
    frmQGraph2D& w = openType(1, 1);
    openMenu(w, "mnuInsert");
    choose(w, "mnuMarkKoex");
    ASSERT_EQ(pressed.size(), 2u); // type 6 draws its vapour branch itself
    EXPECT_EQ(pressed[0].type, 6);
    EXPECT_EQ(pressed[0].kind, 5);
    EXPECT_EQ(pressed[0].curveParam, 0);
    EXPECT_EQ(pressed[1].type, 6);
    EXPECT_EQ(pressed[1].curveParam, 1);
    EXPECT_EQ(curves(w), 2);
    EXPECT_EQ(Diagram.DiagramType, 1);
    EXPECT_EQ(Diagram.CurveKind, 1);
    // Unlike type and kind, CurveParam is not put back after two branches: it keeps the value of
    // the second one.
    EXPECT_EQ(CurveParam, 1);
}

TEST_F(ReferenceCurveTest, CoexistenceOverTemperatureTakesTwoPresses)
{
    Diagram.AxisPairCode = "hT";
    frmQGraph2D& w = openType(15, 2);
    choose(w, "mnuMarkKoex");
    ASSERT_EQ(pressed.size(), 2u);
    EXPECT_EQ(pressed[0].type, 90);
    EXPECT_EQ(pressed[0].curveParam, 0);
    EXPECT_EQ(pressed[1].type, 90);
    EXPECT_EQ(pressed[1].curveParam, 1);
    EXPECT_EQ(Diagram.DiagramType, 15);
    EXPECT_EQ(Diagram.CurveKind, 2);
}

TEST_F(ReferenceCurveTest, SingleBranchCoexistenceCurvesArePressedOnce)
{
    for (const auto& [type, drawn] : {std::pair{5, 9}, std::pair{17, 93}}) {
        pressed.clear();
        Diagram.DiagramType = type;
        Diagram.CurveKind = 1;
        // Set anew for each type, because the check after the press wants to find it still 0: a
        // curve with a single branch must not move on to the second.
        CurveParam = 0;
        frmQGraph2D& w = open();
        w.mnuMarkKoex_Click();
        ASSERT_EQ(pressed.size(), 1u) << type;
        EXPECT_EQ(pressed[0].type, drawn);
        EXPECT_EQ(CurveParam, 0);
        EXPECT_EQ(Diagram.DiagramType, type);
        w.close();
        // Carries out any deletion the close has queued, as no event loop runs between the passes.
        // `w` must not be used after this; the next pass gets its own window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ReferenceCurveTest, InversionCurveAndRhoBisectionRestoreTheRequest)
{
    frmQGraph2D& w = openType(2, 2);
    w.mnuMarkInversion_Click();
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0].type, 190);
    EXPECT_EQ(pressed[0].kind, 6);
    EXPECT_EQ(Diagram.DiagramType, 2);
    EXPECT_EQ(Diagram.CurveKind, 2);

    // The type is changed while the window stays open, so the press has to read the request at the
    // moment of the click. `pressed` is not cleared, which is why the second entry is checked.
    Diagram.DiagramType = 8;
    w.mnuMarkHalbierende_Click();
    ASSERT_EQ(pressed.size(), 2u);
    EXPECT_EQ(pressed[1].type, 80);
    EXPECT_EQ(Diagram.DiagramType, 8);
}

TEST_F(ReferenceCurveTest, TheFlagsAreSetForTheirPressOnly)
{
    // 300 K is well below Tc, so neither press is refused and both reach the generator.
    IsoT = 300;
    frmQGraph2D& w = openType(1, 1);
    w.mnuMarkSKurve_Click();
    w.mnuMarkKonnode_Click();
    ASSERT_EQ(pressed.size(), 2u);
    EXPECT_TRUE(pressed[0].sCurve);
    EXPECT_FALSE(pressed[0].tieLine);
    EXPECT_FALSE(pressed[1].sCurve);
    EXPECT_TRUE(pressed[1].tieLine);
    EXPECT_FALSE(SCurveRequest);
    EXPECT_FALSE(TieLineRequest);
    EXPECT_EQ(Diagram.DiagramType, 1);
    EXPECT_EQ(Diagram.CurveKind, 1);

    Diagram.CurveKind = 3; // the S-shaped loop along an isochore: nothing, silently
    w.mnuMarkSKurve_Click();
    EXPECT_EQ(pressed.size(), 2u);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ReferenceCurveTest, VirialEquationGetsFourRefusals)
{
    VirialMode = true;
    // 0.5 is neither of the two branch values, and ProcessLine.Kind 3 differs from the 8 that the
    // isohygric item sets. A refusal that came only after the request had been changed would show
    // up in the checks at the end.
    CurveParam = 0.5;
    ProcessLine.Kind = 3;
    frmQGraph2D& w = openType(1, 1);
    w.mnuMarkKoex_Click();
    expectRefusal("V-L coex. curve only possible for cubic EOS");
    w.mnuMarkIsohygre_Click();
    expectRefusal("Isohygrics - possible only using cubic EOS");
    w.mnuMarkInversion_Click();
    expectRefusal("Inversion curve only possible with cubic EOS");
    w.mnuMarkKonnode_Click();
    expectRefusal("Tie line V-L only possible using a cubic EOS");
    EXPECT_EQ(Diagram.CurveKind, 1);
    EXPECT_EQ(CurveParam, 0.5);
    EXPECT_EQ(ProcessLine.Kind, 3);
}

TEST_F(ReferenceCurveTest, TieLineAtTheCriticalValuesIsRefused)
{
    IsoT = 369.83f;
    frmQGraph2D& w = openType(1, 1);
    w.mnuMarkKonnode_Click();
    expectRefusal(BelowTc);
    w.mnuMarkSKurve_Click();
    expectRefusal(BelowTc);

    // IsoT still holds the critical temperature from above. The last press goes through
    // nevertheless, which shows that along an isochore only the volume is judged.
    Diagram.CurveKind = 3;
    FirstIsochore = false; // the one-time notice of the first isochore was shown before
    IsoV = static_cast<float>(VcCalc);
    w.mnuMarkKonnode_Click();
    expectRefusal(NotVc);
    IsoV = static_cast<float>(1.00001 * VcCalc);
    w.mnuMarkKonnode_Click();
    EXPECT_EQ(pressed.size(), 1u);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ReferenceCurveTest, IsohygricItemOpensTheProcessLineDialog)
{
    int shown = 0;
    // Installed before the window and its menu open, because the item is enabled only when there
    // is a dialog to show. The counter is captured by reference and lives as long as the test.
    Graph2DHooks.showProcessLineDialog = [&shown] { ++shown; };
    Diagram.AxisPairCode = "Tv";
    frmQGraph2D& w = openType(3, 2);
    openMenu(w, "mnuInsert");
    choose(w, "mnuMarkIsohygre");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ProcessLine.Kind, 8);
    EXPECT_TRUE(pressed.empty());
}

TEST_F(ReferenceCurveTest, IsohygricItemWaitsForTheProcessLineDialog)
{
    // Nothing in this test installs showProcessLineDialog, unlike the test before it, so the item
    // has to be greyed out.
    frmQGraph2D& w = openType(3, 2);
    openMenu(w, "mnuInsert");
    EXPECT_FALSE(w.menuItem(QStringLiteral("mnuMarkIsohygre"))->isEnabled());
}

// ---- Propane by Peng-Robinson through the program's curve generator ----

namespace {

using PropaneReferenceCurveTest = PropaneGraph2DTest;

// y at x on the first segment of the polyline that spans x; none when none does.
std::optional<double> YAt(const std::vector<ChartPoint>& line, double x)
{
    // Interpolates linearly between neighbouring points. From (0, 0) to (2, 10), x = 0.5 gives 0 +
    // 10 * 0.5 / 2 = 2.5. Where a curve passes x more than once, the first crossing in drawing
    // order counts. Fewer than two points give no value.
    for (std::size_t i = 1; i < line.size(); ++i) {
        const ChartPoint a = line[i - 1], b = line[i];
        // The product is zero or negative when x lies between the ends or on one of them. Vertical
        // segments are skipped, as they would divide by zero.
        if ((a.x - x) * (b.x - x) <= 0 && a.x != b.x)
            return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return std::nullopt;
}
// x at y, the same way.
std::optional<double> XAt(const std::vector<ChartPoint>& line, double y)
{
    std::vector<ChartPoint> turned;
    for (const ChartPoint& p : line)
        turned.push_back({p.y, p.x});
    return YAt(turned, y);
}

} // namespace

TEST_F(PropaneReferenceCurveTest, CoexistenceCurveOfThePvDiagram)
{
    frmQGraph2D& w = openDiagram(1, 1, "pv", {0, 0, 3, 5000});
    choose(w, "mnuMarkKoex");
    ASSERT_EQ(curves(w), 2);
    // Saturation at 300 K: p(LV) 997.667743654 kPa, v' 0.0867563366254, v'' 2.03794557264.
    const auto liquid = XAt(points(w, 1), 997.667743654);
    // Each branch is a curve of its own, so looking up the volume at one pressure is unambiguous.
    // On a single closed curve XAt would return only the first crossing.
    const auto vapour = XAt(points(w, 2), 997.667743654);
    ASSERT_TRUE(liquid && vapour);
    // The tolerance is relative, 0.2 per cent, because the value is read from straight pieces
    // between drawn points and not from the equation itself.
    EXPECT_NEAR(*liquid, 0.0867563366254, 0.0867563366254 * 2e-3);
    EXPECT_NEAR(*vapour, 2.03794557264, 2.03794557264 * 2e-3);
    EXPECT_EQ(Diagram.DiagramType, 1);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PropaneReferenceCurveTest, TieLineAndSCurveOnThe300KIsotherm)
{
    IsoT = 300;
    // The pressure axis reaches down to -8000 so that the loop's value of about -4940 kPa at v =
    // 0.15 lies within the range.
    frmQGraph2D& w = openDiagram(1, 1, "pv", {0, -8000, 3, 5000});
    choose(w, "mnuMarkKonnode");
    ASSERT_EQ(curves(w), 1);
    const std::vector<ChartPoint> tie = points(w, 1);
    ASSERT_GE(tie.size(), 2u);
    for (const ChartPoint& p : tie)
        EXPECT_NEAR(p.y, 997.667743654, 0.1);
    // The ends are found by their volume, so the check does not depend on the direction in which
    // the line was drawn. They have to be v' and v'' at 300 K.
    const auto [left, right] = std::minmax_element(tie.begin(), tie.end(), [](auto a, auto b) { return a.x < b.x; });
    EXPECT_NEAR(left->x, 0.0867563366254, 1e-4);
    EXPECT_NEAR(right->x, 2.03794557264, 2e-3);

    choose(w, "mnuMarkSKurve");
    ASSERT_EQ(curves(w), 2);
    // The loop of the 300 K isotherm: p 756.537307143 kPa at v = 0.3, -4940.50510273 at 0.15.
    const std::vector<ChartPoint> loop = points(w, 2);
    const auto at03 = YAt(loop, 0.3), at015 = YAt(loop, 0.15);
    ASSERT_TRUE(at03 && at015);
    // The margins are wide because the loop is steep: between the two volumes the pressure changes
    // by about 5700 kPa over only 0.15 m^3/kmol.
    EXPECT_NEAR(*at03, 756.537307143, 5);
    EXPECT_NEAR(*at015, -4940.50510273, 25);
}

// The inversion curve in the p-T diagram (p_inv 46150.6254003 kPa at 500 K, 15751.9582729 at
// 1400 K) and the rho bisection, (rho' + rho'') / 2 = 300.371661055 kg/m^3 at 250 K and
// 264.953391182 at 300 K: one curve, y at x, and the request as it was.
TEST_F(PropaneReferenceCurveTest, InversionCurveAndRhoBisection)
{
    struct Case {
        int type, kind;
        const char* axes;
        AxisLimits range;
        const char* item;
        // Each entry holds x, the expected y and the margin allowed. The margins are about 0.2 per
        // cent for the inversion pressures and 0.1 per cent for the densities.
        std::vector<std::array<double, 3>> xyTolerance;
    };
    const Case cases[] = {
        {5, 7, "pT", {0, 0, 1600, 60000}, "mnuMarkInversion", {{500, 46150.6254003, 92}, {1400, 15751.9582729, 32}}},
        {8, 2, "rT", {0, 0, 400, 700}, "mnuMarkHalbierende", {{250, 300.371661055, 0.3}, {300, 264.953391182, 0.3}}},
    };
    for (const Case& c : cases) {
        frmQGraph2D& w = openDiagram(c.type, c.kind, c.axes, c.range);
        choose(w, c.item);
        ASSERT_EQ(curves(w), 1) << c.item;
        for (const auto& [x, y, tolerance] : c.xyTolerance) {
            const auto drawn = YAt(points(w, 1), x);
            ASSERT_TRUE(drawn.has_value()) << c.item << " at " << x;
            EXPECT_NEAR(*drawn, y, tolerance) << c.item << " at " << x;
        }
        EXPECT_EQ(Diagram.DiagramType, c.type);
        EXPECT_EQ(Diagram.CurveKind, c.kind);
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---- The calculated critical point in caloric diagrams, by the equation itself ----

namespace {

// Presses the item and returns a copy of the point, so an earlier result stays valid after the
// next press. The series must hold one point however often the item is pressed. EXPECT is used
// because ASSERT cannot leave a function that returns a value; an empty series gives a default
// point instead.
ChartPoint CalculatedCriticalPoint(frmQGraph2D& w)
{
    w.mnuMarkCritPointCalc_Click();
    const auto& points = w.Chart2D1->chart().series(1, 34).get().points;
    EXPECT_EQ(points.size(), 1u);
    return points.empty() ? ChartPoint{} : points[0];
}

} // namespace

TEST_F(PropaneReferenceCurveTest, CalculatedCriticalPointFollowsTheEnergyUnit)
{
    frmQGraph2D& w = openDiagram(24, 2, "hs", {-200, -30000, 200, 30000});
    const ChartPoint molar = CalculatedCriticalPoint(w);
    EnergyUnit = 3; // kJ/kg
    const ChartPoint specific = CalculatedCriticalPoint(w);
    // 44.0956 is the molar mass of propane in kg/kmol. The first point has to be taken before
    // EnergyUnit changes, since both conversions are measured against it.
    EXPECT_NEAR(specific.x, molar.x / 44.0956, std::abs(molar.x) * 1e-9);
    EXPECT_NEAR(specific.y, molar.y / 44.0956, std::abs(molar.y) * 1e-9);
    EnergyUnit = 2; // per R T, at the critical temperature
    const ChartPoint reduced = CalculatedCriticalPoint(w);
    // R times Tc is 8.31451 * 369.83, about 3075 kJ/kmol, and the enthalpy on the y axis is
    // divided by it.
    EXPECT_NEAR(reduced.y, molar.y / (8.31451 * 369.83), std::abs(molar.y) * 1e-9);
    EXPECT_EQ(w.Chart2D1->chart().series(1, 34).get().symbolShape, 6);
    EXPECT_TRUE(w.menuItem(QStringLiteral("mnuDelCritPointCalc"))->isEnabled());
}

TEST_F(PropaneReferenceCurveTest, CalculatedCriticalPointOverVolumeAndTemperature)
{
    const double vc = VcCalc; // 0.3074 R Tc / pc = 0.2225144 for Peng-Robinson
    ASSERT_NEAR(vc, 0.2225144, 1e-6);
    frmQGraph2D& w = openDiagram(159, 3, "cv", {0, 0, 1, 200});
    const ChartPoint first = CalculatedCriticalPoint(w);
    const ChartPoint again = CalculatedCriticalPoint(w);
    // At the critical point the three roots of the cubic equation merge, so tiny errors in
    // temperature or pressure shift the root noticeably. That is why the margin is far wider than
    // in the check of VcCalc above.
    EXPECT_NEAR(first.x, 0.2225144, 2e-3); // the liquid root at the critical point
    // Compared exactly: a second press repeats the same calculation, so any difference would mean
    // that the first one left something behind.
    EXPECT_EQ(first.x, again.x);
    EXPECT_EQ(first.y, again.y);
    EXPECT_GT(first.y, 0);
    EXPECT_EQ(VcCalc, vc);
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frmQGraph2D& overT = openDiagram(15, 2, "hT", {0, -30000, 500, 30000});
    EXPECT_DOUBLE_EQ(CalculatedCriticalPoint(overT).x, 369.83);
    overT.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frmQGraph2D& cp = openDiagram(19, 2, "cT", {0, 0, 500, 500});
    // Pressed directly and not through CalculatedCriticalPoint, which expects one point. Here the
    // press has to leave the series empty.
    cp.mnuMarkCritPointCalc_Click();
    EXPECT_EQ(cp.Chart2D1->chart().series(1, 34).pointCount(), 0);
}
