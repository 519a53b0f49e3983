// The fitting window's charts in the 2D window and its single-value calculation.
#include "fitting/frmQFitting.h"

#include "curves/CurveData.h"
#include "diagram2d/Diagram.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/frmQGraph2D.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/UserInterface.h"
#include "fitting/DataDiagram.h"
#include "fitting/FitCharts.h"
#include "fitting/SingleValues.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

namespace {

constexpr int FromFitting = 3; // Diagram.HandOverSource

// What every fit chart does to the fresh 2D window before it hands anything over.
void PrepareChartWindow(frmQGraph2D& graph, const std::string& title)
{
    graph.statusPanel1->setText(QString::fromStdString(title));
    graph.txtFarbeStatusbar2->hide();
    graph.cmdDraw->hide();
}

// The equation goes into the program-wide legend text as well as the tooltip, so this has to
// follow the opening of the chart it belongs to.
void ShowFittingEquation(frmQGraph2D& graph, const QString& formula)
{
    CurveLegendText = formula.toStdString();
    graph.StatusBar2->setToolTip(QStringLiteral("Fitting equation") + formula);
}

} // namespace

bool frmQFitting::refused(const FitChartData& chart)
{
    if (chart.Refusal.empty())
        return false;
    Ui().message(chart.Refusal, "Execution not possible", MsgIcon::Critical);
    return true;
}

void frmQFitting::cmdGraphFunction_Click()
{
    functionChart(false);
}

void frmQFitting::GraphFunctionFromDiagram()
{
    functionChart(true);
}

// Both function-chart entries end here. On the plain path the old diagram is closed before the
// chart is computed, so a refusal leaves it closed. In place, a refusal returns before
// OpenDataDiagram is reached and the calling window is not loaded again.
void frmQFitting::functionChart(bool inPlace)
{
    if (!inPlace)
        CloseDiagramWindow();
    SplineEvalMode = 0;
    const FitSetup& fit = FittingState().Fit;
    const FitChartData chart = FunctionChart(fit, SSTab1->currentIndex(), FitDataSource, PointsPerCurve, Diagram);
    if (refused(chart))
        return;
    frmQGraph2D& graph = OpenDataDiagram(inPlace);
    PrepareChartWindow(graph, FitChartTitle(fit.FitModel, false));
    HandOverCurve(graph, chart.Curve, FromFitting);
    HandOverPointSet(graph, chart.Points, FromFitting);
    // Placed after both hand-overs so that the curve and the points are already in the window when
    // the legend has to avoid them.
    graph.KeepLegendClearOfData();
    ActivateDiagram();
}

void frmQFitting::cmdGraphLnp_Click()
{
    CloseDiagramWindow();
    const FitSetup& fit = FittingState().Fit;
    const bool derivative = fit.FitModel == 19;
    // For the spline's derivative the single-value controls change as well: x from y is disabled,
    // the y box is emptied and its label reads y'. Nothing in this method sets them back, so they
    // stay that way after the chart is drawn.
    if (derivative) {
        optCalc[1]->setEnabled(false);
        txtXY[1]->clear();
        lblXY[1]->setText(QStringLiteral("y' ="));
    }
    const FitChartData chart = derivative ? DerivativeChart(fit, PointsPerCurve, Diagram)
                                          : LnpChart(fit, PointsPerCurve, Diagram);
    if (refused(chart))
        return;
    CurveMessage = FitChartTitle(fit.FitModel, true);
    frmQGraph2D& graph = OpenDataDiagram();
    graph.StatusBar2->show();
    PrepareChartWindow(graph, CurveMessage);
    HandOverCurve(graph, chart.Curve, FromFitting);
    // The derivative is handed over as a bare curve, without measured points or an equation. The
    // other models show both, with the equation label picked directly by the model number.
    if (!derivative) {
        ShowFittingEquation(graph, lblFittingEq[fit.FitModel]->text());
        HandOverPointSet(graph, chart.Points, FromFitting);
    }
    graph.KeepLegendClearOfData();
    ActivateDiagram();
}

void frmQFitting::cmdGraphResid_Click()
{
    CloseDiagramWindow();
    const FitSetup& fit = FittingState().Fit;
    const FitChartData chart = ResidualChart(fit, FitDataSource, Diagram);
    if (refused(chart))
        return;
    CurveMessage = FitChartTitle(fit.FitModel, false);
    frmQGraph2D& graph = OpenDataDiagram();
    PrepareChartWindow(graph, CurveMessage);
    graph.Marky0();
    HandOverPointSet(graph, chart.Points, FromFitting);
    HandOverCurve(graph, chart.Curve, FromFitting);
    ShowFittingEquation(graph, lblFittingEq[fit.FitModel]->text());
    graph.KeepLegendClearOfData();
    ActivateDiagram();
}

// ---- Single values ----

void frmQFitting::optCalc_Click(int index)
{
    // The index names the direction, and the box with the other index receives the result. Index 0
    // computes y from x, so box 0 stays writable and box 1 turns read-only and yellow; index 1
    // reverses this. Both boxes restart at 0.
    CalcDirection = index;
    const QString input = QStringLiteral("background-color: palette(base);");
    const QString result = QStringLiteral("background-color: rgb(255, 255, 192);");
    for (int i = 0; i < 2; ++i) {
        const bool receives = i != index; // the box that receives the result is read-only
        txtXY[i]->setText(QStringLiteral(" 0"));
        txtXY[i]->setReadOnly(receives);
        txtXY[i]->setStyleSheet(receives ? result : input);
    }
}

void frmQFitting::cmdCalc_Click()
{
    const FitSetup& fit = FittingState().Fit;
    const double x = Val(txtXY[0]->text().toStdString());
    const double y = Val(txtXY[1]->text().toStdString());
    bool failed = false;
    // Both boxes are read above, but only the input of the chosen direction is used. Direction 0
    // writes to box 1, any other direction to box 0.
    QLineEdit* target = txtXY[CalcDirection != 0 ? 0 : 1];
    const double value = CalcDirection != 0 ? CalcXFromY(fit, y, fit.FitModel, failed)
                                            : CalcYFromX(fit, x, fit.FitModel, failed);
    // The result is narrowed to single precision before it becomes text, so the box shows fewer
    // digits than were computed. A failed calculation writes the word Error instead of a number.
    target->setText(failed ? QStringLiteral("Error") : QString::fromStdString(Str(static_cast<float>(value))));
}
