// Pictures of a chart that paints itself into a rectangle of any paint device: image files
// (BMP and PNG raster, SVG and PDF vector, in place of the old metafiles), the clipboard (an
// image, or SVG beside the image) and the printer's rectangle. The 2D and 3D charts share
// them.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>
#include <string>

class QPaintDevice;

enum class PictureFormat { Bmp, Png, Svg, Pdf };

// Paints the chart, scaled, into target on the device; false when it cannot.
using ChartPainting = std::function<bool(QPaintDevice& device, const QRectF& target)>;

// The picture of a chart of this size (pixels) as the bytes of its file; empty when it
// cannot be drawn. Raster pictures have the chart's size, vector pictures its aspect.
QByteArray PictureBytes(const QSize& size, PictureFormat format, const ChartPainting& paint);
// The raster picture on white.
QImage PictureImage(const QSize& size, const ChartPainting& paint);

// Writes the picture through a temporary file that replaces path only when everything was
// written; false with a reason otherwise (the old file stays as it was).
bool SavePicture(const std::string& path, const QSize& size, PictureFormat format, const ChartPainting& paint,
                 std::string& error);

// Bitmap: an image. Vector: SVG (image/svg+xml) beside the image.
enum class ClipboardPicture { Bitmap = 1, Vector = 3 };
// false when the picture cannot be drawn; the clipboard then stays as it was.
bool CopyPictureToClipboard(const QSize& size, ClipboardPicture kind, const ChartPainting& paint);

// Printing at a place on the page, in printer pixels: with scaling mode 2 the width is
// given and the height follows from the chart's aspect, with 3 the height is given and the
// width follows; any other mode fills the given rectangle.
QRect PrintRectangle(int scalingMode, const QRect& given, const QSize& chartSize);
