/*
 * Turns a finished ChartLayout into painter calls: positions, fonts and texts come from the
 * layout, while colours, patterns and borders come from the ChartModel's state. The backdrop fills
 * whole areas, so it has to be painted before whatever should stay visible on top of it. Texts all
 * pass through paintTextBox, which paints fill, border and lines in that order and turns the
 * painter for quarter-turned text. Helpers such as paintAxis leave the pen and render hints
 * changed; the exported functions that call them save and restore the painter around them.
 */
#include "diagram2d/ChartPainting.h"
#include "diagram2d/WidgetColor.h"

#include <QFontMetricsF>

#include <algorithm>

namespace M = ChartMetrics;

namespace {

// Fixed colours for the ThreeD and Etched borders, which therefore ignore the colour handed to
// paintBorder.
const QColor BevelLight(255, 255, 255);
const QColor BevelDark(128, 128, 128);

// An axis with an automatic colour follows the foreground of the chart area, so a change there
// recolours its line, ticks, numbers and title together.
ChartColor axisColor(const ChartModel& chart, AxisId id)
{
    // The enum value is the array index here and in layout.axes, so the order of AxisId and of
    // both arrays must agree; PaintGrid counts on index 0 being the X axis.
    const AxisState& axis = chart.state().axes[static_cast<int>(id)];
    return axis.lineColorAutomatic ? chart.state().chartArea.foreground : axis.lineColor;
}

// Draws a border that lies wholly inside the box. Nothing is drawn for type None, a width of 0 or
// less, or an empty box.
void paintBorder(QPainter& painter, const QRectF& box, int type, int width, const QColor& color)
{
    if (type == BorderType::None || width <= 0 || box.isEmpty())
        return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // A pen paints half its width on either side of its path. Moving the path in by that half
    // keeps the stroke inside the box: a width of 3 moves it by 1.5 and covers the outer 3 units.
    const double half = width / 2.0;
    const QRectF r = box.adjusted(half, half, -half, -half);
    const auto pen = [width](const QColor& c) {
        QPen p(c, width);
        // Mitred joins keep the corners of the drawn rectangles square at larger widths.
        p.setJoinStyle(Qt::MiterJoin);
        return p;
    };
    switch (type) {
    case BorderType::ThreeD:
        painter.setPen(pen(BevelLight));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        // The dark sides come second and so take the two corners they share with the light ones,
        // bottom left and top right.
        painter.setPen(pen(BevelDark));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        break;
    case BorderType::Etched:
        painter.setPen(pen(BevelDark));
        // Two rectangles one unit apart make the groove. With r from 0 to 10 the dark one spans 0
        // to 9 and the light one 1 to 10; the light one is drawn last and wins where they cross.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.setPen(pen(BevelLight));
        painter.drawRect(r.adjusted(1, 1, 0, 0));
        break;
    // A type without a case of its own gets a plain line in the given colour.
    default:
        painter.setPen(pen(color));
        painter.drawRect(r);
    }
    painter.restore();
}

// 2 centres and 3 aligns right; 1 and all other numbers align left.
Qt::Alignment lineAlignment(int alignment)
{
    switch (alignment) {
    case 2:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// The lines of a text block in an unrotated rectangle of the block's size.
void paintLines(QPainter& painter, const TextBlock& block, const QRectF& rect, int alignment, const QColor& color)
{
    painter.setFont(block.font);
    painter.setPen(color);
    const double lineHeight = QFontMetricsF(block.font).lineSpacing();
    // One rectangle a single line high, moved down by the line spacing for each text. TextDontClip
    // lets a text wider than the rectangle run past it instead of being cut off.
    QRectF line(rect.left() + M::TextPadding, rect.top() + M::TextPadding, rect.width() - 2 * M::TextPadding, lineHeight);
    for (const QString& text : block.lines) {
        painter.drawText(line, lineAlignment(alignment) | Qt::AlignVCenter | Qt::TextDontClip, text);
        line.translate(0, lineHeight);
    }
}

// How paintTextBox draws a block. paintLabels and PaintTexts fill it by position, so a new or
// moved field must be matched in their initialiser lists.
struct BoxStyle {
    ChartColor text = ColorBlack;
    ChartColor back = ColorTransparent;
    int border = BorderType::None;
    int borderWidth = 1;
    int rotation = TextRotation::Horizontal;
    int alignment = 1;
};

// A text block in its drawn box: background, border, lines (turned a quarter when asked).
void paintTextBox(QPainter& painter, const TextBlock& block, const QRectF& box, const BoxStyle& style)
{
    // Without lines there is no fill or border either, so an empty header, footer or title leaves
    // no trace.
    if (block.lines.isEmpty())
        return;
    painter.save();
    if (style.back != ColorTransparent)
        painter.fillRect(box, ToQColor(style.back));
    // The border takes the text colour. Fill and border are painted before the turn below, because
    // box already has the size of the turned text.
    paintBorder(painter, box, style.border, style.borderWidth, ToQColor(style.text));
    QRectF rect = box;
    if (style.rotation == TextRotation::QuarterTurn) {
        // With the origin at the centre of the box, the rectangle is laid out with width and
        // height swapped. A box 20 wide and 100 high gives one from (-50, -10) that is 100 wide
        // and 20 high, and turning it by -90 degrees covers the box again, with the text reading
        // upwards.
        painter.translate(box.center());
        painter.rotate(-90);
        rect = QRectF(QPointF(-box.height() / 2, -box.width() / 2), box.size().transposed());
    }
    paintLines(painter, block, rect, style.alignment, ToQColor(style.text));
    painter.restore();
}

// One axis number, its box placed against the number edge.
void paintNumber(QPainter& painter, const AxisLayout& axis, const QString& text, const QPointF& at, bool horizontalAxis,
                 int rotation, ChartColor color)
{
    TextBlock block;
    block.font = axis.numberFont;
    block.lines = QStringList{text};
    const QFontMetricsF metrics(axis.numberFont);
    // The padding added here is the padding paintLines takes off again, which leaves the line
    // exactly as wide as the text.
    block.size = QSizeF(metrics.horizontalAdvance(text) + 2 * M::TextPadding, metrics.lineSpacing() + 2 * M::TextPadding);
    // The room taken on the chart: a number of 40 by 16 needs 16 by 40 after a quarter turn.
    const QSizeF size = rotation == TextRotation::QuarterTurn ? block.size.transposed() : block.size;
    QPointF topLeft;
    // numberEdge is the side of the box that faces the axis. A positive numberSide lets the box
    // grow down or right from it, otherwise up or left: with an edge at 200 and a height of 16 the
    // top is 200 or 184. Along the axis the box is centred on the value.
    if (horizontalAxis) {
        const double top = axis.numberSide > 0 ? axis.numberEdge : axis.numberEdge - size.height();
        topLeft = QPointF(at.x() - size.width() / 2, top);
    } else {
        const double left = axis.numberSide > 0 ? axis.numberEdge : axis.numberEdge - size.width();
        topLeft = QPointF(left, at.y() - size.height() / 2);
    }
    BoxStyle style;
    style.text = color;
    style.rotation = rotation;
    // Beside a vertical axis the text is aligned towards numberEdge; under or over a horizontal
    // one it is centred.
    style.alignment = horizontalAxis ? 2 : (axis.numberSide > 0 ? 1 : 3);
    paintTextBox(painter, block, QRectF(topLeft, size), style);
}

// The ends may come in either order, since pixels can fall as values rise. Half a pixel of slack
// keeps values on an end despite rounding: for 10 to 200, 200.4 passes and 200.6 does not.
bool inside(double pixel, double a, double b)
{
    return pixel >= std::min(a, b) - 0.5 && pixel <= std::max(a, b) + 0.5;
}

// Draws the line, ticks, numbers and title of one axis in a single colour. Pen and render hint
// stay changed afterwards, so PaintAxes saves the painter around the calls.
void paintAxis(QPainter& painter, const ChartModel& chart, const ChartLayout& layout, AxisId id)
{
    const AxisLayout& axis = layout.axes[static_cast<int>(id)];
    if (!axis.drawn)
        return;
    const AxisState& state = chart.state().axes[static_cast<int>(id)];
    const ChartColor color = axisColor(chart, id);
    const QRectF& plot = layout.dataRect;
    const bool horizontal = id == AxisId::X;
    // Ticks point away from the plot: down for X, right for Y2 and left for Y.
    const double tickDirection = horizontal ? 1 : (id == AxisId::Y2 ? 1 : -1);
    const AxisScale& scale = axis.scale;

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(ToQColor(color), 1));
    if (horizontal)
        painter.drawLine(QPointF(plot.left(), axis.line), QPointF(plot.right(), axis.line));
    else
        painter.drawLine(QPointF(axis.line, plot.top()), QPointF(axis.line, plot.bottom()));
    // Ticks and numbers beyond the ends of the scale are skipped. This also drops values at or
    // below 0 on a logarithmic axis, which toPixel puts a million pixels away.
    for (double value : axis.ticks) {
        const double pixel = scale.toPixel(value);
        if (!inside(pixel, scale.pixelAtLower, scale.pixelAtUpper))
            continue;
        if (horizontal)
            painter.drawLine(QPointF(pixel, axis.line), QPointF(pixel, axis.line + tickDirection * M::TickLength));
        else
            painter.drawLine(QPointF(axis.line, pixel), QPointF(axis.line + tickDirection * M::TickLength, pixel));
    }
    for (const auto& [value, text] : axis.numbers) {
        const double pixel = scale.toPixel(value);
        if (!inside(pixel, scale.pixelAtLower, scale.pixelAtUpper))
            continue;
        // Only the coordinate along the axis counts; paintNumber takes the other one from
        // numberEdge.
        const QPointF at = horizontal ? QPointF(pixel, 0) : QPointF(0, pixel);
        paintNumber(painter, axis, text, at, horizontal, state.numberRotation, color);
    }
    BoxStyle title;
    title.text = color;
    title.rotation = state.titleRotation;
    title.alignment = 2;
    paintTextBox(painter, axis.title, axis.titleRect, title);
}

// Takes a QCPPainter rather than a QPainter because QCPScatterStyle draws its symbols only on one.
void paintLegend(QCPPainter& painter, const ChartModel& chart, const ChartLayout& layout)
{
    if (layout.legendRect.isEmpty())
        return;
    const LegendState& legend = chart.state().legend;
    painter.save();
    if (legend.backColor != ColorTransparent)
        painter.fillRect(layout.legendRect, ToQColor(legend.backColor));
    paintBorder(painter, layout.legendRect, legend.border, legend.borderWidth, ToQColor(legend.textColor));
    for (const LegendEntry& entry : layout.legend) {
        // Entries name their series by group and number. When the model finds none, the sample and
        // the text are both left out.
        const SeriesState* series = chart.findSeries(entry.group, entry.number);
        if (series == nullptr)
            continue;
        const double middle = entry.sample.center().y();
        // Set again for each entry, since the symbol of the entry before may have switched
        // antialiasing on.
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (series->linePattern != LinePattern::None) {
            painter.setPen(LinePen(series->linePattern, series->lineColor, series->lineWidth));
            painter.drawLine(QPointF(entry.sample.left(), middle), QPointF(entry.sample.right(), middle));
        }
        const QCPScatterStyle symbol = SeriesScatter(*series);
        if (!symbol.isNone()) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            // The pen passed here is only a fallback; the styles from SeriesScatter bring their
            // own.
            symbol.applyTo(&painter, QPen(ToQColor(series->symbolColor)));
            symbol.drawShape(&painter, entry.sample.center());
        }
        BoxStyle style;
        style.text = legend.textColor;
        paintTextBox(painter, entry.text, entry.textRect, style);
    }
    painter.restore();
}

// Inside the plot area only: a label never covers an axis, its numbers or its title.
void paintLabels(QPainter& painter, const ChartModel& chart, const ChartLayout& layout)
{
    painter.save();
    // One pixel in from the edge leaves the frame uncovered as well. Intersecting respects a clip
    // the painter already has.
    painter.setClipRect(layout.dataRect.adjusted(1, 1, -1, -1), Qt::IntersectClip);
    for (int n = 0; n < ChartLabelCount; ++n) {
        const LabelLayout& label = layout.labels[n];
        if (!label.drawn)
            continue;
        const LabelState& state = chart.state().labels[n];
        // The connecting line runs from the point to the nearest place on the box. For a box from
        // 100 to 160 across and 40 to 60 down, the point (80, 50) is joined to (100, 50). A point
        // inside the box needs no line.
        if (state.connected && !label.box.contains(label.point)) {
            const QPointF edge(std::clamp(label.point.x(), label.box.left(), label.box.right()),
                               std::clamp(label.point.y(), label.box.top(), label.box.bottom()));
            painter.setPen(QPen(ToQColor(state.textColor), 1));
            painter.drawLine(label.point, edge);
        }
        // Painted after the connecting line, so the box lies over its end.
        BoxStyle style{state.textColor, state.backColor, state.border, state.borderWidth, state.rotation, state.alignment};
        paintTextBox(painter, label.text, label.box, style);
    }
    painter.restore();
}

} // namespace

// The pen for a series line, legend sample or grid line. The width is at least 1, because Qt
// treats a width of 0 as a cosmetic pen that does not scale with the painter.
QPen LinePen(int linePattern, ChartColor color, int width)
{
    QPen pen(ToQColor(color), std::max(1, width));
    // Flat caps keep dashes at their true length; wider caps would grow into the gaps.
    pen.setCapStyle(Qt::FlatCap);
    switch (linePattern) {
    case LinePattern::None:
        pen.setStyle(Qt::NoPen);
        break;
    case LinePattern::Dashed:
        pen.setStyle(Qt::DashLine);
        break;
    case LinePattern::Dotted:
        pen.setStyle(Qt::DotLine);
        break;
    case LinePattern::ShortDash:
        // Dash lengths count in pen widths: at width 3 the dashes and the gaps are 6 long.
        pen.setDashPattern({2, 2});
        break;
    case LinePattern::DashDot:
        pen.setStyle(Qt::DashDotLine);
        break;
    // Solid also serves every pattern number without a case above.
    default:
        pen.setStyle(Qt::SolidLine);
        pen.setCapStyle(Qt::RoundCap);
    }
    return pen;
}

// Maps a symbol shape and size to a QCustomPlot style, with a one-unit outline in the symbol
// colour whatever the size.
QCPScatterStyle SeriesScatter(const SeriesState& series)
{
    if (series.symbolShape == SymbolShape::None || series.symbolSize <= 0)
        return QCPScatterStyle(QCPScatterStyle::ssNone);
    const QColor color = ToQColor(series.symbolColor);
    const QPen pen(color, 1);
    const double size = series.symbolSize;
    // Both helpers use the same outline; filled adds a brush of the same colour, open leaves the
    // inside showing what lies below.
    const auto filled = [&](QCPScatterStyle::ScatterShape shape) { return QCPScatterStyle(shape, pen, QBrush(color), size); };
    const auto open = [&](QCPScatterStyle::ScatterShape shape) { return QCPScatterStyle(shape, pen, Qt::NoBrush, size); };
    // Custom paths are drawn at 1:1 for size 6.
    QPainterPath line;
    switch (series.symbolShape) {
    case SymbolShape::Dot:
        return filled(QCPScatterStyle::ssDisc);
    case SymbolShape::Box:
        return filled(QCPScatterStyle::ssSquare);
    case SymbolShape::Triangle:
        return filled(QCPScatterStyle::ssTriangle);
    case SymbolShape::Diamond:
        return filled(QCPScatterStyle::ssDiamond);
    case SymbolShape::Star:
        return open(QCPScatterStyle::ssStar);
    // The path is six units long, so the drawn length equals the symbol size: at size 12 it is
    // scaled by 2 to 12.
    case SymbolShape::VerticalLine:
        line.moveTo(0, -3);
        line.lineTo(0, 3);
        return QCPScatterStyle(line, pen, Qt::NoBrush, size);
    case SymbolShape::HorizontalLine:
        line.moveTo(-3, 0);
        line.lineTo(3, 0);
        return QCPScatterStyle(line, pen, Qt::NoBrush, size);
    case SymbolShape::Cross:
        return open(QCPScatterStyle::ssPlus);
    case SymbolShape::Circle:
        return open(QCPScatterStyle::ssCircle);
    case SymbolShape::Square:
        return open(QCPScatterStyle::ssSquare);
    case SymbolShape::InvertedTriangle:
        return filled(QCPScatterStyle::ssTriangleInverted);
    case SymbolShape::DiagonalCross:
        return open(QCPScatterStyle::ssCross);
    case SymbolShape::OpenTriangle:
        return open(QCPScatterStyle::ssTriangle);
    case SymbolShape::OpenDiamond:
        return open(QCPScatterStyle::ssDiamond);
    // The open inverted triangle, which also stands in for shape numbers not listed.
    default:
        return open(QCPScatterStyle::ssTriangleInverted);
    }
}

// The plot fill goes over the chart area's fill, and the border comes last so that neither fill
// covers it. No save is needed: fillRect leaves the painter's state alone and paintBorder restores
// its own changes.
void PaintBackdrop(QCPPainter& painter, const ChartModel& chart, const ChartLayout& layout)
{
    const ChartState& state = chart.state();
    if (state.chartArea.background != ColorTransparent)
        painter.fillRect(layout.chartArea, ToQColor(state.chartArea.background));
    // Fills layout.plot, whereas the grid, the axes and the label clip go by layout.dataRect.
    if (state.plotArea.fill != ColorTransparent)
        painter.fillRect(layout.plot, ToQColor(state.plotArea.fill));
    paintBorder(painter, layout.chartArea, state.chartArea.border, state.chartArea.borderWidth,
                ToQColor(state.chartArea.foreground));
}

void PaintGrid(QCPPainter& painter, const ChartModel& chart, const ChartLayout& layout)
{
    const QRectF& plot = layout.dataRect;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int a = 0; a < 3; ++a) {
        const AxisLayout& axis = layout.axes[a];
        const AxisState& state = chart.state().axes[a];
        // An axis that is not drawn shows no grid either, even when the layout holds values for
        // it.
        if (!axis.drawn || axis.grid.empty())
            continue;
        // Grid lines are one unit wide; pattern None gives a pen that draws nothing.
        painter.setPen(LinePen(state.gridPattern, state.gridColor, 1));
        for (double value : axis.grid) {
            const double pixel = axis.scale.toPixel(value);
            // Index 0 is the X axis, whose values give vertical lines; both Y axes give horizontal
            // ones.
            if (a == 0)
                painter.drawLine(QPointF(pixel, plot.top()), QPointF(pixel, plot.bottom()));
            else
                painter.drawLine(QPointF(plot.left(), pixel), QPointF(plot.right(), pixel));
        }
    }
    painter.restore();
}

void PaintAxes(QCPPainter& painter, const ChartModel& chart, const ChartLayout& layout)
{
    painter.save();
    if (chart.state().plotArea.frameShown) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(ToQColor(chart.state().chartArea.foreground), 1));
        // Without this, a brush left in the painter would fill the plot area and cover what is
        // already there.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(layout.dataRect);
    }
    // The axes follow the frame, so an axis line on its edge shows in the axis colour.
    for (AxisId id : {AxisId::X, AxisId::Y, AxisId::Y2})
        paintAxis(painter, chart, layout, id);
    painter.restore();
}

// Later parts lie over earlier ones: the legend covers labels, and the border around the whole
// viewport comes last so that nothing here overlaps it.
void PaintTexts(QCPPainter& painter, const ChartModel& chart, const ChartLayout& layout)
{
    const ChartState& state = chart.state();
    painter.save();
    // Header and footer are never turned and their lines are always centred (alignment 2).
    const auto box = [](const TextBoxState& s) {
        return BoxStyle{s.textColor, s.backColor, s.border, s.borderWidth, TextRotation::Horizontal, 2};
    };
    paintTextBox(painter, layout.header, layout.headerRect, box(state.header));
    paintTextBox(painter, layout.footer, layout.footerRect, box(state.footer));
    paintLabels(painter, chart, layout);
    paintLegend(painter, chart, layout);
    paintBorder(painter, layout.viewport, state.border, state.borderWidth, ToQColor(state.chartArea.foreground));
    painter.restore();
}

void PaintZoomBox(QCPPainter& painter, const QRect& box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    // An alpha of 30 out of 255 only tints the chart, which stays readable below.
    painter.setBrush(QColor(0, 0, 255, 30));
    // A box dragged up or to the left has a negative width or height; normalizing swaps its
    // corners first.
    painter.drawRect(box.normalized());
    painter.restore();
}
