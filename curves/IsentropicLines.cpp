// The homogeneous isentrope and isenthalpe through an initial state (code 210): one of T
// and p runs over the line's range, the other is solved at each value so that the molar
// entropy (or enthalpy) equals that of the initial state.
#include "curves/CurveCases.h"
#include "curves/ProcessLines.h"
#include "curves/TargetStateSolver.h"
#include "engine/Substance.h"

namespace {

constexpr double PressureStepFactor = 0.8;
constexpr double TemperatureStepFactor = 0.5 * 0.8;
constexpr int EnthalpyFunction = 1; // function indexes of the target-state solver
constexpr int EntropyFunction = 2;

// Entropy or enthalpy of the initial state in the molar basis; false when the state or its
// functions cannot be computed.
bool InitialTarget(double& target)
{
    const double T1 = ProcessLine.T1, p1 = ProcessLine.P1;
    int phase = ProcessLine.Phase;
    double v = 0;
    if (!InitialVolume(phase, v))
        return false;
    CaloricFunctions f;
    if (!EvaluateCaloric(T1, p1, v, phase, f))
        return false;
    target = ProcessLine.Kind == ProcessLineKind::Isentrope ? f.s : f.h;
    return true;
}

} // namespace

void ProcessIsentropicLine(CurveBuilder& c)
{
    double target = 0;
    bool failed = false;
    if (InitialTarget(target)) {
        const int function = ProcessLine.Kind == ProcessLineKind::Isentrope ? EntropyFunction : EnthalpyFunction;
        const int phase = ProcessLine.Phase;
        const bool pressureRange = ProcessLine.RangeVar == 0;
        double T = ProcessLine.T1, p = ProcessLine.P1, rho = 0;
        if (ExpData.empty())
            ExpData.resize(1);

        ProcessRangeLoop(c, pressureRange ? PressureStepFactor : TemperatureStepFactor, [&](double w) {
            (pressureRange ? p : T) = w;
            if (!pressureRange)
                SetEnergyFactorFor(T);
            ExpData[0].T = T;
            ExpData[0].P = p;
            const int mode = pressureRange ? 1 : TargetMode::IteratePressure;
            double result = 0;
            int err = 0;
            SolveStateForTarget(mode, function, target, phase, result, err, TargetBasis::Molar);
            if (err != 0 || !(result > 0)) {
                failed = true;
                return false;
            }
            (pressureRange ? T : p) = result;
            SetEnergyFactorFor(T);

            RootState roots;
            double v = 0;
            if (!SolveRoots(T, p, roots) || !VolumeFromRoots(roots, phase, false, v))
                return true;
            if (v > 0)
                rho = CurSubstance.M / v;
            CaloricFunctions f;
            if (!EvaluateCaloric(T, p, v, phase, f))
                return true;
            EmitProcessPoint(c, StateWith(T, p, v, rho, f));
            SetLastLineEnd(T, p);
            return true;
        });
    }

    if (c.count() <= 1)
        NoProcessResult(c);
    else if (failed && c.count() > 2)
        c.status = CurveStatusCode::CurveStopped;
}
