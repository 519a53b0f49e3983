/*
 * Converts twips to the nearest pixel on the primary screen: 100 twips at 96 dpi give 6.67, so 7.
 */
#include "mixture_tool/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace Bench9 {

int Twips(int twips)
{
    constexpr double TwipsPerInch = 1440;
    QScreen* screen = QGuiApplication::primaryScreen();
    double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return int(std::lround(twips * dpi / TwipsPerInch));
}

} // namespace Bench9
