// The explanatory sketches of the calculation windows, compiled into the program as SVG:
// "ceos0" to "ceos5" (the six situations of the cubic isotherm) and "supercritical" (the
// supercritical states in the p-T plane).
#pragma once

#include <QPixmap>
#include <QString>

// The sketch drawn at its natural size, or at size where that is given; a null pixmap when
// there is no such sketch.
QPixmap CalculationPicture(const QString& name, QSize size = {});
// The natural size of a sketch; empty when there is no such sketch.
QSize CalculationPictureSize(const QString& name);
