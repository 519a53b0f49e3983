// The state of one phase at which a function of the state (v, h, s, g, u, a, eH or eU)
// takes a given value, the temperature or the pressure held fixed and the other found. Every
// evaluation is the batch calculation of type 8 (T and p given: the thermodynamic functions)
// on data-set row 0 of ExpData, whose T and P the caller fills with the fixed value and the
// start of the searched one; the function is read from StateValues (slot 9 + function for
// the vapour, 19 + function for the liquid). Used by the isentropes and isenthalpes of the
// curve generator and by the iso-value calculator.
#pragma once

#include <functional>

// Which quantity the solver iterates.
namespace TargetMode {
constexpr int IteratePressure = 0; // any other value iterates the temperature
} // namespace TargetMode

// How a trial value is compared with the target.
enum class TargetBasis {
    Display, // as the batch calculation writes it into StateValues (the unit settings)
    Molar,   // divided by the unit factor the batch calculation applied: m^3/kmol, kJ/kmol ...
};

// What one evaluation left: whether the batch calculation computed the state, and which
// phases it gave values for.
struct TargetEvaluation {
    bool computed = false;
    bool liquid = false;
    bool vapour = false;
};
// One evaluation of row 0 into StateValues; `quiet` suppresses the report.
using TargetEvaluator = std::function<TargetEvaluation(bool quiet)>;

// mode: 0 search p (kPa) at the T of row 0, else T (K) at the p of row 0; function: 0 v,
// 1 h, 2 s, 3 g, 4 u, 5 a, 6 eH, 7 eU; phase: 0 liquid, else vapour. The phase need not
// exist at the start: from the start value the search steps out to both sides in ln x, in
// steps that double (ln x +- 32.8 at most, never above 1e9), until two neighbouring trials of
// the phase lie on both sides of the target, and narrows these to a relative 1e-10; where a
// trial of the phase and one without it are neighbours, the part up to the phase's edge is
// searched as well. The target nearest the start is found first. result is the solution
// (also left in row 0) and errorFlag 0, or result 0 and errorFlag -1 when no state of the
// phase within that range has the target value. A last evaluation, not quiet, shows the final
// state in StateValues and the result window either way.
void SolveStateForTarget(int mode, int function, double target, int phase, double& result, int& errorFlag,
                         TargetBasis basis = TargetBasis::Display);

// The same with another evaluation in place of the batch calculation.
void SolveStateForTarget(const TargetEvaluator& evaluate, int mode, int function, double target, int phase,
                         double& result, int& errorFlag, TargetBasis basis = TargetBasis::Display);
