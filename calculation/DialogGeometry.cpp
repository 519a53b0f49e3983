#include "calculation/DialogGeometry.h"

#include "common/WindowPlacement.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QRect ScreenArea(const QWidget* widget)
{
    const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsToPixels(left, widget), TwipsToPixels(top, widget), TwipsToPixels(width, widget),
                        TwipsToPixels(height, widget));
}

void MoveByTwips(QWidget* widget, int dx, int dy)
{
    widget->move(widget->pos() + QPoint(TwipsToPixels(dx, widget), TwipsToPixels(dy, widget)));
}

void SetDialogSizeTwips(QWidget* dialog, int width, int height)
{
    dialog->setFixedSize(TwipsToPixels(width, dialog), TwipsToPixels(height - DialogFrameTwips, dialog));
}

void PlaceDialog(QWidget* dialog, const std::string& key)
{
    const WindowPosition& remembered = WindowPos[key];
    QPoint topLeft(TwipsToPixels(remembered.Left, dialog), TwipsToPixels(remembered.Top, dialog));
    const QRect area = ScreenArea(dialog);
    if (!area.isEmpty()) {
        topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - dialog->width())));
        topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - dialog->height())));
    }
    dialog->move(topLeft);
}

void CentreDialog(QWidget* dialog)
{
    const QRect area = ScreenArea(dialog);
    if (!area.isEmpty())
        dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
}

void SetBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Button, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setAutoFillBackground(true);
    widget->setPalette(palette);
}
