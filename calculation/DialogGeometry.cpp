/*
 * Converts between twips and pixels for the calculation dialogs: controls are placed and moved in
 * pixels, while a centred position goes back into twips. Each conversion is made for the widget
 * concerned, and nothing is kept between calls.
 */
#include "calculation/DialogGeometry.h"

#include "common/ScreenFit.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QPushButton>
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
    int pixelWidth = TwipsToPixels(width, widget);
    // The twips were measured for a narrower font than ours: a button's caption is never cut.
    if (qobject_cast<QPushButton*>(widget))
        pixelWidth = std::max(pixelWidth, widget->sizeHint().width());
    widget->setGeometry(TwipsToPixels(left, widget), TwipsToPixels(top, widget), pixelWidth, TwipsToPixels(height, widget));
}

void MoveByTwips(QWidget* widget, int dx, int dy)
{
    widget->move(widget->pos() + QPoint(TwipsToPixels(dx, widget), TwipsToPixels(dy, widget)));
}

void SetDialogSizeTwips(QWidget* dialog, int width, int height)
{
    // Only the height includes the frame: an outer height of 3450 twips leaves 3000 for the
    // contents.
    SetContentsSize(dialog, QSize(TwipsToPixels(width, dialog), TwipsToPixels(height - DialogFrameTwips, dialog)));
}

WindowPosition CentredPosition(const QWidget* window)
{
    const QRect area = WorkingWindowHooks.frameArea ? WorkingWindowHooks.frameArea() : ScreenArea(window);
    const QPoint topLeft = area.center() - QPoint(window->width() / 2, window->height() / 2);
    // A window larger than the area keeps its top left corner inside: an area 800 wide from 0 and
    // a window 1000 wide give -101, raised to 0.
    return {PixelsToTwips(std::max(topLeft.x(), area.left()), window),
            PixelsToTwips(std::max(topLeft.y(), area.top()), window), 0, 0};
}

void SetBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    // Buttons take their ground from the Button role and text boxes from Base, so both are set.
    palette.setColor(QPalette::Button, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setAutoFillBackground(true);
    widget->setPalette(palette);
}
