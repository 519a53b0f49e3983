// Diagram files (.oc2) of the 2D window: the chart saved whole and loaded again, after which
// the window rebuilds its counts, slots, Delete menu and ranges from what the chart holds.
#include "diagram2d/frmQGraph2D.h"

#include "common/FileDialogs.h"
#include "common/FilePaths.h"
#include "common/ShellData.h"
#include "diagram2d/Diagram.h"
#include "diagram2d/DiagramFile.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/Graph2DDesignControls.h"
#include "diagram2d/SlotTabs.h"
#include "engine/ProgramData.h"
#include "engine/UserInterface.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

const QString DiagramFileFilter = QStringLiteral("Diagram file (*.oc2 *.OC2)");
// These numbers must match the slots that the marker handlers of the Insert menu fill: 26 to 28
// for temperatures, 29 and 30 for pressures, 31 for the co-volume, 32 for the critical volume.
constexpr int FirstMarkerSeries = 26, LastLineMarkerSeries = 32;
constexpr int ExperimentalCriticalSeries = 33, CalculatedCriticalSeries = 34;

const char* const OneTimeNote = "If you want to edit the oc2 diagram further,\r\n"
                                "please note the following:\r\n"
                                "\r\n"
                                "1) Load the OC2 diagram file only if the\r\n"
                                "   diagram type is set appropriately.\r\n"
                                "\r\n"
                                "2) The substance valid for this file and the same models\r\n"
                                "   (including the standardization of the thermodynamic    \r\n"
                                "   functions) must be loaded.\r\n";

} // namespace

// Only the chart's own state goes into the file. Curve store, counts and slot flags are left out,
// which is why loading has to work them out again from the series.
void frmQGraph2D::mnuSaveOC2_Click()
{
    // The question comes before the batch update is opened, so answering No can return without
    // closing anything.
    if (AxesSwapped
        && Ui().message("Recommendation: Do not save the diagram in the rotated state (x<=>y).\r\nContinue?", "WARNING",
                        MsgIcon::Exclamation, MsgButtons::YesNo)
               == MsgAnswer::No)
        return;
    ChartModel& c = Chart2D1->chart();
    // This is closed at the end of the method on both remaining paths: a cancelled dialog skips
    // the write, and a failed write only shows its message.
    c.setBatchUpdate(true);
    c.group(1).setDataOption(true);
    c.group(2).setDataOption(true);
    const std::string path =
        ChooseSaveFile("Save this 2D-diagram design", Oc2FileName, DiagramFileFilter, QStringLiteral("oc2"), true);
    if (!path.empty()) {
        // The name is kept even if the write fails, and the next save or load dialog is handed it.
        Oc2FileName = path;
        std::string error;
        if (!SaveDiagramFile(path, c.state(), error))
            Ui().message(error, "ERROR", MsgIcon::Critical);
    }
    c.setBatchUpdate(false);
}

// The whole file is read before anything changes: a damaged or foreign file leaves the chart
// and the window's bookkeeping as they were.
void frmQGraph2D::mnuLoadOC2_Click()
{
    // With swapped axes the exchange command runs first. It must come before the batch update and
    // before the copy of the chart state below, which would otherwise hold the swapped chart.
    if (AxesSwapped)
        cmdChangeXY_Click();
    if (Oc2LoadPending) {
        Ui().message(OneTimeNote, "one-time note", MsgIcon::Exclamation);
        Oc2LoadPending = false;
    }
    ChartModel& c = Chart2D1->chart();
    // A cancelled dialog and an unreadable file close the batch update themselves. After a
    // successful load it stays open until rebuildFromChart closes it, so a new early return here
    // needs its own closing call.
    c.setBatchUpdate(true);
    const std::string path = ChooseOpenFile("Load a saved pattern (*.oc3)", Oc2FileName, DiagramFileFilter);
    if (path.empty()) {
        statusPanel1->setText(QStringLiteral("picture file: "));
        c.setBatchUpdate(false);
        return;
    }
    Oc2FileName = path;
    // The reader fills this separate copy. After a failed read the copy is simply dropped, and the
    // chart changes only through replaceState.
    ChartState loaded = c.state();
    std::string error;
    if (!LoadDiagramFile(path, loaded, error)) {
        c.setBatchUpdate(false);
        Ui().message("The file cannot be read as a 2D diagram:\r\n" + path + "\r\n\r\n" + error, "ERROR",
                     MsgIcon::Critical);
        return;
    }
    statusPanel1->setText(QStringLiteral("picture file: ") + QString::fromStdString(FileNameOfPath(path)));
    // The chart must take the new state before rebuildFromChart runs, since that method reads
    // everything back from the chart.
    c.replaceState(std::move(loaded));
    rebuildFromChart();
}

// Counts, slots, tabs, Delete menu and ranges from the chart just loaded; the curve store is
// emptied, as the file holds none of it.
void frmQGraph2D::rebuildFromChart()
{
    ChartModel& c = Chart2D1->chart();
    // The design window may be absent; each use of d below is guarded, while menu and counts are
    // updated either way.
    Graph2DDesignControls* d = Graph2DDesign;
    auto holdsPoints = [&c](int group, int series) { return c.series(group, series).pointCount() > 0; };

    CurveCount = 0;
    // The member itself is the loop counter, and it stands at MaxCurves + 1 afterwards.
    for (DesignCurveNo = 1; DesignCurveNo <= MaxCurves; ++DesignCurveNo) {
        const int s = DesignCurveNo;
        // A slot counts as used when its series holds at least one point. With points in series 1,
        // 2 and 4, CurveCount becomes 3 and slot 3 stays free, so the count is not the highest
        // number in use.
        CurveFree[s] = !holdsPoints(1, s);
        enableItem(mnuSubDelKurv[s]->objectName(), !CurveFree[s]);
        if (CurveFree[s])
            continue;
        ++CurveCount;
        if (d)
            d->txtLegend[s]->setText(QString::fromStdString(c.series(1, s).get().legendText));
    }
    DesignCurveNo = MaxCurves + 1;
    enableItem(QStringLiteral("mnuDelKurv"), CurveCount > 0);
    // Entry 0 of the submenu belongs to no single curve, so it follows the total; the entries from
    // 1 on follow their own slot.
    enableItem(mnuSubDelKurv[0]->objectName(), CurveCount > 0);
    enableItem(QStringLiteral("mnuDelLabels"), true);

    bool lineMarkers = false, markerTexts = false;
    for (int s = FirstMarkerSeries; s <= LastLineMarkerSeries; ++s)
        lineMarkers = lineMarkers || holdsPoints(1, s);
    // Labels are numbered from 1 but stored from 0: label 26 is labels[25]. One shown label is
    // enough to enable the entry.
    for (int n = FirstMarkerSeries; n <= ChartLabelCount; ++n)
        markerTexts = markerTexts || c.state().labels[n - 1].shown;
    enableItem(QStringLiteral("mnuDelMarkTP"), lineMarkers);
    enableItem(QStringLiteral("mnuDelMarkLabels"), markerTexts);
    enableItem(QStringLiteral("mnuDelCritPointEx"), holdsPoints(1, ExperimentalCriticalSeries));
    enableItem(QStringLiteral("mnuDelCritPointCalc"), holdsPoints(1, CalculatedCriticalSeries));

    PointSetCount = 0;
    for (int i = 1; i <= MaxPointSets; ++i) {
        PointSetFree[i] = !holdsPoints(2, i);
        enableItem(mnuSubDelPointSet[i]->objectName(), !PointSetFree[i]);
        if (d) {
            d->tabPunkte->showSlot(i, !PointSetFree[i]);
            d->lblNumPoints[i]->setText(QString::number(c.series(2, i).pointCount()));
        }
        if (PointSetFree[i])
            continue;
        // Both numbers end at the highest used set, whose tab is also selected last. With sets 2
        // and 5 they end at 5 while PointSetCount is 2; without any set they keep their former
        // values.
        CurrentPointSet = NextPointSet = i;
        ++PointSetCount;
        if (d)
            d->tabPunkte->selectSlot(i);
    }
    enableItem(QStringLiteral("mnuDelPoints"), PointSetCount > 0);
    enableItem(mnuSubDelPointSet[0]->objectName(), PointSetCount > 0);

    // The limits are narrowed to float once and then copied, so TypedRange and AxisRange agree
    // exactly. The marker handlers take their range from AxisRange.
    AxisLimits& r = Diagram.TypedRange;
    r.XMin = static_cast<float>(c.axisMin(AxisId::X));
    r.XMax = static_cast<float>(c.axisMax(AxisId::X));
    r.YMin = static_cast<float>(c.axisMin(AxisId::Y));
    r.YMax = static_cast<float>(c.axisMax(AxisId::Y));
    Diagram.AxisRange = r;
    // The spacings stay as the file holds them: saving again gives the same file.
    if (d) {
        fillRangeBoxes(d->coord);
        d->ShowScalingOf(c);
    }
    // Ends the batch update that mnuLoadOC2_Click opened, so this method expects to be entered
    // with it on.
    c.setBatchUpdate(false);
    CurveStore = CurveStoreArray{};
    Form_Resize();
}
