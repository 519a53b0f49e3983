// One point of the polytrope against the ideal-gas closed forms, worked out by hand for
// kappa 1.4 in molar quantities (cv = R/0.4 = 20.786275, cp = 29.100785 kJ/(kmol K)) from
// state 1 at 300 K and 100 kPa.
#include "vestran/PolyBer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double R = 8.31451;
constexpr double cv = R / 0.4;
constexpr double cp = 1.4 * cv;

struct Polytrope
{
    PolyInput in;
    PolyCoefficients coef;
};

Polytrope polytrope(double n, int IBER = 0)
{
    Polytrope s;
    s.in.T1 = 300;
    s.in.P1 = 100;
    s.in.RKAP = 1.4;
    s.in.RNX = n;
    s.in.IBER = IBER;
    s.in.IDA1Ber = 1;
    s.in.TREF = 298.15;
    s.in.PREF = 101.325;
    s.in.TU = 298.15;
    s.in.PU = 101.325;
    int error = -1;
    POLYPAR(s.in, 0, s.coef, error);
    EXPECT_EQ(error, 0);
    return s;
}

PolyPointResult pointAt(Polytrope& s, double T2, double P2, double V2 = 0, int expectedError = 0)
{
    PolyPointResult pt;
    pt.T2 = T2;
    pt.P2 = P2;
    pt.V2POL = V2;
    int error = -1;
    POLYBER(s.in, 0, s.coef, pt, error);
    EXPECT_EQ(error, expectedError);
    return pt;
}

TEST(POLYBER, IsobarToATemperature)
{
    Polytrope s = polytrope(0);
    const PolyPointResult pt = pointAt(s, 400, 0); // route C
    EXPECT_DOUBLE_EQ(pt.P2, 100);
    EXPECT_NEAR(pt.WVOL12, -831.451, 1e-9);  // -p (v2 - v1) = -R (T2 - T1)
    EXPECT_EQ(pt.WPRS12, 0);
    EXPECT_NEAR(pt.Q12, 2910.0785, 1e-9);    // cp (T2 - T1)
    EXPECT_NEAR(pt.U2 - s.in.U1, 2078.6275, 1e-9);
    EXPECT_EQ(pt.QWPRS12, 1e12);
    EXPECT_NEAR(pt.S2 - s.in.S1, cp * std::log(4.0 / 3.0), 1e-12);
}

TEST(POLYBER, IsothermToAPressure)
{
    Polytrope s = polytrope(1);
    const PolyPointResult pt = pointAt(s, 0, 200); // route A
    EXPECT_DOUBLE_EQ(pt.T2, 300);
    const double work = R * 300 * std::log(2.0); // 1728.954 kJ/kmol
    EXPECT_NEAR(pt.WVOL12, work, 1e-9);
    EXPECT_NEAR(pt.WPRS12, work, 1e-9);
    EXPECT_NEAR(pt.Q12, -work, 1e-9);
    EXPECT_NEAR(pt.S2 - s.in.S1, -5.763179, 1e-6); // -R ln 2
    EXPECT_DOUBLE_EQ(pt.QWVOL12, -1);
    EXPECT_DOUBLE_EQ(pt.QWPRS12, -1);
    EXPECT_DOUBLE_EQ(pt.TMEAN12, 300);
}

TEST(POLYBER, GeneralPolytropeToAPressure)
{
    Polytrope s = polytrope(1.3);
    const PolyPointResult pt = pointAt(s, 0, 200); // route A
    // Values of the closed forms, from python3:
    //   T2 = 300 * 2**(0.3/1.3); w = R (T2 - 300)/0.3; q = cv (1.3 - 1.4)/0.3 (T2 - 300)
    EXPECT_NEAR(pt.T2, 352.0381380013879, 1e-9);
    EXPECT_NEAR(pt.WVOL12, 1442.2387293130653, 1e-8);
    EXPECT_NEAR(pt.WPRS12, 1874.9103481069849, 1e-8);
    EXPECT_NEAR(pt.Q12, -360.55968232826586, 1e-8);
    EXPECT_NEAR(pt.U2 - s.in.U1, 1081.679046984799, 1e-8); // cv (T2 - T1)
    EXPECT_NEAR(pt.H2 - s.in.H1, cp * (pt.T2 - 300), 1e-8);
    EXPECT_NEAR(pt.TMEAN12, 325.3257090706907, 1e-9);
    EXPECT_NEAR(pt.V2POL, R * pt.T2 / 200, 1e-12);
    // Derivatives along p v^n = const at the end state.
    EXPECT_NEAR(pt.D2P.DPDV, -1.3 * 200 / pt.V2POL, 1e-9);
    EXPECT_NEAR(pt.D2P.ALP, -1 / (0.3 * pt.T2), 1e-15);
}

TEST(POLYBER, FirstPointLiesAtState1)
{
    Polytrope s = polytrope(1.3);
    const PolyPointResult pt = pointAt(s, 300, 0);
    EXPECT_DOUBLE_EQ(pt.P2, 100);
    EXPECT_EQ(pt.Q12, 0);
    EXPECT_EQ(pt.WVOL12, 0);
    EXPECT_EQ(pt.QWVOL12, 1e12);
    EXPECT_EQ(pt.QWPRS12, 1e12);
    EXPECT_EQ(pt.TMEAN12, 300);
    EXPECT_DOUBLE_EQ(pt.H2, s.in.H1);
}

TEST(POLYBER, VolumeRoutesFollowTheSameRelations)
{
    const double v1 = R * 3; // ideal-gas volume of state 1
    {
        Polytrope s = polytrope(1.3, 1);
        const PolyPointResult pt = pointAt(s, 0, 200); // B: v2 = v1 (p1/p2)^(1/n)
        EXPECT_NEAR(pt.V2POL, v1 * std::pow(0.5, 1 / 1.3), 1e-12);
        EXPECT_NEAR(pt.T2, 352.0381380013879, 1e-9);
    }
    {
        Polytrope s = polytrope(1.3, 1);
        const PolyPointResult pt = pointAt(s, 400, 0); // D: v2 = v1 (T1/T2)^(1/(n-1))
        EXPECT_NEAR(pt.V2POL, v1 * std::pow(0.75, 1 / 0.3), 1e-12);
        EXPECT_NEAR(pt.P2, 100 * std::pow(4.0 / 3.0, 1.3 / 0.3), 1e-9);
    }
    {
        Polytrope s = polytrope(1.3, 0);
        const PolyPointResult pt = pointAt(s, 0, 0, v1 / 2); // E: p2 = p1 (v1/v2)^n
        EXPECT_NEAR(pt.P2, 100 * std::pow(2.0, 1.3), 1e-9);
        EXPECT_NEAR(pt.T2, 300 * std::pow(2.0, 0.3), 1e-9);
    }
    {
        Polytrope s = polytrope(1.3, 1);
        const PolyPointResult pt = pointAt(s, 0, 0, v1 / 2); // F: T2 = T1 (v1/v2)^(n-1)
        EXPECT_NEAR(pt.T2, 300 * std::pow(2.0, 0.3), 1e-9);
    }
}

TEST(POLYBER, RefusesAChangeThatCannotReachTheGivenValue)
{
    const double v1 = R * 3;
    Polytrope isothermOverTemperature = polytrope(1);
    pointAt(isothermOverTemperature, 400, 0, 0, POLYBER_NO_END_STATE); // route C
    Polytrope isobarOverPressure = polytrope(0);
    pointAt(isobarOverPressure, 0, 200, 0, POLYBER_NO_END_STATE); // route A
    Polytrope isochoreToVolume = polytrope(1e12);
    pointAt(isochoreToVolume, 0, 0, v1 / 2, POLYBER_NO_END_STATE); // route E
    Polytrope nothingGiven = polytrope(1.3);
    pointAt(nothingGiven, 0, 0, 0, POLYBER_NO_END_STATE);
}

TEST(POLYBER, RefusesANegativeRatioUnderAPower)
{
    Polytrope s = polytrope(1.3);
    pointAt(s, -100, 0, 0, POLYBER_NO_END_STATE); // (T2/T1)^(n/(n-1)) of a negative ratio
}

TEST(POLYBER, KeepsTheGivenVolumeOfState1BesideThePolytrope)
{
    Polytrope s = polytrope(1.3);
    s.in.V1 = 24.8; // as from an equation of state, not the ideal-gas 24.94353
    const PolyPointResult pt = pointAt(s, 400, 0);
    EXPECT_NEAR(pt.V1POL, R * 3, 1e-12);
    EXPECT_NEAR(pt.V2, 24.8 + (pt.V2POL - pt.V1POL), 1e-12);
}

} // namespace
