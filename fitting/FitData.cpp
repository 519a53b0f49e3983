/*
 * Defines the shared fitting data and counts points; lists start with one element because element
 * 0 is not a point.
 */
#include "fitting/FitData.h"

#include <algorithm>

std::vector<XYPoint> FitPts(1);
int FitInactiveCount = 0;
int FitDataSource = 0;
int FitModel = 0;
int CalcDirection = 0;

std::vector<double> SplineX(1);
std::vector<double> SplineY(1);
SplineCoefficients SplineCoef;
double SplineSm = 0;
int SplineEvalMode = 0;

int FitSetup::pointCount() const
{
    // For an empty Pts the size minus one is -1; the inner max keeps the upper bound of clamp at
    // 0.
    return std::clamp(NPts, 0, std::max(0, static_cast<int>(Pts.size()) - 1));
}

int FitSetup::activeCount() const
{
    int count = 0;
    for (int i = 1; i <= pointCount(); ++i)
        count += IsActive(Pts[i]) ? 1 : 0;
    return count;
}
