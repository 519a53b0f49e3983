// The project named on ORVA_LE's command line, through the program's own start-up: quotes
// removed, a path relative to the folder the program was started in, the data file found
// beside the project, the commands enabled and the models applied; the last session finds
// that data file again.
#include "MainProgramTestSupport.h"

#include "shell/CommandLineProject.h"
#include "shell/MainMenuHandlers.h"
#include "shell/MainStartUp.h"

#include <QAction>

namespace {

class CommandLineTest : public MainProgram {
protected:
    QTemporaryDir projects; // where the user keeps projects and data, away from the program

    void SetUp() override
    {
        MainProgram::SetUp();
        QDir(projects.path()).mkpath("my projects");
        copyFixture("golden.QC6", "my projects/golden.QC6");
        copyFixture("golden3rows.BAQ", "my projects/PROPANE.BAQ");
    }
    void copyFixture(const char* fixture, const char* target) const
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVA_FIXTURES_DIR "/projects/") + QString::fromLatin1(fixture),
                                projectFile(target)));
    }
    QString projectFile(const char* name) const { return projects.filePath(QString::fromLatin1(name)); }
    static std::string trimmed(const std::string& text) { return QString::fromStdString(text).trimmed().toStdString(); }

    // What a loaded golden project shows.
    void expectGoldenProjectLoaded() const
    {
        EXPECT_EQ(ProjectFileName, projectFile("my projects/golden.QC6").toStdString());
        EXPECT_EQ(trimmed(CurSubstance.CasNo), "74-98-6");
        EXPECT_EQ(EosNo, 6);
        EXPECT_EQ(ExpDataCount, 3);
        EXPECT_EQ(ExpDataFile, projectFile("my projects/PROPANE.BAQ").toStdString());
        EXPECT_TRUE(window->menuItem("mnuData_SaveProject")->isEnabled());
        EXPECT_TRUE(DataChanged);
        EXPECT_NE(frameOf("frmQModell"), nullptr);   // the models applied
        EXPECT_NE(projectInformation(), nullptr);
        EXPECT_EQ(QDir::currentPath(), folder.dir.path());
        EXPECT_TRUE(messages.empty()) << messages.front();
    }
};

TEST_F(CommandLineTest, QuotesAreRemovedAndArgumentsJoined)
{
    EXPECT_EQ(CommandLineProjectPath({"ORVA_LE"}), "");
    EXPECT_EQ(CommandLineProjectPath({"ORVA_LE", "\"/a b/c.QC6\""}), "/a b/c.QC6");
    EXPECT_EQ(CommandLineProjectPath({"ORVA_LE", "/a", "b/c\"\".QC6"}), "/a b/c.QC6");
}

// Started in the project's folder with its bare name: the start-up makes the program folder
// current before it loads the project, so the name must be read against the start folder.
TEST_F(CommandLineTest, ARelativeProjectPathIsTheStartFoldersWithTheDataBesideIt)
{
    QDir::setCurrent(projectFile("my projects"));
    start({"golden.QC6"});
    expectGoldenProjectLoaded();
}

TEST_F(CommandLineTest, AQuotedPathWithBlanksFromAnotherFolder)
{
    QDir::setCurrent(projects.path());
    start({"\"my", "projects/golden.QC6\""});
    expectGoldenProjectLoaded();
}

TEST_F(CommandLineTest, AProjectThatFailsLeavesNothingLoaded)
{
    start({projectFile("missing.QC6")});
    EXPECT_FALSE(DbLoaded);
    EXPECT_EQ(frameOf("frmQModell"), nullptr);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(window->menuItem("mnuData_SaveProject")->isEnabled());
}

// The last session names the data file by its whole path, so that loading it finds the file
// in the project's folder and not only beside the program.
TEST_F(CommandLineTest, TheLastSessionFindsTheDataFileOfTheProject)
{
    start({projectFile("my projects/golden.QC6")});
    ASSERT_EQ(ExpDataCount, 3);
    ShutDownSession();
    ExpDataCount = 0;
    ExpDataFile.clear();

    MainMenu::mnuData_LoadLastSession_Click();
    settle();
    EXPECT_EQ(ExpDataCount, 3);
    EXPECT_EQ(ExpDataFile, projectFile("my projects/PROPANE.BAQ").toStdString());
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace
