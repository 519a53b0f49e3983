// Caloric functions over the temperature along the isobar of the curve parameter (codes 14
// to 20 and 25), with the jump at the saturation temperature or, on request, the loop of
// the equation of state through the two-phase region.
#include "curves/CaloricState.h"
#include "curves/CurveCases.h"
#include "curves/CurvePointSort.h"
#include "engine/HeatCapacity.h"
#include "engine/ProgramData.h"
#include "engine/SaturationEos.h"
#include "engine/StateProperties.h"
#include "engine/Substance.h"

#include <cmath>

namespace {

// Candidates of the loops through the two-phase region.
constexpr int LoopCandidates = 800;
constexpr int HeatCapacityLoopCandidates = 40000;

// What a temperature below the triple point does to the curve: true ends it; otherwise
// the point is computed and the curve reports it.
bool StopsAtTriplePoint(CurveBuilder& c, double T, bool restrictedForAnyEquation)
{
    if (!BelowTriplePoint(T))
        return false;
    if (OptCurveTpRestricted && (restrictedForAnyEquation || EosNo > 0))
        return true;
    c.status = CurveStatusCode::BelowTriplePoint;
    return false;
}

// The saturated volumes v' and v'' at the curve pressure; false when the equation has no
// saturation there or both volumes coincide (at the critical pressure), which leaves no loop.
bool SaturationVolumes(double p, double& Tsat, double& vLiquid, double& vVapour)
{
    int err = 0;
    Tsat = SaturationTemperature(p, 0, err);
    vLiquid = EosRoots[1];
    vVapour = EosRoots[3];
    return err == 0 && vVapour > vLiquid;
}

// cp of the real fluid, kJ/(kmol K): the ideal-gas cp of the database correlation plus R
// times the residual term of the equation.
double RealHeatCapacity(int ph, double T, double p, double v)
{
    Deriv1Array deriv1{};
    Deriv2Array deriv2{};
    CalcStateProperties(ph, T, p, v, deriv1, deriv2, CurveStateRows);
    bool err = false;
    return CpIdealGasDb(T, CpIdForm, err) + R_GAS * CurveStateRows[ph][6];
}

void FunctionIsobar(CurveBuilder& c)
{
    double end = c.range().XMin;
    if (static_cast<float>(c.p) < static_cast<float>(CurSubstance.Pc) && VirialMode && OptPartialCurve)
        end = PartialCurveTsat * ScaleT; // a gas-only model stops at saturation
    ClampedSweep(c, c.range().XMax, end, -c.stepX, 0.9, [&](double& x) {
        const double T = x / ScaleT;
        SetEnergyFactorFor(T);
        if (StopsAtTriplePoint(c, T, false))
            return false;
        StatePhase state;
        if (!SolvePhases(T, c.p, state))
            return true;
        const int ph = state.liquid ? 0 : 1;
        const double v = state.liquid ? state.vLiquid : state.vVapour;
        CaloricFunctions f;
        if (EvaluateCaloric(T, c.p, v, ph, f))
            AppendTestingY(c, ScaleT * T, FunctionOfDiagram(c, f), c.p);
        return true;
    });
    AppendTieLineEnds(c, c.p);
    SortPointsByX(c.count(), c.points);
}

void FunctionLoop(CurveBuilder& c)
{
    double Tsat = 0, vLiquid = 0, vVapour = 0;
    if (!SaturationVolumes(c.p, Tsat, vLiquid, vVapour))
        return;
    const double M = CurSubstance.M;
    c.sweep(vLiquid, vVapour, (vVapour - vLiquid) / LoopCandidates, [&](double& v) {
        const double T = CalcTemperaturePRho(c.p, M / v, true);
        CaloricFunctions f;
        if (T > 0 && EvaluateCaloric(T, c.p, v, 1, f))
            c.append(ScaleT * T, FunctionOfDiagram(c, f), c.p);
        return true;
    });
    CaloricFunctions f;
    if (EvaluateCaloric(Tsat, c.p, vVapour, 1, f))
        c.append(ScaleT * Tsat, FunctionOfDiagram(c, f), c.p, 0, RangeTest::None);
}

void HeatCapacityIsobar(CurveBuilder& c)
{
    c.sweep(c.range().XMax, c.range().XMin, -c.stepX, [&](double& x) {
        const double T = x / ScaleT;
        SetEnergyFactorFor(T);
        if (StopsAtTriplePoint(c, T, true))
            return false;
        StatePhase state;
        if (!SolvePhases(T, c.p, state))
            return true;
        const int ph = state.liquid ? 0 : 1; // the liquid wins when both exist
        const double v = state.liquid ? state.vLiquid : state.vVapour;
        c.append(ScaleT * T, RealHeatCapacity(ph, T, c.p, v) * EnergyFactor, c.p);
        return true;
    });
    AppendTieLineEnds(c, c.p);
    SortPointsByX(c.count(), c.points);
}

// The loop from v'' down to v', thinned to about one point per x step.
void HeatCapacityLoop(CurveBuilder& c)
{
    double Tsat = 0, vLiquid = 0, vVapour = 0;
    if (!SaturationVolumes(c.p, Tsat, vLiquid, vVapour))
        return;
    const double M = CurSubstance.M;
    double lastX = 0;
    c.sweep(vVapour, vLiquid, -(vVapour - vLiquid) / HeatCapacityLoopCandidates, [&](double& v) {
        const double T = CalcTemperaturePRho(c.p, M / v, true);
        if (T <= 0 || T >= CurSubstance.Tc || std::fabs(ScaleT * T - lastX) < c.stepX)
            return true;
        c.append(ScaleT * T, RealHeatCapacity(0, T, c.p, v) * EnergyFactor, c.p);
        lastX = ScaleT * T;
        return true;
    });
}

} // namespace

void CaloricIsobarCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Pressure;
    if (SCurveRequest)
        FunctionLoop(c);
    else
        FunctionIsobar(c);
}

void HeatCapacityIsobarCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Pressure;
    if (SCurveRequest)
        HeatCapacityLoop(c);
    else
        HeatCapacityIsobar(c);
}
