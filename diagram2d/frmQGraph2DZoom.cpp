// Zoom and axis swap of the 2D window: "Zoom" arms a rubber band on the chart, the release of
// the left button takes the shown bounds as the diagram's range, "Reset" returns to the range
// of the coordinate page, and "x <=> y" interchanges the axes of the whole diagram.
//
// The chart's mouse bindings while the zoom is armed, by the old control's numbering
// (message, modifier, key -> action), and what they are here:
//     513 left button down, 0, 0  -> 6  start the box      Chart2DView: press with the left button
//     512 mouse move, 1 (left), 0 -> 7  drag the box       Chart2DView: move with the left button held
//     514 left button up, 0, 0    -> 12 zoom to the box    Chart2DView: release sets the shown limits
//     256 key down, 1 (left), 27  -> 9  drop the box       Chart2DView: Esc during the drag
// Clearing the table is Chart2DView::setZoomBoxArmed(false).
#include "diagram2d/frmQGraph2D.h"

#include "diagram2d/Diagram.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/Graph2DDesignControls.h"
#include "diagram2d/WidgetColor.h"
#include "engine/ProgramData.h"
#include "engine/UserInterface.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <utility>

namespace {

constexpr int PointerCrosshair = 2;
constexpr ChartColor SwappedColor = RgbColor(255, 180, 180);
constexpr ChartColor ZoomColor = RgbColor(255, 255, 192);    // &H00C0FFFF
constexpr ChartColor InactiveBorder = RgbColor(180, 180, 180);

// The codes a marker text keeps in the other orientation: 2 <-> 1 for the text direction,
// 2 <-> 32 and 1 <-> 16 for the anchor; others stay.
int SwappedRotation(int code)
{
    return code == 2 ? 1 : code == 1 ? 2 : code;
}

int SwappedAnchor(int code)
{
    switch (code) {
    case 2: return 32;
    case 32: return 2;
    case 1: return 16;
    case 16: return 1;
    default: return code;
    }
}

// Exchanges x and y of every series of the group but `alreadySwapped`.
void SwapSeriesData(ChartModel& c, int group, int lastSeries, int alreadySwapped = 0)
{
    c.group(group).setHold(true);
    for (int s = 1; s <= lastSeries; ++s) {
        ChartSeries series = c.series(group, s);
        if (s == alreadySwapped || series.pointCount() < 1)
            continue;
        std::vector<ChartPoint> points = series.get().points;
        for (ChartPoint& p : points)
            std::swap(p.x, p.y);
        series.setPoints(std::move(points));
    }
    c.group(group).setHold(false);
}

} // namespace

void frmQGraph2D::cmdZoom_Click()
{
    if (Graph2DDesign)
        Graph2DDesign->FormGST_Hide(true);
    Ui().setMousePointer(PointerCrosshair);
    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    c.axis(AxisId::X).setOrigin(OriginPlacement::AtMinimum);
    c.axis(AxisId::Y).setOrigin(OriginPlacement::AtMinimum);
    Chart2D1->setZoomBoxArmed(true);
    zoomArmed_ = true;
    c.setBatchUpdate(false);
}

void frmQGraph2D::Chart2D1_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint)
{
    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    if (button & Qt::LeftButton) {
        AxisLimits& r = Diagram.AxisRange;
        r.XMin = static_cast<float>(c.axisMin(AxisId::X));
        r.XMax = static_cast<float>(c.axisMax(AxisId::X));
        r.YMin = static_cast<float>(c.axisMin(AxisId::Y));
        r.YMax = static_cast<float>(c.axisMax(AxisId::Y));
        Chart2D1->setZoomBoxArmed(false);
        zoomArmed_ = false;
    }
    c.setBatchUpdate(false);
    Ui().setMousePointer(PointerDefault);
}

void frmQGraph2D::cmdZoomReset_Click()
{
    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    c.resetZoom();
    Chart2D1->setZoomBoxArmed(false);
    zoomArmed_ = false;
    if (Graph2DDesign)
        for (int index : {1, 0, 0})
            Graph2DDesign->optScaling_Click(index);
    ApplyCoordinateRangeInput();
    c.setBatchUpdate(false);
    Ui().setMousePointer(PointerDefault);
}

void frmQGraph2D::cmdChangeXY_Click()
{
    AxesSwapped = !AxesSwapped;
    showSwapState();

    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    const bool xLog = c.state().axes[0].logarithmic, yLog = c.state().axes[1].logarithmic;
    if (xLog != yLog) {
        c.axis(AxisId::Y).setLogarithmic(!yLog);
        c.axis(AxisId::Y2).setLogarithmic(!yLog);
        c.axis(AxisId::X).setLogarithmic(!xLog);
    }
    for (AxisLimits* r : {&Diagram.AxisRange, &Diagram.TypedRange}) {
        std::swap(r->XMin, r->YMin);
        std::swap(r->XMax, r->YMax);
    }
    ApplyAxisRanges();
    c.setBatchUpdate(true);
    const std::string xTitle = c.state().axes[0].title;
    c.axis(AxisId::X).setTitle(c.state().axes[1].title);
    c.axis(AxisId::Y).setTitle(xTitle);
    if (Graph2DDesign)
        for (int index : {1, 0, 1, 0})
            Graph2DDesign->optScaling_Click(index);
    c.setBatchUpdate(true);
    // The range frame has been written from the exchanged ranges above.
    SwapSeriesData(c, 1, Group1SeriesMax, RangeSeries);
    for (int n = RangeSeries + 1; n <= ChartLabelCount; ++n) {
        const LabelState label = c.state().labels[n - 1];
        double x = label.y, y = label.x;
        if (label.attach == LabelAttach::SeriesPoint) {
            // The point itself has just been swapped: the text stays where it was on it.
            const ChartSeries s = c.series(label.group, label.series);
            x = s.x(label.point);
            y = s.y(label.point);
            if (label.group == 2) // swapped below
                std::swap(x, y);
        }
        c.label(n).setAttachData(x, y);
        c.label(n).setAttachMode(LabelAttach::DataCoordinates);
        c.label(n).setRotation(SwappedRotation(label.rotation));
        c.label(n).setAnchor(SwappedAnchor(label.anchor));
    }
    SwapSeriesData(c, 2, Group2SeriesMax);
    c.setBatchUpdate(false);
}

// The buttons and menus that the swapped state disables, and the swap button's colour and tip.
void frmQGraph2D::showSwapState()
{
    if (AxesSwapped) {
        SetBackColor(cmdChangeXY, SwappedColor);
        cmdChangeXY->setToolTip(QStringLiteral(
            "interchanging of the axes (Note: in the changed state there are restricted possibilities for designing)"));
    } else {
        SetBackColor(cmdChangeXY, ColorTransparent);
        cmdChangeXY->setToolTip(QStringLiteral(" interchanging x- and y-axis "));
    }
    cmdDraw->setEnabled(!AxesSwapped && Diagram.CurveKind != 7);
    cmdZoom->setEnabled(!AxesSwapped);
    for (QPushButton* b : {cmdZoom, cmdZoomReset})
        SetBackColor(b, AxesSwapped ? InactiveBorder : ZoomColor);
    cmdZoomReset->setEnabled(!AxesSwapped);
    enableItem(QStringLiteral("mnuCoord"), !AxesSwapped);
    enableItem(QStringLiteral("mnuInsert"), !AxesSwapped);
    if (Graph2DDesignControls* d = Graph2DDesign)
        showSwapStateIn(*d);
}

// What the design dialog cannot do while the axes are swapped, also while it shows: the log
// buttons, and the range boxes of both pages, whose x and y still hold the ranges of the
// unswapped axes, so that confirming them would put each axis's range on the other.
void frmQGraph2D::showSwapStateIn(Graph2DDesignControls& d)
{
    d.cmdXLog->setEnabled(!AxesSwapped);
    d.cmdYLog->setEnabled(!AxesSwapped);
    d.tabDesign->setTabEnabled(d.tabDesign->indexOf(d.Tabcoord[1]->parentWidget()), !AxesSwapped);
    for (int i = 1; i <= 4; ++i)
        d.coord[i]->setEnabled(!AxesSwapped);
    d.cmdCoord_OK->setEnabled(!AxesSwapped);
}
