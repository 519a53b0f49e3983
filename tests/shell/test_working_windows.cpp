// The working windows in the main window's frame, opened as a user opens them: each is a
// subwindow of the MDI area, lies inside it and opens where it was left (no creep, also after
// three closings); the Windows menu lists and activates them; the close box and the window's
// own closing end both together; a child with menus of its own puts them into the menu bar
// while it is active, and "to Main Menu" (frmPhantom) brings the main menus back.
#include "MainProgramTestSupport.h"

#include "shell/frmPhantom.h"
#include "shell/frmQTextEdit.h"
#include "substance/SubstanceFileRecord.h"
#include "substance/frmQBankEdit.h"
#include "substance/frmQModell.h"
#include "substance/frmQStoffWahl.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

#include <functional>

namespace {

class WorkingWindows : public MainProgram {
protected:
    // Starts the program on the sample project (propane, Peng / Robinson), as ./run.sh does.
    void startWithSampleProject() { start({programFile("Sample.QC6")}); }

    // The frame of a window in the main window's coordinates.
    QRect onMainWindow(const QWidget* frame) const { return QRect(frame->mapTo(window.get(), QPoint()), frame->size()); }
    QStringList menuBarTexts() const
    {
        QStringList texts;
        for (const QAction* action : window->menuBar()->actions())
            texts << action->text();
        return texts;
    }

    struct Opener {
        const char* name;
        std::function<void()> open;
    };
    // Every working window of the substance and shell windows, opened as a user does.
    std::vector<Opener> openers()
    {
        return {
            {"frmQModell", [this] { choose("mnuModel"); }},
            {"frmQStoffWahl", [this] { choose("mnuStoffwahl"); }},
            {"frmQBankEdit", [this] { choose("mnuData_EditDatenbank"); }},
            {"frmJOBACK", [this] { choose("mnuData_JOBACK_bildung"); }},
            {"frmReferenz", [this] { pressToolbarButton(11); }},
            {"frmBParInput",
             [this] {
                 choose("mnuModel");
                 chooseEntry(loaded<frmQModell>("frmQModell")->EOSKombi, QStringLiteral("VIRIAL-EOS manual input"));
             }},
        };
    }
};

TEST_F(WorkingWindows, StartUpShowsTheMenuLessMainWindowChild)
{
    start();
    QMdiSubWindow* phantom = frameOf("frmPhantom");
    ASSERT_NE(phantom, nullptr);
    EXPECT_EQ(phantom->windowTitle(), "Main Window");
    EXPECT_EQ(phantom->size(), QSize(0, 0));
    EXPECT_EQ(area()->activeSubWindow(), phantom);
    EXPECT_EQ(menuBarTexts().first(), "   &Data...");
}

// ./run.sh with the sample project: the model window in the frame and the project
// information over it stand below the menus and the toolbar, and the information shows all
// its lines.
TEST_F(WorkingWindows, StartUpWithTheSampleProjectKeepsMenusAndToolbarFree)
{
    startWithSampleProject();
    ASSERT_NE(frameOf("frmQModell"), nullptr);
    ASSERT_NE(projectInformation(), nullptr);
    const QRect menus = window->menuBar()->geometry();
    const QRect toolbar = window->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->geometry();
    for (QMdiSubWindow* sub : area()->subWindowList()) {
        if (sub->size().isEmpty())
            continue; // frmPhantom takes no room
        EXPECT_TRUE(areaRect().contains(sub->geometry())) << sub->windowTitle().toStdString();
        EXPECT_FALSE(onMainWindow(sub).intersects(menus)) << sub->windowTitle().toStdString();
        EXPECT_FALSE(onMainWindow(sub).intersects(toolbar)) << sub->windowTitle().toStdString();
    }
    const auto* info = loaded<frmQTextEdit>("frmQTextEdit");
    const QRect infoOnMain(window->mapFromGlobal(info->frameGeometry().topLeft()), info->frameGeometry().size());
    EXPECT_TRUE(onMainWindow(area()->viewport()).contains(infoOnMain));
    EXPECT_FALSE(infoOnMain.intersects(menus));
    EXPECT_FALSE(infoOnMain.intersects(toolbar));
    EXPECT_EQ(info->windowTitle(), " Info Project");
    EXPECT_EQ(info->txtEditText->verticalScrollBar()->maximum(), 0);   // the last line is not cut
    EXPECT_EQ(info->txtEditText->horizontalScrollBar()->maximum(), 0); // nor the longest
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(WorkingWindows, EachWorkingWindowIsAChildOfTheFrameInsideIt)
{
    startWithSampleProject();
    for (const Opener& opener : openers()) {
        opener.open();
        QMdiSubWindow* frame = frameOf(opener.name);
        ASSERT_NE(frame, nullptr) << opener.name;
        EXPECT_EQ(frame->mdiArea(), area()) << opener.name;
        EXPECT_TRUE(frame->isVisible()) << opener.name;
        EXPECT_TRUE(areaRect().contains(frame->geometry())) << opener.name;
        EXPECT_EQ(area()->activeSubWindow(), frame) << opener.name;
    }
    // The synonym list is the viewer's other mode.
    choose("mnuStoffwahl");
    loaded<frmQStoffWahl>("frmQStoffWahl")->cmdSynonyme->click();
    settle();
    ASSERT_NE(frameOf("frmQTextEdit"), nullptr);
    EXPECT_EQ(loaded<frmQTextEdit>("frmQTextEdit")->windowTitle(), " List of synonyms");
    EXPECT_TRUE(areaRect().contains(frameOf("frmQTextEdit")->geometry()));
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// Closed by the close box and opened again three times, every window comes back to the same
// rectangle inside the frame; the group-contribution window, whose start place lies beyond a
// 1280 pixel wide frame, comes in whole.
TEST_F(WorkingWindows, WindowsOpenWhereTheyWereLeftWithoutCreeping)
{
    startWithSampleProject();
    for (const Opener& opener : openers()) {
        opener.open();
        ASSERT_NE(frameOf(opener.name), nullptr) << opener.name;
        const QRect first = frameOf(opener.name)->geometry();
        for (int cycle = 1; cycle <= 3; ++cycle) {
            frameOf(opener.name)->close();
            settle();
            EXPECT_EQ(ui.window(QString::fromLatin1(opener.name)), nullptr) << opener.name;
            opener.open();
            ASSERT_NE(frameOf(opener.name), nullptr) << opener.name;
            EXPECT_EQ(frameOf(opener.name)->geometry(), first) << opener.name << " cycle " << cycle;
            EXPECT_TRUE(areaRect().contains(frameOf(opener.name)->geometry())) << opener.name;
        }
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(WorkingWindows, AMovedWindowOpensWhereTheUserLeftIt)
{
    startWithSampleProject();
    pressToolbarButton(11);
    frameOf("frmReferenz")->move(200, 150);
    frameOf("frmReferenz")->close();
    settle();
    pressToolbarButton(11);
    EXPECT_EQ(frameOf("frmReferenz")->pos(), QPoint(200, 150));

    // Asked for again while it is open, a window stays where it is and comes to the front.
    frameOf("frmQModell")->move(300, 40);
    area()->setActiveSubWindow(frameOf("frmReferenz"));
    choose("mnuModel");
    EXPECT_EQ(frameOf("frmQModell")->pos(), QPoint(300, 40));
    EXPECT_EQ(area()->activeSubWindow(), frameOf("frmQModell"));
}

TEST_F(WorkingWindows, WindowsMenuListsTheOpenWindowsAndActivatesTheChosenOne)
{
    startWithSampleProject();
    pressToolbarButton(11);
    QMenu* menu = window->findChild<QMenu*>(QStringLiteral("mnuWindow"));
    emit menu->aboutToShow();
    QStringList items;
    for (const QAction* item : menu->actions())
        items << item->text();
    // The project information is a dialog of the main window, not one of its working windows.
    EXPECT_EQ(items, QStringList({"Main Window", " Calculation Models for Propane",
                                  " Calculation of Thermodyn. Functions Z - Preparation"}));
    EXPECT_TRUE(menu->actions().last()->isChecked());

    menu->actions().at(1)->trigger();
    EXPECT_EQ(area()->activeSubWindow(), frameOf("frmQModell"));

    // A hidden window (the model window's Cancel) is not listed.
    loaded<frmQModell>("frmQModell")->cmdEsc->click();
    settle();
    emit menu->aboutToShow();
    EXPECT_EQ(menu->actions().size(), 2);
    EXPECT_NE(area()->activeSubWindow(), frameOf("frmQModell"));
}

// The close box of the frame runs the window's own closing, which may refuse; a window that
// closes or is unloaded takes its frame with it.
TEST_F(WorkingWindows, TheFrameAndItsWindowCloseTogether)
{
    startWithSampleProject();
    choose("mnuData_EditDatenbank");
    auto* editor = loaded<frmQBankEdit>("frmQBankEdit");
    editor->DD[83]->setText(QStringLiteral("Propane, edited"));
    QPointer<QMdiSubWindow> frame = frameOf("frmQBankEdit");
    answers.push_back(QMessageBox::No);
    frame->close(); // "The changes to the values are lost here. Close anyway?" - No
    settle();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "The changes to the values are lost here.\n\nClose anyway?");
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisible());
    answers.push_back(QMessageBox::Yes);
    frame->close();
    settle();
    EXPECT_FALSE(frame);
    EXPECT_EQ(ui.window(QStringLiteral("frmQBankEdit")), nullptr);

    QPointer<QMdiSubWindow> model = frameOf("frmQModell");
    Ui().unloadWindow("frmQModell");
    settle();
    EXPECT_FALSE(model);
    EXPECT_FALSE(area()->subWindowList().contains(model.data()));
}

TEST_F(WorkingWindows, EndingTheProgramAsksNothing)
{
    startWithSampleProject();
    choose("mnuData_EditDatenbank");
    loaded<frmQBankEdit>("frmQBankEdit")->DD[83]->setText(QStringLiteral("Propane, edited"));
    window->mnuData_Exit_Click();
    settle();
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_FALSE(window->isVisible());
}

// A test double of the 2D window: its menus stand in the menu bar while it is active.
TEST_F(WorkingWindows, AChildWithMenusOfItsOwnShowsThemWhileItIsActive)
{
    startWithSampleProject();
    const QStringList mainMenus = menuBarTexts();
    auto* child = new QWidget;
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->setWindowTitle(QStringLiteral("2D test window"));
    SetWorkingWindowMenus(child, {new QMenu(QStringLiteral("&Image ..."), child),
                                  new QMenu(QStringLiteral("to Main Menu"), child)});
    ShowWorkingWindow(QStringLiteral("frmTestChild"), child, {7000, 480, 15000, 9400});
    settle();
    EXPECT_EQ(menuBarTexts(), QStringList({"&Image ...", "to Main Menu"}));
    QMdiSubWindow* frame = frameOf("frmTestChild");
    ASSERT_NE(frame, nullptr);
    // 15000 x 9400 twips at 7000, 480 would reach beyond the 1280 pixel frame: moved left.
    EXPECT_EQ(frame->size(), QSize(TwipsToPixels(15000, child), TwipsToPixels(9400, child)));
    EXPECT_EQ(frame->geometry().right(), AreaSize.width() - 1);
    EXPECT_EQ(frame->y(), TwipsToPixels(480, child));

    ShowMainMenus(); // "to Main Menu"
    EXPECT_EQ(menuBarTexts(), mainMenus);
    EXPECT_EQ(area()->activeSubWindow(), frameOf("frmPhantom"));
    EXPECT_TRUE(child->isVisible()); // it stays open behind
    ShowMainMenus();
    EXPECT_EQ(window->findChildren<frmPhantom*>().size(), 1);

    area()->setActiveSubWindow(frame);
    EXPECT_EQ(menuBarTexts(), QStringList({"&Image ...", "to Main Menu"}));
    area()->setActiveSubWindow(frameOf("frmQModell")); // a window without menus
    EXPECT_EQ(menuBarTexts(), mainMenus);

    area()->setActiveSubWindow(frame);
    child->close();
    settle();
    EXPECT_EQ(menuBarTexts(), mainMenus);
    EXPECT_EQ(WindowPos["frmTestChild"].Width, 0); // no size in its entry: none stored
}

// Opened from the menu in the frame, the substance choice takes the keyboard in its name box:
// a typed name and Enter twice load that substance.
TEST_F(WorkingWindows, TheSubstanceChoiceTakesTypedNamesInTheFrame)
{
    startWithSampleProject();
    window->activateWindow();
    choose("mnuStoffwahl");
    auto* choice = loaded<frmQStoffWahl>("frmQStoffWahl");
    ASSERT_EQ(QApplication::focusWidget(), choice->NameCombo);
    for (QChar c : QStringLiteral("Water")) {
        QKeyEvent key(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &key);
    }
    EXPECT_EQ(choice->NameCombo->currentText(), "Water");
    for (int enter = 0; enter < 2; ++enter) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(QApplication::focusWidget(), &key);
        settle();
    }
    EXPECT_EQ(CurSubstance.Name, "Water");
    EXPECT_FALSE(choice->isVisible());
    EXPECT_EQ(loaded<frmQModell>("frmQModell")->windowTitle(), " Calculation Models for Water");
}

// A database opened from the Data menu while the substance choice is loaded (hidden after the
// choice of a substance) shows in that window: its name in the database box, its substances
// in the list.
TEST_F(WorkingWindows, ASecondDatabaseShowsInTheLoadedSubstanceChoice)
{
    startWithSampleProject();
    choose("mnuStoffwahl");
    auto* choice = loaded<frmQStoffWahl>("frmQStoffWahl");
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->txtDatenbank->text(), "SUBSTANC.Q07");
    choice->StoffOK->click();
    settle();
    ASSERT_FALSE(choice->isVisible());

    SubstanceFileRecord argon = SubstanceFileRecord::blank(), neon = SubstanceFileRecord::blank();
    argon.Number = 1;
    argon.NameEnglish = argon.NameGerman = "Argon";
    neon.Number = 2;
    neon.NameEnglish = neon.NameGerman = "Neon";
    const QString second = programFile("SECOND.Q07");
    std::string error;
    ASSERT_TRUE(WriteDatabaseFile(7, second.toStdString(), "", {argon, neon}, error)) << error;
    AnswerNextModal([second](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(second);
        static_cast<QDialog*>(dialog)->accept();
    });
    choose("mnuData_OpenBank(0)");

    ASSERT_EQ(loaded<frmQStoffWahl>("frmQStoffWahl"), choice);
    EXPECT_TRUE(choice->isVisible());
    EXPECT_EQ(choice->txtDatenbank->text(), "SECOND.Q07");
    ASSERT_EQ(choice->StoffListe->count(), 2);
    EXPECT_TRUE(choice->StoffListe->item(0)->text().contains("Argon"));
    EXPECT_TRUE(choice->StoffListe->item(1)->text().contains("Neon"));
}

// After a choice has hidden it, the substance choice opens again in its name box with the
// whole name selected: the next typed name replaces it, and Enter twice loads it (Butane is
// n-Butane's synonym).
TEST_F(WorkingWindows, TheSubstanceChoiceTakesTheNextNameAfterAChoice)
{
    startWithSampleProject();
    window->activateWindow();
    const std::pair<QString, std::string> names[] = {{QStringLiteral("Ethane"), "Ethane"},
                                                     {QStringLiteral("Butane"), "n-Butane"}};
    for (const auto& [name, loadedName] : names) {
        choose("mnuStoffwahl");
        auto* choice = loaded<frmQStoffWahl>("frmQStoffWahl");
        ASSERT_TRUE(choice->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), choice->NameCombo) << name.toStdString();
        EXPECT_EQ(choice->NameCombo->lineEdit()->selectedText(), choice->NameCombo->currentText());
        for (QChar c : name) {
            QKeyEvent key(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(QApplication::focusWidget(), &key);
        }
        EXPECT_EQ(choice->NameCombo->currentText(), name);
        for (int enter = 0; enter < 2; ++enter) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(QApplication::focusWidget(), &key);
            settle();
        }
        EXPECT_EQ(CurSubstance.Name, loadedName);
        EXPECT_FALSE(choice->isVisible());
    }
}

// The substance editor on a 1280 x 800 frame: every page fits by scrolling, and the status
// bar and the private-file label stay on the screen.
TEST_F(WorkingWindows, TheSubstanceEditorFitsTheFrame)
{
    startWithSampleProject();
    choose("mnuData_EditDatenbank");
    auto* editor = loaded<frmQBankEdit>("frmQBankEdit");
    QMdiSubWindow* frame = frameOf("frmQBankEdit");
    EXPECT_TRUE(areaRect().contains(frame->geometry()));
    EXPECT_LE(editor->minimumSizeHint().height(), AreaSize.height() - 100);
    const QRect inside(QPoint(0, 0), frame->size());
    const QWidget* parts[] = {editor->StatusBar3, editor->WriteDataBaseQ07, editor->OK, editor->ESC};
    for (const QWidget* part : parts)
        EXPECT_TRUE(inside.contains(QRect(part->mapTo(frame, QPoint()), part->size())))
            << part->objectName().toStdString();
}

} // namespace
