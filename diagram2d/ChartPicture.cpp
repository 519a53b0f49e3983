/*
 * Hands the shared picture helpers a callback that runs the view's paintChart, so files, bytes and
 * clipboard use the same drawing code as the printer.
 */
#include "diagram2d/ChartPicture.h"

#include <QPrinter>

namespace {

ChartPainting Painting(Chart2DView& view)
{
    // Holds the view by reference, so the callback must not outlive it.
    return [&view](QPaintDevice& device, const QRectF& target) { return view.paintChart(device, target); };
}

} // namespace

QByteArray ChartPictureBytes(Chart2DView& view, PictureFormat format)
{
    return PictureBytes(view.size(), format, Painting(view));
}

bool SaveChartPicture(Chart2DView& view, const std::string& path, PictureFormat format, std::string& error)
{
    return SavePicture(path, view.size(), format, Painting(view), error);
}

void CopyChartToClipboard(Chart2DView& view, ClipboardPicture kind)
{
    CopyPictureToClipboard(view.size(), kind, Painting(view));
}

bool PrintChart(Chart2DView& view, QPrinter& printer, int scalingMode, const QRect& given)
{
    const QRect target = PrintRectangle(scalingMode, given, view.size());
    // Borders can use up the whole rectangle; nothing is painted then and the caller gets false.
    if (target.width() <= 0 || target.height() <= 0)
        return false;
    return view.paintChart(printer, target);
}

bool ChartLandsOnPage(const Chart2DView& view, const QPrinter& printer, int scalingMode, const QRect& given)
{
    const QRect target = PrintRectangle(scalingMode, given, view.size());
    // Tested in page coordinates, with the origin at the page's top left.
    return target.intersects(QRect(0, 0, printer.width(), printer.height()));
}
