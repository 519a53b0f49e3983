// Joule-Thomson inversion curves, against independent values:
// - the van der Waals fluid's closed form p/pc = 24 sqrt(3 T/Tc) - 12 T/Tc - 27 and its
//   pv - p form p v = pc vc (9 +- 9 sqrt(1 - pr/9)) at Tr = 3/4 (2 +- sqrt(1 - pr/9))^2
//   (tests/tools/inversion_reference.py derives both and checks them against 40-digit
//   numerical roots; it also gives where the curve meets the vapour-pressure curve);
// - propane by Peng-Robinson, tests/tools/propane_reference.py (40-digit mpmath).
// The tolerances are the searches' own: the Newton solve of the p - T curve stops at a step
// of 1e-3 of the pressure, the scan of the pv - p curve at 0.001 K.
#include "curve_test_support.h"

#include <cmath>

using namespace curve_test;

namespace {

// The van der Waals fluid with a constant ideal-gas cp, which the coefficient divides by.
void SetFluid(double criticalT = Tc)
{
    SetVanDerWaals();
    CurSubstance.Tc = criticalT;
    CurSubstance.RhoC = M / (3.0 / 8 * 8.31451 * criticalT / pc);
    int err = 0;
    CalcEosConstants(EosNo, err);
    CpIdForm = 1;
    CurSubstance.CpIdPoly.C = {29.1f, 0, 0, 0, 0};
}

constexpr double NewtonTolerance = 1e-3; // of the pressure
// K: the scans' last steps before they stop, 0.001 K from the upper branch's first step of
// 10 K and 0.005 K from the lower branch's 5 K, and the single-precision marker.
constexpr double UpperScanTolerance = 0.0012;
constexpr double LowerScanTolerance = 0.0052;

// On the inversion curve T (dv/dT)_p = v, so a temperature off by dT moves p v by pv dT / T;
// and the single-precision y.
double PvTolerance(double pv, double T, double scanTolerance)
{
    return pv * (scanTolerance / T + 1e-7);
}

double InversionPressureRatio(double Tr)
{
    return 24 * std::sqrt(3 * Tr) - 12 * Tr - 27;
}

void ExpectOnInversionCurve(double T, double p, int i, double criticalT = Tc)
{
    const double expected = InversionPressureRatio(T / criticalT) * pc;
    EXPECT_NEAR(p, expected, NewtonTolerance * expected) << "point " << i << " at T = " << T;
}

// The van der Waals pv - p branches: upper (sign +1) and lower (-1) inversion temperature
// and p v at pressure p.
struct PvpPoint {
    double T, pv;
};
PvpPoint VdwPvpBranch(double p, int sign, double criticalT)
{
    const double root = std::sqrt(1 - p / pc / 9);
    const double vcT = 3.0 / 8 * 8.31451 * criticalT / pc;
    return {0.75 * criticalT * std::pow(2 + sign * root, 2), pc * vcT * (9 + sign * 9 * root)};
}

// The end of the upper branch (pressures rising from the first point).
int UpperBranchEnd(const Curve& c)
{
    int upper = 1;
    while (upper < c.count() && c[upper + 1].x > c[upper].x)
        ++upper;
    return upper;
}

// A pv - p curve of the van der Waals fluid against both closed-form branches: the upper
// branch on every point, the lower one where its state is the liquid (above the pressure
// at which the curve meets the vapour-pressure curve, 0.338 pc).
void ExpectVdwPvpBranches(const Curve& c, double criticalT)
{
    const int upper = UpperBranchEnd(c);
    ASSERT_GT(upper, 200);
    ASSERT_GT(c.count() - upper, 200);
    for (int i = 1; i <= c.count(); ++i) {
        const double p = c[i].x;
        const bool lower = i > upper;
        if (p > 8.9 * pc || (lower && p < 0.4 * pc))
            continue; // where the branches meet the scan may find either
        const PvpPoint ref = VdwPvpBranch(p, lower ? -1 : 1, criticalT);
        const double scanTolerance = lower ? LowerScanTolerance : UpperScanTolerance;
        EXPECT_NEAR(c[i].Z1, ref.T, scanTolerance) << "point " << i << " at p = " << p;
        EXPECT_NEAR(c[i].y, ref.pv, PvTolerance(ref.pv, ref.T, scanTolerance)) << "point " << i << " at p = " << p;
    }
}

// ---- propane, Peng-Robinson (propane_reference.txt) ----
struct PTRef {
    double T, p; // K, kPa
};
constexpr PTRef PropaneInversion[] = {
    {1000, 47997.7745628}, {700, 56866.6120388}, {500, 46150.6254003},
    {350, 20525.8823254},  {300, 6361.44574193}, {290, 3063.75985288},
};
constexpr PTRef PropaneMeetsVapourPressure{282.94361682, 631.720815583};

struct PvpRef {
    double p, T, pv; // kPa, K, kJ/kmol
};
constexpr PvpRef PropaneUpper[] = {
    {1000, 1549.45538351, 12928.7266288},
    {10000, 1459.38072247, 12580.6809076},
    {30000, 1243.32204722, 11589.141394},
};
constexpr PvpRef PropaneLower[] = {
    {10000, 311.66815617, 837.586984281},
    {30000, 392.499551594, 2734.30255906},
};

// The point of a branch at pressure p (x), 0 when there is none.
int PointAt(const Curve& c, int from, int to, double x)
{
    for (int i = from; i <= to; ++i)
        if (std::fabs(c[i].x - x) < 1e-3)
            return i;
    return 0;
}

// The points among from..to at the reference pressures: inversion temperature and p v.
template <size_t N>
void ExpectBranchAt(const Curve& c, int from, int to, const PvpRef (&refs)[N], double scanTolerance)
{
    for (const PvpRef& r : refs) {
        const int i = PointAt(c, from, to, r.p);
        ASSERT_GT(i, 0) << r.p;
        EXPECT_NEAR(c[i].Z1, r.T, scanTolerance) << r.p;
        EXPECT_NEAR(c[i].y, r.pv, PvTolerance(r.pv, r.T, scanTolerance)) << r.p;
    }
}

class InversionCurveTest : public ::testing::Test {
protected:
    RecordingUi ui;
};

} // namespace

TEST(InversionCurves, ClosedFormReferenceValues)
{
    EXPECT_NEAR(InversionPressureRatio(1), 2.56921938165306, 1e-12);
    EXPECT_NEAR(InversionPressureRatio(3), 9, 1e-12);
    EXPECT_NEAR(InversionPressureRatio(5), 5.95160030897801, 1e-12);
    // the pv - p form at pr = 3 (inversion_reference.txt)
    const PvpPoint upper = VdwPvpBranch(3 * pc, 1, Tc), lower = VdwPvpBranch(3 * pc, -1, Tc);
    EXPECT_NEAR(upper.T / Tc, 5.94948974278318, 1e-12);
    EXPECT_NEAR(lower.T / Tc, 1.05051025721682, 1e-12);
    EXPECT_NEAR(upper.pv / (pc * vc), 16.3484692283495, 1e-9);
    EXPECT_NEAR(lower.pv / (pc * vc), 1.65153077165047, 1e-9);
}

TEST_F(InversionCurveTest, PTCurveFollowsTheClosedForm)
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

TEST_F(InversionCurveTest, PTCurveEndsOnTheVapourPressureCurve)
{
    // Both meet at Tr = 0.778704523910795, pr = 0.337985889779716 (inversion_reference.txt).
    const double Tmeet = 0.778704523910795 * Tc, pmeet = 0.337985889779716 * pc;
    SetFluid();
    const Curve c = Draw(105, 5, {0.6f * Tc, 0, 2 * Tc, 10 * pc}, 0);
    ASSERT_GT(c.count(), 2);
    for (int i = 1; i < c.count(); ++i)
        ExpectOnInversionCurve(c[i].x, c[i].y, i);
    const CurvePoint& last = c[c.count()];
    EXPECT_NEAR(last.y, pmeet, NewtonTolerance * pmeet);
    EXPECT_NEAR(last.x, Tmeet, 0.02);
    EXPECT_EQ(c.status, 0);
}

TEST_F(InversionCurveTest, PropanePTCurveAgainstPengRobinson)
{
    SetPropanePengRobinson();
    // x steps of 1250 / 1500 K hit every reference temperature
    const Curve c = Draw(105, 5, {150, 0, 1400, 60000}, 0);
    ASSERT_GT(c.count(), 1000);
    for (const PTRef& r : PropaneInversion) {
        const int i = PointAt(c, 1, c.count(), r.T);
        ASSERT_GT(i, 0) << r.T;
        EXPECT_NEAR(c[i].y, r.p, NewtonTolerance * r.p) << r.T;
    }
    // the curve closes on the vapour-pressure curve where the two meet
    const CurvePoint& last = c[c.count()];
    EXPECT_NEAR(last.x, PropaneMeetsVapourPressure.T, 0.01);
    EXPECT_NEAR(last.y, PropaneMeetsVapourPressure.p, NewtonTolerance * PropaneMeetsVapourPressure.p);
    EXPECT_LT(c[c.count() - 1].x - last.x, 1250.0 / 1500);
    EXPECT_EQ(c.status, 0);
}

TEST_F(InversionCurveTest, PvpUpperBranchFollowsTheClosedForm)
{
    SetFluid();
    // the zero-pressure inversion at 6.75 Tc lies above every start below 5 Tc
    const Curve c = Draw(190, 6, {0, 0, 8 * pc, 20000}, 0);
    EXPECT_EQ(c[0].Z1, -1);
    ExpectVdwPvpBranches(c, Tc);
    const int upper = UpperBranchEnd(c);
    for (int i = 1; i <= upper; ++i)
        EXPECT_GT(c[i].Z1, 3 * Tc); // above the maximum of the curve
    // the lower branch falls back towards zero pressure below the maximum
    EXPECT_LT(c[c.count()].x, c[upper].x);
    for (int i = upper + 1; i <= c.count(); ++i)
        EXPECT_LT(c[i].Z1, 3 * Tc) << i;
}

// A critical temperature below 200 K: the upper branch near 6.75 Tc is found all the same.
TEST_F(InversionCurveTest, PvpBothBranchesForALowCriticalTemperature)
{
    for (const double criticalT : {150.0, 60.0}) {
        SCOPED_TRACE(criticalT);
        SetFluid(criticalT);
        const Curve c = Draw(190, 6, {0, 0, 8 * pc, 20000}, 0);
        ExpectVdwPvpBranches(c, criticalT);
        // p = 0 is computed at 0.03 kPa
        EXPECT_NEAR(c[1].Z1, VdwPvpBranch(0.03, 1, criticalT).T, UpperScanTolerance);
    }
}

TEST_F(InversionCurveTest, PropanePvpBranchesAgainstPengRobinson)
{
    SetPropanePengRobinson();
    // branch steps of 2 x 50000 / 500 kPa hit the reference pressures
    const Curve c = Draw(190, 6, {0, 0, 50000, 20000}, 0);
    const int upper = UpperBranchEnd(c);
    ASSERT_GT(upper, 200);
    ExpectBranchAt(c, 1, upper, PropaneUpper, UpperScanTolerance);
    ExpectBranchAt(c, upper + 1, c.count(), PropaneLower, LowerScanTolerance);
}
