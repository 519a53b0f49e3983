#include "diagram2d/ChartPicture.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

namespace {

// A PDF page of the chart's size, taking a pixel as 1/96 inch.
constexpr double PointsPerPixel = 72.0 / 96.0;

QImage chartImage(Chart2DView& view)
{
    QImage image(view.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    view.paintChart(image, QRectF(image.rect()));
    return image;
}

QByteArray svgBytes(Chart2DView& view)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(view.size());
    generator.setViewBox(QRect(QPoint(0, 0), view.size()));
    view.paintChart(generator, QRectF(QPointF(0, 0), view.size()));
    return buffer.data();
}

QByteArray pdfBytes(Chart2DView& view)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setPageSize(QPageSize(QSizeF(view.width(), view.height()) * PointsPerPixel, QPageSize::Point));
        if (!view.paintChart(writer, QRectF(0, 0, writer.width(), writer.height())))
            return {};
    }
    return buffer.data();
}

QByteArray rasterBytes(Chart2DView& view, const char* format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!chartImage(view).save(&buffer, format))
        return {};
    return buffer.data();
}

} // namespace

QByteArray ChartPictureBytes(Chart2DView& view, PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bmp:
        return rasterBytes(view, "BMP");
    case PictureFormat::Png:
        return rasterBytes(view, "PNG");
    case PictureFormat::Svg:
        return svgBytes(view);
    case PictureFormat::Pdf:
        break;
    }
    return pdfBytes(view);
}

bool SaveChartPicture(Chart2DView& view, const std::string& path, PictureFormat format, std::string& error)
{
    const QByteArray bytes = ChartPictureBytes(view, format);
    if (bytes.isEmpty()) {
        error = "The picture could not be drawn";
        return false;
    }
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString().toStdString();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = file.errorString().toStdString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString().toStdString();
        return false;
    }
    return true;
}

void CopyChartToClipboard(Chart2DView& view, ClipboardPicture kind)
{
    auto* mime = new QMimeData;
    if (kind == ClipboardPicture::Vector)
        mime->setData(QStringLiteral("image/svg+xml"), svgBytes(view));
    mime->setImageData(chartImage(view));
    QGuiApplication::clipboard()->setMimeData(mime);
}

QRect PrintRectangle(int scalingMode, const QRect& given, const QSize& chartSize)
{
    if (chartSize.isEmpty())
        return given;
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

bool PrintChart(Chart2DView& view, QPrinter& printer, int scalingMode, const QRect& given)
{
    const QRect target = PrintRectangle(scalingMode, given, view.size());
    if (target.width() <= 0 || target.height() <= 0)
        return false;
    return view.paintChart(printer, target);
}
