// Linear least squares for the two general models, whose functions are linear in their
// parameters:
//   model 0, polynomial:           y = b1 + b2 x + b3 x^2 + b4 x^3 + b5 x^4 + b6 x^5
//   model 1, combined expression:  y = b1 + b2 x + b3 x^2 + b4 x^3 + b5/x + b6/x^2 + b7 ln x
// Normal equations solved by Gauss-Jordan elimination with pivot search.
#pragma once

#include "fitting/FitData.h"

// Term k (1..7) of linear model 0 or 1 at x; false where it cannot be formed (x <= 0 for
// the terms 1/x, 1/x^2 and ln x) or for a term the model does not have.
bool LinearTerm(int model, int k, double x, double& term);

// Fits fit.b(1..fit.NPar) to the active points of fit with the terms of fit.TermRemoved
// left out (their parameters come out 0), and sets SQ to the sum of squared residuals
// (0 when there are no more points than parameters). status is left as it is.
// Model 1 with an active x <= 0 while 1/x, 1/x^2 or ln x is in use shows the refusal
// message and returns false with b and SQ unchanged.
bool LinearRegression(FitSetup& fit, double& SQ, int& status);
