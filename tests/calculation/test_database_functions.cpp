// Database functions Fu(T) (types 14 to 24) of CalcBatch. Hand values: 39.948 / 1260 =
// 0.0317047619 m^3/kmol, 1 / 1260 = 0.000793651 m^3/kg; delta(LV)h 10000 (1/3)^0.38 =
// 6587.09494334 kJ/kmol (tests/tools/saturation_reference.py).
#include "test_saturation_fixture.h"

#include "engine/EosFlags.h"

namespace {

using batch_test::Outputs;
using batch_test::SaturationTest;

class DatabaseFunctionTest : public SaturationTest {
protected:
    // A constant liquid density of 1260 kg/m^3 valid from 50 to 150 K (combined form).
    void SetConstantLiquidDensity()
    {
        // Resetting the block first removes the other coefficients, so that A alone gives the
        // density at every temperature in the range.
        CurSubstance.RhoL = RhoLBlock{};
        CurSubstance.RhoL.A = 1260;
        CurSubstance.RhoL.TLo = 50;
        CurSubstance.RhoL.THi = 150;
    }

    int Warnings() const
    {
        int n = 0;
        // Only range warnings are counted, by their title; other messages of a run do not disturb
        // the number. Each comparison adds 0 or 1.
        for (const auto& m : ui.messages)
            n += m.title == "WARNING";
        return n;
    }
};

TEST_F(DatabaseFunctionTest, LiquidDensityWithVolumes)
{
    SetConstantLiquidDensity();
    batch_test::SetInputRow(100, 0);
    const Outputs o = Run(14);
    EXPECT_TRUE(o.computed);
    // The number carries a leading blank in the place of a sign, hence the two spaces after the
    // equals sign.
    EXPECT_EQ(CalcOutView.txtco2.text, " rho(L) =  1260 kg/m^3");
    EXPECT_EQ(CalcOutView.co1.caption(), " Calculation using the database function  rho(L) =  Fu(T)");
    EXPECT_EQ(CalcOutView.par1.caption(), "T = 100.000 K");
    EXPECT_EQ(Report(), "\r\n" + std::string(12, ' ') + "v  /m^3/kmol = 0.031705\r\n" + std::string(12, ' ') +
                            "v  /m^3/kg   = 0.000794\r\n\r\nThe function is valid within the following "
                            "temperature limits:\r\n T(Lo)/K = 50\r\n T(Hi)/K = 150");
    // StateValues[4] holds the density and [19] the molar volume, M / rho = 39.948 / 1260.
    EXPECT_EQ(StateValues[4], 1260);
    EXPECT_NEAR(StateValues[19], 39.948 / 1260, 1e-6);
    EXPECT_EQ(StateValues[0], 100);
    // A database function gives one property at T, so neither a liquid phase nor a pressure is
    // reported.
    EXPECT_EQ(o.hasL, 0);
    EXPECT_EQ(o.p, 0);
}

TEST_F(DatabaseFunctionTest, StraightLineLimitsAroundTheReferenceTemperature)
{
    // No limits are entered for the straight line. The range is taken as 10 K on either side of
    // the reference temperature C, so C = 100 gives 90 to 110 K.
    CurSubstance.RhoL = RhoLBlock{};
    CurSubstance.RhoL.A = 1500;
    CurSubstance.RhoL.B = -2;
    CurSubstance.RhoL.C = 100;
    struct Case {
        double T;
        int warnings;
    };
    // A warning needs more than 10 K beyond a limit. 120 is exactly 10 above 110 and stays silent,
    // while 120.5 warns; 80 and 79.5 do the same below 90.
    for (const Case c : {Case{120, 0}, Case{80, 0}, Case{120.5, 1}, Case{79.5, 1}}) {
        SCOPED_TRACE(c.T);
        // Messages accumulate across runs, so each case has to start with an empty list for its
        // count to hold.
        ui.messages.clear();
        batch_test::SetInputRow(c.T, 0);
        Run(14);
        EXPECT_EQ(Warnings(), c.warnings);
        EXPECT_TRUE(ReportHas(" T(Lo)/K = 90\r\n T(Hi)/K = 110"));
    }
    // The list was cleared before the last case, so this is the warning for 79.5 K.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "T more than 10 K outside the T limits of the equation\r\n(T/K = 90...110)");
}

TEST_F(DatabaseFunctionTest, EnthalpyOfVaporizationFromItsBlock)
{
    CurSubstance.Dhv = DhvBlock{};
    CurSubstance.Dhv.A = 10000;
    CurSubstance.Dhv.beta = 0.38f;
    CurSubstance.Dhv.TcStar = 150;
    CurSubstance.Dhv.TLo = 60;
    CurSubstance.Dhv.THi = 140;
    batch_test::SetInputRow(100, 0);
    Run(15);
    EXPECT_NEAR(StateValues[29], 6587.09494334, 1e-3);
    // The entropy of vaporization is the enthalpy divided by T, here 100 K.
    EXPECT_DOUBLE_EQ(StateValues[30], StateValues[29] / 100);
    EXPECT_EQ(CalcOutView.txtco2.text, " delta(LV)h =  6587.095 kJ/kmol");

    // The value per kmol is divided by M = 39.948 kg/kmol, giving about 164.89 kJ/kg.
    EnergyUnit = 3; // kJ/kg
    Run(15);
    EXPECT_NEAR(StateValues[29], 6587.09494334 / 39.948, 1e-3);
    EXPECT_TRUE(CalcOutView.txtco2.text.ends_with(" kJ/kg"));

    EnergyUnit = 0;
    // The factor (1 - T / Tc*) is 0 at 150 K, so the power term and with it the enthalpy vanish.
    batch_test::SetInputRow(150, 0); // at Tc*: 0, and no entropy
    Run(15);
    EXPECT_EQ(StateValues[29], 0);
    EXPECT_EQ(StateValues[30], 0);
}

TEST_F(DatabaseFunctionTest, HeatCapacityWithoutFormHasNoRange)
{
    // Without a form both limits are 0, so 300 K lies more than 10 K above the range and raises
    // one warning.
    CpIdForm = 0;
    batch_test::SetInputRow(300, 0);
    Run(16);
    EXPECT_EQ(CalcOutView.txtco2.text, " cp_IdGas =  0 kJ/(kmol K)");
    EXPECT_TRUE(ReportHas(" T(Lo)/K = 0\r\n T(Hi)/K = 0"));
    EXPECT_EQ(Warnings(), 1);

    CpIdForm = 1; // constant 20.786 of the fixture, valid 10 to 5000 K
    // The warning of the first run would otherwise be counted again below.
    ui.messages.clear();
    Run(16);
    EXPECT_EQ(CalcOutView.txtco2.text, " cp_IdGas =  20.786 kJ/(kmol K)");
    EXPECT_NEAR(StateValues[7], 20.786, 1e-4);
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(DatabaseFunctionTest, MissingTemperatureEndsSilently)
{
    batch_test::SetInputRow(0, 0);
    // This text is planted as a marker: had the run written a result row, it would be overwritten.
    ResultRows[0].Phase = "V+L";
    const Outputs o = Run(23);
    EXPECT_FALSE(o.computed);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(CalcOutView.par1.caption(), "no T in this data set");
    EXPECT_EQ(Report(), "");
    EXPECT_EQ(ResultRows[0].Phase, "V+L"); // no result row written
}

TEST_F(DatabaseFunctionTest, ZeroDensityEndsThroughTheErrorHandler)
{
    // The volume is M / rho, so a density of 0 makes the division fail. The handler puts the name
    // of the routine before the error text.
    batch_test::SetInputRow(100, 0); // no solid-density block: rho(S) = 0
    const Outputs o = Run(24);
    EXPECT_FALSE(o.computed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "call from sub CalcBatch\r\nDivision by zero");
}

TEST_F(DatabaseFunctionTest, FailedVaporPressureIsReported)
{
    batch_test::SetInputRow(100, 0); // no Wagner block
    Run(20);
    // Other messages may accompany this one, so the whole list is searched instead of a fixed
    // position.
    bool reported = false;
    for (const auto& m : ui.messages)
        reported |= m.title == "Execution not possible" && m.text == "error occured during the calculation";
    EXPECT_TRUE(reported);
    // The output fields stay empty, so no value can be mistaken for a vapour pressure.
    EXPECT_EQ(CalcOutView.txtco2.text, "");
    EXPECT_EQ(CalcOutView.par1.caption(), "");
}

} // namespace
