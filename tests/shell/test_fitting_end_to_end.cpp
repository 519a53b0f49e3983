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

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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
};

TEST_F(FittingOnTheSampleProject, TypedRowsAreFittedChartedAndRedrawn)
{
    start({programFile("Sample.QC6")});
    ASSERT_EQ(CurSubstance.CasNo, "74-98-6");

    window->menuItem(QStringLiteral("mnuData_Fitting"))->trigger();
    settle();
    frmQFitting* fitting = LoadedFittingWindow();
    ASSERT_NE(fitting, nullptr);
    EXPECT_EQ(fitting->SSTab1->currentIndex(), 0);
    EXPECT_TRUE(fitting->optFit[0]->isChecked());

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

} // namespace
