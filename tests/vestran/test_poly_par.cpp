// The exponent, its coefficients and state 1, against hand-calculated ideal-gas values.
#include "vestran/PolyPar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// From cp - cv = R and cp = kappa cv follows cv = R/(kappa - 1), hence the division by 0.4.
constexpr double cvMolar = 8.31451 / 0.4;   // 20.786275 kJ/(kmol K) for kappa 1.4
constexpr double cpMolar = 1.4 * cvMolar;   // 29.100785

// Leaves the exponent open: each test adds either RNX or, with IN 2 to 4, a second state. IDA1Ber
// 2 keeps the state 1 values that are given, and RMM is needed once the second argument of POLYPAR
// is 1, for specific quantities.
PolyInput gasAt300K100kPa()
{
    PolyInput in;
    in.RMM = 28.0;
    in.T1 = 300;
    in.P1 = 100;
    in.RKAP = 1.4;
    in.IDA1Ber = 2;
    in.TREF = 298.15;
    in.PREF = 101.325;
    in.TU = 298.15;
    in.PU = 101.325;
    return in;
}

TEST(POLYPAR, FindsTheExponentFromASecondState)
{
    // n = ln(p1/p2) / (ln(p1/p2) + ln(T2/T1)) = ln 0.5 / (ln 0.5 + ln(4/3)) = 1.709511...
    const double expected = std::log(0.5) / (std::log(0.5) + std::log(4.0 / 3.0));
    // Checks the expected formula itself against a rounded hand value: -0.693147/-0.405465 =
    // 1.70951.
    EXPECT_NEAR(expected, 1.70951, 5e-6);

    PolyInput byTemperature = gasAt300K100kPa();
    byTemperature.IN = 2;
    byTemperature.T2E = 400;
    byTemperature.P2E = 200;
    PolyCoefficients c;
    int error = -1;
    // POLYPAR writes the exponent and the completed volume back into its input, so each route
    // below starts from a fresh PolyInput.
    POLYPAR(byTemperature, 0, c, error);
    ASSERT_EQ(error, 0);
    EXPECT_NEAR(byTemperature.RNX, expected, 1e-12);
    EXPECT_NEAR(byTemperature.V1, 8.31451 * 3, 1e-12); // completed from the ideal-gas law

    // IN 3 with the ideal-gas volumes of the same two states gives the same n.
    PolyInput byVolume = gasAt300K100kPa();
    // With pressure and volume known, n = ln(p1/p2)/ln(v2/v1) = ln(1/2)/ln(2/3), the same quotient
    // as above, because v2/v1 = 16.62902/24.94353.
    byVolume.IN = 3;
    byVolume.V1 = 8.31451 * 300 / 100;
    byVolume.P2E = 200;
    byVolume.V2E = 8.31451 * 400 / 200;
    POLYPAR(byVolume, 0, c, error);
    ASSERT_EQ(error, 0);
    EXPECT_NEAR(byVolume.RNX, expected, 1e-12);

    // IN 4 from temperature and volume: n = (ln(v2/v1) + ln(T1/T2)) / ln(v2/v1).
    PolyInput byTemperatureAndVolume = gasAt300K100kPa();
    byTemperatureAndVolume.IN = 4;
    byTemperatureAndVolume.V1 = 8.31451 * 300 / 100;
    byTemperatureAndVolume.T2E = 400;
    byTemperatureAndVolume.V2E = 8.31451 * 400 / 200;
    POLYPAR(byTemperatureAndVolume, 0, c, error);
    ASSERT_EQ(error, 0);
    EXPECT_NEAR(byTemperatureAndVolume.RNX, expected, 1e-12);
}

TEST(POLYPAR, TellsTheIsochoreAndNoChangeApart)
{
    PolyCoefficients c;
    int error = -1;
    // Here ln(p1/p2) + ln(T2/T1) = ln 0.5 + ln 2 = 0, so the denominator vanishes and n is
    // infinite, expressed as 1e12. With two equal states the numerator vanishes as well, no
    // exponent is defined, and an error is due instead.
    PolyInput isochore = gasAt300K100kPa();
    isochore.IN = 2;
    isochore.T2E = 600; // same ideal-gas volume: p2/T2 = p1/T1
    isochore.P2E = 200;
    POLYPAR(isochore, 0, c, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(isochore.RNX, 1e12);

    PolyInput same = gasAt300K100kPa();
    same.IN = 2;
    same.T2E = 300;
    same.P2E = 100;
    POLYPAR(same, 0, c, error);
    EXPECT_EQ(error, POLYPAR_NO_CHANGE);
}

TEST(POLYPAR, RefusesAMissingState)
{
    PolyCoefficients c;
    int error = -1;
    PolyInput noSecondState = gasAt300K100kPa();
    noSecondState.IN = 2;
    POLYPAR(noSecondState, 0, c, error);
    EXPECT_EQ(error, POLYPAR_NO_END_STATE);

    PolyInput noState1 = gasAt300K100kPa();
    noState1.IN = 2;
    // The second state is complete, so only state 1 can be at fault. A zero pressure has its own
    // code on this route; with a given exponent the same zero ends in POLYPAR_NOT_FINITE, as the
    // last test shows.
    noState1.P1 = 0;
    noState1.T2E = 400;
    noState1.P2E = 200;
    POLYPAR(noState1, 0, c, error);
    EXPECT_EQ(error, POLYPAR_NO_STATE1);
}

TEST(POLYPAR, DerivesTheCoefficients)
{
    PolyCoefficients c;
    int error = -1;
    PolyInput general = gasAt300K100kPa();
    general.RNX = 1.3;
    POLYPAR(general, 0, c, error);
    ASSERT_EQ(error, 0);
    // c(n) = (n - kappa) cv/(n - 1) = -0.1 * 20.786275/0.3 = -6.928758
    EXPECT_NEAR(c.CN, -0.1 * cvMolar / 0.3, 1e-12);
    EXPECT_NEAR(c.CN, -6.92876, 5e-6);
    // ny = (n - 1) kappa/((kappa - 1) n) = 0.42/0.52
    EXPECT_NEAR(c.RNY, 0.42 / 0.52, 1e-14);
    EXPECT_NEAR(c.RNYINV, 0.52 / 0.42, 1e-14);
    EXPECT_NEAR(c.RNM1N, 0.3 / 1.3, 1e-15);
    EXPECT_NEAR(c.RNNM1, 1.3 / 0.3, 1e-14);

    // For n = 0 the quotients over n are infinite and become 1e12, their reciprocals 1e-12. The
    // signs matter: RNY and RNYINV are negative, the others positive. The heat capacity stays
    // finite: (0 - 1.4) cv/(0 - 1) = 1.4 cv = cp.
    PolyInput isobar = gasAt300K100kPa();
    isobar.RNX = 0;
    POLYPAR(isobar, 0, c, error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(c.RNINV, 1e12);
    EXPECT_EQ(c.RNM1N, 1e12);
    EXPECT_EQ(c.RNNM1, 1e-12);
    EXPECT_EQ(c.RNY, -1e12);
    EXPECT_EQ(c.RNYINV, -1e-12);
    EXPECT_NEAR(c.CN, cpMolar, 1e-12);
    EXPECT_EQ(c.D1P.CHI, 1e12);

    // For n = 1 it is n - 1 that vanishes. Heat flows without a change of temperature, so CN is
    // infinite too.
    PolyInput isotherm = gasAt300K100kPa();
    isotherm.RNX = 1;
    POLYPAR(isotherm, 0, c, error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(c.RNM1INV, 1e12);
    EXPECT_EQ(c.RNNM1, 1e12);
    EXPECT_EQ(c.CN, 1e12);
    EXPECT_EQ(c.D1P.ALP, 1e12);
    EXPECT_NEAR(c.D1P.DPDV, -100 / 24.94353, 1e-5); // -p/v along the isotherm
}

TEST(POLYPAR, CompletesState1AsIdealGasOrLeavesTheGivenOne)
{
    PolyCoefficients c;
    int error = -1;
    PolyInput ideal = gasAt300K100kPa();
    ideal.IDA1Ber = 1;
    ideal.IMS = 1;
    ideal.V1 = 99;  // overwritten
    ideal.VU = 99;  // overwritten
    ideal.RNX = 1.3;
    POLYPAR(ideal, 1, c, error);
    ASSERT_EQ(error, 0);
    // The second argument 1 asks for quantities per kg, so R/M = 0.2969468 replaces R throughout
    // this half.
    const double Rg = 8.31451 / 28;
    EXPECT_NEAR(ideal.V1, Rg * 3, 1e-14);
    EXPECT_NEAR(ideal.VU, Rg * 298.15 / 101.325, 1e-14);
    // speed of sound sqrt(1000 R/M T kappa) = sqrt(1000 * 0.2969468 * 300 * 1.4) = 353.15 m/s
    EXPECT_NEAR(ideal.AS1, 353.15, 5e-3);
    // h1 = cp (T1 - Tref), s1 = cp ln(T1/Tref) - R ln(p1/pref) with href = sref = 0
    const double cp = 1.4 * Rg / 0.4;
    EXPECT_NEAR(ideal.H1, cp * 1.85, 1e-12);
    EXPECT_NEAR(ideal.S1, cp * std::log(300 / 298.15) - Rg * std::log(100 / 101.325), 1e-14);
    // u = h - p v, and p v = Rg T for the ideal gas. The zero point belongs to h, so u1 is about
    // 1.923 - 89.084 = -87.161 kJ/kg.
    EXPECT_NEAR(ideal.U1, ideal.H1 - Rg * 300, 1e-12);

    // The given values are deliberately far from ideal-gas results, so any recalculation would
    // show up in the exact comparisons below.
    PolyInput given = gasAt300K100kPa();
    given.V1 = 24.8;
    given.H1 = 1;
    given.S1 = 2;
    given.CP1 = 3;
    given.VU = 4;
    given.RNX = 1.3;
    POLYPAR(given, 0, c, error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(given.V1, 24.8);
    EXPECT_EQ(given.H1, 1);
    EXPECT_EQ(given.S1, 2);
    EXPECT_EQ(given.CP1, 3);
    EXPECT_EQ(given.VU, 4);
    // The polytropic derivatives use the ideal-gas volume all the same.
    EXPECT_NEAR(c.V1ID, 24.94353, 1e-12);
}

TEST(POLYPAR, RefusesInputWithoutAFiniteResult)
{
    struct Case
    {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*spoil)(PolyInput&);
    };
    // Each case puts one zero under a division: kappa - 1 in cv, p1 in the volume, pref in the
    // reference volume, and M in R/M.
    const Case cases[] = {
        {"kappa 1", [](PolyInput& in) { in.RKAP = 1; }},
        {"zero pressure", [](PolyInput& in) { in.P1 = 0; }},
        {"zero reference pressure, ideal state 1",
         [](PolyInput& in) {
             in.IDA1Ber = 1;
             in.PREF = 0;
         }},
        {"zero molar mass, specific quantities", [](PolyInput& in) { in.RMM = 0; }},
    };
    for (const Case& c : cases) {
        PolyInput in = gasAt300K100kPa();
        in.RNX = 1.3;
        c.spoil(in);
        PolyCoefficients coef;
        int error = -1;
        // The specific basis is needed for the molar mass case, since R is divided by M only
        // there.
        POLYPAR(in, 1, coef, error);
        EXPECT_EQ(error, POLYPAR_NOT_FINITE) << c.what;
    }
}

} // namespace
