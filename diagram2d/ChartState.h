// The whole state of a 2D chart as plain values: the chart's own colour and border, the
// chart area (axes and numbers) and the plot area (where the data lie), header, footer,
// legend, the axes "X", "Y" and "Y2", the two chart groups with their series, and the 39
// chart labels. ChartModel holds one of these and tells its view when to redraw; a diagram
// file stores exactly this. No Qt.
//
// Codes are the numbers the diagram window and the design dialog pass around, named below.
// Positions, sizes, margins and offsets are chart pixels; font sizes are points; colours
// are RGB numbers with red in the lowest byte, green in the next and blue in the third,
// and -1 for transparent. Point numbers count from 1; a coordinate of 1E+308 is a hole.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// ---- Colours ----
using ChartColor = std::int32_t;
inline constexpr ChartColor ColorTransparent = -1;
inline constexpr ChartColor ColorBlack = 0;
inline constexpr ChartColor ColorWhite = 0xFFFFFF;
constexpr ChartColor RgbColor(int red, int green, int blue)
{
    return red | (green << 8) | (blue << 16);
}
constexpr bool IsChartColor(ChartColor color)
{
    return color >= ColorTransparent && color <= ColorWhite;
}

// ---- Codes ----
// Line pattern of a series or of grid lines.
namespace LinePattern {
inline constexpr int None = 1;
inline constexpr int Solid = 2;
inline constexpr int Dashed = 3;
inline constexpr int Dotted = 4;
inline constexpr int ShortDash = 5;
inline constexpr int DashDot = 7;
constexpr bool IsKnown(int code)
{
    return (code >= None && code <= ShortDash) || code == DashDot;
}
} // namespace LinePattern

// Symbol drawn at the points of a series. Open shapes are outlines, the others filled.
namespace SymbolShape {
inline constexpr int None = 1;
inline constexpr int Dot = 2;
inline constexpr int Box = 3;
inline constexpr int Triangle = 4;
inline constexpr int Diamond = 5;
inline constexpr int Star = 6;
inline constexpr int VerticalLine = 7;
inline constexpr int HorizontalLine = 8;
inline constexpr int Cross = 9;        // upright cross "+"
inline constexpr int Circle = 10;
inline constexpr int Square = 11;
inline constexpr int InvertedTriangle = 12;
inline constexpr int DiagonalCross = 13; // "x", the measured critical point's own shape
inline constexpr int OpenTriangle = 14;
inline constexpr int OpenDiamond = 15;
inline constexpr int OpenInvertedTriangle = 16;
constexpr bool IsKnown(int code)
{
    return code >= None && code <= OpenInvertedTriangle;
}
} // namespace SymbolShape

// Border of the chart, the chart area, header, footer, legend and labels.
namespace BorderType {
inline constexpr int None = 0;
inline constexpr int ThreeD = 1;
inline constexpr int Plain = 4;
inline constexpr int Etched = 9;
constexpr bool IsKnown(int code)
{
    return code == None || code == ThreeD || code == Plain || code == Etched;
}
} // namespace BorderType

// Side of a chart label's attach point on which its text stands. The codes add up
// (Right + Above is the upper right); any other code is kept and drawn as OnPoint.
namespace LabelAnchor {
inline constexpr int OnPoint = 0;
inline constexpr int Right = 1;
inline constexpr int Left = 2;
inline constexpr int Above = 16;
inline constexpr int Below = 32;
} // namespace LabelAnchor

// Rotation of a chart label's text (other codes are kept and drawn horizontal) and of an
// axis title or its numbers.
namespace TextRotation {
inline constexpr int Horizontal = 1;
inline constexpr int QuarterTurn = 2; // reads upwards
constexpr bool IsKnown(int code)
{
    return code == Horizontal || code == QuarterTurn;
}
} // namespace TextRotation

// Where the other axis crosses this one.
namespace OriginPlacement {
inline constexpr int AtZero = 1;
inline constexpr int AtMinimum = 2;
inline constexpr int AtMaximum = 3;
constexpr bool IsKnown(int code)
{
    return code >= AtZero && code <= AtMaximum;
}
} // namespace OriginPlacement

// Where an axis's numbers stand: along its line, or at the edge of the plot area on the
// minimum or maximum side of the other axis.
namespace NumberPlacement {
inline constexpr int AtAxis = 1;
inline constexpr int MinimumSide = 2;
inline constexpr int MaximumSide = 3;
constexpr bool IsKnown(int code)
{
    return code >= AtAxis && code <= MaximumSide;
}
} // namespace NumberPlacement

namespace LegendOrientation {
inline constexpr int Vertical = 1;
inline constexpr int Horizontal = 2;
constexpr bool IsKnown(int code)
{
    return code == Vertical || code == Horizontal;
}
} // namespace LegendOrientation

// Display state of a series. Hidden series are not drawn but still count for the automatic
// data extent of the axes; excluded series are neither drawn nor counted.
enum class SeriesDisplay { Shown = 1, Hidden = 2, Excluded = 3 };

// A chart label stands at a point given in data coordinates or at a point of a series.
enum class LabelAttach { DataCoordinates = 1, SeriesPoint = 2 };

enum class AxisId { X = 0, Y = 1, Y2 = 2 };

// ---- Limits ----
inline constexpr double HoleValue = 1E+308;      // a coordinate at or beyond it is a hole
inline constexpr int Group1SeriesMax = 39;       // curves, range frame and markers
inline constexpr int Group2SeriesMax = 12;       // point sets
inline constexpr int ChartLabelCount = 39;
inline constexpr int MaxSeriesPoints = 100000;
inline constexpr int MaxTextCharacters = 10000;  // longer texts are cut
inline constexpr int MaxPixelValue = 100000;     // positions, sizes, margins, offsets: |v| at most
inline constexpr int MaxLineWidth = 100;         // border and line widths, symbol sizes
inline constexpr float MaxFontSize = 1000;

constexpr int SeriesMax(int group)
{
    return group == 1 ? Group1SeriesMax : group == 2 ? Group2SeriesMax : 0;
}
constexpr bool IsPixelValue(int value)
{
    return value >= -MaxPixelValue && value <= MaxPixelValue;
}
constexpr bool IsLineWidth(int value)
{
    return value >= 0 && value <= MaxLineWidth;
}

// ---- The parts of the chart ----
struct ChartFont {
    std::string face = "Arial";
    float size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool operator==(const ChartFont&) const = default;
};
bool IsValidFont(const ChartFont& font);

// A value the chart chooses itself while automatic is set.
struct AutoValue {
    double value = 0;
    bool automatic = true;
    bool operator==(const AutoValue&) const = default;
};

// A pixel position or margin the chart chooses itself while automatic is set.
struct AutoPixels {
    int value = 0;
    bool automatic = true;
    bool operator==(const AutoPixels&) const = default;
};

struct ChartPoint {
    double x = 0;
    double y = HoleValue;
    bool operator==(const ChartPoint&) const = default;
};

// True when the point is drawn and picked: neither coordinate is a hole.
bool IsDrawablePoint(const ChartPoint& point);

struct SeriesState {
    std::vector<ChartPoint> points;
    SeriesDisplay display = SeriesDisplay::Shown;
    std::string legendText; // the series is in the legend while this is not empty
    int linePattern = LinePattern::Solid;
    ChartColor lineColor = ColorBlack;
    int lineWidth = 1;
    int symbolShape = SymbolShape::None;
    ChartColor symbolColor = ColorBlack;
    int symbolSize = 6; // 0 draws no symbols
    bool operator==(const SeriesState&) const = default;
};

struct GroupState {
    std::vector<SeriesState> series;
    bool dataOption = false; // kept for the callers that set it before saving; no effect
    bool operator==(const GroupState&) const = default;
};

struct AxisState {
    bool shown = true;
    bool logarithmic = false;
    AutoValue dataMin, dataMax; // data extent; automatic: that of the shown and hidden series
    AutoValue min, max;         // shown limits; automatic: the data extent
    AutoValue gridSpacing, tickSpacing, numberSpacing; // a value not above 0 draws as automatic
    int gridPattern = LinePattern::None;
    ChartColor gridColor = ColorBlack;
    int origin = OriginPlacement::AtMinimum;
    int numberPlacement = NumberPlacement::MinimumSide;
    int titleRotation = TextRotation::Horizontal;
    int numberRotation = TextRotation::Horizontal;
    std::string title; // CR starts a new line
    ChartFont titleFont, numberFont;
    // Colour of the axis line, its ticks, numbers and title; the chart area's foreground
    // while lineColorAutomatic is set.
    ChartColor lineColor = ColorBlack;
    bool lineColorAutomatic = true;
    bool operator==(const AxisState&) const = default;
};

// Header, footer: a text box at a pixel position (automatic: centred at the top or bottom).
struct TextBoxState {
    std::string text; // CR starts a new line; an empty text is not drawn
    AutoPixels left, top;
    ChartFont font;
    ChartColor textColor = ColorBlack;
    ChartColor backColor = ColorTransparent;
    int border = BorderType::None;
    int borderWidth = 1;
    bool operator==(const TextBoxState&) const = default;
};

struct LegendState {
    bool shown = false;
    int orientation = LegendOrientation::Vertical;
    int border = BorderType::Plain;
    int borderWidth = 1;
    ChartColor backColor = ColorWhite;
    ChartColor textColor = ColorBlack;
    ChartFont font;
    AutoPixels left, top; // automatic: at the right edge of the chart area
    bool operator==(const LegendState&) const = default;
};

struct ChartAreaState {
    bool automatic = true; // fills the chart, leaving room for header and footer
    int left = 0, top = 0, width = 0, height = 0;
    int border = BorderType::None;
    int borderWidth = 1;
    ChartColor background = ColorWhite;
    ChartColor foreground = ColorBlack; // axes, numbers, plot-area frame
    bool operator==(const ChartAreaState&) const = default;
};

struct PlotAreaState {
    ChartColor fill = ColorWhite;
    bool frameShown = true;
    AutoPixels leftMargin, topMargin, rightMargin, bottomMargin; // from the chart area's edges
    bool operator==(const PlotAreaState&) const = default;
};

struct LabelState {
    bool shown = false;
    std::string text; // CR starts a new line
    LabelAttach attach = LabelAttach::SeriesPoint;
    int group = 1, series = 1, point = 1; // for SeriesPoint
    double x = 0, y = 0;                  // for DataCoordinates
    int offset = 0;                       // pixels between the attach point and the text
    int anchor = LabelAnchor::OnPoint;
    int rotation = TextRotation::Horizontal;
    int alignment = 1; // lines of the text: 1 left, 2 centred, 3 right; others kept as left
    bool connected = false; // a line from the attach point to the text
    ChartFont font;
    ChartColor textColor = ColorBlack;
    ChartColor backColor = ColorWhite;
    int border = BorderType::None;
    int borderWidth = 1;
    bool operator==(const LabelState&) const = default;
};

struct ChartState {
    ChartColor background = ColorWhite; // the whole chart
    int border = BorderType::None;
    int borderWidth = 1;
    ChartAreaState chartArea;
    PlotAreaState plotArea;
    TextBoxState header, footer;
    LegendState legend;
    std::array<AxisState, 3> axes;        // indexed by AxisId
    std::array<GroupState, 2> groups;     // groups 1 and 2
    std::array<LabelState, ChartLabelCount> labels; // labels 1 to 39
    bool operator==(const ChartState&) const = default;
};

// A new chart: 39 and 12 empty shown series, axes "X" and "Y" shown and "Y2" hidden,
// everything automatic, no legend, all labels hidden.
ChartState FreshChartState();

// Number of characters of a UTF-8 text, and the text cut to at most MaxTextCharacters.
std::size_t TextCharacters(const std::string& text);
std::string CutText(const std::string& text);
