/*
 * Tests the shared helper functions: cursor nesting, status colours, unit scaling, path
 * shortening, file lookup, text editing, key filtering and the critical volume. Many of them work
 * on globals or ask the user interface for the program folder, so the fixtures put both into a
 * known state first and the RecordingUi shows what was requested. The text helpers mostly run
 * through tables of cases, with the input streamed into the failure message. Where a function
 * returns results through reference parameters, these start with marker values such as -7 or "?",
 * so an output that was not written is recognisable.
 */
#include "RecordingUi.h"
#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "engine/Substance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// ---- Wait cursor ----

class Hourglass : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Depth and saved pointer are globals that outlive a test. The surplus-off test ends with
        // a negative depth, which would upset the nesting of the next test without this reset.
        HourglassDepth = 0;
        HourglassSavedPointer = 0;
        ui.pointer = 3; // the I-beam of a text box
    }
    RecordingUi ui;
};

TEST_F(Hourglass, NestedCallsRestoreThePointerOnce)
{
    HourglassOn();
    HourglassOn();
    EXPECT_EQ(ui.pointer, PointerHourglass);
    HourglassOff();
    EXPECT_EQ(ui.pointer, PointerHourglass);
    HourglassOff();

    EXPECT_EQ(ui.pointer, 3);
    // Four calls give only two pointer changes: the outer On sets the hourglass, the outer Off
    // restores 3, and the inner pair only moves the depth from 1 to 2 and back.
    EXPECT_EQ(ui.pointerChanges, (std::vector<int>{PointerHourglass, 3}));
    EXPECT_EQ(HourglassDepth, 0);
}

TEST_F(Hourglass, SurplusOffLeavesTheDepthBelowZero)
{
    HourglassSavedPointer = 1;
    HourglassOff();
    EXPECT_EQ(HourglassDepth, -1);
    ui.pointer = 2;
    // The depth goes from -1 to 0 here, so the current pointer 2 is not saved. The last Off then
    // restores the older value 1.
    HourglassOn(); // depth 0: nothing saved
    EXPECT_EQ(HourglassSavedPointer, 1);
    HourglassOff();
    EXPECT_EQ(ui.pointer, 1);
}

// ---- Data-situation light ----

TEST(SetColorScheme, ColoursBySituation)
{
    struct Case {
        int situation, red, green, blue;
    };
    // Situations outside 1 to 4 give -1 for all three colour parts; 0 and 5 test the values right
    // next to the valid range.
    const Case cases[] = {
        {1, 50, 255, 50}, {2, 255, 255, 0}, {3, 255, 200, 0}, {4, 255, 0, 0},
        {0, -1, -1, -1},  {5, -1, -1, -1},  {-1, -1, -1, -1}, // button face
    };
    RecordingUi ui;
    for (const Case& c : cases) {
        SetColorScheme(c.situation);
        EXPECT_EQ(ui.colorRed, c.red) << c.situation;
        EXPECT_EQ(ui.colorGreen, c.green) << c.situation;
        EXPECT_EQ(ui.colorBlue, c.blue) << c.situation;
    }
}

// ---- Units of axes and tables ----

class ReducedUnits : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurSubstance = SubstanceRecord{};
        CurSubstance.M = 44.0098f;   // CO2
        CurSubstance.Tc = 304.13;
        CurSubstance.Pc = 7377.3;
        VcCalc = 0.094;
        // Neither scale starts at 1, so a test that expects 1 proves that SetReducedUnits wrote
        // it.
        ScaleT = ScaleP = 0.5f;
    }
    // The substance, critical volume and scales are globals, so they go back to neutral values for
    // the tests that follow.
    void TearDown() override
    {
        CurSubstance = SubstanceRecord{};
        VcCalc = 0;
        ScaleT = ScaleP = 1;
    }
    RecordingUi ui;
    double factor = -7;
    std::string t = "?", p = "?", v = "?";
};

TEST_F(ReducedUnits, Molar)
{
    int mode = 0;
    SetReducedUnits(mode, factor, t, p, v);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(factor, 1.0);
    EXPECT_EQ(t, " K");
    EXPECT_EQ(p, " kPa");
    EXPECT_EQ(v, " m^3/kmol");
    EXPECT_EQ(ScaleT, 1.0f);
    EXPECT_EQ(ScaleP, 1.0f);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ReducedUnits, SpecificDividesByTheMolarMass)
{
    int mode = 1;
    SetReducedUnits(mode, factor, t, p, v);
    EXPECT_EQ(mode, 1);
    // 1 / 44.0098 is about 0.0227222, the factor from m^3/kmol to m^3/kg. The molar mass is given
    // as a float, so the tolerance has to allow for its rounding.
    EXPECT_NEAR(factor, 1 / 44.0098, 1e-8);
    EXPECT_EQ(v, " m^3/kg  ");
    EXPECT_EQ(t, " K");
    EXPECT_EQ(ScaleT, 1.0f);
}

TEST_F(ReducedUnits, ReducedScalesByTheCriticalPoint)
{
    int mode = 2;
    SetReducedUnits(mode, factor, t, p, v);
    EXPECT_EQ(mode, 2);
    // The factor is about 10.638; a molar volume of 0.188 m^3/kmol times it gives 2, twice the
    // critical volume.
    EXPECT_DOUBLE_EQ(factor, 1 / 0.094);
    EXPECT_EQ(v, " V(red)");
    EXPECT_EQ(t, " T(red)");
    EXPECT_EQ(p, " p(red)");
    EXPECT_FLOAT_EQ(ScaleT, 1 / 304.13f);
    EXPECT_FLOAT_EQ(ScaleP, 1 / 7377.3f);
}

TEST_F(ReducedUnits, ReducedWithoutTcLeavesTemperatureAbsolute)
{
    // Only the temperature falls back to kelvin with scale 1. Volume and pressure stay reduced, so
    // the labels of one call can mix both kinds.
    CurSubstance.Tc = 0;
    int mode = 2;
    SetReducedUnits(mode, factor, t, p, v);
    EXPECT_DOUBLE_EQ(factor, 1 / 0.094);
    EXPECT_EQ(v, " V(red)");
    EXPECT_EQ(t, " K");
    EXPECT_EQ(ScaleT, 1.0f);
    EXPECT_EQ(p, " p(red)");
}

TEST_F(ReducedUnits, ReducedWithoutCriticalVolumeIsRefused)
{
    VcCalc = 0;
    int mode = 2;
    SetReducedUnits(mode, factor, t, p, v);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "The selected EOS does not provide V(cr) (critical molar volume).\r\n"
              "The desired option \"reduced quantities for T, p, v\" is thus not possible.");
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
    // The mode is passed by reference and is set back to 0, so the caller's selection agrees with
    // the molar factor, labels and scales returned after the message.
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(factor, 1.0);
    EXPECT_EQ(t, " K");
    EXPECT_EQ(p, " kPa");
    EXPECT_EQ(v, " m^3/kmol");
    EXPECT_EQ(ScaleT, 1.0f);
    EXPECT_EQ(ScaleP, 1.0f);
}

// Without a molar mass the specific factor would be infinite.
TEST_F(ReducedUnits, SpecificWithoutMolarMassIsRefused)
{
    // The refusal again falls back to mode 0 with factor 1, the same values as a direct molar
    // request.
    CurSubstance.M = 0;
    int mode = 1;
    SetReducedUnits(mode, factor, t, p, v);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(factor, 1.0);
    EXPECT_EQ(v, " m^3/kmol");
}

TEST_F(ReducedUnits, UnknownModeResetsOnlyTemperatureAndPressure)
{
    int mode = 5;
    SetReducedUnits(mode, factor, t, p, v);
    EXPECT_EQ(mode, 5);
    // The factor and the volume label still hold the fixture's markers: for an unknown mode the
    // caller keeps whatever it passed in.
    EXPECT_EQ(factor, -7.0);
    EXPECT_EQ(v, "?");
    EXPECT_EQ(t, " K");
    EXPECT_EQ(p, " kPa");
    EXPECT_EQ(ScaleT, 1.0f);
    EXPECT_EQ(ScaleP, 1.0f);
}

// ---- Paths ----

TEST(ShortenPath, Cases)
{
    struct Case {
        std::string path;
        int maxLen;
        std::string expected;
    };
    // A shortened path is its first three characters, "..." and a tail that begins at a separator.
    // In the last row, 19 characters with maxLen 15, the tail "/datei.txt" starts at position 10,
    // giving 3 + 3 + 10 = 16 characters, again maxLen + 1. Callers therefore cannot treat maxLen
    // as a strict limit. A path of exactly maxLen characters comes back unchanged.
    const Case cases[] = {
        // 40 characters, maxLen 30: the tail starts at the first separator from position 16.
        {"C:\\Programme\\ORVA\\Projekte\\CO2_Tests.QC6", 30, "C:\\...\\Projekte\\CO2_Tests.QC6"},
        {"/home/orva/ab/projects/data/CO2_Test.QC6", 30, "/ho.../data/CO2_Test.QC6"},
        // a separator exactly at position 16 is kept: maxLen + 1 characters
        {"/usr/a/bcdefghi/klmnopqrstuvwxyz0123.QC6", 30, "/us.../klmnopqrstuvwxyz0123.QC6"},
        // the only separator lies at position 15, before the searched stretch
        {"abcdefghijklmn\\opqrstuvwxyz0123456789ABC", 30, "abc..."},
        {"/short/path.QC6", 15, "/short/path.QC6"},
        {"", 0, ""},
        // characters, not bytes
        {"/ä/ö/ü", 6, "/ä/ö/ü"},
        {"/häuser/ö/datei.txt", 15, "/hä.../datei.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortenPath(c.path, c.maxLen), c.expected) << c.path;
}

// ---- Windows and folders ----

TEST(IsFormLoaded, AsksTheUserInterface)
{
    RecordingUi ui;
    ui.loadedWindows = {"frmQGraph2D"};
    EXPECT_TRUE(IsFormLoaded("frmQGraph2D"));
    EXPECT_FALSE(IsFormLoaded("frmGraph3D"));
}

class FileFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name contains the name of the running test, so different tests of this
        // fixture do not share files.
        folder = fs::temp_directory_path() /
                 ("orva_shared_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes what an aborted earlier run may have left, so that each test starts with the
        // same content.
        fs::remove_all(folder);
        fs::create_directories(folder / "Sub");
        std::ofstream(folder / "SYNOM7.TXT") << "x";
        std::ofstream(folder / ".hidden") << "x";
        ui.folder = folder.string();
        // The current folder belongs to the whole process and some tests change it, so it is
        // remembered for TearDown.
        previousFolder = fs::current_path();
    }
    void TearDown() override
    {
        // The current folder must be left before it is deleted, because Windows refuses to remove
        // a folder that is in use as the current one.
        fs::current_path(previousFolder);
        fs::remove_all(folder);
    }
    RecordingUi ui;
    fs::path folder, previousFolder;
};

TEST_F(FileFixture, GoAppDirectoryMakesTheProgramFolderCurrent)
{
    EXPECT_TRUE(GoAppDirectory());
    // Both sides are made canonical because the temporary folder may be reached through a symbolic
    // link, which would make equal folders compare as different text.
    EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(folder));
}

TEST_F(FileFixture, GoAppDirectoryFailsForAMissingFolder)
{
    ui.folder = (folder / "missing").string();
    EXPECT_FALSE(GoAppDirectory());
    EXPECT_EQ(fs::current_path(), previousFolder);
}

TEST_F(FileFixture, FileExistsCases)
{
    struct Case {
        std::string path;
        bool exists;
    };
    const Case cases[] = {
        {"", false},
        {"SYNOM7.TXT", true},                             // bare name: program folder
        {"synom7.txt", true},                             // letter case does not matter
        {"PARAM_QE.DAT", false},
        {"Sub", false},                                   // a folder
        {(folder / "Sub").string(), false},
        {(folder / "SYNOM7.TXT").string(), true},
        {(folder / "Synom7.Txt").string(), true},
        {(folder / ".hidden").string(), false},           // hidden file
        {(folder / "missing" / "SYNOM7.TXT").string(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileExists(c.path), c.exists) << c.path;
}

TEST_F(FileFixture, BareNamesAreNotLookedUpInTheCurrentFolder)
{
    fs::current_path(folder / "Sub");
    // Written after the change of folder, so the file lies in Sub and not in the program folder.
    // The bare name is therefore not found, while the "./" prefix makes the lookup start from the
    // current folder.
    std::ofstream("LOCAL.DAT") << "x";
    EXPECT_FALSE(FileExists("LOCAL.DAT"));
    EXPECT_TRUE(FileExists("./LOCAL.DAT"));
}

TEST_F(FileFixture, FindFileAnyCaseGivesTheStoredName)
{
    // The result is the full path with the spelling stored on disk, whatever case was asked for;
    // an empty string means that nothing was found.
    EXPECT_EQ(FindFileAnyCase("synom7.txt"), (folder / "SYNOM7.TXT").string());
    EXPECT_EQ(FindFileAnyCase((folder / "SYNOM7.TXT").string()), (folder / "SYNOM7.TXT").string());
    EXPECT_EQ(FindFileAnyCase("none.txt"), "");
}

// ---- Strings ----

TEST(DeleteChars, Cases)
{
    struct Case {
        std::string s;
        int pos, n;
        std::string expected;
    };
    // Positions count from 1 and in characters: deleting 3 from position 2 of "abcdef" takes out
    // b, c and d and leaves "aef". A count that runs past the end is cut off there, and a position
    // behind the end changes nothing.
    const Case cases[] = {
        {"abcdef", 2, 3, "aef"}, {"abcdef", 1, 1, "bcdef"}, {"abcdef", 6, 1, "abcde"},
        {"abcdef", 3, 0, "abcdef"}, {"abc", 2, 10, "a"}, {"abc", 5, 1, "abc"},
        {"", 1, 1, ""}, {"äöü", 2, 1, "äü"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeleteChars(c.s, c.pos, c.n), c.expected) << c.s << " " << c.pos << " " << c.n;
}

TEST(RemoveSpaces, RemovesEveryBlankOnly)
{
    EXPECT_EQ(RemoveSpaces(" 7440 -59- 7  "), "7440-59-7");
    EXPECT_EQ(RemoveSpaces("a\tb"), "a\tb");
    EXPECT_EQ(RemoveSpaces("   "), "");
}

TEST(UCaseUmlauts, Cases)
{
    struct Case {
        std::string s, expected;
    };
    // In the last row the lone byte E4 is not valid UTF-8; it passes through unchanged while the
    // letters around it are still converted. The escape ends before the z because z is not a
    // hexadecimal digit.
    const Case cases[] = {
        {"n-butane", "N-BUTANE"},
        {"äöü", "ÄÖÜ"},
        {"Kohlendioxid Säure", "KOHLENDIOXID SÄURE"},
        {"Straße", "STRAßE"},                 // no capital sharp s in the code page
        {"éñøþ", "ÉÑØÞ"},
        {"÷×", "÷×"},                         // signs, not letters
        {"šœžÿ", "ŠŒŽŸ"},
        {"дα", "дα"},                         // outside the code page
        {"1,3-Butadien", "1,3-BUTADIEN"},
        {"a\xE4z", "A\xE4Z"},                 // a stray byte survives
    };
    for (const Case& c : cases)
        EXPECT_EQ(UCaseUmlauts(c.s), c.expected) << c.s;
}

TEST(NumericKeyFilter, AcceptsTheKeysOfNumbers)
{
    const std::string accepted = "0123456789Ee,-.\r\b\x7f";
    for (int key = 0; key < 256; ++key) {
        int k = key;
        const bool expected = accepted.find(static_cast<char>(key)) != std::string::npos;
        EXPECT_EQ(NumericKeyFilter(k), expected) << key;
        // The key is passed by reference and a comma is turned into a point, so typing "5,2"
        // yields "5.2". Every other key keeps its code, including the rejected ones.
        EXPECT_EQ(k, key == ',' ? '.' : key) << key;
    }
}

TEST(NumericKeyFilter, RejectsPlusBlankAndOtherLetters)
{
    // Since plus is refused, an exponent can be typed as 1E5 or 1E-5 but not as 1E+5.
    for (int key : {int('+'), int(' '), int('a'), int('F'), int('x'), 3, 22}) {
        int k = key;
        EXPECT_FALSE(NumericKeyFilter(k)) << key;
    }
}

TEST(SplitUnderscoreFields, Cases)
{
    struct Case {
        std::string src, first, middle, last;
    };
    // The first character is dropped, the first field ends at the next underscore and the last
    // field starts after the final one. "_A_B_C_D" thus gives "A" and "D", and the "B_C_" between
    // them becomes "B C ", keeping a trailing blank. Without any underscore in the rest, first and
    // middle both receive the whole rest and last is not written.
    const Case cases[] = {
        {"_A_B_C_D", "A", "B C ", "D"},
        {"_A_B", "A", "", "B"},
        {"xABC", "ABC", "ABC", "unchanged"},
        {"_A_B  ", "A", "", "B"},                 // trailing blanks of the last field go
        {"_A_B_C", "A", "B ", "C"},
        {"_A_B_C_D_E_F", "A", "B C D E_", "F"},   // only three underscores become blanks
        {"_N2_", "N2", "", ""},
        {"", "", "", "unchanged"},
        {"ä_B_C", "", "B ", "C"},                 // the skipped first character is one character
    };
    for (const Case& c : cases) {
        std::string first = "?", middle = "?", last = "unchanged";
        SplitUnderscoreFields(c.src, first, middle, last);
        EXPECT_EQ(first, c.first) << c.src;
        EXPECT_EQ(middle, c.middle) << c.src;
        EXPECT_EQ(last, c.last) << c.src;
    }
}

// ---- Critical volume ----

TEST(CritVolumeFromZ, CriticalVolumeOfCarbonDioxide)
{
    // Tc and Pc are read from the global substance and only the compressibility factor is an
    // argument, so the record is cleared before the two values are set.
    CurSubstance = SubstanceRecord{};
    CurSubstance.Tc = 304.13;
    CurSubstance.Pc = 7377.3;
    // 0.2746 * 8.31451 * 304.13 / 7377.3, by python3's decimal module with 30 digits.
    EXPECT_NEAR(CritVolumeFromZ(0.2746), 0.0941237041955701950578, 1e-15);

    CurSubstance.Pc = 0; // no critical pressure: no volume rather than an infinite one
    EXPECT_EQ(CritVolumeFromZ(0.2746), 0.0);
    CurSubstance = SubstanceRecord{};
}
