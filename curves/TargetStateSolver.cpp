#include "curves/TargetStateSolver.h"

#include "calculation/CalcBatch.h"
#include "calculation/CalculationData.h"
#include "engine/ProgramData.h"

#include <cmath>
#include <string>

namespace {

constexpr int FunctionsCalcType = 8;      // T and p given: the thermodynamic functions
constexpr int MaxIterations = 500;
constexpr double RelativeTolerance = 1.5e-6;
constexpr double PressureIncrement = 0.0005;   // kPa, first difference step
constexpr double TemperatureIncrement = 0.0001; // K
constexpr float UpperLimit = 1e9f;            // admissible trial values, K or kPa
constexpr double FlatSlopeFactor = 50;        // widens the step where the quotient is 0
constexpr double NegativeTrialFactor = -2;    // mirrors a negative trial value

// The batch calculation of row 0, whatever row the result window shows.
TargetEvaluation BatchEvaluation(bool quiet)
{
    double p = 0;
    float percent = 0;
    int hasL = 0, hasV = 0, nRoots = 0;
    std::string status;
    const int shownRow = CurDataRow;
    CurDataRow = 0;
    const bool computed = CalcBatch(FunctionsCalcType, 0, quiet, false, p, percent, hasL, hasV, nRoots,
                                    StateValues, status);
    CurDataRow = shownRow;
    // A phase whose functions failed keeps a zero volume slot.
    return {computed, hasL != 0 && StateValues[Slot::LiquidFirst] > 0,
            hasV != 0 && StateValues[Slot::VapourFirst] > 0};
}

class Iteration {
public:
    Iteration(const TargetEvaluator& evaluate, int mode, int function, int phase, TargetBasis basis)
        : evaluate_(evaluate), pressure_(mode == TargetMode::IteratePressure),
          slot_((phase == 0 ? Slot::LiquidFirst : Slot::VapourFirst) + function), liquid_(phase == 0),
          molar_(basis == TargetBasis::Molar), volume_(function == 0)
    {
    }

    double start() const { return pressure_ ? ExpData[0].P : ExpData[0].T; }
    double firstIncrement() const { return pressure_ ? PressureIncrement : TemperatureIncrement; }
    void write(double x) const { (pressure_ ? ExpData[0].P : ExpData[0].T) = x; }

    // The function at trial value x, quietly; false when the state or the phase is missing.
    bool valueAt(double x, double& f) const
    {
        write(x);
        const TargetEvaluation e = evaluate_(true);
        if (!e.computed || !(liquid_ ? e.liquid : e.vapour))
            return false;
        f = StateValues[slot_];
        if (molar_)
            f /= volume_ ? VolumeFactor : EnergyFactor;
        return std::isfinite(f);
    }

    void showFinalState() const { evaluate_(false); }

private:
    const TargetEvaluator& evaluate_;
    bool pressure_;
    int slot_;
    bool liquid_;
    bool molar_;
    bool volume_;
};

bool Admissible(double x)
{
    const float single = static_cast<float>(x);
    return single >= 0 && single <= UpperLimit;
}

// Newton's method on f(x) - target; true with x at the solution.
bool Solve(const Iteration& it, double target, double& x)
{
    x = it.start();
    double d = it.firstIncrement();
    double dMin = d; // the smallest step so far, with its sign
    double dx = d;
    for (int iteration = 1; iteration <= MaxIterations; ++iteration) {
        if (std::fabs(dx) < dMin)
            dMin = dx;
        double f0 = 0, f1 = 0;
        if (!it.valueAt(x, f0) || !it.valueAt(x + d, f1))
            return false;
        const double slope = (f1 - f0) / d;
        d = dMin;
        if (slope == 0) {
            d = FlatSlopeFactor * dMin;
            continue;
        }
        dx = (f0 - target) / slope;
        x -= dx;
        if (x < 0)
            x *= NegativeTrialFactor;
        if (!Admissible(x))
            return false;
        if (std::fabs(dx / x) <= RelativeTolerance)
            return true;
    }
    return false;
}

} // namespace

void SolveStateForTarget(int mode, int function, double target, int phase, double& result, int& errorFlag,
                         TargetBasis basis)
{
    if (ResultRows.empty())
        ResultRows.resize(1);
    SolveStateForTarget(BatchEvaluation, mode, function, target, phase, result, errorFlag, basis);
}

void SolveStateForTarget(const TargetEvaluator& evaluate, int mode, int function, double target, int phase,
                         double& result, int& errorFlag, TargetBasis basis)
{
    if (ExpData.empty())
        ExpData.resize(1);
    const Iteration it(evaluate, mode, function, phase, basis);
    double x = 0;
    if (Solve(it, target, x)) {
        errorFlag = 0;
        result = x;
        it.write(x);
    } else {
        errorFlag = -1;
        result = 0;
    }
    it.showFinalState();
}
