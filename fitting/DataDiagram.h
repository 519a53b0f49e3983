// The 2D window as the data windows (the two editors and the fitting window) use it for their
// charts: a diagram of their own data, created afresh for the request Diagram, to which they
// hand a curve or a point set through XYPoints.
#pragma once

#include "diagram2d/XYPoint.h"

#include <vector>

class frmQGraph2D;

// Closes the 2D window when it is open; everything it showed is gone.
void CloseDiagramWindow();

// A 2D window loaded afresh for the request Diagram as it stands, with nothing drawn of its
// own (DiagramKept off) and shown. inPlace: the open window is running the handler that got
// here, so it is loaded again in place rather than closed and made anew.
frmQGraph2D& OpenDataDiagram(bool inPlace = false);

// Hides the buttons a data diagram has no use for ("Draw curve", "x <=> y", "V =").
void HideDiagramButtons(frmQGraph2D& window);

// XYPoints := list, Diagram.HandOverSource := source, then the window's hand-over of a
// curve or of a point set.
void HandOverCurve(frmQGraph2D& window, const std::vector<XYPoint>& list, int source);
void HandOverPointSet(frmQGraph2D& window, const std::vector<XYPoint>& list, int source);

// Makes the open 2D window the active window.
void ActivateDiagram();
