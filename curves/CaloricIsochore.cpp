// Caloric functions over the temperature along the isochore of the curve parameter (codes
// 180 to 185), from high to low temperature until the isochore meets the two-phase region
// of the equation of state; where it met it is kept for the tie line of the isochore.
#include "curves/CaloricState.h"
#include "curves/CurveCases.h"
#include "engine/CubicEos.h"
#include "engine/ProgramData.h"
#include "engine/StateProperties.h"
#include "engine/Substance.h"

namespace {

// Pressures at or below this (kPa) give no point.
constexpr double MinPressure = 1e-6;

// Whether the isochore v has reached the two-phase region at the saturated volumes v', v''
// of its temperature: a vapour-like isochore when liquid appears, a liquid-like one when
// vapour appears.
bool ReachesTwoPhaseRegion(double v, double vLiquid, double vVapour)
{
    const bool vapour = v >= vLiquid;
    const bool liquid = v <= vVapour;
    return (v > VcCalc && liquid) || (v < VcCalc && vapour);
}

} // namespace

void CaloricIsochoreCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Pressure;
    if (SCurveRequest)
        return; // an isochore has no loop
    const double v = c.v;
    const bool vapourSide = static_cast<float>(VcCalc) < static_cast<float>(v);
    ClampedSweep(c, c.range().XMax, c.range().XMin, -c.stepX, 0.8, [&](double& x) {
        const double T = x / ScaleT;
        SetEnergyFactorFor(T);
        if (BelowTriplePoint(T)) {
            if (OptCurveTpRestricted && EosNo > 0)
                return false;
            c.status = CurveStatusCode::BelowTriplePoint;
        }
        int err = 0;
        const double p = CalcPressureEos(T, v, err);
        if (p <= 0 || err != 0)
            return false;
        CaloricFunctions f;
        if (EvaluateCaloric(T, p, v, 0, f) && p > MinPressure)
            AppendTestingY(c, ScaleT * T, FunctionOfDiagram(c, f), p);
        if (T >= CurSubstance.Tc)
            return true;
        SaturationRootsAt(T);
        IsochoreEntryT = 0;
        if (!ReachesTwoPhaseRegion(v, EosRoots[1], EosRoots[3]))
            return true;
        IsochoreEntryT = vapourSide ? T + 0.3 * c.stepX : T;
        IsochoreEntryP = p;
        return false;
    });
}
