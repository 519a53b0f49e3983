// What the process-line cases of the curve generator share: the loop over the line's range,
// the volume of the wanted phase from the roots of the equation of state, and the emission
// of one state as a point of the host diagram (ProcessLine.DiagramCode).
#pragma once

#include "curves/CaloricState.h"
#include "curves/StateToAxes.h"
#include "engine/ProgramData.h"

// The loop over the running variable of a process line: from ProcessLine.RangeFrom in steps
// of stepFactor (RangeTo - RangeFrom) / PointsPerCurve to RangeTo + 0.9 step, a value past
// RangeTo put onto it; downward when RangeTo < RangeFrom. The body gets the value and
// returns false to end the loop.
template <typename Body>
void ProcessRangeLoop(CurveBuilder& c, double stepFactor, Body body)
{
    const double from = ProcessLine.RangeFrom, to = ProcessLine.RangeTo;
    ClampedSweep(c, from, to, stepFactor * (to - from) / PointsPerCurve, 0.9, [&](double& w) { return body(w); });
}

// The equation of state at (T, p) as CalcStateTp leaves it.
struct RootState {
    bool liquid = false, vapour = false;
    int nRoots = 0;             // 0 in virial mode
    double vLiquid = 0, vVapour = 0;
};
// False when CalcStateTp fails.
bool SolveRoots(double T, double p, RootState& state);

// The volume of the initial state (ProcessLine.T1, P1) of a line: where both phases exist
// that of `phase` (0 liquid, 1 vapour), otherwise that of the only phase, which becomes
// `phase`. False when the state cannot be solved or has no positive volume.
bool InitialVolume(int& phase, double& v);

// The volume of the wanted phase (0 liquid, 1 vapour): of three roots the largest for the
// vapour, the smallest for the liquid; of one root the only one, or false when skipAbsent
// and the equation gives only the other phase there; in virial mode the vapour volume.
bool VolumeFromRoots(const RootState& state, int phase, bool skipAbsent, double& v);

// The state (T, p, v, rho) with its caloric functions.
ProcessState StateWith(double T, double p, double v, double rho, const CaloricFunctions& f);

// Places the state on the host diagram's axes and appends it with its first marker by the
// section code (T, p, v, or vapourFraction for a heterogeneous line); the code becomes the
// header's section marker. False, and no point, for a host without axes mapping.
bool EmitProcessPoint(CurveBuilder& c, const ProcessState& state, double vapourFraction = 0);

// The end of a line that yields no usable result: no point, the message "no result with
// these input data", status -2, and no warning about the axis range.
void NoProcessResult(CurveBuilder& c);

// The end of a line: the last state becomes the start offered to the next line.
void SetLastLineEnd(double T, double p);
