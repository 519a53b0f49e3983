#include "diagram3d/Graph3DOutput.h"

#include "diagram3d/SurfaceChartPainter.h"
#include "engine/NumberFormat.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

constexpr double TwipsPerCentimetre = 567;
constexpr double UnprintableBorder = 0.5; // cm taken off left and top

// 0 for a value beyond the whole numbers a page can take.
int PrinterPixels(double centimetres, double twipsPerPixel)
{
    const double twips = centimetres * TwipsPerCentimetre;
    bool overflow = false;
    const float pixels = CSng(twips / twipsPerPixel, overflow);
    const int whole = overflow ? 0 : CLng(pixels, overflow);
    return overflow ? 0 : whole;
}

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

const std::vector<ImageChoice>& ClipboardChoices()
{
    static const std::vector<ImageChoice> choices{{"Bitmap Image", ImageCode::Bitmap},
                                                  {"Vector Image", ImageCode::Vector}};
    return choices;
}

const std::vector<ImageChoice>& ImageFileChoices()
{
    static const std::vector<ImageChoice> choices{{"Bitmap (.BMP)", ImageCode::Bitmap},
                                                  {"PNG (.PNG)", ImageCode::Png},
                                                  {"Scalable Vector Graphics (.SVG)", ImageCode::Vector},
                                                  {"Portable Document Format (.PDF)", ImageCode::Pdf}};
    return choices;
}

ImageFileDialog ImageFileDialogOf(int code)
{
    switch (code) {
    case ImageCode::Bitmap:
        return {QStringLiteral("BMP"), QStringLiteral("Bitmap file (*.BMP *.bmp)"), PictureFormat::Bmp};
    case ImageCode::Png:
        return {QStringLiteral("PNG"), QStringLiteral("PNG file (*.PNG *.png)"), PictureFormat::Png};
    case ImageCode::Pdf:
        return {QStringLiteral("PDF"), QStringLiteral("Portable Document Format (*.PDF *.pdf)"), PictureFormat::Pdf};
    default:
        return {QStringLiteral("SVG"), QStringLiteral("Scalable Vector Graphics (*.SVG *.svg)"), PictureFormat::Svg};
    }
}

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

PrintPlacement PlacePrint(const PrintFieldTexts& fields, double twipsPerPixelX, double twipsPerPixelY)
{
    PrintPlacement place;
    place.top = PrinterPixels(Val(fields.top) - UnprintableBorder, twipsPerPixelY);
    place.left = PrinterPixels(Val(fields.left) - UnprintableBorder, twipsPerPixelX);
    place.width = PrinterPixels(Val(fields.width), twipsPerPixelX);
    place.height = PrinterPixels(Val(fields.height), twipsPerPixelY);
    return place;
}
