// Caloric functions along the isotherm of the curve parameter: over the pressure (codes
// 148 to 155) and over the volume (156 to 160), with the jump at saturation or, on
// request, the loop of the equation of state through the two-phase region.
#include "curves/CaloricState.h"
#include "curves/CurveCases.h"
#include "curves/CurvePointSort.h"
#include "engine/CubicEos.h"
#include "engine/EosConstants.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"

#include <cmath>

namespace {

constexpr int PressureLoopCandidates = 30000;
// Loop points below this pressure (kPa) are left out of the functions that hold ln p.
constexpr double MinLoopPressure = 0.1;
// Pressure given to the functions where the equation's pressure is negative, kPa.
constexpr double NegativePressureStandIn = 0.01;

bool ContainsEntropy(int code)
{
    switch (code) {
    case 148: case 151: case 152: case 153: case 155: // a, s, g, eH, eU over p
    case 156: case 158: case 160:                     // a, s, eU over v
        return true;
    default: return false;
    }
}

bool BelowCriticalTemperature(double T)
{
    return static_cast<float>(T) < static_cast<float>(CurSubstance.Tc);
}

// The equation's saturation at T with v' and v''; false above Tc or when both coincide.
bool SaturationVolumes(double T, double& psat, double& vLiquid, double& vVapour)
{
    int err = 0;
    psat = SaturationPressure(T, err);
    vLiquid = EosRoots[1];
    vVapour = EosRoots[3];
    return err == 0 && vVapour > vLiquid;
}

void FunctionsOverPressure(CurveBuilder& c)
{
    double start = c.range().XMax;
    if (BelowCriticalTemperature(c.T) && OptPartialCurve && VirialMode)
        start = PartialCurvePsat * ScaleP; // a gas-only model starts at saturation
    c.sweep(start, c.range().XMin - 0.9 * c.stepX, -c.stepX, [&](double& x) {
        const double p = x / ScaleP;
        if (p <= c.stepX / 10)
            return true; // keeps the curve off zero pressure
        StatePhase state;
        if (!SolvePhases(c.T, p, state))
            return true;
        const int ph = state.vapour ? 1 : 0;
        const double v = state.liquid ? state.vLiquid : state.vVapour;
        CaloricFunctions f;
        if (EvaluateCaloric(c.T, p, v, ph, f))
            AppendTestingY(c, ScaleP * p, FunctionOfDiagram(c, f), c.T);
        return true;
    });
    AppendTieLineEnds(c, c.T);
    SortPointsByX(c.count(), c.points);
}

// The loop of the isotherm from v' to v'', thinned to points 1.5 x steps apart.
void LoopOverPressure(CurveBuilder& c)
{
    double psat = 0, vLiquid = 0, vVapour = 0;
    if (!SaturationVolumes(c.T, psat, vLiquid, vVapour))
        return;
    const bool entropy = ContainsEntropy(c.diagram.DiagramType);
    double lastX = 0;
    c.sweep(vLiquid, vVapour, (vVapour - vLiquid) / PressureLoopCandidates, [&](double& v) {
        int err = 0;
        const double p = CalcPressureEos(c.T, v, err);
        if (std::fabs(ScaleP * p - lastX) < 1.5 * c.stepX || (entropy && p < MinLoopPressure))
            return true;
        CaloricFunctions f;
        if (EvaluateCaloric(c.T, p, v, 1, f) && c.append(ScaleP * p, FunctionOfDiagram(c, f), c.T))
            lastX = ScaleP * p;
        return true;
    });
    CaloricFunctions f;
    if (EvaluateCaloric(c.T, psat, vVapour, 1, f))
        c.append(ScaleP * psat, FunctionOfDiagram(c, f), c.T);
}

// The function of the isotherm at volume v in phase row ph, in axis units (|cv| for 159).
double FunctionOverVolume(const CurveBuilder& c, const CaloricFunctions& f)
{
    const double y = FunctionOfDiagram(c, f);
    return c.diagram.DiagramType == 159 ? std::fabs(y) : y;
}

// Appends the saturated state v of phase row ph; the vapour end carries the temperature.
void AppendSaturatedOverVolume(CurveBuilder& c, double v, int ph)
{
    int err = 0;
    const double p = CalcPressureEos(c.T, v, err);
    CaloricFunctions f;
    if (err == 0 && EvaluateCaloric(c.T, p, v, ph, f))
        c.append(VolumeFactor * v, FunctionOverVolume(c, f), p, ph == 1 ? c.T : 0, RangeTest::None);
}

void FunctionsOverVolume(CurveBuilder& c)
{
    double psat = 0, vLiquid = 0, vVapour = 0;
    const bool twoPhase = BelowCriticalTemperature(c.T) && SaturationVolumes(c.T, psat, vLiquid, vVapour);
    const double b = EosB, b0 = EosConst[EosPos::B0];
    bool leapt = false;
    double previousV = 0;
    ClampedSweep(c, c.range().XMin, c.range().XMax, c.stepX / 2, 0.9, [&](double& x) {
        if (x / VolumeFactor <= 1.04 * b)
            return true; // too close to the covolume
        if (twoPhase && !leapt && previousV >= vLiquid) {
            x = VolumeFactor * vVapour; // over the two-phase part of the isotherm
            leapt = true;
        }
        const double v = x / VolumeFactor;
        previousV = v;
        int err = 0;
        double p = CalcPressureEos(c.T, v, err);
        if (p < 0)
            p = NegativePressureStandIn;
        CaloricFunctions f;
        if (EvaluateCaloric(c.T, p, v, 0, f) && v > b0)
            c.append(VolumeFactor * v, FunctionOverVolume(c, f), p, c.T);
        return true;
    });
    if (std::fabs(c.T - CurSubstance.Tc) < 0.01)
        SortPointsByX(c.count(), c.points);
    if (twoPhase) {
        AppendSaturatedOverVolume(c, vLiquid, 0);
        AppendSaturatedOverVolume(c, vVapour, 1);
        SortPointsByX(c.count(), c.points);
    }
}

void LoopOverVolume(CurveBuilder& c)
{
    double psat = 0, vLiquid = 0, vVapour = 0;
    if (!SaturationVolumes(c.T, psat, vLiquid, vVapour))
        return;
    const bool entropy = ContainsEntropy(c.diagram.DiagramType);
    const double h = c.stepX / 2;
    double lastP = 0;
    c.sweep(vLiquid, vVapour, h, [&](double& v) {
        int err = 0;
        const double p = CalcPressureEos(c.T, v, err);
        if ((p <= 0 && entropy) || std::fabs(p - lastP) < 2 * h)
            return true;
        CaloricFunctions f;
        if (EvaluateCaloric(c.T, p, v, 1, f))
            c.append(VolumeFactor * v, FunctionOverVolume(c, f), p, c.T);
        lastP = p;
        return true;
    });
    CaloricFunctions f;
    if (EvaluateCaloric(c.T, psat, vVapour, 1, f))
        c.append(VolumeFactor * vVapour, FunctionOverVolume(c, f), psat, c.T, RangeTest::None);
}

} // namespace

void CaloricIsothermOverPressureCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Temperature;
    if (SCurveRequest)
        LoopOverPressure(c);
    else
        FunctionsOverPressure(c);
}

void CaloricIsothermOverVolumeCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Pressure;
    c.points[0].Z2 = SectionMarker::Temperature;
    if (SCurveRequest)
        LoopOverVolume(c);
    else
        FunctionsOverVolume(c);
}
