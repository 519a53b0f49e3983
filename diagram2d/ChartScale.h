// The arithmetic of the chart's axes, without widgets: the range an axis can draw, the
// spacing the chart chooses for grid lines, ticks and numbers, the values where they
// stand, the mapping between data values and pixels, and the point of a chart group
// nearest to a pixel.
#pragma once

#include "diagram2d/ChartState.h"

#include <vector>

// Lines the chart draws per axis and kind at most; a denser spacing is drawn as automatic.
inline constexpr int MaxAxisLines = 1000;

struct AxisRange {
    double lower = 0;
    double upper = 1;
};

// The range an axis draws for the limits it holds: limits in either order; equal limits
// widened around their value; on a logarithmic axis a lower limit at or below 0 raised to
// a thousandth of the upper one (1 to 10 when both are at or below 0). Never empty.
AxisRange DrawableRange(double min, double max, bool logarithmic);

// The spacing the chart chooses: 1, 2 or 5 times a power of ten giving about five steps
// over a linear range; on a logarithmic axis a number of decades (1 up to ten decades,
// more for wider ranges).
double AutomaticSpacing(const AxisRange& range, bool logarithmic);

// The spacing in use: the automatic one while the value is automatic, not above 0, not
// finite or so small that it would need more than MaxAxisLines lines; else the value.
double SpacingInUse(const AutoValue& spacing, const AxisRange& range, bool logarithmic);

// The values of a range at which lines of the given spacing (in use) stand, ascending,
// at most MaxAxisLines + 1 of them. On a logarithmic axis: every spacing-th power of ten;
// when the range holds fewer than two powers, linear steps of the automatic spacing.
std::vector<double> SpacedValues(const AxisRange& range, double spacing, bool logarithmic);

// The numbers of a logarithmic axis whose number spacing is automatic: its decades (every
// AutomaticSpacing-th), with 2 and 5 times each decade as well when withSteps and every
// decade is numbered; linear steps of the automatic spacing when that gives fewer than two.
std::vector<double> LogarithmicNumbers(const AxisRange& range, bool withSteps);

// Linear or logarithmic mapping between the values of one axis and pixels.
struct AxisScale {
    AxisRange range;
    bool logarithmic = false;
    double pixelAtLower = 0;
    double pixelAtUpper = 1;

    double toPixel(double value) const;
    double toValue(double pixel) const;
};

// Liang-Barsky: the part of the segment from a to b (pixels) inside the box from low to high,
// as parameters 0 <= t0 <= t1 <= 1 along it; false when no part is inside.
bool ClipSegment(const double a[2], const double b[2], const double low[2], const double high[2], double& t0, double& t1);

// The visible parts of a series' line: its segments cut at the edges of the range both
// scales span, as points in data coordinates with a hole between separate parts. Points
// that lie inside keep their exact values; holes break the line. Vector pictures need it:
// not every vector format clips what is drawn outside the plot area.
std::vector<ChartPoint> VisibleLine(const std::vector<ChartPoint>& points, const AxisScale& x, const AxisScale& y);

// The point of one chart group nearest to a pixel: series and point numbers (1-based) and
// the distance in pixels; series and point -1 when the group has no drawable point in a
// shown series.
struct NearestPoint {
    int series = -1;
    int point = -1;
    double distance = 0;
};
NearestPoint FindNearestPoint(const GroupState& group, double pixelX, double pixelY,
                              const AxisScale& x, const AxisScale& y);

// Lowest and highest x and y over the drawable points of the shown and hidden series of
// both groups; found is false when there is no such point.
struct DataExtent {
    bool found = false;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};
DataExtent FindDataExtent(const ChartState& chart);
