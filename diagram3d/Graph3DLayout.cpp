#include "diagram3d/Graph3DLayout.h"

#include "engine/NumberFormat.h"

#include <algorithm>

namespace {

constexpr int NarrowestChartWindow = 350; // twips; a window this narrow or narrower has no chart
constexpr int WideScreen = 800;             // pixels

int Whole(double value)
{
    return static_cast<int>(RoundHalfEven(value));
}

} // namespace

// The chart area takes 1.1 / 17.647 chart pixels per twip of the chart's width and 1.1 / 16.822
// per twip of its height: a little less than the chart, room for the legend beside it.
Graph3DLayout LayoutGraph3D(int windowWidth, int windowHeight)
{
    Graph3DLayout layout;
    if (windowWidth > NarrowestChartWindow) {
        layout.chartWidth = windowWidth - ChartMarginWidth;
        layout.areaWidth = Whole(layout.chartWidth * 1.1 / 17.647);
        layout.legendLeft = layout.areaWidth;
    }
    if (windowHeight > ChartMarginHeight) {
        layout.chartHeight = windowHeight - ChartMarginHeight;
        layout.areaHeight = Whole(layout.chartHeight * 1.1 / 16.822);
        layout.legendTop = Whole(*layout.areaHeight / 2.0);
    }
    return layout;
}

int HeaderFontSize(int screenWidthPixels)
{
    return screenWidthPixels >= WideScreen ? 11 : 10;
}

int CentredHeaderLeft(int areaWidth, int headerWidth)
{
    return std::max(1, Whole((areaWidth - headerWidth) / 2.0));
}

int CentredScrollPosition(int minimum, int maximum)
{
    return std::clamp(Whole((maximum - minimum) / 2.0), minimum, std::max(minimum, maximum));
}

void LimitViewAngles(double& elevation, double& roll)
{
    elevation = std::clamp(elevation, 0.0, MaxElevation);
    roll = 0;
}
