// The vapour-liquid coexistence curve of the equation of state in the state diagrams: the
// p - v dome (code 6), the projections over pressure (106, 27) and over temperature (7,
// 12), both branches of the rho - T dome (8) and its rectilinear diameter (80). One call
// draws the branch v = v' + CurveParam (v'' - v') unless said otherwise.
#include "curves/CurveCases.h"

#include "curves/CurvePointSort.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double MinTemperature = 1e-6; // K
constexpr double MinPressure = 1e-6;    // kPa

double BranchVolume(double vLiquid, double vVapour)
{
    return vLiquid + CurveParam * (vVapour - vLiquid);
}

bool BelowTriplePoint(double T)
{
    return OptCurveTpRestricted && static_cast<float>(T) < CurSubstance.Ttp;
}

// ---- p - v ----

// Whether a saturated volume of the state just computed lies on the volume axis.
bool SaturatedVolumeVisible(const AxisLimits& r)
{
    const float xLiquid = static_cast<float>(EosRoots[1] * VolumeFactor);
    const float xVapour = static_cast<float>(EosRoots[3] * VolumeFactor);
    const bool liquid = r.XMin <= xLiquid && xLiquid <= r.XMax && EosRoots[1] < VcCalc;
    const bool vapour = r.XMin < xVapour && xVapour <= r.XMax && EosRoots[3] > VcCalc;
    return liquid || vapour;
}

// The first temperature below the critical point (or below the top of the diagram) at
// which a saturated volume lies on the axis; 0 or below when there is none.
double StartTemperature(const AxisLimits& r)
{
    double T0 = CurSubstance.Tc;
    if (static_cast<float>(ScaleP * CurSubstance.Pc) > r.YMax) {
        int err = 0;
        T0 = SaturationTemperature(r.YMax / ScaleP, 0, err);
        if (err != 0)
            T0 = CurSubstance.Tc;
    }
    bool usable = false;
    double p = 0;
    do {
        T0 -= 0.05;
        int err = 0;
        p = SaturationPressure(T0, err);
        usable = err == 0 && SaturatedVolumeVisible(r);
    } while (T0 > 0 && !usable && p >= MinPressure);
    return T0;
}

} // namespace

void CoexistencePvCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Temperature;
    const AxisLimits& r = c.range();
    if (static_cast<float>(ScaleP * CurSubstance.Pc) <= r.YMin) {
        c.allOutsideCheck(); // the whole dome lies below the diagram
        return;
    }
    const double pressureSpan = (static_cast<double>(r.YMax) - r.YMin) / ScaleP; // kPa
    const double volumeSpan = (static_cast<double>(r.XMax) - r.XMin) / VolumeFactor;
    // The first step grows with the pressure span; at least 1 mK so that the sweep moves.
    double dT = std::log(pressureSpan) / 1000;
    if (!(dT >= 0.001))
        dT = 0.001;

    double T = StartTemperature(r);
    double pLast = 5 * CurSubstance.Pc;
    double vBefore = 1000, vLast = 0;
    c.append(VcCalc * VolumeFactor, ScaleP * CurSubstance.Pc, CurSubstance.Tc);

    for (long pass = 0;; ++pass) {
        if (pass == MaxSweepSteps) {
            c.markCutShort();
            break;
        }
        T -= dT;
        int err = 0;
        double p = SaturationPressure(T, err);
        bool failed = err != 0;
        if (p == pLast)
            break;
        // Double the step until the next point moves visibly on the diagram.
        while (pLast - p < pressureSpan / 800 && std::fabs(vBefore - vLast) < volumeSpan / 800) {
            dT *= 2;
            T -= dT;
            if (T < MinTemperature || BelowTriplePoint(T)) {
                failed = true;
                break;
            }
            p = SaturationPressure(T, err);
            failed = err != 0;
        }
        const double vLiquid = EosRoots[1], vVapour = EosRoots[3];
        if (p >= CurSubstance.Pc || vLiquid > VcCalc || vVapour < VcCalc)
            failed = true;
        pLast = p;
        vBefore = vLast;
        vLast = BranchVolume(vLiquid, vVapour);
        const float xLast = static_cast<float>(vLast * VolumeFactor);
        const bool visible = r.XMin <= xLast && xLast <= r.XMax && vLast > 1e-6;
        if (!failed && visible)
            c.append(vLast * VolumeFactor, ScaleP * p, T);
        const bool goOn = xLast <= r.XMax && xLast >= 1.5 * r.XMin - 0.5 * r.XMax && T >= MinTemperature;
        if (!goOn)
            break;
    }
}

void CoexistenceOverPressureCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Temperature;
    const bool amagat = c.diagram.DiagramType == 106;
    const double M = CurSubstance.M;
    const double pc = CurSubstance.Pc;
    double seed = 0; // saturation temperature of the last pressure, start of the next search
    c.stepX *= 0.75;
    c.sweep(c.range().XMin, (pc - 5) * ScaleP, c.stepX, [&](double& x) {
        if (x < 0.1)
            x = 0.1;
        const double p = x / ScaleP;
        if (OptCurveTpRestricted && static_cast<float>(p) < CurSubstance.Ptp)
            return true;
        int err = 0;
        const double T = SaturationTemperature(p, seed, err);
        if (err != 0)
            return true;
        seed = T;
        const double v = BranchVolume(EosRoots[1], EosRoots[3]);
        const double y = amagat ? ScaleP * VolumeFactor * p * v : M / v;
        c.append(ScaleP * p, y, T);
        return true;
    });
    if (!c.allOutside) {
        const double y = amagat ? ScaleP * pc * VcCalc * VolumeFactor : RhoCCalc;
        c.append(ScaleP * pc, y, CurSubstance.Tc, 0, RangeTest::None);
    }
}

void CoexistenceOverTemperatureCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Pressure;
    const bool overDensity = c.diagram.DiagramType == 12;
    const double M = CurSubstance.M;
    // The liquid branch gets a step four times finer than the vapour branch.
    const double dY = CurveParam < 0.5 ? c.stepY / 2 : 2 * c.stepY;
    const double xCritical = overDensity ? (VcCalc > 0 ? M / VcCalc : 0) : VcCalc * VolumeFactor;
    c.append(xCritical, ScaleT * CurSubstance.Tc, 0);
    c.sweep(CurSubstance.Tc - dY / ScaleT, c.range().YMin / ScaleT, -dY / ScaleT, [&](double& T) {
        SetEnergyFactorFor(T);
        if (BelowTriplePoint(T))
            return false;
        int err = 0;
        const double p = SaturationPressure(T, err);
        if (err != 0 || p <= MinPressure)
            return true;
        const double v = BranchVolume(EosRoots[1], EosRoots[3]);
        c.append(overDensity ? M / v : v * VolumeFactor, ScaleT * T, p);
        return true;
    });
}

void CoexistenceRhoTCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Pressure;
    if (VcCalc <= 1e-6) {
        c.status = CurveStatusCode::NoCriticalVolume;
        c.allOutsideCheck();
        return;
    }
    const double M = CurSubstance.M;
    c.append(ScaleT * CurSubstance.Tc, M / VcCalc, CurSubstance.Pc, 0, RangeTest::None);
    c.sweep(ScaleT * CurSubstance.Tc, c.range().XMin, -c.stepX, [&](double& x) {
        const double T = x / ScaleT;
        SetEnergyFactorFor(T);
        if (BelowTriplePoint(T))
            return false;
        int err = 0;
        const double p = SaturationPressure(T, err);
        const double vLiquid = EosRoots[1], vVapour = EosRoots[3];
        if (vLiquid > EosB && err == 0 && p > MinPressure && vVapour > 1e-6) {
            c.append(x, M / vLiquid, p);
            c.append(x, M / vVapour, p);
        }
        return true;
    }, 2);
    // vapour branch up to the critical point, then down the liquid branch
    SortPointsByY(c.count(), c.points);
}

void RectilinearDiameterCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Pressure;
    if (VcCalc <= 1e-6) {
        c.status = CurveStatusCode::NoCriticalVolume;
        c.allOutsideCheck();
        return;
    }
    const double M = CurSubstance.M;
    c.append(ScaleT * CurSubstance.Tc, M / VcCalc, 0, 0, RangeTest::None);
    c.sweep(CurSubstance.Tc, c.range().XMin / ScaleT, -3 * c.stepX / ScaleT, [&](double& T) {
        if (BelowTriplePoint(T))
            return false;
        int err = 0;
        const double p = SaturationPressure(T, err);
        const double vLiquid = EosRoots[1], vVapour = EosRoots[3];
        if (vLiquid * vVapour < 0.0001 || err != 0 || p <= MinPressure)
            return true;
        c.append(ScaleT * T, (M / vLiquid + M / vVapour) / 2, p);
        return true;
    });
}
