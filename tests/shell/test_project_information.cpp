// The project information text and the report of the equation-of-state constants.
#include "shell/InfoServices.h"
#include "shell/ProjectFile.h"
#include "shell/ProjectInformation.h"

#include "engine/QeParameters.h"
#include "engine/SharedProcedures.h"
#include "test_project_fakes.h"

#include <QFileInfo>

namespace {

// Lines are separated by CR LF and the last one has no break after it, so the equality checks
// would also catch a stray line end.
constexpr const char* NothingLoaded = "project\r\n"
                                      "    (not yet completely defined)\r\n"
                                      "\r\n"
                                      "substance database\r\n"
                                      "    (none)";

// The model-name entry as the main window's table holds it: 35 characters.
std::string PaddedName(const std::string& name)
{
    // The name must not exceed 35 characters: the count is unsigned and would wrap round to a huge
    // number. "CEOS Peng / Robinson" has 20 characters and gets 15 blanks.
    return name + std::string(35 - name.size(), ' ');
}

// The information text is built from program globals and the InfoDeps hooks, so the fixture sets
// both before a test and puts them back afterwards.
class ProjectInformationTest : public ProjectEnvironment {
protected:
    // Copied while the fixture is constructed, before SetUp replaces the hooks, so it still holds
    // the services that TearDown must put back.
    InfoServices savedInfo = InfoDeps();
    // The hook reads this member at the time of the call, so a test can change it after SetUp.
    bool diagramMenu = false;

    void SetUp() override
    {
        ProjectEnvironment::SetUp();
        DbFileShown = "(none)";
        VcCalc = 0;
        InfoDeps().diagramMenuEnabled = [this] { return diagramMenu; };
        InfoDeps().eosName = [](int eosNo) { return eosNo == 6 ? PaddedName("CEOS Peng / Robinson") : std::string(); };
    }
    void TearDown() override
    {
        // Also removes the hook that captured this fixture, which must not be called once the
        // fixture is destroyed.
        InfoDeps() = savedInfo;
        DbFileShown.clear();
        VcCalc = 0;
        ProjectEnvironment::TearDown();
    }

    std::string information()
    {
        // A function that returns a value cannot use ASSERT_TRUE, so after a failure the test goes
        // on with whatever text was produced.
        std::string text, error;
        EXPECT_TRUE(ProjectInformationText(text, error)) << error;
        return text;
    }

    // The sample project with propane, as the project loader leaves it.
    void loadSample()
    {
        // The database has to be in place before the load, because the project refers to it and
        // the load must find it.
        addDatabase("SUBSTANC.Q07", 7, SampleSubstances());
        QFile sample(QString(ORVA_SOURCE_DIR) + "/data/Sample.QC6");
        // A failed ASSERT leaves this helper but not the calling test, which then carries on with
        // a partly loaded project.
        ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
        writeFile("Sample.QC6", sample.readAll().toStdString());
        bool ok = false;
        LoadProjectFile(path("Sample.QC6"), ProjectExpDataFile, DbVersion, ok);
        ASSERT_TRUE(ok);
        // Set after the load, which fills the substance record; the report prints the formula
        // between the name and the CAS number.
        CurSubstance.Formula = "C3H8";
        ProjectFileName = path("Sample.QC6"); // as the project dialog names it
    }

    // Converts through QString so that letters outside ASCII in a path are raised as characters
    // and not byte by byte.
    std::string upper(const std::string& s) { return QString::fromStdString(s).toUpper().toStdString(); }
};

TEST_F(ProjectInformationTest, NothingLoadedGivesTheShortText)
{
    EXPECT_EQ(information(), NothingLoaded);
    // An empty name must read the same as the "(none)" that SetUp stores.
    DbFileShown.clear();
    EXPECT_EQ(information(), NothingLoaded);
}

TEST_F(ProjectInformationTest, UnnamedProjectOnceTheModelIsApplied)
{
    // Nothing else differs from the empty state: the enabled diagram menu alone turns "not yet
    // completely defined" into "new (still unnamed)".
    diagramMenu = true;
    EXPECT_TRUE(information().starts_with("project\r\n    new (still unnamed)\r\n\r\nsubstance database\r\n"));
}

TEST_F(ProjectInformationTest, SampleProjectNamesDatabaseSubstanceModelAndData)
{
    loadSample();
    diagramMenu = true;
    IsoT = 369.83f;
    IsoP = 4248;
    IsoV = 0.2f;
    // Both values come from the same single-precision literal, so they compare equal exactly, and
    // that equality brings in the bracketed line about v(crit).
    VcCalc = 0.2f; // the model window's apply makes IsoV the equation's critical volume
    ExpDataCount = 2;
    ProjectComment = "propane, Peng-Robinson";

    const std::string text = information();
    // Taken from the copied file with the current locale, so the expectation holds whatever the
    // machine's date format or the time of the run.
    const std::string date =
        QLocale().toString(QFileInfo(QString::fromStdString(path("Sample.QC6"))).lastModified(), QLocale::ShortFormat)
            .toStdString();
    const std::string expected =
        "project\r\n"
        "    " + upper(ShortenPath(path("Sample.QC6"), 60)) + "\r\n"
        "    date of the file  " + date + "\r\n"
        "    Project comment: propane, Peng-Robinson\r\n"
        "\r\n"
        "substance database\r\n"
        "    " + upper(path("SUBSTANC.Q07")) + "  with 3 substance(s)\r\n"
        "\r\n"
        "substance\r\n"
        "    PROPANE  C3H8 74-98-6\r\n"
        "\r\n"
        "exper. data T-p-rho-HLV-cp\r\n"
        "    2 exper. points available,\r\n"
        "not yet saved.\r\n"
        "\r\n"
        "Default parameters for isothermal, isobaric, isochoric diagrams\r\n"
        "    T/K = 369,83, p/kPa = 4248, v/(m^3/kmol) = 0,2\r\n"
        "  (The CEOS Peng / Robinson was applied to calculate the parameter v(crit))\r\n"
        "\r\n"
        "(For more parameters cf. \"Models\" and \"Options\".)";
    // Switches the printed numbers to a decimal comma: 369.83 appears as 369,83.
    ui.separator = ',';
    EXPECT_EQ(information(), expected);
    EXPECT_EQ(DbFileShown, path("SUBSTANC.Q07"));
}

TEST_F(ProjectInformationTest, ExperimentalPointsAndIsoDefaults)
{
    addDatabase("DB.Q07", 7, SampleSubstances());
    open(7, path("DB.Q07"));
    IsLastSession = true;
    // A count of one selects the singular "exper. point"; the sample test covers the plural with
    // two.
    ExpDataCount = 1;
    IsoV = 0.5f;
    VcCalc = 0.2;
    const std::string text = information();
    EXPECT_TRUE(text.starts_with("project\r\n    last session\r\n\r\n"));
    EXPECT_NE(text.find("\r\n    no substance\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n    1 exper. point available,\r\nnot yet saved.\r\n"), std::string::npos);
    // IsoV 0.5 differs from VcCalc 0.2, so the remark about v(crit) is missing but its line stays
    // as an empty one, which gives three line breaks in a row.
    EXPECT_NE(text.find("    T/K = 0, p/kPa = 0, v/(m^3/kmol) = 0.5\r\n\r\n\r\n(For more"), std::string::npos) << text;
}

TEST_F(ProjectInformationTest, DataFileOfAnotherSubstanceIsWarnedAbout)
{
    loadSample();
    writeFile("golden3rows.BAQ", fixture("golden3rows.BAQ"));
    ExpDataFile = path("golden3rows.BAQ");
    ExpDataCasNo = "74-98-6";
    ExpDataCount = 3;
    // Must follow loadSample, which sets the substance's own CAS number. The data file keeps
    // 74-98-6, and this mismatch triggers the warning.
    CurSubstance.CasNo = "74-84-0";

    const std::string text = information();
    // The substance entry is padded to 107 characters: "PROPANE;n-propane" has 17, so 90 blanks
    // follow. The block runs on to "Default parameters" to show that nothing else comes between.
    const std::string expected = "exper. data T-p-rho-HLV-cp\r\n"
                                 "    File " + upper(ExpDataFile) + " from 16.12.26\r\n"
                                 "   with 3 experimental points \r\n"
                                 "    substance: " + "PROPANE;n-propane" + std::string(107 - 17, ' ') + "\r\n"
                                 "    file comment:\r\n"
                                 "    Dampfdruck Propan, Messreihe 1\r\n"
                                 "\r\n"
                                 "WARNING:\r\n"
                                 "the substance of the data file is not identical with the presently loaded component\r\n"
                                 "\r\n"
                                 "Default parameters";
    EXPECT_NE(text.find(expected), std::string::npos) << text;

    // With the CAS numbers equal again and all else unchanged, the warning must disappear.
    CurSubstance.CasNo = "74-98-6";
    EXPECT_EQ(information().find("WARNING:"), std::string::npos);
}

TEST_F(ProjectInformationTest, VanishedProjectFileIsReported)
{
    ProjectFileName = path("gone.QC6");
    std::string text, error;
    // The text function reports failure through its result and shows no message itself: the single
    // message counted below comes from ShowProjectInformation.
    EXPECT_FALSE(ProjectInformationText(text, error));
    ShowProjectInformation();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Message from Sub mnuProjectStatus\r\nFile not found: " + path("gone.QC6"));
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
}

TEST(TextLineCount, CountsCrLfSeparatedLines)
{
    // Only the CR LF pair separates lines, so a lone LF does not count. A break at the very end
    // opens no further line, hence 2 for two bare breaks, yet the empty text still counts as 1.
    const std::pair<const char*, int> cases[] = {
        {"", 1}, {"a", 1}, {"a\r\n", 1}, {"a\r\nb", 2}, {"a\r\n\r\nb", 3}, {"a\nb", 1}, {"\r\n\r\n", 2},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(TextLineCount(text), lines) << text;
}

TEST(ProjectInformationView, LongTextsAreSizedWithoutOverflow)
{
    // One line plus 199 appended ones make 200. The height passes 32767 from 151 lines on: 150
    // lines give 32740 and 151 give 32942.
    std::string text = "project";
    for (int i = 0; i < 199; ++i)
        text += "\r\nline";
    const TextViewContent view = ProjectInformationView(text);
    EXPECT_EQ(view.mode, 1);
    EXPECT_EQ(view.caption, " Info Project");
    EXPECT_FALSE(view.infoVisible);
    EXPECT_EQ(view.textTop, 80);
    EXPECT_EQ(view.windowHeight, 200 * 202 + 2440); // 42840 twips: beyond the 16-bit range
}

// ---- Equation-of-state parameters ----

class EosReportTest : public ::testing::Test {
protected:
    RecordingUi ui;
    InfoServices savedInfo = InfoDeps();

    void SetUp() override
    {
        // Each branch must return std::string, since the lambda's return type is deduced. Numbers
        // not listed give an empty name.
        InfoDeps().eosName = [](int eosNo) {
            switch (eosNo) {
            case 6: return PaddedName("CEOS Peng / Robinson");
            case 7: return PaddedName("CEOS Dorak / Qe I   ");
            case 8: return PaddedName("CEOS Dorak / Qe II  ");
            case 12: return PaddedName("VIRIAL-EOS Berthelot");
            default: return std::string();
            }
        };
        // Other cases of this program leave equation constants behind; start from none.
        clearEquation();
        // Set after clearEquation, which empties the whole record. The trailing blank is
        // deliberate input: the cubic report prints it, while the Dorak / Qe report drops it
        // before its full stop.
        CurSubstance.Name = "PROPANE ";
        CurSubstance.M = 44.097f;
        CurSubstance.Tc = 369.83;
        CurSubstance.Pc = 4248;
    }
    void TearDown() override
    {
        InfoDeps() = savedInfo;
        clearEquation();
    }
    // Runs before and after each test of this fixture, so constants neither come in from earlier
    // cases nor leak into later ones. EosA to EosD are included because the report itself writes
    // them.
    static void clearEquation()
    {
        CurSubstance = SubstanceRecord{};
        EosNo = -1;
        EosConst.fill(0);
        QeParams.fill(0);
        VcCalc = 0;
        EosA = EosB = EosC = EosD = 0;
    }
};

// Numbers -1 and 0 both stand for the ideal gas, and 16 has no constants to list, so these texts
// consist of fixed wording.
TEST_F(EosReportTest, IdealGasAndPitzerCurl)
{
    EosNo = -1;
    EXPECT_EQ(EosParameterText(), "Selected: Ideal gas equation");
    EosNo = 0;
    EXPECT_EQ(EosParameterText(), "Selected: Ideal gas equation");
    EosNo = 16;
    EXPECT_EQ(EosParameterText(), "Parameters of PITZER/CURL equation \r\n\r\ncf. Hilfe in the window \"Models\"");
}

TEST_F(EosReportTest, CubicConstantsWithCriticalVolume)
{
    EosNo = 6;
    // The report's order is not the array's: a1 is taken from index 4 and printed second, ahead of
    // b, c and d from indices 1 to 3. Positive numbers keep a blank for the sign and fractions
    // lose the leading zero, so 0.6 prints as " .6".
    EosConst[0] = 1234.56789;   // a0
    EosConst[4] = 0.6;          // m
    EosConst[1] = 0.0563;       // b0
    EosConst[2] = -0.0233;      // c0
    EosConst[3] = 0.1359;       // d0
    VcCalc = 0.2;
    ShowEosParameterReport();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, " Parameters of the EOS ");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
    // 0.2 / 44.097 = .004535456 and 44.097 / 0.2 = 220.485 (7 digits).
    EXPECT_EQ(ui.messages[0].text, "parameters " + PaddedName("CEOS Peng / Robinson") + "\r\n"
                                   "for PROPANE \r\n\r\n"
                                   "a0 =  1234.568\r\n"
                                   "a1 =  .6\r\n\r\n"
                                   "b = b0 =  .0563\r\n"
                                   "c = -.0233\r\n"
                                   "d =  .1359\r\n\r\n"
                                   "crit. volume calculated fromT(cr) and p(cr):\r\n"
                                   "    v(cr, molar)/m^3/kmol =  .2\r\n"
                                   "      v(cr, spezif.))/m^3/kg =  .004535456\r\n\r\n"
                                   "(corresp. rho(cr)/kg/m^3 =  220.485)");
}

TEST_F(EosReportTest, VirialEquationsHaveNoCriticalVolumeSection)
{
    EosNo = 12;
    VcCalc = 0.2;
    const std::string text = EosParameterText();
    EXPECT_TRUE(text.starts_with("parameters VIRIAL-EOS Berthelot"));
    // A critical volume is set, yet the text stops after d; the constants are all zero from
    // clearEquation.
    EXPECT_TRUE(text.ends_with("d =  0\r\n\r\n"));
}

TEST_F(EosReportTest, DorakQeEvaluatedAt298Kelvin)
{
    // Index 7 is Omega_b = 0.08 and index 8 is u = 2. With u = 2 the root is sqrt(12) = 3.4641, so
    // c = -0.73205 b and d = 2.73205 b; for b = 0.0579088 that gives -0.04239 and 0.15821.
    QeParams = {1000, 0.5, 0.3, 0.6, 0.1, 0.05, 0.45, 0.08, 2};
    VcCalc = 0.2;
    // a = ac w^2, b = Omega_b R Tc / pc, c, d = (u -/+ sqrt(u^2 + 4u)) / 2 b at the Single
    // 298.15, evaluated separately in double precision with Python.
    EosNo = 7;
    EXPECT_EQ(EosParameterText(), "parameters " + PaddedName("CEOS Dorak / Qe I   ") + "\r\n"
                                  "for PROPANE.\r\n"
                                  "for T/K =  298.15 (the parameters b, c  and d are T-independent)\r\n\r\n"
                                  "a =  1184.07582943587\r\n\r\n"
                                  "b =  .0579087614557439\r\n\r\n"
                                  "c = -.0423921555889908\r\n\r\n"
                                  "d =  .158209678500479\r\n\r\n"
                                  "Critical volume calculated using T(cr) and p(cr):\r\n"
                                  "    v(cr, molar)/m^3/kmol =  .2\r\n"
                                  "      v(cr, spezif.))/m^3/kg =  .004535456\r\n\r\n"
                                  "(corresp. rho(cr)/kg/m^3 =  220.485)");

    // Equation 8 shrinks b, c, d by 1 - q1 (1 - T/Tc)^2; the values stay in EosA..EosD.
    EosNo = 8;
    // A zero critical volume leaves out the closing section, so the text ends with d. The shrink
    // factor here uses q1 = 0.5 from index 1: T/Tc = 0.80618, (1 - 0.80618)^2 = 0.037566, and 1 -
    // 0.5 * 0.037566 = 0.981217, which takes b from 0.0579088 to 0.0568211.
    VcCalc = 0;
    const std::string text = EosParameterText();
    EXPECT_NE(text.find(" (all parameters are T-dependent)\r\n\r\na =  1184.07582943587\r\n\r\nb =  .0568210691083662"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("d =  .155238047744439\r\n\r\n"));
    // These reads depend on the EosParameterText call above, which computes the values. The
    // tolerances follow the size of the numbers: the references carry about 15 digits, so a near
    // 1000 needs a wider margin than b, c and d.
    EXPECT_NEAR(EosA, 1184.07582943587, 1e-9);
    EXPECT_NEAR(EosB, 0.0568210691083662, 1e-15);
    EXPECT_NEAR(EosC, -0.0415959095277064, 1e-15);
    EXPECT_NEAR(EosD, 0.155238047744439, 1e-15);
}

} // namespace
