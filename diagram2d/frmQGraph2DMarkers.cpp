// The 2D window's markers of the Insert menu: lines at characteristic temperatures,
// pressures and volumes, and the critical-point symbols.
#include "diagram2d/frmQGraph2D.h"

#include "curves/CurveGenerator.h"
#include "diagram2d/Diagram.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/MarkerPlacement.h"
#include "engine/EosConstants.h"
#include "engine/ProgramData.h"
#include "engine/StateProperties.h"
#include "engine/StateTp.h"
#include "engine/Substance.h"
#include "engine/VaporPressure.h"

#include <QAction>

namespace {

// The values are collected anew at each click, so a marker follows the present substance, scales
// and axis range. The saturation values for a partial curve are not set here but added by the
// handlers that need them.
MarkerInput CurrentMarkerInput()
{
    MarkerInput in;
    in.axisPairCode = Diagram.AxisPairCode;
    in.diagramType = Diagram.DiagramType;
    in.range = Diagram.AxisRange;
    in.Tc = CurSubstance.Tc;
    in.Ttp = CurSubstance.Ttp;
    in.Tb = CurSubstance.Tb;
    in.pc = CurSubstance.Pc;
    in.Ptp = CurSubstance.Ptp;
    in.scaleT = ScaleT;
    in.scaleP = ScaleP;
    in.partialCurve = OptPartialCurve;
    return in;
}

// The equation of state at the critical temperature and pressure of the data set.
CaloricCriticalInput CaloricInputAtTheCriticalPoint()
{
    // The two functions below are returned inside the structure and run after this method has
    // ended, so they must capture these locals by value; references would dangle.
    const double Tc = CurSubstance.Tc, pc = CurSubstance.Pc;
    // The values are matched by position, so their order must follow the field order of
    // CaloricCriticalInput. The two empty braces at the end are the functions assigned below.
    CaloricCriticalInput in{Tc, pc, VcCalc, RhoCCalc, ScaleT, ScaleP, VolumeFactor, EnergyFactor, AmbientT, {}, {}};
    in.liquidVolume = [Tc, pc]() -> std::optional<double> {
        int hasL = 0, hasV = 0, nRoots = 0, err = 0;
        double rhoV = 0, rhoL = 0, vV = 0, vL = 0, balance = 0, area1 = 0, area2 = 0;
        std::string msg;
        CalcStateTp(Tc, pc, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, balance, area1, area2, msg, err);
        // Only the liquid volume is used; the other results merely satisfy the parameter list. An
        // error or a volume not above 0 gives no value, so no functions are evaluated at an
        // impossible volume.
        return err == 0 && vL > 0 ? std::optional<double>(vL) : std::nullopt;
    };
    in.functionsAt = [Tc, pc](double v) -> std::optional<CriticalFunctions> {
        CriticalFunctions f;
        double cp = 0, cpIdeal = 0, w = 0;
        int err = 0;
        CalcFunctionsTp(Tc, pc, v, 0, f.h, f.u, f.s, f.g, f.a, cp, f.cv, cpIdeal, f.eH, f.eU, w, err);
        return err == 0 ? std::optional<CriticalFunctions>(f) : std::nullopt;
    };
    return in;
}

} // namespace

void frmQGraph2D::showMarkerLines(int first, int last, ChartColor colour)
{
    ChartModel& c = Chart2D1->chart();
    for (int s = first; s <= last; ++s) {
        ChartSeries series = c.series(1, s);
        // Each marker line has two ends, whose coordinates come later from applyMarkerSteps.
        // Symbol size 0 leaves just the dashed line without dots at its ends.
        series.setPointCount(2);
        series.setSymbolSize(0);
        series.setLinePattern(LinePattern::ShortDash);
        series.setLineColor(colour);
        series.setDisplay(SeriesDisplay::Shown);
        c.label(s).setShown(true);
        c.label(s).setTextColor(colour);
    }
}

// The handlers call this first, then applyMarkerSteps, both inside one batch update, so that lines
// still lacking their new coordinates are not drawn.
void frmQGraph2D::setUpMarkerSlots(int first, int last)
{
    enableItem(QStringLiteral("mnuDelMarkTP"), true);
    enableItem(QStringLiteral("mnuDelMarkLabels"), true);
    showMarkerLines(first, last, NextCurveColor);
}

void frmQGraph2D::applyMarkerSteps(const std::vector<MarkerStep>& steps)
{
    ChartModel& c = Chart2D1->chart();
    for (const MarkerStep& s : steps) {
        // For a value of 300 with from 0 and to 50, a vertical line runs from (300, 0) to (300,
        // 50), a horizontal one from (0, 300) to (50, 300). A step without a line value leaves the
        // points alone and handles just the label.
        if (s.lineAt) {
            const double v = *s.lineAt;
            if (s.vertical)
                c.series(1, s.slot).setPoints({{v, s.from}, {v, s.to}});
            else
                c.series(1, s.slot).setPoints({{s.from, v}, {s.to, v}});
        }
        ChartLabel label = c.label(s.slot);
        if (s.text)
            label.setText(*s.text);
        label.setAttachMode(LabelAttach::DataCoordinates);
        // A missing coordinate keeps the one the label already has, so a step can move its text
        // along a single axis.
        label.setAttachData(s.textX.value_or(label.get().x), s.textY.value_or(label.get().y));
        label.setRotation(s.rotation);
        label.setAnchor(s.anchor);
        // Here 0 means that the label keeps its present alignment.
        if (s.alignment != 0)
            label.setAlignment(s.alignment);
    }
}

void frmQGraph2D::mnuMarkT_Click()
{
    MarkerInput in = CurrentMarkerInput();
    // The saturation temperature is worked out only for a partial curve, as it depends on the
    // pressure IsoP.
    if (in.partialCurve)
        in.satTemperatureAtIsoP = CalcSatTemperature(IsoP, VpEqNo, false);
    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    // Slots used for marker lines must stay within 26 to 32, the range rebuildFromChart searches
    // when it decides whether the Delete entry is enabled.
    setUpMarkerSlots(26, 28);
    applyMarkerSteps(TemperatureMarkerSteps(in));
    c.setBatchUpdate(false);
}

void frmQGraph2D::mnuMarkP_Click()
{
    MarkerInput in = CurrentMarkerInput();
    if (in.partialCurve) {
        bool err = false;
        in.vaporPressureAtIsoT = CalcVaporPressure(IsoT, VpEqNo, false, err);
    }
    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    setUpMarkerSlots(29, 30);
    applyMarkerSteps(PressureMarkerSteps(in));
    c.setBatchUpdate(false);
}

void frmQGraph2D::mnuMarkV_Click()
{
    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    setUpMarkerSlots(32, 32);
    applyMarkerSteps({CriticalVolumeStep(Diagram.DiagramType, VcCalc, VolumeFactor, Diagram.AxisRange)});
    c.setBatchUpdate(false);
}

void frmQGraph2D::mnuMarkB_Click()
{
    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    setUpMarkerSlots(31, 31);
    // Cleared constants (b0 not above 0) draw nothing: a line at M / 0 has no place.
    const std::optional<MarkerStep> step =
        CoVolumeStep(Diagram.DiagramType, EosConst[EosPos::B0], CurSubstance.M, VolumeFactor, Diagram.AxisRange);
    if (step)
        applyMarkerSteps({*step});
    else {
        // setUpMarkerSlots has already shown series and label 31, so both must be hidden again
        // when there is no step; otherwise an old line would stay visible.
        c.series(1, 31).setDisplay(SeriesDisplay::Excluded);
        c.label(31).setShown(false);
    }
    c.setBatchUpdate(false);
}

void frmQGraph2D::placeCriticalPoint(int series, int shape, const std::optional<ChartPoint>& at)
{
    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    // Just two series are expected, 33 and 34: any number other than 33 is treated as the
    // calculated point.
    enableItem(series == 33 ? QStringLiteral("mnuDelCritPointEx") : QStringLiteral("mnuDelCritPointCalc"), true);
    ChartSeries s = c.series(1, series);
    s.setSymbolColor(NextCurveColor);
    s.setSymbolShape(shape);
    s.setSymbolSize(10);
    c.label(series).setShown(false);
    // A point the diagram has no place for is not shown at all.
    if (at) {
        s.setPoints({*at});
        s.setDisplay(SeriesDisplay::Shown);
    } else {
        // Removing the points matters as well as hiding the series, because rebuildFromChart
        // judges by the point count whether a critical point is present.
        s.setPointCount(0);
        s.setDisplay(SeriesDisplay::Excluded);
    }
    c.setBatchUpdate(false);
}

void frmQGraph2D::mnuMarkCritPointEx_Click()
{
    // The experimental point uses the volume and density of the data set and has no second
    // attempt: if CriticalPointIn finds no place, the symbol is not shown.
    CriticalData d{CurSubstance.Tc, CurSubstance.Pc, VcExp, CurSubstance.RhoC, ScaleT, ScaleP, VolumeFactor};
    placeCriticalPoint(33, 13, CriticalPointIn(Diagram.DiagramType, d));
}

void frmQGraph2D::mnuMarkCritPointCalc_Click()
{
    MarkCalculatedCriticalPoint();
}

void frmQGraph2D::MarkCalculatedCriticalPoint()
{
    // This must come first, because CaloricInputAtTheCriticalPoint copies EnergyFactor, which has
    // to be the one for the critical temperature.
    SetEnergyFactorFor(CurSubstance.Tc);
    CriticalData d{CurSubstance.Tc, CurSubstance.Pc, VcCalc, RhoCCalc, ScaleT, ScaleP, VolumeFactor};
    std::optional<ChartPoint> at = CriticalPointIn(Diagram.DiagramType, d);
    // The equation of state is consulted only if the plain critical data give no position. If this
    // attempt fails too, the value stays empty and placeCriticalPoint hides the symbol.
    if (!at)
        at = CaloricCriticalPointIn(Diagram.DiagramType, CaloricInputAtTheCriticalPoint());
    placeCriticalPoint(34, 6, at);
}
