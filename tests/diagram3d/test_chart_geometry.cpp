// The plain geometry of the 3D chart and the window's layout arithmetic, against hand
// calculation.
#include "diagram3d/ContourGeometry.h"
#include "diagram3d/Graph3DLayout.h"
#include "diagram3d/Projection3D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const PlotRect Area{0, 0, 400, 300};

} // namespace

TEST(ContourGeometry, LevelLineOfAPlaneCrossesEveryCellEdgeOnTheLine)
{
    // The plane z = x + y over cells of 0.25 on [0, 1]^2.
    constexpr double h = 0.25;
    auto corner = [](double x, double y) { return Vec3{x, y, x + y}; };
    for (double level : {0.1, 0.5, 1.0, 1.3, 1.9}) {
        int crossings = 0;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                const double x = r * h, y = c * h;
                const std::array<Vec3, 4> cell{corner(x, y), corner(x + h, y), corner(x + h, y + h), corner(x, y + h)};
                for (const Segment3& s : ContourSegments(cell, level))
                    for (const Vec3& p : {s.first, s.second}) {
                        ++crossings;
                        EXPECT_NEAR(p.x + p.y, level, 1e-12);
                        EXPECT_DOUBLE_EQ(p.z, level);
                        const bool onEdge = std::fabs(p.x - x) < 1e-12 || std::fabs(p.x - x - h) < 1e-12 ||
                                            std::fabs(p.y - y) < 1e-12 || std::fabs(p.y - y - h) < 1e-12;
                        EXPECT_TRUE(onEdge) << p.x << " " << p.y;
                    }
            }
        EXPECT_GT(crossings, 0) << level;
    }
}

TEST(ContourGeometry, SaddleIsSplitByTheMeanOfTheCorners)
{
    // Corners 0 and 2 high, 1 and 3 low; the mean 0.5 lies above level 0.4.
    const std::array<Vec3, 4> cell{{{0, 0, 1}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}}};
    const auto high = ContourSegments(cell, 0.4);
    ASSERT_EQ(high.size(), 2u);
    // Each segment cuts off one low corner: its two ends are at distance 0.4 from that corner.
    for (const Segment3& s : high) {
        const bool nearCorner1 = std::fabs(s.first.x - 1) + std::fabs(s.first.y) < 0.61;
        const bool nearCorner3 = std::fabs(s.first.x) + std::fabs(s.first.y - 1) < 0.61;
        EXPECT_TRUE(nearCorner1 || nearCorner3);
    }
    EXPECT_EQ(ContourSegments(cell, 1.5).size(), 0u);
    EXPECT_EQ(ContourSegments(cell, 0.6).size(), 2u); // the mean lies below: corners 0 and 2 cut off
}

TEST(ContourGeometry, LevelsDivideTheRangeIntoEqualZones)
{
    const auto levels = ContourLevels(0, 10, 4);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_DOUBLE_EQ(levels[0], 2.5);
    EXPECT_DOUBLE_EQ(levels[2], 7.5);
    EXPECT_TRUE(ContourLevels(5, 5, 25).empty());
    EXPECT_TRUE(ContourLevels(0, 1, 1).empty());
    EXPECT_EQ(ZoneOf(-1, levels), 0);
    EXPECT_EQ(ZoneOf(2.5, levels), 1);
    EXPECT_EQ(ZoneOf(9, levels), 3);
}

TEST(ContourGeometry, ZonePiecesCoverTheCellWithoutOverlap)
{
    // A unit square with z = x cut at 0.25, 0.5, 0.75: four strips of area 0.25 each.
    const std::vector<Vec3> square{{0, 0, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 0}};
    const auto pieces = ZonePieces(square, {0.25, 0.5, 0.75});
    ASSERT_EQ(pieces.size(), 4u);
    for (size_t k = 0; k < pieces.size(); ++k) {
        EXPECT_EQ(pieces[k].zone, static_cast<int>(k));
        double area = 0; // shoelace in x-y
        const auto& p = pieces[k].polygon;
        for (size_t i = 0; i < p.size(); ++i)
            area += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
        EXPECT_NEAR(std::fabs(area) / 2, 0.25, 1e-12);
        for (const Vec3& v : p) {
            EXPECT_GE(v.z, 0.25 * k - 1e-12);
            EXPECT_LE(v.z, 0.25 * (k + 1) + 1e-12);
        }
    }
    EXPECT_EQ(ZonePieces(square, {2.0}).size(), 1u); // all in zone 0
}

TEST(Projection3D, TopViewPutsTheAxesAlongTheScreen)
{
    View3D view;
    view.rotation = 0;
    view.elevation = 90;
    const CubeProjection p(view, Area);
    const ScreenPoint centre = p.project({0, 0, 0});
    EXPECT_DOUBLE_EQ(centre.x, 200);
    EXPECT_DOUBLE_EQ(centre.y, 150);
    const ScreenPoint xEnd = p.project({0.5, 0, 0}), yEnd = p.project({0, 0.5, 0});
    EXPECT_GT(xEnd.x, centre.x);           // x to the right
    EXPECT_NEAR(xEnd.y, centre.y, 1e-9);
    EXPECT_LT(yEnd.y, centre.y);           // y up the screen
    EXPECT_NEAR(yEnd.x, centre.x, 1e-9);
    EXPECT_GT(p.project({0, 0, 0.5}).depth, centre.depth); // the top is nearer
}

TEST(Projection3D, SideViewShowsZUpAndScaleAndShiftMoveThePicture)
{
    View3D view;
    view.rotation = 0;
    view.elevation = 0;
    const CubeProjection side(view, Area);
    EXPECT_LT(side.project({0, 0, 0.5}).y, 150);
    EXPECT_NEAR(side.project({0, 0.5, 0}).y, 150, 1e-9); // depth only
    EXPECT_LT(side.project({0, 0.5, 0}).depth, side.project({0, -0.5, 0}).depth);
    view.scale = 2;
    view.shiftX = 10;
    const CubeProjection moved(view, Area);
    EXPECT_NEAR(moved.project({0.5, 0, 0}).x - 210, 2 * (side.project({0.5, 0, 0}).x - 200), 1e-9);
    // The size does not change with the rotation: the cube fits whatever the angles.
    EXPECT_DOUBLE_EQ(side.pixelsPerUnit(), CubeProjection(View3D{}, Area).pixelsPerUnit());
}

TEST(Projection3D, CellsAreOrderedBackToFrontAndHolesLeftOut)
{
    // 3 x 3 points, flat: seen from the front (rotation 0, elevation 30) the cells of the
    // last column (largest y, farthest) come first.
    SurfaceGridData d;
    d.grid = SurfaceGrid(3, 3, 0.5f);
    const CubeMapping map{{0, 2}, {0, 2}, {0, 1}};
    View3D view;
    view.rotation = 0;
    const CubeProjection p(view, Area);
    const auto cells = CellsBackToFront(d, map, p);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].c, 1);
    EXPECT_EQ(cells[1].c, 1);
    EXPECT_EQ(cells[2].c, 0);
    EXPECT_EQ(cells[3].c, 0);
    for (size_t k = 1; k < cells.size(); ++k)
        EXPECT_LE(cells[k - 1].depth, cells[k].depth);
    d.grid.at(1, 1) = HoleValue; // the centre point belongs to all four cells
    EXPECT_TRUE(CellsBackToFront(d, map, p).empty());
    d.grid.at(1, 1) = d.holeValue;
    EXPECT_TRUE(CellsBackToFront(d, map, p).empty());
    d.grid.at(1, 1) = 0.5f;
    d.grid.at(0, 0) = HoleValue;
    EXPECT_EQ(CellsBackToFront(d, map, p).size(), 3u);
}

TEST(Projection3D, RangesStayUsable)
{
    EXPECT_DOUBLE_EQ(UsableRange(2, 5).span(), 3);
    EXPECT_GT(UsableRange(5, 5).span(), 0);
    EXPECT_GT(UsableRange(0, 0).span(), 0);
    EXPECT_GT(UsableRange(5, 2).span(), 0);
    const AxisRange bad = UsableRange(NAN, INFINITY);
    EXPECT_DOUBLE_EQ(bad.min, 0);
    EXPECT_DOUBLE_EQ(bad.max, 1);
    SurfaceGridData d;
    d.grid = SurfaceGrid(2, 2, HoleValue);
    EXPECT_DOUBLE_EQ(ValueRange(d).span(), 1); // no values: 0 to 1
    d.grid.at(0, 0) = 3;
    d.grid.at(1, 1) = -2;
    d.grid.at(0, 1) = d.holeValue;
    EXPECT_DOUBLE_EQ(ValueRange(d).min, -2);
    EXPECT_DOUBLE_EQ(ValueRange(d).max, 3);
    const CubeMapping map{{0, 1}, {0, 1}, {0, 1}};
    EXPECT_DOUBLE_EQ(map.toCube(2, -1, 0.5).x, 0.5); // beyond the range: on the face
    EXPECT_DOUBLE_EQ(map.toCube(2, -1, 0.5).y, -0.5);
}

TEST(Projection3D, TicksAreRoundAndInside)
{
    EXPECT_EQ(AxisTicks({0, 10}, 6), (std::vector<double>{0, 2, 4, 6, 8, 10}));
    EXPECT_EQ(AxisTicks({0.06f, 1.5}, 6), (std::vector<double>{0.5, 1, 1.5}));
    EXPECT_EQ(AxisTicks({-7, 7}, 6), (std::vector<double>{-5, 0, 5}));
    EXPECT_LE(AxisTicks({0, 1e30}, 6).size(), 7u);
    EXPECT_TRUE(AxisTicks({1, 1}, 6).empty());
}

TEST(Graph3DLayout, ChartFollowsTheWindowSize)
{
    EXPECT_EQ(LayoutGraph3D(350, 5000).chartWidth, 0);
    EXPECT_FALSE(LayoutGraph3D(350, 5000).areaWidth.has_value());
    EXPECT_EQ(LayoutGraph3D(351, 5000).chartWidth, 301);
    EXPECT_EQ(LayoutGraph3D(5000, 680).chartHeight, 0);
    EXPECT_EQ(LayoutGraph3D(5000, 681).chartHeight, 1);
    // 12000 twips: chart 11950, area 11950 * 1.1 / 17.647 = 744.88 -> 745.
    const Graph3DLayout l = LayoutGraph3D(12000, 9000);
    EXPECT_EQ(l.chartWidth, 11950);
    EXPECT_EQ(l.areaWidth, 745);
    EXPECT_EQ(l.legendLeft, 745);
    // 8320 twips: area 8320 * 1.1 / 16.822 = 544.04 -> 544, legend at 272.
    EXPECT_EQ(l.chartHeight, 8320);
    EXPECT_EQ(l.areaHeight, 544);
    EXPECT_EQ(l.legendTop, 272);
}

TEST(Graph3DLayout, HeaderScrollBarAndAngleRules)
{
    EXPECT_EQ(HeaderFontSize(800), 11);
    EXPECT_EQ(HeaderFontSize(799), 10);
    EXPECT_EQ(CentredHeaderLeft(500, 201), 150); // 149.5 to the even neighbour
    EXPECT_EQ(CentredHeaderLeft(500, 600), 1);
    EXPECT_EQ(CentredScrollPosition(11, 600), 294); // half of 589, to the even neighbour
    EXPECT_EQ(CentredScrollPosition(0, 9), 4);
    EXPECT_EQ(CentredScrollPosition(300, 400), 300); // kept inside the range
    struct Case {
        double elevation, roll, expectedElevation;
    };
    for (const Case& c : {Case{-10, 15, 0}, Case{150, 3, 120}, Case{120, 0, 120}, Case{45, -5, 45}}) {
        double e = c.elevation, r = c.roll;
        LimitViewAngles(e, r);
        EXPECT_DOUBLE_EQ(e, c.expectedElevation);
        EXPECT_DOUBLE_EQ(r, 0);
    }
}
