/*
 * Cuts surface cells and polygons at z levels by linear interpolation along their edges.
 * ContourLevels supplies the ascending levels that ZoneOf and ZonePieces rely on, while
 * ContourSegments takes one level at a time. Lines and zone borders share one crossing formula, so
 * both meet an edge at the same height.
 */
#include "diagram3d/ContourGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The point of edge a-b at height level (a and b on either side of it).
Vec3 Crossing(const Vec3& a, const Vec3& b, double level)
{
    // Callers pass only edges with a.z != b.z, so the divisor is not zero. For heights 2 and 6 and
    // level 3, t is 0.25.
    const double t = (level - a.z) / (b.z - a.z);
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), level};
}

// The part of the polygon at or above the level (above = true) or at or below it.
std::vector<Vec3> ClippedAt(const std::vector<Vec3>& polygon, double level, bool above)
{
    // Both tests include the level itself, so a corner on it belongs to the pieces on both sides
    // and no gap opens.
    auto inside = [&](const Vec3& p) { return above ? p.z >= level : p.z <= level; };
    std::vector<Vec3> out;
    for (size_t k = 0; k < polygon.size(); ++k) {
        const Vec3& a = polygon[k];
        const Vec3& b = polygon[(k + 1) % polygon.size()];
        if (inside(a))
            out.push_back(a);
        if (inside(a) != inside(b) && a.z != b.z)
            out.push_back(Crossing(a, b, level));
    }
    return out;
}

} // namespace

std::vector<double> ContourLevels(double zMin, double zMax, int levelCount)
{
    std::vector<double> levels;
    // The negated comparison also turns away a NaN limit.
    if (levelCount < 2 || !(zMax > zMin) || !std::isfinite(zMax - zMin))
        return levels;
    const double step = (zMax - zMin) / levelCount;
    for (int k = 1; k < levelCount; ++k)
        levels.push_back(zMin + k * step);
    return levels;
}

int ZoneOf(double z, const std::vector<double>& levels)
{
    // For levels 10 and 20, 9 lies in zone 0, 10 in zone 1 and 25 in zone 2.
    return static_cast<int>(std::upper_bound(levels.begin(), levels.end(), z) - levels.begin());
}

std::vector<Segment3> ContourSegments(const std::array<Vec3, 4>& cell, double level)
{
    auto above = [&](int k) { return cell[k % 4].z >= level; };
    std::array<Vec3, 4> crossing{};
    std::array<bool, 4> crossed{};
    int count = 0;
    for (int k = 0; k < 4; ++k) {
        // Around a closed cell the side changes an even number of times, so count ends as 0, 2 or
        // 4.
        crossed[k] = above(k) != above(k + 1);
        if (crossed[k]) {
            crossing[k] = Crossing(cell[k], cell[(k + 1) % 4], level);
            ++count;
        }
    }
    if (count == 2) {
        std::vector<Vec3> ends;
        for (int k = 0; k < 4; ++k)
            if (crossed[k])
                ends.push_back(crossing[k]);
        return {{ends[0], ends[1]}};
    }
    if (count != 4)
        return {};
    // A saddle: the side of the cell's mean decides which corners the lines cut off.
    const double mean = (cell[0].z + cell[1].z + cell[2].z + cell[3].z) / 4;
    // Corners 1, 0, 1, 0 at level 0.4 have the mean 0.5, on corner 0's side, so the lines cut off
    // the low corners 1 and 3.
    if ((mean >= level) == above(0))
        return {{crossing[0], crossing[1]}, {crossing[2], crossing[3]}}; // around corners 1 and 3
    return {{crossing[3], crossing[0]}, {crossing[1], crossing[2]}};     // around corners 0 and 2
}

std::vector<ZonePiece> ZonePieces(const std::vector<Vec3>& polygon, const std::vector<double>& levels)
{
    if (polygon.empty())
        return {};
    const auto [lowest, highest] = std::minmax_element(polygon.begin(), polygon.end(),
                                                       [](const Vec3& a, const Vec3& b) { return a.z < b.z; });
    const int first = ZoneOf(lowest->z, levels), last = ZoneOf(highest->z, levels);
    if (first == last)
        return {{first, polygon}};
    std::vector<ZonePiece> pieces;
    for (int zone = first; zone <= last; ++zone) {
        std::vector<Vec3> piece = polygon;
        if (zone > 0)
            piece = ClippedAt(piece, levels[zone - 1], true);
        if (zone < static_cast<int>(levels.size()))
            piece = ClippedAt(piece, levels[zone], false);
        // A polygon that only touches a level with one corner or edge leaves fewer than three
        // points there, which is no area.
        if (piece.size() >= 3)
            pieces.push_back({zone, std::move(piece)});
    }
    return pieces;
}
