/*
 * Checks how the tool's session is turned into text, written to disk and read back, including from
 * damaged, cut and missing files. The session lives in global variables, which the fixture fills
 * anew before each of its tests. A round trip writes them, resets them to the start values and
 * then reads the file, so that what is found afterwards came from the file. The report of a read
 * tells apart a file that could not be read, one that is not complete, and single lines without a
 * valid value; such a line leaves its variable as it was while the others still load.
 */
#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/SessionFile.h"
#include "mixture_tool/UnitTables.h"

#include "FullFileSystem.h"
#include "SessionLines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Bench9;

namespace {

// Gives each test its own temporary folder and a session at its start values. Tests that set
// globals need no clean-up of their own, as the next SetUp overwrites them.
class SessionFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The unit tables and the session values are both global state, so they are filled here
        // and not in a constructor of some object under test.
        LiesGroessenTabelle();
        SetStartValues(folder.path().toStdString());
    }

    // Only joins the name to the folder; nothing is created, so a test can also name a file that
    // does not exist.
    std::string path(const char* name) const { return folder.filePath(name).toStdString(); }

    // Puts raw bytes on disk, bypassing WriteSessionFile, for contents the program would not save.
    // A failed ASSERT leaves only this helper, not the calling test. The file is closed on return,
    // so the bytes are there for the read that follows.
    void writeFile(const char* name, const QByteArray& bytes) const
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
};

} // namespace

// With two components the count is 7 header lines, 2 blocks of 7 lines, the current quantity, 34
// units and the molar mass formula: 7 + 14 + 1 + 34 + 1 = 57. Indices here count from 0, while the
// reports of a read count lines from 1.
TEST_F(SessionFile, TwoComponentsGiveFiftySevenLines)
{
    ToolMode = 21;
    ComponentFormula[1] = "H2O";
    ComponentMolarMass[1] = 18.015f;
    ComponentDensity[1] = 0.998f;
    MixtureVolume = 12.5;
    CurrentQuantity = 13;
    CurrentUnit[13] = 7;
    // A fixed date makes the second line predictable; it is written as day, month and two-digit
    // year.
    std::vector<std::string> text = CrlfLines(SessionText(QDate(2027, 3, 5)));
    ASSERT_EQ(text.size(), 57u);
    EXPECT_EQ(text[0], " 0 ");
    EXPECT_EQ(text[1], "05.03.27");
    EXPECT_EQ(text[2], " 21 ");
    EXPECT_EQ(text[3], " 2 ");
    EXPECT_EQ(text[4], " 12.5 ");
    // Numbers of this form have a trailing blank and a leading place for the sign, hence " 12.5 "
    // but "-1 " in the next line, which stands for a true PercentMode.
    EXPECT_EQ(text[5], "-1 ");
    EXPECT_EQ(text[6], " 0 ");
    EXPECT_EQ(text[7], "H2O");
    EXPECT_EQ(text[8], "18.015");
    EXPECT_EQ(text[9], "0.998");
    for (int k = 10; k <= 13; ++k)
        EXPECT_EQ(text[k], "0");
    EXPECT_EQ(text[14], "");  // the second, empty formula
    EXPECT_EQ(text[21], "13");
    EXPECT_EQ(text[22], " 0 ");
    // The unit of quantity q stands at index 21 + q, so that of quantity 13 is at 34.
    EXPECT_EQ(text[22 + 12], " 7 ");
    EXPECT_EQ(text[56], " ");
    // SessionText also changes the global itself: an empty formula becomes a single blank.
    EXPECT_EQ(MolarMassFormula, " ");
}

TEST_F(SessionFile, SavedSessionReadsBack)
{
    RestoreOption = 1;
    ToolMode = 26;
    ComponentCount = 3;
    MixtureVolume = 12.5;
    PercentMode = false;
    MixtureKind = 5;
    ComponentFormula = {"", "C2H5OH", "H2O", "C6H6"};
    ComponentMolarMass = {0, 46.07f, 18.015f, 78.11f};
    ComponentDensity = {0, 0.789f, 0.998f, 0.876f};
    CurrentQuantity = 5;
    CurrentUnit[5] = 4;
    CurrentUnit[34] = 10;
    MolarMassFormula = "CH3COOH";
    ASSERT_EQ(WriteSessionFile(path("s.BN2")), "");

    // Without this reset the checks below would pass even if the read did nothing.
    SetStartValues(folder.path().toStdString());
    ASSERT_TRUE(ReadSessionFile(path("s.BN2"), false).complete);
    EXPECT_EQ(RestoreOption, 1);
    EXPECT_EQ(ToolMode, 26);
    EXPECT_EQ(ComponentCount, 3);
    EXPECT_EQ(MixtureVolume, 12.5);
    EXPECT_FALSE(PercentMode);
    EXPECT_EQ(MixtureKind, 5);
    EXPECT_EQ(ComponentFormula[3], "C6H6");
    EXPECT_EQ(ComponentMolarMass[2], 18.015f);
    EXPECT_EQ(ComponentDensity[1], 0.789f);
    EXPECT_EQ(CurrentQuantity, 5);
    EXPECT_EQ(CurrentUnit[5], 4);
    EXPECT_EQ(CurrentUnit[34], 10);
    EXPECT_EQ(MolarMassFormula, "CH3COOH");
}

// The empty formula is saved as a blank, and reading must turn that blank back into an empty text.
// NaCl is set in between to show that the read really replaces the value.
TEST_F(SessionFile, EmptyFormulaReadsBackEmpty)
{
    ASSERT_EQ(WriteSessionFile(path("s.BN2")), "");
    MolarMassFormula = "NaCl";
    ASSERT_TRUE(ReadSessionFile(path("s.BN2"), false).complete);
    EXPECT_EQ(MolarMassFormula, "");
}

// A comma would otherwise split the text into two fields and shift every value after it. The
// quantity and the last formula are checked because they come after the quoted texts.
TEST_F(SessionFile, TextWithACommaIsQuotedAndKeepsLaterFields)
{
    ComponentFormula[1] = "C2H5,OH";
    ComponentFormula[2] = "\"odd\"";
    ComponentMolarMass[1] = 46.07f;
    CurrentQuantity = 9;
    MolarMassFormula = "a, b";
    std::vector<std::string> text = CrlfLines(SessionText(QDate(2027, 3, 5)));
    EXPECT_EQ(text[7], "\"C2H5,OH\"");
    // Double quotes inside a text become single ones, so this formula does not come back as it was
    // typed: "odd" in double quotes is read as 'odd'.
    EXPECT_EQ(text[14], "\"'odd'\"");
    ASSERT_EQ(WriteSessionFile(path("s.BN2")), "");

    SetStartValues(folder.path().toStdString());
    ASSERT_TRUE(ReadSessionFile(path("s.BN2"), false).complete);
    EXPECT_EQ(ComponentFormula[1], "C2H5,OH");
    EXPECT_EQ(ComponentMolarMass[1], 46.07f);
    EXPECT_EQ(ComponentFormula[2], "'odd'");
    EXPECT_EQ(CurrentQuantity, 9);
    EXPECT_EQ(MolarMassFormula, "a, b");
}

// A quote that a hand edit left open ends at its line end: the formula keeps its value and
// the line is named, and every later line is read from its own place.
TEST_F(SessionFile, AQuoteLeftOpenEndsAtItsLineEnd)
{
    // Six components fill all blocks after the broken line, so a reader that ran on past the line
    // end would show up in formulas 4 and 6.
    ComponentCount = 6;
    ComponentFormula = {"", "C2H5,OH", "H2O", "C6H6", "CH4", "N2", "O2"};
    CurrentQuantity = 9;
    CurrentUnit[34] = 10;
    MolarMassFormula = "NaCl";
    std::string text = SessionText(QDate(2027, 3, 5));
    const std::string quoted = "\"C2H5,OH\"\r\n";
    ASSERT_NE(text.find(quoted), std::string::npos);
    text.replace(text.find(quoted), quoted.size(), "\"C2H5,OH\r\n");
    writeFile("open.BN2", QByteArray::fromStdString(text));

    SetStartValues(folder.path().toStdString());
    ComponentFormula[1] = "before";
    SessionReport report = ReadSessionFile(path("open.BN2"), false);
    ASSERT_TRUE(report.complete);
    EXPECT_EQ(report.unreadable, std::vector<std::string>{"line 8: \"C2H5,OH"});
    EXPECT_EQ(ComponentFormula[1], "before");
    EXPECT_EQ(ComponentFormula[4], "CH4");
    EXPECT_EQ(ComponentFormula[6], "O2");
    EXPECT_EQ(CurrentQuantity, 9);
    EXPECT_EQ(CurrentUnit[34], 10);
    EXPECT_EQ(MolarMassFormula, "NaCl");
}

TEST_F(SessionFile, TextWhereANumberBelongsIsNamedReadable)
{
    // The explicit length of 2 takes exactly the two control characters. With the 50 letters the
    // line has 52 characters, more than a report shows.
    const std::string binary = std::string("\x01\x1b", 2) + std::string(50, 'x');
    writeFile("t.BN2", SessionWithLines({{1, " 1 "}, {3, " 21 "}, {5, " lots "}, {22, binary}}));
    SessionReport report = ReadSessionFile(path("t.BN2"), false);
    ASSERT_TRUE(report.complete);
    // Reported text is trimmed, control characters appear as question marks, and after 40
    // characters (2 + 38) it is cut and ends in dots.
    EXPECT_EQ(report.unreadable,
              (std::vector<std::string>{"line 5: lots", "line 22: ??" + std::string(38, 'x') + "..."}));
    EXPECT_EQ(MixtureVolume, 100);
    EXPECT_EQ(ToolMode, 21);
}

// Only the start option is taken, and only from a file that holds every line.
TEST_F(SessionFile, OptionsOnlyReadsTheStartOption)
{
    const QByteArray whole = SessionWithLines({{1, " 1 "}, {3, " 21 "}});
    // The first line is intact within these 40 bytes, yet its start option must not be taken,
    // since the file is not complete.
    writeFile("cut.BN2", whole.left(40));
    EXPECT_FALSE(ReadSessionFile(path("cut.BN2"), true).complete);
    EXPECT_EQ(RestoreOption, 0);
    writeFile("s.BN2", whole);
    ASSERT_TRUE(ReadSessionFile(path("s.BN2"), true).complete);
    EXPECT_EQ(RestoreOption, 1);
    // The file holds tool mode 21, which a read of the options alone leaves out.
    EXPECT_EQ(ToolMode, 0);
}

TEST_F(SessionFile, DamagedFileLoadsWhatIsValid)
{
    // Start option 7, tool mode 24 (the separator), 9 components (blocks follow for 9),
    // a volume that is text, kind 8, quantity 40, unit 99 for quantity 1 and 3 for quantity 2.
    QByteArray text = " 7 \r\n01.01.27\r\n 24 \r\n 9 \r\n lots \r\n 0 \r\n 8 \r\n";
    for (int i = 1; i <= 9; ++i)
        text += "F" + QByteArray::number(i) + "\r\n" + QByteArray::number(i) + "\r\n-2\r\n0\r\n0\r\n0\r\n0\r\n";
    text += "40\r\n 99 \r\n 3 \r\n";
    for (int q = 3; q <= QuantityCount; ++q)
        text += " 1 \r\n";
    text += "NaCl\r\n";
    writeFile("bad.BN2", text);
    ComponentMolarMass[1] = 5;
    ComponentDensity[1] = 0.5f;

    const SessionReport report = ReadSessionFile(path("bad.BN2"), false);
    ASSERT_TRUE(report.complete);
    // Every whole number out of its range is named; densities and molar masses are not, since
    // the program itself saves them as typed.
    EXPECT_EQ(report.unreadable, (std::vector<std::string>{"line 1: 7", "line 3: 24", "line 4: 9", "line 5: lots",
                                                           "line 7: 8", "line 71: 40", "line 72: 99"}));
    EXPECT_EQ(RestoreOption, 0);
    EXPECT_EQ(ToolMode, 0);
    EXPECT_EQ(ComponentCount, 2);
    EXPECT_EQ(MixtureVolume, 100);
    EXPECT_FALSE(PercentMode);
    EXPECT_EQ(MixtureKind, 0);
    // The blocks are read although the count of 9 was refused and ComponentCount stayed at 2.
    EXPECT_EQ(ComponentFormula[6], "F6");
    EXPECT_EQ(ComponentMolarMass[1], 1.0f);
    EXPECT_EQ(ComponentDensity[1], 0.5f);  // a negative density keeps the old value
    EXPECT_EQ(CurrentQuantity, 1);
    EXPECT_EQ(CurrentUnit[1], 0);
    EXPECT_EQ(CurrentUnit[2], 3);
    EXPECT_EQ(MolarMassFormula, "NaCl");
}

// RestoreOption is set away from its start value first, so that a read which resets the session
// would be noticed.
TEST_F(SessionFile, MissingFileChangesNothing)
{
    RestoreOption = 1;
    EXPECT_FALSE(ReadSessionFile(path("none.BN2"), false).readable);
    EXPECT_EQ(RestoreOption, 1);
    EXPECT_EQ(CurrentQuantity, 1);
}

TEST_F(SessionFile, UnwritableFolderGivesTheErrorText)
{
    // The subfolder does not exist, and saving must not create it but return a text.
    EXPECT_NE(WriteSessionFile(path("missing/s.BN2")), "");
}

// On a full disk the session cannot be written: the error comes back and the old session
// stays byte for byte, with no temporary file left behind.
TEST_F(SessionFile, AFullDiskKeepsTheOldSession)
{
    // Needs a file system small enough to fill; where none can be had the test is skipped with the
    // reason.
    FullFileSystem disk;
    if (!disk.available())
        GTEST_SKIP() << disk.reason();
    disk.write("s.BN2", "old session\r\n");
    disk.fill();
    EXPECT_NE(WriteSessionFile(disk.file("s.BN2")), "");
    EXPECT_EQ(disk.read("s.BN2"), "old session\r\n");
    // The filler file is what uses up the space; a third name here would be a leftover of the
    // failed save.
    EXPECT_EQ(QDir(QString::fromStdString(disk.file(""))).entryList(QDir::Files),
              QStringList({"filler", "s.BN2"}));
}

// The refused values include the gaps between valid modes (2, 24) and both neighbours of the range
// (-1, 27).
TEST(SessionToolModes, OnlyMenuChoices)
{
    for (int mode : {0, 1, 3, 21, 22, 23, 25, 26})
        EXPECT_TRUE(IsToolMode(mode)) << mode;
    for (int mode : {-1, 2, 4, 20, 24, 27})
        EXPECT_FALSE(IsToolMode(mode)) << mode;
}
