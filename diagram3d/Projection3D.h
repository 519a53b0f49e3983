// The geometry of the 3D chart: data coordinates mapped into the plot cube, the cube seen
// under the view angles and projected orthographically onto the chart, the order in which
// the surface's cells are painted, and the ticks of an axis. Plain functions, no widgets.
//
// Cube coordinates run from -0.5 to 0.5 along each axis (x, y on the base plane, z up).
// Screen coordinates are pixels of the chart, y downwards; depth grows towards the viewer.
#pragma once

#include "diagram3d/SurfaceGrid.h"

#include <array>
#include <vector>

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

struct ScreenPoint {
    double x = 0, y = 0;
    double depth = 0;
};

// Angles in degrees: rotation about the vertical axis, elevation of the line of sight above
// the base plane, roll about the line of sight; scale enlarges about the centre of the
// chart area; the shift moves the picture, in pixels.
struct View3D {
    double rotation = 45;
    double elevation = 30;
    double roll = 0;
    double scale = 1;
    double shiftX = 0, shiftY = 0;
};

// A rectangle of the chart, in pixels.
struct PlotRect {
    double left = 0, top = 0, width = 0, height = 0;
    bool contains(double x, double y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

class CubeProjection {
public:
    // The cube fills the area's smaller side at scale 1 whatever the angles.
    CubeProjection(const View3D& view, const PlotRect& area);
    ScreenPoint project(const Vec3& cube) const;
    // A direction of the cube in the viewer's frame: x right, y up, z towards the viewer.
    Vec3 toViewer(const Vec3& direction) const;
    double pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    std::array<std::array<double, 3>, 3> rotation_{}; // rows: screen right, screen up, towards the viewer
    double centreX_ = 0, centreY_ = 0;
    double pixelsPerUnit_ = 1;
};

// A usable axis range: non-finite limits become 0 and 1, and a range that is empty or
// reversed is widened around its minimum, so that a division by the span is always defined.
struct AxisRange {
    double min = 0, max = 1;
    double span() const { return max - min; }
};
AxisRange UsableRange(double min, double max);
// The finite values of the grid from their minimum to their maximum (0 to 1 without any).
AxisRange ValueRange(const SurfaceGridData& data);

// Data coordinates to cube coordinates; values beyond a range lie on the cube's face.
struct CubeMapping {
    AxisRange x, y, z;
    Vec3 toCube(double xv, double yv, double zv) const;
    double cubeZ(double zv) const;
};

// A cell of the grid between rows r, r + 1 and columns c, c + 1.
struct GridCell {
    int r = 0, c = 0;
    double depth = 0; // of its centre
};
// The cells without a hole at any corner, farthest first.
std::vector<GridCell> CellsBackToFront(const SurfaceGridData& data, const CubeMapping& map,
                                       const CubeProjection& projection);
// The corners of a cell in cube coordinates, in order around it.
std::array<Vec3, 4> CellCorners(const SurfaceGridData& data, const CubeMapping& map, int r, int c);

// Round tick values inside [min, max], at most maxCount of them (a 1, 2 or 5 step).
std::vector<double> AxisTicks(const AxisRange& range, int maxCount);
