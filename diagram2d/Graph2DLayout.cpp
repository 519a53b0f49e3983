/*
 * Derives the window geometry in one pass. The visible optional buttons first push the read-out
 * right, and the colour bar then follows the read-out. Width and height are handled independently:
 * a side at or below its minimum keeps chart size 0 and leaves its area and legend values unset.
 */
#include "diagram2d/Graph2DLayout.h"

#include "engine/NumberFormat.h"

#include <algorithm>

namespace {

int Rounded(double value)
{
    return static_cast<int>(RoundHalfEven(value));
}

} // namespace

Graph2DLayout LayoutGraph2D(const Graph2DLayoutInput& in)
{
    using namespace TopRow;
    Graph2DLayout out;
    const int afterZoomReset = ZoomResetLeft + ZoomResetWidth + 15;
    if (in.zInputVisible) {
        out.zInputLeft = afterZoomReset;
        // With both buttons, cmdChangeXY starts at 3330 + 2180 + 25 = 5535 and ends at 6211, just
        // before the read-out at 3351 + 2180 + 676 + 15 = 6222.
        if (in.changeXYVisible) {
            out.readoutLeft += ZInputWidth + ChangeXYWidth + 15;
            out.changeXYLeft = *out.zInputLeft + ZInputWidth + 25;
        } else {
            out.readoutLeft += ZInputWidth + 15;
        }
    } else if (in.changeXYVisible) {
        out.readoutLeft += ChangeXYWidth + 25;
        out.changeXYLeft = afterZoomReset;
    }

    out.colorBarLeft = out.readoutLeft + 10;
    out.colorBarWidth = Readout::NrWidth - 10;
    out.colorBarTop = Readout::ColorBarTop;

    using namespace ChartFrame;
    if (in.windowWidth > MinWindowWidth) {
        // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
        // Width 12000 gives chart 11900, area 634.67 rounded to 635 pixels, and automatic legend
        // left 415.
        out.chartWidth = std::clamp(in.windowWidth - WidthAllowance, 0, std::max(in.availableWidth, 0));
        out.areaWidth = Rounded(out.chartWidth * AreaWidthShare / in.twipsPerPixelX);
        out.legendLeft = in.legendOffset[0] != 0 ? in.legendOffset[0] : *out.areaWidth - LegendFromRight;
    }
    if (in.windowHeight > MinWindowHeight) {
        out.chartHeight = std::clamp(in.windowHeight - in.statusBarHeight - HeightAllowance, 0,
                                     std::max(in.availableHeight, 0));
        out.areaHeight = Rounded(out.chartHeight * AreaHeightShare / in.twipsPerPixelY);
        out.legendTop = in.legendOffset[1] != 0 ? in.legendOffset[1] : Rounded(*out.areaHeight / double(LegendTopDivisor));
    }
    return out;
}
