// A working window filling the main window (maximized), then another one shown or hidden
// from a menu or a visible button, then the Windows menu clicked twice: the program lives on,
// the window asked for shows and is the active one, and the active window is always one on
// the screen. (The frame's hiding once activated the previous window from inside the hide
// event, which the maximized area answers by hiding and showing windows again: an endless
// recursion, the program died.)
#include "MainProgramTestSupport.h"
#include "UserInput.h"

#include "calculation/frmParinput.h"
#include "calculation/frmQCalcOut.h"
#include "curves/frmTpVSInputBox.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/frmQGraph2D.h"
#include "diagram3d/frmGraph3D.h"
#include "engine/ProgramData.h"
#include "fitting/FitData.h"
#include "fitting/XYPointList.h"
#include "fitting/frmQFitting.h"
#include "fitting/frmQXYEdit.h"
#include "fitting/frmTpRhoEdit.h"
#include "substance/frmQModell.h"
#include "substance/frmQStoffWahl.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <map>
#include <string>

namespace {

class MaximizedChild : public MainProgram, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        MainProgram::SetUp();
        FittingState() = {};
        FitPts.clear();
        ExpDataCount = 0;
    }
    void TearDown() override
    {
        ExpDataDirty = false;
        UnloadTpVSInputBox();
        MainProgram::TearDown();
        FittingState() = {};
        ExpDataCount = 0;
    }

    static void press(QPushButton* button)
    {
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
        button->click();
        settle();
    }
    template <class Window>
    Window* loaded(const char* name) const
    {
        return qobject_cast<Window*>(ui.window(QString::fromLatin1(name)));
    }
    // The title-bar button that fills the main window with the subwindow.
    void maximize(const char* name) const
    {
        QMdiSubWindow* frame = frameOf(name);
        ASSERT_NE(frame, nullptr) << name;
        area()->setActiveSubWindow(frame);
        frame->showMaximized();
        settle();
        ASSERT_TRUE(frame->isMaximized() && frame->isVisible()) << name;
    }
    // A key pressed as the keyboard delivers it: to an open menu, else to the focus.
    static void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                            : QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, code, modifiers);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, code, modifiers);
        QApplication::sendEvent(target, &release);
        settle();
    }
    // A mouse click on an item of the menu bar: it opens the item's menu, or closes it when
    // it is open.
    void clickMenuBar(QAction* item) const
    {
        QMenuBar* bar = window->menuBar();
        const QPoint at = bar->actionGeometry(item).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(bar, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(bar, &release);
        settle();
    }

    // The active window is one on the screen, and a window filling the main window is the
    // active one.
    void expectActiveWindowShown(const std::string& when) const
    {
        QMdiSubWindow* active = area()->activeSubWindow();
        ASSERT_NE(active, nullptr) << when;
        EXPECT_TRUE(active->isVisible()) << when << ": " << active->windowTitle().toStdString();
        for (QMdiSubWindow* sub : area()->subWindowList())
            if (sub->isMaximized() && sub->isVisible())
                EXPECT_EQ(sub, active) << when << ": " << sub->windowTitle().toStdString();
    }
    // "Windows..." clicked twice (opened and closed), then opened once more: it lists the
    // windows on the screen with the active one checked, and its first entry activates the
    // main window's child.
    void useWindowsMenu() const
    {
        QMenu* menu = window->findChild<QMenu*>(QStringLiteral("mnuWindow"));
        if (!window->menuBar()->actions().contains(menu->menuAction()))
            ShowMainMenus(); // the 2D and 3D windows' "to Main Menu"
        settle();
        clickMenuBar(menu->menuAction());
        EXPECT_EQ(QApplication::activePopupWidget(), menu);
        clickMenuBar(menu->menuAction());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        clickMenuBar(menu->menuAction());
        ASSERT_EQ(QApplication::activePopupWidget(), menu);
        QStringList listed, shown;
        QString checked;
        for (const QAction* item : menu->actions()) {
            listed << item->text();
            if (item->isChecked())
                checked = item->text();
        }
        for (QMdiSubWindow* sub : area()->subWindowList())
            if (sub->isVisible())
                shown << sub->windowTitle();
        listed.sort();
        shown.sort();
        EXPECT_EQ(listed, shown);
        EXPECT_EQ(checked, area()->activeSubWindow()->windowTitle());
        QAction* first = menu->actions().first();
        menu->close();
        first->trigger();
        settle();
        expectActiveWindowShown("after the Windows menu");
        EXPECT_EQ(area()->activeSubWindow()->windowTitle(), first->text());
    }

    // ---- The windows a case needs, opened as a user opens them ----
    void startOnTheSample()
    {
        start({programFile("Sample.QC6")});
        window->activateWindow();
        settle();
    }
    // The model window's "Cancel <Esc>" applies the models (which enables "Fitting") and
    // hides the window.
    void closeModelWindow() { press(loaded<frmQModell>("frmQModell")->cmdEsc); }
    void openFitting()
    {
        closeModelWindow();
        choose("mnuFitting");
    }
    // Three rows typed into a new experimental-data editor.
    void typeRows()
    {
        window->findChild<QAction*>(QStringLiteral("Toolbar1.Button20"))->trigger(); // new data rows
        settle();
        frmTpRhoEdit* editor = LoadedExpDataEditor();
        ASSERT_NE(editor, nullptr);
        for (const char* row : {"200+20+", "220+50+", "240+100+"}) {
            const QString text = QString::fromLatin1(row);
            const QStringList parts = text.split(QLatin1Char('+'), Qt::SkipEmptyParts);
            TypeInto(editor->y[0], parts[0]);
            TypeInto(editor->y[1], parts[1] + QLatin1Char('+'));
        }
        ASSERT_EQ(ExpDataCount, 3);
    }
    // Two points typed into the x-y editor.
    void typePoints()
    {
        frmQXYEdit* editor = LoadedXYEditor();
        ASSERT_NE(editor, nullptr);
        for (const char* x : {"1", "2"}) {
            TypeInto(editor->y[0], QString::fromLatin1(x));
            TypeInto(editor->y[1], QStringLiteral("5+"));
        }
        ASSERT_EQ(XYCount, 2);
    }
    // The p-v isotherm at 300 K from the 2D menu.
    void drawIsotherm()
    {
        emit window->findChild<QMenu*>(QStringLiteral("mnu2D"))->aboutToShow();
        choose("mnuGraf_sub_cut(1)");
        frmTpVSInputBox* box = LoadedTpVSInputBox();
        ASSERT_NE(box, nullptr);
        TypeInto(box->rText, QStringLiteral("300"));
        PressKey(Qt::Key_Return, QStringLiteral("\r"));
        settle();
        ASSERT_NE(Graph2D, nullptr);
    }
    // "T, p => rho" with a typed state: the result window and the direct input.
    void calculateState()
    {
        answers.push_back(QMessageBox::No); // no VLE
        emit window->findChild<QMenu*>(QStringLiteral("mnuCalcMain"))->aboutToShow();
        choose("mnuCalc(2)");
        frmParinput* input = LoadedDirectInput();
        ASSERT_NE(input, nullptr);
        TypeInto(input->par[0], QStringLiteral("310"));
        TypeInto(input->par[1], QStringLiteral("1500"));
        press(input->cmdParameter_OK);
        ASSERT_NE(LoadedResultWindow(), nullptr);
    }

    struct Case {
        std::function<void()> open;  // the windows before, ending with the one maximized
        const char* maximized;       // its class name
        std::function<void()> act;   // the menu item or button
        const char* shown;           // the window that must come up, or nullptr (one hides)
    };
    std::map<std::string, Case> cases()
    {
        auto fittingWithXYEditor = [this] {
            closeModelWindow();
            choose("mnuData_EditXY");
            choose("mnuFitting");
        };
        auto fitting = [this] { return LoadedFittingWindow(); };
        auto result = [] { return LoadedResultWindow(); };
        return {
            {"FittingXYEditorButton",
             {fittingWithXYEditor, "frmQFitting", [=, this] { press(fitting()->cmdGotoXYEditor); }, "frmQXYEdit"}},
            {"FittingXYEditorMenu",
             {fittingWithXYEditor, "frmQFitting", [this] { choose("mnuData_EditXY"); }, "frmQXYEdit"}},
            {"FittingNewXYEditor",
             {[this] { openFitting(); }, "frmQFitting", [=, this] { press(fitting()->cmdGotoXYEditor); }, "frmQXYEdit"}},
            {"FittingDataEditorButton",
             {[this] { closeModelWindow(); typeRows(); press(LoadedExpDataEditor()->cmdFitting); }, "frmQFitting", [=, this] { press(fitting()->cmdGotoTpRhoEditor); },
              "frmTpRhoEdit"}},
            {"FittingClose",
             {fittingWithXYEditor, "frmQFitting", [=, this] { press(fitting()->cmdClose); }, nullptr}},
            {"XYEditorFittingButton",
             {[this] { openFitting(); choose("mnuData_EditXY"); typePoints(); }, "frmQXYEdit",
              [this] { press(LoadedXYEditor()->cmdFitting); }, "frmQFitting"}},
            {"DataEditorFittingButton",
             {[this] { closeModelWindow(); typeRows(); }, "frmTpRhoEdit",
              [this] { press(LoadedExpDataEditor()->cmdFitting); }, "frmQFitting"}},
            {"DataEditorChartButton",
             {[this] { closeModelWindow(); typeRows(); }, "frmTpRhoEdit",
              [this] { press(LoadedExpDataEditor()->cmdGraphFunction); }, "frmQGraph2D"}},
            {"ModelWindowXYEditorMenu",
             {[] {}, "frmQModell", [this] { choose("mnuData_EditXY"); }, "frmQXYEdit"}},
            {"ModelWindowSubstanceChoice",
             {[] {}, "frmQModell", [this] { choose("mnuStoffwahl"); }, "frmQStoffWahl"}},
            {"ModelWindowCancel",
             {[] {}, "frmQModell", [this] { closeModelWindow(); }, nullptr}},
            {"ModelWindow3DMenu",
             {[] {}, "frmQModell", [this] { choose("mnu3DSub(0)"); }, "frmGraph3D"}},
            {"ModelWindow2DMenu",
             {[] {}, "frmQModell", [this] { drawIsotherm(); }, "frmQGraph2D"}},
            {"SubstanceChoiceSynonyms",
             {[this] { choose("mnuStoffwahl"); }, "frmQStoffWahl",
              [this] { press(loaded<frmQStoffWahl>("frmQStoffWahl")->cmdSynonyme); }, "frmQTextEdit"}},
            {"ResultWindowPointEditor",
             {[this] { calculateState(); }, "frmQCalcOut", [=, this] { press(result()->cmdShowManuInput); },
              "frmQXYEdit"}},
            {"ResultWindowCubicDiagnosis",
             {[this] { calculateState(); }, "frmQCalcOut", [=, this] { press(result()->cmdCEOSDiagnose); },
              "frmCEOSDiagnose"}},
            {"ResultWindowClose",
             {[this] { calculateState(); }, "frmQCalcOut", [=, this] { press(result()->cmdCalc_OK); }, nullptr}},
            {"Graph2DToMainMenu",
             {[this] { drawIsotherm(); }, "frmQGraph2D", [] { ShowMainMenus(); }, "frmPhantom"}},
            {"Graph2DThenModelWindow",
             {[this] { drawIsotherm(); }, "frmQGraph2D", [this] { ShowMainMenus(); choose("mnuModel"); },
              "frmQModell"}},
            {"Graph3DMainMenuThenXYEditor",
             {[this] { choose("mnu3DSub(0)"); }, "frmGraph3D",
              [this] { LoadedGraph3D()->menuItem(QStringLiteral("mnuHaupt"))->menu()->popup(QPoint()); settle();
                       choose("mnuData_EditXY"); },
              "frmQXYEdit"}},
        };
    }
};

TEST_P(MaximizedChild, TheWindowAskedForShowsAndTheWindowsMenuWorks)
{
    startOnTheSample();
    const Case c = cases().at(GetParam());
    c.open();
    ASSERT_FALSE(HasFatalFailure());
    maximize(c.maximized);
    ASSERT_FALSE(HasFatalFailure());
    c.act();
    ASSERT_FALSE(HasFatalFailure());
    if (c.shown) {
        QMdiSubWindow* shown = frameOf(c.shown);
        ASSERT_NE(shown, nullptr) << c.shown;
        EXPECT_TRUE(shown->isVisible()) << c.shown;
        EXPECT_EQ(area()->activeSubWindow(), shown) << c.shown;
    } else {
        EXPECT_FALSE(frameOf(c.maximized) && frameOf(c.maximized)->isVisible()) << c.maximized;
    }
    expectActiveWindowShown("after the action");
    useWindowsMenu();
}

INSTANTIATE_TEST_SUITE_P(WorkingWindows, MaximizedChild,
                         ::testing::Values("FittingXYEditorButton", "FittingXYEditorMenu", "FittingNewXYEditor",
                                           "FittingDataEditorButton", "FittingClose", "XYEditorFittingButton",
                                           "DataEditorFittingButton", "DataEditorChartButton",
                                           "ModelWindowXYEditorMenu", "ModelWindowSubstanceChoice",
                                           "ModelWindowCancel", "ModelWindow3DMenu", "ModelWindow2DMenu",
                                           "SubstanceChoiceSynonyms", "ResultWindowPointEditor",
                                           "ResultWindowCubicDiagnosis", "ResultWindowClose", "Graph2DToMainMenu",
                                           "Graph2DThenModelWindow", "Graph3DMainMenuThenXYEditor"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The keys of the random-input run that found the recursion: the model window fills the main
// window; a Data menu item (its dialog cancelled); 3D Graph > a surface opens its window.
TEST_F(MaximizedChild, KeysOfTheRandomRunLeaveAWorkingProgram)
{
    startOnTheSample();
    maximize("frmQModell");
    QTimer dialogCloser; // a dialog that comes up is cancelled
    QObject::connect(&dialogCloser, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    dialogCloser.start(20);
    key(Qt::Key_D, Qt::AltModifier);
    for (int code : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        key(code);
    key(Qt::Key_3, Qt::AltModifier);
    for (int down = 0; down < 5; ++down)
        key(Qt::Key_Down);
    key(Qt::Key_Return);
    ASSERT_NE(frameOf("frmGraph3D"), nullptr);
    EXPECT_TRUE(frameOf("frmGraph3D")->isVisible());
    expectActiveWindowShown("after the keys");
    useWindowsMenu();
}

} // namespace
