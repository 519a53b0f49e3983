// Driving the 2D chart with the mouse as a user does: events on the chart's drawing widget at
// pixel positions of data points, and curves and point sets handed over with chosen points.
#pragma once

#include "graph2d_test_support.h"

#include <QMouseEvent>

#include <cmath>

#include <utility>
#include <vector>

namespace graph2d_test {

// The widget that receives the chart's mouse events.
inline QWidget* ChartSurface(frmQGraph2D& w)
{
    // By class name: QCustomPlot's header is large and this is all the tests need of it.
    for (QWidget* child : w.Chart2D1->findChildren<QWidget*>())
        if (child->inherits("QCustomPlot"))
            return child;
    return w.Chart2D1;
}

inline void SendMouse(frmQGraph2D& w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QWidget* surface = ChartSurface(w);
    QMouseEvent event(type, QPointF(at), QPointF(surface->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(surface, &event);
    QApplication::processEvents();
}

inline void MoveTo(frmQGraph2D& w, QPoint at)
{
    SendMouse(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

inline void Click(frmQGraph2D& w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(w, QEvent::MouseButtonPress, at, button, button);
    SendMouse(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

// Where a value lies between the shown minimum and maximum of an axis, 0 to 1, in decades on
// a logarithmic axis.
inline double ShareOfAxis(const ChartModel& c, AxisId axis, double value)
{
    const double low = c.axisMin(axis), high = c.axisMax(axis);
    if (c.state().axes[static_cast<int>(axis)].logarithmic)
        return std::log10(value / low) / std::log10(high / low);
    return (value - low) / (high - low);
}

// The pixel of a data point, from the shown axis ranges and the plot area (y grows downwards).
inline QPointF PixelOf(frmQGraph2D& w, double x, double y)
{
    const ChartModel& c = w.Chart2D1->chart();
    const QRect plot = w.Chart2D1->plotAreaRect();
    return {plot.left() + ShareOfAxis(c, AxisId::X, x) * plot.width(),
            plot.bottom() - ShareOfAxis(c, AxisId::Y, y) * plot.height()};
}

inline QPoint Nearest(QPointF p)
{
    return p.toPoint();
}

// Hands a curve over as the editors do: points (x, y) with the extra values (first, second)
// under the codes of element 0.
struct HandedPoint {
    float x, y, first = 0, second = 0;
};
inline int HandOverCurve(frmQGraph2D& w, const std::vector<HandedPoint>& points, float code0 = 0, float code1 = 0)
{
    XYPoints.assign(points.size() + 1, XYPoint{});
    XYPoints[0] = {static_cast<float>(points.size()), 0, code0, code1};
    for (std::size_t i = 0; i < points.size(); ++i)
        XYPoints[i + 1] = {points[i].x, points[i].y, points[i].first, points[i].second};
    w.cmdExternKurve_Click();
    return NextCurve;
}

inline int HandOverPointSet(frmQGraph2D& w, const std::vector<std::pair<float, float>>& points)
{
    XYPoints.assign(points.size() + 1, XYPoint{});
    XYPoints[0].x = static_cast<float>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        XYPoints[i + 1] = {points[i].first, points[i].second, 0, 0};
    w.cmdExternPoints_Click();
    return NextPointSet;
}

} // namespace graph2d_test
