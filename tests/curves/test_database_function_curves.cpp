// Database-function curves: each code samples its correlation over the whole x axis, in
// axis units, and leaves out only the temperatures where the correlation has no value.
#include "curve_test_support.h"

#include <cmath>

using namespace curve_test;

namespace {

// A record with one simple correlation per block, values that a hand calculation checks.
void SetDatabaseRecord()
{
    SetVanDerWaals();
    CurSubstance.M = 18;
    CurSubstance.RhoL.A = 500; // single-point density: A + B (T - C) with B = 0
    CurSubstance.RhoL.C = 298;
    CurSubstance.CpL.C = {100, 0, 0, 0, 0};
    CurSubstance.Dhv.A = 40000;
    CurSubstance.Dhv.beta = 0.38f;
    CurSubstance.Dhv.TcStar = 500;
    CurSubstance.August.A = 10;
    CurSubstance.August.B = -3000;
}

} // namespace

TEST(DatabaseFunctionCurves, ConstantCorrelationsGiveAPointAtEveryX)
{
    struct Case {
        int code;
        double y; // M / rho = 18 / 500; the constant liquid cp
    };
    for (const Case& k : {Case{301, 0.036}, Case{303, 100}}) {
        SetDatabaseRecord();
        const Curve c = Draw(k.code, 7, {200, 0, 700, 1000}, 0);
        ASSERT_EQ(c.count(), 501) << k.code;
        for (int i = 1; i <= c.count(); ++i) {
            EXPECT_NEAR(c[i].y, k.y, 1e-6 * k.y) << k.code;
            EXPECT_EQ(c[i].Z1, 0);
        }
        EXPECT_NEAR(c[1].x, 200, 1e-4);
        EXPECT_NEAR(c[c.count()].x, 700, 1e-3);
        EXPECT_EQ(c[0].Z1, 0);
        EXPECT_EQ(c.status, 0);
    }
}

TEST(DatabaseFunctionCurves, EnthalpyOfVaporisationEndsAtTheCorrelationsCriticalTemperature)
{
    SetDatabaseRecord();
    const Curve c = Draw(305, 7, {300, 0, 700, 1e5}, 0);
    // x = 300, 300.8, ..., 500: 251 points; above T* = 500 K the correlation has no value
    ASSERT_EQ(c.count(), 251);
    EXPECT_NEAR(c[c.count()].x, 500, 1e-3);
    EXPECT_NEAR(c[1].y, 40000 * std::pow(0.4, 0.38), 0.1); // 28300.6 kJ/kmol by hand
}

TEST(DatabaseFunctionCurves, ReducedUnitsEvaluateAtAbsoluteTemperature)
{
    SetDatabaseRecord();
    VolumeUnit = 2; // reduced T, p and v
    const Curve c = Draw(312, 7, {0.5, 0, 2, 10}, 0);
    ASSERT_GT(c.count(), 400);
    for (int i = 1; i <= c.count(); i += 50) {
        const double T = c[i].x * Tc;
        const double pr = std::exp(10 - 3000 / T) / pc; // August: p = exp(A + B/T) kPa
        EXPECT_NEAR(c[i].y, pr, 1e-5 * pr + 1e-12) << T;
    }
}

TEST(DatabaseFunctionCurves, MissingCorrelationGivesAnEmptyCurve)
{
    SetDatabaseRecord();
    CurSubstance.RhoL = RhoLBlock{};
    const Curve c = Draw(300, 7, {200, 0, 700, 1000}, 0);
    EXPECT_EQ(c.count(), 0);
    EXPECT_TRUE(c.allOutside);
}

TEST(DatabaseFunctionCurves, ZeroDensityAboveTheRackettLimit)
{
    // Rackett form B / C^(1 + (1 - T/Tc*)^D), which gives 0 above Tc* = 400 K
    SetDatabaseRecord();
    CurSubstance.RhoL = RhoLBlock{};
    CurSubstance.RhoL.B = 60;
    CurSubstance.RhoL.C = 0.25f;
    CurSubstance.RhoL.D = 0.2857f;
    CurSubstance.RhoL.TcStar = 400;
    const Curve density = Draw(300, 7, {200, 0, 700, 1000}, 0);
    ASSERT_EQ(density.count(), 201); // 200, 201, ..., 400 K
    EXPECT_NEAR(density[201].y, 60 / 0.25, 1e-3); // B / C at Tc*
    const Curve volume = Draw(301, 7, {200, 0, 700, 1000}, 0);
    ASSERT_EQ(volume.count(), 501);
    EXPECT_NEAR(volume[1].y, 18 / (60 / std::pow(0.25, 1 + std::pow(0.5, 0.2857))), 1e-6);
    for (int i = 202; i <= 501; ++i)
        EXPECT_EQ(volume[i].y, 0) << volume[i].x;
}
