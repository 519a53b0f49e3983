// Experimental-data files: the 22-line file of three rows, reading five or six values a row,
// the substance questions, joining, and files that are refused without changing the data.
#include "shell/ExpDataFile.h"

#include "test_project_fakes.h"

namespace {

// Gives each test a database of two substances with the first, propane, selected. The sample files
// carry its CAS number, so loading them raises no question unless a test selects something else.
class ExpDataFileTest : public ProjectEnvironment {
protected:
    void SetUp() override
    {
        ProjectEnvironment::SetUp();
        addDatabase("SUBSTANC.Q07", 7, {{"74-98-6", "PROPANE", 369.83, 4248, 231.1f},
                                        {"74-84-0", "ETHANE", 305.32, 4872, 184.6f}});
        open(7, path("SUBSTANC.Q07"));
        select(1);
    }

    // The values include a whole number, a zero and 1.2E-05, so that the file comparison also
    // covers how such numbers are written.
    static std::vector<ExpDataRec> threeRows()
    {
        return {{false, 231.1, 101.325, 580.88f, 2.4206f, 19040, 98.5f},
                {false, 250, 218.03, 560.5f, 4.9822f, 18100.5f, 0},
                {false, 300.25, 997.87, 490.07f, 21.6f, 14790, 1.2E-05f}};
    }

    void setRows(const std::vector<ExpDataRec>& rows)
    {
        // Row 0 is an unused placeholder and the data run from 1 to ExpDataCount. Three rows
        // therefore make a vector of size 4, with the last one at index 3.
        ExpData.assign(1, ExpDataRec{});
        ExpData.insert(ExpData.end(), rows.begin(), rows.end());
        ExpDataCount = static_cast<int>(rows.size());
    }

    void lade(const std::string& name, bool& ok, bool join = false) { LadeBatchFile(path(name), ok, join); }
};

TEST_F(ExpDataFileTest, ThreeRowsMakeTheTwentyTwoLineFile)
{
    // Four header lines (date, comment, substance, count) and one line for each of the 3 × 6
    // values make the 22 lines.
    setRows(threeRows());
    ExpDataComment = "Dampfdruck Propan, Messreihe 1";
    ASSERT_TRUE(WriteExperDataFile(path("three.BAQ")));
    EXPECT_EQ(readFile("three.BAQ"), fixture("golden3rows.BAQ"));
}

TEST_F(ExpDataFileTest, ReadingTheFileGivesSixValuesARow)
{
    writeFile("three.BAQ", fixture("golden3rows.BAQ"));
    // Set to the opposite of the expected result, so that the true checked below must come from
    // the loader. The tests of refused files start with true for the same reason.
    bool ok = false;
    lade("three.BAQ", ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(ExpDataCount, 3);
    const auto expected = threeRows();
    for (int i = 1; i <= 3; ++i) {
        // The expected rows count from 0, the loaded ones from 1.
        const ExpDataRec& want = expected[static_cast<std::size_t>(i - 1)];
        EXPECT_DOUBLE_EQ(ExpData[i].T, want.T);
        EXPECT_DOUBLE_EQ(ExpData[i].P, want.P);
        EXPECT_FLOAT_EQ(ExpData[i].RhoV, want.RhoV);
        EXPECT_FLOAT_EQ(ExpData[i].RhoL, want.RhoL);
        EXPECT_FLOAT_EQ(ExpData[i].Dhv, want.Dhv);
        EXPECT_FLOAT_EQ(ExpData[i].Cp, want.Cp);
        EXPECT_FALSE(ExpData[i].Off);
    }
    EXPECT_EQ(ExpDataFile, path("three.BAQ"));
    EXPECT_EQ(ExpDataDate, "16.12.26");
    EXPECT_EQ(ExpDataComment, "Dampfdruck Propan, Messreihe 1");
    EXPECT_EQ(ExpDataCasNo, "74-98-6");
    EXPECT_EQ(ExpDataSubstance, "PROPANE");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ExpDataFileTest, FiveValuesARowLeaveCpZero)
{
    // The number of values a row follows from the count line: 10 values for 2 rows are five each.
    // The blanks after the commas in the first row must not matter.
    writeFile("five.BAQ", "01.02.03\r\nc\r\n74-98-6     ;PROPANE\r\n2\r\n"
                          "231.1, 101.325, 2.42, 580.9, 19040\r\n250,218,4.98,560.5,18100\r\n");
    // Puts a Cp of 7 into row 1 beforehand, so that the 0 expected there has to be written by the
    // loader and cannot be a leftover.
    setRows({ExpDataRec{false, 1, 1, 1, 1, 1, 7}});
    bool ok = false;
    lade("five.BAQ", ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(ExpDataCount, 2);
    EXPECT_DOUBLE_EQ(ExpData[2].T, 250);
    EXPECT_FLOAT_EQ(ExpData[2].Dhv, 18100);
    EXPECT_EQ(ExpData[1].Cp, 0);
    EXPECT_EQ(ExpData[2].Cp, 0);
}

TEST_F(ExpDataFileTest, LineWithoutSemicolonIsTheCasNumber)
{
    // Here each value stands on its own line, while other tests separate them by commas; both
    // forms are read.
    writeFile("nocolon.BAQ", "d\r\nc\r\n74-98-6\r\n1\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    bool ok = false;
    lade("nocolon.BAQ", ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ExpDataCasNo, "74-98-6");
    EXPECT_EQ(ExpDataSubstance, "");
}

TEST_F(ExpDataFileTest, OtherSubstanceAsksOnceAndLoadsOnYes)
{
    writeFile("three.BAQ", fixture("golden3rows.BAQ"));
    // Ethane is now current while the file is for propane. No must leave the count at 0 and the
    // file path empty; the second attempt with Yes loads the three rows after a single question.
    select(2);
    ui.answers.push_back(MsgAnswer::No);
    bool ok = true;
    lade("three.BAQ", ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(ExpDataCount, 0);
    EXPECT_EQ(ExpDataFile, "") << "a refused file is not the data file";

    ui.messages.clear();
    ui.answers.push_back(MsgAnswer::Yes);
    lade("three.BAQ", ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ExpDataCount, 3);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "You are trying to load a data set \r\nfor a different substance!\r\n\r\nLoad T-p-rho data anyway?");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Question);
}

TEST_F(ExpDataFileTest, SubstanceMissingFromTheDatabaseNeedsACurrentSubstance)
{
    writeFile("x.BAQ", "d\r\nc\r\n50-00-0     ;FORMALDEHYDE\r\n1\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    // Index 0 means that no substance is selected. Yes to the first question is then not enough: a
    // second message asks for a substance and nothing is loaded.
    CurSubstIndex = 0;
    ui.answers.push_back(MsgAnswer::Yes);
    bool ok = true;
    lade("x.BAQ", ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "substance not found in the present database\r\n\r\n    Load data anyway?");
    EXPECT_EQ(ui.messages[1].text, "Load a substance!");
    EXPECT_EQ(ExpDataCount, 0);
}

TEST_F(ExpDataFileTest, JoinAppendsTheNewRows)
{
    // Ten rows with T = 100 are there first. The four new ones go to 11 to 14, so row 10 still has
    // 100, row 11 has 1 and row 14 has 4.
    std::vector<ExpDataRec> ten(10, ExpDataRec{false, 100, 1, 0, 0, 0, 0});
    setRows(ten);
    writeFile("four.BAQ", "d\r\nc\r\n74-98-6     ;PROPANE\r\n4\r\n"
                          "1,1,1,1,1,1\r\n2,2,2,2,2,2\r\n3,3,3,3,3,3\r\n4,4,4,4,4,4\r\n");
    bool ok = false;
    lade("four.BAQ", ok, true);
    ASSERT_TRUE(ok);
    ASSERT_EQ(ExpDataCount, 14);
    EXPECT_DOUBLE_EQ(ExpData[10].T, 100);
    EXPECT_DOUBLE_EQ(ExpData[11].T, 1);
    EXPECT_DOUBLE_EQ(ExpData[14].T, 4);
}

// A bad file leaves the loaded rows, their count and the data-file path (the target of the
// next save) as they were.
TEST_F(ExpDataFileTest, BadFilesChangeNothing)
{
    // Each text breaks one rule. In the mismatch case the count says 3 but there are 12 values,
    // which would be four a row, neither five nor six.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no rows", "d\r\nc\r\n74-98-6     ;PROPANE\r\n0\r\n"},
        {"count not a number", "d\r\nc\r\n74-98-6     ;PROPANE\r\nthree\r\n1\r\n"},
        {"count beyond 32767", "d\r\nc\r\n74-98-6     ;PROPANE\r\n40000\r\n1\r\n"},
        {"count not matching the values", "d\r\nc\r\n74-98-6     ;PROPANE\r\n3\r\n1,2,3,4,5,6\r\n1,2,3,4,5,6\r\n"},
        {"a value not a number", "d\r\nc\r\n74-98-6     ;PROPANE\r\n1\r\n1,2,x,4,5,6\r\n"},
        {"ends early", "d\r\nc\r\n"},
    };
    // Good data and a good path are set once before the loop, so damage done by one case would
    // also show in the cases after it.
    setRows(threeRows());
    ExpDataFile = path("good.BAQ");
    for (const auto& [what, text] : cases) {
        ui.messages.clear();
        writeFile("bad.BAQ", text);
        bool ok = true;
        lade("bad.BAQ", ok);
        EXPECT_FALSE(ok) << what;
        EXPECT_EQ(ExpDataCount, 3) << what;
        EXPECT_DOUBLE_EQ(ExpData.at(3).T, 300.25) << what;
        EXPECT_EQ(ExpDataFile, path("good.BAQ")) << what;
        ASSERT_EQ(ui.messages.size(), 1u) << what;
        EXPECT_EQ(ui.messages[0].title, "Message from Sub LadeBatchFile") << what;
        EXPECT_NE(ui.messages[0].text.find(":\r\n" + path("bad.BAQ") + " (exper. data)"), std::string::npos) << what;
    }
}

TEST_F(ExpDataFileTest, SavingWithoutSubstanceFailsAndKeepsTheOldFile)
{
    setRows(threeRows());
    // Without a current substance the save has to fail before the existing file is touched, so its
    // content must still be "old".
    CurSubstIndex = 0;
    writeFile("old.BAQ", "old");
    EXPECT_FALSE(WriteExperDataFile(path("old.BAQ")));
    EXPECT_EQ(readFile("old.BAQ"), "old");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Error when writing BAQ file");
}

TEST_F(ExpDataFileTest, HeaderPreview)
{
    writeFile("three.BAQ", fixture("golden3rows.BAQ"));
    // The path is passed by reference: the bare name goes in and the full path comes back.
    std::string p = "three.BAQ";
    ExpDataHeader header;
    std::string comment;
    ASSERT_TRUE(ReadExperDataHeader(p, header, comment));
    EXPECT_EQ(p, path("three.BAQ"));
    EXPECT_EQ(header.date, "16.12.26");
    EXPECT_EQ(comment, "Dampfdruck Propan, Messreihe 1");
    EXPECT_EQ(header.substanceText, "PROPANE");
    EXPECT_TRUE(header.countKnown);
    EXPECT_EQ(header.count, 3);

    writeFile("other.BAQ", "d\r\nc\r\n50-00-0     ;FORMALDEHYDE\r\n1\r\n1,2,3,4,5,6\r\n");
    // The header object is used again, so countKnown has to go from true back to false. The
    // substance is not in the database, and the count then stays unknown although the file states
    // 1.
    p = path("other.BAQ");
    ASSERT_TRUE(ReadExperDataHeader(p, header, comment));
    EXPECT_EQ(header.substanceText, "Substance not found in the present database");
    EXPECT_FALSE(header.countKnown);
}

} // namespace
