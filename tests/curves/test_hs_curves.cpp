// Curves of the h-s and exergy diagrams of the van der Waals fluid: the jump of the isotherm
// and the ends of the S-curve at the saturation pressure of 0.9 Tc against Maxwell's
// closed form (tests/tools/caloric_curves_reference.py: delta h = 1.808956 R Tc,
// delta s = 2.009951 R), and the ranges, markers and empty cases.
#include "curve_test_support.h"
#include "curves/StandardRanges.h"

#include <cmath>

using namespace curve_test;

namespace {

constexpr double DeltaH = 1.808956 * 8.31451 * Tc; // kJ/kmol
constexpr double DeltaS = 2.009951 * 8.31451;      // kJ/(kmol K)
const double Psat09 = VdwSaturation[0].pr * pc;

void SetFluid(double from, double to)
{
    SetVanDerWaals();
    CpIdForm = 1;
    CurSubstance.CpIdPoly.C = {29.1f, 0, 0, 0, 0};
    AmbientT = 298.15; // the exergy reference state
    AmbientP = 101.325;
    ProcessLine = ProcessLineInfo{};
    ProcessLine.RangeFrom = from;
    ProcessLine.RangeTo = to;
}

constexpr AxisLimits Wide{-1e6, -1e6, 1e6, 1e6};

} // namespace

TEST(HsCurves, IsothermJumpsBySaturationDifferences)
{
    SetFluid(0.6 * pc, 0.7 * pc);
    const Curve c = Draw(107, 1, Wide, 0.9 * Tc);
    ASSERT_GT(c.count(), 490);
    EXPECT_EQ(c[0].Z1, -2);
    EXPECT_EQ(c[0].Z2, -1);
    double jumpH = 0, jumpS = 0;
    for (int i = 2; i <= c.count(); ++i) {
        if (std::fabs(c[i].y - c[i - 1].y) > std::fabs(jumpH)) {
            jumpH = c[i].y - c[i - 1].y;
            jumpS = c[i].x - c[i - 1].x;
        }
        EXPECT_FLOAT_EQ(c[i].Z2, 0.9 * Tc);
    }
    // from the vapour below psat to the liquid above it; neighbours lie 0.0002 pc apart
    EXPECT_NEAR(-jumpH, DeltaH, 0.01 * DeltaH);
    EXPECT_NEAR(-jumpS, DeltaS, 0.01 * DeltaS);
}

TEST(HsCurves, SCurveRunsFromSaturatedLiquidToSaturatedVapour)
{
    SetFluid(0, 0);
    SCurveRequest = true;
    const Curve c = Draw(24, 2, Wide, 0, Psat09);
    ASSERT_GT(c.count(), 700);
    EXPECT_EQ(c[0].Z1, -1);
    EXPECT_EQ(c[0].Z2, -2);
    const CurvePoint& first = c[1];
    const CurvePoint& last = c[c.count()];
    EXPECT_NEAR(last.y - first.y, DeltaH, 1e-4 * DeltaH);
    EXPECT_NEAR(last.x - first.x, DeltaS, 1e-4 * DeltaS);
}

TEST(HsCurves, EmptyCases)
{
    struct Case {
        const char* what;
        int code;
        bool sCurve;
        double from, to, T, p;
    };
    const Case cases[] = {
        {"isotherm with RangeFrom = RangeTo", 107, false, 0, 0, 0.9 * Tc, 0},
        {"isobar with RangeFrom = RangeTo", 22, false, 250, 250, 0, 1000},
        {"S-curve at pc", 24, true, 0, 0, 0, pc},
        {"S-curve above pc", 23, true, 0, 0, 0, 1.2 * pc},
    };
    for (const Case& k : cases) {
        SetFluid(k.from, k.to);
        SCurveRequest = k.sCurve;
        const Curve c = Draw(k.code, 1, Wide, k.T, k.p);
        EXPECT_EQ(c.count(), 0) << k.what;
        EXPECT_EQ(c.status, 0) << k.what;
    }
}

TEST(HsCurves, DescendingRangeEqualsAscendingRange)
{
    for (int code : {21, 109, 22, 23}) {
        const bool isotherm = code == 21 || code == 109;
        const double lo = isotherm ? 100 : 200, hi = isotherm ? 8000 : 600;
        SetFluid(lo, hi);
        const Curve up = Draw(code, isotherm ? 1 : 2, Wide, 0.9 * Tc, 2000);
        SetFluid(hi, lo);
        const Curve down = Draw(code, isotherm ? 1 : 2, Wide, 0.9 * Tc, 2000);
        ASSERT_EQ(up.count(), down.count()) << code;
        ASSERT_GT(up.count(), 400) << code;
        for (int i = 1; i <= up.count(); ++i) {
            EXPECT_EQ(up[i].x, down[i].x) << code;
            EXPECT_EQ(up[i].y, down[i].y) << code;
        }
    }
}

TEST(HsCurves, CoexistenceBranchesMeetAtTheCriticalPoint)
{
    SetFluid(0, 0);
    // August's line through the critical point and a normal boiling point near the van der
    // Waals one (ln pr about 3.75 (1 - Tc/T) between 0.7 and 0.9 Tc gives 0.49 Tc)
    CurSubstance.Tb = 147;
    VpEqNo = 5;
    VolumeUnit = 2; // the default range is in reduced pressure
    StandardBereich[StdRange::PMin] = 0.3f;
    StandardBereich[StdRange::PMax] = 0.6f;
    Curve branch[2];
    for (int side : {0, 1}) {
        CurveParam = side;
        branch[side] = Draw(120, 1, Wide, 0);
        ASSERT_GT(branch[side].count(), 1000);
        const Curve& c = branch[side];
        for (int i = 1; i < c.count(); ++i) {
            EXPECT_GE(c[i].Z1, 0.3 * pc - 1e-3);
            EXPECT_LE(c[i].Z1, 0.6 * pc + 1e-3);
        }
        EXPECT_FLOAT_EQ(c[c.count()].Z1, pc);
    }
    const int n = branch[0].count();
    EXPECT_FLOAT_EQ(branch[0][n].x, branch[1][n].x);
    EXPECT_FLOAT_EQ(branch[0][n].y, branch[1][n].y);
    // below the critical point the two branches differ by the entropy of vaporisation
    EXPECT_GT(branch[1][1].x - branch[0][1].x, DeltaS);
}

TEST(HsCurves, CoexistenceWithoutVapourPressureEquationHoldsOnlyTheCriticalPoint)
{
    SetFluid(0, 0);
    StandardBereich[StdRange::PMin] = 0;
    StandardBereich[StdRange::PMax] = 4000;
    const Curve c = Draw(96, 1, Wide, 0);
    ASSERT_EQ(c.count(), 1);
    EXPECT_FLOAT_EQ(c[1].Z1, pc);
}
