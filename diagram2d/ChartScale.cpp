/*
 * Computes where an axis puts its lines and numbers and how values map to pixels. DrawableRange
 * comes first: it turns raw limits into a range that is never empty and, on a logarithmic axis,
 * positive. The spacing functions and AxisScale divide by the range's width and take logarithms
 * without checking, so they depend on that. VisibleLine and FindNearestPoint work in pixels
 * through two AxisScales, and VisibleLine maps its cuts back to data values.
 */
#include "diagram2d/ChartScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The ranges QCustomPlot draws lie within +-1E+250 and are wider than 1E-280: limits beyond
// LargestLimit are drawn at it, and a range narrower than SmallestWidth is widened.
constexpr double LargestLimit = 1E+249;
constexpr double SmallestWidth = 1E-200;
// Relative width below which two limits count as equal.
constexpr double RelativeResolution = 1E-12;
// Tolerance, in steps, for a value that lies on a range end up to rounding.
constexpr double StepTolerance = 1E-9;
// The same for a power of ten at the end of a logarithmic range, in decades: a limit kept in
// single precision (0.001 held as 0.00100000005) still counts as that power.
constexpr double DecadeTolerance = 1E-6;

// NaN and infinities become 0, so the comparisons that follow see finite numbers only. On a
// logarithmic axis such a limit then counts as one at or below 0.
double clampLimit(double value)
{
    if (!std::isfinite(value))
        return 0;
    return std::clamp(value, -LargestLimit, LargestLimit);
}

// The tolerance grows with the values: 1000000 and 1000000.0000001 count as equal, while 0 and
// 1E-15 do not. Two zeros are equal.
bool nearlyEqual(double a, double b)
{
    return std::fabs(b - a) <= RelativeResolution * std::max(std::fabs(a), std::fabs(b));
}

// Every spacing-th step of a linear range, starting at the first multiple of the spacing.
std::vector<double> linearValues(const AxisRange& range, double spacing)
{
    std::vector<double> values;
    // The tolerance keeps a limit that lies on a multiple: a quotient of 3.0000000000000004 starts
    // at 3, not 4. For 1.2 to 6 with spacing 2 the values are 2, 4 and 6.
    const double first = std::ceil(range.lower / spacing - StepTolerance);
    for (int i = 0; i <= MaxAxisLines; ++i) {
        // Multiplying each time, instead of adding the spacing up, stops rounding errors from
        // growing along the axis.
        double value = (first + i) * spacing;
        if (value > range.upper + StepTolerance * spacing)
            break;
        if (std::fabs(value) < StepTolerance * spacing)
            value = 0; // no "-1.4E-17" for the zero line
        values.push_back(value);
    }
    return values;
}

} // namespace

AxisRange DrawableRange(double min, double max, bool logarithmic)
{
    double lower = std::min(clampLimit(min), clampLimit(max));
    double upper = std::max(clampLimit(min), clampLimit(max));
    if (logarithmic) {
        if (upper <= 0)
            return {1, 10};
        // An upper limit of 500 gives a lower one of 0.5.
        if (lower <= 0)
            lower = upper / 1000;
        // One decade to each side, as 100 and 100 become 10 to 1000; the upper end stays within
        // LargestLimit.
        if (nearlyEqual(lower, upper)) {
            lower /= 10;
            upper = std::min(upper * 10, LargestLimit);
        }
        if (upper - lower < SmallestWidth)
            return {1, 10};
        return {lower, upper};
    }
    if (nearlyEqual(lower, upper)) {
        // A tenth of the value to each side, so 50 and 50 become 45 to 55. At 0 a tenth would be
        // nothing, hence 1.
        const double widening = lower == 0 ? 1 : std::fabs(lower) * 0.1;
        lower -= widening;
        upper += widening;
    }
    // Limits that differ but lie too close to draw, such as 0 and 1E-250, are not caught by the
    // relative test above.
    if (upper - lower < SmallestWidth) {
        const double middle = (lower + upper) / 2;
        return {middle - 1, middle + 1};
    }
    return {lower, upper};
}

double AutomaticSpacing(const AxisRange& range, bool logarithmic)
{
    if (logarithmic) {
        const double decades = std::log10(range.upper) - std::log10(range.lower);
        // 25 decades give 2.5 and so a spacing of 3. The tolerance keeps a range of ten decades at
        // 1 when rounding makes it slightly longer.
        return std::max(1.0, std::ceil(decades / 10 - StepTolerance));
    }
    constexpr double TargetSteps = 5;
    const double rough = (range.upper - range.lower) / TargetSteps;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double fraction = rough / power;
    const double nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
    return nice * power;
}

double SpacingInUse(const AutoValue& spacing, const AxisRange& range, bool logarithmic)
{
    const double automatic = AutomaticSpacing(range, logarithmic);
    if (spacing.automatic || !std::isfinite(spacing.value) || spacing.value <= 0)
        return automatic;
    if (logarithmic) {
        const double decades = std::log10(range.upper) - std::log10(range.lower);
        // Decades are counted whole: 2.4 becomes 2, while 0.4 becomes 0 and falls back to
        // automatic.
        const double steps = std::round(spacing.value);
        return steps < 1 || decades / steps > MaxAxisLines ? automatic : steps;
    }
    // A spacing of 0.05 on 0 to 100 would need 2000 steps, so the automatic 20 is used.
    return (range.upper - range.lower) / spacing.value > MaxAxisLines ? automatic : spacing.value;
}

namespace {

// Every spacing-th power of ten inside a logarithmic range.
std::vector<double> decades(const AxisRange& range, double spacing)
{
    const double lowPower = std::ceil(std::log10(range.lower) - DecadeTolerance);
    const double highPower = std::floor(std::log10(range.upper) + DecadeTolerance);
    std::vector<double> values;
    // Starts at a multiple of the spacing, not at the first power in the range: from power -4 with
    // spacing 3 the powers are -3, 0, 3. The lines thus keep their places when the range moves.
    for (double power = std::ceil(lowPower / spacing) * spacing;
         power <= highPower && static_cast<int>(values.size()) <= MaxAxisLines; power += spacing)
        values.push_back(std::pow(10.0, power));
    return values;
}

bool insideRange(double value, const AxisRange& range)
{
    // DecadeTolerance as a factor, so 2 and 5 times a power are judged at the ends as the powers
    // are in decades().
    const double slack = std::pow(10.0, DecadeTolerance);
    return value >= range.lower / slack && value <= range.upper * slack;
}

} // namespace

std::vector<double> SpacedValues(const AxisRange& range, double spacing, bool logarithmic)
{
    // Marked as not automatic, so SpacingInUse tests the value and replaces an unusable one.
    const double inUse = SpacingInUse(AutoValue{spacing, false}, range, logarithmic);
    if (!logarithmic)
        return linearValues(range, inUse);
    std::vector<double> values = decades(range, inUse);
    // 2 to 50 holds only the power 10, so linear steps give 10, 20, 30, 40 and 50.
    if (values.size() < 2)
        return linearValues(range, AutomaticSpacing(range, false));
    return values;
}

std::vector<double> LogarithmicNumbers(const AxisRange& range, bool withSteps)
{
    const double spacing = AutomaticSpacing(range, true);
    std::vector<double> values = decades(range, spacing);
    if (withSteps && spacing == 1) {
        // Rounds down, because a decade that starts below the range can still have its 2 or 5
        // inside: 3 to 200 gives 5, 10, 20, 50, 100 and 200.
        const double lowPower = std::floor(std::log10(range.lower));
        const double highPower = std::floor(std::log10(range.upper));
        for (double power = lowPower; power <= highPower; ++power)
            for (double step : {2.0, 5.0})
                if (const double value = step * std::pow(10.0, power); insideRange(value, range))
                    values.push_back(value);
        // The steps were appended behind the powers, and the result must ascend.
        std::sort(values.begin(), values.end());
    }
    if (values.size() < 2)
        return linearValues(range, AutomaticSpacing(range, false));
    return values;
}

namespace {

// The natural logarithm will do, since toPixel divides two differences of logarithms and the base
// cancels out.
double scaled(double value, bool logarithmic)
{
    return logarithmic ? std::log(value) : value;
}

} // namespace

double AxisScale::toPixel(double value) const
{
    const double span = pixelAtUpper - pixelAtLower;
    // Written as a negation so that NaN is caught too. copysign follows the pixel direction: with
    // the lower end at 300 and the upper at 50, the result lies a million pixels beyond 300.
    if (logarithmic && !(value > 0))
        return pixelAtLower - std::copysign(1E6, span); // far outside, before the lower end
    const double lower = scaled(range.lower, logarithmic);
    // On a logarithmic axis from 1 to 100 over pixels 0 to 200, the value 10 gives 0.5 and pixel
    // 100.
    const double fraction = (scaled(value, logarithmic) - lower) / (scaled(range.upper, logarithmic) - lower);
    return pixelAtLower + fraction * span;
}

double AxisScale::toValue(double pixel) const
{
    const double fraction = (pixel - pixelAtLower) / (pixelAtUpper - pixelAtLower);
    if (!logarithmic)
        return range.lower + fraction * (range.upper - range.lower);
    // The inverse of toPixel: halfway from 1 to 100 gives 1 * 100^0.5 = 10.
    return range.lower * std::pow(range.upper / range.lower, fraction);
}

bool ClipSegment(const double a[2], const double b[2], const double low[2], const double high[2], double& t0, double& t1)
{
    t0 = 0;
    t1 = 1;
    for (int k = 0; k < 2; ++k) {
        const double delta = b[k] - a[k];
        // A negative entry means the segment enters across that edge, a positive one that it
        // leaves. From -10 to 30 in a box from 0 to 20, it enters at 10/40 = 0.25 and leaves at
        // 30/40 = 0.75.
        const double p[2] = {-delta, delta};
        const double q[2] = {a[k] - low[k], high[k] - a[k]};
        for (int side = 0; side < 2; ++side) {
            // Parallel to this edge: outside it nothing can be visible, inside it sets no limit.
            // This also avoids dividing by 0.
            if (p[side] == 0) {
                if (q[side] < 0)
                    return false;
                continue;
            }
            const double t = q[side] / p[side];
            if (p[side] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
    }
    return t0 <= t1;
}

std::vector<ChartPoint> VisibleLine(const std::vector<ChartPoint>& points, const AxisScale& x, const AxisScale& y)
{
    // Pixels may fall as values rise, while ClipSegment needs low below high.
    const double low[2] = {std::min(x.pixelAtLower, x.pixelAtUpper), std::min(y.pixelAtLower, y.pixelAtUpper)};
    const double high[2] = {std::max(x.pixelAtLower, x.pixelAtUpper), std::max(y.pixelAtLower, y.pixelAtUpper)};
    std::vector<ChartPoint> line;
    bool joined = false; // the last point written ends the previous segment
    const ChartPoint* previous = nullptr;
    double from[2] = {0, 0};
    for (const ChartPoint& point : points) {
        // A hole forgets the previous point, so no segment spans it.
        if (!IsDrawablePoint(point)) {
            previous = nullptr;
            joined = false;
            continue;
        }
        const double to[2] = {x.toPixel(point.x), y.toPixel(point.y)};
        double t0 = 0;
        double t1 = 1;
        if (previous != nullptr && ClipSegment(from, to, low, high, t0, t1)) {
            const auto at = [&](double t, const ChartPoint& end) {
                // Uncut ends are returned as they are; a trip through pixels and back would round
                // them.
                if (t == 0)
                    return *previous;
                if (t == 1)
                    return end;
                return ChartPoint{x.toValue(from[0] + t * (to[0] - from[0])), y.toValue(from[1] + t * (to[1] - from[1]))};
            };
            // A new part starts when the last segment did not end at its own point or this one
            // enters from outside. The first part gets no hole in front.
            if (!joined || t0 > 0) {
                if (!line.empty())
                    line.push_back({0, HoleValue});
                line.push_back(at(t0, point));
            }
            line.push_back(at(t1, point));
            joined = t1 == 1;
        } else {
            joined = false;
        }
        previous = &point;
        from[0] = to[0];
        from[1] = to[1];
    }
    return line;
}

NearestPoint FindNearestPoint(const GroupState& group, double pixelX, double pixelY,
                              const AxisScale& x, const AxisScale& y)
{
    NearestPoint nearest;
    double bestSquare = std::numeric_limits<double>::infinity();
    for (std::size_t s = 0; s < group.series.size(); ++s) {
        const SeriesState& series = group.series[s];
        if (series.display != SeriesDisplay::Shown)
            continue;
        for (std::size_t p = 0; p < series.points.size(); ++p) {
            const ChartPoint& point = series.points[p];
            if (!IsDrawablePoint(point))
                continue;
            const double dx = x.toPixel(point.x) - pixelX;
            const double dy = y.toPixel(point.y) - pixelY;
            const double square = dx * dx + dy * dy;
            // Squares order the points as distances do, so one root at the end is enough. On a tie
            // the earlier point stays.
            if (square < bestSquare) {
                bestSquare = square;
                nearest = {static_cast<int>(s) + 1, static_cast<int>(p) + 1, 0};
            }
        }
    }
    if (nearest.series > 0)
        nearest.distance = std::sqrt(bestSquare);
    return nearest;
}

DataExtent FindDataExtent(const ChartState& chart)
{
    DataExtent extent;
    for (const GroupState& group : chart.groups)
        for (const SeriesState& series : group.series) {
            // Hidden series still count, so hiding one does not change the extent; only excluded
            // ones are left out.
            if (series.display == SeriesDisplay::Excluded)
                continue;
            for (const ChartPoint& point : series.points) {
                if (!IsDrawablePoint(point))
                    continue;
                // The first point sets all four bounds. Starting from the zeros instead would
                // stretch data from 5 to 9 down to 0.
                if (!extent.found) {
                    extent = {true, point.x, point.x, point.y, point.y};
                    continue;
                }
                extent.xMin = std::min(extent.xMin, point.x);
                extent.xMax = std::max(extent.xMax, point.x);
                extent.yMin = std::min(extent.yMin, point.y);
                extent.yMax = std::max(extent.yMax, point.y);
            }
        }
    return extent;
}
