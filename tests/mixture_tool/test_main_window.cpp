/*
 * Drives the real main window, MDIBench9, on a temporary folder and checks its menus, its tool
 * windows and the session files it reads and writes. The window's state lives partly in Bench9
 * globals such as ToolMode, RestoreOption and ProtocolText, so the tests check those next to the
 * widgets. Dialogs do not appear: RecordingBenchUi records each message and file request, and a
 * test queues a file name in it before the click that asks for one. A session goes from the
 * globals to a BN2 file on saving or closing and comes back at the next start or through the
 * toolbar.
 */
#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/MDIBench9.h"
#include "mixture_tool/SessionFile.h"
#include "mixture_tool/Twips.h"
#include "mixture_tool/UnitTables.h"

#include "RecordingBenchUi.h"
#include "SessionLines.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Bench9;

namespace {

// Each test gets its own empty folder, so no last session exists unless the test writes one or
// closes a frame first.
class MainWindow : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The factories are static and outlive the frame; left set, they would enable the
        // molar-mass and mixture menus in later tests too.
        frame.reset();
        MDIBench9::setMolarMassWindowFactory(nullptr);
        MDIBench9::setMixtureWindowFactory(nullptr);
    }

    MDIBench9& start()
    {
        // The new frame is fully built before the assignment destroys an old one. Tests that need
        // the old frame gone first call frame.reset() themselves.
        frame = std::make_unique<MDIBench9>(folder.path());
        frame->show();
        return *frame;
    }

    std::string lastSession() const { return folder.filePath("BENCHLASTSESSION.BN2").toStdString(); }

    // The lines of a session file.
    QStringList sessionLines(const std::string& path) const
    {
        QFile file(QString::fromStdString(path));
        // EXPECT, because ASSERT cannot be used in a function that returns a value. If the file
        // does not open, the result is a list with one empty string, so check the size before
        // indexing.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        return QString::fromLatin1(file.readAll()).split("\r\n");
    }

    void writeLastSession(const QByteArray& bytes) const
    {
        QFile file(QString::fromStdString(lastSession()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The destructor of file flushes and closes it when this helper returns, so the bytes are
        // on disk before start() reads them.
        file.write(bytes);
    }

    // A stand-in for the molar-mass calculator and mixture windows.
    static void registerToolWindows()
    {
        auto make = [](MDIBench9&) { return new QWidget; };
        MDIBench9::setMolarMassWindowFactory(make);
        MDIBench9::setMixtureWindowFactory(make);
    }

    QTemporaryDir folder;
    RecordingBenchUi ui;
    std::unique_ptr<MDIBench9> frame;
};

} // namespace

TEST_F(MainWindow, FirstStartShowsTheFrameWithoutToolWindow)
{
    MDIBench9& f = start();
    EXPECT_EQ(f.windowTitle(), "Bench9 - Tool for the chemical bench");
    EXPECT_EQ(f.width(), Twips(8976));
    // The width is fixed and the height is free: of 12000 by 7000 twips only the 7000 is taken,
    // and the width stays at 8976.
    f.resize(Twips(12000), Twips(7000));
    EXPECT_EQ(f.width(), Twips(8976));
    EXPECT_EQ(f.height(), Twips(7000));
    // No last session yet: the session's tool mode 0 closes the unit converter.
    EXPECT_EQ(f.unitWindow(), nullptr);
    EXPECT_EQ(RestoreOption, 0);
    EXPECT_EQ(ProtocolText, "\r\n        Bench9 - Record of Results from  " +
                                QDate::currentDate().toString("dd.MM.yy").toStdString() + "\r\n        ");
    EXPECT_EQ(LastSessionPath, lastSession());
    EXPECT_EQ(UnitNames[1][0], " Length            (SI basic unit)");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MainWindow, MenusAndToolbar)
{
    MDIBench9& f = start();
    EXPECT_EQ(f.menuItem("mnuUnit")->text(), "Units");
    EXPECT_EQ(f.menuItem("mnuKonz(5)")->text(), "mass fractions and volume => portions to be weighed (\"recipe\")");
    EXPECT_TRUE(f.menuItem("mnuKonz(4)")->isSeparator());
    // No factory is registered in this test, so the tools that depend on one are disabled;
    // registerToolWindows() enables them.
    EXPECT_FALSE(f.menuItem("mnuKonz(1)")->isEnabled());
    EXPECT_FALSE(f.menuItem("mnuMolCalc")->isEnabled());
    EXPECT_TRUE(f.menuItem("mnuOptions")->isEnabled());
    // The homepage is an empty build setting here.
    EXPECT_FALSE(f.menuItem("mnuHomePage")->isEnabled());
    EXPECT_EQ(f.toolbarButton(3)->toolTip(), " load last session ");
    EXPECT_EQ(f.toolbarButton(5)->toolTip(), " load a saved session ");
    EXPECT_EQ(f.toolbarButton(6)->toolTip(), " save actual session as ...");
    EXPECT_EQ(f.cmdExit->text(), "Close Bench9_E");
    f.menuItem("mnuUnit")->trigger();
    EXPECT_NE(f.unitWindow(), nullptr);
    EXPECT_EQ(ToolMode, 1);
}

TEST_F(MainWindow, InformationBox)
{
    start().mnuVersion_Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Bench tool Bench9_E");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(ui.messages[0].text, "\n" BENCH9_AUTHOR "\n" BENCH9_RIGHTS_HOLDER
                                   "\n\nVersion 1.0.0\n\nhomepage / update:\n" BENCH9_HOMEPAGE " \n\n");
}

TEST_F(MainWindow, DecimalCommaFollowsTheLocale)
{
    // The locale is read while the frame is built, so it has to be set before start(). The C
    // locale set further down also remains the default for later tests in this process.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    start();
    EXPECT_TRUE(DecimalComma);
    frame.reset();
    QLocale::setDefault(QLocale::c());
    start();
    EXPECT_FALSE(DecimalComma);
}

TEST_F(MainWindow, EveryExitWritesTheLastSession)
{
    for (int way = 0; way < 3; ++way) {
        // Without this, the file left by the previous way out would satisfy the checks for this
        // one.
        QFile::remove(QString::fromStdString(lastSession()));
        MDIBench9& f = start();
        f.mnuUnit_Click();
        if (way == 0) {
            f.cmdExit->click();
        } else if (way == 1) {
            // On a release the left button is the cause of the event but no longer held, hence
            // LeftButton followed by NoButton. sendEvent delivers at once and does not take
            // ownership, so the event can live on the stack.
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(f.Picture1, &release);
        } else {
            f.close();
        }
        QStringList lines = sessionLines(lastSession());
        ASSERT_EQ(lines.size(), 58) << way;  // 57 lines and the empty rest after the last CR LF
        EXPECT_EQ(lines[2], " 1 ") << way;
    }
}

TEST_F(MainWindow, LastSessionRestoresTheConverter)
{
    MDIBench9& first = start();
    first.mnuUnit_Click();
    Frmunits* units = first.unitWindow();
    units->cmbEinheiten->setCurrentIndex(12);
    units->optQuant[7]->click();
    first.close();
    frame.reset();

    // Resets the globals, so that the values checked below can only come from the session file.
    // Quantities count from 1 and the list from 0: index 12 is quantity 13.
    SetStartValues("/elsewhere");
    MDIBench9& second = start();
    ASSERT_NE(second.unitWindow(), nullptr);
    EXPECT_EQ(CurrentQuantity, 13);
    EXPECT_EQ(second.unitWindow()->cmbEinheiten->currentIndex(), 12);
    EXPECT_TRUE(second.unitWindow()->optQuant[7]->isChecked());
    EXPECT_EQ(ToolMode, 1);
}

TEST_F(MainWindow, StartOptionOneReadsOnlyTheOption)
{
    SetStartValues(folder.path().toStdString());
    writeLastSession(SessionWithLines({{1, " 1 "}, {5, " 250 "}}));
    MDIBench9& f = start();
    EXPECT_EQ(RestoreOption, 1);
    EXPECT_EQ(MixtureVolume, 100);
    EXPECT_NE(f.unitWindow(), nullptr);
    // The green button restores the rest.
    f.Toolbar1_ButtonClick(3);
    EXPECT_EQ(MixtureVolume, 250);
    EXPECT_EQ(f.unitWindow(), nullptr);
}

TEST_F(MainWindow, DamagedLastSessionKeepsDefaults)
{
    SetStartValues(folder.path().toStdString());
    // Each bad value is dropped for its default without stopping the start: the volume of -5
    // becomes 100, and tool mode 24 becomes 0.
    writeLastSession(SessionWithLines({{2, "xx"}, {3, " 24 "}, {5, " -5 "}, {6, " 3 "}, {7, " 9 "}}));
    MDIBench9& f = start();
    EXPECT_EQ(ToolMode, 0);
    EXPECT_EQ(ComponentCount, 2);
    EXPECT_EQ(MixtureVolume, 100);
    EXPECT_TRUE(PercentMode);
    EXPECT_EQ(MixtureKind, 0);
    EXPECT_EQ(f.unitWindow(), nullptr);
}

TEST_F(MainWindow, SessionSavedAndLoadedReopensTheOpenTool)
{
    registerToolWindows();
    MDIBench9& f = start();
    EXPECT_TRUE(f.menuItem("mnuMolCalc")->isEnabled());
    f.mnuUnit_Click();
    f.mnuMolCalc_Click();
    ASSERT_NE(f.molarMassWindow(), nullptr);
    std::string path = folder.filePath("work").toStdString();
    // The name has no extension; saving appends .BN2 and keeps the folder with a trailing slash.
    ui.files.push_back(path);
    f.Toolbar1_ButtonClick(6);
    EXPECT_EQ(ui.fileRequests.back().title, "save project as ...");
    EXPECT_EQ(SessionFileName, path + ".BN2");
    EXPECT_EQ(SessionFolder, folder.path().toStdString() + "/");
    EXPECT_EQ(sessionLines(path + ".BN2")[2], " 3 ");

    // Moves the mode away from the saved 3, so that the 3 after loading must come from the file.
    ToolMode = 1;
    f.mnuKonz_Click(1);
    ui.files.push_back(path + ".BN2");
    f.Toolbar1_ButtonClick(5);
    EXPECT_EQ(ui.fileRequests.back().title, "Load project");
    EXPECT_EQ(ToolMode, 3);
    EXPECT_EQ(f.unitWindow(), nullptr);
    EXPECT_NE(f.molarMassWindow(), nullptr);
    EXPECT_NE(f.mixtureWindow(), nullptr);  // other windows keep their state
}

TEST_F(MainWindow, SavingCorrectsTheToolMode)
{
    registerToolWindows();
    MDIBench9& f = start();
    f.mnuUnit_Click();
    f.mnuKonz_Click(2);
    ASSERT_NE(f.mixtureWindow(), nullptr);
    // The tool widget sits inside a subwindow of the frame, and closing that parent closes the
    // tool. ToolMode is corrected only on saving: to 1 while the converter is still open, then to
    // 0 once nothing is.
    f.mixtureWindow()->parentWidget()->close();
    f.SaveProject(folder.filePath("a.BN2").toStdString());
    EXPECT_EQ(ToolMode, 1);
    f.unitWindow()->cmdClose->click();
    f.SaveProject(folder.filePath("b.BN2").toStdString());
    EXPECT_EQ(ToolMode, 0);
}

TEST_F(MainWindow, MixtureChoiceReopensItsWindowAndTitlesTheRecord)
{
    registerToolWindows();
    MDIBench9& f = start();
    std::string header = ProtocolText;
    f.menuItem("mnuKonz(5)")->trigger();
    QWidget* firstWindow = f.mixtureWindow();
    ASSERT_NE(firstWindow, nullptr);
    f.menuItem("mnuKonz(5)")->trigger();
    // The separator takes menu index 4, so item 5 is mixture kind 4, while the tool mode keeps the
    // menu index: 25.
    EXPECT_EQ(MixtureKind, 4);
    EXPECT_EQ(ToolMode, 25);
    EXPECT_NE(f.mixtureWindow(), firstWindow);
    const std::string title = "\r\n        mass fractions and volume => portions to be weighed\r\n";
    // Every choice appends its title, even when the same kind is chosen twice in a row.
    EXPECT_EQ(ProtocolText, header + title + title);
}

TEST_F(MainWindow, CancelledDialogsChangeNothing)
{
    MDIBench9& f = start();
    // With no file name queued, the request counts as cancelled. Both requests are made, yet the
    // session name and folder stay as they were.
    f.Toolbar1_ButtonClick(5);
    f.Toolbar1_ButtonClick(6);
    EXPECT_EQ(ui.fileRequests.size(), 2u);
    EXPECT_EQ(SessionFileName, "");
    EXPECT_EQ(SessionFolder, folder.path().toStdString() + "/");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MainWindow, FailedSessionSaveShowsTheError)
{
    MDIBench9& f = start();
    // The subfolder does not exist, so the file cannot be created and the save fails.
    ui.files.push_back(folder.filePath("missing/s.BN2").toStdString());
    f.Toolbar1_ButtonClick(6);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "error while saving the configuration of the actual session");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(ui.messages[0].text.empty());
}

TEST_F(MainWindow, OptionsWindowSetsTheStartOption)
{
    MDIBench9& f = start();
    f.mnuOptions_Click();
    frmBenchOptions* options = f.optionsWindow();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->windowTitle(), "Options");
    EXPECT_TRUE(options->optStart[0]->isChecked());
    EXPECT_TRUE(options->optStart[0]->font().bold());
    options->optStart[1]->click();
    // The click itself sets the option and moves the bold font; cmdApply is checked only for
    // closing the window. The option reaches the file when the frame closes.
    EXPECT_EQ(RestoreOption, 1);
    EXPECT_TRUE(options->optStart[1]->font().bold());
    EXPECT_FALSE(options->optStart[0]->font().bold());
    options->cmdApply->click();
    EXPECT_EQ(f.optionsWindow(), nullptr);
    f.close();
    EXPECT_EQ(sessionLines(lastSession())[0], " 1 ");
}

TEST_F(MainWindow, RecordWindowFollowsKindTitles)
{
    registerToolWindows();
    MDIBench9& f = start();
    // Opened before the kind is chosen, so the title must reach a record window that is already
    // showing. Its plain text ends lines with a bare line feed, unlike the CR LF in ProtocolText.
    frmDruckblatt* record = f.showRecordWindow();
    ASSERT_EQ(f.recordWindow(), record);
    f.mnuKonz_Click(1);
    EXPECT_TRUE(record->Text1->toPlainText().endsWith("mole fractions => mass fractions\n"));
}
