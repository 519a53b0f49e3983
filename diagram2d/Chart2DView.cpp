/*
 * Keeps one QCustomPlot child in step with the chart model: a render computes a layout for a pixel
 * size, hands its margins and ranges to the plot, refills the curves whose data or scales changed
 * and refreshes the screen. The painted layers and the pixel queries read that same stored layout,
 * so answers match the last render. Mouse and key events arrive through an event filter on the
 * plot, which runs the zoom box before the mouse signals go out. A finished zoom writes axis
 * limits into the model, whose render listener leads back to the render.
 */
#include "diagram2d/Chart2DView.h"

#include "diagram2d/ChartLayout.h"
#include "diagram2d/ChartPainting.h"
#include "diagram2d/WidgetColor.h"

#include <qcustomplot.h>

#include <QKeyEvent>
#include <QMouseEvent>

#include <functional>
#include <limits>

namespace {

// One of the chart's own layers, drawn by a painting function.
class PaintedLayer : public QCPLayerable {
public:
    // The base class makes the object a QObject child of the plot, which deletes it; callers
    // therefore keep no pointer.
    PaintedLayer(QCustomPlot* plot, const QString& layer, std::function<void(QCPPainter&)> paint)
        : QCPLayerable(plot, layer), paint_(std::move(paint))
    {
    }

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override { painter->setAntialiasing(true); }
    void draw(QCPPainter* painter) override { paint_(*painter); }

private:
    std::function<void(QCPPainter&)> paint_;
};

// Compares exactly and includes the pixel ends, because the cut line and the choice of symbols
// depend on where the plot area lies as well as on its range.
bool sameScale(const AxisScale& a, const AxisScale& b)
{
    return a.range.lower == b.range.lower && a.range.upper == b.range.upper && a.logarithmic == b.logarithmic
           && a.pixelAtLower == b.pixelAtLower && a.pixelAtUpper == b.pixelAtUpper;
}

QVector<QCPCurveData> curveData(const std::vector<ChartPoint>& points)
{
    // QCPCurve breaks its line at a NaN point.
    constexpr double Gap = std::numeric_limits<double>::quiet_NaN();
    QVector<QCPCurveData> data;
    data.reserve(static_cast<int>(points.size()));
    for (const ChartPoint& point : points) {
        const bool drawable = IsDrawablePoint(point);
        // The index serves as the curve parameter, so data is sorted as built and the drawing
        // order is the points' order. With a hole as the second of three points, parameters 0, 1,
        // 2 carry point, NaN, point: two separate ends instead of a joining line.
        data.append(QCPCurveData(data.size(), drawable ? point.x : Gap, drawable ? point.y : Gap));
    }
    return data;
}

// The points a series draws symbols at: those inside the plot area (half a pixel of slack).
std::vector<ChartPoint> visiblePoints(const std::vector<ChartPoint>& points, const AxisScale& x, const AxisScale& y)
{
    // The ends need min and max because the y scale runs upwards: with its lower end at pixel 400
    // and its upper at 100, pixels 99.5 to 400.5 pass. A NaN pixel fails the comparisons and is
    // left out.
    const auto within = [](double pixel, const AxisScale& scale) {
        return pixel >= std::min(scale.pixelAtLower, scale.pixelAtUpper) - 0.5
               && pixel <= std::max(scale.pixelAtLower, scale.pixelAtUpper) + 0.5;
    };
    std::vector<ChartPoint> visible;
    for (const ChartPoint& point : points)
        if (IsDrawablePoint(point) && within(x.toPixel(point.x), x) && within(y.toPixel(point.y), y))
            visible.push_back(point);
    return visible;
}

// The smallest box a drag must span to zoom, in pixels each way.
constexpr int MinZoomBox = 3;

// A view without a size from a layout yet starts at this size.
constexpr QSize StartSize(640, 480);

} // namespace

// A series on screen: its visible line, and its symbols, as two curves, so that the points
// where the line is cut at the plot area's edges get no symbol.
struct SeriesCurves {
    QCPCurve* line = nullptr;
    QCPCurve* symbols = nullptr;
};

struct Chart2DView::Impl {
    ChartModel chart;
    QCustomPlot* plot = nullptr;
    // Indexed by group - 1, then series - 1, like synced.
    std::array<std::vector<SeriesCurves>, 2> curves;
    // The series revision each pair of curves was last filled from.
    std::array<std::vector<std::uint64_t>, 2> synced;
    AxisScale syncedX, syncedY;
    ChartLayout layout;
    double dpi = 96;
    bool zoomArmed = false;
    bool zoomDragging = false;
    // The drag's corners as pressed and last moved, not normalized: the end may lie left of or
    // above the start.
    QPoint zoomStart, zoomEnd;

    void render(const QSize& size);
    void syncCurves();
    void applyLayout(const QSize& size);
    void finishZoom();
};

Chart2DView::Chart2DView(QWidget* parent) : QWidget(parent), d_(std::make_unique<Impl>())
{
    QCustomPlot* plot = d_->plot = new QCustomPlot(this);
    // Without tracking, moves would be reported only while a button is held.
    plot->setMouseTracking(true);
    plot->setFocusPolicy(Qt::ClickFocus);
    plot->installEventFilter(this);
    // The axes stay hidden because the chart paints its own, but the curves still use them to turn
    // data into pixels.
    for (QCPAxis* axis : plot->axisRect()->axes()) {
        axis->setVisible(false);
        axis->grid()->setVisible(false);
    }
    // applyLayout sets the margins itself; automatic ones would move the plot area away from the
    // computed layout.
    plot->plotLayout()->setAutoMargins(QCP::msNone);
    plot->axisRect()->setAutoMargins(QCP::msNone);
    // Lifts QCustomPlot's default minimum, which would keep the axis rect larger than the layout's
    // plot in a small view.
    plot->axisRect()->setMinimumSize(0, 0);
    plot->axisRect()->setBackground(Qt::NoBrush);

    Impl* d = d_.get();
    // The painters hold a bare pointer to Impl and read chart and layout when they paint, so Impl
    // must outlive the plot. QCustomPlot stacks its standard layers as background, grid, main,
    // axes, legend, overlay: the curves on main lie over the grid and under the axes.
    new PaintedLayer(plot, QStringLiteral("background"),
                     [d](QCPPainter& p) { PaintBackdrop(p, d->chart, d->layout); });
    new PaintedLayer(plot, QStringLiteral("grid"), [d](QCPPainter& p) { PaintGrid(p, d->chart, d->layout); });
    new PaintedLayer(plot, QStringLiteral("axes"), [d](QCPPainter& p) { PaintAxes(p, d->chart, d->layout); });
    new PaintedLayer(plot, QStringLiteral("legend"), [d](QCPPainter& p) { PaintTexts(p, d->chart, d->layout); });
    new PaintedLayer(plot, QStringLiteral("overlay"), [d](QCPPainter& p) {
        if (d->zoomDragging)
            PaintZoomBox(p, QRect(d->zoomStart, d->zoomEnd));
    });
    plot->setCurrentLayer(QStringLiteral("main"));
    for (int g = 1; g <= 2; ++g) {
        for (int n = 1; n <= SeriesMax(g); ++n) {
            // Curves exist for every possible series from the start, so syncing only fills, hides
            // or empties them. Symbols are created after their line and so draw on top of it.
            SeriesCurves curves{new QCPCurve(plot->xAxis, plot->yAxis), new QCPCurve(plot->xAxis, plot->yAxis)};
            curves.line->setVisible(false);
            curves.symbols->setVisible(false);
            curves.symbols->setLineStyle(QCPCurve::lsNone);
            d_->curves[g - 1].push_back(curves);
        }
        // A start value no ordinary revision matches, so the first sync fills every curve.
        d_->synced[g - 1].assign(SeriesMax(g), std::numeric_limits<std::uint64_t>::max());
    }
    d_->dpi = logicalDpiY();
    d_->chart.setRenderListener([d] { d->render(d->plot->size()); });
    resize(StartSize);
    // A hidden widget gets its resize event only when it is shown; sizing the plot and rendering
    // here gives the queries a layout before that.
    plot->setGeometry(rect());
    d_->render(StartSize);
}

Chart2DView::~Chart2DView()
{
    // The order matters: first the model loses its way into render, then the plot goes while Impl
    // is still there for its layers. Left to the QWidget destructor, the plot would outlive Impl.
    d_->chart.setRenderListener(nullptr);
    delete d_->plot;
}

ChartModel& Chart2DView::chart()
{
    return d_->chart;
}

const ChartModel& Chart2DView::chart() const
{
    return d_->chart;
}

void Chart2DView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    d_->plot->setGeometry(rect());
    d_->render(size());
}

// The layout comes first, since applyLayout and syncCurves both read it. The replot draws into the
// plot's buffers at once and only the screen update is queued.
void Chart2DView::Impl::render(const QSize& size)
{
    plot->setViewport(QRect(QPoint(0, 0), size));
    layout = ComputeChartLayout(chart, size, dpi);
    applyLayout(size);
    syncCurves();
    plot->replot(QCustomPlot::rpQueuedRefresh);
}

// Rewrites the curves of the series that changed, or of all when the scales changed.
void Chart2DView::Impl::syncCurves()
{
    const AxisScale& x = layout.axes[0].scale;
    const AxisScale& y = layout.axes[1].scale;
    // Lines are cut and symbols picked for one scale, so a new scale makes every curve stale even
    // if no revision moved.
    const bool rescaled = !sameScale(x, syncedX) || !sameScale(y, syncedY);
    syncedX = x;
    syncedY = y;
    for (int g = 1; g <= 2; ++g)
        for (int n = 1; n <= SeriesMax(g); ++n) {
            const std::uint64_t revision = chart.seriesRevision(g, n);
            if (synced[g - 1][n - 1] == revision && !rescaled)
                continue;
            synced[g - 1][n - 1] = revision;
            const SeriesCurves& curves = this->curves[g - 1][n - 1];
            const SeriesState* series = chart.findSeries(g, n);
            // A series that is missing, hidden or empty still passes through below, so that its
            // old data is cleared.
            const bool shown = series != nullptr && series->display == SeriesDisplay::Shown && !series->points.empty();
            const bool lined = shown && series->linePattern != LinePattern::None;
            const QCPScatterStyle symbol = shown ? SeriesScatter(*series) : QCPScatterStyle();
            curves.line->setVisible(lined);
            curves.symbols->setVisible(shown && !symbol.isNone());
            // The final true tells QCustomPlot the data is already sorted, which curveData
            // guarantees.
            curves.line->data()->set(lined ? curveData(VisibleLine(series->points, x, y)) : QVector<QCPCurveData>(), true);
            curves.symbols->data()->set(curves.symbols->visible() ? curveData(visiblePoints(series->points, x, y))
                                                                  : QVector<QCPCurveData>(),
                                        true);
            if (!shown)
                continue;
            curves.line->setPen(LinePen(series->linePattern, series->lineColor, series->lineWidth));
            curves.symbols->setScatterStyle(symbol);
        }
}

void Chart2DView::Impl::applyLayout(const QSize& size)
{
    const QRect& area = layout.chartArea;
    const QRect& p = layout.plot;
    // The outer margins reach from the widget's edge to the chart area. They use left plus width
    // because QRect::right() is one pixel short: in a 640 pixel view, an area at 10 of width 620
    // leaves 640 - 10 - 620 = 10.
    plot->plotLayout()->setMargins(QMargins(area.left(), area.top(), size.width() - area.left() - area.width(),
                                            size.height() - area.top() - area.height()));
    // The inner margins reach from the chart area to the plot; here both sides use right() and
    // bottom(), so the missing pixel cancels out.
    plot->axisRect()->setMargins(QMargins(p.left() - area.left(), p.top() - area.top(), area.right() - p.right(),
                                          area.bottom() - p.bottom()));
    const auto applyScale = [](QCPAxis* axis, const AxisScale& scale) {
        // The type goes first: on an axis still logarithmic, QCustomPlot would trim a range such
        // as -5 to 5 to one sign.
        axis->setScaleType(scale.logarithmic ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
        axis->setRange(scale.range.lower, scale.range.upper);
    };
    applyScale(plot->xAxis, layout.axes[0].scale);
    applyScale(plot->yAxis, layout.axes[1].scale);
    const ChartColor background = chart.state().background;
    plot->setBackground(background == ColorTransparent ? QBrush(Qt::NoBrush) : QBrush(ToQColor(background)));
}

QPointF Chart2DView::dataToPixel(double x, double y) const
{
    return {d_->layout.axes[0].scale.toPixel(x), d_->layout.axes[1].scale.toPixel(y)};
}

QPointF Chart2DView::pixelToData(const QPointF& pixel) const
{
    return {d_->layout.axes[0].scale.toValue(pixel.x()), d_->layout.axes[1].scale.toValue(pixel.y())};
}

ChartRegion Chart2DView::regionAt(const QPoint& pixel) const
{
    const ChartLayout& layout = d_->layout;
    // The first match wins, so a legend standing inside the plot area must be tested before it.
    // Texts that are not drawn have empty rectangles, which contain no pixel.
    if (layout.legendRect.contains(pixel))
        return ChartRegion::Legend;
    if (layout.headerRect.contains(pixel))
        return ChartRegion::Header;
    if (layout.footerRect.contains(pixel))
        return ChartRegion::Footer;
    if (layout.plot.contains(pixel))
        return ChartRegion::PlotArea;
    return ChartRegion::Other;
}

NearestPoint Chart2DView::nearestPoint(int group, const QPoint& pixel) const
{
    if (group < 1 || group > 2)
        return {};
    return FindNearestPoint(d_->chart.state().groups[group - 1], pixel.x(), pixel.y(), d_->layout.axes[0].scale,
                            d_->layout.axes[1].scale);
}

QRect Chart2DView::chartAreaRect() const
{
    return d_->layout.chartArea;
}

QRect Chart2DView::plotAreaRect() const
{
    return d_->layout.plot;
}

QRectF Chart2DView::headerRect() const
{
    return d_->layout.headerRect;
}

QRectF Chart2DView::footerRect() const
{
    return d_->layout.footerRect;
}

QRectF Chart2DView::legendRect() const
{
    return d_->layout.legendRect;
}

QRectF Chart2DView::labelRect(int number) const
{
    if (number < 1 || number > ChartLabelCount || !d_->layout.labels[number - 1].drawn)
        return {};
    return d_->layout.labels[number - 1].box;
}

QPointF Chart2DView::legendPlaceClearOfData() const
{
    return LegendPlaceClearOfData(d_->chart, d_->layout);
}

void Chart2DView::setZoomBoxArmed(bool armed)
{
    d_->zoomArmed = armed;
    // Disarming in mid-drag drops the box; the later button release finds no drag and changes no
    // limits.
    if (!armed && d_->zoomDragging) {
        d_->zoomDragging = false;
        d_->plot->layer(QStringLiteral("overlay"))->replot();
    }
}

bool Chart2DView::zoomBoxArmed() const
{
    return d_->zoomArmed;
}

void Chart2DView::Impl::finishZoom()
{
    // Cleared before anything repaints, so that the overlay painter no longer draws the box.
    zoomDragging = false;
    const QRect box = QRect(zoomStart, zoomEnd).normalized();
    // QRect counts both corner pixels: a plain click measures 1 by 1 and is dropped, while a drag
    // right from 100 to 102 measures 3 and is wide enough.
    if (box.width() < MinZoomBox || box.height() < MinZoomBox) {
        plot->layer(QStringLiteral("overlay"))->replot();
        return;
    }
    const AxisScale& x = layout.axes[0].scale;
    const AxisScale& y = layout.axes[1].scale;
    // x and y refer into layout, which a render overwrites; a redraw between these calls would
    // convert the remaining limits with changed scales. The earlier batch state is kept so that a
    // batch the owner opened stays open.
    const bool batch = chart.batchUpdate();
    chart.setBatchUpdate(true);
    chart.axis(AxisId::X).setMin(x.toValue(box.left()));
    chart.axis(AxisId::X).setMax(x.toValue(box.right()));
    // Pixels grow downwards, so the bottom edge gives the minimum.
    chart.axis(AxisId::Y).setMin(y.toValue(box.bottom()));
    chart.axis(AxisId::Y).setMax(y.toValue(box.top()));
    if (!batch)
        chart.setBatchUpdate(false);
}

bool Chart2DView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != d_->plot)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        if (d_->zoomArmed && mouse->button() == Qt::LeftButton) {
            d_->zoomDragging = true;
            d_->zoomStart = d_->zoomEnd = at;
            d_->plot->setFocus(Qt::MouseFocusReason); // Esc reaches the drag
        }
        emit chartMouseDown(mouse->buttons(), mouse->modifiers(), at);
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        if (d_->zoomDragging && (mouse->buttons() & Qt::LeftButton)) {
            d_->zoomEnd = at;
            // The overlay is a buffered layer in QCustomPlot, so a drag repaints the box without
            // redrawing the curves.
            d_->plot->layer(QStringLiteral("overlay"))->replot();
        }
        emit chartMouseMove(mouse->buttons(), mouse->modifiers(), at);
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        if (d_->zoomDragging && mouse->button() == Qt::LeftButton) {
            d_->zoomEnd = at;
            d_->finishZoom();
        }
        emit chartMouseUp(mouse->button(), mouse->modifiers(), at);
        break;
    }
    case QEvent::ShortcutOverride:
        // Esc during a zoom drag belongs to the drag, not to a window's Esc shortcut.
        if (d_->zoomDragging && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // An accepted override makes Qt deliver the key as an ordinary press, handled in the
            // next case; the drag must stay on until then.
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (d_->zoomDragging && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            d_->zoomDragging = false;
            d_->plot->layer(QStringLiteral("overlay"))->replot();
            return true;
        }
        break;
    default:
        break;
    }
    // The base filter returns false, so the plot still receives the event itself.
    return QWidget::eventFilter(watched, event);
}

bool Chart2DView::paintChart(QPaintDevice& device, const QRectF& target)
{
    const QSize size = d_->layout.viewport.size();
    // An empty size would also divide by zero in the scaling below.
    if (size.isEmpty() || target.isEmpty())
        return false;
    QCPPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setMode(QCPPainter::pmVectorized);
    // Modes are flags: this call adds to the one before it.
    painter.setMode(QCPPainter::pmNoCaching);
    painter.translate(target.topLeft());
    // Translating first keeps the offset in device units. A 640 by 480 view drawn into 1280 by 960
    // at (100, 50) puts pixel (10, 10) at (120, 70). Each direction has its own factor, so a
    // target of other proportions stretches the chart.
    painter.scale(target.width() / size.width(), target.height() / size.height());
    // Passing the layout's own size keeps the curves aligned with the painted layers.
    d_->plot->toPainter(&painter, size.width(), size.height());
    return painter.end();
}
