// Opening a database from the main window: the dialog and the messages of a failed load.
#include "DatabaseTestSupport.h"
#include "RecordingUi.h"

#include "engine/Substance.h"
#include "substance/OpenDatabaseDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Opens small version-7 databases, either through the modal file dialog or by passing a file name
// directly, and checks what that leaves in the global database variables and in the messages
// recorded by ui. Those globals outlive a test object, so the fixture resets them before and after
// each test. SetUp then writes one loadable file and two that must be refused into a temporary
// folder that is also ui.folder. The dialog tests queue their answer first, because the call under
// test returns only once the dialog has closed.
class OpenDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetDatabaseState();
        ui.folder = dir.str();
        // The second argument is the number of substances the file claims to hold. GOOD claims 2
        // and has 2, EMPTY claims 0 although a record follows, and SHORT claims 5 but ends after
        // 1.
        WriteBytes(dir.file("GOOD.Q07"), DatabaseBytes(7, 2, {NamedRecord(1, "Argon", "7440-37-1"),
                                                              NamedRecord(2, "Neon", "7440-01-9")}));
        WriteBytes(dir.file("EMPTY.Q07"), DatabaseBytes(7, 0, {NamedRecord(1, "Argon", "7440-37-1")}));
        WriteBytes(dir.file("SHORT.Q07"), DatabaseBytes(7, 5, {NamedRecord(1, "Xenon", "7440-63-3")}));
    }
    void TearDown() override { ResetDatabaseState(); }

    // Answers the next modal file dialog with a file name, or cancels it for an empty one.
    void answerDialogWith(const std::string& name)
    {
        // A zero-delay timer fires once an event loop runs, here the dialog's own loop, so this
        // must be called before the dialog opens. The name is captured by value because the lambda
        // runs after this function has returned.
        QTimer::singleShot(0, [name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (name.empty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(QString::fromStdString(name));
            // accept() is protected in QFileDialog but public in QDialog, hence the cast. It is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
    }

    TempFolder dir;
    RecordingUi ui;
};

TEST_F(OpenDatabaseTest, DialogOffersTheFilesOfItsVersion)
{
    LastDbPath = "/data/OLD.Q07";
    DbFileQ06 = dir.file("PREVIOUS.Q06");
    std::unique_ptr<QFileDialog> q07(CreateOpenDatabaseDialog(7));
    EXPECT_EQ(q07->windowTitle(), "Database *.Q07 laden (/data/OLD.Q07)");
    EXPECT_EQ(q07->nameFilters(), QStringList{"Database (*.Q07 *.q07)"});
    EXPECT_EQ(q07->defaultSuffix(), "Q07");
    EXPECT_EQ(q07->fileMode(), QFileDialog::ExistingFile);
    // The start folder is ui.folder, although LastDbPath points into /data; LastDbPath shows up in
    // the title only.
    EXPECT_EQ(q07->directory().absolutePath().toStdString(), dir.str());

    std::unique_ptr<QFileDialog> q06(CreateOpenDatabaseDialog(6));
    EXPECT_EQ(q06->windowTitle(), "Database *.Q06 laden (/data/OLD.Q07)");
    EXPECT_EQ(q06->nameFilters(), QStringList{"Database (*.Q06 *.q06)"});
    EXPECT_TRUE(q06->selectedFiles().constFirst().endsWith("PREVIOUS.Q06"));
}

TEST_F(OpenDatabaseTest, ChosenFileBecomesTheLoadedDatabase)
{
    std::string shownName;
    DatabaseHooks.showDatabaseFileName = [&](const std::string& name) { shownName = name; };
    int version = 7;
    // Starts with the opposite of the expected result, so the check below proves that the call
    // wrote it.
    bool failed = true;
    answerDialogWith(dir.file("GOOD.Q07"));
    OpenDatabaseDialog(version, failed);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(DbLoaded);
    EXPECT_EQ(DbVersion, 7);
    EXPECT_EQ(SubstCount, 2);
    EXPECT_EQ(DbFileQ07, dir.file("GOOD.Q07"));
    EXPECT_EQ(LastDbPath, dir.file("GOOD.Q07"));
    EXPECT_EQ(shownName, "GOOD.Q07");
}

TEST_F(OpenDatabaseTest, CancelFailsSilently)
{
    int version = 7;
    bool failed = false;
    answerDialogWith("");
    OpenDatabaseDialog(version, failed);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(DbLoaded);
}

TEST_F(OpenDatabaseTest, BareNameGetsTheProgramFolderInLastDbPath)
{
    bool failed = true;
    OpenChosenDatabase(7, "GOOD.Q07", failed);
    EXPECT_FALSE(failed);
    // The name is kept as it was given, while LastDbPath on the next line gets ui.folder put in
    // front.
    EXPECT_EQ(DbFileQ07, "GOOD.Q07");
    EXPECT_EQ(LastDbPath, dir.file("GOOD.Q07"));
}

TEST_F(OpenDatabaseTest, FailureWithoutALoadedDatabaseStopsExecution)
{
    // No file, a count of zero and a count larger than the records present are three different
    // failures with one and the same message.
    for (const char* name : {"MISSING.Q07", "EMPTY.Q07", "SHORT.Q07"}) {
        ui.messages.clear();
        bool failed = false;
        OpenChosenDatabase(7, dir.file(name), failed);
        EXPECT_TRUE(failed) << name;
        ASSERT_EQ(ui.messages.size(), 1u) << name;
        EXPECT_EQ(ui.messages[0].text, "Database " + dir.file(name) + " not found or empty resp.");
        EXPECT_EQ(ui.messages[0].title, "Execution not possible");
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
        EXPECT_FALSE(DbLoaded);
    }
}

TEST_F(OpenDatabaseTest, FailureWithALoadedDatabaseKeepsItInUse)
{
    bool failed = true;
    OpenChosenDatabase(7, dir.file("GOOD.Q07"), failed);
    ASSERT_FALSE(failed);
    for (const char* name : {"MISSING.Q07", "EMPTY.Q07", "SHORT.Q07"}) {
        ui.messages.clear();
        OpenChosenDatabase(7, dir.file(name), failed);
        EXPECT_TRUE(failed) << name;
        ASSERT_EQ(ui.messages.size(), 1u) << name;
        EXPECT_EQ(ui.messages[0].text, "Database " + dir.file(name) +
                                           "not found in the ORVA directory or empty resp.\r\n"
                                           "Already loaded database will be used further.");
        EXPECT_EQ(ui.messages[0].title, "WARNING");
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
        // A failed load must leave the names, count and paths of GOOD.Q07 untouched, and selecting
        // substance 2 afterwards must still deliver its record.
        EXPECT_EQ(SubstCount, 2);
        EXPECT_EQ(SubstNames[2], "Neon");
        EXPECT_EQ(DbFileQ07, dir.file("GOOD.Q07"));
        EXPECT_EQ(LastDbPath, dir.file("GOOD.Q07"));
        int index = 2;
        SelectSubstance(index, failed);
        EXPECT_EQ(CurSubstance.Name, "Neon");
    }
}

} // namespace
