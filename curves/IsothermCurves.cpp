// Isotherms of the state diagrams: p over v (code 1), p v and rho over p (codes 2, 26).
#include "curves/CurveCases.h"

#include "curves/CurvePointSort.h"
#include "engine/CubicEos.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"

#include <algorithm>
#include <cmath>

namespace {

// Whether the curve temperature lies below the critical one. Both are compared as
// single-precision numbers, so that an isotherm typed at the critical temperature never
// counts as below it through a difference in the last digits of a double.
bool BelowCriticalTemperature(double T)
{
    return static_cast<float>(T) < static_cast<float>(CurSubstance.Tc);
}

// ---- p - v ----

// The whole isotherm of the equation, one point per volume step (v <= b is left out).
void OnePhasePvIsotherm(CurveBuilder& c)
{
    c.sweep(c.range().XMin, c.range().XMax, c.stepX, [&](double& x) {
        const double v = x / VolumeFactor;
        int err = 0;
        const double p = CalcPressureEos(c.T, v, err) * ScaleP;
        if (err == 0)
            c.append(v * VolumeFactor, p, c.T);
        return true;
    });
}

// Below Tc: the liquid and vapour branches joined by the tie line at psat, or the loop
// between v' and v'' alone under the S-curve request, or the whole loop when the option
// asks for it.
void TwoPhasePvIsotherm(CurveBuilder& c)
{
    int err = 0;
    const double psat = SaturationPressure(c.T, err);
    if (err != 0) {
        // Without a saturation state the loop cannot be told from the stable branches.
        if (!SCurveRequest)
            OnePhasePvIsotherm(c);
        return;
    }
    const double vLiquid = EosRoots[1], vVapour = EosRoots[3];
    const double covolume = EosB;
    c.sweep(c.range().XMin, c.range().XMax, c.stepX, [&](double& x) {
        const double v = x / VolumeFactor;
        if (v <= covolume)
            return true;
        const bool insideLoop = vLiquid < v && v < vVapour;
        const bool draw = OptSCurveNoTieLine || (insideLoop == SCurveRequest);
        if (draw) {
            int perr = 0;
            const double p = CalcPressureEos(c.T, v, perr) * ScaleP;
            if (perr == 0)
                c.append(v * VolumeFactor, p, c.T);
        }
        return true;
    });
    c.append(vLiquid * VolumeFactor, psat * ScaleP, c.T, 0, RangeTest::None);
    c.append(vVapour * VolumeFactor, psat * ScaleP, c.T, 0, RangeTest::None);
    SortPointsByX(c.count(), c.points);
}

// ---- p v and rho over p ----

struct OverPressure {
    bool amagat; // code 2: p v; code 26: density
    double M;

    // y of a state at pressure p (kPa) and molar volume v.
    double y(double p, double v) const { return amagat ? p * v * VolumeFactor * ScaleP : M / v; }
};

void VirialIsothermOverPressure(CurveBuilder& c, const OverPressure& kind)
{
    const double B = VirialBLast;
    double xEnd = c.range().XMax;
    if (OptPartialCurve && BelowCriticalTemperature(c.T))
        xEnd = static_cast<double>(PartialCurvePsat) * ScaleP;
    c.sweep(c.range().XMin, xEnd + 0.9 * c.stepX, c.stepX, [&](double& x) {
        if (x > xEnd)
            x = xEnd; // the last point lies exactly at the end
        double p = x / ScaleP;
        if (!kind.amagat && p < 1e-10)
            p = 1e-10;
        // pv = R T + B p; v = R T / p + B
        const double y = kind.amagat ? (R_GAS * c.T + B * p) * VolumeFactor * ScaleP
                                     : kind.M / (R_GAS * c.T / p + B);
        c.append(p * ScaleP, y, c.T);
        return true;
    });
}

void TwoPhaseIsothermOverPressure(CurveBuilder& c, const OverPressure& kind)
{
    int err = 0;
    const double psat = SaturationPressure(c.T, err);
    if (err != 0)
        return;
    c.sweep(c.range().XMin, c.range().XMax, c.stepX, [&](double& x) {
        const double p = std::max(x / ScaleP, 0.01);
        int nRoots = 0, serr = 0;
        SolveCubicEos(c.T, p, nRoots, serr);
        if (serr != 0)
            return true;
        const double v = (nRoots == 1 || p > psat) ? EosRoots[1] : EosRoots[3];
        c.append(p * ScaleP, kind.y(p, v), c.T);
        return true;
    });
    int nRoots = 0, serr = 0;
    SolveCubicEos(c.T, psat, nRoots, serr);
    if (serr == 0 && nRoots == 3) {
        // vapour first: the curve steps down from the vapour to the liquid value at psat
        c.append(psat * ScaleP, kind.y(psat, EosRoots[3]), c.T, 0, RangeTest::None);
        c.append(psat * ScaleP, kind.y(psat, EosRoots[1]), c.T, 0, RangeTest::None);
    }
    SortPointsByX(c.count(), c.points);
}

void OnePhaseIsothermOverPressure(CurveBuilder& c, const OverPressure& kind)
{
    c.sweep(c.range().XMin, c.range().XMax, c.stepX, [&](double& x) {
        const double p = std::max(x / ScaleP, 1e-10);
        int nRoots = 0, err = 0;
        SolveCubicEos(c.T, p, nRoots, err);
        if (err != 0)
            return true;
        const double v = EosRoots[1];
        const double repulsive = R_GAS * c.T * v / (v - EosB);   // R T v / (v - b)
        const double attractive = EosA * v / (v + EosC);         // a v / (v + c), over (v + d) below
        double y;
        if (kind.amagat) {
            const double pv = repulsive - attractive / (v + EosD);
            y = pv * VolumeFactor * ScaleP;
        } else {
            const double vFromPressure = repulsive / p - (attractive / p) / (v + EosD);
            y = kind.M / vFromPressure;
        }
        c.append(p * ScaleP, y, c.T);
        return true;
    });
}

// The van der Waals loop from v'' down to v'; the pv curve keeps only points that moved
// half an axis step in pressure.
void LoopIsothermOverPressure(CurveBuilder& c, const OverPressure& kind)
{
    int err = 0;
    const double psat = SaturationPressure(c.T, err);
    if (err != 0)
        return;
    const double vLiquid = EosRoots[1], vVapour = EosRoots[3];
    const double dv = (vVapour - vLiquid) / (kind.amagat ? 20000.0 : 200.0);
    double pKept = 0;
    c.sweep(vVapour, vLiquid, -dv, [&](double& v) {
        int perr = 0;
        const double p = CalcPressureEos(c.T, v, perr);
        if (kind.amagat) {
            if (perr == 0) {
                if (std::fabs(p - pKept) < 0.5 * c.stepX)
                    return true;
                c.append(p * ScaleP, p * v * VolumeFactor * ScaleP, c.T, 0, RangeTest::None);
            }
            pKept = p;
        } else if (perr == 0) {
            c.append(p * ScaleP, kind.M / v, c.T, 0, RangeTest::None);
        }
        c.allOutside = false;
        return true;
    });
    int nRoots = 0, serr = 0;
    SolveCubicEos(c.T, psat, nRoots, serr);
    if (serr == 0)
        c.append(psat * ScaleP, kind.y(psat, EosRoots[1]), c.T, 0, RangeTest::None);
}

} // namespace

void IsothermPvCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Temperature;
    if (c.T - CurSubstance.Tc >= 0 || VirialMode)
        OnePhasePvIsotherm(c);
    else
        TwoPhasePvIsotherm(c);
}

void IsothermOverPressureCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Temperature;
    const OverPressure kind{c.diagram.DiagramType == 2, CurSubstance.M};
    if (VirialMode)
        VirialIsothermOverPressure(c, kind);
    else if (SCurveRequest)
        LoopIsothermOverPressure(c, kind);
    else if (BelowCriticalTemperature(c.T))
        TwoPhaseIsothermOverPressure(c, kind);
    else
        OnePhaseIsothermOverPressure(c, kind);
}
