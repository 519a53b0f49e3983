/*
 * Paints the background and the toolbar images with QPainter instead of loading image files.
 * MainBackgroundPicture lays down a gradient, then the isotherms, then the translucent dome; both
 * kinds of curve pass through DiagramPoint, which turns reduced volume and pressure into pixels.
 * ToolbarIcon chooses colour, label and shape for a button number and leaves the drawing to Icon.
 */
#include "shell/MainWindowArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int PictureWidth = 1920, PictureHeight = 1080;
constexpr int IconSize = 32;

// Reduced van der Waals isotherm p_r(v_r, T_r) = 8 T_r / (3 v_r - 1) - 3 / v_r^2.
double VanDerWaalsPressure(double vr, double tr)
{
    // At vr = 1 and tr = 1 this gives 8 / 2 - 3 = 1, the critical point. The pole at vr = 1/3 lies
    // below the smallest volume drawn, 0.45.
    return 8.0 * tr / (3.0 * vr - 1.0) - 3.0 / (vr * vr);
}

// Maps reduced volume (0.45 .. 5, logarithmic) and reduced pressure (0 .. 2) onto the picture.
QPointF DiagramPoint(double vr, double pr)
{
    // x runs from 0 to 1 over the volume scale. Pressure is subtracted because pixel rows count
    // downwards; the critical point (1, 1) lands near x = 688, y = 562.
    const double x = std::log(vr / 0.45) / std::log(5.0 / 0.45);
    return {PictureWidth * (0.08 + 0.84 * x), PictureHeight * (0.92 - 0.8 * pr / 2.0)};
}

void DrawIsotherm(QPainter& painter, double tr)
{
    QPainterPath path;
    bool started = false;
    // A constant factor gives even steps on the logarithmic axis, about 6.7 pixels each.
    for (double vr = 0.45; vr <= 5.0; vr *= 1.01) {
        const double pr = VanDerWaalsPressure(vr, tr);
        // A point off the pressure scale ends the stretch, and the next one inside it begins with
        // moveTo, so no line bridges the gap. At tr = 1 and vr = 0.45 the pressure is about 8, so
        // that curve starts further right.
        if (pr > 2.0 || pr < 0.0) {
            started = false;
            continue;
        }
        const QPointF point = DiagramPoint(vr, pr);
        if (started)
            path.lineTo(point);
        else
            path.moveTo(point);
        started = true;
    }
    painter.drawPath(path);
}

// The two-phase dome, sketched from the liquid side through the critical point (v_r = 1,
// p_r = 1) to the vapour side.
void DrawDome(QPainter& painter)
{
    QPainterPath dome;
    dome.moveTo(DiagramPoint(0.5, 0.15));
    // The control points on both sides of the critical point lie at pressure 1.0, so the two
    // halves join with a level tangent and no kink.
    dome.cubicTo(DiagramPoint(0.6, 0.75), DiagramPoint(0.8, 1.0), DiagramPoint(1.0, 1.0));
    dome.cubicTo(DiagramPoint(1.4, 1.0), DiagramPoint(2.2, 0.6), DiagramPoint(4.5, 0.15));
    painter.drawPath(dome);
}

// Draws the shape first and the label over it. A shape number without its own case gives the disc,
// which ToolbarIcon requests as 5.
QPixmap Icon(const QColor& color, const QString& label, int shape)
{
    QPixmap pixmap(IconSize, IconSize);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn around the
    // shape's edges.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color.darker(160), 1.5));
    p.setBrush(color);
    switch (shape) {
    case 0: // page
        p.drawPolygon(QPolygonF({{7, 3}, {21, 3}, {26, 8}, {26, 29}, {7, 29}}));
        break;
    case 1: // folder
        p.drawPolygon(QPolygonF({{3, 9}, {12, 9}, {14, 6}, {28, 6}, {28, 27}, {3, 27}}));
        break;
    case 2: // disk
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 3, 3);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 5, 14, 8));
        break;
    case 3: // tank
        p.drawRoundedRect(QRectF(8, 3, 16, 26), 7, 5);
        p.setBrush(color.darker(130));
        p.drawRoundedRect(QRectF(8, 16, 16, 13), 7, 5);
        break;
    case 4: // table
        p.drawRect(QRectF(4, 5, 24, 22));
        p.drawLine(QPointF(4, 12), QPointF(28, 12));
        p.drawLine(QPointF(4, 19), QPointF(28, 19));
        p.drawLine(QPointF(14, 5), QPointF(14, 27));
        break;
    default: // disc
        p.drawEllipse(QRectF(4, 4, 24, 24));
        break;
    }
    p.setPen(Qt::black);
    QFont font = p.font();
    // Labels of three or more characters, such as "last", get the smaller size to fit the 32-pixel
    // width.
    font.setPixelSize(label.size() > 2 ? 9 : 12);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, 8, IconSize, 22), Qt::AlignCenter, label);
    return pixmap;
}

} // namespace

QPixmap MainBackgroundPicture()
{
    QPixmap picture(PictureWidth, PictureHeight);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, PictureHeight);
    gradient.setColorAt(0.0, QColor(222, 232, 242));
    gradient.setColorAt(1.0, QColor(178, 196, 216));
    painter.fillRect(picture.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(QColor(150, 170, 195), 2));
    for (double tr : {0.85, 0.9, 0.95, 1.0, 1.05, 1.1, 1.2, 1.35})
        DrawIsotherm(painter, tr);
    painter.setPen(QPen(QColor(110, 135, 170), 4));
    // Set only after the isotherms, since drawPath fills with the current brush and would fill
    // those open curves too. Alpha 80 of 255 lets them show through the dome.
    painter.setBrush(QColor(160, 185, 215, 80));
    DrawDome(painter);
    return picture;
}

QIcon ToolbarIcon(int index)
{
    switch (index) {
    case 2: return Icon(QColor(250, 250, 250), "new", 0);
    case 4: return Icon(QColor(255, 220, 120), "last", 1);
    case 6: return Icon(QColor(255, 205, 90), "QC6", 1);
    case 8: return Icon(QColor(120, 150, 220), "", 2);
    case 11: return Icon(QColor(200, 230, 200), "To", 5);
    case 15: return Icon(QColor(170, 200, 235), "", 3);
    case 20: return Icon(QColor(240, 250, 255), "+", 4);
    case 22: return Icon(QColor(230, 240, 250), "", 4);
    case 26: return Icon(QColor(250, 235, 200), "XY", 5);
    case 28: return Icon(QColor(210, 210, 240), "DB", 5);
    case 32: return Icon(QColor(200, 225, 250), "i", 5);
    default: return {};
    }
}
