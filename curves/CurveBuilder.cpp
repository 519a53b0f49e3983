/*
 * Keeps a curve's point list within its capacity and settles the status a curve ends with. append
 * hands refused points to appendRefused and tests accepted ones with rangeTest while allOutside
 * still holds; a sweep takes its step from fittedStep before it starts. reportCutShort runs after
 * the curve case, so it may replace the status allOutsideCheck has set.
 */
#include "curves/CurveBuilder.h"

#include <algorithm>
#include <cmath>

CurveBuilder::CurveBuilder(const DiagramInfo& diagram_, CurvePointList& points_, double T_, double p_, double v_,
                           std::string& message_, bool& allOutside_, int& status_)
    : diagram(diagram_), type(FindDiagramType(diagram_.DiagramType)), points(points_), message(message_),
      allOutside(allOutside_), status(status_), T(T_), p(p_), v(v_)
{
}

bool CurveBuilder::appendRefused(double x, double y)
{
    // a NaN or infinity never reaches the chart; a full store cuts the curve short
    if (std::fabs(x) <= MaxSingle && std::fabs(y) <= MaxSingle)
        markCutShort();
    return false;
}

double CurveBuilder::fittedStep(double from, double to, double step, int pointsPerStep) const
{
    const double span = std::fabs(to - from);
    if (step == 0 || !std::isfinite(step) || !std::isfinite(span) || pointsPerStep < 1)
        return step;
    // The lower bound keeps mostSteps at 1 or more when the store is full, so the division below
    // stays finite. With no points yet and one per step, room is 32767 - 1024 = 31743; a span of
    // 1000 at step 0.01 would need 100000 steps and gets about 0.0315 instead.
    const double room = std::max(MaxPointCount - ReservedPoints - count(), pointsPerStep);
    const double mostSteps = std::floor(room / pointsPerStep);
    if (span / std::fabs(step) <= mostSteps)
        return step;
    return std::copysign(span / mostSteps, step);
}

void CurveBuilder::reportCutShort()
{
    const bool drawn = status == CurveStatusCode::Ok || status == CurveStatusCode::BelowTriplePoint ||
                       status == CurveStatusCode::AllPointsOutside;
    if (cutShort && drawn)
        status = CurveStatusCode::CurveStopped;
}

void CurveBuilder::rangeTest(const CurvePoint& point, RangeTest test)
{
    const AxisLimits& r = range();
    const bool insideX = r.XMin < point.x && point.x < r.XMax;
    const bool insideY = r.YMin < point.y && point.y < r.YMax;
    if (insideX && (test == RangeTest::XOnly || insideY))
        allOutside = false;
}

void CurveBuilder::writeHeader()
{
    if (points.empty())
        points.emplace_back();
    points[0].x = static_cast<float>(count());
    points[0].Z1 = static_cast<float>(sectionMarker);
}

void CurveBuilder::allOutsideCheck()
{
    if (allOutside && status == CurveStatusCode::Ok)
        status = CurveStatusCode::AllPointsOutside;
}
