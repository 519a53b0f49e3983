// Everything the 3D surface chart shows, in one plain record: the grid data, how the surface
// is drawn, the contour levels and zones, the ceiling projection, the frames, the chart
// area, the view, the three axes, header and footer, a label at data coordinates and the
// legend of the zones. SurfaceChart3D draws it as it stands.
//
// Sizes and locations are in chart pixels (the chart widget's own coordinates). Colours and
// fonts are Qt values; a text's lines are separated by a carriage return.
#pragma once

#include "diagram3d/Projection3D.h"
#include "diagram3d/SurfaceGrid.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>

// Border styles of the chart, its area and the texts.
namespace BorderStyle {
constexpr int None = 0;
constexpr int Plain = 1;  // a texts' frame, as Framed
constexpr int Framed = 4; // a texts' frame
constexpr int Chart = 6;  // the frame of the chart or its area
} // namespace BorderStyle

// Line patterns of the axis grid lines.
namespace GridPattern {
constexpr int Solid = 2;
constexpr int Dotted = 4;
} // namespace GridPattern

struct SurfaceStyle3D {
    bool solid = false;        // a body from the surface down to the base plane
    bool meshShown = true;     // mesh lines at all (the surface style's switch)
    bool xMesh = true;         // first direction: lines of constant y, along x ("T-Mesh Lines")
    bool yMesh = true;         // second direction: lines of constant x, along y ("V-Mesh Lines")
    int xMeshSpacing = 1;      // every n-th line; 0 and 1 both draw every line
    int yMeshSpacing = 1;
    bool shaded = false;
    bool transparent = false;
    QColor foreground{0, 0, 255};     // the upper side of the surface
    QColor background{192, 192, 192}; // the lower side
};

struct ContourStyle3D {
    bool contoured = false; // contour lines (constant z)
    bool zoned = false;     // colour zones between them
    int levelCount = 10;    // zones of equal height over the z axis; levelCount - 1 lines
};

struct CeilingProjection3D {
    bool contours = false;  // contour lines projected onto the top of the plot cube
    bool zones = false;     // colour zones likewise
};

struct ChartArea3D {
    QRect rect{0, 0, 500, 300};   // where the plot cube, its numbers and titles are drawn
    int borderStyle = BorderStyle::None;
    QColor foreground{0, 0, 0};   // axis titles, numbers and the cube's edges
};

struct Axis3D {
    double minimum = 0, maximum = 1;     // used where the automatic flag is off
    bool automaticMinimum = true;        // the grid's values decide (z) or the grid's extent (x, y)
    bool automaticMaximum = true;
    QString title;
    QFont titleFont{QStringLiteral("Arial"), 8};
    QFont numberFont{QStringLiteral("Arial"), 8};
    // Grid lines of this axis on the back planes: x uses xy and xz, y xy and yz, z xz and yz.
    bool gridXY = false, gridXZ = false, gridYZ = false;
    QColor gridColor{128, 128, 128};
    int gridPattern = GridPattern::Solid;
};

struct ChartText3D {
    QString text;                 // lines separated by "\r"
    QFont font{QStringLiteral("Arial"), 11};
    QColor textColor{0, 0, 0};
    QColor backgroundColor;       // invalid: none
    int borderStyle = BorderStyle::None;
    QPoint location;              // left and top
};

// A text fixed to a point of the data (the critical point "CrP").
struct DataLabel3D {
    bool shown = false;
    bool attachedToData = true;
    double x = 0, y = 0, z = 0;   // data coordinates
    QString text;
    QFont font{QStringLiteral("Arial"), 9, QFont::Bold};
};

struct Legend3D {
    bool shown = false; // shows the colour zones with their lower bounds
    QPoint location;    // left edge, vertical middle
};

struct SurfaceChart3DSettings {
    SurfaceGridData data;
    SurfaceStyle3D surface;
    ContourStyle3D contour;
    CeilingProjection3D ceiling;
    int chartBorderStyle = BorderStyle::None; // around the whole chart
    ChartArea3D chartArea;
    View3D view;
    std::array<Axis3D, 3> axes;               // X, Y, Z
    ChartText3D header, footer;
    DataLabel3D label1;
    Legend3D legend;
};

// Indexes of SurfaceChart3DSettings::axes.
namespace Axis3DIndex {
constexpr int X = 0;
constexpr int Y = 1;
constexpr int Z = 2;
} // namespace Axis3DIndex
