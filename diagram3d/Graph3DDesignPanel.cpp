// The 3D window's design panel: surface style, projection, contour sections, frames, grid
// lines, the chart area and the mesh lines with the grid resolution.
#include "diagram3d/frmGraph3D.h"

#include "diagram3d/FloatingPanel.h"
#include "diagram3d/Graph3DWidgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Limits and steps of the step boxes.
constexpr int MinIntervals = 5, MaxIntervals = 80;
// The level count is one more than this, so it reaches at most 81 and fits the 100 that a design
// file accepts.
constexpr int MinIsobars = 1, MaxIsobars = 80;
constexpr int MaxAreaEdge = 200, AreaEdgeStep = 5;
constexpr int MinAreaWidth = 500, MaxAreaWidth = 1200;
constexpr int MinAreaHeight = 300, MaxAreaHeight = 1000;
constexpr int AreaSizeStep = 10;

// The tab must already hold a page at this index. Making the page the layout's parent installs the
// layout, and the page then owns it.
QVBoxLayout* Page(QTabWidget* tabs, int index)
{
    auto* page = tabs->widget(index);
    auto* layout = new QVBoxLayout(page);
    return layout;
}

// The row a step box was put in.
QBoxLayout* LastRow(QVBoxLayout* page)
{
    // Valid only straight after AddStepBox, while its row is still the last item; after a widget
    // or a stretch, layout() would be null.
    return static_cast<QBoxLayout*>(page->itemAt(page->count() - 1)->layout());
}

// The button has no caption because its background shows the colour; the click handlers paint it.
QPushButton* AddColorButton(QVBoxLayout* page, const char* name, const QString& caption, std::function<void()> onClick)
{
    auto* row = new QHBoxLayout;
    page->addLayout(row);
    row->addWidget(new QLabel(caption, page->parentWidget()));
    row->addStretch();
    return AddButton(row, name, QString(), std::move(onClick));
}

} // namespace

// Fills the pages 0 to 6 of tab3DDesign, which must exist by then. The handlers run later and some
// read other boxes: chkCeilingZon_Click asks chk2Dprojection, which is made after its own box. No
// box may therefore be toggled before the panel is complete.
void frmGraph3D::buildDesignPanel()
{
    QVBoxLayout* area = Page(tab3DDesign, 0);
    chkShaded = AddCheck(area, "chkShaded", QStringLiteral("Shadowing"), [this] { chkShaded_Click(); });
    chkTransparent = AddCheck(area, "chkTransparent", QStringLiteral("transparent"), [this] { chkTransparent_Click(); });
    chkSolid = AddCheck(area, "chkSolid", QStringLiteral("3D-Body"), [this] { chkSolid_Click(); });
    cmdVFarbe = AddColorButton(area, "cmdVFarbe", QStringLiteral("Forecolor"), [this] { cmdVFarbe_Click(); });
    cmdHFarbe = AddColorButton(area, "cmdHFarbe", QStringLiteral("Backcolor"), [this] { cmdHFarbe_Click(); });
    area->addStretch();

    QVBoxLayout* projection = Page(tab3DDesign, 1);
    chkCeilingCont = AddCheck(projection, "chkCeilingCont", QStringLiteral("Show Projection Lines"),
                              [this] { chkCeilingCont_Click(); });
    chkCeilingZon = AddCheck(projection, "chkCeilingZon", QStringLiteral("Show Color Zones"),
                             [this] { chkCeilingZon_Click(); });
    chk2Dprojection = AddCheck(projection, "chk2Dprojection", QStringLiteral("2D View"),
                               [this] { chk2Dprojection_Click(); });
    projection->addStretch();

    QVBoxLayout* isobars = Page(tab3DDesign, 2);
    chkContoured = AddCheck(isobars, "chkContoured", QStringLiteral("Show Isobars"), [this] { chkContoured_Click(); });
    chkZoned = AddCheck(isobars, "chkZoned", QStringLiteral("Show Color Zones"), [this] { chkZoned_Click(); });
    UpDown1_IsoZ = AddStepBox(isobars, "UpDown1_IsoZ", QStringLiteral("Number of Isobars"), MinIsobars, MaxIsobars, 1,
                              [this] { UpDown1_IsoZ_Change(); });
    isobars->addStretch();

    QVBoxLayout* frame = Page(tab3DDesign, 3);
    chkFrame = AddCheck(frame, "chkFrame", QStringLiteral("ChartArea Frame"), [this] { chkFrame_Click(); });
    chkCubeFrame = AddCheck(frame, "chkCubeFrame", QStringLiteral("PlotArea Frame"), [this] { chkCubeFrame_Click(); });
    frame->addStretch();

    QVBoxLayout* grid = Page(tab3DDesign, 4);
    auto* planes = new QHBoxLayout;
    auto* xLines = new QVBoxLayout;
    auto* yzLines = new QVBoxLayout;
    planes->addLayout(xLines);
    planes->addLayout(yzLines);
    grid->addLayout(planes);
    // The six grid boxes share one handler, so the lambda passes the box along to tell them apart.
    // The pointer is captured by value, as the local variable is gone when the click comes.
    auto gridBox = [this](QVBoxLayout* column, const char* name, const char* caption) {
        auto* box = new QCheckBox(QString::fromLatin1(caption), tab3DDesign->widget(4));
        box->setObjectName(QString::fromLatin1(name));
        column->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this, box] { gridBox_Click(box); });
        return box;
    };
    ChkXGrid_XY = gridBox(xLines, "ChkXGrid_XY", "XY-Plane, X-Line");
    chkXGrid_XZ = gridBox(xLines, "chkXGrid_XZ", "XZ-Plane, X-Line");
    chkYGrid_XY = gridBox(xLines, "chkYGrid_XY", "XY-Plane, Y-Line");
    chkYGrid_YZ = gridBox(yzLines, "chkYGrid_YZ", "YZ-Plane, Y-Line");
    chkZGrid_XZ = gridBox(yzLines, "chkZGrid_XZ", "XZ-Plane, Z-Line");
    chkZGrid_YZ = gridBox(yzLines, "chkZGrid_YZ", "YZ-Plane, Z-Line");
    auto* style = new QHBoxLayout;
    grid->addLayout(style);
    cmdGitterFarbe = AddButton(style, "cmdGitterFarbe", QStringLiteral("grid color"), [this] { cmdGitterFarbe_Click(); });
    style->addStretch();
    // The position in this list is the index that opt2Gitter_Click evaluates: 0 for dotted, 1 for
    // solid. Changing the order of the captions means changing the handler too.
    int index = 0;
    for (const char* caption : {"dotted", "solid"}) {
        auto* option = new QRadioButton(QString::fromLatin1(caption), tab3DDesign->widget(4));
        option->setObjectName(QStringLiteral("opt2Gitter(%1)").arg(index));
        // A change of choice toggles both buttons, one off and one on. Acting only on the button
        // that goes on gives one call per change. The index is captured by value, so the later
        // increment does not reach the handler.
        connect(option, &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                opt2Gitter_Click(index);
        });
        style->addWidget(option);
        opt2Gitter[index++] = option;
    }
    grid->addStretch();

    QVBoxLayout* plot = Page(tab3DDesign, 5);
    // The position boxes move one edge and thereby change the size, while the width and height
    // boxes keep the left and top edges.
    scrHLChartArea = AddStepBox(plot, "scrHLChartArea", QStringLiteral("Left edge"), 0, MaxAreaEdge, AreaEdgeStep,
                                [this] { scrHLChartArea_Change(); });
    scrVOChartArea = AddStepBox(plot, "scrVOChartArea", QStringLiteral("Top edge"), 0, MaxAreaEdge, AreaEdgeStep,
                                [this] { scrVOChartArea_Change(); });
    scrHChartArea = AddStepBox(plot, "scrHChartArea", QStringLiteral("Width"), MinAreaWidth, MaxAreaWidth,
                               AreaSizeStep, [this] { scrHChartArea_Change(); });
    scrVChartArea = AddStepBox(plot, "scrVChartArea", QStringLiteral("Height"), MinAreaHeight, MaxAreaHeight,
                               AreaSizeStep, [this] { scrVChartArea_Change(); });
    plot->addStretch();

    QVBoxLayout* mesh = Page(tab3DDesign, 6);
    auto* meshBoxes = new QHBoxLayout;
    auto* xMesh = new QVBoxLayout;
    auto* yMesh = new QVBoxLayout;
    meshBoxes->addLayout(xMesh);
    meshBoxes->addLayout(yMesh);
    mesh->addLayout(meshBoxes);
    // The X members carry the T-lines and the Y members the V-lines, as the captions show. The
    // second box of each column thins out the lines of the first.
    chkXMesh = AddCheck(xMesh, "chkXMesh", QStringLiteral("T-Mesh Lines"), [this] { chkXMesh_Click(); });
    chkIsothermenHalbe = AddCheck(xMesh, "chkIsothermenHalbe", QStringLiteral("only half of the lines visible"),
                                  [this] { chkIsothermenHalbe_Click(); });
    chkYMesh = AddCheck(yMesh, "chkYMesh", QStringLiteral("V-Mesh Lines"), [this] { chkYMesh_Click(); });
    chkIsochorenHalbe = AddCheck(yMesh, "chkIsochorenHalbe", QStringLiteral("only half of the lines visible"),
                                 [this] { chkIsochorenHalbe_Click(); });
    // Each count with a "Draw new" that computes the surface with the counts as they stand.
    UpDown1_IsoV = AddStepBox(mesh, "UpDown1_IsoV", QStringLiteral("Number of calculated X-lines"), MinIntervals,
                              MaxIntervals, 1, [this] { UpDown1_IsoV_Change(); });
    // LastRow must be called before the next step box is added, so that the button lands beside
    // its own count.
    cmdNewDraw[0] = AddButton(LastRow(mesh), "cmdNewDraw(0)", QStringLiteral("Draw new"), [this] { cmdNewDraw_Click(); });
    UpDown1_IsoT = AddStepBox(mesh, "UpDown1_IsoT", QStringLiteral("Number of calculated Y-lines"), MinIntervals,
                              MaxIntervals, 1, [this] { UpDown1_IsoT_Change(); });
    cmdNewDraw[1] = AddButton(LastRow(mesh), "cmdNewDraw(1)", QStringLiteral("Draw new"), [this] { cmdNewDraw_Click(); });
    mesh->addStretch();
}

// ---- Surface style and grid lines ----

void frmGraph3D::chkZoned_Click()
{
    Chart3D1->settings().contour.zoned = chkZoned->isChecked();
}

// Like the other simple handlers, this copies the box's state instead of flipping the setting, so
// running it twice does no harm.
void frmGraph3D::chkContoured_Click()
{
    Chart3D1->settings().contour.contoured = chkContoured->isChecked();
}

void frmGraph3D::chkShaded_Click()
{
    Chart3D1->settings().surface.shaded = chkShaded->isChecked();
}

void frmGraph3D::chkTransparent_Click()
{
    Chart3D1->settings().surface.transparent = chkTransparent->isChecked();
}

void frmGraph3D::chkSolid_Click()
{
    Chart3D1->settings().surface.solid = chkSolid->isChecked();
}

// Without mesh lines there is nothing to halve, so the second box is disabled. Its tick and the
// stored spacing stay and apply again when the lines return.
void frmGraph3D::chkXMesh_Click()
{
    Chart3D1->settings().surface.xMesh = chkXMesh->isChecked();
    chkIsothermenHalbe->setEnabled(chkXMesh->isChecked());
}

// The same pairing for the Y mesh and its box for half the lines.
void frmGraph3D::chkYMesh_Click()
{
    Chart3D1->settings().surface.yMesh = chkYMesh->isChecked();
    chkIsochorenHalbe->setEnabled(chkYMesh->isChecked());
}

// Checked shows every second line; unchecked gives spacing 0, which draws every line.
void frmGraph3D::chkIsothermenHalbe_Click()
{
    Chart3D1->settings().surface.xMeshSpacing = chkIsothermenHalbe->isChecked() ? 2 : 0;
}

// The same two spacings, 2 or 0, for the Y mesh.
void frmGraph3D::chkIsochorenHalbe_Click()
{
    Chart3D1->settings().surface.yMeshSpacing = chkIsochorenHalbe->isChecked() ? 2 : 0;
}

// Finds the setting by comparing pointers: the axis is the one the lines belong to, the flag is
// the plane they lie in. The box "YZ-Plane, Y-Line" thus sets gridYZ of the Y axis. A box that is
// none of the six changes nothing.
void frmGraph3D::gridBox_Click(QCheckBox* box)
{
    std::array<Axis3D, 3>& axes = Chart3D1->settings().axes;
    const bool on = box->isChecked();
    if (box == ChkXGrid_XY)
        axes[Axis3DIndex::X].gridXY = on;
    else if (box == chkXGrid_XZ)
        axes[Axis3DIndex::X].gridXZ = on;
    else if (box == chkYGrid_XY)
        axes[Axis3DIndex::Y].gridXY = on;
    else if (box == chkYGrid_YZ)
        axes[Axis3DIndex::Y].gridYZ = on;
    else if (box == chkZGrid_XZ)
        axes[Axis3DIndex::Z].gridXZ = on;
    else if (box == chkZGrid_YZ)
        axes[Axis3DIndex::Z].gridYZ = on;
}

// A cancelled dialog leaves the colour and the button as they were.
void frmGraph3D::cmdVFarbe_Click()
{
    // A copy goes to the dialog, so the setting changes only after a choice was made.
    QColor colour = Chart3D1->settings().surface.foreground;
    if (ChooseColor(this, colour))
        Chart3D1->settings().surface.foreground = colour;
    // Painted from the setting, not from the local copy, so the button shows the stored colour
    // after a choice and after a cancel.
    SetBackColor(cmdVFarbe, Chart3D1->settings().surface.foreground);
}

// Works like cmdVFarbe_Click, on the surface's background colour.
void frmGraph3D::cmdHFarbe_Click()
{
    QColor colour = Chart3D1->settings().surface.background;
    if (ChooseColor(this, colour))
        Chart3D1->settings().surface.background = colour;
    SetBackColor(cmdHFarbe, Chart3D1->settings().surface.background);
}

// ---- Projection, frames, chart area, grid style, resolution ----

void frmGraph3D::chkCeilingCont_Click()
{
    // Concerns only the lines of the projection; the surface's own lines hang on chkContoured.
    Chart3D1->settings().ceiling.contours = chkCeilingCont->isChecked();
}

// In the 2D view the surface shows the projection's zones too.
void frmGraph3D::chkCeilingZon_Click()
{
    SurfaceChart3DSettings& s = Chart3D1->settings();
    s.ceiling.zones = chkCeilingZon->isChecked();
    // Outside the 2D view the surface's zones follow chkZoned and are left alone here.
    if (chk2Dprojection->isChecked())
        s.contour.zoned = chkCeilingZon->isChecked();
}

// The 2D view: the surface as contours and zones without mesh and shading, seen with its
// projection; the boxes of the other tabs keep what they show.
void frmGraph3D::chk2Dprojection_Click()
{
    // Several settings change together, so the batch brackets them all and must be closed on every
    // path.
    Chart3D1->setBatchUpdate(true);
    SurfaceChart3DSettings& s = Chart3D1->settings();
    // This value holds for the 2D view; the other branch replaces it with false.
    s.contour.zoned = chkCeilingZon->isChecked();
    if (chk2Dprojection->isChecked()) {
        s.surface.meshShown = false;
        s.surface.shaded = false;
        s.contour.contoured = true;
    } else {
        // Leaving the 2D view sets fixed values: mesh and shading on, zones off. They are not the
        // values from before it was entered, as those are not kept.
        s.contour.zoned = false;
        s.surface.meshShown = true;
        s.surface.shaded = true;
    }
    Chart3D1->setBatchUpdate(false);
}

// Despite its caption "ChartArea Frame", this box sets the border of the whole chart, which a
// design file keeps in its "chart" record.
void frmGraph3D::chkFrame_Click()
{
    Chart3D1->settings().chartBorderStyle = chkFrame->isChecked() ? BorderStyle::Chart : BorderStyle::None;
}

// The box captioned "PlotArea Frame" is the one that sets the border of chartArea.
void frmGraph3D::chkCubeFrame_Click()
{
    Chart3D1->settings().chartArea.borderStyle = chkCubeFrame->isChecked() ? BorderStyle::Chart : BorderStyle::None;
}

// The left edge moves and the right edge stays.
void frmGraph3D::scrHLChartArea_Change()
{
    Chart3D1->setBatchUpdate(true);
    QRect& area = Chart3D1->settings().chartArea.rect;
    // QRect::setLeft changes the width as well. An area with left 50 and width 600 ends at 649;
    // moving the left edge to 60 leaves a width of 590.
    area.setLeft(scrHLChartArea->value());
    Chart3D1->setBatchUpdate(false);
}

// The top edge moves and the bottom edge stays.
void frmGraph3D::scrVOChartArea_Change()
{
    Chart3D1->setBatchUpdate(true);
    QRect& area = Chart3D1->settings().chartArea.rect;
    // The height changes by the opposite amount: top 40 and height 400 become top 60 and height
    // 380, with the bottom at 439 both times.
    area.setTop(scrVOChartArea->value());
    Chart3D1->setBatchUpdate(false);
}

// Here the left edge stays and the right edge moves: at left 50, a width of 700 puts the right
// edge at 749.
void frmGraph3D::scrHChartArea_Change()
{
    Chart3D1->settings().chartArea.rect.setWidth(scrHChartArea->value());
}

// The top edge stays and the bottom edge moves.
void frmGraph3D::scrVChartArea_Change()
{
    Chart3D1->settings().chartArea.rect.setHeight(scrVChartArea->value());
}

// The bars show the chart area as it stands, without changing it.
void frmGraph3D::setChartAreaBars()
{
    // A copy taken before the boxes are filled, so all four show the same state of the area.
    const QRect area = Chart3D1->settings().chartArea.rect;
    const std::array<std::pair<QSpinBox*, int>, 4> bars{
        {{scrHLChartArea, area.left()}, {scrVOChartArea, area.top()}, {scrHChartArea, area.width()},
         {scrVChartArea, area.height()}}};
    // The boxes are filled without running their handlers. Otherwise showing a left edge would
    // call scrHLChartArea_Change, which also alters the width.
    for (const auto& [bar, value] : bars)
        SetValueQuietly(bar, value);
}

void frmGraph3D::cmdGitterFarbe_Click()
{
    Chart3D1->setBatchUpdate(true);
    // The X axis stands for all three when the dialog opens, since a choice made here gives them
    // the same colour.
    QColor colour = Chart3D1->settings().axes[Axis3DIndex::X].gridColor;
    if (ChooseColor(this, colour)) {
        for (Axis3D& axis : Chart3D1->settings().axes)
            axis.gridColor = colour;
        SetBackColor(cmdGitterFarbe, colour);
    }
    // Placed after the if, so a cancelled dialog ends the batch too.
    Chart3D1->setBatchUpdate(false);
}

void frmGraph3D::opt2Gitter_Click(int index)
{
    // With the leading colons the name means the global set of pattern codes; without them it is
    // the window's own value, which keeps the choice and is then copied to all axes.
    GridPattern = index == 0 ? ::GridPattern::Dotted : ::GridPattern::Solid;
    Chart3D1->setBatchUpdate(true);
    for (Axis3D& axis : Chart3D1->settings().axes)
        axis.gridPattern = GridPattern;
    Chart3D1->setBatchUpdate(false);
}

// The counts wait for "Draw new".
void frmGraph3D::UpDown1_IsoV_Change()
{
    // The box named for V sets the number of X intervals, matching its caption "X-lines".
    XIntervals = UpDown1_IsoV->value();
}

// Likewise the box named for T sets the Y intervals. Mixing the two up would swap the grid's
// resolution.
void frmGraph3D::UpDown1_IsoT_Change()
{
    YIntervals = UpDown1_IsoT->value();
}

// n isobars lie between n + 1 levels.
void frmGraph3D::UpDown1_IsoZ_Change()
{
    // levelCount counts zones, and ContourLevels returns one line fewer. Ten isobars give 11
    // zones: over a range from 0 to 110 the lines lie at 10, 20 and so on up to 100.
    Chart3D1->settings().contour.levelCount = UpDown1_IsoZ->value() + 1;
}

// Both "Draw new" buttons end here, so either one applies both counts, not just the count beside
// it.
void frmGraph3D::cmdNewDraw_Click()
{
    DrawSurface3D();
}

// The page is chosen after the call that brings up the design panel, so this choice comes last.
// Page 6 holds the mesh lines and the two counts; the number must follow if buildDesignPanel's
// pages are reordered.
void frmGraph3D::mnuIXIY_Click()
{
    mnuDiagramLook_Click();
    tab3DDesign->setCurrentIndex(6);
}
