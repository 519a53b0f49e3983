// The coexistence curve of the equation of state in the diagrams of one state function
// over T, p or v: the saturated liquid (CurveParam 0), the saturated vapour (1) or a line
// of constant vapour fraction between them.
#include "curves/CaloricState.h"
#include "curves/CurveCases.h"
#include "curves/CurvePointSort.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"

namespace {

// The heat capacities drawn lie between these, kJ/(kmol K).
constexpr double MinHeatCapacity = 0;
constexpr double MaxHeatCapacity = 5000;
// Saturation values at or below this are no saturation state.
constexpr double NoValue = 1e-6;
// Both saturated volumes must exceed the co-volume by this factor.
constexpr double CoVolumeMargin = 1.08;
// Vapour volumes beyond this multiple of the axis maximum are not drawn.
constexpr double VolumeReach = 50;

bool IsHeatCapacityCode(int code)
{
    return code == 72 || code == 92 || code == 88;
}

bool IsIsobaricHeatCapacityCode(int code)
{
    return code == 72 || code == 92;
}

double Between(double yLiquid, double yVapour)
{
    return yLiquid + CurveParam * (yVapour - yLiquid);
}

// The code's quantity of one phase; the Gibbs enthalpy as h - T s.
double QuantityOf(Quantity q, double T, const CaloricFunctions& f)
{
    return q == Quantity::g ? f.h - T * f.s : CaloricValue(q, f);
}

bool OutsideHeatCapacityLimits(double cp)
{
    return cp < MinHeatCapacity || cp > MaxHeatCapacity;
}

// The saturation state of a grid value over p or over T; false skips the point, and sets
// `stop` when the curve ends below the triple point.
bool SaturationAt(CurveBuilder& c, bool overPressure, double x, double& T, double& p, bool& stop)
{
    int err = 0;
    const bool belowTriplePoint = overPressure ? static_cast<float>(x / ScaleP) < CurSubstance.Ptp
                                               : BelowTriplePoint(x / ScaleT);
    if (belowTriplePoint) {
        stop = OptCurveTpRestricted;
        if (stop)
            return false;
        c.status = CurveStatusCode::BelowTriplePoint;
    }
    if (overPressure) {
        p = x / ScaleP;
        if (p > CurSubstance.Pc)
            return false;
        T = SaturationTemperature(p, 0, err);
        return err == 0 && T >= NoValue;
    }
    T = x / ScaleT;
    p = SaturationPressure(T, err);
    return err == 0 && p >= NoValue;
}

} // namespace

void CoexistenceFunctionsCurve(CurveBuilder& c)
{
    const int code = c.diagram.DiagramType;
    const DiagramTypeInfo* type = c.type;
    if (type == nullptr)
        return;
    const bool overPressure = type->x == Quantity::p;
    c.sectionMarker = overPressure ? SectionMarker::Temperature : SectionMarker::Pressure;
    // One set of outputs for every call: the cp filter compares each cp with the one of
    // the call before it, whichever phase that was.
    CaloricFunctions f;
    const auto cpFilterPasses = [&](double rememberedCp) {
        return !IsIsobaricHeatCapacityCode(code) || !(static_cast<float>(f.cp) > static_cast<float>(rememberedCp));
    };
    c.sweep(c.range().XMax, c.range().XMin, -c.stepX, [&](double& x) {
        double T = 0, p = 0;
        bool stop = false;
        if (!SaturationAt(c, overPressure, x, T, p, stop))
            return !stop;
        SetEnergyFactorFor(T);
        StatePhase state;
        if (!SolvePhases(T, p, state))
            return true;
        double remembered = f.cp;
        if (!EvaluateCaloric(T, p, state.vLiquid, 0, f) || !cpFilterPasses(remembered))
            return true;
        const double yLiquid = QuantityOf(type->y, T, f);
        remembered = f.cp;
        if (!EvaluateCaloric(T, p, state.vVapour, 1, f) || !cpFilterPasses(remembered))
            return true;
        const double yVapour = QuantityOf(type->y, T, f);
        if (IsHeatCapacityCode(code) && (OutsideHeatCapacityLimits(yLiquid) || OutsideHeatCapacityLimits(yVapour)))
            return true;
        const double y = Between(yLiquid, yVapour) * EnergyFactor;
        if (overPressure)
            c.append(ScaleP * p, y, T);
        else
            c.append(ScaleT * T, y, p);
        return true;
    });
}

namespace {

// The code's quantity of the saturated liquid and vapour.
void PairOf(int code, const SaturatedFunctions& s, double& yLiquid, double& yVapour)
{
    switch (code) {
    case 89: yLiquid = s.cvL; yVapour = s.cvV; return;
    case 97: yLiquid = s.aL; yVapour = s.aV; return;
    case 100: yLiquid = s.uL; yVapour = s.uV; return;
    case 101: yLiquid = s.sL; yVapour = s.sV; return;
    default: yLiquid = s.eUL; yVapour = s.eUV; return;
    }
}

// The liquid branches of u, s and eU close at the critical point and are sorted by y.
bool EndsAtCriticalPoint(int code)
{
    return code == 100 || code == 101 || code == 102;
}

void AppendCriticalPoint(CurveBuilder& c, Quantity q)
{
    const double Tc = CurSubstance.Tc, pc = CurSubstance.Pc;
    StatePhase state;
    if (!SolvePhases(Tc, pc, state))
        return;
    const double v = state.vLiquid > 0 ? state.vLiquid : state.vVapour;
    CaloricFunctions f;
    if (EvaluateCaloric(Tc, pc, v, 0, f))
        c.append(VolumeFactor * v, CaloricValue(q, f) * EnergyFactor, Tc, 0, RangeTest::None);
}

} // namespace

void CoexistenceFunctionsOverVolumeCurve(CurveBuilder& c)
{
    const int code = c.diagram.DiagramType;
    const DiagramTypeInfo* type = c.type;
    if (type == nullptr || PointsPerCurve <= 0)
        return;
    c.sectionMarker = SectionMarker::Temperature;
    const double Tc = CurSubstance.Tc;
    c.sweep(0.1, Tc, Tc / PointsPerCurve, [&](double& T) {
        SetEnergyFactorFor(T);
        int err = 0;
        const double p = SaturationPressure(T, err);
        StatePhase state;
        if (err != 0 || !SolvePhases(T, p, state))
            return true;
        const double vL = state.vLiquid, vV = state.vVapour;
        const double minV = CoVolumeMargin * EosB;
        if (vV * VolumeFactor > VolumeReach * c.range().XMax || !(vL > minV && vV > minV))
            return true;
        SaturatedFunctions s;
        if (!EvaluateSaturated(T, p, s))
            return true;
        double yLiquid = 0, yVapour = 0;
        PairOf(code, s, yLiquid, yVapour);
        c.append(Between(vL, vV) * VolumeFactor, Between(yLiquid, yVapour) * EnergyFactor, T);
        return true;
    });
    if (!EndsAtCriticalPoint(code))
        return;
    if (RhoCCalc > 0)
        AppendCriticalPoint(c, type->y);
    if (CurveParam == 0)
        SortPointsByY(c.count(), c.points);
}
