// The values of a surface z(x, y) over a regular grid, as the surface computation fills them
// and the 3D chart draws them. Row r runs along x, column c along y, both counted from 0;
// the row index varies fastest in memory. A hole (a point without a value) is NaN.
#pragma once

#include <cmath>
#include <limits>
#include <vector>

inline constexpr float HoleValue = std::numeric_limits<float>::quiet_NaN();

struct SurfaceGrid {
    int rows = 0;
    int columns = 0;
    std::vector<float> values; // rows * columns

    SurfaceGrid() = default;
    SurfaceGrid(int rowCount, int columnCount, float value = 0)
        : rows(rowCount), columns(columnCount), values(static_cast<size_t>(rowCount) * columnCount, value)
    {
    }
    float& at(int r, int c) { return values[static_cast<size_t>(c) * rows + r]; }
    float at(int r, int c) const { return values[static_cast<size_t>(c) * rows + r]; }
};

// The grid as the chart holds it: the values and where their rows and columns lie.
struct SurfaceGridData {
    SurfaceGrid grid;
    double rowOrigin = 0, rowStep = 1;       // x of row r: rowOrigin + r rowStep
    double columnOrigin = 0, columnStep = 1; // y of column c
    float holeValue = -99999;                // a value equal to it is a hole, as NaN is

    double x(int r) const { return rowOrigin + r * rowStep; }
    double y(int c) const { return columnOrigin + c * columnStep; }
    // NaN, an infinity and the hole value leave the point out.
    bool isHole(float z) const { return !std::isfinite(z) || z == holeValue; }
    bool isHole(int r, int c) const { return isHole(grid.at(r, c)); }
};
