// Database correlations of density, enthalpy of vaporisation and heat capacity: the forms
// the coefficients select, their failures and range warnings. Expected values are hand
// calculations of the written formulas (python3 for the ones with powers and hyperbolic
// functions, the results pasted here).
#include "RecordingUi.h"

#include "engine/DatabaseCorrelations.h"
#include "engine/HeatCapacity.h"
#include "engine/HyperbolicFunctions.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Correlations : public ::testing::Test {
protected:
    void SetUp() override { CurSubstance = SubstanceRecord{}; }
    void TearDown() override
    {
        CurSubstance = SubstanceRecord{};
        CpFormLimit = 100;
    }
    RecordingUi ui;
    bool err = false;
};

// ---- Liquid density ----

TEST_F(Correlations, LiquidDensityWithoutDataIsZero)
{
    for (float T : {1.0f, 300.0f, 5000.0f}) {
        err = true;
        EXPECT_EQ(CalcRhoLiquidDb(T, true, err), 0);
        EXPECT_FALSE(err);
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Correlations, LiquidDensityForms)
{
    RhoLBlock& c = CurSubstance.RhoL;
    // Straight line through (C, A) with slope B when there is no range: 800 - 1.2 (320 - 300).
    c = {800, -1.2f, 300, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FLOAT_EQ(CalcRhoLiquidDb(320, false, err), 776);
    // Polynomial with E / (F + T) and G (1 - T/Tc*)^(1/3):
    // 1000 - 0.5*300 + 1e-4*300^2 - 1e-7*300^3 + 200/(300 - 100) + 50*(1 - 300/500)^(1/3).
    c = {1000, -0.5f, 1e-4f, -1e-7f, 200, -100, 50, 500, 200, 400};
    EXPECT_NEAR(CalcRhoLiquidDb(300, false, err), 894.1403149864038, 1e-5 * 894.14);
    EXPECT_FALSE(err);
    // Above Tc* the G term drops out: 1000 - 300 + 36 - 21.6 + 200/500.
    EXPECT_NEAR(CalcRhoLiquidDb(600, false, err), 714.8, 1e-5 * 714.8);
    // Rackett type: B / C^(1 + (1 - T/Tc*)^D); at Tc* exactly B / C; above Tc* 0.
    c = {0, 3000, 0.27f, 0.28f, 0, 0, 0, 370, 90, 370};
    EXPECT_NEAR(CalcRhoLiquidDb(300, false, err), 25264.38370990508, 1e-5 * 25264.4);
    EXPECT_FLOAT_EQ(CalcRhoLiquidDb(370, false, err), 3000 / 0.27f);
    err = true;
    EXPECT_EQ(CalcRhoLiquidDb(371, true, err), 0);
    EXPECT_FALSE(err);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Correlations, LiquidDensityPolynomialBelowZeroFails)
{
    CurSubstance.RhoL = {100, -1, 0, 0, 0, 0, 0, 0, 0, 0};
    CurSubstance.RhoL.TLo = 10; // not the straight-line form
    EXPECT_EQ(CalcRhoLiquidDb(200, false, err), 0);
    EXPECT_TRUE(err);
    EXPECT_FLOAT_EQ(CalcRhoLiquidDb(50, false, err), 50);
    EXPECT_FALSE(err);
}

TEST_F(Correlations, LiquidDensityRangeWarningBeyondFiveKelvins)
{
    CurSubstance.RhoL = {0, 3000, 0.27f, 0.28f, 0, 0, 0, 370, 100, 300};
    const std::string tail = " K outside parameter validity\r\n(for temperature range cf. window \"Models\")";
    struct Case {
        float T;
        std::string text;
    };
    // n is rounded half to even: 5.5 K counts as 6, 4.5 K as 4.
    const Case cases[] = {{95, ""},     {94.6f, ""},                       {94.4f, " Temperature-6" + tail},
                          {304.5f, ""}, {305.4f, ""},                      {305.5f, " Temperature6" + tail},
                          {200, ""},    {360, " Temperature60" + tail},
                          {400, ""}}; // above Tc* the Rackett form gives 0 without a range test
    for (const Case& c : cases) {
        ui.messages.clear();
        CalcRhoLiquidDb(c.T, true, err);
        if (c.text.empty()) {
            EXPECT_TRUE(ui.messages.empty()) << c.T;
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u) << c.T;
        EXPECT_EQ(ui.messages[0].text, c.text);
        EXPECT_EQ(ui.messages[0].title, "Warning concerning the equation rho(L) = Fu(T)");
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
    }
    ui.messages.clear();
    CalcRhoLiquidDb(50, false, err);
    EXPECT_TRUE(ui.messages.empty());
    // Without both limits there is no range to test.
    CurSubstance.RhoL.THi = 0;
    CalcRhoLiquidDb(50, true, err);
    EXPECT_TRUE(ui.messages.empty());
}

// ---- Solid density ----

TEST_F(Correlations, SolidDensityForms)
{
    RhoSBlock& c = CurSubstance.RhoS;
    c.V = {900, -0.1f, 250, 0, 0, 0, 0, 0};
    EXPECT_FLOAT_EQ(CalcRhoSolidDb(200, false, err), 905); // 900 - 0.1 (200 - 250)
    c.V[0] = 0;
    EXPECT_EQ(CalcRhoSolidDb(200, false, err), 0);
    c.V = {1000, -0.5f, 1e-3f, -1e-6f, 0, 0, 0, 0};
    c.TLo = 50;
    c.THi = 150;
    EXPECT_FLOAT_EQ(CalcRhoSolidDb(100, false, err), 1000 - 50 + 10 - 1); // polynomial
    EXPECT_FALSE(err);
}

TEST_F(Correlations, SolidDensityRangeWarning)
{
    RhoSBlock& c = CurSubstance.RhoS;
    c.V = {1000, -0.5f, 0, 0, 0, 0, 0, 0};
    c.TLo = 50;
    c.THi = 150;
    CalcRhoSolidDb(155, true, err);
    CalcRhoSolidDb(45, true, err);
    EXPECT_TRUE(ui.messages.empty());
    CalcRhoSolidDb(156, true, err);
    CalcRhoSolidDb(44, true, err);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text,
              " Temperature6 K outside T-range of the parameters\r\n(range of validity: ) 50 ...  150 K)");
    EXPECT_EQ(ui.messages[1].text,
              " Temperature-6 K outside T-range of the parameters\r\n(range of validity: ) 50 ...  150 K)");
    EXPECT_EQ(ui.messages[0].title, "Warning concerning the equ. rho(S) = Fu(T)");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
}

// ---- Liquid-density estimates ----

TEST_F(Correlations, BensonDensity)
{
    EXPECT_EQ(BensonRhoL(1e-6, 4000, 200), 0);
    EXPECT_FLOAT_EQ(BensonRhoL(4000, 4000, 200), 1.981f * 200);
    EXPECT_FLOAT_EQ(BensonRhoL(4000 / std::exp(1.0), 4000, 200), (0.18327f + 1.981f) * 200);
}

TEST_F(Correlations, MathiasCailletetDiameter)
{
    const double Tc = 370, rhoc = 220;
    const float Tref = 300, rhoLref = 480, rhoVref = 20;
    EXPECT_DOUBLE_EQ(MathiasCailletetRhoL(Tref, Tc, rhoc, 15, Tref, 1000, rhoVref, rhoLref), 480 + 20 - 15);
    EXPECT_DOUBLE_EQ(MathiasCailletetRhoL(Tc, Tc, rhoc, 100, Tref, 1000, rhoVref, rhoLref), 2 * 220 - 100);
    // Half way the diameter sum is the mean of 500 and 440.
    EXPECT_DOUBLE_EQ(MathiasCailletetRhoL(335, Tc, rhoc, 50, Tref, 1000, rhoVref, rhoLref), 470 - 50);
}

// ---- Enthalpy of vaporisation ----

TEST_F(Correlations, EnthalpyOfVaporization)
{
    CurSubstance.Dhv = {30000, 0.1f, 0.38f, 0.05f, 0, 0, 400, 100, 400};
    // 30000 exp(-0.1*0.75) (1 - 0.75)^(0.38 + 0.05*0.75)
    EXPECT_NEAR(EnthalpyOfVaporizationDb(300, err), 15602.31796336591, 1e-5 * 15602.3);
    EXPECT_FALSE(err);
    EXPECT_EQ(EnthalpyOfVaporizationDb(400, err), 0); // Tr = 1
    EXPECT_FALSE(err);
    // Above Tc* the power of a negative base has no value.
    EXPECT_EQ(EnthalpyOfVaporizationDb(410, err), 0);
    EXPECT_TRUE(err);
    // An earlier failure is not reported by the next call.
    EXPECT_GT(EnthalpyOfVaporizationDb(300, err), 0);
    EXPECT_FALSE(err);
    CurSubstance.Dhv.TcStar = 0;
    err = true;
    EXPECT_EQ(EnthalpyOfVaporizationDb(300, err), 0);
    EXPECT_FALSE(err);
}

// ---- Heat capacities ----

TEST_F(Correlations, CondensedHeatCapacityPolynomialBranches)
{
    CpBlock& c = CurSubstance.CpL;
    c.C = {0, 50, 0.1f, 1e-4f, 2e5f}; // C1 + C2 T + C3 T^2 + C4 / T^2 = 50 + 20 + 4 + 5
    EXPECT_NEAR(CpLiquidDb(200), 79, 1e-5 * 79);
    c.C = {100, -0.2f, 1e-3f, -1e-6f, 5e-9f}; // |C4| < 10: ... + C4 T^4 = 100 - 40 + 40 - 8 + 8
    EXPECT_NEAR(CpLiquidDb(200), 100, 1e-4);
    c.C = {100, -0.2f, 1e-3f, -1e-6f, 2e5f}; // |C4| >= 10: ... + C4 / T^2 = 92 + 5
    EXPECT_NEAR(CpLiquidDb(200), 97, 1e-4);
    CurSubstance.CpS = CurSubstance.CpL;
    EXPECT_NEAR(CpSolidDb(200), 97, 1e-4);
}

TEST_F(Correlations, HeliumKeepsThePolynomialUpToFiveHundred)
{
    const CpBlock block{{30, 40, 300, 20, 150}, 0, 0};
    CurSubstance.CpL = block;
    CurSubstance.CpS = block;
    // Any other substance: sinh/cosh form, 30 + 40 (1.2/sinh 1.2)^2 + 20 (0.6/cosh 0.6)^2 at 250 K.
    CurSubstance.CasNo = "74-98-6";
    EXPECT_NEAR(CpLiquidDb(250), 60.40344231842412, 1e-5 * 60.4);
    EXPECT_NEAR(CpSolidDb(250), 60.40344231842412, 1e-5 * 60.4);
    EXPECT_EQ(CpFormLimit, 100.0f);
    // Helium (CAS compared after trimming): polynomial with C4 / T^2.
    CurSubstance.CasNo = " 7440-59-7  ";
    EXPECT_NEAR(CpLiquidDb(250), 331260030.0024, 1e-5 * 331260030.0);
    EXPECT_EQ(CpFormLimit, 500.0f);
    // The limit stays at its last value until the next evaluation.
    CurSubstance.CasNo = "74-98-6";
    EXPECT_EQ(CpFormLimit, 500.0f);
}

TEST_F(Correlations, IdealGasHeatCapacity)
{
    CurSubstance.CpIdPoly.C = {100, 0, 0, 0, 5};
    CurSubstance.CpL = CurSubstance.CpIdPoly;
    // The ideal gas takes C4 / T^2 from |C4| = 1 on, the liquid only from 10.
    EXPECT_NEAR(CpIdealGasDb(100, CpIdFormPolynomial, err), 100 + 5e-4, 1e-5);
    EXPECT_FALSE(err);
    EXPECT_NEAR(CpLiquidDb(100), 100 + 5e8, 1e-5 * 5e8);
    CurSubstance.CpIdPoly.C[4] = 0.5f;
    EXPECT_NEAR(CpIdealGasDb(100, CpIdFormPolynomial, err), 100 + 0.5e8, 1e-5 * 0.5e8);

    CurSubstance.CpIdSinh.C = {30, 40, 300, 20, 150};
    EXPECT_NEAR(CpIdealGasDb(250, CpIdFormSinhCosh, err), 60.40344231842412, 1e-5 * 60.4);
    EXPECT_FALSE(err);

    err = true;
    EXPECT_EQ(CpIdealGasDb(250, CpIdFormNone, err), 0);
    EXPECT_FALSE(err);
}

TEST_F(Correlations, IdealGasHeatCapacityNearZeroKelvin)
{
    // C2 / T beyond the range of e^x: below 1.5 K the form's limit C0, above it a failure.
    CurSubstance.CpIdSinh.C = {29.1f, 10, 2000, 5, 800};
    EXPECT_FLOAT_EQ(CpIdealGasDb(1.0, CpIdFormSinhCosh, err), 29.1f);
    EXPECT_FALSE(err);
    EXPECT_EQ(CpIdealGasDb(2.0, CpIdFormSinhCosh, err), 0);
    EXPECT_TRUE(err);
    EXPECT_GT(CpIdealGasDb(300, CpIdFormSinhCosh, err), 29);
    EXPECT_FALSE(err);
}

TEST_F(Correlations, HyperbolicFunctions)
{
    // Reference values of sinh, cosh, coth, tanh at 1 and cosh at -2 (python3 math module).
    EXPECT_NEAR(SinhX(1, err), 1.1752011936438014, 1e-15);
    EXPECT_NEAR(CoshX(1, err), 1.5430806348152437, 1e-15);
    EXPECT_NEAR(CothX(1, err), 1.3130352854993312, 1e-15);
    EXPECT_NEAR(TanhX(1, err), 0.7615941559557649, 1e-15);
    EXPECT_NEAR(CoshX(-2, err), 3.7621956910836314, 1e-14);
    EXPECT_FALSE(err);
    struct Failure {
        double (*f)(double, bool&);
        double x;
    };
    for (const Failure& c : {Failure{CothX, 0}, Failure{SinhX, 710}, Failure{CoshX, -710}, Failure{TanhX, 800},
                             Failure{CothX, -800}}) {
        err = false;
        EXPECT_EQ(c.f(c.x, err), 0);
        EXPECT_TRUE(err) << c.x;
    }
    EXPECT_NEAR(TanhX(0, err), 0, 0);
    EXPECT_FALSE(err);
}

} // namespace
