/*
 * Collects the active points, sums them into normal equations, solves these for the parameters and
 * then passes over the points again for the squared residuals. Results stay in local variables
 * until they are known to be finite, so a refused or overflowing fit leaves the caller's
 * parameters and sum untouched. Both passes take their terms from the same basis function, which
 * keeps the solved and the evaluated model identical.
 */
#include "fitting/LinearRegression.h"

#include "engine/UserInterface.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// Augmented normal equations: rows and columns 1..NPar, right-hand side in column NPar + 1.
using Augmented = std::array<std::array<double, MaxFitPar + 2>, MaxFitPar + 1>;

// Terms of the combined expression that need x > 0.
constexpr int FirstPositiveXTerm = 5;

// Basis f(1..7) at x: each term the model uses, 0 for removed terms.
ParVector Basis(const FitSetup& fit, double x)
{
    // A removed term stays 0 at every point, so its row and column in the normal equations are
    // zero and the elimination gives it parameter 0.
    ParVector f{};
    for (int k = 1; k <= fit.NPar; ++k) {
        if (!fit.TermRemoved[k])
            LinearTerm(fit.FitModel, k, x, f[k]);
    }
    return f;
}

bool NeedsPositiveX(const FitSetup& fit)
{
    if (fit.FitModel != 1)
        return false;
    for (int k = FirstPositiveXTerm; k <= MaxFitPar; ++k) {
        if (!fit.TermRemoved[k])
            return true;
    }
    return false;
}

// Gauss-Jordan elimination; a column without pivot leaves its parameter 0.
void Eliminate(Augmented& M, int n)
{
    const int rhs = n + 1;
    for (int p = 1; p <= n; ++p) {
        int r = p;
        while (r <= n && M[r][p] == 0)
            ++r;
        // Stays 0 when no pivot is found: scaling then clears row p, right-hand side included, and
        // subtracting it changes no other row.
        double factor = 0;
        if (r <= n) {
            if (r != p)
                std::swap(M[r], M[p]);
            factor = 1 / M[p][p];
        }
        for (int col = 1; col <= rhs; ++col)
            M[p][col] *= factor;
        for (int q = 1; q <= n; ++q) {
            if (q == p)
                continue;
            // Saved first because the loop overwrites M[q][p] when col reaches p.
            double m = M[q][p];
            for (int col = 1; col <= rhs; ++col)
                M[q][col] -= m * M[p][col];
        }
    }
}

} // namespace

bool LinearTerm(int model, int k, double x, double& term)
{
    switch (k) {
    case 1: term = 1; return true;
    case 2: term = x; return true;
    case 3: term = x * x; return true;
    case 4: term = x * x * x; return true;
    default: break;
    }
    if (model == 0 && (k == 5 || k == 6)) {
        term = k == 5 ? x * x * x * x : x * x * x * x * x;
        return true;
    }
    if (model != 1 || k > 7 || !(x > 0)) {
        term = 0;
        return false;
    }
    term = k == 5 ? 1 / x : k == 6 ? 1 / (x * x) : std::log(x);
    return true;
}

bool LinearRegression(FitSetup& fit, double& SQ, int& /*status*/)
{
    const int n = fit.NPar;
    std::vector<XYPoint> points;
    for (int i = 1; i <= fit.pointCount(); ++i) {
        const XYPoint& point = fit.Pts[i];
        if (!IsActive(point))
            continue;
        // The negated comparison also refuses a NaN x.
        if (!(point.x > 0) && NeedsPositiveX(fit)) {
            Ui().message("For this fitting model all actíve x-values have to be greater than zero.",
                         "Execution not possible", MsgIcon::Critical, MsgButtons::Ok);
            return false;
        }
        points.push_back(point);
    }

    Augmented M{};
    for (const XYPoint& point : points) {
        ParVector f = Basis(fit, point.x);
        for (int j = 1; j <= n; ++j) {
            for (int k = 1; k <= j; ++k) {
                M[j][k] += f[k] * f[j];
                M[k][j] = M[j][k];
            }
            M[j][n + 1] += point.y * f[j];
        }
    }
    // Points (1, 2) and (2, 3) with n = 2 give rows 2 3 | 5 and 3 5 | 8, which reduce to b1 = 1
    // and b2 = 1.
    Eliminate(M, n);
    // Starts as a copy so that entries beyond n keep their values when it is written back.
    ParVector b = fit.b;
    for (int k = 1; k <= n; ++k)
        b[k] = M[k][n + 1];

    double sum = 0;
    // n includes removed terms, so they too raise the number of points needed for a nonzero sum.
    if (static_cast<int>(points.size()) > n) {
        for (const XYPoint& point : points) {
            ParVector f = Basis(fit, point.x);
            double yCalc = 0;
            for (int k = 1; k <= n; ++k)
                yCalc += b[k] * f[k];
            sum += (point.y - yCalc) * (point.y - yCalc);
        }
    }
    // Huge x values can overflow the sums: report it rather than show infinite parameters.
    bool finite = std::isfinite(sum);
    for (int k = 1; k <= n; ++k)
        finite = finite && std::isfinite(b[k]);
    if (!finite) {
        Ui().message("The regression overflows with these points: no parameters could be computed.",
                     "Execution not possible", MsgIcon::Critical, MsgButtons::Ok);
        return false;
    }
    fit.b = b;
    SQ = sum;
    return true;
}
