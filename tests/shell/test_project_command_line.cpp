// The project named on the command line: quotes removed, the project loaded with its data file
// from the project's folder, the commands enabled and the models applied.
#include "shell/CommandLineProject.h"

#include "shell/ProjectFile.h"
#include "test_project_fakes.h"

#include <QDir>

namespace {

class CommandLineTest : public ProjectEnvironment {
protected:
    int applied = 0;
    int shown = 0;
    QString savedCurrent = QDir::currentPath();

    void SetUp() override
    {
        ProjectEnvironment::SetUp();
        ProjectDeps().applyModelChoice = [this] { ++applied; };
        ProjectDeps().showProjectInformation = [this] { ++shown; };
        addDatabase("SUBSTANC.Q07", 7, SampleSubstances());
        QDir(dir.path()).mkdir("my projects");
        writeFile("my projects/golden.QC6", fixture("golden.QC6"));
        writeFile("my projects/PROPANE.BAQ", fixture("golden3rows.BAQ"));
    }
    void TearDown() override
    {
        QDir::setCurrent(savedCurrent);
        ProjectEnvironment::TearDown();
    }
};

TEST_F(CommandLineTest, QuotesAreRemovedAndArgumentsJoined)
{
    EXPECT_EQ(CommandLineProjectPath({"ORVA_LE"}), "");
    EXPECT_EQ(CommandLineProjectPath({"ORVA_LE", "\"/a b/c.QC6\""}), "/a b/c.QC6");
    EXPECT_EQ(CommandLineProjectPath({"ORVA_LE", "/a", "b/c\"\".QC6"}), "/a b/c.QC6");
}

TEST_F(CommandLineTest, LoadsTheProjectWithItsDataFromTheProjectFolder)
{
    const QString projectPath = "\"" + QString::fromStdString(path("my projects/golden.QC6")) + "\"";
    ASSERT_TRUE(LoadCommandLineProject({"ORVA_LE", projectPath}));
    EXPECT_EQ(ProjectFileName, path("my projects/golden.QC6"));
    EXPECT_EQ(CurSubstance.CasNo, "74-98-6");
    EXPECT_EQ(EosNo, 6);
    EXPECT_EQ(ExpDataCount, 3);
    EXPECT_EQ(ExpDataFile, path("my projects/PROPANE.BAQ"));
    EXPECT_TRUE(ui.toolbarButtons[22]);
    EXPECT_TRUE(ui.menuItems["mnuData_BatchEdit"]);
    EXPECT_TRUE(ui.menuItems["mnuData_SaveProject"]);
    EXPECT_TRUE(ui.controls["cmdDatenDiagnose"]);
    EXPECT_TRUE(DataChanged);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(QDir::currentPath(), dir.path());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CommandLineTest, DataFileOfAnotherTypeIsRefusedButTheProjectStays)
{
    std::vector<std::string> lines = SplitLines(fixture("golden.QC6"));
    lines[3] = "values.txt";
    std::string text;
    for (const auto& l : lines)
        text += l + "\r\n";
    writeFile("p.QC6", text);
    ASSERT_TRUE(LoadCommandLineProject({"ORVA_LE", QString::fromStdString(path("p.QC6"))}));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "file is not of the type .BAQ and cannot be loaded");
    EXPECT_EQ(ExpDataCount, 0);
    EXPECT_FALSE(ui.menuItems["mnuData_BatchEdit"]);
    EXPECT_EQ(applied, 1);
}

TEST_F(CommandLineTest, AProjectThatFailsLeavesNothingLoaded)
{
    EXPECT_FALSE(LoadCommandLineProject({"ORVA_LE", QString::fromStdString(path("missing.QC6"))}));
    EXPECT_EQ(applied, 0);
    EXPECT_FALSE(DbLoaded);
    EXPECT_EQ(ui.messages.size(), 1u);
}

} // namespace
