#include "diagram2d/ChartScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Limits beyond this magnitude are drawn as this magnitude, so that differences stay finite.
constexpr double LargestLimit = 1E+300;
// Relative width below which two limits count as equal.
constexpr double RelativeResolution = 1E-12;
// Tolerance, in steps, for a value that lies on a range end up to rounding.
constexpr double StepTolerance = 1E-9;

double clampLimit(double value)
{
    if (!std::isfinite(value))
        return 0;
    return std::clamp(value, -LargestLimit, LargestLimit);
}

bool nearlyEqual(double a, double b)
{
    return std::fabs(b - a) <= RelativeResolution * std::max(std::fabs(a), std::fabs(b));
}

// Every spacing-th step of a linear range, starting at the first multiple of the spacing.
std::vector<double> linearValues(const AxisRange& range, double spacing)
{
    std::vector<double> values;
    const double first = std::ceil(range.lower / spacing - StepTolerance);
    for (int i = 0; i <= MaxAxisLines; ++i) {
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
        if (lower <= 0)
            lower = upper / 1000;
        if (nearlyEqual(lower, upper)) {
            lower /= 10;
            upper = std::min(upper * 10, LargestLimit * 10);
        }
        return {lower, upper};
    }
    if (nearlyEqual(lower, upper)) {
        const double widening = lower == 0 ? 1 : std::fabs(lower) * 0.1;
        lower -= widening;
        upper += widening;
    }
    return {lower, upper};
}

double AutomaticSpacing(const AxisRange& range, bool logarithmic)
{
    if (logarithmic) {
        const double decades = std::log10(range.upper) - std::log10(range.lower);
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
        const double steps = std::round(spacing.value);
        return steps < 1 || decades / steps > MaxAxisLines ? automatic : steps;
    }
    return (range.upper - range.lower) / spacing.value > MaxAxisLines ? automatic : spacing.value;
}

std::vector<double> SpacedValues(const AxisRange& range, double spacing, bool logarithmic)
{
    const double inUse = SpacingInUse(AutoValue{spacing, false}, range, logarithmic);
    if (!logarithmic)
        return linearValues(range, inUse);
    const double lowPower = std::ceil(std::log10(range.lower) - StepTolerance);
    const double highPower = std::floor(std::log10(range.upper) + StepTolerance);
    std::vector<double> values;
    for (double power = std::ceil(lowPower / inUse) * inUse;
         power <= highPower && static_cast<int>(values.size()) <= MaxAxisLines; power += inUse)
        values.push_back(std::pow(10.0, power));
    if (values.size() < 2)
        return linearValues(range, AutomaticSpacing(range, false));
    return values;
}

namespace {

double scaled(double value, bool logarithmic)
{
    return logarithmic ? std::log(value) : value;
}

} // namespace

double AxisScale::toPixel(double value) const
{
    const double span = pixelAtUpper - pixelAtLower;
    if (logarithmic && !(value > 0))
        return pixelAtLower - std::copysign(1E6, span); // far outside, before the lower end
    const double lower = scaled(range.lower, logarithmic);
    const double fraction = (scaled(value, logarithmic) - lower) / (scaled(range.upper, logarithmic) - lower);
    return pixelAtLower + fraction * span;
}

double AxisScale::toValue(double pixel) const
{
    const double fraction = (pixel - pixelAtLower) / (pixelAtUpper - pixelAtLower);
    if (!logarithmic)
        return range.lower + fraction * (range.upper - range.lower);
    return range.lower * std::pow(range.upper / range.lower, fraction);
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
            if (series.display == SeriesDisplay::Excluded)
                continue;
            for (const ChartPoint& point : series.points) {
                if (!IsDrawablePoint(point))
                    continue;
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
