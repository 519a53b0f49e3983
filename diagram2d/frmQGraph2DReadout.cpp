// The mouse read-out of the 2D window: what lies under the pointer, named in the labels of the
// top row, the window's pointer and, for curve points, the status bar.
#include "diagram2d/frmQGraph2D.h"

#include "common/WindowPlacement.h"
#include "diagram2d/Diagram.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/Graph2DLayout.h"
#include "diagram2d/PointReadout.h"
#include "diagram2d/WidgetColor.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <algorithm>

namespace {

constexpr ChartColor LightYellow = RgbColor(255, 255, 192);
constexpr ChartColor LightCyan = RgbColor(192, 255, 255);
constexpr ChartColor LightOrange = RgbColor(255, 224, 192);

// A colour is painted only when it changes: the read-out runs on every mouse move.
void Paint(QWidget* widget, ChartColor color)
{
    if (BackColor(widget) != color)
        SetBackColor(widget, color);
}

void Show(QLabel* label, const std::string& text, ChartColor color)
{
    label->setText(QString::fromStdString(text));
    Paint(label, color);
    label->show();
}

// Number, colour and coordinates of a picked point: "C." or "P." and the series, " X= " and
// " Y= " for curves, " X = " and " Y = " for measured points.
struct PickedPointLabels {
    QLabel *number, *color, *x, *y;
};
void ShowPickedPoint(const PickedPointLabels& labels, const std::string& name, ChartColor color, const char* xText,
                     const char* yText, const ChartSeries& series, int point)
{
    Show(labels.number, name, LightYellow);
    Paint(labels.color, color);
    Show(labels.x, xText + CoordinateText(series.x(point)), LightYellow);
    Show(labels.y, yText + CoordinateText(series.y(point)), LightYellow);
}

} // namespace

// The pointers over a curve point and over a measured point, compiled into the program (the
// resources of a static library are registered by hand, outside any namespace).
static QCursor PointerImage(const QString& resource)
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(Graph2DCursors);
        return true;
    }();
    (void)registered;
    const QPixmap image(resource);
    return image.isNull() ? QCursor(Qt::CrossCursor) : QCursor(image, image.width() / 2 - 1, image.height() / 2 - 1);
}

void frmQGraph2D::Chart2D1_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, QPoint pixel)
{
    readOut(pixel);
    flowReadout();
}

void frmQGraph2D::readOut(QPoint pixel)
{
    switch (Chart2D1->regionAt(pixel)) {
    case ChartRegion::PlotArea: {
        for (QLabel* l : {lblMausPosNr, lblMausPosCol, lblMausPosX, lblMausPosY})
            l->show();
        lblMausPosZ->hide();
        lblMausPosZ1->hide();
        const ChartModel& c = Chart2D1->chart();
        const NearestPoint curve = Chart2D1->nearestPoint(1, pixel);
        if (IsPicked(curve, 1) && c.findSeries(1, curve.series)->points[curve.point - 1].y != HoleValue) {
            showCurvePoint(curve.series, curve.point);
            return;
        }
        const NearestPoint set = Chart2D1->nearestPoint(2, pixel);
        if (IsPicked(set, 2) && c.findSeries(2, set.series)->points[set.point - 1].y != HoleValue) {
            showMeasuredPoint(set.series, set.point);
            return;
        }
        showHint("   Diagram", " Design", Qt::ArrowCursor);
        return;
    }
    case ChartRegion::Header:
    case ChartRegion::Footer:
        showHint(" Edit text, ", " move", Qt::SizeVerCursor);
        return;
    case ChartRegion::Legend:
        showHint("legend on/off, ", " move", Qt::SizeVerCursor);
        return;
    case ChartRegion::Other:
        break;
    }
    for (QLabel* l : {lblMausPosNr, lblMausPosCol, lblMausPosX, lblMausPosY, lblMausPosZ, lblMausPosZ1})
        l->hide();
    Chart2D1->setCursor(Qt::ArrowCursor);
}

// The read-out labels stand side by side from the first one's place, a gap apart, each at
// least as wide as its text: a long value never runs under the next label, and neighbours of
// one colour never read as one text.
void frmQGraph2D::flowReadout()
{
    const std::pair<QLabel*, int> row[] = {{lblMausPosNr, Readout::NrWidth},
                                           {lblMausPosX, Readout::XWidth},
                                           {lblMausPosY, Readout::YWidth},
                                           {lblMausPosZ, Readout::ZWidth},
                                           {lblMausPosZ1, Readout::Z1Width}};
    int left = lblMausPosNr->x();
    for (const auto& [label, twips] : row) {
        const int width = std::max(TwipsToPixels(twips, this), label->isHidden() ? 0 : label->sizeHint().width());
        label->setGeometry(left, 0, width, TwipsToPixels(Readout::Height, this));
        left += width + TwipsToPixels(Readout::Gap, this);
    }
}

// " right click => ", then what a right click there opens.
void frmQGraph2D::showHint(const char* middle, const char* last, Qt::CursorShape pointer)
{
    lblMausPosNr->hide();
    lblMausPosCol->hide();
    lblMausPosZ1->hide();
    Show(lblMausPosX, " right click => ", LightOrange);
    Show(lblMausPosY, middle, LightOrange);
    Show(lblMausPosZ, last, LightOrange);
    Chart2D1->setCursor(pointer);
}

void frmQGraph2D::showCurvePoint(int series, int point)
{
    ShowPickedPoint({lblMausPosNr, lblMausPosCol, lblMausPosX, lblMausPosY}, "C." + std::to_string(series),
                    CurveColor[series], " X= ", " Y= ", Chart2D1->chart().series(1, series), point);
    // The store keeps the extra values of points 1 to 1200 only.
    const bool stored = point <= CurveStoreLastPoint;
    if (const auto label = ExtraValueLabel(CurveStore.get(series, 0, 0), 0); label && stored)
        Show(lblMausPosZ, *label + ExtraValueText(CurveStore.get(series, point, 0)), LightCyan);
    if (const auto label = ExtraValueLabel(CurveStore.get(series, 0, 1), 1); label && stored)
        Show(lblMausPosZ1, *label + ExtraValueText(CurveStore.get(series, point, 1)), LightCyan);
    setPointImage(true);
    if (Diagram.HandOverSource != 3)
        statusPanel1->setText(QString::fromStdString(CurveInfoText[series]));
    Paint(txtFarbeStatusbar2, CurveColor[series]);
    txtFarbeStatusbar2->clear();
}

void frmQGraph2D::showMeasuredPoint(int series, int point)
{
    ShowPickedPoint({lblMausPosNr, lblMausPosCol, lblMausPosX, lblMausPosY}, "P." + std::to_string(series),
                    PointSetColor[series], " X = ", " Y = ", Chart2D1->chart().series(2, series), point);
    setPointImage(false);
}

void frmQGraph2D::setPointImage(bool curvePoint)
{
    static const QCursor curve = PointerImage(QStringLiteral(":/diagram2d/cursors/CsrCurv.xpm"));
    static const QCursor point = PointerImage(QStringLiteral(":/diagram2d/cursors/CsrPoint.xpm"));
    Chart2D1->setCursor(curvePoint ? curve : point);
}
