#include "curves/CurveBuilder.h"


CurveBuilder::CurveBuilder(const DiagramInfo& diagram_, CurvePointList& points_, double T_, double p_, double v_,
                           std::string& message_, bool& allOutside_, int& status_)
    : diagram(diagram_), points(points_), message(message_), allOutside(allOutside_), status(status_), T(T_), p(p_),
      v(v_)
{
}

bool CurveBuilder::appendChecked(double x, double y)
{
    if (!(std::fabs(x) <= MaxSingle && std::fabs(y) <= MaxSingle))
        return false; // a NaN or infinity never reaches the chart
    throw CurveFault("Overflow");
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
