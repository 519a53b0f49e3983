/*
 * Draws a chart through one painting callback onto an image, an SVG generator or a PDF writer, and
 * delivers the result as bytes, a file or clipboard data. Pictures are built completely in memory
 * before SavePicture passes them on for writing. A callback that returns false yields a null image
 * or empty bytes, which SavePicture turns into an error text. PrintRectangle stands apart and only
 * fits a print area to the chart's proportions.
 */
#include "common/ChartPictures.h"

#include "common/FileSave.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace {

// A PDF page of the chart's size, taking a pixel as 1/96 inch.
constexpr double PointsPerPixel = 72.0 / 96.0;

QByteArray SvgBytes(const QSize& size, const ChartPainting& paint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // The callback must end its painter before it returns, because the generator writes the SVG
    // into the buffer at that moment.
    if (!paint(generator, QRectF(QPointF(0, 0), size)))
        return {};
    return buffer.data();
}

QByteArray PdfBytes(const QSize& size, const ChartPainting& paint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer is read.
        QPdfWriter writer(&buffer);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // A chart of 800 by 600 pixels gets a page of 600 by 450 points. The page is set before
        // painting because the writer's width and height, in its own device units, follow from it.
        writer.setPageSize(QPageSize(QSizeF(size) * PointsPerPixel, QPageSize::Point));
        if (!paint(writer, QRectF(0, 0, writer.width(), writer.height())))
            return {};
    }
    return buffer.data();
}

QByteArray RasterBytes(const QSize& size, const ChartPainting& paint, const char* format)
{
    const QImage image = PictureImage(size, paint);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, format))
        return {};
    return buffer.data();
}

} // namespace

QImage PictureImage(const QSize& size, const ChartPainting& paint)
{
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so parts the callback leaves unpainted need this white
    // ground.
    image.fill(Qt::white);
    if (!paint(image, QRectF(image.rect())))
        return {};
    return image;
}

QByteArray PictureBytes(const QSize& size, PictureFormat format, const ChartPainting& paint)
{
    if (size.isEmpty())
        return {};
    switch (format) {
    case PictureFormat::Bmp:
        return RasterBytes(size, paint, "BMP");
    case PictureFormat::Png:
        return RasterBytes(size, paint, "PNG");
    case PictureFormat::Svg:
        return SvgBytes(size, paint);
    case PictureFormat::Pdf:
        break;
    }
    return PdfBytes(size, paint);
}

bool SavePicture(const std::string& path, const QSize& size, PictureFormat format, const ChartPainting& paint,
                 std::string& error)
{
    const QByteArray bytes = PictureBytes(size, format, paint);
    // Returning here keeps a failed drawing from reaching SaveFileBytes.
    if (bytes.isEmpty()) {
        error = SaveFailure(path, "The picture could not be drawn", "it has no size or no room in memory");
        return false;
    }
    return SaveFileBytes(path, bytes, error);
}

bool CopyPictureToClipboard(const QSize& size, ClipboardPicture kind, const ChartPainting& paint)
{
    const QImage image = PictureImage(size, paint);
    if (image.isNull())
        return false;
    // Created only after the image has succeeded, since the clipboard takes ownership in
    // setMimeData and an earlier return would leak it.
    auto* mime = new QMimeData;
    // The vector kind runs the callback a second time and adds the SVG beside the image.
    if (kind == ClipboardPicture::Vector)
        mime->setData(QStringLiteral("image/svg+xml"), SvgBytes(size, paint));
    mime->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(mime);
    return true;
}

QRect PrintRectangle(int scalingMode, const QRect& given, const QSize& chartSize)
{
    if (chartSize.isEmpty())
        return given;
    // A chart of 800 by 600 has the aspect 0.75: mode 2 turns a width of 1000 into a height of
    // 750, and mode 3 turns a height of 600 into a width of 800.
    const double aspect = static_cast<double>(chartSize.height()) / chartSize.width();
    switch (scalingMode) {
    case 2:
        return QRect(given.topLeft(), QSize(given.width(), static_cast<int>(std::lround(given.width() * aspect))));
    case 3:
        return QRect(given.topLeft(), QSize(static_cast<int>(std::lround(given.height() / aspect)), given.height()));
    default:
        return given;
    }
}
