#include "curves/CurvePointSort.h"

#include <algorithm>

namespace {

// Points with equal keys keep their order, as an exchange sort that swaps neighbours only
// when the first key is strictly greater leaves them. Most curves arrive in order, in order
// but for a few points appended at the end (the saturated states of an isotherm), or swept
// from high to low in strictly falling order: those cost a pass or two (a reversal, a merge
// of the sorted tail) instead of a full merge sort.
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
    const auto inOrderUpTo = std::is_sorted_until(first, end, before);
    if (inOrderUpTo == end)
        return;
    // Strictly falling: no equal keys whose order a reversal could change.
    if (inOrderUpTo == first + 1 && std::adjacent_find(first, end, notAfter) == end) {
        std::reverse(first, end);
        return;
    }
    // The merge keeps the points of the ordered part before the later ones of equal key.
    std::stable_sort(inOrderUpTo, end, before);
    std::inplace_merge(first, inOrderUpTo, end, before);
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
