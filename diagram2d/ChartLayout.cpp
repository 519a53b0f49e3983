#include "diagram2d/ChartLayout.h"

#include "engine/NumberFormat.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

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
    const QFontMetricsF metrics(axis.numberFont);
    double widest = 0;
    for (double value : values(AxisSpacing::Number)) {
        axis.numbers.emplace_back(value, numberText(value));
        widest = std::max(widest, metrics.horizontalAdvance(axis.numbers.back().second));
    }
    if (!axis.numbers.empty())
        axis.numberSize = turned(QSizeF(widest, metrics.height()), state.numberRotation);
    axis.title = MakeTextBlock(state.title, state.titleFont, dpi);
    return axis;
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

void layOutLegend(const ChartModel& chart, double dpi, ChartLayout& layout)
{
    const LegendState& legend = chart.state().legend;
    if (!legend.shown)
        return;
    const bool vertical = legend.orientation == LegendOrientation::Vertical;
    double width = 0;
    double height = 0;
    for (int g = 1; g <= 2; ++g)
        for (std::size_t n = 0; n < chart.state().groups[g - 1].series.size(); ++n) {
            const SeriesState& series = chart.state().groups[g - 1].series[n];
            if (series.display != SeriesDisplay::Shown || series.legendText.empty())
                continue;
            LegendEntry entry{g, static_cast<int>(n) + 1, MakeTextBlock(series.legendText, legend.font, dpi), {}, {}};
            const double sampleHeight = std::max({series.symbolSize, series.lineWidth, 1});
            const double entryHeight = std::max(entry.text.size.height(), sampleHeight);
            const double entryWidth = M::LegendSample + M::Gap + entry.text.size.width();
            const QPointF at = vertical ? QPointF(0, height) : QPointF(width + (layout.legend.empty() ? 0 : 2 * M::Gap), 0);
            entry.sample = QRectF(at.x(), at.y() + (entryHeight - sampleHeight) / 2, M::LegendSample, sampleHeight);
            entry.textRect = QRectF(QPointF(at.x() + M::LegendSample + M::Gap, at.y() + (entryHeight - entry.text.size.height()) / 2),
                                    entry.text.size);
            if (vertical) {
                width = std::max(width, entryWidth);
                height += entryHeight;
            } else {
                width += entryWidth + (layout.legend.empty() ? 0 : 2 * M::Gap);
                height = std::max(height, entryHeight);
            }
            layout.legend.push_back(std::move(entry));
        }
    if (layout.legend.empty())
        return;
    const QSizeF size(width + 2 * M::LegendPadding, height + 2 * M::LegendPadding);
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

// A label's attach point in pixels; false when the point is missing or not drawable.
bool labelPoint(const ChartModel& chart, const LabelState& label, const ChartLayout& layout, QPointF& pixel)
{
    ChartPoint point{label.x, label.y};
    if (label.attach == LabelAttach::SeriesPoint) {
        const SeriesState* series = chart.findSeries(label.group, label.series);
        if (series == nullptr || label.point < 1 || label.point > static_cast<int>(series->points.size()))
            return false;
        point = series->points[label.point - 1];
    }
    if (!IsDrawablePoint(point))
        return false;
    const AxisScale& x = layout.axes[0].scale;
    const AxisScale& y = layout.axes[1].scale;
    if ((x.logarithmic && point.x <= 0) || (y.logarithmic && point.y <= 0))
        return false;
    pixel = QPointF(x.toPixel(point.x), y.toPixel(point.y));
    return std::isfinite(pixel.x()) && std::isfinite(pixel.y());
}

void layOutLabels(const ChartModel& chart, double dpi, ChartLayout& layout)
{
    constexpr int KnownSides = LabelAnchor::Right | LabelAnchor::Left | LabelAnchor::Above | LabelAnchor::Below;
    for (int n = 0; n < ChartLabelCount; ++n) {
        const LabelState& state = chart.state().labels[n];
        LabelLayout& label = layout.labels[n];
        if (!state.shown || state.text.empty() || !labelPoint(chart, state, layout, label.point))
            continue;
        label.text = MakeTextBlock(state.text, state.font, dpi);
        const QSizeF size = turned(label.text.size, state.rotation);
        const int anchor = (state.anchor & ~KnownSides) == 0 ? state.anchor : LabelAnchor::OnPoint;
        const QPointF& p = label.point;
        const double offset = state.offset;
        const double left = (anchor & LabelAnchor::Right)  ? p.x() + offset
                            : (anchor & LabelAnchor::Left) ? p.x() - offset - size.width()
                                                           : p.x() - size.width() / 2;
        const double top = (anchor & LabelAnchor::Above)   ? p.y() - offset - size.height()
                           : (anchor & LabelAnchor::Below) ? p.y() + offset
                                                           : p.y() - size.height() / 2;
        label.box = QRectF(QPointF(left, top), size);
        label.drawn = true;
    }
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
    placeAxisLines(chart, layout);
    placeTitles(chart, layout);
    layOutLabels(chart, dpi, layout);
    return layout;
}
