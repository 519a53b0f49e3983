// Isobars with the temperature on the y axis: over the volume (code 3) and over the
// density (code 4).
#include "curves/CurveCases.h"

#include "curves/CurvePointSort.h"
#include "engine/CubicEos.h"
#include "engine/ProgramData.h"
#include "engine/SaturationEos.h"
#include "engine/StateTp.h"
#include "engine/Substance.h"

#include <string>

namespace {

// Temperatures at which the parameters of the equation cannot be set.
constexpr double MinTemperature = 1e-6; // K

struct IsobarAxes {
    bool overDensity; // code 4
    double M;

    double x(double v) const { return overDensity ? M / v : v * VolumeFactor; }
};

// The temperature sweep of the regimes that step T over the y axis; `point` computes the
// volume at T and returns false to skip the temperature.
template <typename VolumeAt>
void TemperatureSweep(CurveBuilder& c, const IsobarAxes& axes, bool tripleLimitApplies, VolumeAt volumeAt)
{
    c.sweep(c.range().YMin, c.range().YMax, c.stepY, [&](double& y) {
        const double T = y / ScaleT;
        SetEnergyFactorFor(T);
        if (tripleLimitApplies && OptCurveTpRestricted && static_cast<float>(T) < CurSubstance.Ttp)
            return true;
        if (T < MinTemperature)
            return true;
        double v = 0;
        if (volumeAt(T, v))
            c.append(axes.x(v), T * ScaleT, c.p, 0, RangeTest::XOnly);
        return true;
    });
}

// The root of the cubic at (T, p) chosen by `pick` from the root count.
template <typename Pick>
bool CubicRoot(double T, double p, double& v, Pick pick)
{
    CalcEosParamsT(T);
    int nRoots = 0, err = 0;
    SolveCubicEos(T, p, nRoots, err);
    if (err != 0)
        return false;
    v = pick(nRoots);
    return true;
}

// The stable phase's volume at (T, p) by the phase decision of the equation.
bool StableVolume(double T, double p, double& v)
{
    int hasL = 0, hasV = 0, nRoots = 0, err = 0;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, balance = 0, area1 = 0, area2 = 0;
    std::string msg;
    CalcStateTp(T, p, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, balance, area1, area2, msg, err);
    if (err != 0)
        return false;
    v = hasV ? vV : vL;
    return v > 0;
}

void TwoPhaseIsobar(CurveBuilder& c, const IsobarAxes& axes)
{
    int err = 0;
    const double Tsat = SaturationTemperature(c.p, 0, err);
    if (err != 0) {
        // No saturation temperature: each temperature takes the equation's stable phase.
        TemperatureSweep(c, axes, true, [&](double T, double& v) { return StableVolume(T, c.p, v); });
        return;
    }
    TemperatureSweep(c, axes, true, [&](double T, double& v) {
        return CubicRoot(T, c.p, v, [&](int nRoots) {
            return (T < Tsat || nRoots == 1) ? EosRoots[1] : EosRoots[3];
        });
    });
    CalcEosParamsT(Tsat);
    int nRoots = 0, serr = 0;
    SolveCubicEos(Tsat, c.p, nRoots, serr);
    if (serr == 0 && nRoots == 3) {
        const double vLiquid = EosRoots[1], vVapour = EosRoots[3];
        c.append(axes.x(vLiquid), Tsat * ScaleT, c.p, 0, RangeTest::None);
        c.append(axes.x(vVapour), Tsat * ScaleT, c.p, 0, RangeTest::None);
    }
}

// The van der Waals loop of the isobar from v' to v'': the equation's own temperature at
// each volume, without the phase decision.
void LoopIsobar(CurveBuilder& c, const IsobarAxes& axes)
{
    int err = 0;
    const double Tsat = SaturationTemperature(c.p, 0, err);
    if (err != 0)
        return;
    const double vLiquid = EosRoots[1], vVapour = EosRoots[3];
    const double dv = (vVapour - vLiquid) / 150;
    c.sweep(vLiquid, vVapour, dv, [&](double& v) {
        double p = c.p;
        double rho = axes.M / v;
        const double T = CalcTemperaturePRho(p, rho, true);
        if (T > 0)
            c.append(axes.x(v), T * ScaleT, c.p);
        return true;
    });
    c.append(axes.x(vVapour), Tsat * ScaleT, c.p, 0, RangeTest::None);
}

} // namespace

void IsobarCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Pressure;
    const IsobarAxes axes{c.diagram.DiagramType == 4, CurSubstance.M};
    if (VirialMode) {
        TemperatureSweep(c, axes, EosNo > 0, [&](double T, double& v) {
            const double B = CalcVirialB(EosNo, T);
            v = R_GAS * T / c.p + B;
            return v > 0;
        });
    } else if (c.p >= CurSubstance.Pc) {
        TemperatureSweep(c, axes, true, [&](double T, double& v) {
            return CubicRoot(T, c.p, v, [](int) { return EosRoots[1]; });
        });
    } else if (SCurveRequest) {
        LoopIsobar(c, axes);
    } else {
        TwoPhaseIsobar(c, axes);
    }
    SortPointsByX(c.count(), c.points);
}
