/*
 * Defines the window's shared slot tables, counters, colours and texts, with every slot free at
 * start, and the curve store, whose three indices are folded into one flat vector.
 */
#include "diagram2d/Graph2DData.h"

// Element 0 is marked free as well, so a search for a free slot must start at 1.
std::array<bool, MaxCurves + 1> CurveFree = [] {
    std::array<bool, MaxCurves + 1> free{};
    free.fill(true);
    return free;
}();
std::array<bool, MaxPointSets + 1> PointSetFree = [] {
    std::array<bool, MaxPointSets + 1> free{};
    free.fill(true);
    return free;
}();
int CurveCount = 0;
int PointSetCount = 0;
int NextCurve = 0;
int NextPointSet = 0;
int CurrentPointSet = 0;
int DesignCurveNo = 0;

std::array<std::string, MaxCurves + 1> CurveInfoText;
std::array<ChartColor, MaxCurves + 1> CurveColor{};
std::array<ChartColor, MaxPointSets + 1> PointSetColor{};
ChartColor NextCurveColor = 0;

std::array<ChartColor, 9> Colors2D{};
int GridStyle = 4;
int TextDesignTarget = 0;
int ReadoutLeft = 0;


std::string CurveLegendText;
std::string SeriesLabelText;

CurveStoreArray CurveStore;

bool CurveStoreArray::inside(int curve, int point, int plane)
{
    return curve >= 0 && curve < Curves && point >= 0 && point < Points && plane >= 0 && plane < Planes;
}

float CurveStoreArray::get(int curve, int point, int plane) const
{
    if (!inside(curve, point, plane))
        return 0;
    // Planes vary fastest, then points, then curves: curve 1, point 2, plane 1 gives (1 * 1201 +
    // 2) * 2 + 1 = 2407. set() must use the same formula.
    return values_[(static_cast<std::size_t>(curve) * Points + point) * Planes + plane];
}

bool CurveStoreArray::set(int curve, int point, int plane, float value)
{
    if (!inside(curve, point, plane))
        return false;
    values_[(static_cast<std::size_t>(curve) * Points + point) * Planes + plane] = value;
    return true;
}
