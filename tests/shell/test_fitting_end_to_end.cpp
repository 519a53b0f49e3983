// The fitting window in the main program started on the sample project (propane): opened
// from the Data menu, fed with rows typed into the experimental-data editor, fitted, charted
// into the 2D window, and redrawn by that window's "Draw curve".
#include "MainProgramTestSupport.h"
#include "UserInput.h"

#include "diagram2d/Diagram.h"
#include "diagram2d/frmQGraph2D.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "fitting/FitData.h"
#include "fitting/frmQFitting.h"
#include "fitting/frmTpRhoEdit.h"
#include "shell/frmQTextEdit.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>

namespace {

// lg p of propane's Antoine equation (kPa, T in K) with A 5.92828, B 803.997, C 247.04.
double PropaneAntoine(double T)
{
    return std::pow(10.0, 5.92828 - 803.997 / (247.04 + T - 273.15));
}

class FittingOnTheSampleProject : public MainProgram {
protected:
    void SetUp() override
    {
        MainProgram::SetUp();
        FittingState() = {};
        FitPts.clear();
        FitDataSource = 0;
        FitModel = 0;
    }
    void TearDown() override
    {
        ExpDataDirty = false;
        for (const char* name : {"frmQGraph2D", "frmQFitting", "frmTpRhoEdit"})
            Ui().unloadWindow(name);
        settle();
        MainProgram::TearDown();
        FittingState() = {};
        ExpDataCount = 0;
    }
    int points(int group, int series) const
    {
        return Graph2D ? Graph2D->Chart2D1->chart().series(group, series).pointCount() : -1;
    }
    // Six vapour pressures of propane typed into a new data editor and sent to fitting.
    void sendTypedRows()
    {
        window->findChild<QAction*>(QStringLiteral("Toolbar1.Button20"))->trigger(); // new data rows
        settle();
        frmTpRhoEdit* editor = LoadedExpDataEditor();
        ASSERT_NE(editor, nullptr);
        for (double T = 170; T <= 245.1; T += 15) {
            TypeInto(editor->y[0], QString::number(T));
            TypeInto(editor->y[1], QString::number(PropaneAntoine(T), 'g', 9) + "+");
        }
        ASSERT_EQ(ExpDataCount, 6);
        ASSERT_TRUE(editor->cmdFitting->isEnabled());
        editor->cmdFitting->click();
        settle();
    }
};

TEST_F(FittingOnTheSampleProject, TypedRowsAreFittedChartedAndRedrawn)
{
    start({programFile("Sample.QC6")});
    closeProjectInformation();
    ASSERT_EQ(CurSubstance.CasNo, "74-98-6");

    window->menuItem(QStringLiteral("mnuData_Fitting"))->trigger();
    settle();
    frmQFitting* fitting = LoadedFittingWindow();
    ASSERT_NE(fitting, nullptr);
    EXPECT_EQ(fitting->SSTab1->currentIndex(), 0);
    EXPECT_TRUE(fitting->optFit[0]->isChecked());

    ASSERT_NO_FATAL_FAILURE(sendTypedRows());
    ASSERT_EQ(LoadedFittingWindow(), fitting);
    EXPECT_EQ(fitting->windowTitle(), " Fitting y = f(T) (6 (active) sets of data loaded from T-p-V editor");
    EXPECT_EQ(fitting->SSTab1->currentIndex(), 1);
    EXPECT_TRUE(fitting->optFit[3]->isChecked());

    fitting->optFit[4]->click(); // Antoine
    fitting->cmdStart->click();
    settle();
    ASSERT_TRUE(messages.empty()) << messages.front();
    EXPECT_NEAR(fitting->txtPar[0]->text().trimmed().toDouble(), 5.92828, 1e-4);
    EXPECT_NEAR(fitting->txtPar[1]->text().trimmed().toDouble(), 803.997, 1e-2);

    ASSERT_TRUE(fitting->cmdGraphFunction->isEnabled());
    fitting->cmdGraphFunction->click();
    settle();
    ASSERT_NE(Graph2D, nullptr);
    EXPECT_TRUE(Ui().isWindowLoaded("frmQGraph2D"));
    EXPECT_NEAR(points(1, 1), PointsPerCurve / 1.1 + 2, 2);
    EXPECT_EQ(points(2, 1), 6);
    EXPECT_EQ(Graph2D->Chart2D1->chart().header().get().text, "fitted function y(T)");

    // "Draw curve" while the fitting window is open: the function chart comes first, in the
    // very window whose handler runs, which then goes on with its own curve.
    frmQGraph2D* graph = Graph2D;
    graph->cmdDraw_Click();
    settle();
    ASSERT_EQ(Graph2D, graph);
    EXPECT_TRUE(Ui().isWindowLoaded("frmQGraph2D"));
    EXPECT_NEAR(points(1, 1), PointsPerCurve / 1.1 + 2, 2);
    EXPECT_EQ(points(2, 1), 6);
    EXPECT_EQ(points(2, 2), 0); // the chart stands alone: one point set
}

TEST_F(FittingOnTheSampleProject, SplineCoefficientsAreListedInTheTextViewer)
{
    start({programFile("Sample.QC6")});
    closeProjectInformation();
    window->menuItem(QStringLiteral("mnuData_Fitting"))->trigger();
    settle();
    ASSERT_NO_FATAL_FAILURE(sendTypedRows());
    frmQFitting* fitting = LoadedFittingWindow();
    ASSERT_NE(fitting, nullptr);
    QTabBar* pages = fitting->SSTab1->tabBar();
    const QPointF general = pages->tabRect(0).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, general, pages->mapToGlobal(general), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pages, &click);
    }
    fitting->optFit[19]->click();
    fitting->cmdStart->click();
    settle();
    ASSERT_TRUE(messages.empty()) << messages.front();
    ASSERT_TRUE(fitting->cmdSplineParAnzeigen->isVisible());
    fitting->cmdSplineParAnzeigen->click();
    settle();
    auto* viewer = window->findChild<frmQTextEdit*>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), "  AKIMA-Spline parameters");
    // Six points, five intervals: a rule, the heading, a rule, five rows and a closing rule.
    const QStringList lines = viewer->txtEditText->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 9);
    EXPECT_TRUE(lines[1].startsWith("No.      Par.A"));
    EXPECT_TRUE(lines[3].startsWith("1 "));
    EXPECT_TRUE(lines[7].startsWith("5 "));
    // Par.A of an interval is the value at its start: the first point's pressure.
    EXPECT_NEAR(lines[3].split(' ', Qt::SkipEmptyParts)[1].toDouble(), PropaneAntoine(170), 1e-4);
}

} // namespace
