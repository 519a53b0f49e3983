// What the 2D diagram window needs of the main program and of the windows above it. The main
// program fills these hooks at start-up (the design dialog's folder fills createDesignDialog
// through ConnectGraph2DDesign); an unset hook does nothing.
#pragma once

#include "curves/CurveData.h"
#include "diagram2d/Diagram.h"

#include <functional>
#include <string>

class Graph2DDesignControls;

struct Graph2DServices {
    // The curve generator (curves/CurveGenerator.h CalcCurve): the points of one curve of the
    // request, its message, whether no point lies inside the axis ranges, and its status.
    std::function<void(DiagramInfo& diagram, CurvePointList& points, double T, double p, double v,
                       std::string& message, bool& allOutside, int& status)>
        calcCurve;
    // Presses the fitting window's function-curve button when that window is loaded; it may
    // hand a curve and a point set over, or load the diagram window anew (resetInPlace).
    std::function<void()> fittingGraphFunction;
    // "to Main Menu": brings the main window and its own menus forward; the diagram stays open.
    std::function<void()> showMainMenu;
    // Creates the design dialog (hidden); the diagram window owns it.
    std::function<Graph2DDesignControls*()> createDesignDialog;
    // The process-line dialog and the curve-parameter box of the curve subsystem, shown
    // modeless (created when needed), and both closed when the diagram closes.
    std::function<void()> showProcessLineDialog;
    std::function<void()> showParameterBox;
    std::function<void()> unloadParameterBox;
    std::function<void()> unloadProcessLineDialog;
    // The x-y point editor of the fitting subsystem, shown as a working window with the
    // focus; its "Draw" hands the typed points to this window.
    std::function<void()> showPointEditor;
};
extern Graph2DServices Graph2DHooks;
