// The virial isotherm over pressure and the vapour-pressure curves.
#include "curve_test_support.h"

#include <cmath>

using namespace curve_test;

TEST(VirialCurves, AmagatIsothermIsTheStraightVirialLine)
{
    SetVanDerWaals(11); // the virial form of van der Waals: B = b - a / (R T)
    RecordingUi ui;
    const double T = 400, R = 8.31451;
    const double a = 27.0 / 64 * R * R * Tc * Tc / pc, b = R * Tc / (8 * pc);
    const double B = b - a / (R * T);
    // With a = 525 and b = 0.06236 the coefficient B is -0.0955 at 400 K, so p v falls from R T =
    // 3325.8 at zero pressure to 2848.4 at 5000 kPa.
    const Curve c = Draw(2, 1, AxisLimits{0, 0, 5000, 5000}, T);
    ASSERT_EQ(c.count(), 501);
    for (int i : {1, 250, 501}) {
        // The pressure is read back from the point, so the check does not depend on where the
        // steps fall.
        const double p = c[i].x;
        EXPECT_NEAR(c[i].y, R * T + B * p, 1e-4 * (R * T)) << i;
    }
}

TEST(SaturationCurves, SlopeCurveRefusesTheGlobalConcept)
{
    SetVanDerWaals();
    RecordingUi ui;
    const Curve c = Draw(11, 5, AxisLimits{0.003f, -3000, 0.005f, 0}, 0);
    const char* text = "only possible for vapor press. equations according to \"Models\" (PARTIAL concept),\r\n"
                       "not for vapor press. calculation using CEOS (GLOBAL concept)\r\n\r\n"
                       "Change to PARTIAL concept under \"Models\"";
    EXPECT_EQ(c.message, text);
    EXPECT_EQ(c.count(), 0);
    // A refusal leaves the status at 0; the message and the empty point list are what tell it from
    // a drawn curve.
    EXPECT_EQ(c.status, 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ui.messages[0].text, text);
}

TEST(SaturationCurves, ReducedVapourPressureCurveEndsInTheCriticalPoint)
{
    SetVanDerWaals();
    RecordingUi ui;
    VolumeUnit = 2;
    const Curve c = Draw(9, 5, AxisLimits{0.5f, 0, 1.0f, 1.2f}, 0); // 0.001 per step
    ASSERT_GT(c.count(), 10);
    const CurvePoint& top = c[c.count()]; // sorted by temperature
    EXPECT_NEAR(top.x, 1, 1e-6);
    EXPECT_NEAR(top.y, 1, 1e-6);
    // and passes the equal-area pressures
    for (const SaturationRef& ref : VdwSaturation) {
        // A reference temperature has to lie on the 0.001 grid, as 0.9 does 400 steps above 0.5.
        // Counting the matches catches a doubled point as well as a missing one.
        int found = 0;
        for (int i = 1; i <= c.count(); ++i) {
            if (std::fabs(c[i].x - ref.Tr) < 1e-5) {
                EXPECT_NEAR(c[i].y, ref.pr, 1e-4) << ref.Tr;
                ++found;
            }
        }
        EXPECT_EQ(found, 1) << ref.Tr;
    }
}
