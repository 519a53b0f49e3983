#include "curves/CurvePointSort.h"

#include <algorithm>

namespace {

// A stable merge sort: points with equal keys keep their order, as an exchange sort that
// swaps neighbours only when the first key is strictly greater leaves them. Curves swept
// from high to low x arrive in reverse order, which an insertion would move point by point.
template <typename Key>
void SortPoints(int count, CurvePointList& points, Key key)
{
    const int last = std::min<int>(count, static_cast<int>(points.size()) - 1);
    if (last < 2)
        return;
    const auto first = points.begin() + 1;
    std::stable_sort(first, first + last, [key](const CurvePoint& a, const CurvePoint& b) { return key(a) < key(b); });
}

} // namespace

void SortPointsByX(int count, CurvePointList& points)
{
    SortPoints(count, points, [](const CurvePoint& q) { return q.x; });
}

void SortPointsByY(int count, CurvePointList& points)
{
    SortPoints(count, points, [](const CurvePoint& q) { return q.y; });
}
