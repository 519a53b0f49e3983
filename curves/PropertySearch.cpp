/*
 * Finds where the Joule-Thomson coefficient vanishes, by two searches that see it only through the
 * function passed to them. The two default functions share one evaluation: solve the state,
 * compute the property row of each existing phase into the shared CurveStateRows and read one
 * column. Phase, volume and error flag come back through the arguments and describe the latest
 * evaluation, so they change at every step of a search.
 */
#include "curves/PropertySearch.h"

#include "curves/CurveData.h"
#include "curves/CurveGenerator.h"
#include "engine/ProgramData.h"
#include "engine/StateProperties.h"
#include "engine/StateTp.h"

#include <cmath>
#include <string>

namespace {

constexpr int JouleThomsonColumn = 7;
constexpr int MaxScanSteps = 300;
constexpr double ScanResolution = 0.001; // K
constexpr int MaxNewtonSteps = 200;
constexpr double NewtonIncrement = 1e-4; // kPa
constexpr double NewtonTolerance = 1e-3; // relative

double JouleThomsonOfRow(int ph, double T, double p, double v)
{
    Deriv1Array deriv1{};
    Deriv2Array deriv2{};
    CalcStateProperties(ph, T, p, v, deriv1, deriv2, CurveStateRows);
    return CurveStateRows[ph][JouleThomsonColumn];
}

double JouleThomsonOfState(double T, double p, int& phase, double& v, int& err, bool refuseThreeRoots)
{
    int hasL = 0, hasV = 0, nRoots = 0;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, balance = 0, area1 = 0, area2 = 0;
    std::string msg;
    CalcStateTp(T, p, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, balance, area1, area2, msg, err);
    // A failure returns 0, which is also a valid coefficient at the root, so callers must look at
    // err before they judge the value.
    if (err != 0)
        return 0;
    // The scan's variant turns this state into a failure, which ends the scan; the Newton variant
    // carries on with the vapour.
    if (hasL && hasV && nRoots == 3 && refuseThreeRoots) {
        err = -1;
        return 0;
    }
    double mu = 0;
    if (hasL) {
        phase = 0;
        v = vL;
        mu = JouleThomsonOfRow(0, T, p, vL);
    }
    // The vapour has to come second: where both phases exist it overwrites phase, v and mu of the
    // liquid.
    if (hasV) {
        phase = 1;
        v = vV;
        mu = JouleThomsonOfRow(1, T, p, vV);
    }
    return mu;
}

} // namespace

double JouleThomsonForScan(double T, double p, int& phase, double& v, int& err)
{
    return JouleThomsonOfState(T, p, phase, v, err, true);
}

double JouleThomsonForNewton(double T, double p, int& phase, double& v, int& err)
{
    return JouleThomsonOfState(T, p, phase, v, err, false);
}

std::optional<double> ScanForPropertyBracket(double p, double T0, double& dT, double TMax, double TMin, int& phase,
                                             bool& error, const JouleThomsonAt& mu)
{
    error = false;
    double v = 0;
    int err = 0;
    // For T0 = 300 and dT = 5 the first coefficient is taken at 290 and the loop starts at 295.
    double T = T0 - 2 * dT;
    double previous = mu(T, p, phase, v, err);
    if (err != 0 || previous == 0) {
        error = true;
        return std::nullopt;
    }
    for (int step = 1; step <= MaxScanSteps; ++step) {
        T += dT;
        SetEnergyFactorFor(T);
        if (!(T >= TMin && T <= TMax))
            break;
        const double current = mu(T, p, phase, v, err);
        if (err != 0)
            break;
        if (current == 0)
            return T; // the sign change lies exactly here
        // Both values are non-zero here: a zero start was refused and a zero step has already
        // returned. The quotient is therefore negative exactly when the sign differs.
        const bool signChanged = previous / current <= 0;
        previous = current;
        if (signChanged) {
            // A step of 5 K becomes -0.5, 0.05, -0.005 and then 0.0005, which is below the
            // resolution, so the fourth change ends the scan. That change was crossed with a step
            // of 0.005 K, which bounds the distance to it.
            dT = -0.1 * dT;
            if (std::fabs(dT) < ScanResolution)
                return T;
        }
    }
    error = true;
    return std::nullopt;
}

float NewtonSolveForProperty(double T, double p, double& v, bool& error, const JouleThomsonAt& mu)
{
    error = false;
    int phase = 0, err = 0;
    double x = p;
    for (int step = 1;; ++step) {
        if (x <= 0) {
            error = true;
            break;
        }
        const double f0 = mu(T, x, phase, v, err);
        x += NewtonIncrement;
        const double f1 = mu(T, x, phase, v, err);
        const double slope = (f1 - f0) / NewtonIncrement;
        const double dx = -f0 / slope;
        // A zero slope makes the division above infinite or NaN, so it is caught here before it
        // can reach the pressure.
        if (slope == 0 || !std::isfinite(dx)) {
            error = true;
            break;
        }
        x += dx;
        // Tested before the convergence test, which divides by x.
        if (x <= 0 || step > MaxNewtonSteps) {
            error = true;
            break;
        }
        if (std::fabs(dx) / x <= NewtonTolerance)
            break;
    }
    if (error || err != 0) {
        error = true;
        return 0;
    }
    return static_cast<float>(x);
}
