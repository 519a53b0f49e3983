// The project named on ORVA_LE's command line, through the program's own start-up: quotes
// removed, a path relative to the folder the program was started in, the data file found
// beside the project, the commands enabled and the models applied; the last session finds
// that data file again.
#include "MainProgramTestSupport.h"
#include "UserInput.h"

#include "shell/CommandLineProject.h"
#include "shell/MainMenuHandlers.h"
#include "shell/MainStartUp.h"
#include "shell/frmQCmnDlg.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>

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

// "Save current project" proposes the loaded project's own path: saving replaces that
// project and writes no second file of the same name beside the program.
TEST_F(CommandLineTest, SavingTheProjectProposesItsOwnPath)
{
    start({projectFile("my projects/golden.QC6")});
    QString proposed;
    AnswerNextModal(
        [&proposed](QWidget* modal) {
            auto* dialog = static_cast<QFileDialog*>(modal);
            proposed = dialog->selectedFiles().value(0);
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            AnswerNextModal([](QWidget* comment) {
                auto* box = qobject_cast<QInputDialog*>(comment);
                ASSERT_NE(box, nullptr);
                box->setTextValue(QStringLiteral("saved again"));
                box->accept();
            });
            static_cast<QDialog*>(dialog)->accept();
        },
        [](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; });
    window->menuItem("mnuData_SaveProject")->trigger();
    settle();
    EXPECT_EQ(proposed, projectFile("my projects/golden.QC6"));
    EXPECT_FALSE(QFileInfo::exists(programFile("golden.QC6")));
    QFile saved(projectFile("my projects/golden.QC6"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().split('\n').value(1), "saved again\r");
    EXPECT_EQ(ProjectFileName, projectFile("my projects/golden.QC6").toStdString());
}

// "Load a project *.QC6": the program's own dialog takes the typed path of a project in
// another folder, absolute or relative to the folder it shows, and loads it.
TEST_F(CommandLineTest, TheLoadDialogTakesATypedPath)
{
    const QString project = projectFile("my projects/golden.QC6");
    for (const QString& typed : {project, QDir(folder.dir.path()).relativeFilePath(project)}) {
        start();
        ASSERT_FALSE(DbLoaded);
        QString shownFolder;
        AnswerNextModal(
            [&typed, &shownFolder](QWidget* modal) {
                auto* dialog = static_cast<frmQCmnDlg*>(modal);
                shownFolder = QString::fromStdString(dialog->shownFolder());
                TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("txtOpenFile")), typed);
                PressKey(Qt::Key_Return, QStringLiteral("\r"));
            },
            [](QWidget* modal) { return qobject_cast<frmQCmnDlg*>(modal) != nullptr; });
        window->menuItem("mnuData_LoadProject")->trigger();
        settle();
        EXPECT_EQ(shownFolder, folder.dir.path()) << typed.toStdString();
        expectGoldenProjectLoaded();
        window.reset();
        settle();
        ResetProjectState();
    }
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
