// The Joule-Thomson inversion curve of the equation of state, where the coefficient
// mu = (T (dv/dT)_p - v) / cp is zero: in the p - T diagram (code 105), traced from the
// right edge down to the vapour-pressure curve, and in the pv - p diagram (code 190), with
// its upper branch found by scans from above and its lower branch by scans from below.
#include "curves/CaloricState.h"
#include "curves/CurveCases.h"
#include "curves/PropertySearch.h"
#include "engine/ProgramData.h"
#include "engine/SaturationEos.h"
#include "engine/Substance.h"

#include <cmath>
#include <exception>

namespace {

// The inversion pressure at T from p0; 0 when the solve fails or faults, so that a failed
// temperature never borrows the pressure of the previous one.
double InversionPressure(double T, double p0, double& v)
{
    bool error = false;
    try {
        const double p = NewtonSolveForProperty(T, p0, v, error);
        return error || !std::isfinite(p) ? 0 : p;
    } catch (const std::exception&) {
        return 0;
    }
}

// ---- pv - p diagram ----

constexpr double StartPressure = 0.02;     // kPa, where the zero-pressure inversion T is sought
constexpr double ZeroAxisPressure = 0.03;  // kPa, stands in for p = 0 on the x axis
constexpr double LowerScanStart = 10.5;    // K; the first scan temperature is 0.5 K
constexpr int StartAttempts = 50;
constexpr double StartAttemptStep = 50;    // K

// The inversion temperature at StartPressure, scanned down from T0; 0 when the scan fails.
double ZeroPressureInversion(double T0)
{
    double dT = -10;
    int phase = 0;
    bool error = false;
    const std::optional<double> T = ScanForPropertyBracket(StartPressure, T0, dT, 1.3 * T0, 0, phase, error);
    return T && !error ? *T : 0;
}

// Start temperature of the upper branch. Below 5 Tc first; equations whose zero-pressure
// inversion lies higher (van der Waals 6.75 Tc, Redlich-Kwong 5.34 Tc) are then found by
// starts above 5 Tc. 0 when none succeeds.
double UpperBranchStart()
{
    const double Tc = CurSubstance.Tc;
    if (Tc < 200)
        return ZeroPressureInversion(400);
    for (int attempt = 0; attempt < StartAttempts; ++attempt)
        if (const double T = ZeroPressureInversion(5 * Tc - attempt * StartAttemptStep); T > 0)
            return T;
    for (int attempt = 1; attempt <= StartAttempts; ++attempt)
        if (const double T = ZeroPressureInversion(5 * Tc + attempt * StartAttemptStep); T > 0)
            return T;
    return 0;
}

// One point of a branch at the axis value x: the scan at p, the state there, p v over p.
void AppendInversionPoint(CurveBuilder& c, double x, double T0, double dT, double TMax)
{
    double p = x / ScaleP;
    if (p < 1e-6)
        p = ZeroAxisPressure;
    int phase = 0;
    bool error = false;
    const std::optional<double> T = ScanForPropertyBracket(p, T0, dT, TMax, 0, phase, error);
    if (!T || error)
        return;
    StatePhase state;
    if (!SolvePhases(*T, p, state))
        return;
    const double v = state.liquid ? state.vLiquid : state.vVapour;
    c.append(p * ScaleP, p * v * VolumeFactor * ScaleP, *T);
}

} // namespace

void InversionPTCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Volume;
    const double Tc = CurSubstance.Tc;
    double p0 = CurSubstance.Pc;
    Sweep(c.range().XMax, c.range().XMin, -c.stepX / 3, [&](double& x) {
        double T = x / ScaleT;
        SetEnergyFactorFor(T);
        if (T < 1e-6)
            T = 0.5;
        double v = 0;
        const double p = InversionPressure(T, p0, v);
        if (p > 0)
            p0 = p;
        int err = 0;
        if (T < Tc) {
            double balance = 0, area1 = 0, area2 = 0;
            const double ps = CalcPsatEos(T, balance, area1, area2, err);
            if (p > 0 && p < ps) {
                // below the vapour-pressure curve: its point there closes the curve
                c.append(x, ScaleP * ps, v, 0, RangeTest::None);
                return false;
            }
        }
        if (err == 0 && p > 0)
            c.append(x, ScaleP * p, v);
        return true;
    });
}

void InversionPvpCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Temperature;
    const double Tinv = UpperBranchStart();
    if (CurSubstance.Tc >= 200 && Tinv <= 0) {
        c.allOutsideCheck();
        return;
    }
    const double step = 2 * c.stepX;
    const double xEnd = c.range().XMax + step;
    Sweep(c.range().XMin, xEnd, step, [&](double& x) {
        AppendInversionPoint(c, x, Tinv, -10, 1.3 * Tinv);
        return true;
    });
    Sweep(xEnd, c.range().XMin, -step, [&](double& x) {
        AppendInversionPoint(c, x, LowerScanStart, 5, 4 * CurSubstance.Tc);
        return true;
    });
}
