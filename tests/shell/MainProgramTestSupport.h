// The main program started as ORVA_LE starts it: the main window shown (its MDI area 1280 x
// 800 pixels, or maximized on its screen as ORVA_LE shows it), then its start-up with a
// command line, in a fresh program folder that holds the sample database and the synonym
// list. Message boxes that come up are recorded (and shown to boxSeen) and closed once they
// are the active window, so that a test never waits for a user.
#pragma once

#include "ShellTestSupport.h"
#include "UserInput.h"
#include "test_project_fakes.h"

#include "common/WindowPlacement.h"
#include "curves/frmInputProzessLinien.h"
#include "curves/frmTpVSInputBox.h"
#include "diagram2d/Diagram.h"
#include "engine/SessionReset.h"
#include "shell/QtUserInterface.h"
#include "shell/mdiORVA.h"
#include "substance/SubstanceChoice.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QMessageBox>

#include <deque>
#include <functional>
#include <memory>

class MainProgram : public ::testing::Test {
protected:
    static constexpr QSize AreaSize{1280, 800};

    void SetUp() override
    {
        ResetProjectState();
        previous = SetUserInterface(&ui);
        ui.setProgramFolder(folder.dir.path());
        startFolder = QDir::currentPath();
        QFile::copy(QStringLiteral(ORVA_BINARY_DIR "/SUBSTANC.Q07"), programFile("SUBSTANC.Q07"));
        QFile::copy(QStringLiteral(ORVA_SOURCE_DIR "/data/SYNOM7.TXT"), programFile("SYNOM7.TXT"));
        QFile::copy(QStringLiteral(ORVA_SOURCE_DIR "/data/Sample.QC6"), programFile("Sample.QC6"));
        QObject::connect(&boxCloser, &QTimer::timeout, [this] {
            // A box is answered once it is the active window, as a user sees it.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isActiveWindow())
                return;
            messages.push_back(box->text().toStdString());
            if (boxSeen)
                boxSeen(box);
            QAbstractButton* answer = answers.empty() ? nullptr : box->button(answers.front());
            if (!answers.empty())
                answers.pop_front();
            if (answer)
                answer->click();
            else
                box->reject();
        });
        boxCloser.start(20);
    }
    void TearDown() override
    {
        // The dialogs kept on top have no owner that takes them along.
        UnloadTpVSInputBox();
        UnloadInputProzessLinien();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        boxCloser.stop();
        QDir::setCurrent(startFolder);
        SetUserInterface(previous);
        ResetProjectState();
        ResetSession();
        WindowPos.clear();
        Diagram = DiagramInfo{}; // a fresh program starts with no diagram request
        DbFileShown.clear();
        SelIndex = 0;
    }

    // Shows the main window as ORVA_LE does, then runs its start-up with these arguments.
    mdiORVA& start(const QStringList& commandLine = {})
    {
        window = std::make_unique<mdiORVA>(ui);
        window->show();
        QApplication::processEvents();
        window->resize(window->size() + AreaSize - area()->viewport()->size());
        QApplication::processEvents();
        window->MDIForm_Load(QStringList{QStringLiteral("ORVA_LE")} + commandLine);
        settle();
        return *window;
    }
    // The same with the main window maximized on its screen, as ORVA_LE shows it.
    mdiORVA& startMaximized(const QStringList& commandLine = {})
    {
        window = std::make_unique<mdiORVA>(ui);
        window->setGeometry(window->screen()->availableGeometry());
        window->showMaximized();
        QApplication::processEvents();
        window->MDIForm_Load(QStringList{QStringLiteral("ORVA_LE")} + commandLine);
        settle();
        return *window;
    }

    // A menu item of the main window chosen, and what it starts let happen.
    void choose(const char* item) const
    {
        QAction* action = window->menuItem(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        settle();
    }
    // A toolbar button of the main window pressed, and what it starts let happen.
    void pressToolbarButton(int index) const
    {
        auto* button = window->findChild<QAction*>(QStringLiteral("Toolbar1.Button%1").arg(index));
        ASSERT_TRUE(button && button->isEnabled()) << index;
        button->trigger();
        settle();
    }
    // The entry with this text chosen in a list as the user picks it (the list's activation),
    // and what it starts let happen.
    static void chooseEntry(QComboBox* list, const QString& entry)
    {
        const int index = list->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
        settle();
    }
    // The working window name as the program has loaded it; none when it is not loaded.
    template <class Window>
    Window* loaded(const char* name) const
    {
        return qobject_cast<Window*>(ui.window(QString::fromLatin1(name)));
    }
    // The project information that a started project shows closed by its close button, as the
    // user closes it before anything else.
    void closeProjectInformation() const
    {
        QWidget* info = ui.window(QStringLiteral("frmQTextEdit"));
        ASSERT_NE(info, nullptr);
        ClickInto(info->findChild<QAbstractButton*>(QStringLiteral("cmdClose")));
        settle();
        ASSERT_EQ(ui.window(QStringLiteral("frmQTextEdit")), nullptr);
    }

    // Lets queued work (deferred deletes, activation) happen, as between two user actions.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        }
    }

    QMdiArea* area() const { return window->mdiArea(); }
    // The area's rectangle in the coordinates of its subwindows.
    QRect areaRect() const { return QRect(QPoint(0, 0), area()->viewport()->size()); }
    // The subwindow that holds a loaded working window, or nullptr.
    QMdiSubWindow* frameOf(const char* windowName) const
    {
        QWidget* w = ui.window(QString::fromLatin1(windowName));
        return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
    }
    QString programFile(const char* name) const { return folder.dir.filePath(QString::fromLatin1(name)); }
    // The project information while it is open: a window of its own, owned by the main window.
    QWidget* projectInformation() const
    {
        QWidget* w = ui.window(QStringLiteral("frmQTextEdit"));
        return w && w->isWindow() && w->isVisible() ? w : nullptr;
    }

    QtUserInterface ui;
    TempFolder folder;
    std::unique_ptr<mdiORVA> window;
    std::vector<std::string> messages; // texts of the message boxes shown, in order
    std::deque<QMessageBox::StandardButton> answers; // buttons for the next boxes; else closed
    std::function<void(QMessageBox*)> boxSeen;       // sees each box before it is answered

private:
    UserInterface* previous = nullptr;
    QString startFolder;
    QTimer boxCloser;
};
