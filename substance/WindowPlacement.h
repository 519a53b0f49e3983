// Helpers shared by the substance windows: registration under their class name (so that
// Ui().isWindowLoaded and Ui().unloadWindow find them), twips and the remembered positions.
#pragma once

#include "substance/ModelWindowServices.h"

#include <QString>

class QWidget;

// Registers window under name with the program's Qt user interface (no effect under
// another interface, as in tests).
void RegisterWorkingWindow(const QString& name, QWidget* window);
void UnregisterWorkingWindow(const QString& name, QWidget* window);

// Twips (1/1440 inch) in pixels of the window's screen, and back.
int TwipsToPixels(const QWidget* window, int twips);
int PixelsToTwips(const QWidget* window, int pixels);

// Places window at its remembered position (nothing when none is remembered yet), and
// remembers where it stands.
void RestorePosition(QWidget* window, const WindowPosPair& pos);
void StorePosition(const QWidget* window, WindowPosPair& pos);
