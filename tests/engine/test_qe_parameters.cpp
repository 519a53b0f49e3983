/*
 * Follows the parameters of equations 7 and 8 along their whole way: the input text for an
 * external program, its run in a working folder, the reading of its result file, and the constants
 * and pressures computed from it. The engine keeps its state in globals such as CurSubstance,
 * VpEqCode, EosNo and QeParams, so the fixture sets up the substance and the equation before a
 * test calls the engine. Small shell scripts take the program's place and write chosen results or
 * fail on purpose, while RecordingUi collects the messages. The last tests run the process runner
 * alone, with real processes, and need a POSIX system with /proc.
 */
#include "RecordingUi.h"
#include "engine/CubicEos.h"
#include "engine/EosConstants.h"
#include "engine/ProcessRunner.h"
#include "engine/QeParameters.h"
#include "engine/StateTp.h"
#include "test_eos_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

using namespace eos_test;
namespace fs = std::filesystem;

namespace {


// Binary mode keeps the carriage returns that the comparisons depend on. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& path, const std::string& text)
{
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a program reads or executes it.
    std::ofstream(path, std::ios::binary) << text;
}

// An executable shell script standing in for the parameter program.
void WriteProgram(const fs::path& folder, const std::string& body)
{
    const fs::path program = folder / "tenrix";
    WriteFile(program, "#!/bin/sh\n" + body + "\n");
    // The execute permission is what allows the script to be started; a newly written file does
    // not have it.
    fs::permissions(program, fs::perms::owner_all);
}

// Propane with its Wagner vapour pressure and Rackett liquid density (data/substances.csv).
void SetPropaneCorrelations()
{
    // SetPropane comes first and fills the basic record; the two correlations are then put on top
    // of it.
    SetPropane();
    CurSubstance.RhoL = {0, 60.66231692f, 0.27453f, 0.29359f, 0, 0, 0, 369.83f, 86, 369};
    CurSubstance.Wagner = {-6.76368f, 1.55481f, -1.5872f, 2.5f, -2.024f, 5, 0, 0, 369.85f, 4247, 86, 369};
    VpEqCode = "WAG";
}

// Every test gets a folder named after itself, so result files left by one are not found by
// another.
class QeParametersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetPropaneCorrelations();
        SelectEos(7);
        ui.folder = folder.path.string();
    }
    // VpEqCode is global and would otherwise carry over into tests that do not set it.
    void TearDown() override { VpEqCode.clear(); }
    TempFolder folder{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    RecordingUi ui;
};

} // namespace

TEST_F(QeParametersTest, InputFileOfAWagnerSubstanceIsByteExact)
{
    // The comparison covers line ends, blanks and the form of the numbers, so a change of any of
    // these fails even when the values agree.
    EXPECT_EQ(QeInputFileText(), ReadFile(fs::path(ORVA_FIXTURES_DIR) / "eos/qepar_propane_wagner.tmp"));
}

TEST_F(QeParametersTest, InputFileWithoutAKnownVapourPressureCodeHasFiveLines)
{
    // An unknown code leaves out the sixth line, the one with the coefficients, and the last
    // number of the "0,1,0" line becomes 0.
    VpEqCode = "";
    EosNo = 8;
    const std::string text = QeInputFileText();
    // Equation 8 is announced by 11 in the first line, the same number that opens its result file
    // further below.
    EXPECT_EQ(text.substr(0, 4), "11\r\n");
    EXPECT_NE(text.find("\r\n0,1,0\r\n"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
}

TEST_F(QeParametersTest, FrostKalkwarfLineJoinsTheRangeWithoutBlanksAfterTheCommas)
{
    VpEqCode = "KFW";
    CurSubstance.FrostKalkwarfVdW = {1.5f, -100, 0, 2, 0.5f, 2, 0, 0, 0, 0, 0};
    CurSubstance.Ttp = 85.5f;
    const std::string text = QeInputFileText();
    // The search starts three characters before the end, which skips the closing line end at size
    // - 2 and finds the one before it. Adding 2 steps over that pair to the start of the last
    // line.
    const std::string line6 = text.substr(text.rfind("\r\n", text.size() - 3) + 2);
    // The third coefficient is 0 in the record but appears as 273.15. The last two fields of the
    // record are 0 as well, and the range is written from Ttp = 85.5 to 369.83.
    EXPECT_EQ(line6, ".15000000E+01, -.10000000E+03, .27315000E+03, .20000000E+01, .50000000E+00, "
                     ".20000000E+01, .00000000E+00, .00000000E+00, .00000000E+00, 0.00000000E+00,"
                     ".85500000E+02 ,.36983000E+03\r\n");
    EXPECT_NE(text.find("\r\n0,1,2\r\n"), std::string::npos);
}

TEST_F(QeParametersTest, AlphaFunctionAndVolumesAtTheCriticalTemperature)
{
    // The record starts with zeros, and only the entries that QeParamsAtT needs are filled,
    // without any program run.
    QeParamRecord rec{};
    rec[QePos::Ac] = 1000;
    rec[QePos::TempFactor] = 0.3;
    rec[QePos::Alpha1] = 0.5;
    rec[QePos::Alpha2] = 0.2;
    rec[QePos::Alpha3] = 0.1;
    rec[QePos::OmegaB] = 0.08;
    rec[QePos::U] = 2;
    // b is OmegaB R Tc / pc with pc = 4248. At Tc itself the temperature terms vanish, so a must
    // equal Ac exactly, for both equations.
    const double Tc = 369.83, b = 0.08 * R * Tc / 4248;
    for (int eosNo : {7, 8}) {
        EosNo = eosNo;
        double a = 0, bb = 0, c = 0, d = 0;
        QeParamsAtT(Tc, rec, a, bb, c, d);
        EXPECT_EQ(a, 1000);
        EXPECT_NEAR(bb, b, 1e-15);
        // Sum and product are tested instead of c and d themselves, so it does not matter which of
        // the two roots is called c.
        EXPECT_NEAR(c + d, 2 * b, 1e-15);      // c + d = u b
        EXPECT_NEAR(c * d, -2 * b * b, 1e-16); // c d = -u b^2
    }
    // Equation 8 below Tc: b, c, d shrink by 1 - q1 (1 - Tr)^2; a from the full alpha form.
    const double T = 0.6 * Tc, s = std::pow(0.6, 0.75), x = 1 - s;
    double a = 0, b8 = 0, c = 0, d = 0;
    QeParamsAtT(T, rec, a, b8, c, d);
    // With Tr = 0.6 the reduction of b is 0.3 times 0.4 squared, or 0.048, so b falls to 0.952 of
    // its value at Tc.
    const double w = 1 + 0.5 * x + (0.2 + 0.1 * x) * x * (0.76528558 - s);
    EXPECT_NEAR(a, 1000 * w * w, 1e-9);
    EXPECT_NEAR(b8, b * (1 - 0.3 * 0.16), 1e-15);
    // Another equation: only a is written.
    EosNo = 6;
    // The -1 is a marker: it must still stand after the call, which shows that b was left alone.
    double b6 = -1;
    QeParamsAtT(1.2 * Tc, rec, a, b6, c, d);
    // At 1.2 Tc only Alpha1 enters: 1.2^0.75 is about 1.1465, the bracket about 0.9267, and a
    // about 859.
    EXPECT_NEAR(a, 1000 * std::pow(1 + 0.5 * (1 - std::pow(1.2, 0.75)), 2), 1e-9);
    EXPECT_EQ(b6, -1);
}

// Omega_a, Omega_b and u for zeta_c = 0.3 from the critical conditions of the equation
// family, solved independently (eos_reference.txt).
TEST_F(QeParametersTest, ConstantsFromAResultFileMeetTheCriticalConditions)
{
    // The script writes to a relative name, so the file lands in the right place only if the
    // runner starts it in the working folder. The items are spread over three lines, and line ends
    // separate them just as commas do.
    WriteProgram(folder.path, "printf '10\\r\\n\"74-98-6\"\\r\\n0.5, 0.25, 0.125, 0.3\\r\\n' > PARAM_QE.DAT");
    // The file for equation 7 has no temperature factor. The 9 would survive if the engine did not
    // set that entry to 0 itself.
    QeParams[QePos::TempFactor] = 9;
    int err = 0;
    CalcEosConstants(7, err);
    ASSERT_EQ(err, 0);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(QeParams[QePos::Alpha1], 0.5);
    EXPECT_EQ(QeParams[QePos::Alpha2], 0.25);
    EXPECT_EQ(QeParams[QePos::Alpha3], 0.125);
    EXPECT_EQ(QeParams[QePos::ZetaC], 0.3);
    EXPECT_EQ(QeParams[QePos::TempFactor], 0);
    EXPECT_NEAR(QeParams[QePos::OmegaA], 0.500001249528363, 1e-12);
    EXPECT_NEAR(QeParams[QePos::OmegaB], 0.0937011871510948, 1e-12);
    EXPECT_NEAR(QeParams[QePos::U], 2.06722233773568, 1e-11);
    EXPECT_NEAR(QeParams[QePos::Ac], 0.500001249528363 * R * R * 369.83 * 369.83 / 4248, 1e-6);
    // The critical volume follows from zeta_c alone: 0.3 R Tc / pc is about 0.217, and the molar
    // mass 44.0956 divided by it gives a density of about 203.
    EXPECT_NEAR(VcCalc, 0.3 * R * 369.83 / 4248, 1e-12);
    EXPECT_NEAR(RhoCCalc, 44.0956f / VcCalc, 1e-9);
    EXPECT_EQ(AlphaType, 1);
    // qepar.tmp was left for the program in its folder
    EXPECT_EQ(ReadFile(folder.path / "qepar.tmp"), QeInputFileText());
}

// Equation 8 at Tc: p(vc) = pc and dp/dv = 0 at vc = zeta R Tc / pc for any zeta_c.
TEST_F(QeParametersTest, EquationEightHasTheSubstancesCriticalPoint)
{
    EosNo = 8;
    // Equation 8 has a result file name of its own and a seventh item, which goes to TempFactor.
    WriteProgram(folder.path, "printf '11,\"x\",0.6,0.1,0.05,0.27,0.4\\r\\n' > PARA_QE2.DAT");
    int err = 0;
    CalcEosConstants(8, err);
    ASSERT_EQ(err, 0);
    EXPECT_EQ(QeParams[QePos::TempFactor], 0.4);
    const double Tc = 369.83, vc = 0.27 * R * Tc / 4248, h = 1e-4 * vc;
    EXPECT_NEAR(CalcPressureEos(Tc, vc, err) / 4248, 1, 1e-10);
    // A central difference over 1e-4 of vc. Its error falls with the square of the step, which
    // leaves room below the limit of 1e-6 once the slope is made dimensionless with vc / pc.
    const double slope = (CalcPressureEos(Tc, vc + h, err) - CalcPressureEos(Tc, vc - h, err)) / (2 * h);
    EXPECT_LT(std::fabs(slope) * vc / 4248, 1e-6);
}

// The first message comes from the run and the second from CalcEosConstants, which adds its own
// after the failure. RunQeParameterProgram alone, as in the next test, shows just the first.
TEST_F(QeParametersTest, WithoutTheProgramBothMessagesAppearAndErrIsThree)
{
    int err = 0;
    CalcEosConstants(7, err);
    EXPECT_EQ(err, 3);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "No parameter-file generated.");
    EXPECT_EQ(ui.messages[1].text, "Error - EOS-parameter calculation (Dorak-Qe model)");
    for (const auto& m : ui.messages) {
        EXPECT_EQ(m.title, "Execution not possible");
        EXPECT_EQ(m.icon, MsgIcon::Critical);
    }
    // After a failure the derived constants are zeroed, so values of an earlier calculation cannot
    // be taken for results.
    EXPECT_EQ(VcCalc, 0);
    for (double c : EosConst)
        EXPECT_EQ(c, 0);
}

// A program that fails is not trusted with whatever file it left.
TEST_F(QeParametersTest, ResultOfAFailedRunIsNotRead)
{
    // The file is complete and readable, so only the exit status 1 can be the reason for rejecting
    // it.
    WriteProgram(folder.path, "printf '10,\"x\",1,2,3,0.3\\r\\n' > PARAM_QE.DAT; exit 1");
    const auto before = QeParams;
    int err = 0;
    RunQeParameterProgram(err);
    EXPECT_EQ(err, 3);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "No parameter-file generated.");
    EXPECT_EQ(QeParams, before);
}

TEST_F(QeParametersTest, OldResultFileIsDeletedBeforeTheRun)
{
    // The old file has a lower-case name, so the deletion must ignore letter case too. The program
    // ends with status 0 but writes nothing, and this must count as a failure instead of yielding
    // the old numbers.
    WriteFile(folder.path / "param_qe.dat", "10,\"x\",1,2,3,0.3\r\n");
    WriteProgram(folder.path, "exit 0");
    int err = 0;
    RunQeParameterProgram(err);
    EXPECT_EQ(err, 3);
    EXPECT_FALSE(fs::exists(folder.path / "param_qe.dat"));
}

TEST_F(QeParametersTest, BadResultFilesLeaveTheParametersUnchanged)
{
    struct Case {
        const char* content;
        const char* reason;
    };
    // The items are too few, not a number, outside the range of zeta_c, a NaN, or too large for a
    // double. In the third case everything before zeta_c is valid, so values may be stored only
    // after the last check.
    const Case cases[] = {
        {"10,\"x\",1,2\r\n", "Input past end of file"},
        {"10,\"x\",1,2,abc,0.3\r\n", "Type mismatch"},
        {"10,\"x\",1,2,3,1.5\r\n", "Invalid parameter value: zeta(c) must lie between 0 and 1"},
        {"10,\"x\",1,nan,3,0.3\r\n", "Invalid parameter value"},
        {"10,\"x\",1,2,3,1e999\r\n", "Type mismatch"},
    };
    // The same value everywhere makes even a single overwritten entry visible.
    QeParams.fill(7);
    for (const Case& c : cases) {
        ui.messages.clear();
        WriteFile(folder.path / "PARAM_QE.DAT", c.content);
        // The name is passed by reference: it goes in bare and comes back with the full path of
        // the file that was found.
        std::string name = "PARAM_QE.DAT";
        int err = 0;
        Daten_Qe(name, QeParams, err);
        EXPECT_EQ(err, 3) << c.content;
        EXPECT_EQ(name, (folder.path / "PARAM_QE.DAT").string());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, std::string("Message from Sub Daten_Qe\r\n") + c.reason);
        for (double q : QeParams)
            EXPECT_EQ(q, 7);
    }
}

TEST_F(QeParametersTest, ReaderTakesTheFileWhateverItsLetterCase)
{
    // The list also has blanks inside the quotes, a blank before a number and a comma at a line
    // end. That comma and the line end together must not count as an empty item, or the later
    // values would shift by one place.
    WriteFile(folder.path / "Param_Qe.dat", "10\r\n\"74-98-6     \"\r\n 0.5, 0.25,\r\n0.125, 0.3\r\n");
    int err = 0;
    ReadQeParameterFile(QeParams, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(QeParams[QePos::Alpha3], 0.125);
    EXPECT_EQ(QeParams[QePos::ZetaC], 0.3);
}

// The whole chain with our own parameter program: the equation's saturation pressure
// (equal areas) follows propane's Wagner equation within 1 % from 0.5 Tc to 0.95 Tc.
TEST_F(QeParametersTest, OwnParameterProgramReproducesPropanesVapourPressure)
{
    // This test needs the real program, so it has to be built beforehand. The link puts it under
    // the name and in the folder where the scripts stand in the other tests.
    const fs::path program = fs::path(ORVA_BINARY_DIR) / "tenrix";
    ASSERT_TRUE(fs::exists(program)) << "build the tenrix program first";
    fs::create_symlink(program, folder.path / "tenrix");
    const double Tc = 369.83;
    for (int eosNo : {7, 8}) {
        SCOPED_TRACE(eosNo);
        SelectEos(eosNo);
        int err = 0;
        CalcEosConstants(eosNo, err);
        ASSERT_EQ(err, 0);
        EXPECT_TRUE(ui.messages.empty());
        // The bound lies a little above 0.95 so that the rounding errors of the repeated addition
        // do not drop the last of the ten temperatures.
        for (double Tr = 0.5; Tr <= 0.9501; Tr += 0.05) {
            // The correlation is evaluated with its own critical data, 369.85 and 4247, not with
            // the 369.83 and 4248 of the substance record.
            const double T = Tr * Tc, tau = 1 - T / 369.85;
            const double wagner = 4247 * std::exp(369.85 / T * (-6.76368 * tau + 1.55481 * std::pow(tau, 1.5) -
                                                                 1.5872 * std::pow(tau, 2.5) - 2.024 * std::pow(tau, 5)));
            // bisection on the sign of the equal-area balance
            double lo = 0.97 * wagner, hi = 1.03 * wagner;
            // Sixty halvings shrink the bracket of 6 % to below the resolution of a double.
            for (int i = 0; i < 60; ++i) {
                const double p = 0.5 * (lo + hi);
                int hasL = 0, hasV = 0, nRoots = 0;
                double rhoV = 0, rhoL = 0, vV = 0, vL = 0, balance = 0, area1 = 0, area2 = 0;
                std::string msg;
                CalcStateTp(T, p, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, balance, area1, area2, msg, err);
                ASSERT_EQ(err, 0);
                // The balance compares two areas between three volume roots, so its sign guides
                // the bisection only where all three exist.
                ASSERT_EQ(nRoots, 3) << T << " " << p;
                (balance > 0 ? lo : hi) = p;
            }
            // The bracket is three times as wide as the tolerance. If the true pressure lay
            // outside it, the bisection would run to an end, 3 % off, and fail here.
            EXPECT_NEAR(0.5 * (lo + hi) / wagner, 1, 0.01) << T;
        }
    }
}

TEST(ProcessRunner, ReportsExitStatusAndRunsInTheWorkingFolder)
{
    TempFolder folder("runner");
    // A status other than 0 still means that the program started and ended by itself, which is why
    // started and succeeded() are checked separately.
    WriteProgram(folder.path, "pwd > here.txt; exit 4");
    const ProcessResult r = RunProgramAndWait((folder.path / "tenrix").string(), {}, folder.path.string(),
                                              std::chrono::seconds(30));
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_FALSE(r.succeeded());
    // The canonical path is used because the temporary folder may be reached through a symbolic
    // link, which pwd can show resolved.
    EXPECT_EQ(ReadFile(folder.path / "here.txt"), fs::canonical(folder.path).string() + "\n");
}

TEST(ProcessRunner, PassesArgumentsWithoutAShell)
{
    TempFolder folder("runner_args");
    // printf repeats its format for every argument, so the bars show where one ends. A shell in
    // between would split "a b", expand $HOME and replace "*" by file names.
    WriteProgram(folder.path, "printf '%s|' \"$@\" > args.txt");
    const ProcessResult r = RunProgramAndWait((folder.path / "tenrix").string(), {"a b", "$HOME", "*"},
                                              folder.path.string(), std::chrono::seconds(30));
    EXPECT_TRUE(r.succeeded());
    EXPECT_EQ(ReadFile(folder.path / "args.txt"), "a b|$HOME|*|");
}

// Whether process pid still runs; a zombie waiting to be reaped has ended.
bool StillRunning(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return false;
    // The name in parentheses may itself contain blanks or parentheses, so the last ")" is
    // searched. The state letter stands two characters later: in "1234 (sleep) S" the bracket is
    // at 11 and the S at 13.
    const auto nameEnd = line.rfind(')');
    return nameEnd != std::string::npos && nameEnd + 2 < line.size() && line[nameEnd + 2] != 'Z';
}

TEST(ProcessRunner, TimeOutEndsWhateverTheProgramStarted)
{
    TempFolder folder("runner_group");
    // The program starts a child of its own, writes its id and waits for it.
    WriteProgram(folder.path, "sleep 60 & echo $! > child.pid; wait");
    // The flag is set by the callback passed below, which the runner must call at least once while
    // it waits.
    bool polled = false;
    const ProcessResult r = RunProgramAndWait((folder.path / "tenrix").string(), {}, folder.path.string(),
                                              std::chrono::seconds(2), [&] { polled = true; });
    EXPECT_TRUE(r.timedOut);
    EXPECT_TRUE(polled);
    const std::string childText = ReadFile(folder.path / "child.pid");
    ASSERT_FALSE(childText.empty()) << "the program did not start its child within the time-out";
    const pid_t child = static_cast<pid_t>(std::stol(childText));
    // The signal reaches the child at once; give the system a moment to deliver it.
    for (int i = 0; i < 500 && StillRunning(child); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The answer is stored before the clean-up, so killing a leftover child cannot hide the
    // failure. The wait above lasts at most about five seconds.
    const bool survived = StillRunning(child);
    if (survived)
        kill(child, SIGKILL);
    EXPECT_FALSE(survived);
}

TEST(ProcessRunner, MissingProgramDoesNotStart)
{
    // A program that cannot be started is reported in the result, and started keeps it apart from
    // one that ran and failed.
    const ProcessResult r = RunProgramAndWait("/nonexistent/tenrix", {}, "", std::chrono::seconds(1));
    EXPECT_FALSE(r.started);
    EXPECT_FALSE(r.succeeded());
}

TEST(ProcessRunner, ProgramPastItsTimeOutIsKilledAndCountsAsFailed)
{
    TempFolder folder("runner_timeout");
    // exec replaces the shell by sleep, so a single process is involved here, unlike in the test
    // with a child. It would last far longer than the 100 ms allowed.
    WriteProgram(folder.path, "exec sleep 30");
    const ProcessResult r = RunProgramAndWait((folder.path / "tenrix").string(), {}, folder.path.string(),
                                              std::chrono::milliseconds(100));
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.timedOut);
    EXPECT_FALSE(r.succeeded());
}
