#include "curves/CurvePointSort.h"

#include <algorithm>

namespace {

// Stable insertion: each point goes behind the last point of the ordered part whose key is
// not greater, which gives the order of an exchange sort that swaps neighbours only when
// the first key is strictly greater. Curves arrive nearly ordered (a few special points
// appended), so this costs little more than one pass.
template <typename Key>
void SortPoints(int count, CurvePointList& points, Key key)
{
    const int last = std::min<int>(count, static_cast<int>(points.size()) - 1);
    if (last < 2)
        return;
    const auto first = points.begin() + 1;
    const auto end = first + last;
    for (auto it = first + 1; it != end; ++it) {
        if (!(key(*it) < key(*(it - 1))))
            continue; // already in place
        const CurvePoint moving = *it;
        const auto place = std::upper_bound(first, it, moving, [key](const CurvePoint& a, const CurvePoint& b) {
            return key(a) < key(b);
        });
        std::move_backward(place, it, it + 1);
        *place = moving;
    }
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
