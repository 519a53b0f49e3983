// Residual functions and the throttling coefficient of the van der Waals fluid against the
// closed forms at (T, v): (h - h_ig)/(R T) = Z - 1 - a/(R T v), (s - s_ig)/R = ln(Z (1 - b/v)),
// delta(h) = 0 where T (dv/dT)_p = v, and the second-virial limit h_res/p = b - 2a/(R T).
#include "curve_test_support.h"

#include <cmath>
#include <vector>

using namespace curve_test;

namespace {

using eos_test::R;
constexpr double a = 27 * R * R * Tc * Tc / (64 * pc); // kPa m^6/kmol^2
constexpr double b = R * Tc / (8 * pc);                // m^3/kmol
// The residual functions jump at 0.9 Tc by the same amounts as the caloric ones
// (DhReduced09, DsReduced09).

// The vapour volume of the van der Waals fluid at (T, p) by Newton from the ideal gas.
double VapourVolume(double T, double p)
{
    double v = R * T / p + b;
    for (int i = 0; i < 100; ++i) {
        const double f = R * T / (v - b) - a / (v * v) - p;
        const double df = -R * T / ((v - b) * (v - b)) + 2 * a / (v * v * v);
        v -= f / df;
    }
    return v;
}

class ResidualCurveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetVanDerWaals();
        CpIdForm = 1; // the throttling coefficient needs an ideal-gas cp
        CurSubstance.CpIdPoly.C = {29.1f, 0, 0, 0, 0};
        CurSubstance.CpIdPoly.TLo = 100;
        CurSubstance.CpIdPoly.THi = 1000;
    }
    RecordingUi ui;
    const SaturationRef& sat09 = VdwSaturation[0];
};

// The index of the first of two consecutive points with the same x, 0 when none.
int JumpAt(const Curve& c)
{
    for (int i = 1; i < c.count(); ++i)
        if (c[i].x == c[i + 1].x)
            return i;
    return 0;
}

} // namespace

TEST_F(ResidualCurveTest, IdealGasHasNoResidualAnywhere)
{
    SetVanDerWaals(0);
    CpIdForm = 1;
    CurSubstance.CpIdPoly.C = {29.1f, 0, 0, 0, 0};
    CurSubstance.CpIdPoly.TLo = 100;
    CurSubstance.CpIdPoly.THi = 1000;
    for (int code : {30, 31, 32, 33, 34, 40, 41, 42, 43}) {
        SCOPED_TRACE(code);
        const bool isotherm = code >= 40;
        const Curve c = isotherm ? Draw(code, 1, WideY(10, 8000), 250) : Draw(code, 2, WideY(200, 600), 0, 2000);
        ASSERT_EQ(c.status, 0);
        ASSERT_GT(c.count(), 400);
        EXPECT_EQ(c[0].Z1, isotherm ? -1 : -2);
        for (int i = 1; i <= c.count(); ++i)
            ASSERT_NEAR(c[i].y, 0, 1e-9) << i;
    }
}

TEST_F(ResidualCurveTest, SupercriticalIsobarFollowsClosedForms)
{
    const double p = 0.2 * pc;
    struct Case {
        int code, energyUnit;
        double (*expected)(double T, double v);
    };
    const Case cases[] = {
        {31, 2, [](double T, double v) { return 0.2 * pc * v / (R * T) - 1 - a / (R * T * v); }},
        {30, 1, [](double T, double v) { return std::log(0.2 * pc * v / (R * T) * (1 - b / v)); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        EnergyUnit = k.energyUnit;
        const Curve c = Draw(k.code, 2, WideY(Tc, 3 * Tc), 0, p);
        ASSERT_EQ(c.status, 0);
        ASSERT_EQ(c.count(), 501);
        EXPECT_EQ(JumpAt(c), 0);
        for (int i = 1; i <= c.count(); ++i) {
            if (i > 1) {
                ASSERT_LT(c[i - 1].x, c[i].x); // sorted ascending
            }
            const double T = c[i].x;
            EXPECT_NEAR(c[i].y, k.expected(T, VapourVolume(T, p)), 1e-5) << T;
            EXPECT_EQ(c[i].Z1, static_cast<float>(p));
        }
    }
}

TEST_F(ResidualCurveTest, IsobarJumpsAcrossSaturationLiquidFirst)
{
    const double T = sat09.Tr * Tc, psat = sat09.pr * pc;
    const struct {
        int code;
        double jump;
    } cases[] = {{31, DhReduced09 * R * Tc}, {30, DsReduced09 * R}, {32, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code);
        const Curve c = Draw(k.code, 2, WideY(200, 400), 0, psat);
        ASSERT_EQ(c.status, 0);
        const int i = JumpAt(c);
        ASSERT_GT(i, 1);
        EXPECT_NEAR(c[i].x, T, 1e-4 * T);
        EXPECT_NEAR(c[i + 1].y - c[i].y, k.jump, 1e-4 * std::max(k.jump, R * Tc));
        // the liquid point of the step that met saturation lies 0.0001 K below it
        EXPECT_NEAR(c[i - 1].x, c[i].x - 1e-4, 5e-5);
        for (int j = 2; j <= c.count(); ++j)
            EXPECT_LE(c[j - 1].x, c[j].x);
    }
}

TEST_F(ResidualCurveTest, IsothermRunsFromLiquidThroughJumpToVapour)
{
    const double T = sat09.Tr * Tc, psat = sat09.pr * pc;
    EnergyUnit = 2;
    const Curve c = Draw(41, 1, WideY(10, 6000), T);
    ASSERT_EQ(c.status, 0);
    EXPECT_EQ(c[0].Z1, -1);
    const int i = JumpAt(c);
    ASSERT_GT(i, 1);
    EXPECT_NEAR(c[i].x, psat, 1e-4 * psat);
    EXPECT_NEAR((c[i + 1].y - c[i].y) * T / Tc, DhReduced09, 1e-4);
    for (int j = 2; j <= c.count(); ++j)
        EXPECT_GE(c[j - 1].x, c[j].x); // descending pressure, no sort
    for (int j = i + 2; j <= c.count(); ++j) {
        const double p = c[j].x, v = VapourVolume(T, p);
        EXPECT_NEAR(c[j].y, p * v / (R * T) - 1 - a / (R * T * v), 1e-5) << p;
        EXPECT_EQ(c[j].Z1, static_cast<float>(T));
    }
}

TEST_F(ResidualCurveTest, ResidualEnthalpyApproachesSecondVirialLimit)
{
    const Curve c = Draw(41, 1, WideY(0.1f, 10), Tc);
    ASSERT_EQ(c.status, 0);
    ASSERT_GT(c.count(), 400);
    EXPECT_EQ(JumpAt(c), 0);
    const double limit = b - 2 * a / (R * Tc);
    for (int i = 1; i <= c.count(); ++i)
        EXPECT_NEAR(c[i].y / c[i].x / limit, 1, 0.01) << c[i].x;
}

TEST_F(ResidualCurveTest, ThrottlingCoefficientInvertsWhereClosedFormSays)
{
    const Curve c = Draw(34, 2, AxisLimits{0.5f * Tc, -1, 8 * Tc, 1}, 0, pc);
    ASSERT_EQ(c.status, 0);
    EXPECT_EQ(c[0].Z1, -2);
    std::vector<double> inversions;
    for (int i = 1; i < c.count(); ++i) {
        EXPECT_GT(c[i].x, c[i + 1].x); // from XMax down, unsorted
        if ((c[i].y > 0) != (c[i + 1].y > 0))
            inversions.push_back((c[i].x + c[i + 1].x) / 2);
    }
    // (11 -+ 6 sqrt 2)/3 Tc, in the order of the sweep
    ASSERT_EQ(inversions.size(), 2u);
    EXPECT_NEAR(inversions[0] / Tc, (11 + 6 * std::sqrt(2.0)) / 3, 0.005 * 6.49509);
    EXPECT_NEAR(inversions[1] / Tc, (11 - 6 * std::sqrt(2.0)) / 3, 0.005 * 0.83824);
}

TEST_F(ResidualCurveTest, TriplePointEndsOrMarksTheIsobar)
{
    CurSubstance.Ttp = 250;
    for (bool restricted : {false, true}) {
        SCOPED_TRACE(restricted);
        OptCurveTpRestricted = restricted;
        for (int code : {31, 34}) {
            const Curve c = Draw(code, 2, WideY(200, 400), 0, 2 * pc);
            EXPECT_EQ(c.status, restricted ? 0 : 2);
            float lowest = 1e9f;
            for (int i = 1; i <= c.count(); ++i)
                lowest = std::min(lowest, c[i].x);
            if (restricted)
                EXPECT_GE(lowest, 250);
            else
                EXPECT_NEAR(lowest, 200, 1e-3);
        }
    }
}
