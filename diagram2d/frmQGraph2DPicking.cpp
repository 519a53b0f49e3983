// Clicks on the 2D chart: a right click opens the design page of what was clicked, a left
// click deletes the picked curve point and measured point after a question each.
#include "diagram2d/frmQGraph2D.h"

#include "diagram2d/Graph2DData.h"
#include "diagram2d/Graph2DDesignControls.h"
#include "diagram2d/PointReadout.h"
#include "diagram2d/SlotTabs.h"
#include "engine/UserInterface.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Counted from 0, as QTabWidget does: 4 is the fifth tab.
constexpr int LegendTab = 4, CoordinatesTab = 5; // tabs of the general page

// Anything but Yes counts as a refusal, so the callers change nothing until this returns true.
bool Confirmed(const std::string& question, const char* title)
{
    return Ui().message(question, title, MsgIcon::Question, MsgButtons::YesNo, 1) == MsgAnswer::Yes;
}

} // namespace

// The right button wins when both are down, since its branch always returns. Group 1 holds the
// curves, group 2 the measured points.
void frmQGraph2D::Chart2D1_MouseDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint pixel)
{
    if (buttons & Qt::RightButton) {
        const ChartRegion region = Chart2D1->regionAt(pixel);
        if (region == ChartRegion::PlotArea) {
            // Curves are tested first: where a curve point and a measured point are both in reach,
            // the right click goes to the curve.
            if (const NearestPoint curve = Chart2D1->nearestPoint(1, pixel); IsPicked(curve, 1)) {
                mnuKurvenDesign_Click();
                if (Graph2DDesign)
                    Graph2DDesign->tabKurven->selectSlot(curve.series);
                return;
            }
            // Neither branch returns. Control runs on to the last branch of the chain below, which
            // selects the coordinates tab of the general page; only the curve case above leaves
            // early.
            if (const NearestPoint set = Chart2D1->nearestPoint(2, pixel); IsPicked(set, 2)) {
                mnuPunktDesign_Click();
                if (Graph2DDesign)
                    Graph2DDesign->tabPunkte->selectSlot(set.series);
            } else {
                mnuDesignMore_Click();
            }
        }
        if (region == ChartRegion::Legend) {
            mnuDesignMore_Click();
            if (Graph2DDesign)
                Graph2DDesign->tabDesign->setCurrentIndex(LegendTab);
        } else if (region == ChartRegion::Header || region == ChartRegion::Footer) {
            const QString item = region == ChartRegion::Header ? QStringLiteral("mnuTextDesign(1)")
                                                               : QStringLiteral("mnuTextDesign(2)");
            if (QAction* text = menuItem(item); text && text->isEnabled())
                text->trigger();
        } else if (Graph2DDesign) {
            Graph2DDesign->tabDesign->setCurrentIndex(CoordinatesTab);
        }
        return;
    }
    // While the zoom is armed, a left press starts the zoom box and must not delete a point.
    if (!(buttons & Qt::LeftButton) || zoomArmed_)
        return;
    // The two searches are independent: a click near both kinds asks twice, curve first. A kind
    // that is not hit has its design page closed through its own button.
    if (const NearestPoint curve = Chart2D1->nearestPoint(1, pixel); IsPicked(curve, 1))
        DeleteCurvePoint(curve.series, curve.point);
    else if (Graph2DDesign)
        Graph2DDesign->cmdKurvenGST_Close->click();
    if (const NearestPoint set = Chart2D1->nearestPoint(2, pixel); IsPicked(set, 2))
        DeleteMeasuredPoint(set.series, set.point);
    else if (Graph2DDesign)
        Graph2DDesign->cmdPunkteGST_Close->click();
    if (Graph2DDesign && Graph2DDesign->fraTabs->isVisible())
        Graph2DDesign->fraTabs->hide();
}

void frmQGraph2D::DeleteMeasuredPoint(int series, int point)
{
    ChartModel& c = Chart2D1->chart();
    const int count = c.series(2, series).pointCount();
    // Points count from 1, so 0 and anything above the count are rejected; past this test the
    // count is at least 1 and the reserve below cannot go negative.
    if (point < 1 || point > count)
        return;
    const float x = static_cast<float>(c.series(2, series).x(point));
    const float y = static_cast<float>(c.series(2, series).y(point));
    if (!Confirmed(DeleteMeasuredPointQuestion(count, point, series, x, y), "Delete a single measuring point"))
        return;
    // The series is rebuilt without the point: with 5 points and point 3 deleted, 1, 2, 4 and 5
    // remain in order.
    std::vector<ChartPoint> kept;
    kept.reserve(count - 1);
    for (int i = 1; i <= count; ++i)
        if (i != point)
            kept.push_back({static_cast<float>(c.series(2, series).x(i)), static_cast<float>(c.series(2, series).y(i))});
    c.setBatchUpdate(true);
    c.group(2).setHold(true);
    c.series(2, series).setDisplay(SeriesDisplay::Shown);
    c.series(2, series).setPoints(kept);
    c.group(2).setHold(false);
    c.setBatchUpdate(false);
    // Deleting the only point leaves an empty series, so the whole set is removed through its menu
    // handler.
    if (kept.empty())
        mnuSubDelPointSet_Click(series);
    if (Graph2DDesign)
        Graph2DDesign->lblNumPoints[series]->setText(QString::number(kept.size()));
}

// The chart holds the curve's points, the store their extra values up to its end; both lose
// the point, whatever the curve's length.
void frmQGraph2D::DeleteCurvePoint(int series, int point)
{
    ChartModel& c = Chart2D1->chart();
    const int count = c.series(1, series).pointCount();
    if (point < 1 || point > count)
        return;
    const float x = static_cast<float>(c.series(1, series).x(point));
    const float y = static_cast<float>(c.series(1, series).y(point));
    if (!Confirmed(DeleteCurvePointQuestion(point, series, x, y), "Deleting a single curve point"))
        return;
    // Element 0 is a header whose x carries the number of points; the points follow from 1.
    // Deleting point 3 of 5 gives five elements, with 4 in the header.
    CurvePointList kept(1);
    kept.reserve(count);
    for (int i = 1; i <= count; ++i)
        if (i != point)
            kept.push_back({static_cast<float>(c.series(1, series).x(i)), static_cast<float>(c.series(1, series).y(i)), 0, 0});
    kept[0].x = static_cast<float>(count - 1);
    // Takes the old count, not the reduced one, and moves the extra values along with the points,
    // so that each remaining point keeps its own.
    ShiftCurveStore(CurveStore, series, point, count);
    bool allOutside = false;
    SetSeriesData(series, kept, allOutside);
}
