// The fitting window on each model page, the x-y editor and the experimental-data editor in
// the main window of a laptop's 1280 x 800 screen, at 96 and at 144 dpi: each window's frame
// lies inside the main window's area, no control lies outside its window, and no caption or
// value is cut, with the value boxes showing what a Wagner fit of ten rows writes into them.
// The test program runs itself again on such a screen for each dpi.
#include "EditorWindowSupport.h"
#include "RecordingUi.h"

#include "common/WindowPlacement.h"
#include "diagram2d/Diagram.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "fitting/FitData.h"
#include "fitting/frmQFitting.h"
#include "fitting/frmQXYEdit.h"
#include "fitting/frmTpRhoEdit.h"
#include "shell/QtUserInterface.h"
#include "shell/WorkingWindowFrame.h"
#include "shell/mdiORVA.h"

#include "WindowFitChecks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScrollBar>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// lg p of propane (kPa, T in K) by Antoine's equation with A 5.92828, B 803.997, C 247.04.
double PropaneVapourPressure(double T)
{
    return std::pow(10.0, 5.92828 - 803.997 / (247.04 + T - 273.15));
}

// A window that scrolls as a whole although the main window's area has room to show it
// unscrolled: it opened smaller than its controls need.
QStringList ScrollsNeedlessly(QWidget* window, const QString& what)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!frame || !frame->mdiArea())
        return {};
    const QSize area = frame->mdiArea()->viewport()->size();
    QStringList needless;
    for (auto* scroll : window->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) {
        // The frame's size with the contents unscrolled (wrapped texts as high as they wrap).
        const QWidget* contents = scroll->widget();
        QSize needed = contents->minimumSizeHint();
        if (contents->hasHeightForWidth())
            needed.setHeight(std::max(needed.height(), contents->heightForWidth(scroll->viewport()->width())));
        const QSize unscrolled = frame->size() - scroll->viewport()->size() + needed;
        if (scroll->horizontalScrollBar()->isVisible() && unscrolled.width() <= area.width())
            needless << what + ": scrolls sideways although the area has room";
        if (scroll->verticalScrollBar()->isVisible() && unscrolled.height() <= area.height())
            needless << what + ": scrolls up and down although the area has room";
    }
    return needless;
}

// What the screen test looks for in one window: its frame, controls, texts and tool tips, and
// scrolling where the screen has room.
QStringList ScreenFaults(QWidget* window, const QString& what)
{
    return WindowFit::Faults(window, what) + WindowFit::TipsWiderThanScreen(window, what) +
           ScrollsNeedlessly(window, what);
}

// The main window maximised on the screen as ORVA_LE shows it, hosting the working windows.
class ScreenFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        FittingState() = {};
        FitPts.clear();
        FitInactiveCount = 0;
        FitModel = 0;
        BatchInputMode = false;
        CurSubstance = {};
        CurSubstance.Name = "Propane";
        CurSubstance.Tc = 369.83;
        CurSubstance.Pc = 4248;
        CurSubstance.M = 44.1f;
        Diagram = {};
        XYCount = 0;
        ExpDataCount = 10;
        ExpData.assign(ExpDataCount + 1, ExpDataRec{});
        for (int i = 1; i <= ExpDataCount; ++i) {
            ExpData[i].T = 162.5 + 7.5 * i;
            ExpData[i].P = PropaneVapourPressure(ExpData[i].T);
        }
        FitDataSource = 1;
        FitYColumn = 1;
        Diagram.PointSourceKind = 2;

        mainWindow = std::make_unique<mdiORVA>(mainUi);
        mainWindow->setGeometry(mainWindow->screen()->availableGeometry());
        mainWindow->showMaximized();
        Settle();
        keptHooks = WorkingWindowHooks;
        mdiORVA* main = mainWindow.get();
        WorkingWindowHooks.adopt = [main](QWidget* window) -> QWidget* { return main->workingWindows().adopt(window); };
        WorkingWindowHooks.frameArea = [main] { return main->workingWindows().area(); };
        SetDefaultWindowPositions(PixelsToTwips(mainWindow->screen()->geometry().width(), mainWindow.get()));
    }
    void TearDown() override
    {
        CloseDataWindows();
        WorkingWindowHooks = keptHooks;
        mainWindow.reset();
        WindowPos.clear();
        FittingState() = {};
        ExpData.assign(1, ExpDataRec{});
        ExpDataCount = 0;
    }

    // The fitting window after a click on page's tab and on model's option, and a fit.
    static QStringList fitted(frmQFitting& w, int page, int model, const QString& what)
    {
        w.SSTab1->setCurrentIndex(page);
        w.SSTab1_MouseUp();
        w.optFit[model]->click();
        if (model == 4)
            w.chkFix[2]->click(); // Antoine with C fixed
        w.cmdStart->click();
        Settle();
        return ScreenFaults(&w, what);
    }

    RecordingUi ui;
    QtUserInterface mainUi;
    std::unique_ptr<mdiORVA> mainWindow;
    WorkingWindowServices keptHooks;
};

} // namespace

TEST_F(ScreenFit, FittingWindowOnEveryPageAndBothEditorsFitWithTheirValuesWhole)
{
    const int dpi = WindowFit::ScreenDpiOfThisRun();
    if (dpi == 0)
        GTEST_SKIP() << "runs on a 1280 x 800 screen, started by ScreenFitRuns";
    ASSERT_EQ(QApplication::primaryScreen()->size(), QSize(WindowFit::LaptopWidth, WindowFit::LaptopHeight));

    frmQFitting& w = *ShowFittingWindowAt(1, 8);
    Settle();
    QStringList faults = fitted(w, 1, 8, "fitting, Wagner");
    EXPECT_FALSE(w.txtStDev[0]->text().isEmpty()) << "the Wagner fit shows no result";
    faults << fitted(w, 1, 4, "fitting, Antoine with C fixed");
    faults << fitted(w, 0, 0, "fitting, polynomial");
    faults << fitted(w, 0, 19, "fitting, spline");
    EXPECT_TRUE(w.cmdSplineParAnzeigen->isVisible()) << "the spline fit shows no parameter button";
    faults << fitted(w, 2, 9, "fitting, Rackett");
    faults << fitted(w, 3, 14, "fitting, delta(LV)h");
    faults << fitted(w, 4, 16, "fitting, heat capacity");
    // The last control of a window that scrolls: the focus from the keyboard brings it into view.
    w.cmdHelp->setFocus(Qt::TabFocusReason);
    Settle();
    if (w.cmdHelp->visibleRegion() != QRegion(w.cmdHelp->rect()))
        faults << "fitting: \"Hilfe Fitting\" with the focus is not wholly in view";
    w.parentWidget()->showMaximized();
    Settle();
    faults << fitted(w, 0, 19, "fitting maximised, spline");
    w.close();

    ShowXYEditor();
    Settle();
    frmQXYEdit& xy = *LoadedXYEditor();
    xy.y[0]->setText(QStringLiteral("-1234.5678"));
    xy.y[1]->setText(QStringLiteral("1.234568E-05"));
    faults << ScreenFaults(&xy, "x-y editor");
    xy.cmdManip->click();
    Settle();
    faults << ScreenFaults(&xy, "x-y editor, conversion");

    ShowExpDataEditor();
    Settle();
    frmTpRhoEdit& exp = *LoadedExpDataEditor();
    for (QLineEdit* box : exp.y)
        box->setText(QStringLiteral("-1.234568E-05"));
    faults << ScreenFaults(&exp, "experimental-data editor");

    EXPECT_TRUE(faults.isEmpty()) << "at " << dpi << " dpi:\n" << faults.join('\n').toStdString();
}

namespace {

// The buttons of a window's scrolled page that do not stand whole left of the page's vertical
// scroll bar (they would be cut at its edge: "Insert clipboard conten").
QStringList ButtonsUnderTheScrollBar(QWidget* window, const QString& what)
{
    const QScrollArea* page = window->findChild<QScrollArea*>(QStringLiteral("scrollingContents"));
    if (!page)
        return {what + ": no scrolled page"};
    QStringList cut;
    for (const QAbstractButton* button : page->widget()->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window))
            continue;
        const int left = button->mapTo(page->viewport(), QPoint(0, 0)).x();
        if (left < 0 || left + button->width() > page->viewport()->width())
            cut << QStringLiteral("%1: \"%2\" at %3 to %4 of the page's %5")
                       .arg(what, button->text())
                       .arg(left)
                       .arg(left + button->width())
                       .arg(page->viewport()->width());
    }
    return cut;
}

// A click as the window system gives it at a point of the screen over button: the focus first,
// then the press, then the release at the same point of the screen, wherever the button is by
// then. Whether the button was pressed.
bool ClickedAt(QPushButton* button, const QPoint& local)
{
    int presses = 0;
    const QMetaObject::Connection counting = QObject::connect(button, &QPushButton::clicked, [&presses] { ++presses; });
    const QPoint global = button->mapToGlobal(local);
    FocusOn(button);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), QPointF(global), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    Settle();
    const QPoint now = button->mapFromGlobal(global);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(now), QPointF(global), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(button, &release);
    Settle();
    QObject::disconnect(counting);
    return presses == 1;
}

} // namespace

// The experimental-data editor on the laptop's screen: its buttons stand whole beside the
// page's scroll bar, and a button the page shows only in part (its lower half below the page's
// edge) is pressed by one click on its visible half: the page does not scroll it away from
// under the pointer first.
TEST_F(ScreenFit, ExpDataEditorButtonsStandWholeAndOneClickPressesThem)
{
    const int dpi = WindowFit::ScreenDpiOfThisRun();
    if (dpi == 0)
        GTEST_SKIP() << "runs on a 1280 x 800 screen, started by ScreenFitRuns";
    ShowExpDataEditor();
    Settle();
    frmTpRhoEdit& exp = *LoadedExpDataEditor();
    QStringList faults = ButtonsUnderTheScrollBar(&exp, "experimental-data editor");

    QPushButton* sort = exp.TSort;
    auto* page = exp.findChild<QScrollArea*>(QStringLiteral("scrollingContents"));
    ASSERT_NE(page, nullptr);
    QPoint local(sort->width() / 2, sort->height() / 2);
    if (page->verticalScrollBar()->isVisible()) {
        const int top = sort->mapTo(page->widget(), QPoint(0, 0)).y();
        page->verticalScrollBar()->setValue(top + sort->height() / 2 - page->viewport()->height());
        Settle();
        ASSERT_GT(sort->visibleRegion().boundingRect().height(), 0) << "the button is out of sight";
        local.setY(sort->visibleRegion().boundingRect().center().y());
    }
    if (!ClickedAt(sort, local))
        faults << "experimental-data editor: a click on the visible part of \"T-Sorting\" did not press it";
    EXPECT_TRUE(faults.isEmpty()) << "at " << dpi << " dpi:\n" << faults.join('\n').toStdString();
}

TEST(ScreenFitRuns, OnALaptopScreenAt96And144Dpi)
{
    if (WindowFit::ScreenDpiOfThisRun() != 0)
        GTEST_SKIP() << "this is a run on the laptop screen";
    const QString failed = WindowFit::FailedLaptopRuns(QStringLiteral("ScreenFit.*"));
    EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
}
