// Painting the parts of a 2D chart that the view draws itself, from a ChartLayout: the chart
// and plot areas, grid lines, axes with their ticks, numbers and titles, header, footer,
// labels, legend and borders, and the zoom box; and the pens and symbols of the series.
#pragma once

#include "diagram2d/ChartLayout.h"

#include <qcustomplot.h>

#include <QColor>
#include <QPen>

QPen LinePen(int linePattern, ChartColor color, int width); // pattern 1: no pen
QCPScatterStyle SeriesScatter(const SeriesState& series);   // symbol size 0: no symbols

void PaintBackdrop(QCPPainter& painter, const ChartModel& chart, const ChartLayout& layout);
void PaintGrid(QCPPainter& painter, const ChartModel& chart, const ChartLayout& layout);
void PaintAxes(QCPPainter& painter, const ChartModel& chart, const ChartLayout& layout);
void PaintTexts(QCPPainter& painter, const ChartModel& chart, const ChartLayout& layout);
void PaintZoomBox(QCPPainter& painter, const QRect& box);
