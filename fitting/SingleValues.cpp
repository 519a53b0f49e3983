#include "fitting/SingleValues.h"

#include "fitting/AkimaSpline.h"
#include "fitting/FitModels.h"
#include "fitting/LinearRegression.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr double SlopeStep = 2e-5;          // absolute x step of the Newton slope
constexpr float RelativeTolerance = 1e-6f;
constexpr int MaxPasses = 100;              // passes beyond this one fail
constexpr float BoxStart = 1e37f;

// Sum of all terms of linear model 0 or 1 (model 1 always evaluates all seven).
bool LinearValue(const FitSetup& fit, int model, double x, double& y)
{
    const int terms = model == 0 ? 6 : 7;
    y = 0;
    for (int k = 1; k <= terms; ++k) {
        double term = 0;
        if (!LinearTerm(model, k, x, term))
            return false;
        y += fit.b[k] * term;
    }
    return true;
}

bool SplineValue(double x, double& y)
{
    const int n = SplineX.empty() ? 0 : static_cast<int>(std::nearbyint(SplineX[0]));
    return EvalAkimaSpline(SplineEvalMode, x, n, SplineX, SplineCoef, y);
}

// The model's value in double precision; false on any fault.
bool ModelValue(const FitSetup& fit, int model, double x, double& y)
{
    y = 0;
    switch (model) {
    case 0:
    case 1: return LinearValue(fit, model, x, y);
    case 19: return SplineValue(x, y);
    case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11:
    case 14: case 15: case 16: case 17: case 18:
        return ModelFunction(fit, model, x, fit.b, y);
    default: return true; // reserved models have no function
    }
}

} // namespace

double CalcYFromX(const FitSetup& fit, double x, int model, bool& errFlag)
{
    double y = 0;
    if (!ModelValue(fit, model, x, y) || !std::isfinite(y) || std::fabs(y) > FLT_MAX) {
        errFlag = true;
        return 0;
    }
    return static_cast<float>(y);
}

double CalcXFromY(const FitSetup& fit, double y, int model, bool& errFlag)
{
    errFlag = false;
    auto fail = [&] {
        errFlag = true;
        return 0.0;
    };
    float xmin = BoxStart, xmax = -BoxStart, ymin = BoxStart, ymax = -BoxStart;
    for (int i = 1; i <= fit.pointCount(); ++i) {
        const XYPoint& p = fit.Pts[i];
        if (!IsActive(p))
            continue;
        xmin = std::fmin(xmin, p.x);
        xmax = std::fmax(xmax, p.x);
        ymin = std::fmin(ymin, p.y);
        ymax = std::fmax(ymax, p.y);
    }
    // Start on the straight line through the box's corners.
    if (!(xmax > xmin) || !(ymax > ymin))
        return fail();
    const double s = (double(ymax) - ymin) / (double(xmax) - xmin);
    const double c = ymax - xmax * s;
    double x0 = (y - c) / s;

    for (int k = 1;; ++k) {
        double d0 = CalcYFromX(fit, x0, model, errFlag) - y;
        double d1 = CalcYFromX(fit, x0 + SlopeStep, model, errFlag) - y;
        if (errFlag)
            return fail();
        double g = (d1 - d0) / SlopeStep;
        if (g == 0)
            g = 2;
        double dx = -d0 / g;
        x0 += dx;
        if (!std::isfinite(x0) || x0 == 0)
            return fail();
        if (static_cast<float>(std::fabs(dx / x0)) < RelativeTolerance)
            return k > MaxPasses ? fail() : x0;
        if (k > MaxPasses)
            return fail();
    }
}
