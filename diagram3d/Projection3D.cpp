/*
 * Turns grid data into what a painter needs: ranges, cube coordinates, screen points, a painting
 * order and tick values. A data point passes through CubeMapping into the cube and then through
 * CubeProjection, whose constructor fixes the rotation matrix, centre and scale once, so a changed
 * view needs a new object. CellsBackToFront joins both steps to sort the cells by depth. The
 * mapping divides by the spans of its ranges, so these should come from UsableRange or otherwise
 * not be empty.
 */
#include "diagram3d/Projection3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// Half the cube's extent that the chart area must hold: its half base diagonal across, its
// half space diagonal upright, so that rotating never changes the size.
constexpr double HalfWidthOfCube = 0.7071067811865476;
constexpr double HalfHeightOfCube = 0.8660254037844386;
constexpr double AreaUsed = 0.8; // the rest is left to the axis numbers and titles

} // namespace

// With the default angles (45, 30, 0) the rows come out as right (0.71, -0.71, 0), up (0.35, 0.35,
// 0.87) and towards the viewer (-0.61, -0.61, 0.5).
CubeProjection::CubeProjection(const View3D& view, const PlotRect& area)
{
    const double theta = Radians(view.rotation), phi = Radians(view.elevation), psi = Radians(view.roll);
    const double ct = std::cos(theta), st = std::sin(theta), cp = std::cos(phi), sp = std::sin(phi);
    // The base plane turned by the rotation; then the line of sight raised by the elevation:
    // right (1, 0, 0), up (0, sin, cos), towards the viewer (0, -cos, sin) in the turned frame.
    const std::array<double, 3> right{ct, -st, 0};
    const std::array<double, 3> turnedY{st, ct, 0};
    std::array<double, 3> up{}, towards{};
    for (int k = 0; k < 3; ++k) {
        const double z = k == 2 ? 1 : 0;
        up[k] = turnedY[k] * sp + z * cp;
        towards[k] = -turnedY[k] * cp + z * sp;
    }
    // The roll turns the screen axes about the line of sight.
    const double cr = std::cos(psi), sr = std::sin(psi);
    for (int k = 0; k < 3; ++k) {
        rotation_[0][k] = right[k] * cr - up[k] * sr;
        rotation_[1][k] = right[k] * sr + up[k] * cr;
        rotation_[2][k] = towards[k];
    }
    // The shift is added outside the scaling, so it stays the same number of pixels at any scale.
    centreX_ = area.left + area.width / 2 + view.shiftX;
    centreY_ = area.top + area.height / 2 + view.shiftY;
    // Half the area over half the cube's extent, for the tighter direction. An area of 500 x 300
    // gives min(707, 346) / 2 = 173, and 0.8 of it leaves 138.6 pixels per cube unit at scale 1.
    const double fit = std::min(area.width / HalfWidthOfCube, area.height / HalfHeightOfCube) / 2;
    // An area of negative size gives 0 here rather than a mirrored picture.
    pixelsPerUnit_ = std::max(fit, 0.0) * AreaUsed * view.scale;
}

Vec3 CubeProjection::toViewer(const Vec3& d) const
{
    auto row = [&](int i) { return rotation_[i][0] * d.x + rotation_[i][1] * d.y + rotation_[i][2] * d.z; };
    return {row(0), row(1), row(2)};
}

ScreenPoint CubeProjection::project(const Vec3& cube) const
{
    const Vec3 v = toViewer(cube);
    // Screen y runs downwards, hence the minus; depth stays in cube units, unaffected by the
    // scale.
    return {centreX_ + pixelsPerUnit_ * v.x, centreY_ - pixelsPerUnit_ * v.y, v.z};
}

AxisRange UsableRange(double min, double max)
{
    if (!std::isfinite(min) || !std::isfinite(max))
        return {};
    if (max > min)
        return {min, max};
    // One percent of the minimum to either side: 200 to 200 becomes 198 to 202, while 0 to 0
    // becomes -1 to 1.
    const double widening = min == 0 ? 1 : std::fabs(min) * 0.01;
    return {min - widening, min + widening};
}

AxisRange ValueRange(const SurfaceGridData& data)
{
    bool any = false;
    double lo = 0, hi = 0;
    for (float z : data.grid.values) {
        if (data.isHole(z))
            continue;
        // The first value that is not a hole replaces the starting 0, which would otherwise count
        // as data.
        lo = any ? std::min<double>(lo, z) : z;
        hi = any ? std::max<double>(hi, z) : z;
        any = true;
    }
    return any ? UsableRange(lo, hi) : AxisRange{};
}

double CubeMapping::cubeZ(double zv) const
{
    // In a range of 0 to 10, 2.5 lands at -0.25 and 12 is held at 0.5.
    return std::clamp((zv - z.min) / z.span() - 0.5, -0.5, 0.5);
}

Vec3 CubeMapping::toCube(double xv, double yv, double zv) const
{
    return {std::clamp((xv - x.min) / x.span() - 0.5, -0.5, 0.5), std::clamp((yv - y.min) / y.span() - 0.5, -0.5, 0.5),
            cubeZ(zv)};
}

std::array<Vec3, 4> CellCorners(const SurfaceGridData& data, const CubeMapping& map, int r, int c)
{
    auto corner = [&](int i, int j) { return map.toCube(data.x(i), data.y(j), data.grid.at(i, j)); };
    // Rows run along x and columns along y. Neighbours in the list share an edge, so the four
    // points can be joined in turn without crossing.
    return {corner(r, c), corner(r + 1, c), corner(r + 1, c + 1), corner(r, c + 1)};
}

std::vector<GridCell> CellsBackToFront(const SurfaceGridData& data, const CubeMapping& map,
                                       const CubeProjection& projection)
{
    std::vector<GridCell> cells;
    const SurfaceGrid& g = data.grid;
    for (int c = 0; c + 1 < g.columns; ++c)
        for (int r = 0; r + 1 < g.rows; ++r) {
            // Tested before the corners are computed, so a hole's marker value does not enter the
            // depth.
            if (data.isHole(r, c) || data.isHole(r + 1, c) || data.isHole(r, c + 1) || data.isHole(r + 1, c + 1))
                continue;
            Vec3 centre;
            for (const Vec3& p : CellCorners(data, map, r, c)) {
                centre.x += p.x / 4;
                centre.y += p.y / 4;
                centre.z += p.z / 4;
            }
            cells.push_back({r, c, projection.toViewer(centre).z});
        }
    // Stable, so cells of equal depth keep their column and row order.
    std::stable_sort(cells.begin(), cells.end(), [](const GridCell& a, const GridCell& b) { return a.depth < b.depth; });
    return cells;
}

std::vector<double> AxisTicks(const AxisRange& range, int maxCount)
{
    std::vector<double> ticks;
    // Written as a negation so that a NaN span is refused too.
    if (maxCount < 1 || !(range.span() > 0))
        return ticks;
    const double rough = range.span() / maxCount;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    // Used when rough exceeds 5 * magnitude. For 0 to 7 with maxCount 5, rough is 1.4, so the step
    // is 2 and the ticks are 0, 2, 4, 6.
    double step = 10 * magnitude;
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * magnitude >= rough) {
            step = factor * magnitude;
            break;
        }
    // The small tolerance keeps a tick at the minimum when the division rounds slightly above a
    // whole number.
    const double first = std::ceil(range.min / step - 1e-9);
    for (int k = 0; k <= maxCount; ++k) {
        const double tick = (first + k) * step;
        if (tick > range.max + step * 1e-9)
            break;
        // Rounding residue near zero becomes a plain 0, so it is not labelled as a tiny number.
        ticks.push_back(std::fabs(tick) < step * 1e-9 ? 0 : tick);
    }
    return ticks;
}
