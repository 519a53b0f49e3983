// The 2D window's curves: taking a curve number, writing the points, drawing a computed curve
// with its texts, the markers of the window's own procedures and the Delete menu.
#include "diagram2d/frmQGraph2D.h"

#include "common/ShellData.h"
#include "curves/CurveData.h"
#include "diagram2d/CurveDrawing.h"
#include "diagram2d/CurveTexts.h"
#include "diagram2d/Diagram.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/Graph2DDesignControls.h"
#include "diagram2d/Graph2DLayout.h"
#include "diagram2d/Graph2DServices.h"
#include "diagram2d/SlotTabs.h"
#include "diagram2d/WidgetColor.h"
#include "engine/ModelNames.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr ChartColor Red = RgbColor(255, 0, 0);
constexpr double FarAway = 1e10; // the other end of a marker line, clipped by the chart

// The name of a model table entry, trimmed; unset outside the table.
template <std::size_t N>
std::optional<std::string> TableName(const std::array<std::string, N>& table, int index)
{
    // An index outside the table gives an unset optional, while an entry made up of blanks gives
    // an empty string, so a caller can tell "no such model" from "model without a name".
    if (index < 0 || index >= static_cast<int>(N))
        return std::nullopt;
    const std::string& name = table[index];
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    // Both ends are found by position, so the length needs the + 1: in "  RK " the first letter is
    // at 2 and the last at 3, giving substr(2, 2) = "RK". Only spaces are trimmed, no tabs.
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// Copies the program state that the curve texts depend on into one input record. The copy is a
// snapshot: a global changed afterwards, such as ProcessLine.Kind, reaches the text functions only
// through a new call, which is why drawOneBranch calls this twice.
CurveTextInput TextInput(int curveNo, const std::string& tag, bool messageFlag)
{
    CurveTextInput in;
    in.curveNo = curveNo;
    in.curveTag = tag;
    in.diagramType = Diagram.DiagramType;
    in.processDiagramType = Diagram.ProcessDiagramType;
    in.curveKind = Diagram.CurveKind;
    in.messageFlag = messageFlag;
    in.eosName = TableName(EosNames, EosNo);
    in.vpName = TableName(VpEqNames, VpEqNo);
    in.dhvName = TableName(DhvMethodNames, DhvMethod);
    in.vpEqNo = VpEqNo;
    in.globalConcept = GlobalConcept;
    in.augustA = CurSubstance.August.A;
    in.augustB = CurSubstance.August.B;
    in.limitTLow = Diagram.LimitTLow;
    in.limitTHigh = Diagram.LimitTHigh;
    in.volumeUnit = VolumeUnit;
    in.volumeFactor = VolumeFactor;
    in.processLineActive = ProcessLine.Active;
    in.processLineKind = ProcessLine.Kind;
    in.tieLineRequest = TieLineRequest;
    in.sCurveRequest = SCurveRequest;
    in.isoT = IsoT;
    in.isoP = IsoP;
    in.isoV = IsoV;
    in.curveParam = CurveParam;
    in.vcCalc = VcCalc;
    in.substanceName = QString::fromStdString(CurSubstance.Name).trimmed().toStdString();
    in.decimalSeparator = Ui().decimalSeparator();
    return in;
}

// Accepts a null box and then does nothing, so callers need not check that a particular legend box
// exists.
void SetText(QLineEdit* box, const std::string& text)
{
    if (box)
        box->setText(QString::fromStdString(text));
}

} // namespace

// ---- Curve series ----

template <class Point>
void frmQGraph2D::addCurveSeries(int& curveNo, const std::vector<Point>& list, bool& failed)
{
    // On success both curveNo and NextCurve hold the number taken; on failure curveNo keeps the
    // caller's value, so failed must be tested before curveNo is used.
    failed = false;
    int n = 0;
    // The search stops at the first free slot, so numbers of deleted curves are used again. With
    // 1, 2 and 4 taken, the new curve becomes 3 and CurveCount goes from 3 to 4.
    for (int slot = 1; slot <= MaxCurves && n == 0; ++slot)
        if (CurveFree[slot])
            n = slot;
    // Without a free number the caller's curve must not be overwritten, whatever the count says.
    if (n == 0) {
        CurveCount = std::min(CurveCount, MaxCurves);
        failed = true;
        Ui().message(CurveLimitWarning(), "WARNING", MsgIcon::Exclamation);
        return;
    }
    CurveCount = std::min(CurveCount + 1, MaxCurves);
    curveNo = n;
    NextCurve = n;
    const std::vector<ChartPoint> points = ListedPoints(list);
    ChartModel& c = Chart2D1->chart();
    ChartSeries series = c.series(1, n);
    series.setLegendText("C." + std::to_string(n));
    // Only the number of points is set here; the coordinates follow in SetSeriesData.
    // drawOneBranch reads this count in between to recognise an empty result, so the count has to
    // be in place before the function returns.
    series.setPointCount(static_cast<int>(points.size()));
    CurveFree[n] = false;
    applyNewCurveStyle(n);
    enableItem(QStringLiteral("mnuDelKurv"), true);
    enableItem(mnuSubDelKurv[0]->objectName(), true);
    // The label is tied to a point chosen from the highest one below the right end of the x range;
    // CurveLabelPoint then adjusts that choice with the curve number.
    const int below = HighestPointBelow(points, Diagram.AxisRange.XMax);
    c.label(n).setAttachPoint(n, CurveLabelPoint(below, n), 1);
    if (Graph2DDesign) {
        QScrollBar* shift = Graph2DDesign->scrShiftLab[n];
        const int point = c.label(n).get().point;
        // A scroll bar clamps a value outside its limits, so setting one would make it show a
        // different point from the one the label is attached to. Such a point leaves the bar as it
        // is.
        if (point >= shift->minimum() && point <= shift->maximum())
            shift->setValue(point);
    }
}

template <class Point>
void frmQGraph2D::setSeriesData(int curveNo, const std::vector<Point>& list, bool& allOutside)
{
    const std::vector<ChartPoint> points = ListedPoints(list);
    const AxisLimits& r = Diagram.AxisRange;
    // Starts from the answer for "none inside" and lets a single point within the range, bounds
    // included, overturn it. Two points that both lie outside therefore still give false, and a
    // NaN coordinate counts as outside because its comparisons fail.
    allOutside = points.size() >= 3;
    for (const ChartPoint& p : points) {
        if (!allOutside)
            break;
        if (p.y >= r.YMin && p.y <= r.YMax && p.x >= r.XMin && p.x <= r.XMax)
            allOutside = false;
    }
    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    c.group(1).setHold(true);
    // A number used before may still be Hidden from its deletion, so the series has to be switched
    // back to Shown along with its new points.
    c.series(1, curveNo).setDisplay(SeriesDisplay::Shown);
    c.series(1, curveNo).setPoints(points);
    c.group(1).setHold(false);
    c.label(curveNo).setShown(true);
    c.setBatchUpdate(false);
}

void frmQGraph2D::AddCurveSeries(int& curveNo, const CurvePointList& points, bool& failed)
{
    addCurveSeries(curveNo, points, failed);
}

void frmQGraph2D::AddCurveSeries(int& curveNo, const std::vector<XYPoint>& points, bool& failed)
{
    addCurveSeries(curveNo, points, failed);
}

void frmQGraph2D::SetSeriesData(int curveNo, const CurvePointList& points, bool& allOutside)
{
    setSeriesData(curveNo, points, allOutside);
}

void frmQGraph2D::SetSeriesData(int curveNo, const std::vector<XYPoint>& points, bool& allOutside)
{
    setSeriesData(curveNo, points, allOutside);
}

bool frmQGraph2D::LegendTextPresent() const
{
    // All texts are joined into one string, which stays empty only if every part is empty. The
    // point sets' texts are read from the design dialog, so they count only while that dialog
    // exists.
    std::string all;
    for (int n = 1; n <= MaxCurves; ++n)
        all += Chart2D1->chart().series(1, n).get().legendText;
    if (Graph2DDesign)
        for (int m = 1; m <= MaxPointSets; ++m)
            all += Graph2DDesign->txtLegPoints[m]->text().toStdString();
    return all.empty();
}

// ---- Drawing a computed curve ----

void frmQGraph2D::cmdDraw_Click()
{
    // Starting empty lets drawOneBranch recognise that the text functions supplied no series label
    // and use the curve's tag instead.
    SeriesLabelText.clear();
    txtFarbeStatusbar2->show();
    SetBackColor(txtFarbeStatusbar2, NextCurveColor);
    // isHidden reports whether the button itself was hidden, not whether it is on screen at the
    // moment, so the choice is the same while the window is not yet shown.
    ReadoutLeft = cmdZInput->isHidden() ? Readout::DrawnLeftWithout : Readout::DrawnLeftWithZInput;
    // The fitting window hands its function curve over first, and may load this window anew;
    // a draw that this runs does not call it again.
    if (Graph2DHooks.fittingGraphFunction && !inFittingHandOver_) {
        inFittingHandOver_ = true;
        Graph2DHooks.fittingGraphFunction();
        inFittingHandOver_ = false;
    }
    // Checked after the fitting hand-over, because that call may have changed the request or the
    // iso values; a missing value ends the press before any curve number is taken.
    if (const char* missing = MissingIsoValue(Diagram.CurveKind)) {
        Ui().message(missing, "Execution not possible", MsgIcon::Critical);
        return;
    }
    if (Diagram.CurveKind == 3 && FirstIsochore) {
        Ui().message(FirstIsochoreNotice, "One-time notice", MsgIcon::Exclamation);
        FirstIsochore = false;
    }
    // Some diagrams need a second branch, drawn as a curve of its own with CurveParam set to 1.
    // The loop ends when DrawsSecondBranch asks for no more or a run fails, at the latest when no
    // curve number is free. CurveParam is not put back afterwards.
    while (drawOneBranch() && DrawsSecondBranch(Diagram.DiagramType, CurveParam))
        CurveParam = 1.0;
}

// One generator run and its curve; false when the run ends before a curve is complete.
bool frmQGraph2D::drawOneBranch()
{
    if (!Graph2DHooks.calcCurve)
        return false;
    CurvePointList points(2);
    bool allOutside = false;
    Graph2DHooks.calcCurve(Diagram, points, IsoT, IsoP, IsoV, CurveMessage, allOutside, CurveStatus);
    if (allOutside)
        Ui().message(CurveOutsideWarning, "WARNING", MsgIcon::Exclamation);
    CurveLegendText = "  ";
    bool messageFlag = false;
    if (!CurveMessage.empty()) {
        CurveLegendText += CurveMessage;
        messageFlag = true;
    }
    // A status may only inform the user or also end the run. Ending it here, before
    // AddCurveSeries, means that no curve number has to be given back.
    if (const auto reaction = ReactionToStatus(CurveStatus, CurveMessage, VirialMode)) {
        Ui().message(reaction->text, reaction->title, reaction->icon);
        if (reaction->endsRun)
            return false;
    }

    int curveNo = 0;
    bool failed = false;
    AddCurveSeries(curveNo, points, failed);
    if (failed)
        return false;
    if (Graph2DDesign)
        Graph2DDesign->tabKurven->showSlot(curveNo, true);
    const std::string tag = CurveTag(curveNo, Diagram.DiagramType, CurveParam);
    ChartModel& c = Chart2D1->chart();
    // AddCurveSeries has already marked the number as used and raised the count, so both are
    // undone here. Returning false also keeps cmdDraw_Click from trying a second branch.
    if (c.series(1, curveNo).pointCount() == 0) { // nothing computed: the number goes back
        CurveFree[curveNo] = true;
        --CurveCount;
        return false;
    }
    // Element 0 carries the point count in x, so the points themselves start at 1. The loop runs
    // up to and including the count, limited by the last place in CurveStore and by the real
    // length of the list.
    const int last = ListedCount(points[0].x, CurveStoreLastPoint);
    for (int i = 0; i <= last && i < static_cast<int>(points.size()); ++i) {
        CurveStore.set(NextCurve, i, 0, points[i].Z1);
        CurveStore.set(NextCurve, i, 1, points[i].Z2);
    }

    CurveTextState texts{CurveLegendText, SeriesLabelText, std::nullopt, false, false};
    CurveTextsByType(TextInput(curveNo, tag, messageFlag), texts);
    // This must happen before the second TextInput call below, which reads ProcessLine.Kind again;
    // otherwise CurveTextsOfSection would still work with the old kind.
    if (texts.processLineKindCleared)
        ProcessLine.Kind = 0;
    SetSeriesData(curveNo, points, allOutside);
    // The plain number is the default label and also replaces any text left from an earlier curve;
    // a label supplied by CurveTextsOfSection overrides it just below.
    c.label(curveNo).setText(std::to_string(curveNo));
    CurveTextsOfSection(TextInput(curveNo, tag, messageFlag), texts);
    if (texts.curveLabel)
        c.label(curveNo).setText(*texts.curveLabel);
    if (texts.tieLineWidth) {
        c.series(1, curveNo).setLineWidth(2);
        if (Graph2DDesign)
            Graph2DDesign->Label39[curveNo]->setText(QString::fromStdString(Str(2)));
    }
    CurveLegendText = texts.legendText;
    // The tag is the fallback, so each completed curve gets a series label here, which then
    // becomes the legend text in place of the provisional "C.n" from AddCurveSeries.
    SeriesLabelText = texts.seriesLabel.empty() ? tag : texts.seriesLabel;
    if (c.label(curveNo).get().shown)
        enableItem(QStringLiteral("mnuDelLabels"), true);
    statusPanel1->setText(QString::fromStdString("   C." + std::to_string(curveNo) + "  " + CurveLegendText));
    // Clears only the text of the box; its background keeps the curve colour set in cmdDraw_Click.
    txtFarbeStatusbar2->clear();
    CurveInfoText[curveNo] = statusPanel1->text().toStdString();
    CurveColor[curveNo] = NextCurveColor;
    c.series(1, curveNo).setLegendText(SeriesLabelText);
    if (Graph2DDesign)
        SetText(Graph2DDesign->txtLegend[NextCurve], c.series(1, curveNo).get().legendText);
    return true;
}

// ---- Markers of the window's own procedures ----

void frmQGraph2D::MarkTGrenzen(float tLow, float tHigh)
{
    ChartModel& c = Chart2D1->chart();
    // Series 29 and 30 also serve the critical and triple pressure markers of mnuMarkP_Click, so
    // the temperature limits replace those lines.
    showMarkerLines(29, 30, Red);
    // The limits come in K and are multiplied by ScaleT to reach the axis unit; the product is
    // formed in double.
    const double low = static_cast<double>(ScaleT) * tLow, high = static_cast<double>(ScaleT) * tHigh;
    c.series(1, 29).setPoints({{low, -FarAway}, {low, FarAway}});
    c.series(1, 30).setPoints({{high, -FarAway}, {high, FarAway}});
}

void frmQGraph2D::Marky0()
{
    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    ChartSeries series = c.series(1, 28);
    series.setPointCount(2);
    series.setLinePattern(LinePattern::Solid);
    series.setSymbolSize(0);
    series.setLineColor(NextCurveColor);
    series.setDisplay(SeriesDisplay::Shown);
    // Series 28 is shared with the temperature markers, whose label would otherwise stand beside
    // the zero line.
    c.label(28).setShown(false);
    // The ends are fixed to the x range of this moment, so the line does not lengthen by itself
    // when the range is widened later; points are numbered from 1.
    series.setPoint(1, Diagram.AxisRange.XMin, 0);
    series.setPoint(2, Diagram.AxisRange.XMax, 0);
    c.setBatchUpdate(false);
}

// ---- Delete menu ----

void frmQGraph2D::clearStatus()
{
    statusPanel1->clear();
}

void frmQGraph2D::mnuDelete_Click()
{
    if (Graph2DDesign)
        Graph2DDesign->FormGST_Hide(true);
    // Brings the single entries into line with CurveFree each time the menu opens. The "all" entry
    // is only ever enabled here, as soon as one curve exists.
    for (int i = 1; i <= MaxCurves; ++i) {
        enableItem(mnuSubDelKurv[i]->objectName(), !CurveFree[i]);
        if (!CurveFree[i])
            enableItem(mnuSubDelKurv[0]->objectName(), true);
    }
}

void frmQGraph2D::mnuSubDelKurv_Click(int index)
{
    // Both early returns stand before setBatchUpdate(true), so no path leaves the chart in batch
    // mode.
    if (index < 0 || index > MaxCurves)
        return;
    // A free number holds no curve: deleting it must not lower the count.
    if (index > 0 && CurveFree[index])
        return;
    // The status bar describes the curve added last, so its text is removed only when that very
    // curve goes.
    if (index == NextCurve)
        clearStatus();
    ChartModel& c = Chart2D1->chart();
    // Frees the number for the next AddCurveSeries. The label text returns to the plain number,
    // because a section may have given it another one.
    auto removeCurve = [&](int n) {
        c.series(1, n).setPointCount(0);
        c.series(1, n).setDisplay(SeriesDisplay::Hidden);
        c.label(n).setText(std::to_string(n));
        CurveFree[n] = true;
    };
    // Shared by deleting the last single curve and deleting all, so both ways leave the same menu
    // state, colour box and status text.
    auto noCurveLeft = [this] {
        enableItem(QStringLiteral("mnuDelKurv"), false);
        enableItem(QStringLiteral("mnuDelLabels"), false);
        SetBackColor(txtFarbeStatusbar2, ColorTransparent);
        clearStatus();
    };
    c.setBatchUpdate(true);
    if (index > 0) {
        --CurveCount;
        if (Graph2DDesign)
            Graph2DDesign->tabKurven->showSlot(index, false);
        // The count was lowered just above, so 0 means that the curve being removed was the last
        // one.
        if (CurveCount == 0) {
            if (Graph2DDesign)
                Graph2DDesign->FormGST_Hide(true);
            noCurveLeft();
        }
        c.group(1).setHold(true);
        removeCurve(index);
        c.group(1).setHold(false);
        enableItem(mnuSubDelKurv[index]->objectName(), false);
    } else {
        CurveCount = 0;
        noCurveLeft();
        c.group(1).setHold(true);
        for (int n = 1; n <= MaxCurves; ++n)
            removeCurve(n);
        c.group(1).setHold(false);
    }
    c.setBatchUpdate(false);
}

void frmQGraph2D::mnuSubDelPointSet_Click(int index)
{
    if (index < 0 || index > MaxPointSets)
        return;
    // A free number holds no point set: deleting it must not lower the count.
    if (index > 0 && PointSetFree[index])
        return;
    ChartModel& c = Chart2D1->chart();
    Graph2DDesignControls* d = Graph2DDesign;
    c.setBatchUpdate(true);
    c.group(2).setHold(true);
    if (index > 0) {
        --PointSetCount;
        if (d)
            d->tabPunkte->showSlot(index, false);
        if (PointSetCount == 0) {
            if (d)
                d->FormGST_Hide(true);
            enableItem(QStringLiteral("mnuDelPoints"), false);
        }
        // Unlike a curve, a removed point set stays on display but without points; its legend text
        // is emptied so that no entry for it remains.
        PointSetFree[index] = true;
        c.series(2, index).setPointCount(0);
        c.series(2, index).setLegendText("");
        enableItem(mnuSubDelPointSet[index]->objectName(), false);
    } else {
        PointSetCount = 0;
        for (int m = 1; m <= MaxPointSets; ++m) {
            c.series(2, m).setPointCount(0);
            c.series(2, m).setLegendText("");
            PointSetFree[m] = true;
            if (d)
                d->tabPunkte->showSlot(m, false);
            enableItem(mnuSubDelPointSet[m]->objectName(), false);
        }
        enableItem(QStringLiteral("mnuDelPoints"), false);
    }
    c.group(2).setHold(false);
    c.setBatchUpdate(false);
}

void frmQGraph2D::mnuDelTotal_Click()
{
    // The single handlers run first, each opening and closing its own batch, before this function
    // opens one for the remaining series.
    mnuSubDelKurv_Click(0);
    mnuSubDelPointSet_Click(0);
    mnuDelMarkTP_Click();
    mnuDelCritPointEx_Click();
    mnuDelCritPointCalc_Click();
    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    c.group(1).setHold(true);
    // Curves 16 to 24 were already hidden by the first call; the loop also reaches the marker
    // series above 37, which mnuDelMarkTP_Click leaves alone.
    for (int s = 16; s <= Group1SeriesMax; ++s)
        c.series(1, s).setDisplay(SeriesDisplay::Hidden);
    c.group(1).setHold(false);
    for (const char* name : {"mnuDelMarkTP", "mnuDelLabels", "mnuDelCritPointEx", "mnuDelCritPointCalc",
                             "mnuDelMarkLabels", "mnuDelLegend"})
        enableItem(QString::fromLatin1(name), false);
    c.setBatchUpdate(false);
    clearStatus();
    txtFarbeStatusbar2->hide();
}

void frmQGraph2D::mnuDelMarkTP_Click()
{
    enableItem(QStringLiteral("mnuDelMarkTP"), false);
    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    // The range includes the critical point symbols 33 and 34, so they disappear together with the
    // marker lines.
    for (int n = 26; n <= 37; ++n) {
        c.label(n).setShown(false);
        c.series(1, n).setDisplay(SeriesDisplay::Excluded);
        c.series(1, n).setPointCount(0);
    }
    c.setBatchUpdate(false);
    mnuDelMarkLabels_Click();
}

void frmQGraph2D::mnuDelMarkLabels_Click()
{
    enableItem(QStringLiteral("mnuDelMarkLabels"), false);
    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    // Hides only the texts; the marker lines themselves stay. Curve labels 1 to 24 have their own
    // item, mnuDelLabels.
    for (int n = 26; n <= ChartLabelCount; ++n)
        c.label(n).setShown(false);
    c.setBatchUpdate(false);
}

void frmQGraph2D::mnuDelCritPointEx_Click()
{
    enableItem(QStringLiteral("mnuDelCritPointEx"), false);
    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    c.series(1, 33).setDisplay(SeriesDisplay::Excluded);
    c.series(1, 33).setPointCount(0);
    c.setBatchUpdate(false);
}

void frmQGraph2D::mnuDelCritPointCalc_Click()
{
    enableItem(QStringLiteral("mnuDelCritPointCalc"), false);
    // Only the display changes; the point stays in the series, whereas series 33 is emptied as
    // well.
    Chart2D1->chart().series(1, 34).setDisplay(SeriesDisplay::Excluded);
}

void frmQGraph2D::mnuDelLegend_Click()
{
    Chart2D1->chart().legend().setShown(false);
    if (Graph2DDesignControls* d = Graph2DDesign) {
        // The dialog's check boxes follow the chart, so an open design dialog does not go on
        // showing the legend as switched on.
        d->chkLegend->setChecked(false);
        for (QCheckBox* box : d->chkLegend1)
            box->setChecked(false);
    }
}

void frmQGraph2D::mnuDelLabels_Click()
{
    enableItem(QStringLiteral("mnuDelLabels"), false);
    enableItem(QStringLiteral("mnuAddLabels"), true);
    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    // Runs over all curve numbers, used or not, and keeps each check box of the design dialog
    // equal to its label.
    for (int n = 1; n <= MaxCurves; ++n) {
        c.label(n).setShown(false);
        if (Graph2DDesign)
            Graph2DDesign->chkEinzelLabelSichtbar[n]->setChecked(false);
    }
    c.setBatchUpdate(false);
}

void frmQGraph2D::mnuAddLabels_Click()
{
    enableItem(QStringLiteral("mnuDelLabels"), true);
    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    // Reverses mnuDelLabels_Click for all 24 numbers; labels of the markers from 26 on are not
    // touched.
    for (int n = 1; n <= MaxCurves; ++n) {
        c.label(n).setShown(true);
        if (Graph2DDesign)
            Graph2DDesign->chkEinzelLabelSichtbar[n]->setChecked(true);
    }
    c.setBatchUpdate(false);
}
