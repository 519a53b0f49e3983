// The editors' charts in the 2D window: the experimental-data editor's y(T) and ln p over
// 1/T charts and the x-y point editor's "Draw".
#include "fitting/frmQXYEdit.h"
#include "fitting/frmTpRhoEdit.h"

#include "common/ShellData.h"
#include "diagram2d/Diagram.h"
#include "diagram2d/frmQGraph2D.h"
#include "engine/ProgramData.h"
#include "engine/UserInterface.h"
#include "fitting/DataDiagram.h"
#include "fitting/ExpDataRows.h"
#include "fitting/FitCharts.h"

#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace {

constexpr int FromXYEditor = 1;   // Diagram.HandOverSource
constexpr int FromDataEditor = 2;
const char* const NotPossible = "Execution not possible";
const char* const NoActivePoint = "at least one active point required!";

void Refuse(const std::string& text)
{
    Ui().message(text, NotPossible, MsgIcon::Critical);
}

// The active rows as (T, quantity), counted in element 0.
std::vector<XYPoint> ActiveRows(int quantity)
{
    std::vector<XYPoint> list(1);
    for (int i = 1; i <= ExpDataCount && i < static_cast<int>(ExpData.size()); ++i)
        if (!ExpData[i].Off)
            list.push_back({static_cast<float>(ExpData[i].T), static_cast<float>(ExpValue(ExpData[i], quantity)), 0, 0});
    list[0].x = static_cast<float>(list.size() - 1);
    return list;
}

// A fresh data diagram for the request as it stands: empty, shown, without the buttons a
// data diagram has no use for.
frmQGraph2D& FreshDataDiagram()
{
    Diagram.IsDataDiagram = true;
    Diagram.AxisPairCode = "YX";
    frmQGraph2D& graph = OpenDataDiagram();
    graph.mnuDelTotal_Click();
    HideDiagramButtons(graph);
    return graph;
}

} // namespace

// ---- Experimental-data editor ----

void frmTpRhoEdit::cmdGraphFunction_Click()
{
    CloseDiagramWindow();
    const std::vector<XYPoint> points = ActiveRows(FitYColumn);
    if (points.size() < 2) {
        Refuse(NoActivePoint);
        return;
    }
    RangeOfPoints(points, Diagram.AxisRange);
    Diagram.DiagramTitle = "experimental points y(T)";
    Diagram.YTitle = "y";
    Diagram.XTitle = "T / K";
    frmQGraph2D& graph = FreshDataDiagram();
    graph.StatusBar2->hide();
    HandOverPointSet(graph, points, FromDataEditor);
    ActivateDiagram();
}

void frmTpRhoEdit::cmdlogGraf_Click()
{
    const std::vector<XYPoint> rows = ActiveRows(1);
    std::vector<XYPoint> points;
    if (rows.size() < 2) {
        Refuse(NoActivePoint);
        return;
    }
    if (!LnpPoints(rows, points)) {
        Refuse("T and p columns cannot contain zero values!");
        return;
    }
    RangeOfPoints(points, Diagram.AxisRange);
    Diagram.IsDataDiagram = true;
    Diagram.DiagramTitle = "Experimental points ln{p} = f(1/T)";
    Diagram.YTitle = "ln {p}";
    Diagram.XTitle = "1/ (T/K)";
    // An open diagram takes the points as they are; otherwise a fresh one is made for them.
    frmQGraph2D& graph = Graph2D ? *Graph2D : FreshDataDiagram();
    HandOverPointSet(graph, points, FromDataEditor);
    ActivateDiagram();
}

// ---- X-y point editor ----

void frmQXYEdit::cmdDrawXY_Click()
{
    XYPoints.assign(2, XYPoint{});
    if (XYCount < 1) {
        Refuse("empty list");
        return;
    }
    std::vector<XYPoint> points(1);
    for (int i = 1; i <= XYCount && i < static_cast<int>(XYList.size()); ++i)
        if (IsActive(XYList[i]))
            points.push_back({XYList[i].x, XYList[i].y, 0, 0});
    points[0].x = static_cast<float>(points.size() - 1);
    if (points.size() < 2) {
        Refuse(NoActivePoint);
        return;
    }
    if (points.size() == 2) // a single point always goes as a point set
        optIsPoints[1]->setChecked(true);
    const bool asCurve = optIsPoints[0]->isChecked();
    frmQGraph2D* graph = Graph2D;
    if (!graph) {
        RangeOfPoints(points, Diagram.AxisRange);
        Diagram.DiagramTitle = "Points x - y";
        Diagram.YTitle = "y";
        Diagram.XTitle = "x";
        graph = &FreshDataDiagram();
        graph->StatusBar2->hide();
        graph->Chart2D1->chart().footer().setText("");
        graph->cmdDraw->show(); // the point editor keeps "Draw curve" and the colour buttons
        graph->cmdFarbVorwahl->show();
        graph->cmdFarbe->show();
    }
    if (asCurve)
        HandOverCurve(*graph, points, FromXYEditor);
    else
        HandOverPointSet(*graph, points, FromXYEditor);
    ActivateDiagram();
}
