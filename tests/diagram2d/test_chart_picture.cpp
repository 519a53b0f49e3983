// Pictures of the chart, compared by their properties: the printed page, image files by
// signature, size and aspect, the clipboard's formats, and the printing rectangle.
#include "diagram2d/ChartPicture.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test works on a shown 600 by 400 view with a thick green curve in group 1 and box symbols
// without a line in group 2. Files go into a temporary folder that is deleted with the fixture.
// The size matters: the expected aspect of 1.5 and the image sizes below come from it.
class ChartPictureTest : public ::testing::Test {
protected:
    Chart2DView view;
    QTemporaryDir folder;

    void SetUp() override
    {
        view.resize(600, 400);
        view.show();
        // Lets Qt handle the show and resize events, so that the view has its layout before a
        // picture is taken.
        QApplication::processEvents();
        ChartModel& chart = view.chart();
        chart.setBatchUpdate(true);
        chart.header().setText("p-T diagram");
        chart.axis(AxisId::X).setTitle("T / K");
        chart.series(1, 1).setPoints({{200, 10}, {300, 100}, {369, 4250}});
        chart.series(1, 1).setLineColor(RgbColor(0, 128, 0));
        chart.series(1, 1).setLineWidth(3);
        chart.series(2, 1).setPoints({{250, 50}, {350, 3000}});
        chart.series(2, 1).setSymbolShape(SymbolShape::Box);
        chart.series(2, 1).setLinePattern(LinePattern::None);
        chart.setBatchUpdate(false);
    }

    std::string path(const char* name) { return folder.filePath(name).toStdString(); }

    // A file that cannot be opened gives an empty array, so the signature checks on it fail
    // instead of stopping the test run.
    static QByteArray read(const std::string& file)
    {
        QFile f(QString::fromStdString(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ChartPictureTest, APrinterPageGetsTheChartAtItsPlace)
{
    // Both files come from the same printer settings and differ only in the chart, so the overhead
    // of the PDF itself cancels out in the size comparison.
    const auto printTo = [this](const std::string& file, bool withChart) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // At 720 dots per inch, 709 dots are about 25 mm, and the rectangle of 4252 by 2835 dots
        // is about 150 by 100 mm.
        printer.setResolution(720);
        printer.setOutputFileName(QString::fromStdString(file));
        if (withChart)
            return PrintChart(view, printer, 2, QRect(709, 709, 4252, 2835));
        QPainter blank(&printer);
        return blank.end();
    };
    ASSERT_TRUE(printTo(path("blank.pdf"), false));
    ASSERT_TRUE(printTo(path("chart.pdf"), true));
    const qint64 blank = QFileInfo(QString::fromStdString(path("blank.pdf"))).size();
    const qint64 chart = QFileInfo(QString::fromStdString(path("chart.pdf"))).size();
    EXPECT_GT(chart, blank + 2000);
}

TEST_F(ChartPictureTest, ThePrintRectangleKeepsTheChartsAspect)
{
    const QSize chart(600, 400);
    // Mode 2 keeps the width and derives the height: 4252 * 400 / 600 rounds to 2835, and 3000
    // gives 2000 whatever height was passed.
    EXPECT_EQ(PrintRectangle(2, QRect(709, 709, 4252, 2835), chart), QRect(709, 709, 4252, 2835));
    EXPECT_EQ(PrintRectangle(2, QRect(0, 0, 3000, 100), chart), QRect(0, 0, 3000, 2000));
    // Mode 3 keeps the height and derives the width: 300 * 600 / 400 = 450. The position is kept,
    // even a negative one.
    EXPECT_EQ(PrintRectangle(3, QRect(10, -5, 100, 300), chart), QRect(10, -5, 450, 300));
    // With another mode such as 7 the rectangle comes back unchanged, without regard to the
    // aspect.
    EXPECT_EQ(PrintRectangle(7, QRect(1, 2, 3, 4), chart), QRect(1, 2, 3, 4));
}

TEST_F(ChartPictureTest, ImageFilesCarryTheirFormatAndTheChartsSize)
{
    std::string error;
    ASSERT_TRUE(SaveChartPicture(view, path("c.bmp"), PictureFormat::Bmp, error)) << error;
    ASSERT_TRUE(SaveChartPicture(view, path("c.png"), PictureFormat::Png, error)) << error;
    ASSERT_TRUE(SaveChartPicture(view, path("c.svg"), PictureFormat::Svg, error)) << error;
    ASSERT_TRUE(SaveChartPicture(view, path("c.pdf"), PictureFormat::Pdf, error)) << error;

    EXPECT_TRUE(read(path("c.bmp")).startsWith("BM"));
    const QByteArray png = read(path("c.png"));
    EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    QImage image;
    ASSERT_TRUE(image.loadFromData(png, "PNG"));
    EXPECT_EQ(image.size(), QSize(600, 400));
    // (300, 100) is the middle point of the green curve. The picture has the view's size, so the
    // view's pixel can be used in it directly. The bounds leave room for smoothed edges around (0,
    // 128, 0), while a white pixel would fail on red.
    const QColor onCurve = image.pixelColor(view.dataToPixel(300, 100).toPoint());
    EXPECT_GT(onCurve.green(), 100);
    EXPECT_LT(onCurve.red(), 80);
    EXPECT_TRUE(read(path("c.pdf")).startsWith("%PDF"));

    QSvgRenderer svg(QString::fromStdString(path("c.svg")));
    ASSERT_TRUE(svg.isValid());
    // Only the ratio is compared, 600 / 400 = 1.5, so the units of the view box do not matter.
    EXPECT_NEAR(svg.viewBoxF().width() / svg.viewBoxF().height(), 1.5, 1E-9);
}

TEST_F(ChartPictureTest, APictureIntoAMissingFolderFailsWithAReason)
{
    std::string error;
    // The subfolder is not created beforehand, and saving must report that instead of making it.
    EXPECT_FALSE(SaveChartPicture(view, path("missing/c.png"), PictureFormat::Png, error));
    EXPECT_FALSE(error.empty());
}

TEST_F(ChartPictureTest, TheClipboardGetsAnImageOrSvgBesideIt)
{
    CopyChartToClipboard(view, ClipboardPicture::Vector);
    const QMimeData* vector = QApplication::clipboard()->mimeData();
    ASSERT_NE(vector, nullptr);
    EXPECT_TRUE(vector->hasFormat(QStringLiteral("image/svg+xml")));
    // The vector copy carries a bitmap as well, for programs that cannot paste SVG.
    EXPECT_TRUE(vector->hasImage());
    EXPECT_TRUE(vector->data(QStringLiteral("image/svg+xml")).contains("<svg"));

    CopyChartToClipboard(view, ClipboardPicture::Bitmap);
    // Fetched again, because the clipboard owns the data and the new copy replaces it; the earlier
    // pointer must not be used from here on.
    const QMimeData* bitmap = QApplication::clipboard()->mimeData();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_TRUE(bitmap->hasImage());
    EXPECT_FALSE(bitmap->hasFormat(QStringLiteral("image/svg+xml")));
    EXPECT_EQ(qvariant_cast<QImage>(bitmap->imageData()).size(), QSize(600, 400));
}

} // namespace
