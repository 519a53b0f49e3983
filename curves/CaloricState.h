// The caloric functions of one state as the function-curve cases read them, and the phase
// the equation of state puts at (T, p).
#pragma once

#include "curves/DiagramTypes.h"
#include "engine/StateProperties.h"

// CalcFunctionsTp at (T, p, v) for the phase row ph; false when the engine flags an error.
bool EvaluateCaloric(double T, double p, double v, int ph, CaloricFunctions& f);

// The function a diagram quantity names (u, h, s, g, a, cp, cv, eH, eU, T0 s); 0 for others.
double CaloricValue(Quantity q, const CaloricFunctions& f);

// CalcFunctionsSat's outputs: the saturated liquid (L) and vapour (V) at one temperature.
struct SaturatedFunctions {
    double hL = 0, hV = 0, uL = 0, uV = 0, sL = 0, sV = 0, gL = 0, gV = 0, aL = 0, aV = 0;
    double eHL = 0, eHV = 0, eUL = 0, eUV = 0, cpL = 0, cpV = 0, cvL = 0, cvV = 0;
};
// CalcFunctionsSat at T whose saturation pressure psat the caller has searched (CalcPsatEos
// at T without error); false when the engine flags an error.
bool EvaluateSaturated(double T, double psat, SaturatedFunctions& s);

// The phase the equation of state decides at (T, p) by CalcStateTp.
struct StatePhase {
    bool liquid = false, vapour = false;
    double vLiquid = 0, vVapour = 0;
};
// False when CalcStateTp fails.
bool SolvePhases(double T, double p, StatePhase& state);

// Whether T lies below the triple point of the substance, compared in single precision.
bool BelowTriplePoint(double T);

#include "curves/CurveBuilder.h"

// A sweep of the curve from `from` towards `to` that runs `overshoot` steps past `to` and
// puts a value beyond `to` onto it, so that the last point lies exactly on the end of the
// range.
template <typename Body>
void ClampedSweep(CurveBuilder& c, double from, double to, double step, double overshoot, Body body)
{
    step = c.fittedStep(from, to, step);
    c.sweepWithStep(from, to + overshoot * step, step, [&](double& x) {
        if (step > 0 ? x > to : x < to)
            x = to;
        return body(x);
    });
}

// Appends a point whose range test looks at y alone.
void AppendTestingY(CurveBuilder& c, double x, double y, double z1, double z2 = 0);

// The function of the diagram's y quantity at one state, in axis units.
double FunctionOfDiagram(const CurveBuilder& c, const CaloricFunctions& f);

// The two ends of the tie line at the curve's saturation state, appended without range
// test when TieLineEndStates found them; the second end carries no marker.
void AppendTieLineEnds(CurveBuilder& c, double marker);
