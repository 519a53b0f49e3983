// The 2D window's inserts from other windows and from the measured data: a handed-over
// curve or point set (XYPoints) and the experimental-data rows as a point set.
#include "diagram2d/frmQGraph2D.h"

#include "common/ShellData.h"
#include "curves/CurveGenerator.h"
#include "diagram2d/CurveDrawing.h"
#include "diagram2d/Diagram.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/Graph2DDesignControls.h"
#include "diagram2d/MeasuredPoints.h"
#include "diagram2d/SlotTabs.h"
#include "diagram2d/WidgetColor.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace {

// The 12 is written out in this text and the next, so neither follows a change of MaxPointSets.
const std::string HandOverSetLimitText = "A maximum of 12 sets of points may be loaded.\r\n"
                                         "If necessary, delete the existing measuring points.";
const std::string MeasuredSetLimitText = "Maximum 12 sets of experimental points possible\r\n"
                                         "Delete the experimental points if existing";
const std::string NoMeasuredPointsText =
    "No exper. points in this range of diagram / for this parameter;\r\n"
    "you can view the existing set of exper. points in the T-p-rho editor (via yellow icon) ";

// A null box is skipped, so callers need to check only the design window itself.
void SetBoxText(QLineEdit* box, const std::string& text)
{
    if (box)
        box->setText(QString::fromStdString(text));
}

// The lowest free point-set number, taken; 0 when none is free.
int TakePointSet()
{
    // With sets 1 and 2 in use and 3 free, this returns 3 and marks it used at once. A caller that
    // ends up not using the number must set PointSetFree back to true.
    for (int n = 1; n <= MaxPointSets; ++n)
        if (PointSetFree[n]) {
            PointSetFree[n] = false;
            return n;
        }
    return 0;
}

} // namespace

// ---- Handed-over curve ----

void frmQGraph2D::cmdExternKurve_Click()
{
    Diagram.CurveKind = 0;
    if (ListedPoints(XYPoints).empty()) // nothing to draw takes no curve number
        return;
    int n = 0;
    bool failed = false;
    // The curve number comes back through n, which is 0 until then. The return on failure keeps
    // the store, colour and legend arrays from being indexed without a valid number.
    AddCurveSeries(n, XYPoints, failed);
    if (failed)
        return;
    // The number of listed points is taken from the x of element 0, which exists because an empty
    // list has already returned. The loop also copies Off and Spare of element 0, and its second
    // test stops a count larger than the vector from reading past the end.
    const int last = ListedCount(XYPoints[0].x, CurveStoreLastPoint);
    for (int i = 0; i <= last && i < static_cast<int>(XYPoints.size()); ++i) {
        CurveStore.set(n, i, 0, XYPoints[i].Off);
        CurveStore.set(n, i, 1, XYPoints[i].Spare);
    }
    bool allOutside = false;
    // The outside flag is only noted here. The curve is kept, coloured and named all the same, and
    // the message waits until the end.
    SetSeriesData(n, XYPoints, allOutside);
    CurveColor[n] = NextCurveColor;

    ChartSeries series = Chart2D1->chart().series(1, n);
    const std::string prefix = "C." + std::to_string(n);
    // Starting from the present text means that a source matching no case below leaves the legend
    // as it is.
    std::string legend = series.get().legendText;
    // The process line is tested first and wins over the hand-over source: for curve 3 with kind 6
    // active and source 1, the legend is "C.3   Polytropic" and the label is not hidden.
    if (ProcessLine.Active && ProcessLine.Kind == 6) {
        legend = prefix + "   Polytropic";
    } else if (Diagram.HandOverSource == 1) {
        if (Graph2DDesign)
            Graph2DDesign->chkEinzelLabelSichtbar[n]->setChecked(false);
        // The label is hidden directly as well, so it disappears even when there is no design
        // window with a check box.
        Chart2D1->chart().label(n).setShown(false);
        legend = prefix + "   from X-Y editor";
    } else if (Diagram.HandOverSource == 2) {
        legend = prefix + "   from editor for exp. Daten ";
    } else if (Diagram.HandOverSource == 3) {
        legend = prefix + "   from Fitting";
    }
    series.setLegendText(legend);
    if (Graph2DDesign)
        SetBoxText(Graph2DDesign->txtLegend[n], legend);
    CurveInfoText[n] = legend;
    if (allOutside)
        Ui().message("Curve is not within range of the coordinates\r\n\r\nDo enlarge the range of coordinates.",
                     "Note", MsgIcon::Exclamation);
}

// ---- Point sets ----

bool frmQGraph2D::ZeigePunkte(int pointSetNo, bool fromHandOver, float T, float P, float /*V*/)
{
    ChartModel& c = Chart2D1->chart();
    // The second Y axis takes the limits of the first, so that the two scales agree before the set
    // goes into group 2. This happens even if the set number is then refused.
    c.axis(AxisId::Y2).setMax(c.axisMax(AxisId::Y));
    c.axis(AxisId::Y2).setMin(c.axisMin(AxisId::Y));
    // The number indexes the colour buttons and the series of group 2, both counted from 1. It
    // also turns away the 0 with which TakePointSet reports that nothing is free.
    if (pointSetNo < 1 || pointSetNo > MaxPointSets)
        return false;

    std::vector<ChartPoint> points;
    // Only the measured-data branch sets this. A handed-over set therefore returns false although
    // it was drawn, and cmdExternPoints_Click does not look at the result.
    bool found = false;
    if (fromHandOver) {
        points = ListedPoints(XYPoints);
        if (points.empty())
            return false;
    } else {
        MeasuredPointInput in;
        in.diagramType = Diagram.DiagramType;
        in.isoT = T;
        in.isoP = P;
        in.scaleT = ScaleT;
        in.scaleP = ScaleP;
        in.volumeFactor = VolumeFactor;
        in.molarMass = CurSubstance.M;
        // The energy factor is passed as a function of temperature, so that it can be evaluated at
        // the temperature of a measured point instead of being fixed in advance.
        in.energyFactor = [](double t) { return EnergyFactorAt(t, EnergyFactor); };
        const MeasuredPointResult result = MeasuredPointsOf(in, ExpData, ExpDataCount);
        found = result.found;
        for (const MeasuredPoint& p : result.points)
            points.push_back({p.x, p.y});
    }

    // A search that found nothing still gets here and writes its result to the series; dealing
    // with the false return is left to the caller.
    c.setBatchUpdate(true);
    if (Graph2DDesign)
        SetBackColor(Graph2DDesign->cmdPunktFarbe[pointSetNo], NextCurveColor);
    ChartSeries series = c.series(2, pointSetNo);
    series.setSymbolColor(NextCurveColor);
    // The hold covers display state and points together and is released before the batch update
    // ends, so the series is not shown with one changed and the other still old.
    c.group(2).setHold(true);
    series.setDisplay(SeriesDisplay::Shown);
    series.setPoints(points);
    c.group(2).setHold(false);
    c.setBatchUpdate(false);
    return found;
}

// The number of points is read from the chart, so this must run after ZeigePunkte has filled the
// series.
void frmQGraph2D::showPointSetEntries(int n)
{
    if (Graph2DDesign) {
        Graph2DDesign->tabPunkte->showSlot(n, true);
        Graph2DDesign->lblNumPoints[n]->setText(QString::number(Chart2D1->chart().series(2, n).pointCount()));
    }
    enableItem(QStringLiteral("mnuDelPoints"), true);
    enableItem(mnuSubDelPointSet[n]->objectName(), true);
}

void frmQGraph2D::cmdExternPoints_Click()
{
    Form_Resize();
    if (ListedPoints(XYPoints).empty()) // nothing to draw takes no set number
        return;
    // The count is raised before the test, so a full window reaches MaxPointSets + 1 for a moment
    // and must be set back before leaving.
    if (++PointSetCount > MaxPointSets) {
        PointSetCount = MaxPointSets;
        CurveMessage = HandOverSetLimitText;
        Ui().message(CurveMessage, "Execution not possible", MsgIcon::Critical);
        return;
    }
    const int n = TakePointSet();
    if (n == 0) { // the count and the slots disagree: nothing is overwritten
        --PointSetCount;
        return;
    }
    NextPointSet = n;
    // The three iso values go unread here, because with a hand-over the points come from XYPoints.
    ZeigePunkte(n, true, static_cast<float>(IsoT), static_cast<float>(IsoP), static_cast<float>(IsoV));
    PointSetColor[n] = NextCurveColor;

    const std::string prefix = "P." + std::to_string(n);
    // The design window and the chart get separate texts, which differ slightly for the two
    // editors. Fitting is recognised by HandOverSource, and only after both values of
    // PointSourceKind have failed to match; with no match at all, both legends stay untouched.
    std::string box, entry;
    if (Diagram.PointSourceKind == 1) {
        box = prefix + "   from X-Y-editor ";
        entry = prefix + "   from X-Y editor ";
    } else if (Diagram.PointSourceKind == 2) {
        box = prefix + "   from editor for exp. Daten ";
        entry = prefix + "   from editor for exp. data";
    } else if (Diagram.HandOverSource == 3) {
        box = entry = prefix + "   from Fitting ";
    }
    if (!entry.empty()) {
        if (Graph2DDesign)
            SetBoxText(Graph2DDesign->txtLegPoints[n], box);
        Chart2D1->chart().series(2, n).setLegendText(entry);
    }
    showPointSetEntries(n);
}

void frmQGraph2D::mnuAddPunkte_Click()
{
    ++PointSetCount;
    Diagram.PointSourceKind = 2;
    if (PointSetCount > MaxPointSets) {
        PointSetCount = MaxPointSets;
        Ui().message(MeasuredSetLimitText, "Execution not possible", MsgIcon::Critical);
        return;
    }
    // With no free number while the count says otherwise, no set is overwritten.
    const int n = TakePointSet();
    if (n == 0) {
        --PointSetCount;
        Ui().message(MeasuredSetLimitText, "Execution not possible", MsgIcon::Critical);
        return;
    }
    CurrentPointSet = n;
    Diagram.HandOverSource = 2;
    PointSetColor[n] = NextCurveColor;
    // The set is drawn first and judged afterwards. An empty result counts as a failure only for a
    // diagram type above 0; otherwise the set keeps its number and gets its legend.
    if (!ZeigePunkte(n, false, static_cast<float>(IsoT), static_cast<float>(IsoP), static_cast<float>(IsoV)) &&
        Diagram.DiagramType > 0) {
        Ui().message(NoMeasuredPointsText, "Execution not possible", MsgIcon::Critical);
        // Count and slot must be given back together. If set 3 was taken as the third one, the
        // count returns to 2 and number 3 is free for the next insertion.
        --PointSetCount;
        PointSetFree[n] = true;
        return;
    }
    const std::string legend = "P." + std::to_string(n) + "   \"Insertion\", Editor for exp. data  ";
    Chart2D1->chart().series(2, n).setLegendText(legend);
    if (Graph2DDesign)
        SetBoxText(Graph2DDesign->txtLegPoints[n], legend);
    showPointSetEntries(n);
}
