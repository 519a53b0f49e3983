// Curves of the h-s diagram and of the two exergy diagrams (eH over h, eH over T(surr) s):
// isotherms over a pressure range (21, 107, 109), isobars over a temperature range (22, 23,
// 24) or, on request, through the two-phase loop of the equation of state, and the
// coexistence curve (96, 120, 121). The ranges come from the process-line record.
#include "curves/CaloricState.h"
#include "curves/CurveCases.h"
#include "curves/CurveData.h"
#include "curves/StandardRanges.h"
#include "engine/ProgramData.h"
#include "engine/SaturatedStates.h"
#include "engine/SaturationEos.h"
#include "engine/Substance.h"
#include "engine/VaporPressure.h"

#include <utility>

namespace {

constexpr int LoopCandidates = 800;
constexpr double CoexistenceStepShare = 0.3;   // of the pressure step
constexpr double DefaultLowPressure = 0.05;    // kPa

// A point of the diagram before the energy factor: s h, h eH or T(surr) s eH.
struct DiagramPair {
    double x, y;
};

DiagramPair PairOf(int code, double h, double s, double eH)
{
    switch (code) {
    case 107: case 24: case 120: return {s, h};
    case 21: case 22: case 96: return {h, eH};
    default: return {AmbientT * s, eH}; // 109, 23, 121
    }
}

DiagramPair PairOf(int code, const CaloricFunctions& f) { return PairOf(code, f.h, f.s, f.eH); }

void AppendPair(CurveBuilder& c, DiagramPair xy, double z1, double z2, RangeTest test = RangeTest::Full)
{
    c.append(xy.x * EnergyFactor, xy.y * EnergyFactor, z1, z2, test);
}

// The process line's range, ascending; false for an empty one.
bool ProcessRange(double& from, double& to, double& step)
{
    from = ProcessLine.RangeFrom;
    to = ProcessLine.RangeTo;
    if (from > to)
        std::swap(from, to);
    step = (to - from) / PointsPerCurve;
    return step > 0;
}

// The functions of the state at (T, p): the vapour where the equation finds one.
bool FunctionsAt(double T, double p, CaloricFunctions& f)
{
    StatePhase state;
    if (!SolvePhases(T, p, state))
        return false;
    return state.vapour ? EvaluateCaloric(T, p, state.vVapour, 1, f)
                        : EvaluateCaloric(T, p, state.vLiquid, 0, f);
}

void Isotherm(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Pressure;
    c.points[0].Z2 = SectionMarker::Temperature;
    double from = 0, to = 0, step = 0;
    if (!ProcessRange(from, to, step))
        return;
    const int code = c.diagram.DiagramType;
    c.sweep(from, to, step, [&](double& p) {
        if (OptCurveTpRestricted && EosNo > 0 && static_cast<float>(p) < CurSubstance.Ptp)
            return true;
        CaloricFunctions f;
        if (FunctionsAt(c.T, p, f))
            AppendPair(c, PairOf(code, f), p, c.T);
        return true;
    });
}

void Isobar(CurveBuilder& c)
{
    double from = 0, to = 0, step = 0;
    if (!ProcessRange(from, to, step))
        return;
    const int code = c.diagram.DiagramType;
    c.sweep(from, to, step, [&](double& T) {
        SetEnergyFactorFor(T);
        if (BelowTriplePoint(T)) {
            if (OptCurveTpRestricted && EosNo > 0)
                return true;
            c.status = CurveStatusCode::BelowTriplePoint;
        }
        CaloricFunctions f;
        if (FunctionsAt(T, c.p, f))
            AppendPair(c, PairOf(code, f), T, c.p);
        return true;
    });
}

// The isobar through the unstable and metastable states between v' and v'', closed by the
// saturated vapour. At and above the critical pressure there is no loop.
void IsobarLoop(CurveBuilder& c)
{
    int err = 0;
    SaturationTemperature(c.p, 0, err);
    const double vLiquid = EosRoots[1];
    const double vVapour = EosRoots[3];
    if (err != 0 || !(vVapour > vLiquid))
        return;
    const int code = c.diagram.DiagramType;
    const double M = CurSubstance.M;
    bool reachedFunctions = false;
    c.sweep(vLiquid, vVapour, (vVapour - vLiquid) / LoopCandidates, [&](double& v) {
        const double T = CalcTemperaturePRho(c.p, M / v, true);
        if (T <= 0)
            return true;
        reachedFunctions = true;
        CaloricFunctions f;
        if (EvaluateCaloric(T, c.p, v, 1, f))
            AppendPair(c, PairOf(code, f), c.p, 0);
        return true;
    });
    const double Tsat = SaturationTemperature(c.p, 0, err);
    CaloricFunctions f;
    if (EvaluateCaloric(Tsat, c.p, EosRoots[3], reachedFunctions ? 1 : 0, f))
        AppendPair(c, PairOf(code, f), c.p, 0, RangeTest::None);
}

// The coexistence curve over the default pressure range, at the vapour fraction CurveParam,
// closed by the critical point.
void Coexistence(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Pressure;
    // the default range is in axis units
    double pLow = StandardBereich[StdRange::PMin] / ScaleP;
    if (!(pLow > 0))
        pLow = DefaultLowPressure;
    const double pHigh = StandardBereich[StdRange::PMax] / ScaleP;
    const double step = (pHigh - pLow) / PointsPerCurve;
    const int code = c.diagram.DiagramType;
    const double Tc = CurSubstance.Tc;
    c.sweep(pLow, pHigh, CoexistenceStepShare * step, [&](double& p) {
        const double T = CalcSatTemperature(p, VpEqNo, false);
        if (T < 1e-6 || T > Tc || (OptCurveTpRestricted && BelowTriplePoint(T)))
            return true;
        SetEnergyFactorFor(T);
        double hL, hV, uL, uV, sL, sV, gL, gV, aL, aV, eHL, eHV, eUL, eUV, cpL, cpV, cvL, cvV;
        int err = 0;
        CalcFunctionsSat(T, hL, hV, uL, uV, sL, sV, gL, gV, aL, aV, eHL, eHV, eUL, eUV, cpL, cpV, cvL, cvV, err);
        if (err != 0)
            return true;
        const DiagramPair liquid = PairOf(code, hL, sL, eHL);
        const DiagramPair vapour = PairOf(code, hV, sV, eHV);
        AppendPair(c, {liquid.x + CurveParam * (vapour.x - liquid.x), liquid.y + CurveParam * (vapour.y - liquid.y)},
                   p, 0);
        return true;
    });
    SetEnergyFactorFor(Tc);
    StatePhase critical;
    CaloricFunctions f;
    const double pc = CurSubstance.Pc;
    if (SolvePhases(Tc, pc, critical) && EvaluateCaloric(Tc, pc, critical.vLiquid, 0, f))
        AppendPair(c, PairOf(code, f), pc, 0, RangeTest::None);
}

} // namespace

void EnthalpyEntropyIsothermCurve(CurveBuilder& c) { Isotherm(c); }

void EnthalpyEntropyIsobarCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Temperature;
    c.points[0].Z2 = SectionMarker::Pressure;
    if (SCurveRequest)
        IsobarLoop(c);
    else
        Isobar(c);
}

void EnthalpyEntropyCoexistenceCurve(CurveBuilder& c) { Coexistence(c); }
