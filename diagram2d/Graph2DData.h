// Program-wide data of the 2D diagram window: the curve and point-set slots of its chart,
// their counts, colours and descriptions, the curve store beside the chart, the colour
// scheme kept for the program run and the small flags the window, its design dialog, the
// diagram set-up and the fitting window share. Plain data; no Qt.
//
// Slots: curve n is series n (1..24) of chart group 1, point set m is series m (1..12) of
// group 2. Arrays keep element 0 unused so that slot numbers are indexes.
#pragma once

#include "curves/CurveData.h"
#include "diagram2d/ChartState.h"

#include <array>
#include <string>
#include <vector>

inline constexpr int MaxCurves = 24;
inline constexpr int MaxPointSets = 12;
inline constexpr int RangeSeries = 25;     // the hidden two-point series holding the axis ranges
inline constexpr int CurveStoreLastPoint = 1200;

// ---- Slots (the window's load frees them all) ----
extern std::array<bool, MaxCurves + 1> CurveFree;       // true while curve number n is free
extern std::array<bool, MaxPointSets + 1> PointSetFree; // the same for point-set numbers
extern int CurveCount;       // curves in the chart, 0..24
extern int PointSetCount;    // point sets in the chart, 0..12
extern int NextCurve;        // number most recently taken by AddCurveSeries (the last curve drawn)
extern int NextPointSet;     // point-set number most recently taken
extern int CurrentPointSet;  // point set being added or last added
extern int DesignCurveNo;    // loop counter shared with the design dialog (25 after a loop)

// ---- Per-slot descriptions and colours (RGB) ----
extern std::array<std::string, MaxCurves + 1> CurveInfoText; // status-bar description of curve n
extern std::array<ChartColor, MaxCurves + 1> CurveColor;
extern std::array<ChartColor, MaxPointSets + 1> PointSetColor;
extern ChartColor NextCurveColor; // colour of the next curve, point set or marker

// The chart's colour scheme for the whole program run, elements 1..8: plot area, outer frame
// (chart, header and footer background), inner frame (chart area), a further frame colour of
// the design dialog, grid lines and header and footer text, axes, legend background, legend
// text.
extern std::array<ChartColor, 9> Colors2D;
extern int GridStyle;       // line pattern of switched-on grid lines: 4 dotted, 2 solid
// The text the design dialog's text page edits: 1 header, 2 additional text (footer),
// 3 X-axis title, 4 Y-axis title, 5 curve label/legend (opens the curve page); 0 at start.
extern int TextDesignTarget;
extern int ReadoutLeft;     // twips, left edge of the mouse read-out row

// DiagramKept and ResidualDiagram, set by other windows, are declared in curves/CurveData.h.

// ---- Texts of the curve being drawn ----
extern std::string CurveLegendText; // long description, shown in the status bar
extern std::string SeriesLabelText; // the curve's legend entry

// The two extra state quantities of every point of every curve, for the mouse read-out:
// indices (curve 0..24, point 0..1200, plane 0..1), single precision. Point 0 of a curve holds
// the codes of its two quantities (-1 T in K, -2 p in kPa, -3 volume, -4 vapour fraction; 0 or
// more none). Every access is checked: an index outside the store reads 0 and writes nothing.
class CurveStoreArray {
public:
    static constexpr int Curves = MaxCurves + 1;
    static constexpr int Points = CurveStoreLastPoint + 1;
    static constexpr int Planes = 2;

    float get(int curve, int point, int plane) const;
    bool set(int curve, int point, int plane, float value);

private:
    static bool inside(int curve, int point, int plane);
    std::vector<float> values_ = std::vector<float>(Curves * Points * Planes, 0.0f);
};
extern CurveStoreArray CurveStore;
