#include "curves/CurvePointSort.h"

#include <algorithm>

namespace {

// Points with equal keys keep their order, as an exchange sort that swaps neighbours only
// when the first key is strictly greater leaves them. Most curves arrive already in order,
// or swept from high to low in strictly falling order: those cost one pass (and a reversal)
// instead of a merge sort.
template <typename Key>
void SortPoints(int count, CurvePointList& points, Key key)
{
    const int last = std::min<int>(count, static_cast<int>(points.size()) - 1);
    if (last < 2)
        return;
    const auto first = points.begin() + 1;
    const auto end = first + last;
    const auto before = [key](const CurvePoint& a, const CurvePoint& b) { return key(a) < key(b); };
    const auto notAfter = [key](const CurvePoint& a, const CurvePoint& b) { return !(key(b) < key(a)); };
    if (std::is_sorted(first, end, before))
        return;
    // Strictly falling: no equal keys whose order a reversal could change.
    if (std::adjacent_find(first, end, notAfter) == end)
        std::reverse(first, end);
    else
        std::stable_sort(first, end, before);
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
