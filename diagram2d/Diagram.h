// The 2D diagram request: what kind of diagram is asked for and shown, who asked for it,
// the curve to draw next, its axis ranges and its titles. One program-wide record, filled
// by the windows that ask for a diagram, completed by the diagram set-up and read by the
// 2D window and the curve generator. Plain data; no Qt.
#pragma once

#include <string>

// Axis limits in the units shown on the axes, in the record's order.
struct AxisLimits {
    float XMin = 0;
    float YMin = 0;
    float XMax = 0;
    float YMax = 0;
};

struct DiagramInfo {
    bool IsDataDiagram = false;   // opened by a data window for its own data
    int HandOverSource = 0;       // 1 point editor, 2 experimental-data editor, 3 fitting window
    int PointSourceKind = 0;      // 1 point editor, 2 experimental data
    int DiagramType = 0;          // type code 1..315 (curves/DiagramTypes.h)
    int ProcessDiagramType = 0;   // the diagram's own type while a process line is drawn
    AxisLimits TypedRange;        // as last typed or set by the range step
    AxisLimits AxisRange;         // what the chart shows now
    std::string XTitle;
    std::string YTitle;
    std::string DiagramTitle;
    int CurveKind = 0;            // 0 handed over, 1 isotherm, 2 isobar, 3 isochore,
                                  // 5 coexistence, 6 inversion curve, 7 database function
    std::string AxisPairCode;     // y letter then x letter, e.g. "pv", "hT"
    std::string PrevAxisPairCode;
    float LimitTLow = 0;          // K, validity range of a database-function diagram
    float LimitTHigh = 0;
};

inline DiagramInfo Diagram;
