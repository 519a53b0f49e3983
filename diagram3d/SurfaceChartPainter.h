// Paints a SurfaceChart3DSettings record onto any paint device (the chart widget, an image,
// a printer, an SVG or PDF file): back planes with their grid lines, the surface cell by
// cell from back to front with its mesh lines, zones and contour lines, the solid body, the
// ceiling projection, axis numbers and titles, the label, the legend, header and footer.
// Holes are left out; nothing non-finite reaches a coordinate.
#pragma once

#include "diagram3d/SurfaceChart3DSettings.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <vector>

class QPainter;

class SurfaceChartPainter {
public:
    explicit SurfaceChartPainter(const SurfaceChart3DSettings& settings);

    void paint(QPainter& painter, const QSize& size) const;

    // The range an axis spans: its limits, or where a flag is automatic the grid's extent
    // (x, y) or the finite values (z).
    AxisRange3D axisRange(int axis) const;
    CubeMapping mapping() const;
    CubeProjection projection() const;
    // Where a point of the data appears on the chart.
    QPointF projectData(double x, double y, double z) const;
    // A text along an axis: the axis (Axis3DIndex) and where the text stands.
    struct AxisTextBox {
        int axis = 0;
        QRectF box;
    };
    // Where the axis numbers stand: no two of them, of one axis or of two, touch, and none
    // stands where another axis's scale would go on.
    std::vector<AxisTextBox> axisNumberBoxes() const;
    // Where the axis titles stand, beyond their numbers.
    std::vector<AxisTextBox> axisTitleBoxes() const;

    // The size a header or footer takes (empty for an empty text).
    static QSize textSize(const ChartText3D& text);
    // The colour of zone `zone` of `zoneCount`: blue at the bottom to red at the top.
    static QColor zoneColor(int zone, int zoneCount);

private:
    const SurfaceChart3DSettings& s_;
};
