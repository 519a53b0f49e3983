#include "fitting/SingleValues.h"

#include "fitting/AkimaSpline.h"
#include "fitting/FitModels.h"
#include "fitting/LinearRegression.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr double SlopeStep = 2e-5;          // absolute x step of the Newton slope
constexpr float RelativeTolerance = 1e-6f;
constexpr int MaxPasses = 100;              // passes beyond this one fail
constexpr int MaxHalvings = 40;             // of a step out of the function's domain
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

struct PointBox {
    float xmin = BoxStart, xmax = -BoxStart, ymin = BoxStart, ymax = -BoxStart;
};

PointBox ActivePointBox(const FitSetup& fit)
{
    PointBox box;
    for (int i = 1; i <= fit.pointCount(); ++i) {
        const XYPoint& p = fit.Pts[i];
        if (!IsActive(p))
            continue;
        box.xmin = std::fmin(box.xmin, p.x);
        box.xmax = std::fmax(box.xmax, p.x);
        box.ymin = std::fmin(box.ymin, p.y);
        box.ymax = std::fmax(box.ymax, p.y);
    }
    return box;
}

// The model's value minus y in double precision; false where it cannot be formed.
bool Deviation(const FitSetup& fit, int model, double y, double x, double& d)
{
    double value = 0;
    if (!ModelValue(fit, model, x, value) || !std::isfinite(value))
        return false;
    d = value - y;
    return true;
}

// Newton's method started on the straight line through the box's corners, held within the
// points' x range. The slope is formed from unrounded values: from values rounded to single
// precision the fixed step gives a slope of 0 or a multiple of the rounding step, and the
// search wanders off. A step that leaves the function's domain (beyond a critical
// temperature) is halved until it lands inside; only a full step small enough counts as
// converged.
double NewtonXFromY(const FitSetup& fit, const PointBox& box, double y, int model, bool& errFlag)
{
    auto fail = [&] {
        errFlag = true;
        return 0.0;
    };
    const double s = (double(box.ymax) - box.ymin) / (double(box.xmax) - box.xmin);
    const double c = box.ymax - box.xmax * s;
    // Within the points' range the function can be formed (beyond it a critical
    // temperature may end it); a falling function makes the corner line point away.
    double x0 = std::clamp((y - c) / s, double(box.xmin), double(box.xmax));
    double d0 = 0;
    if (!Deviation(fit, model, y, x0, d0))
        return fail();
    for (int k = 1;; ++k) {
        double d1 = 0;
        if (!Deviation(fit, model, y, x0 + SlopeStep, d1))
            return fail();
        double g = (d1 - d0) / SlopeStep;
        if (g == 0)
            g = 2;
        const double newtonStep = -d0 / g;
        double dx = newtonStep;
        for (int halvings = 0; !Deviation(fit, model, y, x0 + dx, d0); ++halvings) {
            if (halvings == MaxHalvings)
                return fail();
            dx /= 2;
        }
        x0 += dx;
        if (!std::isfinite(x0) || x0 == 0)
            return fail();
        if (static_cast<float>(std::fabs(newtonStep / x0)) < RelativeTolerance)
            return k > MaxPasses ? fail() : x0;
        if (k > MaxPasses)
            return fail();
    }
}

// Halves [a, b], whose ends lie on either side of y, down to neighbouring doubles; nothing
// where the function cannot be formed on the way (a gap in its domain between the points).
std::optional<double> Bisect(const FitSetup& fit, int model, double y, double a, double da, double b)
{
    for (double m = a + (b - a) / 2; m > a && m < b; m = a + (b - a) / 2) {
        double dm = 0;
        if (!Deviation(fit, model, y, m, dm))
            return std::nullopt;
        if (dm == 0)
            return m;
        if ((dm < 0) == (da < 0)) {
            a = m;
            da = dm;
        } else {
            b = m;
        }
    }
    return a;
}

// The first root, in ascending x, between neighbouring active points whose deviations
// from y differ in sign (or at a point the function meets exactly).
std::optional<double> RootAmongPoints(const FitSetup& fit, int model, double y)
{
    std::vector<double> xs;
    for (int i = 1; i <= fit.pointCount(); ++i)
        if (IsActive(fit.Pts[i]))
            xs.push_back(fit.Pts[i].x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    bool previous = false;
    double xa = 0, da = 0;
    for (double x : xs) {
        double d = 0;
        const bool known = Deviation(fit, model, y, x, d);
        if (known && d == 0)
            return x;
        if (known && previous && (d < 0) != (da < 0))
            if (auto root = Bisect(fit, model, y, xa, da, x))
                return root;
        previous = known;
        xa = x;
        da = d;
    }
    return std::nullopt;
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
    const PointBox box = ActivePointBox(fit);
    if (!(box.xmax > box.xmin) || !(box.ymax > box.ymin)) { // no start line
        errFlag = true;
        return 0;
    }
    // A root between the points is the one the user asks for; Newton's method extrapolates.
    if (const auto root = RootAmongPoints(fit, model, y))
        return *root;
    return NewtonXFromY(fit, box, y, model, errFlag);
}
