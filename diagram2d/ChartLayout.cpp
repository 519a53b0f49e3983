#include "diagram2d/ChartLayout.h"

#include "diagram2d/ChartScale.h"
#include "engine/NumberFormat.h"

#include <QFontMetricsF>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace M = ChartMetrics;

namespace {

const AxisState& axisState(const ChartModel& chart, AxisId id)
{
    return chart.state().axes[static_cast<int>(id)];
}

QSizeF turned(const QSizeF& size, int rotation)
{
    return rotation == TextRotation::QuarterTurn ? size.transposed() : size;
}

// Axis numbers: at most seven significant digits, "." as decimal point.
QString numberText(double value)
{
    return QString::fromStdString(GeneralFormat(value, Precision::Single, GeneralStyle{false, true, '.'}));
}

// The axis's numbers at these values, and the size of the largest as drawn.
void setNumbers(AxisLayout& axis, const std::vector<double>& values, int rotation)
{
    const QFontMetricsF metrics(axis.numberFont);
    double widest = 0;
    axis.numbers.clear();
    for (double value : values) {
        axis.numbers.emplace_back(value, numberText(value));
        widest = std::max(widest, metrics.horizontalAdvance(axis.numbers.back().second));
    }
    axis.numberSize = axis.numbers.empty() ? QSizeF() : turned(QSizeF(widest, metrics.height()), rotation);
}

// A logarithmic axis whose numbers the chart chooses labels its decades, and 2 and 5 between
// them where they fit.
bool automaticLogNumbers(const AxisState& state)
{
    const AutoValue& spacing = state.numberSpacing;
    return state.logarithmic && (spacing.automatic || !std::isfinite(spacing.value) || spacing.value <= 0);
}

AxisLayout axisValues(const ChartModel& chart, AxisId id, double dpi)
{
    const AxisState& state = axisState(chart, id);
    AxisLayout axis;
    axis.drawn = state.shown;
    axis.scale.range = chart.drawnRange(id);
    axis.scale.logarithmic = state.logarithmic;
    if (!axis.drawn)
        return axis;
    const auto values = [&](AxisSpacing kind) {
        return SpacedValues(axis.scale.range, chart.axisSpacing(id, kind), state.logarithmic);
    };
    if (state.gridPattern != LinePattern::None)
        axis.grid = values(AxisSpacing::Grid);
    axis.ticks = values(AxisSpacing::Tick);
    axis.numberFont = ChartQFont(state.numberFont, dpi);
    setNumbers(axis, automaticLogNumbers(state) ? LogarithmicNumbers(axis.scale.range, true) : values(AxisSpacing::Number),
               state.numberRotation);
    axis.title = MakeTextBlock(state.title, state.titleFont, dpi);
    return axis;
}

// True when no two numbers of the axis touch, now that its pixels are known.
bool numbersApart(const AxisLayout& axis, bool horizontal)
{
    const double extent = horizontal ? axis.numberSize.width() : axis.numberSize.height();
    double last = -1E300;
    for (const auto& number : axis.numbers) {
        const double pixel = axis.scale.toPixel(number.first);
        if (std::fabs(pixel - last) < extent + M::Gap)
            return false;
        last = pixel;
    }
    return true;
}

void thinLogNumbers(const ChartModel& chart, ChartLayout& layout)
{
    for (int a = 0; a < 3; ++a) {
        AxisLayout& axis = layout.axes[a];
        const AxisState& state = chart.state().axes[a];
        if (axis.drawn && automaticLogNumbers(state) && !numbersApart(axis, a == 0))
            setNumbers(axis, LogarithmicNumbers(axis.scale.range, false), state.numberRotation);
    }
}

// The pixel on this axis where the other axis crosses it.
double crossingPixel(const AxisState& state, const AxisLayout& axis)
{
    const AxisScale& scale = axis.scale;
    switch (state.origin) {
    case OriginPlacement::AtMaximum:
        return scale.pixelAtUpper;
    case OriginPlacement::AtZero:
        if (!scale.logarithmic && scale.range.lower <= 0 && scale.range.upper >= 0)
            return scale.toPixel(0);
        return scale.range.lower > 0 || scale.logarithmic ? scale.pixelAtLower : scale.pixelAtUpper;
    default:
        return scale.pixelAtLower;
    }
}

QRect automaticChartArea(const QSize& size, const ChartLayout& layout, const ChartState& state)
{
    double top = M::EdgeMargin;
    double bottom = size.height() - M::EdgeMargin;
    if (!layout.headerRect.isEmpty() && state.header.top.automatic)
        top += layout.header.size.height() + M::Gap;
    if (!layout.footerRect.isEmpty() && state.footer.top.automatic)
        bottom -= layout.footer.size.height() + M::Gap;
    const int width = std::max(0, size.width() - 2 * static_cast<int>(M::EdgeMargin));
    return QRect(static_cast<int>(M::EdgeMargin), static_cast<int>(top), width,
                 std::max(0, static_cast<int>(bottom - top)));
}

QRectF textBoxRect(const TextBoxState& state, const TextBlock& block, const QSize& size, bool footer)
{
    if (block.lines.isEmpty())
        return {};
    const double left = state.left.automatic ? (size.width() - block.size.width()) / 2 : state.left.value;
    const double top = !state.top.automatic ? state.top.value
                       : footer             ? size.height() - M::EdgeMargin - block.size.height()
                                            : M::EdgeMargin;
    return QRectF(QPointF(left, top), block.size);
}

// The width the legend's entries may take: from its left edge to the chart's right edge, or
// the chart area's width when the legend stands at its automatic place.
double legendRoom(const LegendState& legend, const ChartLayout& layout)
{
    const double outer = legend.left.automatic ? layout.chartArea.width() - 2 * M::Gap
                                               : layout.viewport.right() + 1 - M::EdgeMargin - legend.left.value;
    return outer - 2 * M::LegendPadding;
}

// Vertical: one entry under the other. Horizontal: entries side by side, wrapped into as many
// rows as the room to the chart's edge needs.
void layOutLegend(const ChartModel& chart, double dpi, ChartLayout& layout)
{
    const LegendState& legend = chart.state().legend;
    if (!legend.shown)
        return;
    const bool vertical = legend.orientation == LegendOrientation::Vertical;
    const double room = legendRoom(legend, layout);
    const double spacing = 2 * M::Gap; // between entries of a row
    double width = 0;
    double rowTop = 0, rowHeight = 0, x = 0;
    for (int g = 1; g <= 2; ++g)
        for (std::size_t n = 0; n < chart.state().groups[g - 1].series.size(); ++n) {
            const SeriesState& series = chart.state().groups[g - 1].series[n];
            if (series.display != SeriesDisplay::Shown || series.legendText.empty())
                continue;
            LegendEntry entry{g, static_cast<int>(n) + 1, MakeTextBlock(series.legendText, legend.font, dpi), {}, {}};
            const double sampleHeight = std::max({series.symbolSize, series.lineWidth, 1});
            const double entryHeight = std::max(entry.text.size.height(), sampleHeight);
            const double entryWidth = M::LegendSample + M::Gap + entry.text.size.width();
            if (vertical || (x > 0 && x + entryWidth > room)) { // a new row
                rowTop += rowHeight;
                rowHeight = 0;
                x = 0;
            }
            const QPointF at(x, rowTop);
            entry.sample = QRectF(at.x(), at.y() + (entryHeight - sampleHeight) / 2, M::LegendSample, sampleHeight);
            entry.textRect = QRectF(QPointF(at.x() + M::LegendSample + M::Gap, at.y() + (entryHeight - entry.text.size.height()) / 2),
                                    entry.text.size);
            width = std::max(width, x + entryWidth);
            rowHeight = std::max(rowHeight, entryHeight);
            x += entryWidth + spacing;
            layout.legend.push_back(std::move(entry));
        }
    if (layout.legend.empty())
        return;
    const QSizeF size(width + 2 * M::LegendPadding, rowTop + rowHeight + 2 * M::LegendPadding);
    const double left = legend.left.automatic ? layout.chartArea.right() - size.width() - M::Gap : legend.left.value;
    const double top = legend.top.automatic ? layout.chartArea.top() + 2 * M::Gap : legend.top.value;
    layout.legendRect = QRectF(QPointF(left, top), size);
    const QPointF offset(left + M::LegendPadding, top + M::LegendPadding);
    for (LegendEntry& entry : layout.legend) {
        entry.sample.translate(offset);
        entry.textRect.translate(offset);
    }
}

struct Margins {
    double left, top, right, bottom;
};

double titleExtent(const AxisLayout& axis, int rotation, bool across)
{
    if (!axis.drawn || axis.title.lines.isEmpty())
        return 0;
    const QSizeF size = turned(axis.title.size, rotation);
    return (across ? size.width() : size.height()) + M::Gap;
}

Margins automaticMargins(const ChartModel& chart, const ChartLayout& layout)
{
    const AxisLayout& x = layout.axes[0];
    const AxisLayout& y = layout.axes[1];
    const AxisLayout& y2 = layout.axes[2];
    const AxisState& xState = axisState(chart, AxisId::X);
    const AxisState& yState = axisState(chart, AxisId::Y);
    const AxisState& y2State = axisState(chart, AxisId::Y2);
    const double xNumbers = x.drawn ? x.numberSize.height() + M::TickLength + M::Gap : 0;
    const double yNumbers = y.drawn ? y.numberSize.width() + M::TickLength + M::Gap : 0;
    const bool xNumbersOnTop = xState.numberPlacement == NumberPlacement::MaximumSide;
    const bool yNumbersRight = yState.numberPlacement == NumberPlacement::MaximumSide;
    const bool yTitleVertical = yState.titleRotation == TextRotation::QuarterTurn;

    Margins m{};
    m.left = M::Gap + (yNumbersRight ? 0 : yNumbers) + (yTitleVertical ? titleExtent(y, yState.titleRotation, true) : 0);
    m.bottom = M::Gap + (xNumbersOnTop ? 0 : xNumbers) + titleExtent(x, xState.titleRotation, false);
    m.top = 2 * M::Gap + (xNumbersOnTop ? xNumbers : 0)
            + (yTitleVertical ? 0 : titleExtent(y, yState.titleRotation, false));
    m.right = 2 * M::Gap + (yNumbersRight ? yNumbers : 0);
    if (y2.drawn)
        m.right += y2.numberSize.width() + M::TickLength + M::Gap + titleExtent(y2, y2State.titleRotation, true);
    if (x.drawn)
        m.right = std::max(m.right, x.numberSize.width() / 2 + M::Gap); // the last number fits
    if (!layout.legendRect.isEmpty() && chart.state().legend.left.automatic)
        m.right += layout.legendRect.width() + 2 * M::Gap;
    m.left = std::max(m.left, 2 * M::Gap);
    m.bottom = std::max(m.bottom, 2 * M::Gap);
    // A header that starts above the chart area may reach down into it: the plot starts below.
    if (!layout.headerRect.isEmpty() && layout.headerRect.top() < layout.chartArea.top())
        m.top = std::max(m.top, layout.headerRect.bottom() + M::Gap - layout.chartArea.top());
    return m;
}

double chosen(const AutoPixels& margin, double automatic)
{
    return margin.automatic ? automatic : margin.value;
}

void placeAxisLines(const ChartModel& chart, ChartLayout& layout)
{
    AxisLayout& x = layout.axes[0];
    AxisLayout& y = layout.axes[1];
    AxisLayout& y2 = layout.axes[2];
    const QRect& plot = layout.plot;
    const AxisState& xState = axisState(chart, AxisId::X);
    const AxisState& yState = axisState(chart, AxisId::Y);

    x.line = crossingPixel(yState, y);
    y.line = crossingPixel(xState, x);
    y2.line = x.scale.pixelAtUpper;

    const double tick = M::TickLength + 1;
    const auto numbersAt = [](AxisLayout& axis, double edge, int side) {
        axis.numberEdge = edge;
        axis.numberSide = side;
    };
    switch (xState.numberPlacement) {
    case NumberPlacement::AtAxis:
        numbersAt(x, x.line + tick, 1);
        break;
    case NumberPlacement::MaximumSide:
        numbersAt(x, plot.top() - tick, -1);
        break;
    default:
        numbersAt(x, plot.bottom() + tick, 1);
    }
    switch (yState.numberPlacement) {
    case NumberPlacement::AtAxis:
        numbersAt(y, y.line - tick, -1);
        break;
    case NumberPlacement::MaximumSide:
        numbersAt(y, plot.right() + tick, 1);
        break;
    default:
        numbersAt(y, plot.left() - tick, -1);
    }
    numbersAt(y2, y2.line + tick, 1);
}

void placeTitles(const ChartModel& chart, ChartLayout& layout)
{
    const QRect& plot = layout.plot;
    AxisLayout& x = layout.axes[0];
    AxisLayout& y = layout.axes[1];
    AxisLayout& y2 = layout.axes[2];
    const AxisState& xState = axisState(chart, AxisId::X);
    const AxisState& yState = axisState(chart, AxisId::Y);
    const AxisState& y2State = axisState(chart, AxisId::Y2);
    const QPointF centre = QRectF(plot).center();

    const QSizeF xTitle = turned(x.title.size, xState.titleRotation);
    const bool xNumbersBelow = x.numberSide > 0 && x.numberEdge >= plot.bottom();
    const double xTop = plot.bottom() + 1 + M::TickLength + M::Gap + (xNumbersBelow ? x.numberSize.height() + M::Gap : 0);
    x.titleRect = QRectF(QPointF(centre.x() - xTitle.width() / 2, xTop), xTitle);

    const QSizeF yTitle = turned(y.title.size, yState.titleRotation);
    const bool yNumbersLeft = y.numberSide < 0 && y.numberEdge <= plot.left();
    const double yNumbers = yNumbersLeft ? y.numberSize.width() + M::Gap : 0;
    if (yState.titleRotation == TextRotation::QuarterTurn) {
        const double right = plot.left() - M::TickLength - M::Gap - yNumbers;
        y.titleRect = QRectF(QPointF(right - yTitle.width(), centre.y() - yTitle.height() / 2), yTitle);
    } else {
        const bool xNumbersAbove = x.numberSide < 0;
        const double bottom = plot.top() - M::Gap - (xNumbersAbove ? x.numberSize.height() + M::TickLength : 0);
        const double left = std::max<double>(layout.chartArea.left(), plot.left() - yNumbers - M::TickLength);
        y.titleRect = QRectF(QPointF(left, bottom - yTitle.height()), yTitle);
    }

    const QSizeF y2Title = turned(y2.title.size, y2State.titleRotation);
    const double y2Left = plot.right() + 1 + M::TickLength + M::Gap + y2.numberSize.width() + M::Gap;
    y2.titleRect = QRectF(QPointF(y2Left, centre.y() - y2Title.height() / 2), y2Title);
}

// A point of the chart in pixels; false when it is not drawable on the layout's axes.
bool pixelOf(const ChartPoint& point, const ChartLayout& layout, QPointF& pixel)
{
    const AxisScale& x = layout.axes[0].scale;
    const AxisScale& y = layout.axes[1].scale;
    if (!IsDrawablePoint(point) || (x.logarithmic && point.x <= 0) || (y.logarithmic && point.y <= 0))
        return false;
    pixel = QPointF(x.toPixel(point.x), y.toPixel(point.y));
    return std::isfinite(pixel.x()) && std::isfinite(pixel.y());
}

// A label's attach point in pixels, inside the plot area (reach); false when there is none.
// A curve label whose point lies outside moves to the nearest point of its curve inside (its
// number in point); a marker text slides along its line (up and down a vertical one, sideways
// on a horizontal one) to the plot's edge.
bool labelPoint(const ChartModel& chart, const LabelState& label, const ChartLayout& layout, const QRectF& reach,
                QPointF& pixel, int& point)
{
    point = 0;
    if (label.attach == LabelAttach::DataCoordinates) {
        if (!pixelOf({label.x, label.y}, layout, pixel))
            return false;
        if (label.rotation == TextRotation::QuarterTurn)
            pixel.setY(std::clamp(pixel.y(), reach.top(), reach.bottom()));
        else
            pixel.setX(std::clamp(pixel.x(), reach.left(), reach.right()));
        return reach.contains(pixel);
    }
    const SeriesState* series = chart.findSeries(label.group, label.series);
    const int count = series == nullptr ? 0 : static_cast<int>(series->points.size());
    if (label.point < 1 || label.point > count)
        return false;
    for (int step = 0; step < count; ++step)
        for (int candidate : {label.point - step, label.point + step})
            if (candidate >= 1 && candidate <= count && pixelOf(series->points[candidate - 1], layout, pixel)
                && reach.contains(pixel)) {
                point = candidate;
                return true;
            }
    return false;
}

// The pixels of a curve's points inside reach, nearest first by their distance from point
// `from` along the curve as drawn (a hole adds nothing to it); of points less than a pixel
// apart along the curve only the first is kept.
std::vector<QPointF> pointsAlongCurve(const SeriesState& series, int from, const ChartLayout& layout,
                                      const QRectF& reach)
{
    const int count = static_cast<int>(series.points.size());
    std::vector<std::pair<double, QPointF>> along;
    for (int side : {-1, 1}) {
        double length = 0, kept = -1;
        std::optional<QPointF> previous;
        for (int i = from; i >= 1 && i <= count; i += side) {
            QPointF pixel;
            if (!pixelOf(series.points[i - 1], layout, pixel)) {
                previous.reset();
                continue;
            }
            if (previous)
                length += QLineF(*previous, pixel).length();
            previous = pixel;
            const bool counted = side < 0 || i != from; // the point itself once
            if (counted && reach.contains(pixel) && (kept < 0 || length - kept >= 1)) {
                along.emplace_back(length, pixel);
                kept = length;
            }
        }
    }
    std::stable_sort(along.begin(), along.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QPointF> pixels;
    pixels.reserve(along.size());
    for (const auto& entry : along)
        pixels.push_back(entry.second);
    return pixels;
}

// The line piece clipped to the rectangle; false when none of it lies inside.
bool clipped(QLineF& line, const QRectF& rect)
{
    const double from[2] = {line.x1(), line.y1()}, to[2] = {line.x2(), line.y2()};
    const double low[2] = {rect.left(), rect.top()}, high[2] = {rect.right(), rect.bottom()};
    double t0 = 0, t1 = 1;
    if (!ClipSegment(from, to, low, high, t0, t1))
        return false;
    line = QLineF(line.pointAt(t0), line.pointAt(t1));
    return true;
}

// The cells of the plot area that the drawn curves 1 to 24 pass, a bit per curve: whether
// another curve comes near a label is a look at the few cells its box covers, whatever the
// number of points. A cell counts as passed wherever a curve touches it, so the look errs
// towards "near".
class CurveCells {
public:
    explicit CurveCells(const QRectF& area)
        : area_(area), cellSize_(std::max(3.0, std::sqrt(area.width() * area.height() / MaxCells))),
          columns_(cellsOver(area.width())), rows_(cellsOver(area.height())),
          bits_(static_cast<std::size_t>(columns_) * rows_)
    {
    }

    // The points of a shown series as it draws them: lines between them, a hole ending a line;
    // the points alone for a series without a line.
    void add(int curve, const SeriesState& series, const ChartLayout& layout)
    {
        if (series.display != SeriesDisplay::Shown)
            return;
        const bool lined = series.linePattern != LinePattern::None;
        std::optional<QPointF> last;
        for (const ChartPoint& point : series.points) {
            QPointF pixel;
            if (!pixelOf(point, layout, pixel)) {
                last.reset();
                continue;
            }
            addPiece(curve, QLineF(lined && last ? *last : pixel, pixel));
            last = pixel;
        }
    }

    // True when a curve other than own passes a cell the box covers.
    bool othersWithin(const QRectF& box, int own) const
    {
        const int left = std::max(column(box.left()), 0), right = std::min(column(box.right()), columns_ - 1);
        const int top = std::max(row(box.top()), 0), bottom = std::min(row(box.bottom()), rows_ - 1);
        std::uint32_t passing = 0;
        for (int r = top; r <= bottom; ++r)
            for (int c = left; c <= right; ++c)
                passing |= bits_[static_cast<std::size_t>(r) * columns_ + c];
        return (passing & ~bit(own)) != 0;
    }

private:
    static constexpr double MaxCells = 1 << 18; // cells of 3 pixels, larger on a very large chart

    static std::uint32_t bit(int curve) { return curve >= 1 && curve <= 31 ? 1u << curve : 0u; }
    int cellsOver(double length) const { return std::max(1, static_cast<int>(std::ceil(length / cellSize_))); }
    int column(double x) const { return static_cast<int>(std::floor((x - area_.left()) / cellSize_)); }
    int row(double y) const { return static_cast<int>(std::floor((y - area_.top()) / cellSize_)); }

    // Marks the cells of the piece inside the area, at points half a cell apart.
    void addPiece(int curve, QLineF piece)
    {
        if (!clipped(piece, area_))
            return;
        const int steps = 1 + static_cast<int>(piece.length() / (cellSize_ / 2));
        for (int i = 0; i <= steps; ++i) {
            const QPointF at = piece.pointAt(static_cast<double>(i) / steps);
            const int c = std::clamp(column(at.x()), 0, columns_ - 1), r = std::clamp(row(at.y()), 0, rows_ - 1);
            bits_[static_cast<std::size_t>(r) * columns_ + c] |= bit(curve);
        }
    }

    QRectF area_;
    double cellSize_; // pixels
    int columns_, rows_;
    std::vector<std::uint32_t> bits_;
};

// A label's text without the blanks that lead all its lines, and the width they took: the
// blanks move the words along the reading direction but carry no background.
TextBlock labelText(const LabelState& state, double dpi, double& blankWidth)
{
    TextBlock block = MakeTextBlock(state.text, state.font, dpi);
    qsizetype blanks = std::numeric_limits<qsizetype>::max();
    for (const QString& line : block.lines) {
        qsizetype leading = 0;
        while (leading < line.size() && line[leading] == QLatin1Char(' '))
            ++leading;
        blanks = std::min(blanks, leading);
    }
    blankWidth = 0;
    if (block.lines.isEmpty() || blanks == 0)
        return block;
    blankWidth = QFontMetricsF(block.font).horizontalAdvance(QString(blanks, QLatin1Char(' ')));
    for (QString& line : block.lines)
        line.remove(0, blanks);
    block.size.setWidth(std::max(2 * M::TextPadding, block.size.width() - blankWidth));
    return block;
}

// The box moved into the area; a box larger than the area keeps its top left corner there.
QRectF movedInto(QRectF box, const QRectF& area)
{
    box.moveLeft(std::max(area.left(), std::min(box.left(), area.right() - box.width())));
    box.moveTop(std::max(area.top(), std::min(box.top(), area.bottom() - box.height())));
    return box;
}

bool meetsAny(const QRectF& box, const std::vector<QRectF>& taken)
{
    return std::any_of(taken.begin(), taken.end(), [&box](const QRectF& other) { return box.intersects(other); });
}

// The nearest place beside the first one, stepping a box height up and down on either side of
// the attach point, where the box meets no box already taken; the first place when none is free.
QRectF freePlace(const QRectF& first, const QPointF& point, const QRectF& area, const std::vector<QRectF>& taken)
{
    constexpr int Steps = 12;
    const double mirroredLeft = 2 * point.x() - first.right();
    for (int step = 0; step <= Steps; ++step)
        for (int sign : {-1, 1})
            for (double left : {first.left(), mirroredLeft}) {
                QRectF box = first;
                box.moveLeft(left);
                box.translate(0, sign * step * (first.height() + 1));
                box = movedInto(box, area);
                if (!meetsAny(box, taken))
                    return box;
            }
    return first;
}

// Where a label's text stands for an attach point: on its anchor's side at its offset, without
// the blanks that lead it.
struct LabelShape {
    QSizeF whole; // the text with its leading blanks, as drawn
    double blankWidth = 0;
    int anchor = LabelAnchor::OnPoint;
    double offset = 0;
    bool upright = false; // reads upwards: the blanks lie at the bottom

    // The box beside p on the anchor's side, or on the side its mirror image across a vertical
    // (leftRight) or horizontal (upDown) line through p gives; moved into the area.
    QRectF boxAt(const QPointF& p, const QRectF& area, bool leftRight = false, bool upDown = false) const
    {
        const int right = leftRight ? LabelAnchor::Left : LabelAnchor::Right;
        const int left = leftRight ? LabelAnchor::Right : LabelAnchor::Left;
        const int above = upDown ? LabelAnchor::Below : LabelAnchor::Above;
        const int below = upDown ? LabelAnchor::Above : LabelAnchor::Below;
        const double x = (anchor & right)  ? p.x() + offset
                         : (anchor & left) ? p.x() - offset - whole.width()
                                           : p.x() - whole.width() / 2;
        const double y = (anchor & above)   ? p.y() - offset - whole.height()
                         : (anchor & below) ? p.y() + offset
                                            : p.y() - whole.height() / 2;
        QRectF box(QPointF(x, y), whole);
        if (upright)
            box.setBottom(box.bottom() - blankWidth);
        else
            box.setLeft(box.left() + blankWidth);
        return movedInto(box, area);
    }
};

// Places the labels one after the other inside the plot area: the boxes already placed and the
// legend are taken, and the cells the drawn curves 1 to 24 pass are known so that a curve label
// stands clear of the other curves.
class LabelPlacer {
public:
    static constexpr int FirstMarkerLabel = 26;
    static constexpr double Clearance = M::Gap; // between a curve label and the other curves

    LabelPlacer(const ChartModel& chart, const ChartLayout& layout)
        : chart_(chart), layout_(layout), area_(layout.dataRect.adjusted(1, 1, -1, -1)),
          reach_(layout.dataRect.adjusted(-0.5, -0.5, 0.5, 0.5)),
          curves_(layout.dataRect.adjusted(-Clearance, -Clearance, Clearance, Clearance))
    {
        if (!layout.legendRect.isEmpty())
            taken_.push_back(layout.legendRect);
        const auto& labels = chart.state().labels;
        if (std::none_of(labels.begin(), labels.begin() + FirstMarkerLabel - 1, [](const LabelState& l) { return l.shown; }))
            return; // no curve label to keep clear
        for (int n = 1; n < FirstMarkerLabel; ++n)
            if (const SeriesState* series = chart.findSeries(1, n))
                curves_.add(n, *series, layout);
    }

    // Label number at its place, or not drawn when it has no point inside the plot.
    void place(int number, double dpi, LabelLayout& label)
    {
        constexpr int KnownSides = LabelAnchor::Right | LabelAnchor::Left | LabelAnchor::Above | LabelAnchor::Below;
        const LabelState& state = chart_.state().labels[number - 1];
        int point = 0;
        if (!state.shown || state.text.empty() || !labelPoint(chart_, state, layout_, reach_, label.point, point))
            return;
        LabelShape shape;
        label.text = labelText(state, dpi, shape.blankWidth);
        shape.whole = turned(label.text.size + QSizeF(shape.blankWidth, 0), state.rotation);
        shape.anchor = (state.anchor & ~KnownSides) == 0 ? state.anchor : LabelAnchor::OnPoint;
        shape.offset = state.offset;
        shape.upright = state.rotation == TextRotation::QuarterTurn;
        label.box = shape.boxAt(label.point, area_);
        const SeriesState* curve = point > 0 && number < FirstMarkerLabel ? chart_.findSeries(state.group, state.series)
                                                                          : nullptr;
        const int own = state.group == 1 ? state.series : 0;
        if (curve && (meetsAny(label.box, taken_) || nearOtherCurves(label.box, own)))
            label.box = placeAlongCurve(*curve, point, own, shape, label.point);
        else if (number < FirstMarkerLabel && meetsAny(label.box, taken_))
            label.box = freePlace(label.box, label.point, area_, taken_);
        label.drawn = true;
        taken_.push_back(label.box);
    }

private:
    // A box that another curve passes nearer than the clearance reads as that curve's label.
    bool nearOtherCurves(const QRectF& box, int own) const
    {
        return curves_.othersWithin(box.adjusted(-Clearance, -Clearance, Clearance, Clearance), own);
    }

    // The nearest point of the curve, along it from point `from`, where the box on one of the
    // four sides meets no box already taken and, among the nearest points, lies off the other
    // curves; point becomes that point. Only where the curve leaves no place free of boxes
    // does the label step off its own point (freePlace).
    QRectF placeAlongCurve(const SeriesState& curve, int from, int own, const LabelShape& shape, QPointF& point) const
    {
        constexpr std::size_t NearestPoints = 200; // searched for a place off the other curves
        constexpr std::pair<bool, bool> Sides[] = {{false, false}, {true, false}, {false, true}, {true, true}};
        const std::vector<QPointF> along = pointsAlongCurve(curve, from, layout_, reach_);
        const std::size_t nearest = std::min(along.size(), NearestPoints);
        for (bool offOtherCurves : {true, false})
            for (std::size_t i = 0; i < (offOtherCurves ? nearest : along.size()); ++i)
                for (const auto& [leftRight, upDown] : Sides)
                    if (const QRectF box = shape.boxAt(along[i], area_, leftRight, upDown);
                        !meetsAny(box, taken_) && !(offOtherCurves && nearOtherCurves(box, own))) {
                        point = along[i];
                        return box;
                    }
        return freePlace(shape.boxAt(point, area_), point, area_, taken_);
    }

    const ChartModel& chart_;
    const ChartLayout& layout_;
    const QRectF area_, reach_;
    std::vector<QRectF> taken_;
    CurveCells curves_;
};

// Labels stand inside the plot area, off its frame and axis lines, at a point inside it
// (labelPoint). The marker texts keep their places beside their lines; a curve label that
// would fall under the legend, on a label already placed or on another curve moves along its
// own curve.
void layOutLabels(const ChartModel& chart, double dpi, ChartLayout& layout)
{
    LabelPlacer placer(chart, layout);
    for (int n = LabelPlacer::FirstMarkerLabel; n <= ChartLabelCount; ++n)
        placer.place(n, dpi, layout.labels[n - 1]);
    for (int n = 1; n < LabelPlacer::FirstMarkerLabel; ++n)
        placer.place(n, dpi, layout.labels[n - 1]);
}

} // namespace

QFont ChartQFont(const ChartFont& font, double dpi)
{
    QFont result(QString::fromStdString(font.face));
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * dpi / 72))));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeout);
    return result;
}

TextBlock MakeTextBlock(const std::string& text, const ChartFont& font, double dpi)
{
    TextBlock block;
    block.font = ChartQFont(font, dpi);
    if (text.empty())
        return block;
    QString lines = QString::fromStdString(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    block.lines = lines.split(QLatin1Char('\n'));
    const QFontMetricsF metrics(block.font);
    double width = 0;
    for (const QString& line : block.lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    block.size = QSizeF(width + 2 * M::TextPadding, block.lines.size() * metrics.lineSpacing() + 2 * M::TextPadding);
    return block;
}

ChartLayout ComputeChartLayout(const ChartModel& chart, const QSize& size, double dpi)
{
    const ChartState& state = chart.state();
    ChartLayout layout;
    layout.viewport = QRect(QPoint(0, 0), size);
    layout.header = MakeTextBlock(state.header.text, state.header.font, dpi);
    layout.footer = MakeTextBlock(state.footer.text, state.footer.font, dpi);
    layout.headerRect = textBoxRect(state.header, layout.header, size, false);
    layout.footerRect = textBoxRect(state.footer, layout.footer, size, true);

    const ChartAreaState& area = state.chartArea;
    layout.chartArea = area.automatic ? automaticChartArea(size, layout, state)
                                      : QRect(area.left, area.top, area.width, area.height);

    for (int a = 0; a < 3; ++a)
        layout.axes[a] = axisValues(chart, static_cast<AxisId>(a), dpi);
    layOutLegend(chart, dpi, layout);

    const Margins automatic = automaticMargins(chart, layout);
    const PlotAreaState& plot = state.plotArea;
    const int left = static_cast<int>(std::lround(chosen(plot.leftMargin, automatic.left)));
    const int top = static_cast<int>(std::lround(chosen(plot.topMargin, automatic.top)));
    const int right = static_cast<int>(std::lround(chosen(plot.rightMargin, automatic.right)));
    const int bottom = static_cast<int>(std::lround(chosen(plot.bottomMargin, automatic.bottom)));
    const QRect& chartArea = layout.chartArea;
    layout.plot = QRect(chartArea.left() + left, chartArea.top() + top, std::max(2, chartArea.width() - left - right),
                        std::max(2, chartArea.height() - top - bottom));

    const QRect& p = layout.plot;
    for (int a = 0; a < 3; ++a) {
        AxisScale& scale = layout.axes[a].scale;
        if (a == 0) {
            scale.pixelAtLower = p.left();
            scale.pixelAtUpper = p.left() + p.width();
        } else {
            scale.pixelAtLower = p.bottom();
            scale.pixelAtUpper = p.bottom() - p.height();
        }
    }
    const AxisScale& x = layout.axes[0].scale;
    const AxisScale& y = layout.axes[1].scale;
    layout.dataRect = QRectF(QPointF(x.pixelAtLower, y.pixelAtUpper), QPointF(x.pixelAtUpper, y.pixelAtLower));
    thinLogNumbers(chart, layout);
    placeAxisLines(chart, layout);
    placeTitles(chart, layout);
    layOutLabels(chart, dpi, layout);
    return layout;
}

namespace {

bool segmentMeets(const QLineF& segment, const QRectF& box)
{
    if (box.contains(segment.p1()) || box.contains(segment.p2()))
        return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()}, {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()}, {box.bottomLeft(), box.topLeft()}};
    return std::any_of(std::begin(edges), std::end(edges),
                       [&](const QLineF& edge) { return segment.intersects(edge) == QLineF::BoundedIntersection; });
}

// The points and line pieces of the shown series that a box would cover.
int dataWithin(const ChartModel& chart, const ChartLayout& layout, const QRectF& box)
{
    const AxisScale& x = layout.axes[0].scale;
    const AxisScale& y = layout.axes[1].scale;
    int count = 0;
    for (const GroupState& group : chart.state().groups)
        for (const SeriesState& series : group.series) {
            if (series.display != SeriesDisplay::Shown)
                continue;
            const bool lined = series.linePattern != LinePattern::None;
            std::optional<QPointF> previous;
            for (const ChartPoint& point : series.points) {
                if (!IsDrawablePoint(point)) {
                    previous.reset();
                    continue;
                }
                const QPointF at(x.toPixel(point.x), y.toPixel(point.y));
                if (box.contains(at) || (lined && previous && segmentMeets(QLineF(*previous, at), box)))
                    ++count;
                previous = at;
            }
        }
    return count;
}

} // namespace

QPointF LegendPlaceClearOfData(const ChartModel& chart, const ChartLayout& layout)
{
    const QSizeF size = layout.legendRect.size();
    const QRect& area = layout.chartArea;
    if (area.right() + M::Gap + size.width() <= layout.viewport.right() + 1 - M::EdgeMargin)
        return {area.right() + M::Gap, area.top() + 2 * M::Gap};
    const QRectF inner = layout.dataRect.adjusted(M::Gap, M::Gap, -M::Gap, -M::Gap);
    const QPointF corners[] = {inner.topRight() - QPointF(size.width(), 0), inner.topLeft(),
                               inner.bottomRight() - QPointF(size.width(), size.height()),
                               inner.bottomLeft() - QPointF(0, size.height())};
    // A symbol beside the legend's frame counts as covered too.
    const double reach = 2 * M::Gap;
    QPointF best = corners[0];
    int fewest = std::numeric_limits<int>::max();
    for (const QPointF& corner : corners)
        if (const int count = dataWithin(chart, layout, QRectF(corner, size).adjusted(-reach, -reach, reach, reach));
            count < fewest) {
            fewest = count;
            best = corner;
        }
    return best;
}
