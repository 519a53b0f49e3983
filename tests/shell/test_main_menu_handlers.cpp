/*
 * Calls the handlers of the main menu and the toolbar directly and checks what they leave behind:
 * global program state, and the messages, item states and unloaded windows noted by a recording
 * user interface. The handlers take their input from the same globals, so the fixture resets the
 * ones used here before a test and closes leftover windows after it. A message box is answered
 * from a queue filled before the click, a file dialog by a callback that has to be registered
 * before the click. The menu index tables and one caption are plain functions and are tested
 * without the fixture.
 */
#include "RecordingUi.h"
#include "ShellTestSupport.h"

#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "fitting/ExpDataRows.h"
#include "shell/HelpService.h"
#include "shell/MainMenuHandlers.h"
#include "shell/MainWindowDependencies.h"
#include "common/ShellData.h"

#include <QFileDialog>
#include <QThread>

#include <chrono>
#include <filesystem>

using namespace MainMenu;

namespace {

// Gives a test a recording interface and a temporary folder that serves as the program folder, so
// files a test writes there are the ones the handlers find.
class MenuHandlers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui.folder = folder.path();
        CurSubstance = SubstanceRecord{};
        CurSubstIndex = 0;
        SetExpDataCount(0);
        ExpDataDirty = false;
        UseDataSetInput = false;
        GlobalConcept = true;
        CalcType = 0;
        FirstProjectSave = true;
        // The "help" folder does not exist until a test creates it, so by default a topic has no
        // page. The empty viewer also replaces the one of an earlier test, which may hold a
        // reference to that test's local string.
        SetHelpFolders({folder.file("help")});
        SetHelpViewer({});
    }
    // The data and calculation items open the editors and the calculation windows.
    void TearDown() override
    {
        // Cleared before the windows close, so that none of them sees unsaved rows while closing.
        ExpDataDirty = false;
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        // A window that deletes itself on closing only posts a deferred delete. Sending these
        // events here destroys it now, before the rows are dropped and before the next test
        // starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetExpDataCount(0);
    }
    RecordingUi ui;
    TempFolder folder;
};

} // namespace

// Calculation menu: item index (separators counted) -> CalcType.
TEST(CalculationMenu, IndexTable)
{
    // The position in the table is the menu index: item 9 gives type 7, item 13 gives type 12. A 0
    // means that the index starts no calculation, as for item 20, which opens the database
    // submenu.
    const int expected[21] = {1, 2, 3, 13, 0, 4, 5, 0, 6, 7, 0, 8, 0, 12, 0, 9, 10, 0, 11, 0, 0};
    for (int index = 0; index <= 20; ++index)
        EXPECT_EQ(CalcTypeOfMenuIndex(index), expected[index]) << "mnuCalc(" << index << ")";
    // An index past either end gives 0 as well.
    EXPECT_EQ(CalcTypeOfMenuIndex(21), 0);
    EXPECT_EQ(CalcTypeOfMenuIndex(-1), 0);

    // Item 0 has no type of its own because it leads to the saturation-pressure submenu. The types
    // do not follow the index: item 2 is 24, between 14 and 15.
    const int databaseFunctions[7] = {0, 14, 24, 15, 16, 17, 18};
    for (int index = 0; index <= 6; ++index)
        EXPECT_EQ(CalcTypeOfDatabaseFunction(index), databaseFunctions[index]) << index;
    for (int index = 0; index <= 3; ++index)
        EXPECT_EQ(CalcTypeOfSaturationPressure(index), 19 + index);
    // The rule 19 + index holds for 0 to 3 only; index 4 gives 0, not 23.
    EXPECT_EQ(CalcTypeOfSaturationPressure(4), 0);
}

// The three menu levels write the same CalcType, so the latest click counts: 9 gives 7, then 2
// gives 24, then 3 gives 19 + 3 = 22.
TEST_F(MenuHandlers, ChoosingACalculationSetsItsType)
{
    mnuCalc_Click(9);
    EXPECT_EQ(CalcType, 7);
    mnuCalc_sub_database_Click(2);
    EXPECT_EQ(CalcType, 24);
    mnuCalc_sub_sub_database_Click(3);
    EXPECT_EQ(CalcType, 22);
}

// This item does more than set the type: it also prepares the process line as kind 6 and marks it
// as started from the calculation menu. Both start from other values here, so the test sees them
// change.
TEST_F(MenuHandlers, PolytropeFromTheCalculationMenu)
{
    PolytropeAsCalc = false;
    ProcessLine.Kind = 0;
    mnuCalc_Click(13);
    EXPECT_EQ(CalcType, 12);
    EXPECT_EQ(ProcessLine.Kind, 6);
    EXPECT_TRUE(PolytropeAsCalc);
}

// One button serves two types. The concept is read at the click: false gives 10 and true gives 9,
// and GlobalCalculation takes the same value as the concept.
TEST_F(MenuHandlers, TankButtonFollowsTheConcept)
{
    ui.loadedWindows = {"frmQCalcOut"};
    GlobalConcept = false;
    Toolbar1_ButtonClick(15);
    EXPECT_EQ(CalcType, 10);
    EXPECT_FALSE(GlobalCalculation);
    // The tank view shows the result; the result window closes again.
    EXPECT_EQ(ui.unloaded, std::vector<std::string>{"frmQCalcOut"});

    GlobalConcept = true;
    Toolbar1_ButtonClick(15);
    EXPECT_EQ(CalcType, 9);
    EXPECT_TRUE(GlobalCalculation);
}

// The items are enabled anew at each click on the submenu, from the blocks the current substance
// has.
TEST_F(MenuHandlers, DatabaseFunctionsFollowTheSubstanceData)
{
    CurSubstance.RhoL.B = 0.27f; // only a liquid-density block
    mnuCalc_Click(20);
    EXPECT_EQ(CalcType, 0);
    // at() throws for an item that was never set, so a handler that skips one fails the test as
    // well.
    EXPECT_TRUE(ui.menuItems.at("mnuCalc_sub_database(1)"));
    for (int i = 2; i <= 6; ++i)
        EXPECT_FALSE(ui.menuItems.at("mnuCalc_sub_database(" + std::to_string(i) + ")")) << i;

    // These two blocks get just a lower temperature limit, which is enough to enable items 4 and
    // 6; item 5 stays disabled.
    CurSubstance.CpIdSinh.TLo = 200;
    CurSubstance.CpS.TLo = 50;
    mnuCalc_Click(20);
    EXPECT_TRUE(ui.menuItems.at("mnuCalc_sub_database(4)"));
    EXPECT_FALSE(ui.menuItems.at("mnuCalc_sub_database(5)"));
    EXPECT_TRUE(ui.menuItems.at("mnuCalc_sub_database(6)"));
}

// Stricter than the other database functions: a lower limit of 250 without an upper one leaves
// item 0 disabled, while 200 to 600 enables item 1.
TEST_F(MenuHandlers, SaturationPressureNeedsBothLimits)
{
    CurSubstance.AntoineLo.TLo = 250; // upper limit missing
    CurSubstance.Wagner.TLo = 200;
    CurSubstance.Wagner.THi = 600;
    mnuCalc_sub_database_Click(0);
    EXPECT_FALSE(ui.menuItems.at("mnuCalc_sub_sub_database(0)"));
    EXPECT_TRUE(ui.menuItems.at("mnuCalc_sub_sub_database(1)"));
    EXPECT_FALSE(ui.menuItems.at("mnuCalc_sub_sub_database(2)"));
    EXPECT_FALSE(ui.menuItems.at("mnuCalc_sub_sub_database(3)"));
}

// Without rows, data set mode has nothing to calculate from: one message appears and the result
// and tank windows are unloaded, while the model window stays. With three rows the message count
// remains at 1.
TEST_F(MenuHandlers, CalculationMenuInDataSetModeWithoutRows)
{
    UseDataSetInput = true;
    ui.loadedWindows = {"frmQCalcOut", "frmKessel", "frmQModell"};
    mnuCalcMain_Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ui.messages[0].text,
              "This type of calculation is possible only if exper.\r\nT-p-rho data (\"Batch data\")are provided.\r\n\r\n"
              "Enter experimental data\r\n(per file or new entry)=> Icon 7or menu item \"Data/Editor for exp. data\"");
    EXPECT_EQ(ui.loadedWindows, std::set<std::string>{"frmQModell"});

    SetExpDataCount(3);
    mnuCalcMain_Click();
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST(CalculationMenu, VirialItemCaption)
{
    EXPECT_EQ(VirialCoefficientCaption(true), "T => Virial coefficient B");
    EXPECT_EQ(VirialCoefficientCaption(false), "T => Virial coefficient B, Parameters of the CEOS");
}

// CurSubstIndex is still 0 from SetUp, which stands for no substance chosen.
TEST_F(MenuHandlers, NewExperimentalDataNeedsASubstance)
{
    mnuData_BatchInput_Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "friendly remark");
    EXPECT_EQ(ui.messages[0].text,
              "first choose a substance or load a project;\r\nafter that you can view or load exper. data");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
}

// The answer decides about the rows, not about the editor window. No keeps all five rows and the
// mode, yet the loaded editor is unloaded. Yes empties the rows, turns on input mode and disables
// the button and the menu item for editing rows.
TEST_F(MenuHandlers, NewExperimentalDataAsksBeforeDroppingRows)
{
    CurSubstIndex = 4;
    SetExpDataCount(5);
    BatchInputMode = false;
    ui.loadedWindows = {"frmTpRhoEdit"};
    ui.answers = {MsgAnswer::No};
    mnuData_BatchInput_Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Input of new data is expected;\r\nthe existing data are deleted.\r\n\r\nDo you want this?");
    EXPECT_EQ(ui.messages[0].title, "WARNING");
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(ExpDataCount, 5);
    EXPECT_FALSE(BatchInputMode);
    EXPECT_EQ(ui.unloaded, std::vector<std::string>{"frmTpRhoEdit"}); // reopened anyway

    ui.answers = {MsgAnswer::Yes};
    mnuData_BatchInput_Click();
    EXPECT_EQ(ExpDataCount, 0);
    EXPECT_TRUE(BatchInputMode);
    EXPECT_FALSE(ui.toolbarButtons.at(22));
    EXPECT_FALSE(ui.menuItems.at("mnuData_BatchEdit"));
}

// The question depends on ExpDataDirty: No keeps the seven rows, Yes drops them.
TEST_F(MenuHandlers, FittingToolAsksBeforeDroppingUnsavedRows)
{
    SetExpDataCount(7);
    ExpDataDirty = true;
    ui.answers = {MsgAnswer::No};
    mnuData_Fitting_Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "WARNING");
    EXPECT_EQ(ExpDataCount, 7);

    ui.answers = {MsgAnswer::Yes};
    mnuData_Fitting_Click();
    EXPECT_EQ(ExpDataCount, 0);
}

TEST_F(MenuHandlers, FittingToolDropsSavedRowsWithoutAsking)
{
    SetExpDataCount(7);
    mnuData_Fitting_Click();
    EXPECT_EQ(ExpDataCount, 0);
    EXPECT_TRUE(ui.messages.empty());

    SetExpDataCount(7); // the fitting item of the menu bar keeps them
    mnuFitting_Click();
    EXPECT_EQ(ExpDataCount, 7);
}

// FirstProjectSave is true from SetUp and cleared by the first click, so two clicks leave one
// message. The dialog's answer is registered before each click because the modal dialog blocks the
// handler until it closes.
TEST_F(MenuHandlers, SaveProjectTipOnlyOnce)
{
    // Each click opens the save dialog after the tip; both are cancelled.
    AnswerNextModal([](QWidget* dialog) { EXPECT_NE(qobject_cast<QFileDialog*>(dialog), nullptr); });
    mnuData_SaveProject_Click();
    AnswerNextModal([](QWidget* dialog) { EXPECT_NE(qobject_cast<QFileDialog*>(dialog), nullptr); });
    mnuData_SaveProject_Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "one-time general note");
    EXPECT_EQ(ui.messages[0].text,
              "Tip:\r\nBefore saving the project check the settings \r\nunder \"Models\" and \"Options\".");
    EXPECT_FALSE(FirstProjectSave);
}

// Each of the three items selects its own mode, 2, 0 or 1, and a window still open for another
// task is unloaded.
TEST_F(MenuHandlers, GroupContributionTasks)
{
    ui.loadedWindows = {"frmJOBACK"};
    mnuData_Joback_CritData_Click();
    EXPECT_EQ(JobackMode, 2);
    EXPECT_EQ(ui.unloaded, std::vector<std::string>{"frmJOBACK"});
    mnuData_JOBACK_bildung_Click();
    EXPECT_EQ(JobackMode, 0);
    mnuData_JOBACK_cpIdG_Click();
    EXPECT_EQ(JobackMode, 1);
}

TEST_F(MenuHandlers, ProgramFolderMessage)
{
    mnuShowApp_path_Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, folder.path());
    EXPECT_EQ(ui.messages[0].title, "present working directory of ORVA");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
}

// The version follows from the chosen menu item, so it is 6 even though no file is picked.
TEST_F(MenuHandlers, OpeningAQ06DatabaseChoosesVersion6)
{
    AnswerNextModal([](QWidget* dialog) { EXPECT_NE(qobject_cast<QFileDialog*>(dialog), nullptr); });
    mnuData_OpenBank_Click(2);
    EXPECT_EQ(DbVersion, 6);
    EXPECT_TRUE(ui.menuItems.empty()); // cancelled: nothing changes
}

TEST_F(MenuHandlers, MissingMixtureToolIsReported)
{
    mnuBench9_Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "File Bench9_E.EXE not found in the ORVA directory");
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
}

// The script writes to its current folder, so the mark shows both that the tool ran and that it
// ran in the program folder. The tool is a separate process and may finish after the handler
// returns, hence the polling.
TEST_F(MenuHandlers, PresentMixtureToolIsStartedWithoutWaiting)
{
    // A stand-in tool that leaves a mark in its working folder.
    folder.write("bench9_e", "#!/bin/sh\necho started > started.txt\n");
    // Without the execute permission the script could not be started.
    std::filesystem::permissions(folder.file("bench9_e"), std::filesystem::perms::owner_all);
    EXPECT_EQ(Bench9ProgramPath(folder.path()), folder.file("bench9_e"));

    mnuBench9_Click();
    EXPECT_TRUE(ui.messages.empty());
    for (int i = 0; i < 200 && !folder.exists("started.txt"); ++i) // at most 10 s
        QThread::msleep(50);
    EXPECT_TRUE(folder.exists("started.txt"));
}

// The first two handlers ask for a numbered topic, the third for the start page, and each missing
// page gets its own message.
TEST_F(MenuHandlers, HelpTopicWithoutAPage)
{
    mnuHilfe_Index_Click();
    cmdErstnutzer_Click();
    mnuHilfe_About_Click();
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[0].text, "Help topic 10380 is not available.");
    EXPECT_EQ(ui.messages[1].text, "Help topic 11223 is not available.");
    EXPECT_EQ(ui.messages[2].text, "The start page of the help is not available.");
}

// A topic's page is its number with the ending ".HTML" in the help folder, and the viewer receives
// the full path.
TEST_F(MenuHandlers, HelpTopicWithAPage)
{
    std::filesystem::create_directory(folder.file("help"));
    folder.write("help/11124.HTML", "<html>Tips</html>");
    std::string shown;
    SetHelpViewer({[&](const std::string& page) { shown = page; }, {}});
    mnuHilfe_Tip_Click();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(shown, folder.file("help/11124.HTML"));
}

// Only the end of the text is checked, so the lines above the version may change freely.
TEST_F(MenuHandlers, InformationBoxShowsTheVersion)
{
    mnuInfo_Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "ORVA 2023");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
    EXPECT_TRUE(ui.messages[0].text.ends_with("\r\nVersion 5.0.0"));
}
