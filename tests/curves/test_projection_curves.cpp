// Coexistence projections, the rectilinear diameter, the isobar's loop and the saturation
// curves over temperature for the van der Waals fluid (curve_test_support.h).
#include "curve_test_support.h"

#include <cmath>

using namespace curve_test;

namespace {

class ProjectionCurveTest : public ::testing::Test {
protected:
    void SetUp() override { SetVanDerWaals(); }
    RecordingUi ui;
    const SaturationRef& sat09 = VdwSaturation[0];
};

// The point of a curve at the given y (or x), 0 when there is none.
int AtY(const Curve& c, double y)
{
    for (int i = 1; i <= c.count(); ++i)
        if (std::fabs(c[i].y - y) < 1e-4)
            return i;
    return 0;
}
int AtX(const Curve& c, double x)
{
    for (int i = 1; i <= c.count(); ++i)
        if (std::fabs(c[i].x - x) < 1e-4)
            return i;
    return 0;
}

} // namespace

TEST_F(ProjectionCurveTest, TvLiquidBranchPassesTheSaturatedLiquid)
{
    // liquid branch: half an axis step, 0.12 K, so that 270 K is a grid temperature
    const Curve c = Draw(7, 5, AxisLimits{0, 200, 2, 320}, 0);
    EXPECT_EQ(c[0].Z1, -2);
    EXPECT_NEAR(c[1].x, vc, 1e-6);
    EXPECT_FLOAT_EQ(c[1].y, 300.0f);
    const int i = AtY(c, 270);
    ASSERT_GT(i, 0);
    EXPECT_NEAR(c[i].x / (sat09.vLiquid * vc), 1, 1e-4);
    EXPECT_NEAR(c[i].Z1 / (sat09.pr * pc), 1, 1e-4);
}

TEST_F(ProjectionCurveTest, PressureProjectionEndsInTheCriticalPoint)
{
    CurveParam = 1;
    const Curve c = Draw(106, 5, AxisLimits{0, 0, 6000, 20000}, 0);
    EXPECT_EQ(c[0].Z1, -1);
    ASSERT_GT(c.count(), 10);
    EXPECT_FLOAT_EQ(c[1].x, 0.1f); // the axis starts at 0, the sweep at 0.1
    const CurvePoint& last = c[c.count()];
    EXPECT_FLOAT_EQ(last.x, 5000.0f);
    EXPECT_NEAR(last.y, pc * vc, 1e-3);
    for (int i = 2; i < c.count(); ++i)
        EXPECT_LE(c[i].x, pc - 5);
}

TEST_F(ProjectionCurveTest, RectilinearDiameterIsTheMeanDensity)
{
    // three axis steps of 0.4 K: 270 K is the 25th temperature below Tc
    const Curve c = Draw(80, -1, AxisLimits{150, 0, 350, 400}, 0);
    EXPECT_EQ(c.status, 0);
    EXPECT_NEAR(c[1].y, M / vc, 1e-3);
    const int i = AtX(c, 270);
    ASSERT_GT(i, 0);
    const double mean = (M / (sat09.vLiquid * vc) + M / (sat09.vVapour * vc)) / 2;
    EXPECT_NEAR(c[i].y / mean, 1, 1e-4);
}

TEST_F(ProjectionCurveTest, IsobarLoopRunsBetweenTheSaturatedVolumes)
{
    SCurveRequest = true;
    const double vL = sat09.vLiquid * vc, vV = sat09.vVapour * vc;
    const Curve c = Draw(3, 2, AxisLimits{0, 100, 2, 400}, 0, sat09.pr * pc);
    ASSERT_GT(c.count(), 100);
    for (int i = 1; i <= c.count(); ++i) {
        EXPECT_GE(c[i].x, vL * (1 - 1e-4));
        EXPECT_LE(c[i].x, vV * (1 + 1e-4));
    }
    const CurvePoint& last = c[c.count()];
    EXPECT_NEAR(last.x / vV, 1, 1e-4);
    EXPECT_NEAR(last.y, 270, 1e-2);
}

TEST_F(ProjectionCurveTest, LogarithmicVapourPressureStartsAtTheCriticalPoint)
{
    const Curve c = Draw(10, 5, AxisLimits{0.003f, 0, 0.005f, 10}, 0);
    ASSERT_GT(c.count(), 10);
    EXPECT_NEAR(c[1].x, 1.0 / 300, 1e-9);
    EXPECT_NEAR(c[1].y, std::log(pc), 1e-5);
    for (int i = 2; i <= c.count(); ++i)
        EXPECT_LT(c[i].y, c[i - 1].y); // ln p falls as 1/T rises
}

TEST_F(ProjectionCurveTest, EnthalpyOfVaporizationByTheEquation)
{
    // Delta h of the equation, residual parts only: p (v'' - v') - a (1/v'' - 1/v')
    DhvMethod = 7;
    CpIdForm = 1;
    CurSubstance.CpIdPoly.C = {29.1f, 0, 0, 0, 0};
    CurSubstance.CpIdPoly.TLo = 100;
    CurSubstance.CpIdPoly.THi = 1000;
    const double a = 27.0 / 64 * 8.31451 * 8.31451 * Tc * Tc / pc;
    const double p = sat09.pr * pc, vL = sat09.vLiquid * vc, vV = sat09.vVapour * vc;
    const double dh = p * (vV - vL) - a * (1 / vV - 1 / vL);
    PointsPerCurve = 100; // 1 K steps from 320 K down to 220 K
    const Curve c = Draw(13, 5, AxisLimits{220, 0, 320, 10000}, 0);
    ASSERT_EQ(c.status, 0);
    const int i = AtX(c, 270);
    ASSERT_GT(i, 0);
    EXPECT_NEAR(c[i].y, dh, 1.0); // whole kJ/kmol
    EXPECT_EQ(c[0].Z1, -2);
    EXPECT_NEAR(c[i].Z1 / p, 1, 1e-4);
}
