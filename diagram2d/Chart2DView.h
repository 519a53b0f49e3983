// The 2D chart on screen. It owns a ChartModel and draws it with QCustomPlot whenever the
// model asks for a redraw: every series as a QCPCurve (points keep their order, so S-shaped
// curves and loops stay as computed; holes and non-finite values are gaps), and on layers of
// its own the plot and chart areas, grid lines, axes with separate grid, tick and number
// spacings and an axis through 0, header, footer, chart labels and the legend at a free
// pixel position. It answers the queries of the mouse handlers, reports the mouse, and draws
// the zoom box the owner arms. Pictures and printing: ChartPicture.h.
//
// Positions are chart pixels: the view's own widget coordinates.
#pragma once

#include "diagram2d/ChartModel.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>

class QPaintDevice;

// What lies under a pixel, with the codes the mouse handlers compare against.
enum class ChartRegion { PlotArea = -100, Legend = -99, Header = -98, Footer = -97, Other = 0 };

class Chart2DView : public QWidget {
    Q_OBJECT

public:
    explicit Chart2DView(QWidget* parent = nullptr);
    ~Chart2DView() override;

    ChartModel& chart();
    const ChartModel& chart() const;

    // Data coordinates of axes "X" and "Y" and chart pixels, both ways.
    QPointF dataToPixel(double x, double y) const;
    QPointF pixelToData(const QPointF& pixel) const;

    // The legend, then the header, the footer and the plot area; Other elsewhere.
    ChartRegion regionAt(const QPoint& pixel) const;
    // The drawable point of a shown series of group 1 or 2 nearest to the pixel.
    NearestPoint nearestPoint(int group, const QPoint& pixel) const;

    // Where things are drawn; empty when they are not drawn.
    QRect chartAreaRect() const;
    QRect plotAreaRect() const;
    QRectF headerRect() const;
    QRectF footerRect() const;
    QRectF legendRect() const;
    QRectF labelRect(int number) const;
    // Where the legend would cover no data (LegendPlaceClearOfData).
    QPointF legendPlaceClearOfData() const;

    // While armed, a drag with the left button draws a box; releasing the button sets the
    // shown limits of "X" and "Y" to the box (before chartMouseUp is sent); Esc during the
    // drag drops the box. The zoom stays armed until the owner disarms it.
    void setZoomBoxArmed(bool armed);
    bool zoomBoxArmed() const;

    // Draws the whole chart as it stands on screen into target on the device, scaled (not
    // laid out anew); vector devices get vector output. false when no painter can be opened.
    bool paintChart(QPaintDevice& device, const QRectF& target);

signals:
    void chartMouseDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pixel);
    void chartMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pixel);
    // button is the button released.
    void chartMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pixel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};
