/*
 * Converts between packed colour numbers and Qt colours, and stores a widget's background colour
 * as a dynamic property beside the style sheet that paints it. BackColor reads only that property,
 * not the style sheet.
 */
#include "diagram2d/WidgetColor.h"

#include <QVariant>
#include <QWidget>

namespace {

const char* const BackColorProperty = "backColor";

} // namespace

QColor ToQColor(ChartColor color)
{
    if (color == ColorTransparent)
        return QColor(Qt::transparent);
    // For example, 33023 (0x80FF) gives red 255, green 128 and blue 0.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

ChartColor FromQColor(const QColor& color)
{
    return RgbColor(color.red(), color.green(), color.blue());
}

void SetBackColor(QWidget* widget, ChartColor color)
{
    if (!widget)
        return;
    if (!IsChartColor(color) || color == ColorTransparent) {
        // An invalid QVariant removes the dynamic property, which BackColor then reports as
        // ColorTransparent.
        widget->setProperty(BackColorProperty, QVariant());
        widget->setStyleSheet(QString());
        return;
    }
    widget->setProperty(BackColorProperty, color);
    // A style sheet paints the colour whatever the widget style does with palettes.
    widget->setStyleSheet(QStringLiteral("background-color: %1;").arg(ToQColor(color).name()));
}

ChartColor BackColor(const QWidget* widget)
{
    const QVariant value = widget ? widget->property(BackColorProperty) : QVariant();
    return value.isValid() ? value.toInt() : ColorTransparent;
}
