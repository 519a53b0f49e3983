// Curves of the h-s and exergy diagrams: the isotherm across the saturation pressure and
// the ends of the S-curve, for the van der Waals fluid at 0.9 Tc against Maxwell's closed
// form (tests/tools/caloric_curves_reference.py: delta h = 1.808956 R Tc,
// delta s = 2.009951 R, and the residual parts along the isotherm) and for propane by
// Peng-Robinson (tests/tools/propane_reference.py); the ranges, markers and empty cases.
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

// Points of an isotherm differ by the differences of the residual parts: the ideal-gas
// enthalpy is the same at one temperature, its entropy changes by -R ln(p2 / p1).
struct ResidualRef {
    double p;        // kPa
    double h, s;     // residual h in kJ/kmol and s in kJ/(kmol K)
};

template <size_t N>
void ExpectIsothermDifferences(const Curve& c, const ResidualRef (&refs)[N])
{
    // (s, h) of the point at each reference pressure
    double h[N] = {}, s[N] = {};
    for (size_t k = 0; k < N; ++k) {
        int found = 0;
        for (int i = 1; i <= c.count(); ++i)
            if (std::fabs(c[i].Z1 - refs[k].p) < 1e-6 * refs[k].p)
                found = i;
        ASSERT_GT(found, 0) << refs[k].p;
        h[k] = c[found].y;
        s[k] = c[found].x;
    }
    for (size_t k = 1; k < N; ++k) {
        const double dh = refs[k].h - refs[0].h;
        const double ds = refs[k].s - refs[0].s - 8.31451 * std::log(refs[k].p / refs[0].p);
        // the single-precision h and s of the points
        EXPECT_NEAR(h[k] - h[0], dh, 2e-7 * (std::fabs(h[k]) + std::fabs(h[0])) + 1e-6) << refs[k].p;
        EXPECT_NEAR(s[k] - s[0], ds, 2e-7 * (std::fabs(s[k]) + std::fabs(s[0])) + 1e-6) << refs[k].p;
    }
}

} // namespace

// At 0.9 Tc the isotherm jumps from the vapour below psat (0.647 pc) to the liquid above it
// (caloric_curves_reference.txt, reduced residual parts).
TEST(HsCurves, IsothermJumpsBySaturationDifferences)
{
    constexpr double RTc = 8.31451 * Tc, R = 8.31451;
    const ResidualRef refs[] = {
        {0.6 * pc, -0.701316701949486 * RTc, -0.51607861043931 * R},
        {0.64 * pc, -0.791195467810956 * RTc, -0.594091238399132 * R},
        {0.66 * pc, -2.62270115871867 * RTc, -2.60851752499188 * R},
        {0.7 * pc, -2.63561556046004 * RTc, -2.57399046848734 * R},
    };
    SetFluid(0.6 * pc, 0.7 * pc);
    const Curve c = Draw(107, 1, Wide, 0.9 * Tc);
    ASSERT_EQ(c.count(), 501);
    EXPECT_EQ(c[0].Z1, -2);
    EXPECT_EQ(c[0].Z2, -1);
    for (int i = 1; i <= c.count(); ++i)
        EXPECT_FLOAT_EQ(c[i].Z2, 0.9 * Tc);
    ExpectIsothermDifferences(c, refs);
}

// Propane by Peng-Robinson at 300 K, across p(LV) = 997.67 kPa (propane_reference.txt).
TEST(HsCurves, PropaneIsothermAgainstPengRobinson)
{
    const ResidualRef refs[] = {
        {100, -110.970567237, -0.235151302607},  {500, -588.000080432, -1.27021573221},
        {900, -1137.50957891, -2.51555577528},   {1000, -16044.9305313, -52.0390858068},
        {3000, -16090.5438438, -43.6291534067},  {6000, -16114.9429973, -38.7869476486},
    };
    SetFluid(100, 10100); // steps of 20 kPa
    SetPropanePengRobinson();
    const Curve c = Draw(107, 1, Wide, 300);
    ASSERT_EQ(c.count(), 501);
    ExpectIsothermDifferences(c, refs);
}

// The S-curve of the 1000 kPa isobar runs from the saturated liquid to the saturated
// vapour at Tsat = 300.092 K: delta h = 14749.9559 kJ/kmol, delta s = 49.15138 kJ/(kmol K)
// (propane_reference.txt); the saturation search holds Tsat to about 1e-5.
TEST(HsCurves, PropaneSCurveAgainstPengRobinson)
{
    SetFluid(0, 0);
    SetPropanePengRobinson();
    SCurveRequest = true;
    const Curve c = Draw(24, 2, Wide, 0, 1000);
    ASSERT_GT(c.count(), 700);
    const CurvePoint& first = c[1];
    const CurvePoint& last = c[c.count()];
    EXPECT_NEAR(last.y - first.y, 14749.9559034, 5e-5 * 14749.9559034);
    EXPECT_NEAR(last.x - first.x, 49.1513762527, 5e-5 * 49.1513762527);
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
