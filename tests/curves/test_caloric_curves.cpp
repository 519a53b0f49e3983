// Caloric functions along isobars, isochores and isotherms of the van der Waals fluid:
// the jumps at saturation against Maxwell's rule in closed form
// (tests/tools/caloric_curves_reference.py), the isochore's entry into the two-phase
// region and the loops that have no width at the critical point.
#include "curve_test_support.h"

#include <cmath>

using namespace curve_test;

namespace {

using eos_test::R;

class CaloricCurveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetVanDerWaals();
        CpIdForm = 1; // a constant ideal-gas cp: the caloric functions need one
        CurSubstance.CpIdPoly.C = {29.1f, 0, 0, 0, 0};
        CurSubstance.CpIdPoly.TLo = 100;
        CurSubstance.CpIdPoly.THi = 1000;
    }
    RecordingUi ui;
    const SaturationRef& sat09 = VdwSaturation[0];
};

// The second end of the inserted tie line: the only point without a marker.
int SecondTieEnd(const Curve& c)
{
    for (int i = 2; i <= c.count(); ++i)
        if (c[i].Z1 == 0)
            return i;
    return 0;
}

struct JumpCase {
    int code, kind;
    bool overPressure;
    double jump; // vapour minus liquid
};

} // namespace

TEST_F(CaloricCurveTest, JumpAtSaturationFollowsMaxwellsRule)
{
    const double T = sat09.Tr * Tc, psat = sat09.pr * pc;
    const JumpCase cases[] = {
        {15, 2, false, DhReduced09 * R * Tc},
        {16, 2, false, DsReduced09 * R},
        {150, 1, true, DhReduced09 * R * Tc},
    };
    for (const JumpCase& k : cases) {
        SCOPED_TRACE(k.code);
        const Curve c = k.overPressure ? Draw(k.code, k.kind, WideY(0, 6000), T, psat)
                                       : Draw(k.code, k.kind, WideY(200, 400), T, psat);
        ASSERT_EQ(c.status, 0);
        const int i = SecondTieEnd(c);
        ASSERT_GT(i, 1);
        EXPECT_EQ(c[i].x, c[i - 1].x);
        EXPECT_NEAR(c[i].x, k.overPressure ? psat : T, 1e-4 * c[i].x);
        // along the isobar the liquid end comes first, along the isotherm the vapour end
        const double jump = k.overPressure ? c[i - 1].y - c[i].y : c[i].y - c[i - 1].y;
        EXPECT_NEAR(jump / k.jump, 1, 1e-4);
        EXPECT_EQ(c[0].Z1, k.overPressure ? -1 : -2);
        for (int j = 2; j <= c.count(); ++j)
            EXPECT_LE(c[j - 1].x, c[j].x);
    }
}

TEST_F(CaloricCurveTest, SupercriticalIsobarHasNoJump)
{
    const Curve c = Draw(15, 2, WideY(200, 400), 0, 1.2 * pc);
    ASSERT_EQ(c.count(), 501);
    EXPECT_EQ(SecondTieEnd(c), 0);
    EXPECT_FLOAT_EQ(c[1].x, 200);
    EXPECT_FLOAT_EQ(c[c.count()].x, 400);
}

TEST_F(CaloricCurveTest, LoopsWithoutWidthAtTheCriticalPointHaveNoPoints)
{
    SCurveRequest = true;
    const struct {
        int code, kind;
        double T, p;
        AxisLimits range;
    } cases[] = {
        {15, 2, 0, pc, WideY(200, 400)},
        {19, 2, 0, pc, WideY(200, 400)},
        {150, 1, Tc, 0, WideY(0, 8000)},
        {157, 1, Tc, 0, WideY(0.05f, 2)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code);
        EXPECT_EQ(Draw(k.code, k.kind, k.range, k.T, k.p).count(), 0);
    }
}

TEST_F(CaloricCurveTest, LoopRunsBetweenTheSaturatedStates)
{
    SCurveRequest = true;
    const double psat = sat09.pr * pc;
    const Curve c = Draw(15, 2, WideY(200, 400), 0, psat);
    ASSERT_GT(c.count(), 100);
    EXPECT_NEAR(c[c.count()].x, sat09.Tr * Tc, 1e-3);
    for (int i = 1; i <= c.count(); ++i)
        EXPECT_FLOAT_EQ(c[i].Z1, static_cast<float>(psat));
}

TEST_F(CaloricCurveTest, VapourIsochoreRecordsWhereItEntersTheTwoPhaseRegion)
{
    const Curve c = Draw(183, 3, WideY(200, 400), 0, 0, 3 * vc);
    ASSERT_GT(c.count(), 10);
    const double stepX = 200.0 / 500;
    const double last = c[c.count()].x;
    EXPECT_GT(last, 200);
    EXPECT_LT(last, Tc);
    EXPECT_NEAR(IsochoreEntryT, last + 0.3 * stepX, 1e-3);
    EXPECT_GT(IsochoreEntryP, 0);
    EXPECT_EQ(c[0].Z1, -2);
}

TEST_F(CaloricCurveTest, SupercriticalIsochoreKeepsTheEntryValues)
{
    IsochoreEntryT = 123;
    IsochoreEntryP = 456;
    const Curve c = Draw(183, 3, WideY(310, 400), 0, 0, 3 * vc);
    EXPECT_EQ(c.count(), 501);
    EXPECT_EQ(IsochoreEntryT, 123);
    EXPECT_EQ(IsochoreEntryP, 456);
    SCurveRequest = true;
    EXPECT_EQ(Draw(183, 3, WideY(310, 400), 0, 0, 3 * vc).count(), 0);
}

TEST_F(CaloricCurveTest, IsothermOverVolumeLeapsAndShowsNoNegativeHeatCapacity)
{
    const double vL = sat09.vLiquid * vc, vV = sat09.vVapour * vc;
    const Curve c = Draw(159, 1, WideY(0.05f, 2), sat09.Tr * Tc);
    ASSERT_GT(c.count(), 100);
    EXPECT_EQ(c[0].Z1, -2);
    EXPECT_EQ(c[0].Z2, -1);
    int inside = 0;
    for (int i = 1; i <= c.count(); ++i) {
        EXPECT_GE(c[i].y, 0);
        if (i > 1) {
            EXPECT_LE(c[i - 1].x, c[i].x);
        }
        inside += c[i].x > vL * 1.001 && c[i].x < vV * 0.999;
    }
    EXPECT_EQ(inside, 1); // the one candidate before the leap
}
