// Where the 2D diagram window puts its top row, its mouse read-out, its chart and the chart's
// area and legend for a window size: the arithmetic of its resize, without widgets.
//
// Lengths are twips unless named pixels; the window size is that of its outer frame.
// Roundings go to the nearest whole number, halves to the even neighbour.
#pragma once

#include <array>
#include <optional>

// Top row as the window is built (left, width; all 320 twips high at the top edge).
namespace TopRow {
inline constexpr int Height = 320;
inline constexpr int DrawLeft = 0, DrawWidth = 1212;
inline constexpr int ColorLeft = 1270, ColorWidth = 540;
inline constexpr int SwatchLeft = 1800, SwatchWidth = 252;
inline constexpr int ZoomLeft = 2080, ZoomWidth = 615;
inline constexpr int ZoomResetLeft = 2700, ZoomResetWidth = 615;
inline constexpr int ZInputLeft = 3325, ZInputWidth = 2180;
inline constexpr int ChangeXYLeft = 5560, ChangeXYWidth = 676;
} // namespace TopRow

// The mouse read-out labels behind the buttons (324 twips high), side by side a gap apart, each
// at least this wide and wider where its text needs it.
namespace Readout {
inline constexpr int Height = 324;
inline constexpr int NrWidth = 336, XWidth = 1330, YWidth = 1330, ZWidth = 1656, Z1Width = 1704;
inline constexpr int Gap = 60; // between neighbouring labels, and after the buttons
inline constexpr int BaseLeft = 3351;         // read-out row without the two optional buttons
inline constexpr int ColorBarHeight = 80, ColorBarTop = 240; // below the top of lblMausPosNr
// The read-out's left edge the drawing routine writes, with and without cmdZInput.
inline constexpr int DrawnLeftWithZInput = 5572, DrawnLeftWithout = 3360;
} // namespace Readout

// Chart geometry of the window.
namespace ChartFrame {
inline constexpr int Top = 320;               // twips
inline constexpr int WidthAllowance = 100;    // window width minus the chart width
inline constexpr int HeightAllowance = 580;   // window height minus status bar minus the chart height
inline constexpr int MinWindowWidth = 350;    // at or below: chart width 0
inline constexpr int MinWindowHeight = 680;   // at or below: chart height 0
inline constexpr double AreaWidthShare = 0.8; // chart area / chart, in each direction
inline constexpr double AreaHeightShare = 0.85;
inline constexpr int AreaLeft = 5, AreaTop = 16; // chart pixels
inline constexpr int LegendFromRight = 220;      // automatic legend left: area width minus this
inline constexpr int LegendTopDivisor = 5;       // automatic legend top: area height / 5
inline constexpr int StatusBarHeight = 300;
} // namespace ChartFrame

struct Graph2DLayoutInput {
    int windowWidth = 0;  // outer frame
    int windowHeight = 0;
    int statusBarHeight = ChartFrame::StatusBarHeight;
    bool zInputVisible = false;
    bool changeXYVisible = false;
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
    std::array<int, 2> legendOffset{}; // saved legend left, top (chart pixels); 0 automatic
    // Room the window's client area leaves for the chart; the chart never exceeds it.
    int availableWidth = 1 << 30;
    int availableHeight = 1 << 30;
};

struct Graph2DLayout {
    int readoutLeft = Readout::BaseLeft;
    std::optional<int> zInputLeft;   // set when cmdZInput is visible
    std::optional<int> changeXYLeft; // set when cmdChangeXY moves
    int colorBarLeft = 0, colorBarWidth = 0, colorBarTop = 0;
    int chartWidth = 0, chartHeight = 0; // twips, as the chart reports them
    std::optional<int> areaWidth, legendLeft; // chart pixels; set when the width rule applies
    std::optional<int> areaHeight, legendTop; // set when the height rule applies
};

Graph2DLayout LayoutGraph2D(const Graph2DLayoutInput& in);
