// Process lines drawn into an open diagram: the straight line between two diagram points
// (code 201), the isotherm (202), the isobar (204) and the homogeneous isochore (206), and
// what they share with the isentropes and the heterogeneous lines.
#include "curves/ProcessLines.h"

#include "curves/CurveCases.h"
#include "engine/CubicEos.h"
#include "engine/SaturationEos.h"
#include "engine/StateTp.h"
#include "engine/Substance.h"

#include <cmath>
#include <string>

namespace {

// Points of the straight line: 50 steps whatever PointsPerCurve is.
constexpr int StraightLineSteps = 50;

// The iso line at a fixed temperature or pressure over the other: the point is left out
// where the wanted phase does not exist.
void IsoLine(CurveBuilder& c, bool isotherm)
{
    // The fixed value comes from IsoT or IsoP, not from the initial state in ProcessLine, so it
    // must be set before the curve is drawn.
    const double fixed = isotherm ? static_cast<double>(IsoT) : static_cast<double>(IsoP);
    // The energy factor depends on the temperature. One call serves the whole isotherm, but the
    // isobar has to repeat it at every step before the state is evaluated.
    if (isotherm)
        SetEnergyFactorFor(fixed);
    const int phase = ProcessLine.Phase;
    double rho = 0;
    ProcessRangeLoop(c, 1, [&](double w) {
        const double T = isotherm ? fixed : w;
        const double p = isotherm ? w : fixed;
        if (!isotherm)
            SetEnergyFactorFor(T);
        RootState roots;
        // A state that cannot be solved leaves a gap but is still recorded as the line's end. A
        // step where the wanted phase is absent returns earlier and is not recorded.
        if (SolveRoots(T, p, roots)) {
            double v = 0;
            if (!VolumeFromRoots(roots, phase, true, v))
                return true;
            if (v > 0)
                rho = CurSubstance.M / v;
            CaloricFunctions f;
            if (EvaluateCaloric(T, p, v, phase, f))
                EmitProcessPoint(c, StateWith(T, p, v, rho, f));
        }
        SetLastLineEnd(T, p);
        return true;
    });
}

} // namespace

bool SolveRoots(double T, double p, RootState& state)
{
    int hasL = 0, hasV = 0, err = 0;
    double rhoV = 0, rhoL = 0, balance = 0, area1 = 0, area2 = 0;
    std::string msg;
    CalcStateTp(T, p, PhaseCode, hasL, hasV, rhoV, rhoL, state.vVapour, state.vLiquid, state.nRoots, balance, area1,
                area2, msg, err);
    state.liquid = hasL != 0;
    state.vapour = hasV != 0;
    return err == 0;
}

bool InitialVolume(int& phase, double& v)
{
    RootState state;
    if (!SolveRoots(ProcessLine.T1, ProcessLine.P1, state))
        return false;
    // The wanted phase is honoured only where both exist. If phase is 1 but only the liquid
    // exists, v becomes vLiquid and phase is changed to 0.
    if (state.liquid && state.vapour) {
        v = phase == 0 ? state.vLiquid : state.vVapour;
    } else if (state.liquid) {
        v = state.vLiquid;
        phase = 0;
    } else if (state.vapour) {
        v = state.vVapour;
        phase = 1;
    } else {
        return false;
    }
    // Rejects zero, negative, infinite and NaN volumes; the isochore divides the molar mass by
    // this value.
    return v > 0 && std::isfinite(v);
}

bool VolumeFromRoots(const RootState& state, int phase, bool skipAbsent, double& v)
{
    // The root count comes from the state but the roots come from the shared EosRoots, so call
    // this directly after SolveRoots, before another solution replaces them.
    if (state.nRoots > 1) {
        v = phase == 1 ? EosRoots[3] : EosRoots[1];
        return true;
    }
    if (state.nRoots == 1) {
        // A phase counts as absent only if the other one alone is flagged. For phase 1 with liquid
        // set and vapour not set it is absent, and skipAbsent then returns false with v untouched;
        // both flags or neither let the root be used.
        const bool absent = phase == 1 ? state.liquid && !state.vapour : state.vapour && !state.liquid;
        if (absent && skipAbsent)
            return false;
        // The single root may stand in slot 3 or slot 1; a zero in slot 3 means that slot 1 is to
        // be used.
        v = EosRoots[3] != 0 ? EosRoots[3] : EosRoots[1];
        return true;
    }
    v = state.vVapour;
    return true;
}

ProcessState StateWith(double T, double p, double v, double rho, const CaloricFunctions& f)
{
    ProcessState s;
    s.T = T;
    s.p = p;
    s.v = v;
    s.rho = rho;
    s.u = f.u;
    s.h = f.h;
    s.s = f.s;
    s.g = f.g;
    s.cv = f.cv;
    s.cp = f.cp;
    s.eU = f.eU;
    s.eH = f.eH;
    s.a = f.a;
    return s;
}

bool EmitProcessPoint(CurveBuilder& c, const ProcessState& state, double vapourFraction)
{
    double y = 0, x = 0;
    // The mapping has to come before the switch because it sets c.sectionMarker, which chooses the
    // marker value.
    if (!MapStateToAxes(state, AmbientT, y, x, c.sectionMarker))
        return false;
    double marker = 0;
    switch (c.sectionMarker) {
    case SectionMarker::Temperature: marker = state.T; break;
    case SectionMarker::Pressure: marker = state.p; break;
    case SectionMarker::Volume: marker = state.v; break;
    case SectionMarker::VapourFraction: marker = vapourFraction; break;
    default: break;
    }
    return c.append(x, y, marker);
}

void NoProcessResult(CurveBuilder& c)
{
    // Element 0 remains but is not a point of the curve, so everything appended before is dropped.
    c.points.resize(1);
    c.status = CurveStatusCode::NoProcessResult;
    c.allOutside = false;
    c.message = "no result with these input data";
}

void SetLastLineEnd(double T, double p)
{
    LastLineEndT = static_cast<float>(T);
    LastLineEndP = static_cast<float>(p);
}

void ProcessStraightLine(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::None;
    const double x1 = ProcessLine.X1, y1 = ProcessLine.Y1;
    const double dx = static_cast<double>(ProcessLine.X2) - x1;
    const double dy = static_cast<double>(ProcessLine.Y2) - y1;
    // The coordinate with the larger difference runs, which keeps the divisor away from zero on
    // vertical and horizontal lines. From (0, 0) to (1, 10), y runs in steps of 0.2 and x is 0.5
    // at y = 5. Equal differences let x run.
    if (std::fabs(static_cast<float>(dy)) > std::fabs(static_cast<float>(dx))) {
        ClampedSweep(c, y1, ProcessLine.Y2, dy / StraightLineSteps, 0.9, [&](double& y) {
            c.append(dx / dy * (y - y1) + x1, y, 0);
            return true;
        });
    } else {
        ClampedSweep(c, x1, ProcessLine.X2, dx / StraightLineSteps, 0.9, [&](double& x) {
            c.append(x, dy / dx * (x - x1) + y1, 0);
            return true;
        });
    }
}

void ProcessIsothermLine(CurveBuilder& c)
{
    IsoLine(c, true);
}

void ProcessIsobarLine(CurveBuilder& c)
{
    IsoLine(c, false);
}

void ProcessIsochoreLine(CurveBuilder& c)
{
    double v = 0;
    int initialPhase = ProcessLine.Phase; // the line itself keeps the wanted phase
    if (!InitialVolume(initialPhase, v))
        return NoProcessResult(c);
    // Volume and density are constant along an isochore, so both are fixed once from the initial
    // state.
    const double rho = CurSubstance.M / v;
    const int phase = ProcessLine.Phase;
    const bool temperatureRange = ProcessLine.RangeVar == 1;
    ProcessRangeLoop(c, 1, [&](double w) {
        double T = w, p = w;
        // With T running, the pressure follows from T and v; with p running, T must be found from
        // p and the density before the energy factor can be set. A failure in either skips the
        // step without moving the recorded end.
        if (temperatureRange) {
            SetEnergyFactorFor(T);
            int err = 0;
            p = CalcPressureEos(T, v, err);
            if (err != 0)
                return true;
        } else {
            T = CalcTemperaturePRho(p, rho, false);
            // Written as a negation so that a NaN temperature is skipped as well.
            if (!(T > 0))
                return true;
            SetEnergyFactorFor(T);
        }
        CaloricFunctions f;
        if (EvaluateCaloric(T, p, v, phase, f))
            EmitProcessPoint(c, StateWith(T, p, v, rho, f));
        SetLastLineEnd(T, p);
        return true;
    });
}
