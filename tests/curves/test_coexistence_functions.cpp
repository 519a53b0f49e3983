// Coexistence curves of the van der Waals fluid in the function diagrams: the distance of
// the two branches against Maxwell's rule in closed form, the equal Gibbs enthalpy of both
// phases, the vapour-fraction lines, the cp filters and the curves over the volume.
#include "curve_test_support.h"

#include <cmath>

using namespace curve_test;

namespace {

using eos_test::R;

class CoexistenceFunctionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetVanDerWaals();
        CpIdForm = 1; // the caloric functions need an ideal-gas cp
        CurSubstance.CpIdPoly.C = {29.1f, 0, 0, 0, 0};
        CurSubstance.CpIdPoly.TLo = 100;
        CurSubstance.CpIdPoly.THi = 1000;
        // Has to follow SetVanDerWaals, which puts the count back to 500.
        PointsPerCurve = 100;
    }
    // The vapour fraction reaches the generator through the global CurveParam: 0 draws the liquid
    // branch, 1 the vapour branch and 0.5 the states halfway between. The temperature argument is
    // 0 because the curve runs over many temperatures.
    Curve DrawBranch(int code, double fraction, AxisLimits range)
    {
        CurveParam = static_cast<float>(fraction);
        return Draw(code, 5, range, 0);
    }
    RecordingUi ui;
    const SaturationRef& sat09 = VdwSaturation[0];
};

// The point at x, 0 when the curve has none there.
int PointAt(const Curve& c, double x)
{
    // Point 0 is the header, so the search starts at 1 and 0 is free to mean "none". The tolerance
    // is relative because x is stored as float: at 270 K it is 0.0027 K, far less than a grid step
    // of these tests.
    for (int i = 1; i <= c.count(); ++i)
        if (std::fabs(c[i].x - x) <= 1e-5 * std::fabs(x))
            return i;
    return 0;
}

} // namespace

// The x ranges are chosen so that a grid of 100 equal steps meets the saturation state: 150 to 450
// K in steps of 3 K contains 270 K, and 0 to twice psat has psat in its middle. With other ranges
// PointAt could find nothing.
TEST_F(CoexistenceFunctionTest, BranchesLieApartByMaxwellsRule)
{
    const double T = sat09.Tr * Tc, psat = sat09.pr * pc;
    const struct {
        int code;
        double x, distance;
        float xMin, xMax;
        int marker;
    } cases[] = {
        {90, T, DhReduced09 * R * Tc, 0.5f * Tc, 1.5f * Tc, -2},
        {91, T, DsReduced09 * R, 0.5f * Tc, 1.5f * Tc, -2},
        {70, psat, DhReduced09 * R * Tc, 0, static_cast<float>(2 * psat), -1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code);
        const Curve liquid = DrawBranch(k.code, 0, WideY(k.xMin, k.xMax));
        const Curve vapour = DrawBranch(k.code, 1, WideY(k.xMin, k.xMax));
        ASSERT_EQ(liquid.status, 0);
        EXPECT_EQ(liquid[0].Z1, k.marker);
        const int i = PointAt(liquid, k.x), j = PointAt(vapour, k.x);
        ASSERT_GT(i, 0);
        ASSERT_GT(j, 0);
        EXPECT_NEAR((vapour[j].y - liquid[i].y) / k.distance, 1, 1e-4);
        // no saturation above the critical point; descending x
        for (int n = 1; n <= liquid.count(); ++n) {
            // The marker also tells the axis: -2 stands for the codes over temperature, bounded by
            // 300, and -1 for the code over pressure, bounded by 5000.
            EXPECT_LE(liquid[n].x, k.marker == -2 ? Tc : pc);
            if (n > 1) {
                EXPECT_LT(liquid[n].x, liquid[n - 1].x);
            }
        }
    }
}

TEST_F(CoexistenceFunctionTest, GibbsEnthalpyIsOneCurveAndFractionsInterpolate)
{
    for (int code : {73, 93}) {
        SCOPED_TRACE(code);
        // Code 73 runs over pressure and 93 over temperature. Both ranges end just below the
        // critical value, 4900 of 5000 and 299 of 300, where two phases still exist.
        const AxisLimits range = code == 73 ? WideY(100, 4900) : WideY(150, 299);
        const Curve liquid = DrawBranch(code, 0, range);
        const Curve vapour = DrawBranch(code, 1, range);
        ASSERT_GT(liquid.count(), 50);
        ASSERT_EQ(liquid.count(), vapour.count());
        for (int i = 1; i <= liquid.count(); ++i) {
            EXPECT_EQ(liquid[i].x, vapour[i].x);
            // Phases in equilibrium have the same Gibbs enthalpy, so the two branches must
            // coincide. The margin is about 0.25, from 1e-4 * 8.31451 * 300.
            EXPECT_NEAR(liquid[i].y, vapour[i].y, 1e-4 * R * Tc);
        }
    }
    const Curve liquid = DrawBranch(90, 0, WideY(150, 299));
    const Curve half = DrawBranch(90, 0.5, WideY(150, 299));
    const Curve vapour = DrawBranch(90, 1, WideY(150, 299));
    // The points are compared by index, which is meaningful only if both curves have the same
    // number of them.
    ASSERT_EQ(half.count(), liquid.count());
    for (int i = 1; i <= half.count(); ++i)
        EXPECT_NEAR(half[i].y, (liquid[i].y + vapour[i].y) / 2, 1e-3);
}

TEST_F(CoexistenceFunctionTest, HeatCapacityBranchesPassTheFilters)
{
    const AxisLimits range = WideY(150, 299);
    // The curve runs towards falling x, so the upper end of the range is the first grid point.
    const float firstX = 299;
    for (double fraction : {0.0, 1.0}) {
        const Curve c = DrawBranch(92, fraction, range);
        ASSERT_GT(c.count(), 10);
        EXPECT_EQ(PointAt(c, firstX), 0); // the first grid point never passes the cp test
        for (int i = 1; i <= c.count(); ++i) {
            EXPECT_GE(c[i].y, 0);
            EXPECT_LE(c[i].y, 5000);
        }
    }
}

TEST_F(CoexistenceFunctionTest, TriplePointEndsOrMarksTheCurve)
{
    // The triple point lies inside the window of 150 to 299 K. With the restriction the curve
    // stops there with status 0; without it the curve goes on to 150 K and status 2 marks it.
    CurSubstance.Ttp = 200;
    for (bool restricted : {false, true}) {
        OptCurveTpRestricted = restricted;
        const Curve c = DrawBranch(90, 0, WideY(150, 299));
        EXPECT_EQ(c.status, restricted ? 0 : 2);
        // One grid step is 149 / 100 = 1.49 K, so the last point may miss the expected end by
        // nearly that much.
        EXPECT_NEAR(c[c.count()].x, restricted ? 200 : 150, 1.5);
    }
}

TEST_F(CoexistenceFunctionTest, CurvesOverVolume)
{
    const AxisLimits range = WideY(0.05f, 5);
    const struct {
        int code;
        double fraction;
        bool criticalPoint, sortedByY; // otherwise in the order of the temperature loop
    } cases[] = {
        {101, 0, true, true}, {100, 0, true, true}, {101, 1, true, false}, {89, 0, false, false},
        {97, 0, false, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.code << " " << k.fraction);
        const Curve c = DrawBranch(k.code, k.fraction, range);
        ASSERT_EQ(c.status, 0);
        ASSERT_GT(c.count(), 10);
        EXPECT_EQ(c[0].Z1, -1);
        int critical = 0;
        bool ascendingY = true, ascendingT = true;
        for (int i = 1; i <= c.count(); ++i) {
            // Points far to the right of the diagram are kept, up to fifty times its right edge of
            // 5.
            EXPECT_LE(c[i].x, 50 * 5);
            // For the van der Waals fluid b is vc / 3, about 0.06236, so the bound is about
            // 0.06735.
            EXPECT_GT(c[i].x, 1.08 * vc / 3); // both volumes beyond 1.08 b
            // The exact comparison works because 300 has an exact float value. An index of 0
            // afterwards means that the critical point was not drawn.
            if (c[i].Z1 == static_cast<float>(Tc))
                critical = i;
            if (i > 1 && c[i].y < c[i - 1].y)
                ascendingY = false;
            if (i > 1 && c[i].Z1 <= c[i - 1].Z1)
                ascendingT = false;
        }
        EXPECT_EQ(critical > 0, k.criticalPoint);
        if (critical > 0) {
            EXPECT_NEAR(c[critical].x, vc, 1e-3 * vc);
        }
        // Each case is held to one order. Equal neighbours are allowed in y, while the order of
        // the temperature loop has to rise strictly.
        EXPECT_TRUE(k.sortedByY ? ascendingY : ascendingT);
    }
}

TEST_F(CoexistenceFunctionTest, HalfFractionOverVolumeRunsBetweenTheBranches)
{
    const AxisLimits range = WideY(0.05f, 5);
    const Curve liquid = DrawBranch(97, 0, range);
    const Curve half = DrawBranch(97, 0.5, range);
    const Curve vapour = DrawBranch(97, 1, range);
    ASSERT_EQ(half.count(), liquid.count());
    ASSERT_EQ(half.count(), vapour.count());
    for (int i = 1; i <= half.count(); ++i) {
        // Volume is linear in the vapour fraction just as y is, so at 0.5 both coordinates are the
        // mean of the branches. The margin scales with the vapour volume, the largest of the
        // three.
        EXPECT_NEAR(half[i].x, (liquid[i].x + vapour[i].x) / 2, 1e-5 * vapour[i].x);
        EXPECT_NEAR(half[i].y, (liquid[i].y + vapour[i].y) / 2, 1e-3);
    }
}

TEST_F(CoexistenceFunctionTest, PressureAxisBeyondTheCriticalPoint)
{
    // The axis reaches 10000, twice the critical pressure, and 100 steps of 100 put a grid point
    // exactly on 5000.
    const Curve c = DrawBranch(70, 0, WideY(0, 2 * pc));
    ASSERT_GT(c.count(), 10);
    for (int i = 1; i <= c.count(); ++i) {
        EXPECT_LE(c[i].x, pc);
        EXPECT_GT(c[i].Z1, 0); // the saturation temperature as marker
        // The factor leaves 0.03 K of room above 300 K for a saturation temperature found
        // numerically.
        EXPECT_LE(c[i].Z1, Tc * 1.0001f);
    }
    EXPECT_EQ(c[1].x, static_cast<float>(pc)); // the critical pressure itself is drawn
}
