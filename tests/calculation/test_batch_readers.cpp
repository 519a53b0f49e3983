/*
 * Calls the readers of a data row one at a time and checks what each leaves behind: the value in
 * its reference argument and its slot of StateValues, or a remark, a colour and two flags when the
 * row holds 0 there. The row is set first through SetInputRow, since the readers take it from
 * shared global state and not from arguments. The last test covers the helper that collects
 * message lines.
 */
#include "calculation/BatchReaders.h"
#include "calculation/CalcError.h"
#include "test_batch_support.h"

#include "RecordingUi.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class BatchReaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        batch_test::ResetWorkingState();
        batch_test::SetArgon();
        // ResetWorkingState leaves VirialMode alone and the triple-point test changes it, so
        // without this line a result could depend on which test ran before.
        VirialMode = false;
    }
    RecordingUi ui;
};

TEST_F(BatchReaders, MissingTemperatureIsReportedAndLeavesTheSlot)
{
    batch_test::SetInputRow(0, 100);
    // A marker: the reader must not touch the slot when the temperature is missing, so the 7 has
    // to survive.
    StateValues[0] = 7;
    double T = -1;
    RgbColour colour = Colours::Black;
    std::string remark = "old";
    bool errorFlag = false, missing = false;
    GetBatchTemperature(T, colour, remark, errorFlag, true, missing);
    EXPECT_EQ(remark, "no T in this data set");
    EXPECT_EQ(colour, (RgbColour{128, 0, 0}));
    EXPECT_TRUE(errorFlag);
    EXPECT_TRUE(missing);
    EXPECT_EQ(StateValues[0], 7);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(BatchReaders, TriplePointRemarkOnlyWhereItApplies)
{
    struct Case {
        double T;
        bool showRemarks;
        bool virial;
        int calcType;
        bool box;
    };
    // 83.8f is about 83.800003 as a double, and neighbouring single values lie about 7.6e-6 apart,
    // so taking off 1e-9 gives a smaller double that still rounds to 83.8f. No remark is expected,
    // which holds the comparison to single precision.
    const double justAboveInSingleOnly = static_cast<double>(83.8f) - 1e-9;
    // The first case meets the conditions for the box: remarks on, no virial mode, type 3, 80 K
    // below 83.8 K. The next five each change one of these, and the last lies above the triple
    // point.
    const Case cases[] = {
        {80, true, false, 3, true},
        {80, false, false, 3, false},
        {80, true, true, 3, false},
        {80, true, false, 16, false},
        {80, true, false, 18, false},
        {80, true, false, 24, false},
        {justAboveInSingleOnly, true, false, 3, false},
        {90, true, false, 3, false},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        batch_test::SetInputRow(c.T, 100);
        VirialMode = c.virial;
        CalcType = c.calcType;
        StateValues[0] = 0;
        double T = 0;
        RgbColour colour = Colours::Black;
        std::string remark;
        bool errorFlag = false, missing = true;
        GetBatchTemperature(T, colour, remark, errorFlag, c.showRemarks, missing);
        ASSERT_EQ(ui.messages.size(), c.box ? 1u : 0u) << c.T << " type " << c.calcType;
        if (c.box) {
            EXPECT_EQ(ui.messages[0].text, "T < T(TP) (Triple Point)");
            EXPECT_EQ(ui.messages[0].title, "Remark");
            EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
        }
        EXPECT_EQ(StateValues[0], c.T);
        EXPECT_FALSE(missing);
        EXPECT_FALSE(errorFlag);
        EXPECT_EQ(colour, Colours::Black);
    }
}

TEST_F(BatchReaders, DensityGivesTheVolumeInTheDisplayedUnit)
{
    batch_test::SetInputRow(300, 100, 0, 2.5f);
    // The molar volume is 39.948 / 2.5 = 15.9792 m^3/kmol; times 1 / 39.948 this gives the 0.4
    // m^3/kg expected in slot 3.
    VolumeFactor = 1.0 / CurSubstance.M; // specific volume
    double rho = 0;
    RgbColour colour = Colours::Black;
    std::string remark = "kept";
    bool errorFlag = false, missing = true;
    GetBatchDensity(rho, colour, remark, errorFlag, false, missing);
    EXPECT_EQ(rho, 2.5);
    EXPECT_EQ(StateValues[2], 2.5);
    EXPECT_NEAR(StateValues[3], 1 / 2.5, 1e-12);
    EXPECT_EQ(remark, "kept");
    EXPECT_FALSE(missing);
}

TEST_F(BatchReaders, ErrorFlagGathersTheRowWhileMissingFollowsEachReader)
{
    batch_test::SetInputRow(0, 250);
    double T = 0, p = 0;
    RgbColour colour = Colours::Black;
    std::string remark;
    bool errorFlag = false, missing = false;
    GetBatchTemperature(T, colour, remark, errorFlag, false, missing);
    GetBatchPressure(p, colour, remark, errorFlag, false, missing);
    EXPECT_TRUE(errorFlag);
    EXPECT_FALSE(missing);
    EXPECT_EQ(remark, "no T in this data set"); // the pressure reader keeps it
    EXPECT_EQ(StateValues[1], 250);

    // errorFlag and remark carry over from the first row; a reader that finds no value replaces
    // the remark.
    batch_test::SetInputRow(300, 0, 0, 0);
    GetBatchPressure(p, colour, remark, errorFlag, false, missing);
    EXPECT_EQ(remark, "no p in this data set");
    GetBatchDensity(p, colour, remark, errorFlag, false, missing);
    EXPECT_EQ(remark, "no rho in this data set");
    EXPECT_TRUE(missing);
}

TEST_F(BatchReaders, RowOutsideTheDataSetAndNonFiniteValuesAreRunTimeErrors)
{
    batch_test::SetInputRow(300, std::numeric_limits<double>::infinity());
    double value = 0;
    RgbColour colour;
    std::string remark;
    bool errorFlag = false, missing = false;
    EXPECT_THROW(GetBatchPressure(value, colour, remark, errorFlag, false, missing), CalcError);
    EXPECT_EQ(StateValues[1], 0);
    // ExpData has one row, so index 1 is just past its end.
    CurDataRow = 1;
    EXPECT_THROW(GetBatchTemperature(value, colour, remark, errorFlag, false, missing), CalcError);
}

TEST_F(BatchReaders, BatchMessageAppendsOneLinePerCall)
{
    bool flag = false;
    RgbColour colour = Colours::Black;
    std::string messages = "x\r\n";
    BatchMessage(flag, ", no p-solution (v < b)", colour, messages);
    BatchMessage(flag, " (ETrue)", colour, messages);
    // Each call adds 25 blanks, the fixed words, the given text and CR-LF. The text brings its own
    // separator, a comma or a blank.
    const std::string indent(25, ' ');
    EXPECT_EQ(messages, "x\r\n" + indent + "Message from Sub CalcBatch, no p-solution (v < b)\r\n" + indent +
                            "Message from Sub CalcBatch (ETrue)\r\n");
    EXPECT_TRUE(flag);
    EXPECT_EQ(colour, Colours::DarkRed);
}

} // namespace
