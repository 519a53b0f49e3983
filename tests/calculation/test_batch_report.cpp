/*
 * Calls the functions that build parts of the calculation report and checks their text down to
 * padding, number form and CR-LF. The functions read units and constants from shared globals, so
 * these have to be set before the call. Some results also go back into the globals or into the
 * state array, and the tests check them there.
 */
#include "calculation/BatchReport.h"
#include "calculation/CalcError.h"
#include "test_batch_support.h"

#include "RecordingUi.h"

#include <gtest/gtest.h>

namespace {

class BatchReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        batch_test::ResetWorkingState();
        batch_test::SetArgon();
    }
    RecordingUi ui;
    StateArray state{};
};

TEST_F(BatchReport, DensityAndVolumeColumnsByPhase)
{
    struct Case {
        bool hasL, hasV;
        const char* density;
        const char* volume;
    };
    const std::string blanks(20, ' ');
    const Case cases[] = {
        {true, false, "Density          rho/ (kg/m^3)  =  12.5               \r\n",
         "Volume           v/ ( m^3/kmol) =  3.19584            \r\n"},
        {false, true, "Density          rho/ (kg/m^3)  =                      .5\r\n",
         "Volume           v/ ( m^3/kmol) =                      79.896\r\n"},
        {true, true, "Density          rho/ (kg/m^3)  =  12.5                .5\r\n",
         "Volume           v/ ( m^3/kmol) =  3.19584             79.896\r\n"},
    };
    for (const Case& c : cases) {
        std::string report;
        state.fill(0);
        // The volumes are M / rho: 39.948 / 12.5 = 3.19584 and 39.948 / 0.5 = 79.896. Both go into
        // the state array, vapour in slot 9 and liquid in slot 19, even when only one column is
        // printed.
        AppendDensityVolumeRows(report, state, c.hasL, c.hasV, 12.5, 0.5, 39.948 / 12.5, 39.948 / 0.5);
        EXPECT_EQ(report, std::string(c.density) + c.volume);
        EXPECT_NEAR(state[9], 79.896, 1e-9);
        EXPECT_NEAR(state[19], 3.19584, 1e-9);
    }
}

TEST_F(BatchReport, ReducedVolumeWithoutCriticalVolumeFallsBackToMolar)
{
    VolumeUnit = 2;
    // Without a critical volume there is nothing to divide by, so unit 2 is given up: the globals
    // return to unit 0 and factor 1, and v stays 19.974.
    VcCalc = 0;
    std::string report;
    AppendDensityVolumeRows(report, state, false, true, 0, 2, 0, 19.974);
    EXPECT_NE(report.find("v/ ( m^3/kmol) =                      19.974\r\n"), std::string::npos);
    EXPECT_EQ(VolumeUnit, 0);
    EXPECT_EQ(VolumeFactor, 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(state[9], 19.974);
}

TEST_F(BatchReport, SpecificVolumeUsesTheFactorAndLabel)
{
    // VolumeFactor is still 1 here, so the function must derive it from the unit and M.
    VolumeUnit = 1;
    std::string report;
    AppendDensityVolumeRows(report, state, true, false, 1, 0, 39.948, 0);
    EXPECT_NE(report.find("Volume           v/ ( m^3/kg  ) =  .9999999 "), std::string::npos); // factor 1/M in single precision
    EXPECT_NEAR(state[19], 1, 1e-6);
}

TEST_F(BatchReport, EquationOfStateBlockEndsWithoutLineEnd)
{
    EosA = 136.5;
    EosB = 0.0322;
    EosC = 0;
    EosD = -0.25;
    const std::string heading = "Paramet. of the generalized cub. EOS (CEOS van der Waals):";
    // A positive number keeps a blank for its sign, a negative one puts the minus there, and the
    // zero before the decimal point is dropped.
    EXPECT_EQ(EosParameterBlock("CEOS van der Waals"),
              "\r\n" + heading + "\r\n" + std::string(heading.size(), '=') +
                  "\r\n  A = 136.5\r\n  B = .0322\r\n  C = 0\r\n  D =-.25");
}

TEST_F(BatchReport, VirialLineOnOneLine)
{
    EXPECT_EQ(VirialLine("Idealgas EOS", 0), "\r\nVirial coeffizient:Idealgas EOS):  B = 0 m^3/kmol");
    EXPECT_EQ(VirialLine("VIRIAL-EOS Pitzer / Curl", -0.0155), "\r\nVirial coeffizient:VIRIAL-EOS Pitzer / Curl):  B =-.0155 m^3/kmol");
}

TEST_F(BatchReport, EnergyFactorByUnitSystem)
{
    IsoT = 150;
    struct Case {
        int unit;
        double factor;
    };
    // 1 / (R IsoT) and 1 / M from tests/tools/batch_reference.py and by hand.
    const Case cases[] = {{0, 1}, {1, 1 / 8.31451}, {2, 8.01811130983e-4}, {3, 1 / 39.948}};
    for (const Case& c : cases) {
        EnergyUnit = c.unit;
        SetEnergyFactor();
        EXPECT_NEAR(EnergyFactor, c.factor, 1e-7 * c.factor) << c.unit;
    }
    // EnergyUnit is still 3 from the last case, so the factor is 1 / M and a zero M has to throw.
    CurSubstance.M = 0;
    EXPECT_THROW(SetEnergyFactor(), CalcError);
}

} // namespace
