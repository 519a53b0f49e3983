// Pictures of a 2D chart: image files (BMP and PNG raster, SVG and PDF vector, in place of
// the old metafiles), the clipboard (an image, or SVG beside a PNG image) and the printer.
// Every picture shows the chart as it stands on screen, scaled.
#pragma once

#include "common/ChartPictures.h"
#include "diagram2d/Chart2DView.h"

#include <string>

class QPrinter;

// Writes the picture through a temporary file that replaces path only when everything was
// written; false with a reason otherwise (the old file stays as it was). Raster pictures
// have the chart's size in pixels; vector pictures its aspect.
bool SaveChartPicture(Chart2DView& view, const std::string& path, PictureFormat format, std::string& error);

// The chart's picture in a format, as the bytes of its file.
QByteArray ChartPictureBytes(Chart2DView& view, PictureFormat format);

void CopyChartToClipboard(Chart2DView& view, ClipboardPicture kind);

// Prints into PrintRectangle(scalingMode, given, the chart's size).
bool PrintChart(Chart2DView& view, QPrinter& printer, int scalingMode, const QRect& given);
// True when some of that rectangle lies on the printer's page (its printable area): borders
// that push the chart off the page would print a blank sheet.
bool ChartLandsOnPage(const Chart2DView& view, const QPrinter& printer, int scalingMode, const QRect& given);
