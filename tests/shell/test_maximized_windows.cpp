// A working window filling the main window (maximized), then another one shown or hidden
// from a menu or a visible button, then the Windows menu clicked twice: the program lives on,
// the window asked for shows, fills the main window as well and is the active one, and the
// active window is always one on the screen. (The frame's hiding once activated the previous
// window from inside the hide event, which the maximized area answers by hiding and showing
// windows again: an endless recursion, the program died.)
#include "WorkingWindowsTestSupport.h"

#include "calculation/frmParinput.h"
#include "calculation/frmQCalcOut.h"
#include "diagram3d/frmGraph3D.h"
#include "fitting/frmQFitting.h"
#include "fitting/frmQXYEdit.h"
#include "fitting/frmTpRhoEdit.h"
#include "substance/frmQModell.h"
#include "substance/frmQStoffWahl.h"

#include <QMenuBar>
#include <QTimer>

#include <functional>
#include <map>
#include <string>

namespace {

class MaximizedChild : public WorkingWindowUser, public ::testing::WithParamInterface<const char*> {
protected:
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

    // The close box of the window's frame (in the menu bar while it fills the main window).
    void closeBox(const char* name) const
    {
        frameOf(name)->close();
        settle();
    }
    // "to Main Menu" (or "Main Menu") of the 2D or 3D window, clicked in the menu bar.
    void toMainMenu() const
    {
        for (QAction* item : window->menuBar()->actions())
            if (item->menu() && item->menu()->objectName() == QLatin1String("mnuHaupt")) {
                clickMenuBar(item);
                return;
            }
        ADD_FAILURE() << "no \"to Main Menu\" in the menu bar";
    }

    // The active window is one on the screen, and a window filling the main window is the
    // active one, unless the menu-less child that brings the main menus back is: it never
    // takes any room.
    void expectActiveWindowShown(const std::string& when) const
    {
        QMdiSubWindow* active = area()->activeSubWindow();
        ASSERT_NE(active, nullptr) << when;
        EXPECT_TRUE(active->isVisible()) << when << ": " << active->windowTitle().toStdString();
        QMdiSubWindow* phantom = frameOf("frmPhantom");
        EXPECT_TRUE(phantom->size().isEmpty()) << when << ": " << phantom->width() << " x " << phantom->height();
        for (QMdiSubWindow* sub : area()->subWindowList()) {
            if (sub->isMaximized() && sub->isVisible() && active != phantom) {
                EXPECT_EQ(sub, active) << when << ": " << sub->windowTitle().toStdString();
            }
        }
    }
    // "Windows..." clicked twice (opened and closed), then opened once more: it lists the
    // windows on the screen with the active one checked, and its first entry activates the
    // main window's child.
    void useWindowsMenu() const
    {
        QMenu* menu = window->findChild<QMenu*>(QStringLiteral("mnuWindow"));
        if (!window->menuBar()->actions().contains(menu->menuAction()))
            toMainMenu();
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
        auto openFitting = [this] {
            closeModelWindow();
            choose("mnuFitting");
        };
        auto fitting = [] { return LoadedFittingWindow(); };
        auto result = [] { return LoadedResultWindow(); };
        return {
            {"FittingXYEditorButton",
             {fittingWithXYEditor, "frmQFitting", [=, this] { press(fitting()->cmdGotoXYEditor); }, "frmQXYEdit"}},
            {"FittingXYEditorMenu",
             {fittingWithXYEditor, "frmQFitting", [this] { choose("mnuData_EditXY"); }, "frmQXYEdit"}},
            {"FittingNewXYEditor",
             {openFitting, "frmQFitting", [=, this] { press(fitting()->cmdGotoXYEditor); }, "frmQXYEdit"}},
            {"FittingDataEditorButton",
             {[this] {
                  closeModelWindow();
                  typeRows();
                  press(LoadedExpDataEditor()->cmdFitting);
              },
              "frmQFitting", [=, this] { press(fitting()->cmdGotoTpRhoEditor); }, "frmTpRhoEdit"}},
            {"FittingClose",
             {fittingWithXYEditor, "frmQFitting", [=, this] { press(fitting()->cmdClose); }, nullptr}},
            {"XYEditorFittingButton",
             {[=, this] { openFitting(); choose("mnuData_EditXY"); typePoints(); }, "frmQXYEdit",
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
             {[this] { drawIsotherm(); }, "frmQGraph2D", [this] { toMainMenu(); }, "frmPhantom"}},
            {"Graph2DThenModelWindow",
             {[this] { drawIsotherm(); }, "frmQGraph2D", [this] { toMainMenu(); choose("mnuModel"); },
              "frmQModell"}},
            {"Graph2DCloseBox",
             {[this] { drawIsotherm(); }, "frmQGraph2D", [this] { closeBox("frmQGraph2D"); }, nullptr}},
            {"XYEditorCloseBox",
             {fittingWithXYEditor, "frmQXYEdit", [this] { closeBox("frmQXYEdit"); }, nullptr}},
            {"Graph3DMainMenuThenXYEditor",
             {[this] { choose("mnu3DSub(0)"); }, "frmGraph3D",
              [this] { toMainMenu(); choose("mnuData_EditXY"); },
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
        // It fills the area as the window before it did, which it hides; frmPhantom takes no room.
        if (std::string(c.shown) != "frmPhantom") {
            EXPECT_TRUE(shown->isMaximized() && shown->geometry() == areaRect())
                << c.shown << " at " << shown->x() << "," << shown->y() << " " << shown->width() << " x "
                << shown->height();
        }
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
                                           "Graph2DThenModelWindow", "Graph2DCloseBox", "XYEditorCloseBox",
                                           "Graph3DMainMenuThenXYEditor"),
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

namespace {

// A closed diagram stays closed: the 2D window closed by its close box (also while it fills
// the main window), then Calculation > "Database functions" > "L-density" calculated and its
// result window closed. Nothing of the diagram comes back, and the windows that were there
// before show again.
TEST_F(MaximizedChild, AClosedDiagramStaysClosedThroughACalculation)
{
    for (const bool filling : {false, true}) {
        startOnTheSample();
        drawIsotherm();
        ASSERT_FALSE(HasFatalFailure());
        if (filling)
            maximize("frmQGraph2D");
        closeBox("frmQGraph2D");
        ASSERT_EQ(Graph2D, nullptr);
        emit window->findChild<QMenu*>(QStringLiteral("mnuCalc(20)"))->aboutToShow();
        startCalculation("mnuCalc_sub_database(1)");
        TypeInto(LoadedDirectInput()->par[0], QStringLiteral("250"));
        press(LoadedDirectInput()->cmdParameter_OK);
        ASSERT_NE(LoadedResultWindow(), nullptr);
        closeBox("frmQCalcOut");
        EXPECT_EQ(Graph2D, nullptr) << filling;
        EXPECT_EQ(ui.window(QStringLiteral("frmQGraph2D")), nullptr) << filling;
        QStringList shown;
        for (QMdiSubWindow* sub : area()->subWindowList())
            if (sub->isVisible() && !sub->size().isEmpty())
                shown << sub->windowTitle();
        EXPECT_EQ(shown, QStringList({" Calculation Models for Propane", "Input \"Direct calculation\" "}))
            << filling;
        expectActiveWindowShown(filling ? "filling" : "normal");
        window.reset();
        settle();
    }
}

} // namespace
