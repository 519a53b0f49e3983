// The link to the polytropic process calculator: the input file against hand-checked
// fixtures, runs of a stand-in calculator (tests/curves/fake_vestran) through the real
// process runner, and one run of our own VESTRAN_1, whose ideal-gas polytrope ends at
// T2 = T1 (p2 / p1)^((n - 1) / n).
#include "RecordingUi.h"
#include "calculation/test_batch_support.h"
#include "curves/CurveData.h"
#include "curves/PolytropicLink.h"
#include "diagram2d/Diagram.h"
#include "diagram2d/XYPoint.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "vestran/FortranFields.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads in binary, so the CR LF line ends stay in the string and can be compared byte for byte. A
// file that cannot be opened gives an empty string, the same as an empty file; whether a file
// exists has to be asked separately.
std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces what the file held. The stream is a temporary, so it is flushed and closed at the end
// of the statement, before a calculator started next reads the file. A failed write is not
// reported.
void WriteBytes(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// Splits at LF and drops one CR before it, so both kinds of line end give the same lines. A line
// end at the close of the text adds no empty line: "a\r\nb\r\n" gives two.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(0, line.size() - (!line.empty() && line.back() == '\r')));
    return lines;
}

// Every line gets its CR LF, the last one too.
std::string CrLf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// A result file as the calculator writes it: code, column set, rows, 22 end values
// 1..22, the rows "X,Y,Z,W,  i", then the report lines.
std::string ResultFile(int code, int igra, const std::vector<std::array<double, 4>>& rows,
                       const std::vector<std::string>& report)
{
    // The third field is taken from rows.size(), so the head always agrees with the rows here.
    // Tests that need a head or row that is wrong edit the finished text instead.
    std::vector<std::string> lines = {writeIntegerField(code, 3), writeIntegerField(igra, 3),
                                      writeIntegerField(static_cast<long long>(rows.size()), 5)};
    for (int i = 1; i <= 22; ++i)
        lines.push_back(writeE13(i));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string line;
        // A comma follows the fourth value as well, and the row number after it counts from 1 in
        // four columns: the second row ends in ",   2".
        for (double value : rows[i])
            line += writeE13(value) + ",";
        lines.push_back(line + writeIntegerField(static_cast<long long>(i) + 1, 4));
    }
    lines.insert(lines.end(), report.begin(), report.end());
    return CrLf(lines);
}

// Number format with a decimal comma and points between groups of three digits: a stream using it
// writes 1234.5 as 1.234,5. Any number formatted through the global locale would then differ from
// the fixture.
struct GermanNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// The link works on global program state, so SetUp gives each test the same nitrogen request
// (298.15 K, 100 kPa, ideal gas with constant cp) and TearDown puts back what later tests in the
// same program could trip over. Each test also has its own temporary folder, which takes the place
// of the program folder.
class PolytropicLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        ui.folder = folder_.path().toStdString();
        batch_test::ResetWorkingState();
        CurSubstance = SubstanceRecord{};
        CurSubstance.Name = "Nitrogen";
        CurSubstance.M = 28.0134f;
        batch_test::SelectIdealGas();
        batch_test::SetConstantCp(29.1f);
        Diagram = DiagramInfo{};
        Diagram.DiagramType = 1;
        ProcessLine = ProcessLineInfo{};
        ProcessLine.T1 = 298.15;
        ProcessLine.P1 = 100;
        ProcessLine.X2 = 400;
        ProcessLine.Y2 = 500;
        PolytropeEnd.fill(0);
        LastLineEndT = LastLineEndP = 0;
        XYPoints.clear();
        PolytropeMode = 1;
        PolytropeKappa = 1.4;
        PolytropeExponent = 1.3;
        PolytropeAsCalc = false;
        PointsPerCurve = 500;
        RefT = 298.15f;
        RefP = 101.325f;
        RefH = RefS = 0;
        AmbientT = 298.15;
        AmbientP = 101.325;
        ScaleT = ScaleP = 1;
    }
    void TearDown() override
    {
        // SetUp does not touch the time-out, so the value shortened by the time-out test has to be
        // put back here.
        VestranTimeout = std::chrono::milliseconds(50000);
        ProcessLine = ProcessLineInfo{};
        Diagram = DiagramInfo{};
        PolytropeEnd.fill(0);
        XYPoints.clear();
        PolytropeMode = 1;
        PolytropeExponent = 1.0;
        PolytropeKappa = 0;
        VolumeUnit = 0;
        VolumeFactor = EnergyFactor = 1;
        EnergyUnit = 0;
        ScaleT = ScaleP = 1;
        ExpData.clear();
        ResultRows.clear();
    }

    fs::path folder() const { return fs::path(folder_.path().toStdString()); }
    // Links the program under the name the link looks for. create_symlink throws when the name is
    // taken, so a second installation in the same test needs the old link removed first.
    void InstallCalculator(const char* program) { fs::create_symlink(program, folder() / "VESTRAN_1"); }
    // The stand-in calculator with its plan and the result file it hands back.
    void Fake(const std::string& plan, const std::string& answer = "")
    {
        InstallCalculator(FAKE_VESTRAN_PATH);
        WriteBytes(folder() / "FAKE_PLAN.TXT", plan + "\n");
        WriteBytes(folder() / "FAKE_ANSWER.DAT", answer);
    }
    bool CalculatorRan() const { return fs::exists(folder() / "FAKE_RUN.TXT"); }

    RecordingUi ui;
    // The old text and the status -7 are results no test expects, so a run that leaves either of
    // them unset fails the comparison.
    std::string report = "old";
    int status = -7;

private:
    // Qt deletes the folder with everything in it when the fixture object is destroyed.
    QTemporaryDir folder_;
};

// A fixture that is missing reads as an empty string, so a wrong folder shows up as a failed
// comparison and not as a read error.
std::string Fixture(const char* name)
{
    return ReadBytes(fs::path(ORVA_FIXTURES_DIR) / "curves" / name);
}

} // namespace

// The text is built once under the default settings and once with decimal commas in the C++
// locale, in Qt, in the user interface and in the program's own flag. Both must equal the same
// fixture, because the calculator reads decimal points only.
TEST_F(PolytropicLinkTest, InputFileOfAnIdealGasRequestMatchesTheFixtureInEveryLocale)
{
    const std::string expected = Fixture("to_xch_ideal_gas.dat");
    ASSERT_EQ(Lines(expected).size(), 50u);
    std::string text;
    ASSERT_TRUE(ToXchText(text));
    EXPECT_EQ(text, expected);

    // A default-constructed std::locale is a copy of the current global one, kept for putting it
    // back.
    const std::locale saved;
    std::locale::global(std::locale(std::locale::classic(), new GermanNumbers));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ui.separator = ',';
    DecimalComma = true;
    const bool written = WriteToXch();
    // All settings are put back before the first assertion that can leave the test; otherwise a
    // failure would hand the decimal comma on to the tests that follow.
    std::locale::global(saved);
    QLocale::setDefault(QLocale::c());
    DecimalComma = false;
    ASSERT_TRUE(written);
    EXPECT_EQ(ReadBytes(folder() / "TO_XCH.DAT"), expected);
}

// T1 and P1 equal the first two end values, so the line really starts where the last one ended.
TEST_F(PolytropicLinkTest, ContinuedPolytropeStartsFromTheLastEndState)
{
    CurSubstance.Name = "Nitrogen";
    ProcessLine.ContinueLast = true;
    ProcessLine.RangeVar = 1;
    ProcessLine.T1 = 350;
    ProcessLine.P1 = 200;
    PolytropeEnd[1] = 350;
    // The remaining end values are all different (3.5, 4.5, ...), so two that change places no
    // longer match the fixture.
    PolytropeEnd[2] = 200;
    for (int i = 3; i <= PolytropeEndCount; ++i)
        PolytropeEnd[i] = static_cast<float>(i + 0.5);
    PolytropeMode = 2;
    PolytropeAsCalc = true;
    Diagram.DiagramType = 16;
    EnergyUnit = 3;
    EnergyFactor = 1.0 / CurSubstance.M;
    // With the energy factor 1 / 28.0134 these references come to about 100 and 1 per unit of
    // mass.
    RefH = 2801.34;
    RefS = 28.0134;
    std::string text;
    ASSERT_TRUE(ToXchText(text));
    EXPECT_EQ(text, Fixture("to_xch_continued.dat"));
}

// Each line of the input file has a fixed meaning by its position, so a line break inside the name
// would shift all that follow. CR and LF become one blank each, which gives the two blanks after
// "than", and the count stays at 50.
TEST_F(PolytropicLinkTest, ControlCharactersOfTheNameBecomeBlanks)
{
    CurSubstance.Name = "\xC3\x84than\r\nX\t1"; // "Äthan", CR LF, "X", TAB, "1"
    std::string text;
    ASSERT_TRUE(ToXchText(text));
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines[1], "\xC4than  X 1"); // Windows-1252
    EXPECT_EQ(lines[2], " 1 ");
}

// Rows arrive in the calculator's units and are stored scaled: v = 0.5 times 1 / 0.2 gives 2.5, p
// = 1000 times 1 / 5000 gives 0.2. The 1e40 in the second row is beyond the range of a float and
// must be cut to 1e37.
TEST_F(PolytropicLinkTest, CurveFromTheCalculatorArrivesInReducedUnits)
{
    const double vc = 0.2, pc = 5000;
    VolumeUnit = 2;
    VolumeFactor = 1 / vc;
    ScaleP = static_cast<float>(1 / pc);
    ProcessLine.ContinueLast = true;
    std::string answer = ResultFile(0, 1, {{0.5, 1000, 300, 0}, {1.0, 500, 1e40, 0}, {2.0, 250, 290, 0}},
                                    {".", " Results", "."});
    // Fortran drops the E when the exponent needs three digits, so 0.1000000+101 means 0.1 x
    // 10^101. The replacement has the same 13 characters, and the first match is the end value 3,
    // which stands before the rows.
    answer.replace(answer.find("0.3000000E+01"), 13, "0.1000000+101"); // end value 3: 1E100
    Fake("answer", answer);
    // The working directory belongs to the whole process, so a run must leave it as it was.
    const fs::path before = fs::current_path();
    RunVestran(report, status);

    ASSERT_EQ(status, 0);
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_EQ(ReadBytes(folder() / "FAKE_RUN.TXT").substr(ReadBytes(folder() / "FAKE_RUN.TXT").find(' ')),
              " 0\n"); // started without arguments
    EXPECT_EQ(Lines(ReadBytes(folder() / "TO_XCH.DAT"))[7], " 1 ");
    // The line directly after the rows is not part of the report, and each line taken has CR LF
    // put before it.
    EXPECT_EQ(report, "\r\n Results\r\n.");
    // Entry 0 is a head and not a point: x holds the number of rows, Off the negative column set.
    // Three rows therefore make four entries.
    ASSERT_EQ(XYPoints.size(), 4u);
    EXPECT_EQ(XYPoints[0].x, 3);
    EXPECT_EQ(XYPoints[0].Off, -1);
    EXPECT_FLOAT_EQ(XYPoints[1].x, 0.5f * 5);
    EXPECT_NEAR(XYPoints[1].y, 1000 / pc, 1e-7);
    EXPECT_FLOAT_EQ(XYPoints[1].Off, 300);
    EXPECT_FLOAT_EQ(XYPoints[2].Off, 1e37f);
    EXPECT_FLOAT_EQ(PolytropeEnd[1], 1);
    EXPECT_FLOAT_EQ(PolytropeEnd[3], 1e37f);
    EXPECT_FLOAT_EQ(PolytropeEnd[22], 22);
    EXPECT_FLOAT_EQ(LastLineEndT, 290); // Z and Y of the last row, before the rescaling
    EXPECT_FLOAT_EQ(LastLineEndP, 250);
    EXPECT_TRUE(ui.messages.empty());
}

// With a code other than 0 no rows or end values are read: the two marker points and the cleared
// end values must stay as they are.
TEST_F(PolytropicLinkTest, ReturnCodeOfTheCalculatorComesWithItsReport)
{
    XYPoints.assign(2, XYPoint{7, 7, 0, 0});
    Fake("answer", CrLf({"  3", "  1", ".", " Failure text"}));
    RunVestran(report, status);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(report, "\r\n.\r\n Failure text");
    EXPECT_EQ(XYPoints.size(), 2u);
    EXPECT_EQ(PolytropeEnd[1], 0);
}

// The last end state is preset to 123 and 456, so the zeros show that it is cleared and not merely
// left alone. The five old points shrink to the head entry with a count of 0.
TEST_F(PolytropicLinkTest, ZeroRowsLeaveNoStartForAContinuingLine)
{
    ProcessLine.ContinueLast = true;
    LastLineEndT = 123;
    LastLineEndP = 456;
    XYPoints.assign(5, XYPoint{7, 7, 0, 0});
    Fake("answer", ResultFile(0, 1, {}, {".", " Report"}));
    RunVestran(report, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(LastLineEndT, 0);
    EXPECT_EQ(LastLineEndP, 0);
    ASSERT_EQ(XYPoints.size(), 1u);
    EXPECT_EQ(XYPoints[0].x, 0);
}

// No calculator is installed in the folder here. Its absence is found before the input file is
// written, so no TO_XCH.DAT is left behind.
TEST_F(PolytropicLinkTest, MissingCalculatorIsReportedAndNothingIsWritten)
{
    RunVestran(report, status);
    EXPECT_EQ(status, 10);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "File VESTRAN_1.EXE not found in in ORVA directory");
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(fs::exists(folder() / "TO_XCH.DAT"));
}

// The state at point 1 has to be found before TO_XCH.DAT is opened for writing, since opening it
// first would already have emptied the old request.
TEST_F(PolytropicLinkTest, NoStateAtPointOneStartsNothingAndKeepsTheOldInput)
{
    PolytropeMode = 2;
    ProcessLine.P1 = 0; // the ideal gas has no state there
    Fake("answer", ResultFile(0, 1, {{1, 2, 3, 0}}, {"."}));
    WriteBytes(folder() / "TO_XCH.DAT", "old request");
    RunVestran(report, status);
    EXPECT_EQ(status, 10);
    EXPECT_FALSE(CalculatorRan());
    EXPECT_EQ(ReadBytes(folder() / "TO_XCH.DAT"), "old request");
}

// A directory of the same name cannot be opened as a file. The failure must stop the run, as the
// calculator would have no input, and the directory must still be there afterwards.
TEST_F(PolytropicLinkTest, InputFileThatCannotBeWrittenStartsNothing)
{
    Fake("answer", ResultFile(0, 1, {{1, 2, 3, 0}}, {"."}));
    fs::create_directory(folder() / "TO_XCH.DAT"); // takes the file's place
    RunVestran(report, status);
    EXPECT_EQ(status, 10);
    EXPECT_FALSE(CalculatorRan());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "error to_XCH");
    EXPECT_FALSE(ui.messages[0].text.empty());
    EXPECT_TRUE(fs::is_directory(folder() / "TO_XCH.DAT"));
}

TEST_F(PolytropicLinkTest, CalculatorThatNeverEndsIsKilledAtTheTimeOut)
{
    VestranTimeout = std::chrono::milliseconds(3000);
    Fake("hang");
    RunVestran(report, status);
    EXPECT_EQ(status, 100);
    ASSERT_TRUE(CalculatorRan());
    std::istringstream run(ReadBytes(folder() / "FAKE_RUN.TXT"));
    pid_t pid = 0;
    run >> pid;
    ASSERT_GT(pid, 0);
    errno = 0;
    // Signal 0 sends nothing and only looks the process up. ESRCH means that it has ended and has
    // also been waited for; a zombie would still be found.
    EXPECT_EQ(kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

// An end without the marker gives the same status as a time-out, 100.
TEST_F(PolytropicLinkTest, CalculatorEndingWithoutMarkerGivesNoAnswer)
{
    Fake("no-marker");
    RunVestran(report, status);
    EXPECT_EQ(status, 100);
    EXPECT_TRUE(CalculatorRan());
}

TEST_F(PolytropicLinkTest, BadResultFilesAreReadErrorsThatChangeNothing)
{
    struct Case {
        const char* name;
        std::string file;
        int status;
        const char* description;
    };
    std::string truncated = ResultFile(0, 1, {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}}, {});
    // 7 is also one of the end values, so the last match is needed to cut the file at the third
    // row, while the head still promises three.
    truncated.resize(truncated.rfind("0.7000000E+01"));
    std::string tooMany = ResultFile(0, 1, {}, {"."});
    // The first run of four blanks and a zero is the row count, as the two fields before it are
    // only three wide.
    tooMany.replace(tooMany.find("    0"), 5, "100001");
    std::string notANumber = ResultFile(0, 1, {{1, 2, 3, 0}}, {"."});
    // Fortran fills a field with asterisks when the number does not fit. The first match is end
    // value 5.
    notANumber.replace(notANumber.find("0.5000000E+01"), 13, "*************");
    std::string wrongRow = ResultFile(0, 1, {{1, 2, 3, 0}, {4, 5, 6, 0}}, {"."});
    // Gives the second row the number 3, so the rows no longer count up by one.
    wrongRow.replace(wrongRow.rfind("   2"), 4, "   3");
    const std::vector<Case> cases = {
        {"truncated", truncated, 62, "Input past end of file"},
        {"too many rows", tooMany, 6, "Overflow"},
        {"value no number", notANumber, 13, "Type mismatch"},
        {"row out of order", wrongRow, 13, "Type mismatch"},
        {"empty", "", 62, "Input past end of file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fake() links the calculator again for each case and would throw on the link of the case
        // before.
        fs::remove(folder() / "VESTRAN_1");
        ui.messages.clear();
        XYPoints.assign(2, XYPoint{7, 7, 0, 0});
        PolytropeEnd.fill(0);
        Fake("answer", c.file);
        RunVestran(report, status);
        EXPECT_EQ(status, c.status);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "Call from read_from_XCH");
        EXPECT_EQ(ui.messages[0].text, c.description);
        EXPECT_EQ(XYPoints.size(), 2u);
        EXPECT_EQ(PolytropeEnd[1], 0);
    }
}

// The marker says that the calculator has finished, so this is no longer a missing answer (100)
// but a file that cannot be found (53).
TEST_F(PolytropicLinkTest, CalculatorWithoutResultFileIsAReadError)
{
    Fake("marker-only");
    RunVestran(report, status);
    EXPECT_EQ(status, 53);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "File not found");
}

// The calculator takes the logarithm of the reference pressure: an unset one (0, as projects
// keep it) goes as the normal pressure that the engine reads it as.
TEST_F(PolytropicLinkTest, UnsetReferencePressureGoesAsNormalPressure)
{
    RefP = 0;
    std::string text;
    ASSERT_TRUE(ToXchText(text));
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines[41], ".1013250E+03");
}

// With n equal to kappa the polytrope is the isentrope: 5^(0.4 / 1.4) = 1.58382, times 300 K gives
// 475.146 K.
TEST_F(PolytropicLinkTest, OurCalculatorComputesTheIdealGasIsentrope)
{
    InstallCalculator(VESTRAN_PATH);
    ProcessLine.T1 = 300;
    ProcessLine.P1 = 100;
    ProcessLine.Y2 = 500;
    ProcessLine.ContinueLast = true;
    PolytropeExponent = PolytropeKappa = 1.4;
    Diagram.DiagramType = 5; // p over T: rows T, p, v
    RunVestran(report, status);

    ASSERT_EQ(status, 0) << report;
    const double T2 = 300 * std::pow(5.0, 0.4 / 1.4); // 475.146 K
    // The 166 rows and the head entry.
    ASSERT_EQ(XYPoints.size(), 167u);
    EXPECT_EQ(XYPoints[0].x, 166);
    EXPECT_EQ(XYPoints[0].Off, -3);
    EXPECT_NEAR(XYPoints[1].x, 300, 0.1);
    EXPECT_NEAR(XYPoints[166].x, T2, 0.1);
    EXPECT_NEAR(XYPoints[166].y, 500, 0.01);
    EXPECT_NEAR(PolytropeEnd[1], T2, 0.1);
    EXPECT_NEAR(LastLineEndT, T2, 0.1);
    EXPECT_NEAR(LastLineEndP, 500, 0.01);
    EXPECT_NE(report.find("Results of the polytropic calculation 1 -> 2"), std::string::npos);
    EXPECT_TRUE(ui.messages.empty());
}
