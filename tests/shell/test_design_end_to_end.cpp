// End to end on the sample project: a p-v isotherm drawn from the main window's 2D menu, then
// styled through the diagram window's Design menu on three pages of the design dialog, as a
// user does it, and seen in the chart.
#include "WorkingWindowsTestSupport.h"

#include "diagram2d/Graph2DData.h"
#include "diagram2d/SlotTabs.h"
#include "diagram2d/frmQGraph2D.h"
#include "diagram2d_design/frmQGraph2D_Gestaltung.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

class DesignOnTheSampleProject : public WorkingWindowUser {
protected:
    void chooseMain(const char* item)
    {
        QAction* action = window->menuItem(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        settle();
    }
    // A menu of the diagram window opened, then one of its items chosen.
    static void chooseIn(const char* menu, const char* item)
    {
        emit Graph2D->findChild<QMenu*>(QString::fromLatin1(menu))->aboutToShow();
        QAction* action = Graph2D->menuItem(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        settle();
    }
    static frmQGraph2D_Gestaltung& design() { return *dynamic_cast<frmQGraph2D_Gestaltung*>(Graph2DDesign); }
};

TEST_F(DesignOnTheSampleProject, StylesSetOnThreePagesReachTheChart)
{
    start({programFile("Sample.QC6")});
    closeProjectInformation();
    chooseMain("mnuGraf_sub_cut(1)");
    ASSERT_NE(Graph2D, nullptr);
    frmTpVSInputBox* box = LoadedTpVSInputBox(); // the isotherm's temperature, and draw
    ASSERT_NE(box, nullptr);
    TypeInto(box->rText, QStringLiteral("300"));
    PressKey(Qt::Key_Return, QStringLiteral("\r"));
    settle();
    ASSERT_EQ(CurveCount, 1) << (messages.empty() ? "" : messages.front());
    const int n = NextCurve;
    ChartModel& chart = Graph2D->Chart2D1->chart();

    // Page 2: the curve's style list, entry 3 "curve dashed".
    chooseIn("mnuDesign", "mnuKurvenDesign");
    frmQGraph2D_Gestaltung& d = design();
    ASSERT_TRUE(d.isVisible());
    ASSERT_EQ(d.tabKurven->tabText(d.tabKurven->currentIndex()), QStringLiteral("C. %1").arg(n));
    QApplication::setActiveWindow(&d);
    d.cmbKStil[n]->setFocus(); // the keyboard's way into the list, without its pop-up
    QApplication::processEvents();
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Down);
    ASSERT_EQ(d.cmbKStil[n]->currentIndex(), 3);
    Graph2D->Chart2D1->repaint();
    EXPECT_EQ(chart.state().groups[0].series[n - 1].linePattern, 3);

    // Page 4: the header, typed.
    chooseIn("mnuDesign", "mnuTextDesign(1)");
    ASSERT_EQ(d.shownPage(), 4);
    QApplication::setActiveWindow(&d);
    TypeInto(d.schrift, QStringLiteral("Propane"));
    EXPECT_EQ(chart.state().header.text, "Propane");

    // Page 1: the black pattern and a horizontal legend.
    chooseIn("mnuDesign", "mnuDesignMore");
    ASSERT_EQ(d.shownPage(), 1);
    d.cmdFullBlack->click();
    d.optLegOrient[0]->click();
    settle();
    EXPECT_EQ(chart.state().background, ColorBlack);
    EXPECT_EQ(chart.state().legend.orientation, LegendOrientation::Horizontal);
    EXPECT_EQ(chart.state().groups[0].series[n - 1].linePattern, 3);
    EXPECT_EQ(chart.state().header.text, "Propane");
    Graph2D->close();
    settle();
}

// Closed, the design dialog hands the keyboard back to the 2D window it belongs to, also when
// the window manager gives it to no window: the 2D window is the active working window again
// with the control that had the keyboard, and Alt+D opens a menu of its own ("&Delete ..."
// comes first of its two D menus), not the main window's "Data...". On every way the dialog
// closes, one after the other, the menu closed with Esc in between.
TEST_F(DesignOnTheSampleProject, TheKeyboardGoesBackToTheDiagramWhenTheDialogCloses)
{
    startOnTheSample();
    drawIsotherm();
    QMdiSubWindow* diagram = frameOf("frmQGraph2D");
    ASSERT_NE(diagram, nullptr);

    const std::pair<const char*, std::function<void(frmQGraph2D_Gestaltung&)>> closings[] = {
        {"Close", [](frmQGraph2D_Gestaltung& d) { ClickInto(d.cmdTabsGST_Close); }},
        {"Esc", [](frmQGraph2D_Gestaltung&) { PressKey(Qt::Key_Escape); }},
        {"close box", [](frmQGraph2D_Gestaltung& d) { d.close(); }},
    };
    for (const auto& [how, closeIt] : closings) {
        chooseIn("mnuDesign", "mnuDesignMore");
        frmQGraph2D_Gestaltung& d = design();
        ASSERT_TRUE(d.isVisible()) << how;
        ASSERT_EQ(QApplication::activeWindow(), &d) << how;
        closeIt(d);
        // The window manager gives the keyboard to no window when a window kept on top goes:
        // the program is left inactive, before it can hand the keyboard on itself.
        QApplication::setActiveWindow(nullptr);
        QEvent inactive(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &inactive);
        settle();
        ASSERT_FALSE(d.isVisible()) << how;

        EXPECT_EQ(QApplication::activeWindow(), window.get()) << how;
        EXPECT_EQ(area()->activeSubWindow(), diagram) << how;
        ASSERT_NE(QApplication::focusWidget(), nullptr) << how;
        EXPECT_EQ(QApplication::focusWidget()->window(), window.get()) << how;
        int mainMenusOpened = 0, diagramMenusOpened = 0;
        QList<QMetaObject::Connection> watches;
        for (QMenu* menu : window->menuBar()->findChildren<QMenu*>())
            watches << QObject::connect(menu, &QMenu::aboutToShow, [&mainMenusOpened] { ++mainMenusOpened; });
        for (QMenu* menu : Graph2D->findChildren<QMenu*>())
            watches << QObject::connect(menu, &QMenu::aboutToShow, [&diagramMenusOpened] { ++diagramMenusOpened; });
        PressKey(Qt::Key_D, QStringLiteral("d"), Qt::AltModifier);
        settle();
        for (const QMetaObject::Connection& watch : watches)
            QObject::disconnect(watch);
        key(Qt::Key_Escape); // closes the menu, as the user does; the menu bar keeps the keyboard
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << how;
        EXPECT_EQ(mainMenusOpened, 0) << how;
        EXPECT_EQ(diagramMenusOpened, 1) << how;
    }
    Graph2D->close();
    settle();
}

} // namespace
