// The 3D window's output without widgets: the painting of the chart into any rectangle; the
// formats, save dialogs and print placement its output panel shares with the 2D diagram are
// in common/ChartOutputChoices.h.
#pragma once

#include "common/ChartOutputChoices.h"
#include "diagram3d/SurfaceChart3DSettings.h"

#include <QString>

#include <string>
#include <vector>

// Paints the chart, drawn for a chart of chartSize pixels, scaled into the target rectangle.
ChartPainting SurfacePainting(const SurfaceChart3DSettings& settings, const QSize& chartSize);
