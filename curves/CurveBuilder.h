// The working state of one CalcCurve call as the curve cases see it: the request, the axis
// steps, the point list with its strict range test, and the sweep over an axis.
#pragma once

#include "curves/CurveGenerator.h"
#include "curves/DiagramTypes.h"

#include <cmath>
#include <limits>
#include <string>

// Which bounds of the axis range a point is tested against before it may clear AllOutside.
enum class RangeTest { Full, XOnly, None };

class CurveBuilder {
public:
    CurveBuilder(const DiagramInfo& diagram, CurvePointList& points, double T, double p, double v,
                 std::string& message, bool& allOutside, int& status);

    const DiagramInfo& diagram;
    const DiagramTypeInfo* const type; // the diagram's type, looked up once; nullptr: unknown
    CurvePointList& points;
    std::string& message;
    bool& allOutside;
    int& status;
    const double T, p, v;   // curve parameters, K, kPa, m^3/kmol
    double stepX = 0;       // axis span / PointsPerCurve
    double stepY = 0;
    std::string vpCode;     // code of the selected vapour-pressure equation
    int sectionMarker = 0;  // written into the header's Z1 at the end
    int engineErr = 0;      // the engine error flag of the call

    const AxisLimits& range() const { return diagram.AxisRange; }
    int count() const { return static_cast<int>(points.size()) - 1; }

    // Appends a point unless x or y is not a finite single-precision number; a finite
    // point may clear AllOutside by the range test. Returns whether the point was taken.
    // The store holds at most 32767 points: a point beyond them is refused and the curve
    // counts as cut short.
    bool append(double x, double y, double z1, double z2 = 0, RangeTest test = RangeTest::Full)
    {
        if (!(std::fabs(x) <= MaxSingle && std::fabs(y) <= MaxSingle) || count() >= MaxPointCount)
            return appendRefused(x, y);
        // filled in place: a record built aside and copied in costs a stalled wide load
        CurvePoint& point = points.emplace_back();
        point.x = static_cast<float>(x);
        point.y = static_cast<float>(y);
        point.Z1 = Marker(z1);
        point.Z2 = Marker(z2);
        if (allOutside && test != RangeTest::None)
            rangeTest(point, test);
        return true;
    }
    // Element 0: the point count and the section marker.
    void writeHeader();
    // The end of the cases that finish through the all-outside check: status 10 when no
    // point lies inside and no other status was set.
    void allOutsideCheck();

    // The step of a sweep from `from` to `to`, made coarser where the sweep would ask for
    // more points (pointsPerStep at each step) than the store has room for, keeping a
    // reserve for the points a case adds after its sweeps. A zoomed axis far from where a
    // sweep starts asks for that many.
    double fittedStep(double from, double to, double step, int pointsPerStep = 1) const;
    // Sweep (below) with the fitted step.
    template <typename Body>
    void sweep(double from, double to, double step, Body body, int pointsPerStep = 1)
    {
        sweepWithStep(from, to, fittedStep(from, to, step, pointsPerStep), body);
    }
    // Sweep with the step as it is; a sweep that its step limit ends marks the curve cut short.
    template <typename Body>
    void sweepWithStep(double from, double to, double step, Body body);
    // A limit of steps or of points ended the curve before its end.
    void markCutShort() { cutShort = true; }
    // The status of a curve cut short: CurveStopped unless the status already refuses the
    // curve.
    void reportCutShort();

private:
    static constexpr int MaxPointCount = 32767; // the point count is a 16-bit number
    static constexpr int ReservedPoints = 1024; // for the points cases add after a sweep
    static constexpr double MaxSingle = std::numeric_limits<float>::max();
    static float Marker(double z) { return std::fabs(z) <= MaxSingle ? static_cast<float>(z) : 0.0f; }
    // The rare paths of append: a point that is no finite single, or one too many.
    bool appendRefused(double x, double y);
    void rangeTest(const CurvePoint& point, RangeTest test);
    bool cutShort = false;
};

// At most this many steps in any sweep of a curve case.
constexpr long MaxSweepSteps = 200000;

// A counted loop from `from` to `to` (inclusive) in steps of `step`, of either sign, as a
// For loop runs it, but with x = start + n step so that rounding does not lose the last
// grid point: the body may move x (the next steps count from there) and returns false to
// end the loop. A zero or non-finite step, or a step too small to move x, ends it. Returns
// false when MaxSweepSteps passes ended it before its end.
template <typename Body>
bool Sweep(double from, double to, double step, Body body)
{
    if (step == 0 || !std::isfinite(step) || !std::isfinite(from) || !std::isfinite(to))
        return true;
    const double slack = 1e-9 * std::fabs(step); // rounding of start + n step
    double start = from;
    long n = 0;
    for (long pass = 0; pass < MaxSweepSteps; ++pass, ++n) {
        double x = start + n * step;
        if (step > 0 ? x > to + slack : x < to - slack)
            return true;
        const double planned = x;
        if (!body(x))
            return true;
        if (x != planned) {
            start = x;
            n = 0;
        }
        if (start + (n + 1) * step == x)
            return true;
    }
    return false;
}

template <typename Body>
void CurveBuilder::sweepWithStep(double from, double to, double step, Body body)
{
    if (!Sweep(from, to, step, body))
        markCutShort();
}
