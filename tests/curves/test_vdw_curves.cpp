// The curves of the state diagrams for the van der Waals fluid against its equal-area
// saturation states (curve_test_support.h).
#include "curve_test_support.h"

#include <algorithm>
#include <cmath>

using namespace curve_test;

namespace {

// Each test starts from a freshly set van der Waals fluid and then sets the request flags or point
// count it needs before calling Draw. The reference state sat09 is in reduced form, at 0.9 Tc =
// 270 K; tests multiply it by pc and vc before comparing.
class VdwCurveTest : public ::testing::Test {
protected:
    void SetUp() override { SetVanDerWaals(); }
    RecordingUi ui;
    const SaturationRef& sat09 = VdwSaturation[0];
};

// The order is x minimum, y minimum, x maximum, y maximum: volume 0.05 to 2 and pressure 0 to 8000
// kPa.
constexpr AxisLimits PvRange{0.05f, 0, 2.0f, 8000};

// The margin scales with the reference, so a reference of 0 would demand exact equality.
bool Near(double value, double reference, double relative = 1e-4)
{
    return std::fabs(value - reference) <= relative * std::fabs(reference);
}

bool SortedByX(const Curve& c)
{
    // Points are numbered from 1, entry 0 being the head, so the first pair is 1 and 2. Equal
    // neighbours pass, and so does an empty curve; tests that need points check the count
    // themselves.
    for (int i = 2; i <= c.count(); ++i)
        if (c[i].x < c[i - 1].x)
            return false;
    return true;
}

// Indexes of the points whose x and y lie at the given values.
int FindPoint(const Curve& c, double x, double y)
{
    for (int i = 1; i <= c.count(); ++i)
        if (Near(c[i].x, x) && Near(c[i].y, y))
            return i;
    // No point has index 0, so it can stand for not found.
    return 0;
}

} // namespace

TEST_F(VdwCurveTest, SubcriticalIsothermJoinsTheBranchesAtTheSaturationPoints)
{
    const double psat = sat09.pr * pc, vL = sat09.vLiquid * vc, vV = sat09.vVapour * vc;
    const Curve c = Draw(1, 1, PvRange, sat09.Tr * Tc);
    ASSERT_EQ(c.status, 0);
    EXPECT_EQ(c[0].Z1, -1);
    EXPECT_TRUE(SortedByX(c));
    const int liquid = FindPoint(c, vL, psat), vapour = FindPoint(c, vV, psat);
    ASSERT_GT(liquid, 0);
    // Adjacent indexes prove that the equation's loop between the two volumes was left out.
    EXPECT_EQ(vapour, liquid + 1); // nothing of the loop between them
    EXPECT_FALSE(c.allOutside);
    for (int i = 1; i <= c.count(); ++i)
        EXPECT_FLOAT_EQ(c[i].Z1, 270.0f);
}

TEST_F(VdwCurveTest, SCurveRequestDrawsOnlyTheLoop)
{
    SCurveRequest = true;
    const double vL = sat09.vLiquid * vc, vV = sat09.vVapour * vc;
    const Curve c = Draw(1, 1, PvRange, sat09.Tr * Tc);
    ASSERT_GT(c.count(), 10);
    EXPECT_TRUE(Near(c[1].x, vL));
    EXPECT_TRUE(Near(c[c.count()].x, vV));
    for (int i = 2; i < c.count(); ++i) {
        // The slack of 1e-6 allows for the rounding of stored single-precision volumes at the two
        // ends.
        EXPECT_GT(c[i].x, vL * (1 - 1e-6));
        EXPECT_LT(c[i].x, vV * (1 + 1e-6));
    }
}

TEST_F(VdwCurveTest, SupercriticalIsothermHasOnePointPerStepAboveTheCovolume)
{
    const Curve c = Draw(1, 1, AxisLimits{0, 0, 1, 50000}, 1.2 * Tc);
    const double b = vc / 3;
    // The steps are 0.002 wide and b is 0.06236, so the first volume kept is 0.064 at i = 32,
    // which leaves 469 points.
    int expected = 0;
    for (int i = 0; i <= 500; ++i)
        expected += i / 500.0 > b;
    EXPECT_EQ(c.count(), expected);
    // p = R T / (v - b) - a / v^2 at the last volume, a = 27/64 R^2 Tc^2 / pc
    const double a = 27.0 / 64 * 8.31451 * 8.31451 * Tc * Tc / pc;
    const double T = 1.2 * Tc, v = c[c.count()].x;
    EXPECT_TRUE(Near(c[c.count()].y, 8.31451 * T / (v - b) - a / (v * v), 1e-6));
}

TEST_F(VdwCurveTest, TieLineHasFiftyOneEqualSteps)
{
    TieLineRequest = true;
    const double psat = sat09.pr * pc, vL = sat09.vLiquid * vc, vV = sat09.vVapour * vc;
    // an axis range far away from the line: the flag is cleared all the same
    const Curve c = Draw(1, 1, AxisLimits{10, 10, 20, 20}, sat09.Tr * Tc);
    EXPECT_EQ(c.status, 0);
    ASSERT_EQ(c.count(), 51);
    EXPECT_EQ(c[0].Z1, -1);
    EXPECT_FALSE(c.allOutside);
    EXPECT_TRUE(Near(c[1].x, vL));
    EXPECT_TRUE(Near(c[51].x, vV));
    // Fifty intervals join the 51 points, the saturation volumes being the first and last.
    const double step = (c[51].x - c[1].x) / 50;
    for (int i = 1; i <= 51; ++i) {
        EXPECT_NEAR(c[i].x, c[1].x + (i - 1) * step, 1e-5);
        EXPECT_TRUE(Near(c[i].y, psat));
    }
}

TEST_F(VdwCurveTest, IsobarAtTheSaturationPressureHasBothSaturationPoints)
{
    const Curve c = Draw(3, 2, AxisLimits{0, 200, 2, 320}, 0, sat09.pr * pc);
    EXPECT_EQ(c[0].Z1, -2);
    EXPECT_TRUE(SortedByX(c));
    // At the saturation pressure liquid and vapour share one temperature, so exactly two points
    // may lie at 270 K. Because the curve is sorted by volume, the liquid one comes first.
    std::vector<float> atTsat;
    for (int i = 1; i <= c.count(); ++i)
        if (std::fabs(c[i].y - 270) < 0.01)
            atTsat.push_back(c[i].x);
    ASSERT_EQ(atTsat.size(), 2u);
    EXPECT_TRUE(Near(atTsat[0], sat09.vLiquid * vc));
    EXPECT_TRUE(Near(atTsat[1], sat09.vVapour * vc));
}

TEST_F(VdwCurveTest, CriticalIsochoreFollowsTheSaturationPressure)
{
    PointsPerCurve = 120; // one point per kelvin from 320 K down to 200 K
    const Curve c = Draw(5, 3, AxisLimits{200, 0, 320, 8000}, 0, 0, vc);
    EXPECT_EQ(c[0].Z1, -3);
    ASSERT_EQ(c.count(), 121);
    for (const SaturationRef& ref : VdwSaturation) {
        // At 270 K this gives 320 - 270 + 1 = 51. Rounding matters, since a product just off a
        // whole number would be truncated to the wrong index. Reference temperatures must be whole
        // kelvins within the range.
        const int i = static_cast<int>(std::lround(320 - ref.Tr * Tc)) + 1;
        EXPECT_FLOAT_EQ(c[i].x, static_cast<float>(ref.Tr * Tc));
        EXPECT_TRUE(Near(c[i].y, ref.pr * pc)) << ref.Tr;
    }
    // above Tc the equation's own pressure: p = R T / (v - b) - a / v^2 with v = 3 b
    const double a = 27.0 / 64 * 8.31451 * 8.31451 * Tc * Tc / pc;
    // With v = 3 b the difference v - b is 2 vc / 3, and the pressure at 320 K comes to about 6333
    // kPa.
    EXPECT_TRUE(Near(c[1].y, 8.31451 * 320 / (2 * vc / 3) - a / (vc * vc), 1e-6));
}

TEST_F(VdwCurveTest, PvDomeStartsAtTheCriticalPoint)
{
    const Curve c = Draw(6, 5, AxisLimits{0.05f, 0, 2, 6000}, 0);
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c[0].Z1, -1);
    ASSERT_GT(c.count(), 20);
    EXPECT_TRUE(Near(c[1].x, vc));
    EXPECT_FLOAT_EQ(c[1].y, 5000.0f);
    // the liquid point nearest 0.9 Tc
    int nearest = 2;
    // The sweep need not stop exactly at 270 K, so the closest point is taken by the temperature
    // in Z1 and compared within 0.5 % instead of the usual 0.01 %.
    for (int i = 2; i <= c.count(); ++i)
        if (std::fabs(c[i].Z1 - 270) < std::fabs(c[nearest].Z1 - 270))
            nearest = i;
    EXPECT_TRUE(Near(c[nearest].x, sat09.vLiquid * vc, 0.005));
    EXPECT_TRUE(Near(c[nearest].y, sat09.pr * pc, 0.005));
    for (int i = 2; i <= c.count(); ++i)
        EXPECT_LT(c[i].x, vc);
}

TEST_F(VdwCurveTest, PvDomeEdgeCases)
{
    // a pressure span of 1 kPa still moves the sweep
    const Curve narrow = Draw(6, 5, AxisLimits{0.05f, 4999.5f, 2, 5000.5f}, 0);
    EXPECT_GT(narrow.count(), 1);
    // the whole dome below the diagram
    const Curve below = Draw(6, 5, AxisLimits{0.05f, 5000, 2, 8000}, 0);
    // The lower pressure limit equals pc, so the dome's top merely touches the diagram; that still
    // counts as outside and gives status 10 with no points.
    EXPECT_EQ(below.status, 10);
    EXPECT_EQ(below.count(), 0);
}

TEST_F(VdwCurveTest, RhoTDomeIsOneOddSortedList)
{
    const Curve c = Draw(8, 5, AxisLimits{150, 0, 320, 400}, 0);
    EXPECT_EQ(c.status, 0);
    ASSERT_GT(c.count(), 3);
    // Liquid and vapour points come in pairs and the critical point stands alone, hence 2 n + 1.
    EXPECT_EQ(c.count() % 2, 1);
    for (int i = 2; i <= c.count(); ++i)
        EXPECT_LE(c[i - 1].y, c[i].y);
}

TEST_F(VdwCurveTest, DensityCurvesNeedTheCriticalVolume)
{
    // A zero critical volume means it is not known, and both density curves must then stop with
    // status 3 before adding points.
    VcCalc = 0;
    for (int code : {8, 80}) {
        const Curve c = Draw(code, 5, AxisLimits{150, 0, 320, 400}, 0);
        EXPECT_EQ(c.status, 3) << code;
        EXPECT_EQ(c.count(), 0) << code;
    }
}

TEST_F(VdwCurveTest, LoopAtTheCriticalTemperatureEnds)
{
    SCurveRequest = true;
    // At Tc the liquid and vapour volumes coincide and the loop has no width. The test mainly
    // requires that the call returns; at most one point may remain.
    const Curve c = Draw(2, 1, AxisLimits{0, 0, 8000, 2000}, Tc);
    EXPECT_EQ(c.status, 0);
    EXPECT_LE(c.count(), 1);
}
