#include "curves/TargetStateSolver.h"

#include "calculation/CalcBatch.h"
#include "calculation/CalculationData.h"
#include "engine/ProgramData.h"

#include <cmath>
#include <string>

namespace {

constexpr int FunctionsCalcType = 8; // T and p given: the thermodynamic functions
constexpr double UpperLimit = 1e9;   // K or kPa, the largest trial value
constexpr double FirstScanStep = 1e-3; // of ln x: the scan looks right beside the start first
constexpr int ScanSteps = 16;          // per side, each twice the one before: ln x +- 32.8 at last
constexpr int MaxNarrowingSteps = 100;
constexpr double RelativeTolerance = 1e-10;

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

// One trial value and how far the function lies from the target there; a trial without the
// state or without the phase has no distance.
struct Trial {
    double x = 0;
    bool ofThePhase = false;
    double distance = 0;
};

// Whether the target lies between two trials of the phase (or on one of them).
bool Enclose(const Trial& a, const Trial& b)
{
    return (a.distance <= 0 && b.distance >= 0) || (a.distance >= 0 && b.distance <= 0);
}

bool Converged(double a, double b)
{
    return std::fabs(b - a) <= RelativeTolerance * std::fmax(std::fabs(a), std::fabs(b));
}

class Search {
public:
    Search(const TargetEvaluator& evaluate, int mode, int function, double target, int phase, TargetBasis basis)
        : evaluate_(evaluate), pressure_(mode == TargetMode::IteratePressure),
          slot_((phase == 0 ? Slot::LiquidFirst : Slot::VapourFirst) + function), liquid_(phase == 0),
          molar_(basis == TargetBasis::Molar), volume_(function == 0), target_(target)
    {
    }

    double start() const { return pressure_ ? ExpData[0].P : ExpData[0].T; }
    void write(double x) const { (pressure_ ? ExpData[0].P : ExpData[0].T) = x; }
    void showFinalState() const { evaluate_(false); }

    // The function at trial value x, quietly.
    Trial at(double x) const
    {
        write(x);
        const TargetEvaluation e = evaluate_(true);
        if (!e.computed || !(liquid_ ? e.liquid : e.vapour))
            return {x, false, 0};
        double f = StateValues[slot_];
        if (molar_)
            f /= volume_ ? VolumeFactor : EnergyFactor;
        const double distance = f - target_;
        return {x, std::isfinite(distance), distance};
    }

private:
    const TargetEvaluator& evaluate_;
    bool pressure_;
    int slot_;
    bool liquid_;
    bool molar_;
    bool volume_;
    double target_;
};

// From two trials of the phase that enclose the target to the value where the function meets
// it: false position, whose end that stays put has its distance halved (Illinois), so that
// both ends close in. False when a trial between them has no state of the phase.
bool Narrow(const Search& search, Trial a, Trial b, double& x)
{
    int keptEnd = 0; // -1 a, +1 b: the end the last step kept
    for (int step = 0; step < MaxNarrowingSteps; ++step) {
        if (a.distance == 0 || b.distance == 0 || Converged(a.x, b.x)) {
            x = std::fabs(a.distance) <= std::fabs(b.distance) ? a.x : b.x;
            return true;
        }
        double m = (a.x * b.distance - b.x * a.distance) / (b.distance - a.distance);
        if (!(m > std::fmin(a.x, b.x) && m < std::fmax(a.x, b.x)))
            m = 0.5 * (a.x + b.x);
        const Trial t = search.at(m);
        if (!t.ofThePhase)
            return false;
        if (Enclose(a, t)) {
            b = t;
            if (keptEnd == -1)
                a.distance /= 2;
            keptEnd = -1;
        } else {
            a = t;
            if (keptEnd == 1)
                b.distance /= 2;
            keptEnd = 1;
        }
    }
    return false;
}

// Between a trial of the phase and one without it, the phase ends: the part of the phase up
// to its edge, halved (in ln x) until two trials of the phase enclose the target, or the edge
// is reached without.
bool EncloseBeforeTheEdge(const Search& search, Trial inside, Trial outside, Trial& a, Trial& b)
{
    for (int step = 0; step < MaxNarrowingSteps && !Converged(inside.x, outside.x); ++step) {
        const Trial m = search.at(std::sqrt(inside.x * outside.x));
        if (!m.ofThePhase) {
            outside = m;
        } else if (Enclose(inside, m)) {
            a = inside;
            b = m;
            return true;
        } else {
            inside = m;
        }
    }
    return false;
}

// Whether the target lies between two neighbouring trials of the scan; then x is the value
// where the function meets it.
bool FoundBetween(const Search& search, const Trial& near, const Trial& far, double& x)
{
    Trial a, b;
    if (near.ofThePhase && far.ofThePhase) {
        if (!Enclose(near, far))
            return false;
        a = near;
        b = far;
    } else if (near.ofThePhase == far.ofThePhase) {
        return false;
    } else if (!EncloseBeforeTheEdge(search, near.ofThePhase ? near : far, near.ofThePhase ? far : near, a, b)) {
        return false;
    }
    return Narrow(search, a, b, x);
}

// The scan goes out from the start to both sides in turn, in steps of ln x that double each
// time, so that the nearest value where the function meets the target is found first; the
// first two neighbouring trials that enclose it are narrowed to it. True with x at the
// solution.
bool Solve(const Search& search, double& x)
{
    const double x0 = search.start();
    if (!(x0 > 0 && x0 <= UpperLimit))
        return false;
    const Trial start = search.at(x0);
    if (start.ofThePhase && start.distance == 0) {
        x = x0;
        return true;
    }
    Trial last[2] = {start, start}; // below and above the start
    for (int step = 0; step < ScanSteps; ++step) {
        const double offset = std::ldexp(FirstScanStep, step);
        for (int side = 0; side < 2; ++side) {
            if (last[side].x >= UpperLimit)
                continue;
            const Trial next = search.at(std::fmin(x0 * std::exp(side == 0 ? -offset : offset), UpperLimit));
            if (FoundBetween(search, last[side], next, x))
                return true;
            last[side] = next;
        }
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
    const Search search(evaluate, mode, function, target, phase, basis);
    double x = 0;
    if (Solve(search, x)) {
        errorFlag = 0;
        result = x;
        search.write(x);
    } else {
        errorFlag = -1;
        result = 0;
    }
    search.showFinalState();
}
