/*
 * Turns 1-based point vectors into a piecewise cubic with continuous slope and evaluates it.
 * CheckSplineData comes first: it reads the count from X[0], sorts, and reports repeated x values,
 * which would make a chord slope divide by zero. BuildAkimaSpline then uses X and Y as work space,
 * shifting the points up by two and back again, and leaves the coefficients next to the restored x
 * values. EvalAkimaSpline needs exactly this pair, X and the coefficients, so X must not change
 * between building and evaluating.
 */
#include "fitting/AkimaSpline.h"

#include "engine/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

constexpr int EndPoints = 2;            // extension points added at each end
constexpr int SmoothingHalfWidth = 3;   // neighbours each side in the moving mean
// With evenly spaced points the third neighbour lies at ratio 1 and gets no weight; it counts only
// where points are closer than the mean.
constexpr double SmoothingReach = 3;    // mean spacings beyond which a neighbour has weight 0
constexpr double RepeatedX = 1e-30;
constexpr std::size_t CoefficientWidth = 7;

// Only grows a vector, so existing values and any surplus room stay as they are.
void EnsureSize(std::vector<double>& v, std::size_t size)
{
    if (v.size() < size)
        v.resize(size, 0.0);
}

// Weighted moving mean of the extended points 1..N (Y unsmoothed throughout).
std::vector<double> SmoothedValues(int N, double Sm, const std::vector<double>& X,
                                   const std::vector<double>& Y)
{
    const double h = (X[N] - X[1]) / (N - 1); // mean spacing
    std::vector<double> Ys(N + 1, 0.0);
    for (int i = 1; i <= N; ++i) {
        // The window stays symmetric and shrinks towards the ends: at i = 1 it is the point alone,
        // at i = 3, the first real point, it reaches two each side.
        const int k = std::min({SmoothingHalfWidth, i - 1, N - i});
        double weightedSum = 0, weightSum = 0;
        for (int j = i - k; j <= i + k; ++j) {
            double ratio = std::fabs(X[i] - X[j]) / h / SmoothingReach;
            // The point itself has weight 1, so weightSum cannot be zero. For even spacing and Sm
            // = 1 the neighbours at distance 1, 2 and 3 weigh 2/3, 1/3 and 0. The lower bound 0
            // catches a negative Sm, where the power exceeds 1.
            double w = j == i ? 1 : ratio >= 1 ? 0 : std::max(0.0, 1 - std::pow(ratio, Sm));
            weightedSum += w * Y[j];
            weightSum += w;
        }
        Ys[i] = weightedSum / weightSum;
    }
    return Ys;
}

// Akima's slope at a point from the four chord slopes around it.
double AkimaSlope(double m1, double m2, double m3, double m4)
{
    // Both weights would be zero here and the quotient 0/0, so the mean of the two inner slopes is
    // taken: 1, 1, 3, 3 gives 2. With 1, 1, 2, 5 the weights are 3 and 0 and the slope is 1, which
    // keeps the straight left side straight.
    if (m1 == m2 && m3 == m4)
        return (m2 + m3) / 2;
    double wLeft = std::fabs(m4 - m3), wRight = std::fabs(m2 - m1);
    return (wLeft * m2 + wRight * m3) / (wLeft + wRight);
}

} // namespace

const char* const SplineParameterInfo =
    "Cubic Spline\r\n"
    "for each curve piece between the points applies\r\n"
    "y(No) = A + B x + C x^2 + D x^3\r\n"
    "(No = number of the curve piece between the points)";

void SortXYByX(std::vector<double>& X, std::vector<double>& Y, int n)
{
    std::vector<std::pair<double, double>> points;
    for (int i = 1; i <= n; ++i)
        points.emplace_back(X[i], Y[i]);
    std::stable_sort(points.begin(), points.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 1; i <= n; ++i)
        std::tie(X[i], Y[i]) = points[i - 1];
}

bool CheckSplineData(std::vector<double>& X, std::vector<double>& Y, int& n)
{
    const int room = static_cast<int>(std::min(X.size(), Y.size())) - 1;
    // The count is limited to what both vectors can hold besides element 0, so a count that is too
    // large cannot lead to reads past the end.
    n = X.empty() ? 0 : static_cast<int>(std::clamp(std::nearbyint(X[0]), 0.0, double(std::max(room, 0))));
    SortXYByX(X, Y, n);
    // After sorting, equal x values are neighbours, so comparing adjacent points is enough.
    for (int i = 1; i < n; ++i) {
        if (X[i + 1] - X[i] < RepeatedX)
            return true;
    }
    return false;
}

void AkimaExtendEnds(int n, std::vector<double>& X, std::vector<double>& Y, std::vector<double>& m)
{
    const std::size_t size = n + 2 * EndPoints + 1;
    EnsureSize(X, size);
    EnsureSize(Y, size);
    EnsureSize(m, size);
    // Copies from the last point down, because the target lies two above the source: for n = 3 the
    // moves are 3 to 5, 2 to 4, 1 to 3. Going upward would overwrite points not yet moved.
    for (int i = 1; i <= n; ++i) {
        X[n + 3 - i] = X[n + 1 - i];
        Y[n + 3 - i] = Y[n + 1 - i];
    }
    // The spacing at each end is mirrored outward.
    X[2] = X[3] + X[4] - X[5];
    // Uses the X[2] just set. For x = 1, 2, 4 the added values are X[2] = 1 + 2 - 4 = -1 and X[1]
    // = 1 - 1 - 2 = -2.
    X[1] = X[3] + X[2] - X[4];
    X[n + 3] = X[n + 1] + X[n + 2] - X[n];
    X[n + 4] = X[n + 2] + X[n + 3] - X[n + 1];

    auto chord = [&](int k) { m[k] = (Y[k + 1] - Y[k]) / (X[k + 1] - X[k]); };
    for (int k = 3; k <= n + 1; ++k)
        chord(k);
    // Chord slopes continue linearly: m(2) = 2 m(3) - m(4), m(1) = 2 m(2) - m(3), ...
    Y[2] = Y[3] + (X[3] - X[2]) * (m[4] - 2 * m[3]);
    // The new m[2] is needed for Y[1] in the next step, so each added point must be followed by
    // its chord before the next one is placed. Reading m[4] here is what requires three points.
    chord(2);
    Y[1] = Y[2] + (X[2] - X[1]) * (m[3] - 2 * m[2]);
    chord(1);
    Y[n + 3] = Y[n + 2] + (X[n + 3] - X[n + 2]) * (2 * m[n + 1] - m[n]);
    chord(n + 2);
    Y[n + 4] = Y[n + 3] + (X[n + 4] - X[n + 3]) * (2 * m[n + 2] - m[n + 1]);
    chord(n + 3);
}

void BuildAkimaSpline(int n, double Sm, std::vector<double>& X, std::vector<double>& Y,
                      SplineCoefficients& coef)
{
    if (n < 3)
        return; // the end extension needs three points; the fit start refuses fewer
    const int N = n + 2 * EndPoints;
    const std::size_t size = N + 1;
    for (auto* v : {&coef.A, &coef.B, &coef.C, &coef.D})
        EnsureSize(*v, size);
    std::vector<double> m(size, 0.0); // sized to the data: no point limit

    // Smoothing needs its own extension, so that points near the ends have neighbours on both
    // sides. The smoothed points then go back to 1..n, where the second extension below expects
    // them, and the slopes come from the smoothed values.
    if (Sm != 0) {
        AkimaExtendEnds(n, X, Y, m);
        std::vector<double> Ys = SmoothedValues(N, Sm, X, Y);
        for (int i = 1; i <= n; ++i) {
            X[i] = X[i + EndPoints];
            Y[i] = Ys[i + EndPoints];
        }
    }

    AkimaExtendEnds(n, X, Y, m);
    std::vector<double>& B = coef.B;
    // The slope at a point takes two chords on each side, up to m[n + 3] at the last point; hence
    // two added points at each end.
    for (int i = 3; i <= n + 2; ++i)
        B[i] = AkimaSlope(m[i - 2], m[i - 1], m[i], m[i + 1]);
    // Moves points and slopes back to 1..n, upward this time because the target lies below the
    // source. The chord slopes m keep the extended numbering.
    for (int i = 1; i <= n; ++i) {
        X[i] = X[i + EndPoints];
        Y[i] = Y[i + EndPoints];
        B[i] = B[i + EndPoints];
    }

    for (int i = 1; i < n; ++i) {
        const double dx = X[i + 1] - X[i];
        const double s = m[i + EndPoints]; // chord slope of segment i
        coef.A[i] = Y[i];
        // C and D follow from matching value and slope at both ends of the segment. For dx = 1, s
        // = 1 and both slopes 0 they are 3 and -2, and 3 - 2 = 1 meets the next point with slope 6
        // - 6 = 0.
        coef.C[i] = (3 * s - 2 * B[i] - B[i + 1]) / dx;
        coef.D[i] = (B[i] + B[i + 1] - 2 * s) / (dx * dx);
    }
    // Together with B[n] this is all that the straight continuation beyond the last point reads;
    // C[n] and D[n] are not set.
    coef.A[n] = Y[n];
}

double EvalCubicSegment(int i, double dx, const SplineCoefficients& coef)
{
    return ((coef.D[i] * dx + coef.C[i]) * dx + coef.B[i]) * dx + coef.A[i];
}

double EvalCubicSegmentSlope(int i, double dx, const SplineCoefficients& coef)
{
    return (3 * coef.D[i] * dx + 2 * coef.C[i]) * dx + coef.B[i];
}

bool EvalAkimaSpline(int mode, double x, int n, const std::vector<double>& X,
                     const SplineCoefficients& coef, double& value)
{
    const int room = static_cast<int>(std::min({X.size(), coef.A.size(), coef.B.size(),
                                                coef.C.size(), coef.D.size()})) - 1;
    if (n < 1 || n > room)
        return false;
    // Straight continuation with the end slope beyond the last and before the first point.
    auto straight = [&](int end) {
        value = mode == 0 ? coef.A[end] + coef.B[end] * (x - X[end]) : coef.B[end];
        return true;
    };
    // Includes x = X[n], since the segments below are half open and none of them holds the last
    // point. A NaN fails all the comparisons and ends in the false at the bottom.
    if (x >= X[n])
        return straight(n);
    if (x < X[1])
        return straight(1);
    for (int i = 1; i < n; ++i) {
        if (X[i] <= x && x < X[i + 1]) {
            double dx = x - X[i];
            value = mode == 0 ? EvalCubicSegment(i, dx, coef) : EvalCubicSegmentSlope(i, dx, coef);
            return true;
        }
    }
    return false;
}

std::string SplineParameterTable(int n, const SplineCoefficients& coef)
{
    const std::string rule(48, '-');
    const std::string crlf = "\r\n";
    // Every coefficient in full, at least 7 characters wide.
    auto coefficient = [](double value) {
        std::string text = Str(value);
        if (text.size() < CoefficientWidth)
            text.append(CoefficientWidth - text.size(), ' ');
        return text;
    };
    std::string table = rule + crlf + "No.      Par.A      Par.B      Par.C      Par. D " + crlf + rule + crlf;
    // One row per segment, so the last point has none, and no more rows than the shortest
    // coefficient vector can supply.
    const int rows = std::min(n - 1, static_cast<int>(std::min({coef.A.size(), coef.B.size(),
                                                               coef.C.size(), coef.D.size()})) - 1);
    for (int no = 1; no <= rows; ++no) {
        std::string number = std::to_string(no);
        if (number.size() < 3)
            number.append(3 - number.size(), ' ');
        table += number + "     " + coefficient(coef.A[no]) + "    " + coefficient(coef.B[no]) +
                 "    " + coefficient(coef.C[no]) + "    " + coefficient(coef.D[no]) + crlf;
    }
    return table + rule;
}
