// Contour lines and colour zones of a surface, cell by cell: the levels that divide the z
// range, the pieces of a level line inside a cell, and a cell (or any polygon) cut into
// the parts that lie between neighbouring levels. Plain functions, no widgets; points are
// in any frame whose z is the value the levels cut (the chart uses cube coordinates).
#pragma once

#include "diagram3d/Projection3D.h"

#include <array>
#include <utility>
#include <vector>

// levelCount zones of equal height between zMin and zMax: the levelCount - 1 levels that
// separate them, ascending (none for a count below 2 or an empty range).
std::vector<double> ContourLevels(double zMin, double zMax, int levelCount);

// The zone of a value: the number of levels at or below it (0 to levels.size()).
int ZoneOf(double z, const std::vector<double>& levels);

// Where the level crosses the cell's edges, linear along each edge, joined in pairs (none,
// one or two segments; a saddle is split by the mean of the corners).
using Segment3 = std::pair<Vec3, Vec3>;
std::vector<Segment3> ContourSegments(const std::array<Vec3, 4>& cell, double level);

// A polygon cut at the levels: each piece with the zone it lies in.
struct ZonePiece {
    int zone = 0;
    std::vector<Vec3> polygon;
};
std::vector<ZonePiece> ZonePieces(const std::vector<Vec3>& polygon, const std::vector<double>& levels);
