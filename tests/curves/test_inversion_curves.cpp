// Joule-Thomson inversion curves of the van der Waals fluid against the closed form
// p/pc = 24 sqrt(3 T/Tc) - 12 T/Tc - 27 (tests/tools/inversion_reference.py derives it and
// checks it against a 40-digit numerical root: 2.569219 at Tc, 9 at 3 Tc, 5.951600 at 5 Tc).
#include "curve_test_support.h"

#include <cmath>

using namespace curve_test;

namespace {

// The van der Waals fluid with a constant ideal-gas cp, which the coefficient divides by.
void SetFluid()
{
    SetVanDerWaals();
    CpIdForm = 1;
    CurSubstance.CpIdPoly.C = {29.1f, 0, 0, 0, 0};
}

double InversionPressureRatio(double T)
{
    const double Tr = T / Tc;
    return 24 * std::sqrt(3 * Tr) - 12 * Tr - 27;
}

void ExpectOnInversionCurve(double T, double p, int i)
{
    // 1 %, and near p = 0 the scan's 0.001 K resolution (dp/dT is about 0.3 kPa/K there)
    const double expected = InversionPressureRatio(T);
    EXPECT_NEAR(p / pc, expected, 0.01 * expected + 1e-4) << "point " << i << " at T = " << T;
}

} // namespace

TEST(InversionCurves, ClosedFormReferenceValues)
{
    EXPECT_NEAR(InversionPressureRatio(Tc), 2.56921938165306, 1e-12);
    EXPECT_NEAR(InversionPressureRatio(3 * Tc), 9, 1e-12);
    EXPECT_NEAR(InversionPressureRatio(5 * Tc), 5.95160030897801, 1e-12);
}

TEST(InversionCurves, PTCurveFollowsTheClosedForm)
{
    SetFluid();
    const Curve c = Draw(105, 5, {0.8f * Tc, 0, 6.5f * Tc, 10 * pc}, 0);
    ASSERT_GT(c.count(), 1000); // three points per x step
    EXPECT_EQ(c[0].Z1, -3);
    EXPECT_NEAR(c[1].x, 6.5 * Tc, 1e-3);
    for (int i = 1; i <= c.count(); ++i) {
        ExpectOnInversionCurve(c[i].x, c[i].y, i);
        EXPECT_GT(c[i].Z1, 0); // the volume of the solved state
    }
    EXPECT_EQ(c.status, 0);
    EXPECT_FALSE(c.allOutside);
}

TEST(InversionCurves, PTCurveEndsOnTheVapourPressureCurve)
{
    SetFluid();
    const Curve c = Draw(105, 5, {0.6f * Tc, 0, 2 * Tc, 10 * pc}, 0);
    ASSERT_GT(c.count(), 2);
    for (int i = 1; i < c.count(); ++i)
        ExpectOnInversionCurve(c[i].x, c[i].y, i);
    // the curve meets p(LV) between 0.75 Tc (its zero-pressure end) and 0.8 Tc, where the
    // vapour pressure lies between its values at 0.7 Tc and 0.8 Tc
    const CurvePoint& last = c[c.count()];
    EXPECT_GT(last.x, 0.75 * Tc);
    EXPECT_LT(last.x, 0.8 * Tc);
    EXPECT_GT(last.y / pc, VdwSaturation[2].pr);
    EXPECT_LT(last.y / pc, VdwSaturation[1].pr);
    EXPECT_LT(last.y / pc, InversionPressureRatio(last.x) + 1e-3);
}

TEST(InversionCurves, PvpUpperBranchFollowsTheClosedForm)
{
    SetFluid();
    // the zero-pressure inversion at 6.75 Tc lies above every start below 5 Tc
    const Curve c = Draw(190, 6, {0, 0, 8 * pc, 20000}, 0);
    ASSERT_GT(c.count(), 200);
    EXPECT_EQ(c[0].Z1, -1);
    int upper = 1;
    while (upper < c.count() && c[upper + 1].x > c[upper].x)
        ++upper;
    ASSERT_GT(upper, 200);
    for (int i = 1; i <= upper; ++i) {
        ExpectOnInversionCurve(c[i].Z1, c[i].x, i);
        EXPECT_GT(c[i].Z1, 3 * Tc); // above the maximum of the curve
    }
    // the lower branch falls back towards zero pressure below the maximum
    EXPECT_LT(c[c.count()].x, c[upper].x);
    for (int i = upper + 1; i <= c.count(); ++i)
        EXPECT_LT(c[i].Z1, 3 * Tc) << i;
}
