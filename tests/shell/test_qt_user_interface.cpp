/*
 * Exercises the Qt user interface the way engine code reaches it: the fixture installs a fresh
 * QtUserInterface, the tests call it through Ui(), its own methods or the engine's free functions,
 * and the effects are read from real widgets. Calls that open a dialog block until it is answered,
 * so the answer is queued with OnNextModal beforehand. Widgets go away through deferred deletion,
 * so tests flush it with DeletePosted before they look at guarded pointers.
 */
#include "engine/ProgramData.h"
#include "engine/SessionReset.h"
#include "engine/SharedProcedures.h"
#include "shell/QtUserInterface.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Installs a QtUserInterface for the lifetime of a test.
class QtUi : public ::testing::Test {
protected:
    // SetUserInterface returns the interface it replaces, which is kept so that TearDown can put
    // it back.
    void SetUp() override { previous = SetUserInterface(&ui); }
    void TearDown() override
    {
        // ui dies with the fixture, so the installed pointer has to leave it before then.
        SetUserInterface(previous);
        // Override cursors form a stack. A single restore would leave deeper entries to the next
        // test when an hourglass test stops halfway.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
    QtUserInterface ui;
    UserInterface* previous = nullptr;
};

// Runs check on the next modal dialog as soon as the event loop shows it; a dialog that the
// check leaves open (a failed expectation) is cancelled, so that the test cannot hang.
void OnNextModal(std::function<void(QWidget*)> check)
{
    // The zero timer fires at the next turn of an event loop, normally the dialog's own, so this
    // must be called before the blocking call. The lambda owns a copy of check because OnNextModal
    // has returned by then.
    QTimer::singleShot(0, [check] {
        // A QPointer becomes null if check gets the dialog deleted, and the cast below then yields
        // null instead of touching a dead widget.
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        check(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal.data()); dialog && dialog->isVisible())
            dialog->reject();
    });
}

void DeletePosted()
{
    // deleteLater only posts an event, and a test body does not return to the event loop, so that
    // event is delivered here by hand. The null receiver stands for all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST_F(QtUi, UnloadClosesAndDestroysARegisteredWindow)
{
    struct CountingWindow : QWidget {
        // The count lives in the test rather than in the window, so reading it does not depend on
        // the window still existing.
        int* closings;
        explicit CountingWindow(int* c) : closings(c) {}
        void closeEvent(QCloseEvent* e) override
        {
            ++*closings;
            QWidget::closeEvent(e);
        }
    };
    int closings = 0;
    QPointer<QWidget> graph = new CountingWindow(&closings);
    graph->show();
    ui.registerWindow("frmQGraph2D", graph);

    EXPECT_TRUE(IsFormLoaded("frmQGraph2D"));
    EXPECT_FALSE(IsFormLoaded("frmGraph3D"));
    Ui().unloadWindow("frmQGraph2D");
    Ui().unloadWindow("frmGraph3D"); // not loaded: nothing happens

    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(IsFormLoaded("frmQGraph2D"));
    // The name is already unloaded before the widget is gone; the guarded pointer turns null only
    // once the posted deletion has run.
    DeletePosted();
    EXPECT_TRUE(graph.isNull());
}

TEST_F(QtUi, AWindowDestroyedByItsOwnerIsNoLongerLoaded)
{
    QPointer<QWidget> editor = new QWidget;
    // With this attribute close() itself schedules the deletion, so unloadWindow is never called
    // and the interface has to notice the loss on its own.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
    ui.registerWindow("frmQBankEdit", editor);
    editor->close(); // the user's close box
    DeletePosted();
    EXPECT_TRUE(editor.isNull());
    EXPECT_FALSE(IsFormLoaded("frmQBankEdit"));
}

TEST_F(QtUi, ResetSessionDisablesTheMainWindowsCommands)
{
    QMainWindow main;
    QMenu* calc = main.menuBar()->addMenu("Calculation");
    // Commands are found by object name. For a menu the name sits on the QMenu, while the enabled
    // state is read from its menuAction.
    calc->setObjectName("mnuCalcMain");
    QMenu* data = main.menuBar()->addMenu("Data");
    QAction* save = data->addAction("Save project");
    save->setObjectName("mnuData_SaveProject");
    auto* diagnose = new QPushButton("Diagnosis", &main);
    diagnose->setObjectName("cmdDatenDiagnose");
    QAction* tank = new QAction("Tank", &main);
    ui.setMainWindow(&main);
    // The number 15 is the key under which enableToolbarButton finds this action again below.
    ui.setToolbarButton(15, tank);
    auto* window = new QWidget;
    ui.registerWindow("frmKessel", window);

    ResetSession();

    EXPECT_FALSE(calc->menuAction()->isEnabled());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(diagnose->isEnabled());
    EXPECT_FALSE(tank->isEnabled());
    EXPECT_FALSE(IsFormLoaded("frmKessel"));

    // Each command can be enabled again singly, so the reset must keep the registrations of button
    // and menu item.
    Ui().enableToolbarButton(15, true);
    Ui().enableMenuItem("mnuData_SaveProject", true);
    EXPECT_TRUE(tank->isEnabled());
    EXPECT_TRUE(save->isEnabled());
    DeletePosted();
}

TEST_F(QtUi, DataSituationLight)
{
    QLineEdit light;
    ui.setDataSituationWidget(&light);
    SetColorScheme(4);
    EXPECT_EQ(light.palette().color(QPalette::Base), QColor(255, 0, 0));
    SetColorScheme(0);
    // Scheme 0 is compared with the application's palette instead of a fixed colour, so the
    // expectation holds under whatever style the tests run.
    EXPECT_EQ(light.palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
}

TEST_F(QtUi, HourglassUsesTheWaitCursor)
{
    // The depth is a global that outlives a single test, so counting starts from a known 0.
    HourglassDepth = 0;
    EXPECT_EQ(Ui().mousePointer(), PointerDefault);
    HourglassOn();
    HourglassOn();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    HourglassOff();
    // Two calls on and one off leave depth 1, so the hourglass stays; the second off reaches 0 and
    // removes the override cursor.
    EXPECT_EQ(Ui().mousePointer(), PointerHourglass);
    HourglassOff();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(QtUi, MessageBoxShowsTitleTextIconAndButtons)
{
    OnNextModal([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "exper. data");
        // The CR LF passed to message() arrives in the box as a single line feed.
        EXPECT_EQ(box->text(), "Delete loaded exper. data now?\nSecond line");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        // The default button is counted from 1: the 2 passed below selects the second of Yes and
        // No.
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        box->defaultButton()->click();
    });
    EXPECT_EQ(Ui().message("Delete loaded exper. data now?\r\nSecond line", "exper. data",
                           MsgIcon::Question, MsgButtons::YesNo, 2),
              MsgAnswer::No);

    OnNextModal([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        box->button(QMessageBox::Retry)->click();
    });
    EXPECT_EQ(Ui().message("Disk full", "WARNING", MsgIcon::Exclamation, MsgButtons::AbortRetryIgnore),
              MsgAnswer::Retry);
}

TEST_F(QtUi, MessageFromAWindowKeptOnTopShowsOverIt)
{
    QMainWindow main;
    ui.setMainWindow(&main);
    main.show();
    QWidget tool(&main, Qt::Tool | Qt::WindowStaysOnTopHint);
    tool.show();
    tool.activateWindow();
    QCoreApplication::processEvents();
    // The expected parent is whichever window is active, so the test stops here if the activation
    // did not take effect.
    ASSERT_EQ(QApplication::activeWindow(), &tool);
    QWidget* parent = nullptr;
    bool keptOnTop = false;
    // This only records and leaves the box open, so OnNextModal cancels it. The captured
    // references stay valid because message() and inputBox() return before the variables go.
    auto standing = [&parent, &keptOnTop](QWidget* w) {
        parent = w->parentWidget();
        keptOnTop = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    };
    OnNextModal(standing);
    Ui().message("kappa not applicable", "Table", MsgIcon::Critical);
    EXPECT_EQ(parent, &tool);
    EXPECT_TRUE(keptOnTop);

    // Over the main window, while the tool still shows, the box is kept on top as well.
    main.activateWindow();
    // Events are processed before the next check is queued; the other way round the timer would
    // fire here, with no dialog open.
    QCoreApplication::processEvents();
    OnNextModal(standing);
    Ui().message("Input incomplete or not valid", "", MsgIcon::Critical);
    EXPECT_EQ(parent, &main);
    EXPECT_TRUE(keptOnTop);

    // An input box too.
    tool.activateWindow();
    QCoreApplication::processEvents();
    OnNextModal(standing);
    std::string answer;
    Ui().inputBox("Temperature in K", "Point", "300", answer);
    EXPECT_EQ(parent, &tool);
    EXPECT_TRUE(keptOnTop);

    // Without a window kept on top, boxes are ordinary dialogs.
    tool.hide();
    main.activateWindow();
    QCoreApplication::processEvents();
    OnNextModal(standing);
    Ui().message("Input incomplete or not valid", "", MsgIcon::Critical);
    EXPECT_FALSE(keptOnTop);
}

TEST_F(QtUi, InputBoxReturnsTheTextOrCancel)
{
    OnNextModal([](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Point");
        EXPECT_EQ(dialog->textValue(), "300");
        dialog->setTextValue("350.5");
        dialog->accept();
    });
    std::string answer;
    EXPECT_TRUE(Ui().inputBox("Temperature in K", "Point", "300", answer));
    EXPECT_EQ(answer, "350.5");

    OnNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    // The preset text shows that cancelling leaves the caller's string untouched.
    answer = "kept";
    EXPECT_FALSE(Ui().inputBox("Temperature in K", "Point", "300", answer));
    EXPECT_EQ(answer, "kept");
}

TEST_F(QtUi, ProgramFolderAndDecimalSeparator)
{
    EXPECT_EQ(Ui().programFolder(), QCoreApplication::applicationDirPath().toStdString());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Ui().decimalSeparator(), ',');
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Ui().decimalSeparator(), '.');
    // The default locale belongs to the whole process, so it is set back to the system's for later
    // tests.
    QLocale::setDefault(QLocale::system());
}
