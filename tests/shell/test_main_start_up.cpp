/*
 * Checks the state the program sets up at its start and the files it writes or deletes at its end,
 * calling the functions for these steps one by one. They work on global variables and on a
 * recording interface whose program folder is a temporary one. The fixture clears the globals that
 * decide which way they go, such as the database version, the current substance and the iso-line
 * values. Small helpers for line counts, unit conversion and window positions are checked with
 * worked values.
 */
#include "RecordingUi.h"
#include "ShellTestSupport.h"

#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "shell/CommandLineProject.h"
#include "shell/MainStartUp.h"
#include "shell/MainWindowDependencies.h"
#include "common/ShellData.h"

#include <gtest/gtest.h>

namespace {

// Starts a test with no database open, no substance loaded and no record pending.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui.folder = folder.path();
        DbVersion = 0;
        DbFileQ06.clear();
        DbFileQ07.clear();
        DbFileShown.clear();
        RecordPending = false;
        CurSubstance = SubstanceRecord{};
        // Zero stands for "not set" here: the iso-line defaults fill a value only while it is
        // zero.
        IsoT = IsoP = IsoV = 0;
        VcCalc = 0;
    }
    RecordingUi ui;
    TempFolder folder;
};

} // namespace

// The values set first differ from the defaults, so the checks prove that the start-up overwrites
// them.
TEST_F(StartUp, DefaultsOfTheStartUp)
{
    EosNo = 7;
    PointsPerCurve = 20;
    CsvSeparator = ",";
    ExpData.assign(10, ExpDataRec{false, 300, 100});
    SetStartUpDefaults();

    EXPECT_EQ(EosNo, -1);
    EXPECT_EQ(VpEqCode, "");
    EXPECT_TRUE(PartialRhoLSource);
    EXPECT_EQ(ProcessLine.Phase, 1);
    EXPECT_FALSE(ProcessLine.Active);
    EXPECT_EQ(RefMode, 1);
    EXPECT_EQ(PointsPerCurve, 500);
    EXPECT_EQ(CsvSeparator, ";");
    EXPECT_EQ(XySeparator, ";");
    EXPECT_EQ(PolytropeMode, 1);
    EXPECT_EQ(PolytropeExponent, 1.0);
    EXPECT_EQ(IsoCalcInput, 1);
    EXPECT_EQ(IsoCalcFunction, 2);
    EXPECT_EQ(CpFormLimit, 100.0f);
    EXPECT_TRUE(OptCurveTpRestricted);
    EXPECT_FALSE(IsLastSession);
    // The names of the data files start as the bare program folder too, just like the paths.
    for (const std::string* path : {&ExpDataPath, &Oc2FileName, &Oc3FileName, &XyPath, &ProjectPath})
        EXPECT_EQ(*path, folder.path());
    EXPECT_EQ(RecordFileName, MakeCsvFileName());
    ASSERT_EQ(ExpData.size(), 2u); // rows 0..1, emptied
    EXPECT_EQ(ExpData[1].T, 0.0);
    // Without a substance the iso-line values stay unset.
    EXPECT_EQ(IsoT, 0.0f);
    EXPECT_EQ(IsoP, 0.0f);
}

// T comes from Tc and v from VcCalc, while p keeps its 500 and does not become 22064.
TEST_F(StartUp, IsoLinesStartAtTheCriticalPointOfALoadedSubstance)
{
    CurSubstance.Tc = 647.096;
    CurSubstance.Pc = 22064.0;
    IsoP = 500; // a value already set stays
    VcCalc = 0.0559;
    SetIsoLineDefaults();
    EXPECT_FLOAT_EQ(IsoT, 647.096f);
    EXPECT_FLOAT_EQ(IsoP, 500.0f);
    EXPECT_FLOAT_EQ(IsoV, 0.0559f);
}

// The flag is worked out again at each call, so going back to a point clears it.
TEST_F(StartUp, DecimalCommaFollowsTheLocale)
{
    ui.separator = ',';
    SetStartUpFlags();
    EXPECT_TRUE(DecimalComma);
    ui.separator = '.';
    SetStartUpFlags();
    EXPECT_FALSE(DecimalComma);
    EXPECT_TRUE(EnglishNames);
    EXPECT_TRUE(FirstProjectSave);
    EXPECT_TRUE(OptUnloadGraph2D);
    EXPECT_FALSE(OptKeepDiagram);
}

// A command line with nothing but the program name holds no project, so loading returns false and
// touches no menu item.
TEST_F(StartUp, WithoutACommandLineNothingIsLoaded)
{
    EXPECT_FALSE(LoadCommandLineProject(CommandLineProjectPath({"ORVA_LE"})));
    EXPECT_EQ(ProjectFileName, "");
    EXPECT_TRUE(ui.menuItems.empty());
}

// The version selects the file: with 6 the Q06 name is shown although a Q07 name is set too. The
// folder is cut off at either kind of slash, and an empty name or version 0 gives "(none)".
TEST_F(StartUp, StatusTextNamesTheOpenDatabaseFile)
{
    struct Case {
        int version;
        std::string q06, q07, shown;
    } cases[] = {
        {0, "", "", "(none)"},
        {7, "", "C:\\ORVA\\SUBSTANC.Q07", "SUBSTANC.Q07"},
        {6, "/data/old/STOFFE.Q06", "C:\\ORVA\\SUBSTANC.Q07", "STOFFE.Q06"},
        {7, "", "", "(none)"},
    };
    for (const Case& c : cases) {
        DbVersion = c.version;
        DbFileQ06 = c.q06;
        DbFileQ07 = c.q07;
        // Cleared for each case, so a name left by the previous one cannot pass the check.
        DbFileShown.clear();
        EXPECT_EQ(DatabaseStatusText(), " Database loaded: " + c.shown);
        EXPECT_EQ(DbFileShown, c.shown);
    }
}

// Only "\r\n" separates lines, so "a\nb" counts as one. A separator at the very end opens no
// further line: "x\r\ny\r\nz\r\n" gives 3. Empty text still counts as one line.
TEST_F(StartUp, LineCount)
{
    struct Case {
        std::string text;
        int lines;
    } cases[] = {
        {"", 1}, {"a", 1}, {"a\r\n", 1}, {"a\r\nb", 2}, {"\r\n\r\n", 2}, {"a\nb", 1}, {"x\r\ny\r\nz\r\n", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(iZeilen(c.text), c.lines) << c.text;

    std::string many;
    for (int i = 0; i < 40000; ++i)
        many += "x\r\n";
    // The count stops at the largest signed 16-bit value instead of wrapping round.
    EXPECT_EQ(iZeilen(many), 32767);
}

// The width is in twips; 15360 is a screen of 1024 pixels at 96 dpi. The tank window keeps a fixed
// distance of 5500 from the right edge, so it starts at 9860.
TEST_F(StartUp, WindowPositionsFromTheScreenWidth)
{
    SetDefaultWindowPositions(15360);
    EXPECT_EQ(WindowPos.at(TextViewProjectInfoKey).Left, 3380);
    EXPECT_EQ(WindowPos.at("frmKessel").Left, 15360 - 5500);
    EXPECT_EQ(WindowPos.at("frmQGraph2D").Width, 15000);
    EXPECT_EQ(WindowPos.at(Graph2DFromDataKey).Height, 5300);
    EXPECT_EQ(WindowPos.at("frmQBankEdit").Left, 7488);

    // A 3840-pixel screen is 57600 twips across: beyond 16 bits, still placed right.
    SetDefaultWindowPositions(57600);
    EXPECT_EQ(WindowPos.at("frmKessel").Left, 52100);
}

// An inch has 1440 twips, so pixels = twips * dpi / 1440: 15 * 96 / 1440 = 1. The other way, 1024
// * 1440 / 96 = 15360.
TEST_F(StartUp, TwipsAndPixels)
{
    EXPECT_EQ(TwipsToPixels(15, 96), 1);
    EXPECT_EQ(TwipsToPixels(1440, 96), 96);
    EXPECT_EQ(TwipsToPixels(1440, 144), 144);
    EXPECT_EQ(PixelsToTwips(1024, 96), 15360);
}

// A refused file must not leave the previous project's data file and substance behind, so both
// names start filled and end empty.
TEST_F(StartUp, ExperimentalDataOfAProjectMustBeABaqFile)
{
    ExpDataFile = "old.BAQ";
    ExpDataSubstance = "Water";
    const std::string project = folder.file("p.QC6");
    LoadExpDataOfProject("measured.txt", project);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "file is not of the type .BAQ and cannot be loaded");
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(ExpDataFile, "");
    EXPECT_EQ(ExpDataSubstance, "");

    LoadExpDataOfProject("measured.baq", project); // the ending is compared in upper case
    ASSERT_EQ(ui.messages.size(), 2u);   // accepted as a data file: only its absence is reported
    EXPECT_NE(ui.messages[1].text, ui.messages[0].text);
}

// DbVersion is 0 from SetUp, and without an open database there is no session to save. The record
// file named here does not exist, which the shut-down has to cope with.
TEST_F(StartUp, ShutDownWithoutDatabaseWritesNoLastSession)
{
    RecordFileName = folder.file("R.CSV");
    ShutDownSession();
    EXPECT_FALSE(folder.exists(LastSessionFileName));
}

TEST_F(StartUp, ShutDownWithADatabaseSavesTheLastSession)
{
    DbVersion = 6;
    DbFileQ06 = "/data/STOFFE.Q06";
    ShutDownSession();
    EXPECT_TRUE(folder.exists(LastSessionFileName));
}

// A record file without content is removed at the end; one with as little as a single line is
// kept.
TEST_F(StartUp, ShutDownDeletesAnEmptyRecordFileOnly)
{
    folder.write("EMPTY.CSV", "");
    RecordFileName = folder.file("EMPTY.CSV");
    ShutDownSession();
    EXPECT_FALSE(folder.exists("EMPTY.CSV"));

    folder.write("FULL.CSV", "T;p\r\n");
    RecordFileName = "FULL.CSV"; // a bare name lies in the program folder
    ShutDownSession();
    EXPECT_TRUE(folder.exists("FULL.CSV"));
}

// No substance or rows are loaded at the start, so saving and data editing are disabled. An item
// or button the function leaves out makes at() throw and fails the test.
TEST_F(StartUp, StartUpCommandStates)
{
    SetStartUpCommandStates();
    for (const char* item : {"mnuData_SaveProject", "mnuData_EditDatenbank", "mnuData_BatchInput", "mnuData_BatchEdit"})
        EXPECT_FALSE(ui.menuItems.at(item)) << item;
    for (int button : {8, 15, 20, 22, 28})
        EXPECT_FALSE(ui.toolbarButtons.at(button)) << button;
    EXPECT_TRUE(ui.toolbarButtons.at(26));
    EXPECT_TRUE(ui.toolbarButtons.at(30));
}
