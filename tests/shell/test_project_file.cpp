// Project files: the byte layout against a hand-checked file, loading back, the last
// session, and loading that checks everything before it changes anything.
#include "shell/ProjectFile.h"

#include "test_project_fakes.h"
#include "FullFileSystem.h"

#include <cmath>

namespace {

// Saves, loads and previews project files in a temporary program folder and compares bytes,
// program-wide settings and recorded messages. Saving tests start from setGoldenState(), which
// puts the golden file's content into the program-wide variables; loading tests mostly write that
// file with a line or two replaced and pass it to LoadProjectFile(). Answers to the comment prompt
// must be queued in ui.inputs before saving. Tests that expect a refusal first set values unlike
// the file's or rely on the start values, so an early change would show.
class ProjectFileTest : public ProjectEnvironment {
protected:
    // The state that tests/fixtures/projects/golden.QC6 records.
    void setGoldenState()
    {
        // The order matters: open() needs the registered database, and select() needs the open
        // one.
        addDatabase("SUBSTANC.Q07", 7, SampleSubstances());
        // This folder does not have to exist, as the fake goes by file name; the path is here to
        // be saved in the project.
        open(7, "/data/orva/SUBSTANC.Q07");
        select(2);
        ProjectComment = "Propan für Übungen";
        ExpDataFile = "/home/user/data/PROPANE.BAQ";
        // Rows count from 1, so three rows need four elements.
        ExpDataCount = 3;
        ExpData.assign(4, ExpDataRec{});
        OptSaveIsoValues = true;
        IsoT = 300.5f; IsoP = 1500; IsoV = 0.2f;
        // Energy unit 3 relates to mass: the factor is 1/M with propane's M = 44.0956 kg/kmol.
        EnergyFactor = 1 / 44.0956;
        VolumeUnit = 1; EnergyUnit = 3; OptCurveTpRestricted = true; PointsPerCurve = 500; CsvSeparator = ";";
        VpEqNo = 4; EosNo = 6; CpIdForm = 1; DhvMethod = 4; WatsonExponent = 0.38f; GlobalConcept = true;
        RefMode = 1; RefH = 1234.5678; RefS = 1.5E-05; RefT = 298.15f; RefP = 101.325f;
        AmbientT = 298.15; AmbientP = 101.325; ProcessLine.RangeVar = 1; FitYColumn = 2;
    }

    void load(const std::string& name, bool& ok)
    {
        // Emptied first, so that a data file name found afterwards comes from this load. Callers
        // set ok to the opposite of the result they expect, so a load that left it untouched would
        // fail the test.
        ProjectExpDataFile.clear();
        LoadProjectFile(name, ProjectExpDataFile, DbVersion, ok);
    }

    // The golden file with line n (1-based) replaced.
    std::string goldenWithLine(int n, const std::string& text)
    {
        std::vector<std::string> lines = SplitLines(fixture("golden.QC6"));
        lines[static_cast<std::size_t>(n - 1)] = text;
        std::string out;
        for (const auto& l : lines)
            out += l + "\r\n";
        return out;
    }
};

TEST_F(ProjectFileTest, SavedProjectEqualsTheHandCheckedFile)
{
    setGoldenState();
    // The answer to the comment prompt that saving an ordinary project brings up.
    ui.inputs.push_back("Propan für Übungen");
    ASSERT_TRUE(SaveProjectFile(path("golden.QC6")));
    // Equality down to the line ends, the text encoding and the date, which SetUp fixes.
    EXPECT_EQ(readFile("golden.QC6"), fixture("golden.QC6"));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ProjectFileTest, LoadingTheFileRestoresTheSavedState)
{
    addDatabase("SUBSTANC.Q07", 7, SampleSubstances());
    writeFile("golden.QC6", fixture("golden.QC6"));
    VpEqNo = 7; // the equation chosen before the project: its correlated constants are computed first

    bool ok = false;
    load(path("golden.QC6"), ok);

    ASSERT_TRUE(ok) << (ui.messages.empty() ? "" : ui.messages[0].text);
    EXPECT_EQ(DbFileQ07, path("SUBSTANC.Q07")); // the stored folder does not exist here
    EXPECT_EQ(DbVersion, 7);
    EXPECT_EQ(CurSubstIndex, 2);
    EXPECT_EQ(CurSubstance.CasNo, "74-98-6");
    // Exactly one estimate, and for the equation in force before loading. Had the project's
    // equation been set first, the list would hold 4.
    EXPECT_EQ(estimates, std::vector<int>{7});
    // The state that was saved had the data file in /home/user/data; the project gives back the
    // bare name.
    EXPECT_EQ(ProjectExpDataFile, "PROPANE.BAQ");
    EXPECT_FLOAT_EQ(IsoT, 300.5f);
    EXPECT_FLOAT_EQ(IsoP, 1500);
    EXPECT_FLOAT_EQ(IsoV, 0.2f);
    // The expected value is the file's decimal text with 15 significant digits, not the quotient
    // 1/44.0956 itself.
    EXPECT_DOUBLE_EQ(EnergyFactor, 0.0226779996190096);
    EXPECT_EQ(VolumeUnit, 1);
    EXPECT_EQ(EnergyUnit, 3);
    EXPECT_TRUE(OptCurveTpRestricted);
    EXPECT_EQ(PointsPerCurve, 500);
    EXPECT_EQ(CsvSeparator, ";");
    EXPECT_EQ(VpEqNo, 4);
    // The code is derived from the equation number, here 4.
    EXPECT_EQ(VpEqCode, "WAG");
    EXPECT_EQ(EosNo, 6);
    EXPECT_EQ(CpIdForm, 1);
    EXPECT_EQ(DhvMethod, 4);
    EXPECT_FLOAT_EQ(WatsonExponent, 0.38f);
    EXPECT_TRUE(GlobalConcept);
    EXPECT_EQ(RefMode, 1);
    EXPECT_DOUBLE_EQ(RefH, 1234.5678);
    EXPECT_DOUBLE_EQ(RefS, 1.5E-05);
    EXPECT_FLOAT_EQ(RefT, 298.15f);
    EXPECT_FLOAT_EQ(RefP, 101.325f);
    EXPECT_DOUBLE_EQ(AmbientT, 298.15);
    EXPECT_DOUBLE_EQ(AmbientP, 101.325);
    EXPECT_EQ(ProcessLine.RangeVar, 1);
    EXPECT_EQ(FitYColumn, 2);
    EXPECT_TRUE(OptSaveIsoValues);
    EXPECT_EQ(ProjectComment, "Propan für Übungen");
    EXPECT_FALSE(IsLastSession);
    EXPECT_TRUE(ui.toolbarButtons[32]);
    EXPECT_EQ(ExpDataCount, 0) << "the row count comes with the rows of the data file";
}

TEST_F(ProjectFileTest, SavingWithoutIsoValuesOrEquationWritesZerosAndMinusOne)
{
    setGoldenState();
    OptSaveIsoValues = false;
    EosNo = -1;
    ui.inputs.push_back("\x1b"); // Cancel: no comment
    ASSERT_TRUE(SaveProjectFile(path("plain.QC6")));
    const auto lines = SplitLines(readFile("plain.QC6"));
    ASSERT_EQ(lines.size(), 34u);
    // A cancelled prompt still saves the project and leaves "<>" as its comment, in the file and
    // in the program.
    EXPECT_EQ(lines[1], "<>");
    EXPECT_EQ(ProjectComment, "<>");
    // The isotherm, isobar and isochore values 300.5, 1500 and 0.2 are in force but are written as
    // 0 because OptSaveIsoValues is off.
    EXPECT_EQ(lines[6], "0");
    EXPECT_EQ(lines[7], "0");
    EXPECT_EQ(lines[8], "0");
    EXPECT_EQ(lines[16], "-1");
    EXPECT_EQ(lines[30], "0");

    // Values unlike the file's, so the zeros checked below must come from loading.
    IsoT = 5; IsoP = 5; IsoV = 5; EosNo = 3;
    bool ok = false;
    load(path("plain.QC6"), ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(IsoT, 0);
    EXPECT_EQ(IsoP, 0);
    EXPECT_EQ(IsoV, 0);
    EXPECT_EQ(EosNo, 0) << "no equation of state comes back as the ideal gas";
}

TEST_F(ProjectFileTest, LastSessionGoesIntoTheProgramFolderWithoutComment)
{
    setGoldenState();
    // A project folder other than the program folder, to show that the bare last-session name does
    // not follow it.
    ProjectPath = path("elsewhere");
    ui.inputs.push_back("must not be asked");
    ASSERT_TRUE(SaveProjectFile("ORVALastSession.QC6"));
    // The queued answer is still there, so no prompt took it.
    EXPECT_EQ(ui.inputs.size(), 1u);
    // The literal is split because "b" is a hexadecimal digit: "\xdcb" would be read as one longer
    // escape.
    EXPECT_EQ(SplitLines(readFile("ORVALastSession.QC6"))[1], "Propan f\xfcr \xdc" "bungen"); // Windows-1252

    // Changed after saving, so that a comment taken from the file would be noticed.
    ProjectComment = "the project worked on";
    bool ok = false;
    load("ORVALastSession.QC6", ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(IsLastSession);
    EXPECT_EQ(ProjectComment, "the project worked on") << "the last session keeps the comment";
}

TEST_F(ProjectFileTest, AFullPathEndingInTheLastSessionNameIsSavedWhereChosen)
{
    setGoldenState();
    ASSERT_TRUE(QDir(dir.path()).mkdir("chosen"));
    ui.inputs.push_back("my comment");
    // The same file name with a folder in front is an ordinary project: the comment is asked for
    // and the chosen folder is kept. Just the bare name means the last session.
    const std::string chosen = path("chosen/ORVALastSession.QC6");
    ASSERT_TRUE(SaveProjectFile(chosen));
    EXPECT_EQ(SplitLines(readFile(chosen))[1], "my comment");
    EXPECT_EQ(readFile("ORVALastSession.QC6"), "<missing>");
}

// A save onto a full disk fails only in its last step: the old project stays byte for
// byte, the failure is reported and no temporary file is left behind.
TEST_F(ProjectFileTest, ASaveOntoAFullDiskKeepsTheOldFileAndSaysSo)
{
    FullFileSystem disk;
    if (!disk.available())
        GTEST_SKIP() << disk.reason();
    const std::string old = fixture("golden.QC6");
    // Written before fill(), while there is still room for it.
    disk.write("old.QC6", old);
    disk.fill();
    setGoldenState();
    EXPECT_FALSE(SaveProjectFile(disk.file("old.QC6")));
    EXPECT_EQ(disk.read("old.QC6"), old);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Error occured during saving the project file");
    EXPECT_EQ(ui.messages[0].text,
              "The file " + disk.file("old.QC6") + " cannot be saved.\r\nWriting failed: No space left on device");
    // The listing holds the filler that used up the space and the old project, nothing else.
    EXPECT_EQ(QDir(QString::fromStdString(disk.file(""))).entryList(QDir::Files),
              QStringList({"filler", "old.QC6"}));
}

TEST_F(ProjectFileTest, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    setGoldenState();
    writeFile("old.QC6", "old content");
    // NaN has no number text that a project could hold, so saving fails on a value and not on the
    // disk.
    RefH = std::nan("");
    EXPECT_FALSE(SaveProjectFile(path("old.QC6")));
    EXPECT_EQ(readFile("old.QC6"), "old content");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Error occured during saving the project file");

    // A valid value again, so that the second failure is due to the missing folder alone.
    RefH = 0;
    EXPECT_FALSE(SaveProjectFile(path("no-such-folder/new.QC6")));
    EXPECT_EQ(ui.messages.size(), 2u);
}

// A project that fails anywhere leaves the open database, the substance and every setting as
// they were: the check of the whole file and of its database comes before any change.
TEST_F(ProjectFileTest, AFailingProjectChangesNothing)
{
    addDatabase("SUBSTANC.Q07", 7, SampleSubstances());
    addDatabase("OTHER.Q07", 7, {{"7440-59-7", "HELIUM", 5.19, 227, 4.2f}});
    // Database, substance, equation of state 2 and vapor pressure equation 1 all differ from the
    // golden file's, so any of them applied too early would show.
    open(7, path("OTHER.Q07"));
    select(1);
    EosNo = 2;
    VpEqNo = 1;

    struct Case {
        const char* what;
        int line;
        std::string text;
    };
    // Each case damages one line of an otherwise loadable file: a non-number, two numbers outside
    // their ranges, and a CAS number that the project's database does not list.
    const std::vector<Case> cases = {
        {"a value that is not a number", 20, "abc"},
        {"an equation of state out of range", 17, "42"},
        {"a unit out of range", 11, "7"},
        {"a substance missing from the project's database", 6, "50-00-0"},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        writeFile("bad.QC6", goldenWithLine(c.line, c.text));
        const std::string projectPath = path("bad.QC6");
        // Calls LoadProjectFile() directly, since load() would empty the data file name and hide
        // whether a failure leaves it alone.
        std::string dataName = "kept";
        int version = DbVersion;
        bool ok = true;
        LoadProjectFile(projectPath, dataName, version, ok);
        EXPECT_FALSE(ok) << c.what;
        // The substance is looked up in the catalog that is read separately, so finding it missing
        // does not open the project's database. The open() above is not counted.
        EXPECT_EQ(databaseOpens, 0) << c.what;
        EXPECT_EQ(DbFileQ07, path("OTHER.Q07")) << c.what;
        EXPECT_EQ(CurSubstance.CasNo, "7440-59-7") << c.what;
        EXPECT_EQ(EosNo, 2) << c.what;
        EXPECT_EQ(VpEqNo, 1) << c.what;
        EXPECT_EQ(dataName, "kept") << c.what;
        ASSERT_EQ(ui.messages.size(), 1u) << c.what;
        EXPECT_EQ(ui.messages[0].title, "Execution not possible") << c.what;
        const bool aValue = c.line != 6; // the substance is looked up, not read as a value
        EXPECT_EQ(ui.messages[0].text.find("Line " + std::to_string(c.line) + " holds " + c.text + ": ") !=
                      std::string::npos,
                  aValue)
            << ui.messages[0].text;
    }

    ui.messages.clear();
    // The first 120 bytes, so the values run out partway through the file.
    writeFile("short.QC6", fixture("golden.QC6").substr(0, 120));
    bool ok = true;
    load(path("short.QC6"), ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(EosNo, 2);
    EXPECT_NE(ui.messages.at(0).text.find("ends before"), std::string::npos);
}

// A reference or surroundings value at or below zero cannot be formed into h, s or the
// exergies: the project is refused with the file, the line and the rule, and the values in
// force stay. A reference pressure of 0 is the program's own "not set yet" and loads.
TEST_F(ProjectFileTest, ImpossibleReferenceValuesAreRefusedByLine)
{
    addDatabase("SUBSTANC.Q07", 7, SampleSubstances());
    struct Case {
        int line;
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {25, "-50", "Line 25 holds -50: the reference temperature To must be greater than 0 K."},
        {25, "0", "Line 25 holds 0: the reference temperature To must be greater than 0 K."},
        {26, "-101.325", "Line 26 holds -101.325: the reference pressure po must be greater than 0 kPa."},
        {27, "0", "Line 27 holds 0: the temperature of the surroundings T(surr) must be greater than 0 K."},
        {27, "-1E-06", "Line 27 holds -1E-06: the temperature of the surroundings T(surr) must be greater than 0 K."},
        {28, "-.5", "Line 28 holds -.5: the pressure of the surroundings p(surr) must be greater than 0 kPa."},
    };
    RefT = 273.15f, RefP = 100, AmbientT = 290, AmbientP = 95; // in force, unlike the file's
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        ui.messages.clear();
        writeFile("bad.QC6", goldenWithLine(c.line, c.text));
        bool ok = true;
        load(path("bad.QC6"), ok);
        EXPECT_FALSE(ok);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "Execution not possible");
        EXPECT_EQ(ui.messages[0].text, "The project " + path("bad.QC6") + " cannot be loaded:\r\n" + c.reason);
        EXPECT_FLOAT_EQ(RefT, 273.15f);
        EXPECT_FLOAT_EQ(RefP, 100);
        EXPECT_EQ(AmbientT, 290);
        EXPECT_EQ(AmbientP, 95);
        // Still the start value, so the file's equation of state was not applied either.
        EXPECT_EQ(EosNo, -1);
    }

    writeFile("unset.QC6", goldenWithLine(26, "0"));
    bool ok = false;
    load(path("unset.QC6"), ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(RefP, 0);
}

// The energy factor of line 10 is the one its energy unit (line 12) gives: 1, 1/R, 1/(R T) and
// 1/M, T and M from 0.0001 up (R = 8.31451 kJ/(kmol K); the factors worked out by hand).
TEST_F(ProjectFileTest, TheEnergyFactorIsTheOneOfItsUnit)
{
    addDatabase("SUBSTANC.Q07", 7, SampleSubstances());
    struct Case {
        const char* unit;
        const char* factor;
        bool loads;
    };
    // Unit 2 gives T = 1/(8.31451 · factor): 1200 leads to about 1.0023E-04 K, just above the
    // limit, and 1203 to 9.998E-05 K, just below. Unit 3 gives M = 1/factor, so 9999 passes and
    // 10001 does not. The factor 9999 loads although propane's own is about 0.0227: the range of M
    // is checked, not its match with the substance.
    const Case cases[] = {
        {"0", "1", true},
        {"0", "0.5", false},
        {"1", "0.1202716696474", true}, // 1/R
        {"1", "0.12", false},
        {"2", "0.000400905565491332", true}, // T = 300 K
        {"2", "1200", true},                 // T = 1.0023E-04 K
        {"2", "1203", false},                // T = 9.998E-05 K
        {"2", "0", false},
        {"3", "0.0226779996190096", true}, // propane, M = 44.0956 kg/kmol
        {"3", "9999", true},
        {"3", "10001", false},
        {"3", "-0.02", false},
        {"3", "1E308", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("unit ") + c.unit + ", factor " + c.factor);
        ui.messages.clear();
        std::vector<std::string> lines = SplitLines(goldenWithLine(10, c.factor));
        lines[11] = c.unit;
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        writeFile("p.QC6", text);
        // Starts as the wrong answer for either kind of case.
        bool ok = !c.loads;
        load(path("p.QC6"), ok);
        EXPECT_EQ(ok, c.loads);
        if (c.loads)
            continue;
        ASSERT_EQ(ui.messages.size(), 1u);
        // The blank after the unit completes the number, so unit 1 could not match a longer one
        // starting with 1.
        const std::string named = std::string("Line 10 holds ") + c.factor + ": the energy factor of the energy unit "
                                + c.unit + " ";
        EXPECT_NE(ui.messages[0].text.find(named), std::string::npos)
            << ui.messages[0].text;
    }
}

TEST_F(ProjectFileTest, MissingDatabaseKeepsTheOpenOneAfterANote)
{
    // Holds propane as well, so the project's substance can be found in the database that stays
    // open.
    addDatabase("OTHER.Q07", 7, SampleSubstances());
    open(7, path("OTHER.Q07"));
    writeFile("p.QC6", goldenWithLine(3, "C:\\ORVA\\GONE.Q07"));
    bool ok = false;
    load(path("p.QC6"), ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Note");
    EXPECT_EQ(ui.messages[0].text, "Database of the project C:\\ORVA\\GONE.Q07 not found in the ORVA directory or "
                                   "empty resp.\r\n\r\nThe currently loaded database will continue to be used.");
    EXPECT_EQ(databaseOpens, 0);
    EXPECT_EQ(DbFileQ07, path("OTHER.Q07"));
    // No substance was selected before loading, so this one was looked up in the open database by
    // the project's CAS number.
    EXPECT_EQ(CurSubstance.CasNo, "74-98-6");
}

TEST_F(ProjectFileTest, MissingDatabaseWithNoneOpenLoadsNothing)
{
    // With no database open there is nothing to fall back on, so the missing one is a critical
    // error here and not a note.
    writeFile("p.QC6", goldenWithLine(3, "C:\\ORVA\\GONE.Q07"));
    bool ok = true;
    load(path("p.QC6"), ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Database of the project C:\\ORVA\\GONE.Q07 not found in the ORVA directory ");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(EosNo, -1);
}

TEST_F(ProjectFileTest, WindowsDatabasePathFindsTheDatabaseInTheProgramFolder)
{
    addDatabase("SUBSTANC.Q07", 7, SampleSubstances());
    // Both the folder and the letter case differ from the file on disk. The folder is dropped and
    // the name matched regardless of case.
    writeFile("p.QC6", goldenWithLine(3, "C:\\Programme\\ORVA\\substanc.q07"));
    bool ok = false;
    load(path("p.QC6"), ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(databaseOpens, 1);
    // The path takes the spelling found on disk; the fake's map is case-sensitive and would not
    // know "substanc.q07".
    EXPECT_EQ(DbFileQ07, path("SUBSTANC.Q07"));
}

TEST_F(ProjectFileTest, OldDatabaseVersionGoesOnWithTheOpenDatabase)
{
    addDatabase("SUBSTANC.Q07", 7, SampleSubstances());
    open(7, path("SUBSTANC.Q07"));
    // The ending Q05 makes this version 5. Unlike a missing Q07 database, it is passed over
    // without a note.
    writeFile("p.QC6", goldenWithLine(3, "C:\\ORVA\\SUBSTANC.Q05"));
    bool ok = false;
    load(path("p.QC6"), ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(databaseOpens, 0);
    EXPECT_EQ(DbVersion, 7);
}

TEST_F(ProjectFileTest, ValuesReadAsTheTableSays)
{
    addDatabase("SUBSTANC.Q07", 7, SampleSubstances());
    struct Case {
        int line;
        std::string text;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {16, "8", [] { EXPECT_EQ(VpEqCode, "THO"); }},
        {16, "0", [] { EXPECT_EQ(VpEqCode, "<>"); }},
        {15, "\"\"", [] { EXPECT_EQ(CsvSeparator, " "); }},
        {15, "\",\"", [] { EXPECT_EQ(CsvSeparator, ","); }},
        {4, "DATA, FIRST.BAQ", [] { EXPECT_EQ(ProjectExpDataFile, "DATA, FIRST.BAQ"); }},
        {13, "1", [] { EXPECT_FALSE(OptCurveTpRestricted); }},
        {25, ".29815E+03", [] { EXPECT_FLOAT_EQ(RefT, 298.15f); }},
        {14, "52.5", [] { EXPECT_EQ(PointsPerCurve, 52); }},
    };
    for (const Case& c : cases) {
        writeFile("p.QC6", goldenWithLine(c.line, c.text));
        bool ok = false;
        load(path("p.QC6"), ok);
        ASSERT_TRUE(ok) << c.text;
        // Settings carry over from one case to the next, so a check looks at nothing but its own
        // value.
        c.check();
    }
}

TEST_F(ProjectFileTest, ValuesMaySharePlainLinesSeparatedByCommas)
{
    addDatabase("SUBSTANC.Q07", 7, SampleSubstances());
    std::vector<std::string> lines = SplitLines(fixture("golden.QC6"));
    // The first four lines hold texts in which a comma may occur, so they keep lines of their own;
    // the rest, from the row count on, is joined into one line.
    std::string text = lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n" + lines[3] + "\r\n";
    for (std::size_t i = 4; i < lines.size(); ++i)
        text += lines[i] + (i + 1 < lines.size() ? "," : "\r\n");
    writeFile("p.QC6", text);
    bool ok = false;
    load(path("p.QC6"), ok);
    ASSERT_TRUE(ok);
    // One value from the middle of the joined line and one from further on: a single misread comma
    // would shift both.
    EXPECT_EQ(EosNo, 6);
    EXPECT_EQ(FitYColumn, 2);
}

TEST_F(ProjectFileTest, PreviewReadsWithoutOpeningTheDatabase)
{
    addDatabase("SUBSTANC.Q07", 7, SampleSubstances());
    addDatabase("OTHER.Q07", 7, {{"7440-59-7", "HELIUM", 5.19, 227, 4.2f}});
    // Another database is open, so a preview that loaded the project's would replace it visibly.
    open(7, path("OTHER.Q07"));
    writeFile("golden.QC6", fixture("golden.QC6"));

    std::string previewPath = "golden.QC6"; // without folder: the program folder
    ProjectPreview preview;
    ASSERT_TRUE(ReadProjectPreview(previewPath, preview));
    // The path argument is also a result: the bare name comes back completed with the program
    // folder.
    EXPECT_EQ(previewPath, path("golden.QC6"));
    EXPECT_EQ(preview.date, "16.12.26");
    EXPECT_EQ(preview.comment, "Propan für Übungen");
    EXPECT_TRUE(preview.dbFound);
    EXPECT_TRUE(preview.substFound);
    // All names from the catalog, two blanks, then the CAS number in parentheses.
    EXPECT_EQ(preview.substanceText, "PROPANE;n-propane  (74-98-6)");
    EXPECT_EQ(preview.expDataName, "PROPANE.BAQ");
    EXPECT_EQ(preview.expDataCount, 3);
    EXPECT_EQ(databaseOpens, 0);
    EXPECT_EQ(DbFileQ07, path("OTHER.Q07"));
    // The preview reads into a catalog of its own; the program-wide list still starts with helium.
    EXPECT_EQ(SubstCasNumbers.at(1), "7440-59-7");

    writeFile("missing.QC6", goldenWithLine(6, "50-00-0"));
    std::string p2 = path("missing.QC6");
    // A substance that is not found does not fail the preview. The same preview object is used
    // again, so substFound has to be set back from true.
    ASSERT_TRUE(ReadProjectPreview(p2, preview));
    EXPECT_FALSE(preview.substFound);
    EXPECT_EQ(preview.substanceText, "50-00-0 (substance is not available in the present database)");
}

TEST_F(ProjectFileTest, PreviewRefusesOldDatabasesAndOtherFiles)
{
    // Stricter than loading, which goes on with the open database when the project names a Q05
    // one.
    writeFile("old.QC6", goldenWithLine(3, "C:\\ORVA\\SUBSTANC.Q05"));
    std::string p = path("old.QC6");
    ProjectPreview preview;
    EXPECT_FALSE(ReadProjectPreview(p, preview));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Databases *.Q04 and *.Q05 are not longer supported.\r\n(Change the name to *.Q07 in the project file)");
    EXPECT_FALSE(preview.substFound);

    // The content is a valid project, so the refusal rests on the file name's ending alone.
    writeFile("proj.QC5", fixture("golden.QC6"));
    p = path("proj.QC5");
    EXPECT_FALSE(ReadProjectPreview(p, preview));
    EXPECT_EQ(ui.messages.back().text, "Only *.QC6 projects are supported.");
}

// Plain TEST, because the function works on the text of the path and needs no files or program
// state. "SUBSTANC.Q07" gives 7; a path that does not end in a digit, or an empty one, gives 0.
TEST(ProjectHelpers, DatabaseVersionIsTheLastDigitOfThePath)
{
    EXPECT_EQ(DatabaseVersionOfPath("C:\\ORVA\\SUBSTANC.Q07"), 7);
    EXPECT_EQ(DatabaseVersionOfPath("/x/SUBSTANC.Q06"), 6);
    EXPECT_EQ(DatabaseVersionOfPath("/x/SUBSTANC.DB"), 0);
    EXPECT_EQ(DatabaseVersionOfPath(""), 0);
}

} // namespace
