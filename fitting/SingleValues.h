// Single values of the fitted function: y at a given x for any model (the spline too), and
// x at a given y.
#pragma once

#include "fitting/FitData.h"

// y of the model at x with the values fit.b (scale factors already applied), rounded to
// single precision. Model 19 evaluates the spline (SplineX, SplineCoef, SplineEvalMode);
// models 2, 12 and 13 give 0. Any fault (division by zero, overflow, logarithm or power
// out of its domain, a failing model routine, a spline without value) gives 0 and sets
// errFlag; errFlag is never cleared here.
double CalcYFromX(const FitSetup& fit, double x, int model, bool& errFlag);

// x at which the model reaches y: the first root, in ascending x, between neighbouring
// active points, found by bisection; where the points hold none, Newton's method (at most
// 101 passes with the slope step 2e-5, started on the straight line through the corners of
// the active points' bounding box, within their x range). A box without width or height,
// or no root found, gives 0 and errFlag true.
double CalcXFromY(const FitSetup& fit, double y, int model, bool& errFlag);
