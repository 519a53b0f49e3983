// Chart colours as RGB numbers (red in the lowest byte) and as Qt colours; background colours
// of the diagram window's and the design dialog's controls: a colour button or swatch shows
// its colour as its background.
#pragma once

#include "diagram2d/ChartState.h"

#include <QColor>

class QWidget;

QColor ToQColor(ChartColor color); // -1 gives a transparent colour
ChartColor FromQColor(const QColor& color);

// Paints the widget's background in the colour and remembers it; -1 returns the widget to the
// system's button face.
void SetBackColor(QWidget* widget, ChartColor color);
// The colour last set, or -1 while the widget shows the button face.
ChartColor BackColor(const QWidget* widget);
