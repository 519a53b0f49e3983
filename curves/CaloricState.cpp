/*
 * Adapts the engine's state, saturation and tie-line calls to the function curves and turns error
 * codes into bool results. A sweep typically takes phase and volume from SolvePhases, evaluates
 * the functions there, and lets FunctionOfDiagram pick one and scale it by the current
 * EnergyFactor before appending it.
 */
#include "curves/CaloricState.h"

#include "curves/TieLines.h"
#include "engine/ProgramData.h"
#include "engine/SaturatedStates.h"
#include "engine/StateProperties.h"
#include "engine/StateTp.h"
#include "engine/Substance.h"

#include <cmath>
#include <string>

bool EvaluateCaloric(double T, double p, double v, int ph, CaloricFunctions& f)
{
    return FormFunctionsTp(T, p, v, ph, f) == CaloricFailure::None;
}

bool EvaluateSaturated(double T, double psat, SaturatedFunctions& s)
{
    int err = 0;
    CalcFunctionsSatAtPressure(T, psat, s.hL, s.hV, s.uL, s.uV, s.sL, s.sV, s.gL, s.gV, s.aL, s.aV, s.eHL, s.eHV,
                               s.eUL, s.eUV, s.cpL, s.cpV, s.cvL, s.cvV, err);
    return err == 0;
}

double CaloricValue(Quantity q, const CaloricFunctions& f)
{
    switch (q) {
    case Quantity::u: return f.u;
    case Quantity::h: return f.h;
    case Quantity::s: return f.s;
    case Quantity::g: return f.g;
    case Quantity::a: return f.a;
    case Quantity::cp: return f.cp;
    case Quantity::cv: return f.cv;
    case Quantity::eH: return f.eH;
    case Quantity::eU: return f.eU;
    // With AmbientT 300 and s 2 this gives 600, an energy like u and h.
    case Quantity::T0s: return AmbientT * f.s;
    default: return 0;
    }
}

bool SolvePhases(double T, double p, StatePhase& state)
{
    int hasL = 0, hasV = 0, nRoots = 0, err = 0;
    double rhoV = 0, rhoL = 0, balance = 0, area1 = 0, area2 = 0;
    std::string msg;
    CalcStateTp(T, p, PhaseCode, hasL, hasV, rhoV, rhoL, state.vVapour, state.vLiquid, nRoots, balance, area1,
                area2, msg, err);
    // Both flags can be set at once, so the caller chooses the phase; state is filled even on
    // failure and counts only when true is returned.
    state.liquid = hasL != 0;
    state.vapour = hasV != 0;
    return err == 0;
}

bool BelowTriplePoint(double T)
{
    return static_cast<float>(T) < CurSubstance.Ttp;
}

void AppendTestingY(CurveBuilder& c, double x, double y, double z1, double z2)
{
    // After a refused append, points.back() would be an older point or none.
    if (!c.append(x, y, z1, z2, RangeTest::None))
        return;
    // Reads y back as stored, in single precision; a point exactly on a limit does not count as
    // inside.
    const float stored = c.points.back().y;
    if (c.range().YMin < stored && stored < c.range().YMax)
        c.allOutside = false;
}

double FunctionOfDiagram(const CurveBuilder& c, const CaloricFunctions& f)
{
    return c.type == nullptr ? 0 : CaloricValue(c.type->y, f) * EnergyFactor;
}

void AppendTieLineEnds(CurveBuilder& c, double marker)
{
    double dX = 0, dY = 0;
    int err = 0;
    TieLineEndStates(c.T, c.p, dX, dY, TieX1, TieY1, TieX2, TieY2, err);
    // Zero x values mean there are no ends to append.
    if (std::fabs(TieX1 + TieX2) > 0) {
        c.append(TieX1, TieY1, marker, 0, RangeTest::None);
        c.append(TieX2, TieY2, 0, 0, RangeTest::None);
    }
}
