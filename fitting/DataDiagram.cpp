/*
 * Opens, fills and closes the shared 2D window Graph2D for charts of the data windows. A caller
 * sets the request in Diagram, opens the window, then hands over points.
 */
#include "fitting/DataDiagram.h"

#include "curves/CurveData.h"
#include "diagram2d/Diagram.h"
#include "diagram2d/frmQGraph2D.h"

#include <QPushButton>

void CloseDiagramWindow()
{
    if (Graph2D)
        Graph2D->close();
}

frmQGraph2D& OpenDataDiagram(bool inPlace)
{
    // Must be off before the window loads, on both paths.
    DiagramKept = false;
    if (inPlace && Graph2D) {
        Graph2D->resetInPlace();
        return *Graph2D;
    }
    CloseDiagramWindow();
    return ShowGraph2D();
}

void HideDiagramButtons(frmQGraph2D& window)
{
    for (QPushButton* button : {window.cmdDraw, window.cmdChangeXY, window.cmdZInput})
        button->hide();
}

void HandOverCurve(frmQGraph2D& window, const std::vector<XYPoint>& list, int source)
{
    // List and source must be in place before the window's handler runs.
    XYPoints = list;
    Diagram.HandOverSource = source;
    window.cmdExternKurve_Click();
}

void HandOverPointSet(frmQGraph2D& window, const std::vector<XYPoint>& list, int source)
{
    XYPoints = list;
    Diagram.HandOverSource = source;
    window.cmdExternPoints_Click();
}

void ActivateDiagram()
{
    if (Graph2D)
        ShowGraph2D(); // an open window is only brought forward
}
