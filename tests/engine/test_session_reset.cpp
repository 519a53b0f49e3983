/*
 * Fills global program state with recognisable values, calls ResetSession and reads back which
 * globals were reset and which survived. A RecordingUi is created before each call but never
 * passed in. It still collects the unload, menu, toolbar and control requests, so the interface
 * side is checked from its recorded containers without real windows. The globals are not restored
 * after a test, so the tests that depend on them set them again before the reset.
 */
#include "RecordingUi.h"
#include "engine/ProgramData.h"
#include "engine/SessionReset.h"
#include "engine/Substance.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Serves both as the set of open windows and as the exact set that must be unloaded. Because it is
// a std::set, the order of closing is not checked.
const std::set<std::string> WorkingWindows = {
    "frmQBankEdit", "frmQModell", "frmQFitting", "frmQGraph2D", "frmGraph3D",
    "frmTpRhoEdit", "frmKessel",  "frmCalcIn",   "frmQCalcOut", "frmParinput",
};

// Fills everything ResetSession may or may not touch with values it never writes.
void SpoilWorkingState()
{
    // 5 differs from every value the reset writes here (0, 0.001, 700 and 70000), so a position
    // that still holds 5 was left alone.
    StandardBereich.fill(5.0f);
    EosConst.fill(3.0);
    EosNo = 7;
    VpEqNo = 3;
    CpIdForm = 2;
    VolumeUnit = 1;
    EnergyUnit = 3;
    CsvSeparator = ",";
    CurSubstance.Tc = 304.13;
    ExpDataCount = 1;
    // Row 1 is stored at index 1, so a count of 1 needs two elements.
    ExpData.assign(2, ExpDataRec{});
    ExpData[1].T = 250;
    UseDataSetInput = true;
    ExpDataDirty = true;
    CurSubstIndex = 12;
    DhvMethod = 4;
    RefH = 100;
    RefS = 2;
    RefT = 273.15f;
    RefP = 100;
    AmbientT = 290;
    AmbientP = 95;
    GlobalCalculation = false;
    GlobalConcept = false;
}

} // namespace

TEST(ResetSession, ResetsTheDefaultRangesAndKeepsTheOthers)
{
    RecordingUi ui;
    SpoilWorkingState();
    ResetSession();

    const std::set<int> kept = {21, 22, 36, 37, 38, 39};
    for (int position = 1; position <= StandardBereichSize; ++position) {
        float expected = kept.count(position) ? 5.0f : 0.0f;
        if (position == 14)
            expected = 0.001f;  // lowest default pressure, kPa
        if (position == 40)
            expected = 700.0f;
        if (position == 41)
            expected = 70000.0f;
        // The comparison is exact, so the expected values need the f suffix: 0.001f and the double
        // 0.001 are different numbers.
        EXPECT_EQ(StandardBereich[position], expected) << "position " << position;
    }
}

TEST(ResetSession, ResetsReferenceAmbientAndCalculationState)
{
    RecordingUi ui;
    SpoilWorkingState();
    ResetSession();

    EXPECT_EQ(RefT, 298.15f);
    EXPECT_EQ(RefP, 0.0f); // unset
    EXPECT_EQ(RefH, 0.0);
    EXPECT_EQ(RefS, 0.0);
    EXPECT_EQ(AmbientT, 298.15);
    EXPECT_EQ(AmbientP, 101.325);
    EXPECT_FALSE(UseDataSetInput);
    EXPECT_FALSE(ExpDataDirty);
    EXPECT_EQ(CurSubstIndex, 0);
    EXPECT_EQ(DhvMethod, 0);
    EXPECT_TRUE(GlobalCalculation);
    EXPECT_TRUE(GlobalConcept);
}

TEST(ResetSession, ClearsTheEquationConstantsButKeepsTheModelChoice)
{
    RecordingUi ui;
    SpoilWorkingState();
    ResetSession();

    for (double c : EosConst)
        EXPECT_EQ(c, 0.0);
    EXPECT_EQ(EosNo, 7);
    EXPECT_EQ(VpEqNo, 3);
    EXPECT_EQ(CpIdForm, 2);
    EXPECT_EQ(VolumeUnit, 1);
    EXPECT_EQ(EnergyUnit, 3);
    EXPECT_EQ(CsvSeparator, ",");
    EXPECT_EQ(CurSubstance.Tc, 304.13);
    EXPECT_EQ(ExpDataCount, 1);
    // The loaded row survives the same reset that clears UseDataSetInput and ExpDataDirty.
    EXPECT_EQ(ExpData[1].T, 250.0);
}

TEST(ResetSession, ClosesTheWorkingWindowsOnly)
{
    RecordingUi ui;
    ui.loadedWindows = WorkingWindows;
    ui.loadedWindows.insert("frmQStoffWahl");
    ui.loadedWindows.insert("frmPhantom");
    ResetSession();

    EXPECT_EQ(std::set<std::string>(ui.unloaded.begin(), ui.unloaded.end()), WorkingWindows);
    // The set comparison above would hide a window that was unloaded twice; comparing the counts
    // reveals it.
    EXPECT_EQ(ui.unloaded.size(), WorkingWindows.size());
    EXPECT_EQ(ui.loadedWindows, (std::set<std::string>{"frmQStoffWahl", "frmPhantom"}));
}

TEST(ResetSession, DisablesWhatNeedsADatabase)
{
    RecordingUi ui; // no window open: only data and commands change
    ResetSession();

    EXPECT_TRUE(ui.unloaded.empty());
    const std::map<std::string, bool> menuItems = {
        {"mnuCalcMain", false}, {"mnuOptions", false}, {"mnuFitting", false}, {"mnu2D", false},
        {"mnu3D", false}, {"mnuData_SaveProject", false}, {"mnuData_EditDatenbank", false},
    };
    // Comparing the whole map also fails when an additional menu item is switched, not only when a
    // listed one is missed.
    EXPECT_EQ(ui.menuItems, menuItems);
    const std::map<int, bool> buttons = {{8, false},  {11, false}, {15, false}, {20, false},
                                         {22, false}, {28, false}, {32, false}};
    EXPECT_EQ(ui.toolbarButtons, buttons);
    EXPECT_EQ(ui.controls, (std::map<std::string, bool>{{"cmdDatenDiagnose", false}}));
}

// The data-set editor enables its toolbar button when it closes with rows loaded; the reset
// must leave it disabled nevertheless.
TEST(ResetSession, DataSetEditorButtonStaysDisabledAfterItsClosing)
{
    // Enables the button from inside the unload call. The final state can therefore only be
    // disabled if ResetSession switches the toolbar off after it has closed the windows.
    struct EditorClosingUi : RecordingUi {
        void unloadWindow(const std::string& name) override
        {
            RecordingUi::unloadWindow(name);
            if (name == "frmTpRhoEdit") {
                enableMenuItem("mnuData_BatchEdit", ExpDataCount >= 1);
                enableToolbarButton(22, ExpDataCount >= 1);
            }
        }
    } ui;
    ui.loadedWindows = {"frmTpRhoEdit"};
    // The reset keeps ExpDataCount, so the override still sees 3 >= 1 while the window closes.
    ExpDataCount = 3;
    ResetSession();

    EXPECT_FALSE(ui.toolbarButtons.at(22));
    // The menu item stays enabled, which proves that the override ran and that the check on button
    // 22 is not passing for lack of a closing window.
    EXPECT_TRUE(ui.menuItems.at("mnuData_BatchEdit"));
}
