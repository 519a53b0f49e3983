// Where each part of a 2D chart goes for a given size in pixels: header and footer, the chart
// area and the plot area inside it (automatic margins leave room for numbers and titles),
// the pixel scales of the axes with the values of their grid lines, ticks and numbers, the
// legend and its entries, and the chart labels. Computed from the model alone (fonts are
// measured, nothing is drawn), so the view, its queries and its pictures agree.
#pragma once

#include "diagram2d/ChartModel.h"

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

// A text of the chart with its lines (CR, LF or CR LF start a new one), font and size
// before any rotation, padding included. Empty text: no lines and size 0.
struct TextBlock {
    QStringList lines;
    QFont font;
    QSizeF size;
};
TextBlock MakeTextBlock(const std::string& text, const ChartFont& font, double dpi);
// A font of the chart in pixels of a screen with that many dots per inch.
QFont ChartQFont(const ChartFont& font, double dpi);

struct AxisLayout {
    bool drawn = false;
    AxisScale scale;
    std::vector<double> grid, ticks;
    std::vector<std::pair<double, QString>> numbers;
    QFont numberFont;
    QSizeF numberSize;   // the largest number as drawn (rotation included)
    double line = 0;     // pixel of the axis line: y for "X", x for "Y" and "Y2"
    double numberEdge = 0; // pixel where the numbers start, measured from the axis outwards
    int numberSide = 0;    // -1 numbers below / left of numberEdge, +1 above / right
    TextBlock title;
    QRectF titleRect;      // as drawn (rotation included)
};

// A horizontal legend wraps its entries into rows that end at the chart's right edge (at the
// chart area's width for a legend at its automatic place).
struct LegendEntry {
    int group = 1;
    int number = 1;
    TextBlock text;
    QRectF sample; // line and symbol
    QRectF textRect;
};

// A label stands at a point inside the plot area, and its box stays inside the plot area's
// frame: a curve label whose point is outside goes to the nearest point of its curve inside,
// a marker text slides along its line to the plot's edge; with no such point it is not drawn.
// A curve label whose place is taken by the legend or another label, or lies on another curve,
// slides along its own curve to the nearest free place on any side of a point (point is then
// that point).
// Blanks that lead its text move the words along the reading direction and are then left out
// of the text and of the box.
struct LabelLayout {
    bool drawn = false;
    QPointF point; // the attach point
    QRectF box;    // the text as drawn (rotation included)
    TextBlock text;
};

struct ChartLayout {
    QRect viewport, chartArea, plot;
    QRectF dataRect; // the pixels the axis ranges span: plot area frame, axis lines, grid
    TextBlock header, footer;
    QRectF headerRect, footerRect; // empty when the text is empty
    std::array<AxisLayout, 3> axes; // indexed by AxisId
    std::vector<LegendEntry> legend;
    QRectF legendRect; // empty when the legend is hidden or has no entry
    std::array<LabelLayout, ChartLabelCount> labels;
};

ChartLayout ComputeChartLayout(const ChartModel& chart, const QSize& size, double dpi);

// The top left corner where the legend of the layout covers no data: beside the chart area
// when the chart leaves room for it there, else the corner of the plot area over the fewest
// points and line pieces of the shown series.
QPointF LegendPlaceClearOfData(const ChartModel& chart, const ChartLayout& layout);

// Lengths of the drawing, in pixels.
namespace ChartMetrics {
inline constexpr double TextPadding = 2;
inline constexpr double TickLength = 5;
inline constexpr double Gap = 4;
inline constexpr double EdgeMargin = 5;
inline constexpr double LegendSample = 24;
inline constexpr double LegendPadding = 4;
} // namespace ChartMetrics
