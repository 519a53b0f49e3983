// The data situation of hand-made substances: the four verdicts, their lights and the
// explaining message.
#include "RecordingUi.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "shell/DataSituation.h"
#include "shell/InfoServices.h"
#include "substance/SubstanceDatabase.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Propane with every essential datum: critical data, omega, Tb and a Wagner block.
SubstanceRecord CompleteSubstance()
{
    // Fields not set here keep the record's defaults, so the August, Antoine and Frost-Kalkwarf
    // data are left out and the Wagner block alone stands for the vapour-pressure equations.
    SubstanceRecord s;
    s.Name = "PROPANE";
    s.Tc = 369.83;
    s.Pc = 4248;
    s.Omega = 0.152;
    s.Tb = 231.1f;
    // The limits are enough to make a block count as present: no coefficients are filled in,
    // neither here nor for the enthalpy of vaporisation, whose lower limit of 86 K does the same
    // job.
    s.Wagner.TLo = 170;
    s.Wagner.THi = 369;
    s.Dhv.TLo = 86;
    return s;
}

// One change to the complete substance with the verdict and light expected from it. The change is
// a plain function pointer, so the lambdas in the table can't capture anything.
struct SituationCase {
    const char* name;
    void (*change)(SubstanceRecord&);
    int status;
    int red, green, blue;
};

// A missing Tc or pc gives 4 whatever else is there or missing, and a missing enthalpy of
// vaporisation leaves the verdict at 1. Omega = 1e-50 is not zero as a double but becomes 0 in
// single precision, so it counts as missing. The August pair needs values of some size: 14.9 and
// -2300 count, 1e-4 and 1e-3 don't. Four lower limits of 32767 must still read as data, although
// the sum of just two of them no longer fits 16 bits.
const SituationCase Cases[] = {
    {"complete", [](SubstanceRecord&) {}, 1, 50, 255, 50},
    {"Tc missing", [](SubstanceRecord& s) { s.Tc = 0; }, 4, 255, 0, 0},
    {"pc missing", [](SubstanceRecord& s) { s.Pc = 0; }, 4, 255, 0, 0},
    {"Tc missing, nothing else either",
     [](SubstanceRecord& s) { s = SubstanceRecord{}; s.Pc = 4248; }, 4, 255, 0, 0},
    {"omega missing", [](SubstanceRecord& s) { s.Omega = 0; }, 2, 255, 255, 0},
    {"omega below single precision", [](SubstanceRecord& s) { s.Omega = 1e-50; }, 2, 255, 255, 0},
    {"no vapour-pressure data", [](SubstanceRecord& s) { s.Wagner = WagnerBlock{}; }, 3, 255, 200, 0},
    {"no vapour-pressure data, no Tb",
     [](SubstanceRecord& s) { s.Wagner = WagnerBlock{}; s.Tb = 0; }, 2, 255, 255, 0},
    {"only the August pair",
     [](SubstanceRecord& s) { s.Wagner = WagnerBlock{}; s.August.A = 14.9f; s.August.B = -2300; }, 1, 50, 255, 50},
    {"August pair too small",
     [](SubstanceRecord& s) { s.Wagner = WagnerBlock{}; s.August.A = 1e-4f; s.August.B = 1e-3f; }, 3, 255, 200, 0},
    {"lower limits near the 16-bit maximum",
     [](SubstanceRecord& s) { s.AntoineHi.TLo = s.AntoineLo.TLo = s.FrostKalkwarf.TLo = s.Wagner.TLo = INT16_MAX; },
     1, 50, 255, 50},
    {"no enthalpy of vaporisation", [](SubstanceRecord& s) { s.Dhv = DhvBlock{}; }, 1, 50, 255, 50},
};

class DataSituationTest : public ::testing::TestWithParam<SituationCase> {
protected:
    // Never handed to the evaluation, which reaches it as the current user interface; it therefore
    // has to exist before the call.
    RecordingUi ui;
    // The evaluation works on globals, and a case with status 4 leaves CriticalDataOk false, so
    // all three are put back for the tests that follow.
    void TearDown() override
    {
        CurSubstance = SubstanceRecord{};
        CriticalDataOk = true;
        DataSituation = DataSituationRec{};
    }
};

TEST_P(DataSituationTest, VerdictAndLight)
{
    const SituationCase& c = GetParam();
    CurSubstance = CompleteSubstance();
    // Applied to a fresh complete record each time, so no case sees the change of another.
    c.change(CurSubstance);

    EvaluateDataSituation();
    EXPECT_EQ(DataSituation.status, c.status);
    EXPECT_EQ(CriticalDataOk, c.status != 4);
    EXPECT_EQ(ui.colorRed, c.red);
    EXPECT_EQ(ui.colorGreen, c.green);
    EXPECT_EQ(ui.colorBlue, c.blue);
    // Evaluating only sets the light; the explaining message comes from ShowDataSituation.
    EXPECT_TRUE(ui.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Substances, DataSituationTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "Tb = 0" would become "Tb___0". Two cases differing only
                             // in punctuation would get the same name, which it rejects.
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(DataSituationFlags, EachFlagSeesItsOwnDatum)
{
    CurSubstance = CompleteSubstance();
    CurSubstance.Dhv = DhvBlock{};
    CurSubstance.Tb = 0;
    // Each variable starts with a value other than the one expected, so a flag that is never
    // written fails the test.
    int status = 0;
    bool critical = false, omega = false, vapour = false, boiling = true, dhv = true;
    CheckModelData(status, critical, omega, vapour, boiling, dhv);
    EXPECT_TRUE(critical);
    EXPECT_TRUE(omega);
    EXPECT_TRUE(vapour);
    EXPECT_FALSE(boiling);
    EXPECT_FALSE(dhv);
    // The 2 comes from the missing Tb, since a missing enthalpy equation alone leaves the status
    // at 1.
    EXPECT_EQ(status, 2);
    CurSubstance = SubstanceRecord{};
}

// Compared as a whole, so the CRLF line ends and the blank lines before the verdict count too.
constexpr const char* CompleteMessage =
    "- critical data available;\r\n\r\n"
    "- acentric factor omega available\r\n\r\n"
    "- vapor pressure equations p(T) available\r\n\r\n"
    "- normal boiling temperature available\r\n\r\n"
    "- enthalpy of vaporization equ. delta(LV)H = f(T)\r\n  available\r\n\r\n\r\n\r\n"
    "WITH THIS DATA SITUATION, THERE ARE NO LIMITATIONS";

TEST(DataSituationMessage, CompleteSubstanceHasNoLimitations)
{
    RecordingUi ui;
    CurSubstance = CompleteSubstance();
    ShowDataSituation();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, CompleteMessage);
    EXPECT_EQ(ui.messages[0].title, "Substance data situation (\"traffic lights\")");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
    // The situation was not evaluated beforehand, so this green shows that the call sets the light
    // as well as the message.
    EXPECT_EQ(ui.colorGreen, 255);
    CurSubstance = SubstanceRecord{};
}

TEST(DataSituationMessage, NothingAvailable)
{
    // Only the status is set; the flags keep their defaults, which the text must report as five
    // missing data.
    DataSituationRec none;
    none.status = 4;
    EXPECT_EQ(DataSituationText(none),
              "- no critical data available\r\n"
              "  no calculations possible\r\n"
              "  If possible, use the incremental methods offered.\r\n"
              "  (=> Data / data from molecule structure groups) \r\n\r\n"
              "- no acentric factor omega available; omega = 0 is set.\r\n"
              " Thus. some CEOS have limited applicability.\r\n"
              "  to a limites extent.\r\n"
              "  If possible, use the incremental methods offered.\r\n"
              "  (=> Data / data from molecule structure groups) \r\n\r\n"
              "- vapor pressure equations p(T) not available\r\n\r\n"
              "- normal boiling temperature not available\r\n"
              "  so correlated vapor press. equ. are not calculable\r\n"
              " If possible, use the increment methods offered.\r\n"
              " (Estimation of substance data from molecular structure groups)\r\n\r\n"
              "- no enthalpy of vaporization equ. delta(LV)H = f(T)\r\n"
              "  available\r\n"
              "  no delta(LV)h diagrams and calculations possible\r\n\r\n\r\n\r\n"
              "NO CALCULATIONS ARE POSSIBLE WITH THIS DATA SITUATIONH\r\n\r\n"
              "Missing data could possibly be added in the database editor.\r\n"
              "(Click on icon \"db\"");
}

TEST(DataSituationMessage, VerdictsOfTheLimitedSituations)
{
    // After the status the flags stand in the order of CheckModelData's arguments: critical data,
    // omega, vapour pressure, boiling point, enthalpy of vaporisation. Here the vapour-pressure
    // equations are missing, below it is omega.
    DataSituationRec severe{3, true, true, false, true, true};
    const std::string severeText = DataSituationText(severe);
    EXPECT_NE(severeText.find("available\r\n\r\n\r\n\r\nWITH THIS DATA SITUATION, THERE ARE SEVERE LIMITATIONS\r\n\r\n"
                              "Missing data could possibly be added in the database editor.\r\n(Click on icon \"db\""),
              std::string::npos);

    DataSituationRec some{2, true, false, true, true, true};
    const std::string someText = DataSituationText(some);
    // This verdict is preceded by five line ends, the severe one by four, so the two expected
    // strings can't share a common beginning.
    EXPECT_NE(someText.find("available\r\n\r\n\r\n\r\n\r\nWITH THIS DATA SITUATION, THERE ARE SOME LIMITATIONS\r\n\r\n"
                            "Missing data could possibly be added in the database editor.\r\n(Click on icon \"db\""),
              std::string::npos);
    EXPECT_TRUE(someText.ends_with("\r\n(Click on icon \"db\""));
}

TEST(DataSituationHooks, ReadingASubstanceEvaluatesTheSituation)
{
    RecordingUi ui;
    // The hooks are global and connecting overwrites them, so the earlier set is kept and put back
    // at the end.
    const DatabaseReaderHooks saved = DatabaseHooks;
    ConnectInformationServices();
    CurSubstance = CompleteSubstance();
    CurSubstance.Omega = 0;
    ASSERT_TRUE(DatabaseHooks.evaluateDataSituation);
    // Called through the hook rather than directly, which proves the connection: omega = 0 has to
    // arrive as status 2 and a yellow light (255, 255, 0).
    DatabaseHooks.evaluateDataSituation();
    EXPECT_EQ(DataSituation.status, 2);
    EXPECT_EQ(ui.colorRed, 255);
    EXPECT_EQ(ui.colorGreen, 255);
    EXPECT_EQ(ui.colorBlue, 0);
    DatabaseHooks = saved;
    CurSubstance = SubstanceRecord{};
}

} // namespace
