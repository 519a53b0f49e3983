// The fitting window's charts as data: the sampled curve and the active points that go to
// the 2D window, with the diagram request's ranges and titles.
//
// Function chart: the fitted function y(x) over the points' x range and the points.
// ln p chart: ln p over 1/T, curve and points. Derivative chart: dy/dx of the spline
// (model 19), curve only. Residual chart: y(calc) - y(point) over x, as points and as a
// curve, with the zero line.
//
// Ranges are widened by 5 % of their span on each side; a span of zero becomes
// v - 0.05 |v| .. v + 0.05 |v| (-1 .. 1 for v = 0) in every chart, so no sampling step is 0.
// Samples the fitted function cannot give (CalcYFromX's error flag, ln of p <= 0) are left
// out. Every list carries its point count in element 0's x.
#pragma once

#include "diagram2d/Diagram.h"
#include "fitting/FitData.h"

#include <string>
#include <vector>

struct FitChartData {
    std::vector<XYPoint> Curve;  // the sampled curve, count in element 0 (empty: none)
    std::vector<XYPoint> Points; // the active points as charted (empty: no point set)
    std::string Refusal;         // not empty: the chart is refused with this message
};

// The active points of fit as a hand-over list (x, y, 0, 0).
std::vector<XYPoint> ActivePointList(const FitSetup& fit);

// min - 0.05 d .. max + 0.05 d with d = max - min; a zero span gets v -+ 0.05 |v| (-1 .. 1 for 0).
void WidenRange(float min, float max, float& low, float& high);

// The extremes of x and y over list elements 1..count, widened into range.
void RangeOfPoints(const std::vector<XYPoint>& list, AxisLimits& range);

// Elements 1..count as (1/T, ln p), counted; false (transformed untouched) when a T lies
// below 1e-6 K or a p is not above 0.
bool LnpPoints(const std::vector<XYPoint>& list, std::vector<XYPoint>& transformed);

// Status-bar title of a model: the function and residual charts' (german false) or the ln p
// and derivative charts' (german true); empty for the reserved models.
std::string FitChartTitle(int model, bool german);

// Each writes the request's range and titles into diagram (and the fields the chart sets)
// and returns the lists to hand over. pointsPerCurve is the number of sampling intervals
// over the widened range. page is the fitting window's current page, dataSource FitDataSource.
FitChartData FunctionChart(const FitSetup& fit, int page, int dataSource, int pointsPerCurve, DiagramInfo& diagram);
FitChartData LnpChart(const FitSetup& fit, int pointsPerCurve, DiagramInfo& diagram);
// Evaluates with SplineEvalMode 1, which it leaves set.
FitChartData DerivativeChart(const FitSetup& fit, int pointsPerCurve, DiagramInfo& diagram);
// Curve and Points hold the same residual list.
FitChartData ResidualChart(const FitSetup& fit, int dataSource, DiagramInfo& diagram);
