// Pictures of a 2D chart: image files (BMP and PNG raster, SVG and PDF vector, in place of
// the old metafiles), the clipboard (an image, or SVG beside a PNG image) and the printer.
// Every picture shows the chart as it stands on screen, scaled.
#pragma once

#include "diagram2d/Chart2DView.h"

#include <QRect>
#include <QSize>

#include <string>

class QPrinter;

enum class PictureFormat { Bmp, Png, Svg, Pdf };

// Writes the picture through a temporary file that replaces path only when everything was
// written; false with a reason otherwise (the old file stays as it was). Raster pictures
// have the chart's size in pixels; vector pictures its aspect.
bool SaveChartPicture(Chart2DView& view, const std::string& path, PictureFormat format, std::string& error);

// The chart's picture in a format, as the bytes of its file.
QByteArray ChartPictureBytes(Chart2DView& view, PictureFormat format);

// Bitmap: an image. Vector: SVG (image/svg+xml) beside a PNG image.
enum class ClipboardPicture { Bitmap = 1, Vector = 3 };
void CopyChartToClipboard(Chart2DView& view, ClipboardPicture kind);

// Printing at a place on the page, in printer pixels: with scaling mode 2 the width is
// given and the height follows from the chart's aspect, with 3 the height is given and the
// width follows; any other mode fills the given rectangle.
QRect PrintRectangle(int scalingMode, const QRect& given, const QSize& chartSize);
bool PrintChart(Chart2DView& view, QPrinter& printer, int scalingMode, const QRect& given);
