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

// ---- p - T diagram ----

constexpr double ClosingTolerance = 1e-3;  // of p(LV): the Newton solve's own precision
constexpr int MaxBisections = 60;

struct InversionState {
    double T = 0, p = 0, v = 0; // K, kPa, m^3/kmol
};

// The equation of state's vapour pressure at T; err non-zero on failure.
double VapourPressureAt(double T, int& err)
{
    double balance = 0, area1 = 0, area2 = 0;
    return CalcPsatEos(T, balance, area1, area2, err);
}

// Where the inversion curve meets the vapour-pressure curve between the temperature of
// `above`, whose solve converged above p(LV), and Tbelow, where no solve does: bisection on
// whether the solve from the pressure above converges above p(LV). When the pressure found
// there has come down to p(LV), the point on p(LV) closes the curve; otherwise nothing is
// appended (the solve failed for another reason) and false returned.
bool CloseOnVapourPressureCurve(CurveBuilder& c, InversionState above, double Tbelow)
{
    int err = 0;
    double ps = VapourPressureAt(above.T, err);
    for (int i = 0; i < MaxBisections && std::fabs(above.p - ps) > 0.1 * ClosingTolerance * ps; ++i) {
        const double T = (above.T + Tbelow) / 2;
        if (T == above.T || T == Tbelow)
            break;
        double v = 0;
        const double p = InversionPressure(T, above.p, v);
        const double psMid = VapourPressureAt(T, err);
        if (err == 0 && p > 0 && p >= psMid) {
            above = {T, p, v};
            ps = psMid;
        } else {
            Tbelow = T;
        }
    }
    ps = VapourPressureAt(above.T, err);
    if (err != 0 || !(std::fabs(above.p - ps) <= ClosingTolerance * ps))
        return false;
    c.append(ScaleT * above.T, ScaleP * ps, above.v, 0, RangeTest::None);
    return true;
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

// Start temperature of the upper branch, from 5 Tc downwards first; equations whose
// zero-pressure inversion lies higher (van der Waals 6.75 Tc, Redlich-Kwong 5.34 Tc) are
// then found by starts above 5 Tc. The inversion lies several times above Tc whatever Tc
// is, so a low Tc gets the same search. 0 when none succeeds.
double UpperBranchStart()
{
    const double Tc = CurSubstance.Tc;
    for (int attempt = 0; attempt < StartAttempts; ++attempt) {
        const double T0 = 5 * Tc - attempt * StartAttemptStep;
        if (T0 <= 0)
            break;
        if (const double T = ZeroPressureInversion(T0); T > 0)
            return T;
    }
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
    InversionState above; // the last solve that converged above the vapour-pressure curve
    c.sweep(c.range().XMax, c.range().XMin, -c.stepX / 3, [&](double& x) {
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
            const double ps = VapourPressureAt(T, err);
            if (p > 0 && p < ps) {
                // below the vapour-pressure curve: its point there closes the curve
                c.append(x, ScaleP * ps, v, 0, RangeTest::None);
                return false;
            }
            if (p == 0 && above.T > 0) {
                if (CloseOnVapourPressureCurve(c, above, T))
                    return false;
                above = {}; // one attempt for each converged point
            }
        }
        if (err == 0 && p > 0) {
            c.append(x, ScaleP * p, v);
            above = {T, p, v};
        }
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
    // both branches run over the same pressures
    const double xEnd = c.range().XMax + 2 * c.stepX;
    const double step = c.fittedStep(c.range().XMin, xEnd, 2 * c.stepX, 2);
    if (Tinv > 0) {
        c.sweepWithStep(c.range().XMin, xEnd, step, [&](double& x) {
            AppendInversionPoint(c, x, Tinv, -10, 1.3 * Tinv);
            return true;
        });
    }
    c.sweepWithStep(xEnd, c.range().XMin, -step, [&](double& x) {
        AppendInversionPoint(c, x, LowerScanStart, 5, 4 * CurSubstance.Tc);
        return true;
    });
}
