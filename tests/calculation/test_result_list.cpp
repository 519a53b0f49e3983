// The result list: byte-exact result files against the hand-written fixtures of
// tests/tools/make_result_list_fixtures.py, the locale's decimal separator, percent texts,
// the second section's values and the file name rules.
#include "calculation/CalculationData.h"
#include "calculation/ResultList.h"
#include "calculation/ResultListOutput.h"
#include "common/FilePaths.h"
#include "engine/Cp1252.h"
#include "engine/ModelNames.h"
#include "RecordingUi.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Binary mode keeps CR LF and bytes above 127 as they are. A file that cannot be opened gives an
// empty string, so a lost fixture shows up as a failed comparison.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Fixture(const std::string& name)
{
    return ReadBytes(std::string(ORVA_FIXTURES_DIR) + "/result_list/" + name);
}

// A quantity left at 0 counts as not measured and gets no deviation.
ExpDataRec Measured(double T, double p, float rhoV = 0, float rhoL = 0, float dhv = 0)
{
    ExpDataRec row;
    row.T = T;
    row.P = p;
    row.RhoV = rhoV;
    row.RhoL = rhoL;
    row.Dhv = dhv;
    return row;
}

// Counterpart of Measured for the calculated side, with 0 for a quantity that was not calculated.
ResultRow Calculated(const std::string& phase, float T, float p, float rhoV = 0, float rhoL = 0, float dhv = 0)
{
    ResultRow row;
    row.Phase = phase;
    row.TCalc = T;
    row.PCalc = p;
    row.RhoVCalc = rhoV;
    row.RhoLCalc = rhoL;
    row.DhvCalc = dhv;
    return row;
}

// A source with a fixed date, so the list is the same on every run. Its rows are marked as not
// calculated until a test fills them.
ResultListSource Source(int calcType, const std::string& title, int rows)
{
    ResultListSource s;
    s.date = QDate(2026, 3, 5);
    s.substance = "Propane";
    s.title = title;
    s.calcType = calcType;
    s.eosNo = 2;
    s.modelSummary = "vdW";
    s.expDataCount = rows;
    // Data sets count from 1, so three rows need four entries; entry 0 stays unused here.
    s.measured.assign(static_cast<std::size_t>(rows) + 1, ExpDataRec{});
    ResultRow notCalculated;
    notCalculated.Phase = PhaseNoResult;
    s.results.assign(static_cast<std::size_t>(rows) + 1, notCalculated);
    return s;
}

// Rows 1 to 3 with deviations 12 % (T), 0.5 % (p) in row 1, row 2 not calculated, 500 %
// (rho(V)) and 600 % (rho(L)) in row 3, whose enthalpy of vaporisation 2.5 has no measured
// value.
ResultListSource DeviationsSource()
{
    ResultListSource s = Source(1, " T, rho(V)  => p", 3);
    s.expDataFile = "C:\\DATA\\PROPANE.BAQ";
    s.measured[1] = Measured(100, 1000);
    s.measured[2] = Measured(200, 2000);
    s.measured[3] = Measured(300, 3000, 10, 100);
    s.results[1] = Calculated(PhaseVapour, 112, 1005);
    // (60 - 10)/10 is exactly 500 %, the first deviation printed as "(dev.> 500%!)", and (700 -
    // 100)/100 is 600 %, beyond it.
    s.results[3] = Calculated(PhaseBoth, 0, 0, 60, 700, 2.5f);
    return s;
}

ResultListSource FunctionsSource()
{
    ResultListSource s = Source(8, " thermodynamic functions Fu(T) (GLOBAL calculation)", 1);
    s.measured[1] = Measured(300, 100);
    ResultRow& r = s.results[1];
    r.Phase = PhaseVapour;
    // The values are exact in single precision, so the printed digits do not depend on rounding in
    // the record.
    r.FuncH = 12345.5f;
    r.FuncS = 170.25f;
    r.FuncG = -38730;
    r.FuncEH = 1.5f;
    r.FuncEU = -0.25f;
    return s;
}

// One vapour row whose entry k of the second section holds 100 + k.
ResultListSource SecondSectionSource()
{
    ResultListSource s = Source(3, " T, p => rho", 1);
    s.withFunctions = true;
    s.measured[1] = Measured(300, 100);
    ResultRow& r = s.results[1];
    // Replaces the whole row, so it has to come before the fields set below.
    r = Calculated(PhaseVapour, 0, 0, 2);
    // A nonzero extended state is what brings the row into the second section.
    r.ExtT = 300;
    r.ExtP = 100;
    r.ExtV = 24.5f;
    // Index of the vapour in the phase arrays; index 0 is the other phase and stays empty.
    constexpr int V = 1;
    // Derivs[V][1] to [6] are entries 0 to 5, hence i - 1.
    for (int i = 1; i <= 6; ++i)
        r.Derivs[V][i] = 100.0f + static_cast<float>(i - 1);
    // Derivs2 continues at 6 plus its index: 1, 4 and 5 become entries 7, 10 and 11. Entries 6, 8
    // and 9 are left at 0.
    r.Derivs2[V][1] = 107;
    r.Derivs2[V][4] = 110;
    r.Derivs2[V][5] = 111;
    // Residual[V][0] to [10] are entries 12 to 22.
    for (int j = 0; j <= 10; ++j)
        r.Residual[V][j] = 112.0f + static_cast<float>(j);
    // Mech[V][1] to [3] are entries 23 to 25, the end of the numbering.
    for (int i = 1; i <= 3; ++i)
        r.Mech[V][i] = 122.0f + static_cast<float>(i);
    return s;
}

// The lists are built in UTF-8, while the fixtures hold Windows-1252 bytes, so the text is
// converted before it is compared.
std::string FileBytes(const ResultListSource& source)
{
    return Utf8ToCp1252(ResultListText(ResultListLines(source, ListForm::File)));
}

// Fills the model name tables before each test. gtest builds a new fixture object per test, so the
// messages recorded in ui start empty.
class ResultListTest : public ::testing::Test {
protected:
    void SetUp() override { FillModelNameTables(); }
    RecordingUi ui;
};

TEST_F(ResultListTest, DeviationsListMatchesTheFixture)
{
    EXPECT_EQ(FileBytes(DeviationsSource()), Fixture("deviations.LST"));
}

TEST_F(ResultListTest, ThermodynamicFunctionsListEndsAfterTheRows)
{
    EXPECT_EQ(FileBytes(FunctionsSource()), Fixture("functions.LST"));
}

TEST_F(ResultListTest, SecondSectionListsTheEntriesOfTheVapour)
{
    const std::string bytes = FileBytes(SecondSectionSource());
    EXPECT_EQ(bytes, Fixture("second_section.LST"));
    // the title's underline: 53 bytes 196
    EXPECT_NE(bytes.find(std::string(53, '\xC4') + "\r\n"), std::string::npos);
}

TEST_F(ResultListTest, SecondSectionLeavesOutRowsWithoutExtendedState)
{
    ResultListSource s = SecondSectionSource();
    // The heading of the section still appears, but no data set is listed under it.
    s.results[1].ExtT = s.results[1].ExtP = 0;
    const std::string text = ResultListText(ResultListLines(s, ListForm::File));
    EXPECT_NE(text.find("derivatives and thermodynamic functions"), std::string::npos);
    EXPECT_EQ(text.find("for data set"), std::string::npos);
}

TEST_F(ResultListTest, DecimalCommaForNumbersButNotForPercentTexts)
{
    ResultListSource s = DeviationsSource();
    s.decimalSeparator = ',';
    // Difference 5.5 on 1000, that is .55 %. Row 3 has no calculated p, so the mean for p is the
    // same .55, and the two texts differ only in their separator.
    s.results[1].PCalc = 1005.5f; // 0.55 %
    const std::string text = ResultListText(ResultListLines(s, ListForm::File));
    EXPECT_NE(text.find(" 1005,5 "), std::string::npos);
    EXPECT_NE(text.find(" 5,5 "), std::string::npos);
    EXPECT_NE(text.find("(.55 %)"), std::string::npos);
    EXPECT_NE(text.find(" ,55 %"), std::string::npos); // the mean
    EXPECT_EQ(text.find("(,55 %)"), std::string::npos);
}

TEST_F(ResultListTest, PercentTexts)
{
    struct Case {
        double deviation;
        const char* text;
    };
    // Whole numbers keep the point and values below 1 have no leading zero. The limit is tested
    // from both sides: 499.994 is still printed as a number, 500 is not.
    for (const Case& c : {Case{12, "(12. %)"}, Case{0.5, "(.5 %)"}, Case{499.994, "(499.99 %)"},
                          Case{500, "(dev.> 500%!)"}, Case{600, "(dev.> 500%!)"}, Case{-3.25, "(-3.25 %)"}})
        EXPECT_EQ(PercentText(c.deviation), c.text) << c.deviation;
}

TEST_F(ResultListTest, EnthalpyOfVaporizationIsWholeHalvesToEven)
{
    ResultListSource s = Source(1, "t", 2);
    s.measured[1] = Measured(100, 1000);
    s.measured[2] = Measured(100, 1000, 0, 0, 10);
    // 3.5 goes to 4, but 12.5 goes to 12 and the difference 2.5 to 2; rounding halves up would
    // give 13 and 3.
    s.results[1] = Calculated(PhaseVapour, 0, 0, 0, 0, 3.5f);
    s.results[2] = Calculated(PhaseVapour, 0, 0, 0, 0, 12.5f); // difference 2.5 -> 2
    const std::vector<ListLine> lines = ResultListLines(s, ListForm::File);
    const std::string text = ResultListText(lines);
    EXPECT_NE(text.find("   " + PhaseVapour + std::string(53, ' ') + " 4 \r\n"), std::string::npos);
    EXPECT_NE(text.find("   " + PhaseVapour + std::string(53, ' ') + " 12 \r\n"), std::string::npos);
    EXPECT_NE(text.find(std::string(59, ' ') + " 2 \r\n"), std::string::npos);
    // The percentage comes from the unrounded difference: 2.5/10 is 25 %, whereas the printed 2
    // would give 20 %.
    EXPECT_NE(text.find(std::string(59, ' ') + "(25. %)\r\n"), std::string::npos);
}

TEST_F(ResultListTest, PrintedListUsesItsOwnColumnsLabelsAndDrawnRules)
{
    const std::vector<ListLine> lines = ResultListLines(SecondSectionSource(), ListForm::Printer);
    // Collected over all lines, since the test asks whether these items occur, not in which order.
    bool boldTitle = false, squaredLabel = false, wideRule = false, fileRule = false;
    for (const ListLine& line : lines) {
        wideRule = wideRule || (line.isRule() && line.ruleColumn == 10 && line.ruleWidth == 90);
        for (const ListItem& item : line.items) {
            boldTitle = boldTitle || (item.bold && item.text == "ORVA: Results of Calculation" && item.column == 32);
            squaredLabel = squaredLabel || item.text == "       d2p/dV\u00b2";
            // The file's rule of 70 equals signs must not reach the printer, which gets drawn
            // rules with a column and width instead.
            fileRule = fileRule || item.text == std::string(70, '=');
        }
    }
    EXPECT_TRUE(boldTitle);
    EXPECT_TRUE(squaredLabel);
    EXPECT_TRUE(wideRule);
    EXPECT_FALSE(fileRule);
}

TEST_F(ResultListTest, SecondSectionEntriesComeFromTheRecordFields)
{
    // A copy, because the source is a temporary that is gone after this statement; a reference
    // into its rows would dangle.
    const ResultRow r = SecondSectionSource().results[1];
    // Entry k must read 100 + k, so a mix-up between two fields shows which one was read.
    for (int k : {0, 1, 2, 3, 4, 5, 7, 10, 11, 12, 15, 22, 23, 24, 25})
        EXPECT_EQ(PhaseValue(r, k, 1), 100.0f + static_cast<float>(k)) << k;
    for (int k : {6, 8, 9})
        EXPECT_EQ(PhaseValue(r, k, 1), 0.0f) << k;
    // Phase 0 was never filled, so its entry 0 is 0 although the vapour's is 100.
    EXPECT_EQ(PhaseValue(r, 0, 0), 0.0f);
}

TEST_F(ResultListTest, FileNames)
{
    const std::string folder = DataFolder();
    // A name without an extension gets .LST if it has at most 8 characters; "LONGNAME9" has 9 and
    // stays. The path typed by the user counts too: "/tmp/RUN" has 8 characters, "/tmp/x/RUN" has
    // 10.
    EXPECT_EQ(ResultFilePath("RUN1"), JoinPath(folder, "RUN1.LST"));
    EXPECT_EQ(ResultFilePath("LPT1"), JoinPath(folder, "LPT1.LST"));
    EXPECT_EQ(ResultFilePath("LONGNAME9"), JoinPath(folder, "LONGNAME9"));
    EXPECT_EQ(ResultFilePath("a.txt"), JoinPath(folder, "a.txt"));
    EXPECT_EQ(ResultFilePath("/tmp/RUN"), "/tmp/RUN.LST");
    EXPECT_EQ(ResultFilePath("/tmp/x/RUN"), "/tmp/x/RUN"); // the whole name counts
}

TEST_F(ResultListTest, WrittenFileHoldsTheListInWindows1252)
{
    // The folder is deleted with its contents when dir goes out of scope.
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("DEV.LST")).toStdString();
    ASSERT_TRUE(WriteResultFile(path, DeviationsSource()));
    EXPECT_EQ(ReadBytes(path), Fixture("deviations.LST"));
    // A successful write is silent.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ResultListTest, UnwritableFolderGivesOutputError)
{
    // /proc takes no new files, whoever runs the test.
    EXPECT_FALSE(WriteResultFile("/proc/ORVA_TEST.LST", DeviationsSource()));
    // ASSERT, because the lines below index the first message.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Output Error");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
}

} // namespace
