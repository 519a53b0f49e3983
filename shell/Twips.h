// Twips (1/1440 inch), the unit in which window positions and sizes are given, and the
// pixels of the screen a widget is on (15 twips a pixel at 96 dpi), rounded to the nearest.
#pragma once

#include <QWidget>

#include <cmath>

constexpr double TwipsPerInch = 1440;

inline int TwipsToPixels(int twips, const QWidget* widget)
{
    return static_cast<int>(std::lround(twips * widget->logicalDpiY() / TwipsPerInch));
}

inline int PixelsToTwips(int pixels, const QWidget* widget)
{
    return static_cast<int>(std::lround(pixels * TwipsPerInch / widget->logicalDpiY()));
}
