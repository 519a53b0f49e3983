/*
 * Paints one settings record as a 3D surface chart. paint() gathers the settings, the mapping from
 * data to a cube spanning -0.5 to 0.5 on each axis, the projection to pixels and the contour
 * levels into a Scene, which the drawing functions share. Nothing tests depth: whatever is drawn
 * later covers what is already there, so the order of the calls in paint() and of the cells within
 * the surface decides what is visible. Axis numbers and titles are first placed as boxes and then
 * drawn; the public box queries run the same placement, so they agree with the picture.
 */
#include "diagram3d/SurfaceChartPainter.h"

#include "diagram3d/ContourGeometry.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Out of 255, so a transparent surface covers a little less than half of what lies behind it.
constexpr int TransparentAlpha = 120;
constexpr int CeilingZoneAlpha = 150;
// Passed to AxisTicks for the grid lines and for the numbers alike, so that a number stands level
// with a grid line.
constexpr int MaxTicks = 6;
constexpr double NumberGap = 6;   // pixels between the cube and its numbers
constexpr double TitleGap = 6;    // pixels between the numbers and the title
constexpr int TextPadding = 3;    // around a header or footer
const QColor MeshColor(0, 0, 0);
const QColor ContourColor(0, 0, 0);

// Light from the upper left, in the viewer's frame; a face lit straight on keeps its
// colour, one seen edge-on keeps Ambient of it.
const Vec3 LightDirection{-0.37, 0.56, 0.74};
constexpr double Ambient = 0.35;

Vec3 Minus(const Vec3& a, const Vec3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// The order of the operands sets the sign: x cross y gives +z, y cross x gives -z. DrawSurface
// relies on this to tell the upper side from the lower.
Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Dot(const Vec3& a, const Vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

QStringList Lines(const QString& text)
{
    QString unified = text;
    // The pair "\r\n" is replaced first; otherwise it would count as two breaks and add an empty
    // line. "a\r\nb\nc" gives three lines.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return unified.split(QLatin1Char('\r'));
}

// Six significant digits without trailing zeros: 0.5 stays "0.5", while 1234567 becomes
// "1.23457e+06".
QString Number(double value)
{
    return QString::number(value, 'g', 6);
}

// Everything one painting needs.
struct Scene {
    // A reference, so a Scene must not outlive the settings it was made from.
    const SurfaceChart3DSettings& s;
    CubeMapping map;
    CubeProjection projection;
    // Compared directly with the z of cube points, so data values must go through map.cubeZ first.
    // The box queries leave it empty because placing texts does not use it.
    std::vector<double> levels; // contour levels in cube z

    QPointF screen(const Vec3& cube) const
    {
        const ScreenPoint p = projection.project(cube);
        return {p.x, p.y};
    }
    QPolygonF polygon(const std::vector<Vec3>& points) const
    {
        QPolygonF result;
        for (const Vec3& p : points)
            result << screen(p);
        return result;
    }
    // The coordinate of the back face across the axis direction d.
    double backOf(const Vec3& d) const { return projection.toViewer(d).z > 0 ? -0.5 : 0.5; }
    // In the viewer's frame z grows towards the viewer. If the positive axis points that way, the
    // back face is the one at -0.5; the front face is the same number with its sign changed.
    double xBack() const { return backOf({1, 0, 0}); }
    double yBack() const { return backOf({0, 1, 0}); }
    double zBack() const { return backOf({0, 0, 1}); }
    const AxisRange3D& range(int axis) const
    {
        return axis == Axis3DIndex::X ? map.x : axis == Axis3DIndex::Y ? map.y : map.z;
    }
};

// The colour of a face with normal n (cube frame): its side's colour, lit when shaded.
QColor FaceColor(const Scene& scene, QColor base, const Vec3& normal)
{
    if (scene.s.surface.shaded) {
        Vec3 n = scene.projection.toViewer(normal);
        // A cell whose corners collapse to a line has a normal of length 0. It keeps light at 1
        // instead of dividing by zero.
        const double length = std::sqrt(Dot(n, n));
        double light = 1;
        if (length > 0) {
            // A normal pointing away is turned round, so the lower side of the surface is lit by
            // the same rule as the upper side.
            if (n.z < 0)
                n = {-n.x, -n.y, -n.z};
            // Only the normal's length is divided out, so LightDirection itself has to stay close
            // to unit length (its squares add up to 0.998). A cosine of 0.5 gives 0.35 + 0.65 *
            // 0.5 = 0.675 of the colour; a face turned from the light stops at 0.35.
            light = Ambient + (1 - Ambient) * std::max(0.0, Dot(n, LightDirection) / length);
        }
        base = QColor::fromRgbF(base.redF() * light, base.greenF() * light, base.blueF() * light);
    }
    // Comes after the lighting because fromRgbF returns an opaque colour, which would undo an
    // alpha set earlier.
    if (scene.s.surface.transparent)
        base.setAlpha(TransparentAlpha);
    return base;
}

// Without an outline: neighbouring cells share their edges exactly, and an outline would
// cover the mesh and contour lines drawn before.
void FillPolygon(QPainter& painter, const QPolygonF& polygon, const QColor& colour)
{
    // The painter is left without a pen, so code that draws lines after a fill sets its own.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(polygon);
}

// A face of the surface or of the body: zones when they are on, else colour.
void FillFace(QPainter& painter, const Scene& scene, const std::vector<Vec3>& face, const QColor& colour,
              const Vec3& normal)
{
    // With zones on, the side's colour is ignored and the height alone picks the colour; the
    // normal still shades each piece.
    if (!scene.s.contour.zoned) {
        FillPolygon(painter, scene.polygon(face), FaceColor(scene, colour, normal));
        return;
    }
    // n levels cut the height into n + 1 zones. The count has to match the legend's, or the same
    // zone would get two different colours.
    const int zoneCount = static_cast<int>(scene.levels.size()) + 1;
    for (const ZonePiece& piece : ZonePieces(face, scene.levels))
        FillPolygon(painter, scene.polygon(piece.polygon),
                    FaceColor(scene, SurfaceChartPainter::zoneColor(piece.zone, zoneCount), normal));
}

// Draws the contour lines crossing one cell. A ceilingZ of NaN leaves them on the surface; a
// number flattens them to that height after they have been found at their true one.
void DrawContours(QPainter& painter, const Scene& scene, const std::array<Vec3, 4>& cell, double ceilingZ)
{
    const auto [low, high] = std::minmax({cell[0].z, cell[1].z, cell[2].z, cell[3].z});
    // Width 0 is a cosmetic pen: one pixel wide whatever the painter's scale.
    painter.setPen(QPen(ContourColor, 0));
    auto onCeiling = [&](Vec3 p) {
        if (!std::isnan(ceilingZ))
            p.z = ceilingZ;
        return scene.screen(p);
    };
    for (double level : scene.levels) {
        // A cheap rejection before the geometry. A level equal to the lowest or highest corner
        // still goes through.
        if (level < low || level > high)
            continue;
        for (const Segment3& segment : ContourSegments(cell, level))
            painter.drawLine(onCeiling(segment.first), onCeiling(segment.second));
    }
}

bool MeshLine(int index, int spacing)
{
    return spacing <= 1 || index % spacing == 0;
}

// Draws the cell's own edges, so an inner line is drawn by both cells that share it. The
// repetition matters: filling the nearer cell can cover pixels of the line its farther neighbour
// drew.
void DrawMesh(QPainter& painter, const Scene& scene, const std::array<Vec3, 4>& corner, int r, int c)
{
    const SurfaceStyle3D& style = scene.s.surface;
    if (!style.meshShown)
        return;
    painter.setPen(QPen(MeshColor, 0));
    auto edge = [&](int a, int b) { painter.drawLine(scene.screen(corner[a]), scene.screen(corner[b])); };
    // Corners: 0 (r, c), 1 (r + 1, c), 2 (r + 1, c + 1), 3 (r, c + 1).
    if (style.xMesh) {
        // Edges 0-1 and 3-2 follow x at a fixed column, so xMeshSpacing counts columns;
        // yMeshSpacing counts rows in the same way.
        if (MeshLine(c, style.xMeshSpacing))
            edge(0, 1);
        if (MeshLine(c + 1, style.xMeshSpacing))
            edge(3, 2);
    }
    if (style.yMesh) {
        if (MeshLine(r, style.yMeshSpacing))
            edge(0, 3);
        if (MeshLine(r + 1, style.yMeshSpacing))
            edge(1, 2);
    }
}

void DrawSurface(QPainter& painter, const Scene& scene)
{
    const SurfaceGridData& data = scene.s.data;
    // The far cells come first, and each gets its fill, mesh and contours before the next begins.
    // Drawing the lines in a pass of their own would let hidden ones show through nearer cells.
    for (const GridCell& cell : CellsBackToFront(data, scene.map, scene.projection)) {
        const std::array<Vec3, 4> corner = CellCorners(data, scene.map, cell.r, cell.c);
        // The cross product of the diagonals takes in the four corners, so a warped cell still
        // gets one normal. With x and y rising along rows and columns it points up: diagonals
        // (0.1, 0.1, 0) and (-0.1, 0.1, 0) give z = 0.01 + 0.01 = 0.02.
        const Vec3 normal = Cross(Minus(corner[2], corner[0]), Minus(corner[3], corner[1]));
        // A cell seen exactly edge-on counts as its upper side.
        const bool upperSideSeen = scene.projection.toViewer(normal).z >= 0;
        const QColor& side = upperSideSeen ? scene.s.surface.foreground : scene.s.surface.background;
        FillFace(painter, scene, {corner.begin(), corner.end()}, side, normal);
        DrawMesh(painter, scene, corner, cell.r, cell.c);
        if (scene.s.contour.contoured)
            DrawContours(painter, scene, corner, std::nan(""));
    }
}

// The sides of the solid body that face the viewer: from the surface's edge down to the
// base. A side facing away is hidden by the body itself.
void DrawBody(QPainter& painter, const Scene& scene)
{
    const SurfaceGridData& data = scene.s.data;
    const SurfaceGrid& g = data.grid;
    // The cube's floor, which is the lower limit of the z axis and not necessarily z = 0 in the
    // data.
    const double base = -0.5;
    // Builds one wall from quads between neighbouring points of a grid edge. `point` turns the
    // running index k into a (row, column) pair, which lets the same code follow a row or a
    // column; a single-point edge yields no quad.
    auto side = [&](int count, auto point, const Vec3& outward) {
        if (scene.projection.toViewer(outward).z <= 0)
            return;
        for (int k = 0; k + 1 < count; ++k) {
            const auto [r1, c1] = point(k);
            const auto [r2, c2] = point(k + 1);
            // A hole at either end leaves a gap in the wall, since there is no surface height to
            // hang the quad from.
            if (data.isHole(r1, c1) || data.isHole(r2, c2))
                continue;
            const Vec3 a = scene.map.toCube(data.x(r1), data.y(c1), g.at(r1, c1));
            const Vec3 b = scene.map.toCube(data.x(r2), data.y(c2), g.at(r2, c2));
            FillFace(painter, scene, {a, b, {b.x, b.y, base}, {a.x, a.y, base}}, scene.s.surface.background, outward);
        }
    };
    using Index = std::pair<int, int>;
    // Row 0 lies at the low x end and column 0 at the low y end when the coordinates rise, hence
    // the negative outward directions here and for column 0. The directions decide both visibility
    // and shading.
    side(g.columns, [&](int k) { return Index{0, k}; }, {-1, 0, 0});
    side(g.columns, [&](int k) { return Index{g.rows - 1, k}; }, {1, 0, 0});
    side(g.rows, [&](int k) { return Index{k, 0}; }, {0, -1, 0});
    side(g.rows, [&](int k) { return Index{k, g.columns - 1}; }, {0, 1, 0});
}

void DrawCeiling(QPainter& painter, const Scene& scene)
{
    const CeilingProjection3D& ceiling = scene.s.ceiling;
    if (!ceiling.contours && !ceiling.zones)
        return;
    const SurfaceGridData& data = scene.s.data;
    const int zoneCount = static_cast<int>(scene.levels.size()) + 1;
    constexpr double top = 0.5;
    // The cells and the contour levels are those of the surface, so the ceiling shows the same
    // zones seen from above.
    for (const GridCell& cell : CellsBackToFront(data, scene.map, scene.projection)) {
        const std::array<Vec3, 4> corner = CellCorners(data, scene.map, cell.r, cell.c);
        if (ceiling.zones)
            for (ZonePiece& piece : ZonePieces({corner.begin(), corner.end()}, scene.levels)) {
                // The height is overwritten only after ZonePieces has cut the cell, because the
                // cut is made by z. Flattened beforehand, the whole cell would fall into a single
                // zone.
                for (Vec3& p : piece.polygon)
                    p.z = top;
                QColor colour = SurfaceChartPainter::zoneColor(piece.zone, zoneCount);
                // Ceiling colours are neither shaded nor governed by the surface's transparent
                // flag; they have an alpha of their own.
                colour.setAlpha(CeilingZoneAlpha);
                painter.setPen(Qt::NoPen);
                painter.setBrush(colour);
                painter.drawPolygon(scene.polygon(piece.polygon));
            }
        // Contours follow the zones within a cell, otherwise the fill would tint its own lines.
        if (ceiling.contours)
            DrawContours(painter, scene, corner, top);
    }
}

QPen GridPen(const Axis3D& axis)
{
    return QPen(axis.gridColor, 0, axis.gridPattern == GridPattern::Dotted ? Qt::DotLine : Qt::SolidLine);
}

// Grid lines and edges of the three back planes of the cube.
void DrawBackPlanes(QPainter& painter, const Scene& scene)
{
    // Each back plane fixes one coordinate: zb for the XY plane, yb for XZ and xb for YZ. They
    // change sides as the view turns, so the grid stays behind the surface.
    const double xb = scene.xBack(), yb = scene.yBack(), zb = scene.zBack();
    auto line = [&](const Vec3& a, const Vec3& b) { painter.drawLine(scene.screen(a), scene.screen(b)); };
    const auto& axes = scene.s.axes;
    auto cubeTicks = [&](int axis) {
        std::vector<double> ticks;
        const AxisRange3D& range = scene.range(axis);
        // Data values become cube coordinates: on a range from 200 to 400 a tick at 250 lands at
        // 50 / 200 - 0.5 = -0.25. The division needs a span other than 0.
        for (double t : AxisTicks(range, MaxTicks))
            ticks.push_back((t - range.min) / range.span() - 0.5);
        return ticks;
    };
    painter.setPen(GridPen(axes[Axis3DIndex::X]));
    for (double t : cubeTicks(Axis3DIndex::X)) {
        if (axes[Axis3DIndex::X].gridXY)
            line({t, -0.5, zb}, {t, 0.5, zb});
        if (axes[Axis3DIndex::X].gridXZ)
            line({t, yb, -0.5}, {t, yb, 0.5});
    }
    painter.setPen(GridPen(axes[Axis3DIndex::Y]));
    for (double t : cubeTicks(Axis3DIndex::Y)) {
        if (axes[Axis3DIndex::Y].gridXY)
            line({-0.5, t, zb}, {0.5, t, zb});
        if (axes[Axis3DIndex::Y].gridYZ)
            line({xb, t, -0.5}, {xb, t, 0.5});
    }
    painter.setPen(GridPen(axes[Axis3DIndex::Z]));
    for (double t : cubeTicks(Axis3DIndex::Z)) {
        if (axes[Axis3DIndex::Z].gridXZ)
            line({-0.5, yb, t}, {0.5, yb, t});
        if (axes[Axis3DIndex::Z].gridYZ)
            line({xb, -0.5, t}, {xb, 0.5, t});
    }
    painter.setPen(QPen(scene.s.chartArea.foreground, 0));
    // Without this a brush left on the painter would fill the planes and cover the grid lines just
    // drawn. The outlines come last so that they lie over grid lines on the border.
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(scene.polygon({{-0.5, -0.5, zb}, {0.5, -0.5, zb}, {0.5, 0.5, zb}, {-0.5, 0.5, zb}}));
    painter.drawPolygon(scene.polygon({{-0.5, yb, -0.5}, {0.5, yb, -0.5}, {0.5, yb, 0.5}, {-0.5, yb, 0.5}}));
    painter.drawPolygon(scene.polygon({{xb, -0.5, -0.5}, {xb, 0.5, -0.5}, {xb, 0.5, 0.5}, {xb, -0.5, 0.5}}));
}

// The box of a text placed beyond `anchor` in the screen direction `outward` (unit length).
QRectF BoxBeyond(const QPointF& anchor, const QPointF& outward, double gap, const QSizeF& size)
{
    // Adds half the box's extent along `outward` to the gap, so that the near side of the box, not
    // its centre, keeps the distance. Leftwards with a gap of 6 and a 30 by 12 box, reach is 6 +
    // 15 = 21 and the right side ends 6 pixels from the anchor.
    const double reach = gap + 0.5 * (std::fabs(outward.x()) * size.width() + std::fabs(outward.y()) * size.height());
    const QPointF centre = anchor + outward * reach;
    return QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
}

QPointF Unit(const QPointF& v, const QPointF& fallback)
{
    const double length = std::hypot(v.x(), v.y());
    // When the edge's middle and the base's centre fall on the same pixel there is no direction to
    // normalise, so the caller's fallback, straight down, is used.
    return length > 1e-9 ? v / length : fallback;
}

// One edge of the cube that carries an axis's numbers, and the screen direction they stand in.
struct AxisEdge {
    int axis = 0;
    // `from` is the axis minimum and `to` its maximum. Along() depends on that order to turn a
    // fraction of the range into a point.
    Vec3 from, to;
    QPointF outward;
};

// z along the upright edge farthest to the left; x along the front edge of the base, y along
// its front side edge, both pointing away from the base's centre. An edge seen end-on would
// pile its numbers onto one spot: it gets none.
std::vector<AxisEdge> NumberedEdges(const Scene& scene)
{
    // zb is the floor when the cube is seen from above and the top when seen from below; xf and yf
    // are the sides opposite the back planes.
    const double zb = scene.zBack(), xf = -scene.xBack(), yf = -scene.yBack();
    const QPointF centre = scene.screen({0, 0, zb});
    Vec3 best{-0.5, -0.5, 0};
    // Compares the four upright edges at mid height. The strict comparison keeps the earlier edge
    // on a tie, so the choice is definite.
    for (double x : {-0.5, 0.5})
        for (double y : {-0.5, 0.5})
            if (scene.screen({x, y, 0}).x() < scene.screen(best).x())
                best = {x, y, 0};
    // The order is also the priority: PlaceAxisNumbers drops a later number that collides with an
    // earlier one, so z keeps its numbers first, then x, then y.
    const AxisEdge all[] = {
        {Axis3DIndex::Z, {best.x, best.y, -0.5}, {best.x, best.y, 0.5}, {-1, 0}},
        {Axis3DIndex::X, {-0.5, yf, zb}, {0.5, yf, zb}, Unit(scene.screen({0, yf, zb}) - centre, {0, 1})},
        {Axis3DIndex::Y, {xf, -0.5, zb}, {xf, 0.5, zb}, Unit(scene.screen({xf, 0, zb}) - centre, {0, 1})},
    };
    std::vector<AxisEdge> edges;
    for (const AxisEdge& edge : all) {
        const QPointF along = scene.screen(edge.to) - scene.screen(edge.from);
        // The edge must span at least two number heights on the screen, 24 pixels for a height of
        // 12. A dropped edge loses its title too, as titles are placed per remaining edge.
        if (std::hypot(along.x(), along.y()) >= 2 * QFontMetrics(scene.s.axes[edge.axis].numberFont).height())
            edges.push_back(edge);
    }
    return edges;
}

Vec3 Along(const AxisEdge& edge, double f)
{
    return {edge.from.x + f * (edge.to.x - edge.from.x), edge.from.y + f * (edge.to.y - edge.from.y),
            edge.from.z + f * (edge.to.z - edge.from.z)};
}

struct PlacedNumber {
    int axis = 0;
    QString text;
    QRectF box;
};

// The numbers of all axes, the z axis's first. A number that would touch one already placed,
// or stand where the scale of an axis placed before would go on (a step beyond either end of
// its numbers), is left out: no scale seems to run on into another, as the x axis's 0 under
// the z axis's numbers did.
std::vector<PlacedNumber> PlaceAxisNumbers(const Scene& scene, const std::vector<AxisEdge>& edges)
{
    std::vector<PlacedNumber> placed;
    std::vector<QRectF> scales; // the numbers of each axis placed so far, a step longer at both ends
    for (const AxisEdge& edge : edges) {
        const QFontMetrics metrics(scene.s.axes[edge.axis].numberFont);
        // Half a line of free space is demanded around a number. It widens only the box used for
        // testing; the box that is stored and drawn keeps its plain size.
        const double clearance = metrics.height() / 2.0;
        const AxisRange3D& range = scene.range(edge.axis);
        std::vector<QRectF> own;
        for (double t : AxisTicks(range, MaxTicks)) {
            const QString text = Number(t);
            const QRectF box = BoxBeyond(scene.screen(Along(edge, (t - range.min) / range.span())), edge.outward,
                                         NumberGap, QSizeF(metrics.horizontalAdvance(text), metrics.height()));
            const QRectF clear = box.adjusted(-clearance, -clearance, clearance, clearance);
            const auto meets = [&clear](const QRectF& other) { return clear.intersects(other); };
            // `placed` includes this axis's own earlier numbers, so a crowded scale thins itself
            // out. `scales` holds only axes already finished, since this one's entry is added
            // after its loop.
            if (std::none_of(placed.begin(), placed.end(), [&](const PlacedNumber& n) { return meets(n.box); })
                && std::none_of(scales.begin(), scales.end(), meets)) {
                placed.push_back({edge.axis, text, box});
                own.push_back(box);
            }
        }
        // A step needs two numbers. With fewer, nothing is reserved beyond the axis's own boxes.
        if (own.size() >= 2) {
            // With numbers centred at y = 100, 80 and 60 the step is -20, so the reserved strip
            // runs from around 120 to around 40. If ticks were dropped between the first two
            // numbers, the step grows with them.
            const QPointF step = own[1].center() - own[0].center();
            QRectF scale = own.front().translated(-step);
            for (const QRectF& box : own)
                scale |= box;
            scales.push_back(scale | own.back().translated(step));
        }
    }
    return placed;
}

// Each axis's title, beyond its numbers.
struct PlacedTitle {
    int axis = 0;
    QRectF box;
};
// Must be given the numbers actually placed for the same edges, because the distance of a title
// depends on the widest box that survived.
std::vector<PlacedTitle> PlaceAxisTitles(const Scene& scene, const std::vector<AxisEdge>& edges,
                                         const std::vector<PlacedNumber>& numbers)
{
    std::vector<PlacedTitle> titles;
    for (const AxisEdge& edge : edges) {
        const Axis3D& a = scene.s.axes[edge.axis];
        if (a.title.isEmpty())
            continue;
        double widest = 0;
        // The width is measured along `outward`, as in BoxBeyond. Beside the z axis a widest
        // number of 30 pixels gives a gap of 6 + 30 + 6 = 42; an axis with no number left keeps
        // its title 12 pixels away.
        for (const PlacedNumber& n : numbers)
            if (n.axis == edge.axis)
                widest = std::max(widest, std::fabs(edge.outward.x()) * n.box.width() +
                                              std::fabs(edge.outward.y()) * n.box.height());
        const QFontMetrics metrics(a.titleFont);
        titles.push_back({edge.axis, BoxBeyond(scene.screen(Along(edge, 0.5)), edge.outward, NumberGap + widest + TitleGap,
                                               QSizeF(metrics.horizontalAdvance(a.title), metrics.height()))});
    }
    return titles;
}

// The numbers and the axis titles.
void DrawAxes(QPainter& painter, const Scene& scene)
{
    painter.setPen(scene.s.chartArea.foreground);
    const std::vector<AxisEdge> edges = NumberedEdges(scene);
    const std::vector<PlacedNumber> numbers = PlaceAxisNumbers(scene, edges);
    for (const PlacedNumber& n : numbers) {
        painter.setFont(scene.s.axes[n.axis].numberFont);
        painter.drawText(n.box, Qt::AlignCenter, n.text);
    }
    for (const PlacedTitle& title : PlaceAxisTitles(scene, edges, numbers)) {
        const Axis3D& a = scene.s.axes[title.axis];
        painter.setFont(a.titleFont);
        painter.drawText(title.box, Qt::AlignCenter, a.title);
    }
}

void DrawLabel(QPainter& painter, const Scene& scene)
{
    const DataLabel3D& label = scene.s.label1;
    // A NaN or infinite coordinate must not reach the projection, so such a label is skipped
    // together with its dot.
    if (!label.shown || label.text.isEmpty() || !std::isfinite(label.x) || !std::isfinite(label.y) ||
        !std::isfinite(label.z))
        return;
    const QPointF at = scene.screen(scene.map.toCube(label.x, label.y, label.z));
    painter.setPen(scene.s.chartArea.foreground);
    painter.setBrush(scene.s.chartArea.foreground);
    painter.drawEllipse(at, 2, 2);
    painter.setFont(label.font);
    // The text starts 4 pixels right of and above the point, clear of the dot's radius of 2.
    painter.drawText(at + QPointF(4, -4), label.text);
}

// One row per zone, the highest at the top, each with the zone's lower bound; the rows stand
// centred on the legend's location.
void DrawLegend(QPainter& painter, const Scene& scene)
{
    const Legend3D& legend = scene.s.legend;
    if (!legend.shown)
        return;
    const int zoneCount = static_cast<int>(scene.levels.size()) + 1;
    const AxisRange3D z = scene.map.z;
    const QFont font(QStringLiteral("Arial"), 7);
    const int row = QFontMetrics(font).height();
    painter.setFont(font);
    // Half the stack's height above the location: 5 zones of 10 pixels at y = 100 start at 75 and
    // end at 125.
    int y = legend.location.y() - zoneCount * row / 2;
    for (int zone = zoneCount - 1; zone >= 0; --zone, y += row) {
        painter.setPen(Qt::black);
        painter.setBrush(SurfaceChartPainter::zoneColor(zone, zoneCount));
        painter.drawRect(legend.location.x() + 2, y + 2, 10, row - 4);
        // The bound is worked out from the z range in equal steps, not read from scene.levels, so
        // it matches the colours only as long as ContourLevels spaces its levels evenly. On 0 to
        // 100 with 5 zones, zone 3 starts at 60.
        painter.drawText(legend.location.x() + 15, y + row - 3, Number(z.min + z.span() * zone / zoneCount));
    }
}

void DrawText(QPainter& painter, const ChartText3D& text)
{
    // An empty text has an empty size, so neither a background nor a border appears for it.
    const QSize size = SurfaceChartPainter::textSize(text);
    if (size.isEmpty())
        return;
    const QRect box(text.location, size);
    if (text.backgroundColor.isValid())
        painter.fillRect(box, text.backgroundColor);
    if (text.borderStyle != BorderStyle::None) {
        painter.setPen(text.textColor);
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's width and height; the
        // shrinking keeps it within the box.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
    painter.setPen(text.textColor);
    painter.setFont(text.font);
    const QFontMetrics metrics(text.font);
    // The padding and the line height repeat the sums in textSize(); changing one without the
    // other would push lines out of the box.
    int y = box.top() + TextPadding;
    for (const QString& line : Lines(text.text)) {
        painter.drawText(QRect(box.left(), y, box.width(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop, line);
        y += metrics.height();
    }
}

void DrawFrame(QPainter& painter, const QRect& rect)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(64, 64, 64));
    // The dark outline stops one pixel short of the right and bottom sides, leaving room for the
    // light lines. On a rectangle 100 wide from 0, dark pixels span 0 to 98 and the light column
    // is 99.
    painter.drawRect(rect.adjusted(0, 0, -2, -2));
    painter.setPen(QColor(160, 160, 160));
    painter.drawLine(rect.left() + 1, rect.bottom(), rect.right(), rect.bottom());
    painter.drawLine(rect.right(), rect.top() + 1, rect.right(), rect.bottom());
}

} // namespace

// Keeps a reference and caches nothing: the settings must outlive the painter, and a change to
// them shows in the next call.
SurfaceChartPainter::SurfaceChartPainter(const SurfaceChart3DSettings& settings) : s_(settings) {}

AxisRange3D SurfaceChartPainter::axisRange(int axis) const
{
    const Axis3D& a = s_.axes[axis];
    const SurfaceGridData& d = s_.data;
    AxisRange3D data;
    if (axis == Axis3DIndex::Z)
        data = ValueRange(d);
    else if (axis == Axis3DIndex::X)
        data = UsableRange(d.rowOrigin, d.x(std::max(d.grid.rows - 1, 0)));
    else
        data = UsableRange(d.columnOrigin, d.y(std::max(d.grid.columns - 1, 0)));
    // Each limit is chosen on its own, so a fixed minimum can meet an automatic maximum below it.
    // UsableRange therefore gets the final pair, whose span later serves as a divisor.
    return UsableRange(a.automaticMinimum ? data.min : a.minimum, a.automaticMaximum ? data.max : a.maximum);
}

CubeMapping SurfaceChartPainter::mapping() const
{
    return {axisRange(Axis3DIndex::X), axisRange(Axis3DIndex::Y), axisRange(Axis3DIndex::Z)};
}

CubeProjection SurfaceChartPainter::projection() const
{
    const QRect& r = s_.chartArea.rect;
    // The pixel area is the chart area, not the whole image, so the cube moves and scales with
    // that rectangle.
    return CubeProjection(s_.view, {double(r.left()), double(r.top()), double(r.width()), double(r.height())});
}

std::vector<SurfaceChartPainter::AxisTextBox> SurfaceChartPainter::axisNumberBoxes() const
{
    // The scene is built from the same mapping and projection as in paint(), so the boxes are
    // those of the painted numbers.
    const Scene scene{s_, mapping(), projection(), {}};
    std::vector<AxisTextBox> boxes;
    for (const PlacedNumber& n : PlaceAxisNumbers(scene, NumberedEdges(scene)))
        boxes.push_back({n.axis, n.box});
    return boxes;
}

std::vector<SurfaceChartPainter::AxisTextBox> SurfaceChartPainter::axisTitleBoxes() const
{
    const Scene scene{s_, mapping(), projection(), {}};
    const std::vector<AxisEdge> edges = NumberedEdges(scene);
    std::vector<AxisTextBox> boxes;
    for (const PlacedTitle& title : PlaceAxisTitles(scene, edges, PlaceAxisNumbers(scene, edges)))
        boxes.push_back({title.axis, title.box});
    return boxes;
}

QPointF SurfaceChartPainter::projectData(double x, double y, double z) const
{
    // The same chain that paint() uses for the surface, without clipping: a point outside the
    // chart area still gets a position.
    const ScreenPoint p = projection().project(mapping().toCube(x, y, z));
    return {p.x, p.y};
}

QSize SurfaceChartPainter::textSize(const ChartText3D& text)
{
    if (text.text.isEmpty())
        return {};
    const QFontMetrics metrics(text.font);
    const QStringList lines = Lines(text.text);
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // Two lines of 14 pixels give 2 * 14 + 2 * 3 = 34 in height; the width is that of the longest
    // line plus the padding.
    return {width + 2 * TextPadding, static_cast<int>(lines.size()) * metrics.height() + 2 * TextPadding};
}

QColor SurfaceChartPainter::zoneColor(int zone, int zoneCount)
{
    constexpr double Blue = 240.0 / 360, Red = 0;
    // Zones are spread over hues from 240 degrees down to 0: of three zones the middle one has f =
    // 0.5 and hue 120, green. A single zone is blue, and an index outside the range takes the
    // nearest end.
    const double f = zoneCount > 1 ? std::clamp(double(zone) / (zoneCount - 1), 0.0, 1.0) : 0;
    return QColor::fromHsvF(Blue + f * (Red - Blue), 1, 1);
}

void SurfaceChartPainter::paint(QPainter& painter, const QSize& size) const
{
    painter.save();
    painter.fillRect(QRect(QPoint(), size), Qt::white);
    Scene scene{s_, mapping(), projection(), {}};
    // Levels are chosen in data units over the z axis range and then converted, because cells are
    // cut in cube coordinates. This must be done before the ceiling, surface or legend is drawn.
    for (double level : ContourLevels(scene.map.z.min, scene.map.z.max, s_.contour.levelCount))
        scene.levels.push_back(scene.map.cubeZ(level));
    painter.setClipRect(s_.chartArea.rect);
    // Antialiased polygons that share an edge would let the background shine through as thin seams
    // between cells.
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawBackPlanes(painter, scene);
    DrawCeiling(painter, scene); // behind the surface: it never hides a part of it
    DrawSurface(painter, scene);
    // The walls facing the viewer stand in front of the cells, so they are drawn over the finished
    // surface.
    if (s_.surface.solid)
        DrawBody(painter, scene);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    DrawAxes(painter, scene);
    DrawLabel(painter, scene);
    // The legend, header and footer have positions of their own and may lie outside the chart
    // area.
    painter.setClipping(false);
    DrawLegend(painter, scene);
    DrawText(painter, s_.header);
    DrawText(painter, s_.footer);
    if (s_.chartArea.borderStyle != BorderStyle::None)
        DrawFrame(painter, s_.chartArea.rect);
    if (s_.chartBorderStyle != BorderStyle::None)
        DrawFrame(painter, QRect(QPoint(), size));
    // Gives the caller back its pen, font, clip and render hints.
    painter.restore();
}
