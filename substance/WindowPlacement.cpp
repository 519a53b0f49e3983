/*
 * Registers windows with the Qt user interface and converts their positions between pixels and
 * twips, so that remembered positions do not depend on the screen resolution.
 */
#include "substance/WindowPlacement.h"

#include "engine/UserInterface.h"
#include "shell/QtUserInterface.h"

#include <QWidget>
#include <cmath>

namespace {

constexpr double TwipsPerInch = 1440;

QtUserInterface* QtUi()
{
    // Null under another interface, which turns registration into a no-op.
    return dynamic_cast<QtUserInterface*>(&Ui());
}

double Dpi(const QWidget* window)
{
    const int dpi = window->logicalDpiX();
    // The fallback also keeps PixelsToTwips from dividing by 0.
    return dpi > 0 ? dpi : 96;
}

} // namespace

void RegisterWorkingWindow(const QString& name, QWidget* window)
{
    if (QtUserInterface* ui = QtUi())
        ui->registerWindow(name, window);
}

void UnregisterWorkingWindow(const QString& name, QWidget* window)
{
    QtUserInterface* ui = QtUi();
    // A newer window registered under the same name keeps its entry.
    if (ui && ui->window(name) == window)
        ui->unregisterWindow(name);
}

int TwipsToPixels(const QWidget* window, int twips)
{
    // At 96 dpi a pixel is 15 twips, so 1500 twips give 100 pixels.
    return static_cast<int>(std::lround(twips * Dpi(window) / TwipsPerInch));
}

int PixelsToTwips(const QWidget* window, int pixels)
{
    return static_cast<int>(std::lround(pixels * TwipsPerInch / Dpi(window)));
}

void RestorePosition(QWidget* window, const WindowPosPair& pos)
{
    if (pos.left >= 0 && pos.top >= 0)
        window->move(TwipsToPixels(window, pos.left), TwipsToPixels(window, pos.top));
}

void StorePosition(const QWidget* window, WindowPosPair& pos)
{
    pos.left = PixelsToTwips(window, window->x());
    pos.top = PixelsToTwips(window, window->y());
}
