// The arithmetic of the 3D window's layout and view limits, without widgets: the chart's size
// from the window's, the chart area in chart pixels, the header's font size and place, the
// centre of a rotation scroll bar and the limits of the view angles. Whole numbers are
// rounded half to even.
#pragma once

#include <optional>

// The chart and its area for a window of the given outer size (twips).
struct Graph3DLayout {
    int chartWidth = 0, chartHeight = 0;  // twips; 0 when the window is too small
    std::optional<int> areaWidth;         // chart pixels; unchanged when the chart has no width
    std::optional<int> areaHeight;
    std::optional<int> legendLeft;        // the area's width
    std::optional<int> legendTop;         // half the area's height
};
Graph3DLayout LayoutGraph3D(int windowWidth, int windowHeight);

// Twips the window keeps beside and below the chart, and the chart's top.
inline constexpr int ChartMarginWidth = 50;
inline constexpr int ChartMarginHeight = 680;
inline constexpr int ChartTop = 356;

// Header and footer font size for a screen this many pixels wide.
int HeaderFontSize(int screenWidthPixels);
// Left edge of a header of this width centred over a chart area of this width (at least 1).
int CentredHeaderLeft(int areaWidth, int headerWidth);
// The position that centres a scroll bar: half its span, kept inside its range.
int CentredScrollPosition(int minimum, int maximum);

// The view's tilt stays between 0 and MaxElevation degrees and it never rolls.
inline constexpr double MaxElevation = 120;
void LimitViewAngles(double& elevation, double& roll);
