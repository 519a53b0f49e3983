#include "diagram3d/Graph3DOutput.h"

#include "diagram3d/SurfaceChartPainter.h"
#include "engine/NumberFormat.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// A font sized in pixels of the screen the chart is laid out for: its texts then keep their
// size relative to the chart on a device of another resolution (printer, PDF, SVG).
void ToScreenPixels(QFont& font)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96;
    if (font.pointSizeF() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pointSizeF() * dpi / 72))));
}

SurfaceChart3DSettings DeviceNeutral(SurfaceChart3DSettings s)
{
    for (Axis3D& axis : s.axes) {
        ToScreenPixels(axis.titleFont);
        ToScreenPixels(axis.numberFont);
    }
    ToScreenPixels(s.header.font);
    ToScreenPixels(s.footer.font);
    ToScreenPixels(s.label1.font);
    return s;
}

} // namespace

ChartPainting SurfacePainting(const SurfaceChart3DSettings& settings, const QSize& chartSize)
{
    return [neutral = DeviceNeutral(settings), chartSize](QPaintDevice& device, const QRectF& target) {
        if (chartSize.isEmpty())
            return false;
        QPainter painter;
        if (!painter.begin(&device))
            return false;
        painter.translate(target.topLeft());
        painter.scale(target.width() / chartSize.width(), target.height() / chartSize.height());
        SurfaceChartPainter(neutral).paint(painter, chartSize);
        return painter.end();
    };
}
