// One point of a hand-over list: the 16-byte record that editors, the fitting window and the
// polytropic link pass to the 2D window. Lists keep their points from element 1 on; element
// 0 carries the point count in x where the writer says so.
#pragma once

#include <vector>

struct XYPoint {
    float x = 0;
    float y = 0;
    float Off = 0;   // -1 inactive (left out of fits and charts), 0 active
    float Spare = 0; // a fourth value: the curve's extra quantity, unused by most lists
};

// True when the point takes part (its off flag is not -1).
inline bool IsActive(const XYPoint& p)
{
    return p.Off != -1.0f;
}

// The hand-over list through which the editors, the fitting window and the polytropic link
// give the 2D window a curve or a point set. Element 0: the point count in x and, for a
// curve, the codes of its extra quantities (minus 1 T, 2 p, 3 v) in Off and Spare; elements
// 1..count the points, for a curve with the extra quantities' values in Off and Spare.
inline std::vector<XYPoint> XYPoints;
