/*
 * Prepares a process line in two separate steps. The check reads the stored request in ProcessLine
 * and may rewrite its range in place, so the drawing code afterwards works on what the check left
 * there. The read-out solves the state once, sorts it into a class and passes class and volumes to
 * one of three text builders chosen by the line kind. Both depend on shared engine data: the
 * current substance, the unit factors and PhaseCode, which each read-out resets. A failed solution
 * or caloric evaluation ends the read-out before the virial rule is applied.
 */
#include "curves/ProcessLineRequest.h"

#include "curves/CaloricState.h"
#include "curves/CurveData.h"
#include "curves/StateToAxes.h"
#include "engine/EosFlags.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/SaturationEos.h"
#include "engine/StateTp.h"
#include "engine/Substance.h"

#include <map>

namespace {

// The same numbers serve as the phase argument of EvaluateCaloric and as selectPhase and
// disablePhase in the result, so they must stay 0 and 1.
constexpr int Liquid = 0, Vapour = 1;

// The state classes of the initial point, in the order they are tested.
enum class StateClass { Vapour, Liquid, TwoPhase, Critical, SupercriticalLiquid, SupercriticalVapour, Supercritical, None };

// The volumes count only when failed is false. cls stays None when the solution succeeds but
// matches none of the tests, and the text builders then write no text.
struct TpState {
    bool failed = false;
    StateClass cls = StateClass::None;
    double vL = 0, vV = 0;
};

TpState SolveInitialState(double T, double p)
{
    TpState s;
    int hasL = 0, hasV = 0, nRoots = 0, err = 0;
    double rhoV = 0, rhoL = 0, balance = 0, area1 = 0, area2 = 0;
    std::string msg;
    // The solver is given PhaseCode and the tests below read it again, so a code left by an
    // earlier state must not remain in it.
    PhaseCode = -1;
    CalcStateTp(T, p, PhaseCode, hasL, hasV, rhoV, rhoL, s.vV, s.vL, nRoots, balance, area1, area2, msg, err);
    if (err != 0) {
        s.failed = true;
        return s;
    }
    // The phase flags come first, and PhaseCode decides only where they do not. With both flags
    // set and 3 roots the state is TwoPhase whatever the code says; with both set and 1 root, a
    // code of Phase::Supercritical gives Supercritical.
    if (hasV != 0 && hasL == 0)
        s.cls = StateClass::Vapour;
    else if (hasL != 0 && hasV == 0)
        s.cls = StateClass::Liquid;
    else if (hasL != 0 && hasV != 0 && nRoots == 3)
        s.cls = StateClass::TwoPhase;
    else if (PhaseCode == Phase::Critical)
        s.cls = StateClass::Critical;
    else if (PhaseCode == Phase::SupercriticalLiquid)
        s.cls = StateClass::SupercriticalLiquid;
    else if (PhaseCode == Phase::SupercriticalVapour)
        s.cls = StateClass::SupercriticalVapour;
    else if (PhaseCode == Phase::Supercritical)
        s.cls = StateClass::Supercritical;
    return s;
}

// The single-precision number text of the read-out.
std::string N(double value)
{
    return Str(static_cast<float>(value));
}

void PhaseOnly(InitialStateReadout& r, int phase)
{
    // enableBothPhases is left as it is, so a result can ask for both phases to be enabled and
    // still name one to disable.
    r.selectPhase = phase;
    r.disablePhase = phase == Liquid ? Vapour : Liquid;
}

void IsoLineReadout(const TpState& s, InitialStateReadout& r)
{
    static const std::map<StateClass, const char*> texts = {
        {StateClass::Vapour, "    V-phase"},
        {StateClass::Liquid, "    L-phase"},
        {StateClass::TwoPhase, "    phase equilibr. V-L"},
        {StateClass::Critical, "    critical point"},
        {StateClass::SupercriticalLiquid, "    supercritical (L)"},
        {StateClass::SupercriticalVapour, "    supercritical (V)"},
        {StateClass::Supercritical, "    supercritical (L = V)"},
    };
    // None has no entry in the table. hasText then stays false, which tells the dialog to keep its
    // old text.
    const auto found = texts.find(s.cls);
    if (found == texts.end())
        return;
    r.hasText = true;
    r.text = std::string("\n") + found->second;
}

std::string VolumeUnitText()
{
    // The text must match the unit that VolumeFactor converts to. A unit number other than 0 or 1
    // yields two blanks, so the value appears without a unit.
    switch (VolumeUnit) {
    case 0: return " m^3/kmol";
    case 1: return " m^3/kg";
    default: return "  ";
    }
}

void IsochoreReadout(const TpState& s, InitialStateReadout& r)
{
    // Set before the class is looked at, so both phases are enabled even for class None, which
    // returns without a text.
    r.enableBothPhases = true;
    const std::string unit = VolumeUnitText();
    auto v = [&](double volume) { return N(volume * VolumeFactor) + unit; };
    switch (s.cls) {
    case StateClass::Vapour:
        PhaseOnly(r, Vapour);
        r.text = " v = " + v(s.vV) + "\n\n V-phase";
        break;
    case StateClass::Liquid:
        PhaseOnly(r, Liquid);
        r.text = " v = " + v(s.vL) + "\n\n L-phase";
        break;
    case StateClass::TwoPhase:
        // Both volumes are shown and PhaseOnly is not called, so the choice of phase stays open.
        r.text = " v(L) = " + v(s.vL) + "\n v(V) = " + v(s.vV) + "\n heterogen. L + V";
        break;
    // The critical point shows VcCalc; the root volumes of the solved state are not used for it.
    case StateClass::Critical: r.text = " v = " + v(VcCalc) + "\n\ncritical point"; break;
    case StateClass::SupercriticalLiquid:
        PhaseOnly(r, Liquid);
        r.text = " v = " + v(s.vL) + "\n\n    supercritical (L)";
        break;
    case StateClass::SupercriticalVapour:
        PhaseOnly(r, Vapour);
        r.text = " v = " + v(s.vV) + "\n\n    supercritical (V)";
        break;
    case StateClass::Supercritical: r.text = " v = " + v(s.vL) + "\n\nsupercritical (L = V)"; break;
    case StateClass::None: return;
    }
    r.hasText = true;
}

// The entropy (kind 4) or enthalpy (kind 5) read-out: its name and unit text.
struct ConstantQuantity {
    std::string name;
    std::string unit;
    // The name doubles as the selector: "s" takes the entropy, any other name the enthalpy.
    // EnergyFactor is read at the time of the call.
    double of(const CaloricFunctions& f) const { return (name == "s" ? f.s : f.h) * EnergyFactor; }
};

ConstantQuantity QuantityOf(int kind)
{
    const bool entropy = kind == ProcessLineKind::Isentrope;
    std::string unit;
    // For an energy unit other than 0 or 3 the text stays empty and the number is shown alone.
    if (EnergyUnit == 0)
        unit = entropy ? " kJ/(kmol K)" : " kJ/kmol";
    else if (EnergyUnit == 3)
        unit = entropy ? " kJ/(kg K)" : " kJ/kg";
    return {entropy ? "s" : "h", unit};
}

void CaloricReadout(int kind, bool hetero, double T, double p, const TpState& s, InitialStateReadout& r)
{
    r.enableBothPhases = true;
    const ConstantQuantity q = QuantityOf(kind);
    auto line = [&](const CaloricFunctions& f) { return " " + q.name + " = " + N(q.of(f)) + q.unit; };
    // f holds the only phase, or the liquid of a two-phase state; fV is filled for two phases
    // alone.
    CaloricFunctions f, fV;
    bool ok = true;
    switch (s.cls) {
    case StateClass::Vapour:
    case StateClass::SupercriticalVapour:
    case StateClass::Supercritical:
        ok = EvaluateCaloric(T, p, s.vV, Vapour, f);
        break;
    case StateClass::Liquid:
    case StateClass::SupercriticalLiquid:
        ok = EvaluateCaloric(T, p, s.vL, Liquid, f);
        break;
    case StateClass::TwoPhase:
        // Both ends must succeed. If the liquid fails, the vapour is not evaluated and the whole
        // read-out becomes an error.
        ok = EvaluateCaloric(T, p, s.vL, Liquid, f) && EvaluateCaloric(T, p, s.vV, Vapour, fV);
        break;
    case StateClass::Critical:
        // The functions are taken at the critical data of the substance, not at the T and p passed
        // in.
        ok = EvaluateCaloric(CurSubstance.Tc, CurSubstance.Pc, VcCalc, Liquid, f);
        break;
    case StateClass::None: return;
    }
    if (!ok) {
        r.error = true;
        return;
    }
    r.hasText = true;
    switch (s.cls) {
    case StateClass::Vapour:
        // Only a heterogeneous line narrows the phase choice here, whereas the isochore read-out
        // does so for every single-phase state.
        if (hetero)
            PhaseOnly(r, Vapour);
        r.text = line(f) + "\n\n V-phase";
        break;
    case StateClass::Liquid:
        if (hetero)
            PhaseOnly(r, Liquid);
        r.text = line(f) + "\n\n L-phase";
        break;
    case StateClass::TwoPhase:
        r.text = " " + q.name + "(L) = " + N(q.of(f)) + q.unit + "\n " + q.name + "(V) = " + N(q.of(fV)) + q.unit +
                 "\n heterogen. L + V";
        break;
    case StateClass::Critical:
        r.text = line(f) + (kind == ProcessLineKind::Isentrope ? "\n" : "\n\n") + "critical point";
        break;
    case StateClass::SupercriticalLiquid:
        if (hetero)
            PhaseOnly(r, Liquid);
        r.text = line(f) + "\n\n    supercritical (L)";
        break;
    case StateClass::SupercriticalVapour:
        if (hetero)
            PhaseOnly(r, Vapour);
        r.text = line(f) + "\n\n    supercritical (V)";
        break;
    case StateClass::Supercritical: r.text = line(f) + "\n\nsupercritical (L = V)"; break;
    case StateClass::None: break;
    }
}

} // namespace

int IsohygricLineCode(int diagramType)
{
    // Several hosts share one line type, so the table cannot be read backwards: 24 and 107 both
    // give 120, 21 and 22 both give 96. A type without an entry, such as 5, gives 0.
    static const std::map<int, int> codes = {
        {1, 6},     {2, 106},   {3, 7},     {4, 12},    {15, 90},   {16, 91},   {17, 93},   {18, 94},
        {19, 92},   {21, 96},   {22, 96},   {23, 121},  {24, 120},  {26, 27},   {107, 120}, {109, 121},
        {150, 70},  {151, 71},  {152, 73},  {153, 74},  {155, 75},  {156, 97},  {157, 100}, {158, 101},
        {159, 89},  {160, 102}, {181, 95},  {182, 98},  {183, 99},  {184, 91},
    };
    const auto found = codes.find(diagramType);
    return found == codes.end() ? 0 : found->second;
}

std::string CheckProcessLineRequest()
{
    // This is a reference, so the range conversion below changes the stored request. RangeVar
    // stays 0 afterwards, and a second call on the same request would read the converted
    // temperature as a pressure; store the inputs afresh before each check.
    ProcessLineInfo& line = ProcessLine;
    const double Tc = CurSubstance.Tc, pc = CurSubstance.Pc;
    const bool pRange = line.RangeVar == 0;
    // Each failing test overwrites the message, so the later tests take precedence. With T1 = -5
    // and equal range ends, the range message is the one returned.
    std::string message;
    if (line.Hetero && pRange) {
        line.RangeFrom = line.T1;
        if (line.RangeTo > pc) {
            message = "pressure for the final tie line has to be p <= p(cr) = " + Str(pc) + " kPa";
        } else {
            double balance = 0, area1 = 0, area2 = 0;
            int err = 0;
            // Reached only for a final pressure up to p(cr), since no saturation temperature
            // exists above it.
            line.RangeTo = CalcTsatEos(line.RangeTo, balance, area1, area2, 0, err);
            if (err != 0)
                message = "no saturation temperature found for the final pressure";
        }
    } else if (line.Hetero) {
        if (line.RangeTo > Tc)
            message = "temperature for the final tie line has to be <= T(cr) = " + Str(Tc) + " K";
        if (line.T1 > Tc)
            message = "temperature for the initial tie line has to be <= T(cr) = " + Str(Tc) + " K";
    }
    // Only the inputs that belong to the running variable are tested: P1 and Y2 for a pressure
    // range, T1 and X2 for a temperature range.
    if ((pRange && (line.P1 <= 0 || line.Y2 <= 0)) || (!pRange && (line.T1 <= 0 || line.X2 <= 0)))
        message = "Input incomplete or not valid";
    if (line.T1 <= 0 || line.P1 <= 0)
        message = "specificated p and T have to be > 0";
    // Compared after the conversion, so a heterogeneous pressure range is judged by its
    // temperatures. Equal ends would give ProcessRangeLoop a step of 0.
    if (line.RangeFrom == line.RangeTo)
        message = "specification of the range is not valid ";
    // A line of the equation of state needs the host diagram's axes for its states.
    if (line.Kind >= ProcessLineKind::Isotherm && line.Kind <= ProcessLineKind::Isenthalpe &&
        !HasAxesMapping(line.DiagramCode))
        message = "Process lines are not available in this diagram";
    return message;
}

InitialStateReadout ReadInitialState(int kind, bool hetero, double T, double p)
{
    InitialStateReadout r;
    // Reset before the inputs are tested, so a rejected T or p also leaves no phase code from an
    // earlier state.
    PhaseCode = -1;
    if (T <= 0 || p <= 0)
        return r;
    r.computed = true;
    const TpState s = SolveInitialState(T, p);
    if (s.failed) {
        r.error = true;
        return r;
    }
    switch (kind) {
    case ProcessLineKind::Isotherm:
    case ProcessLineKind::Isobar: IsoLineReadout(s, r); break;
    case ProcessLineKind::Isochore: IsochoreReadout(s, r); break;
    case ProcessLineKind::Isentrope:
    case ProcessLineKind::Isenthalpe: CaloricReadout(kind, hetero, T, p, s, r); break;
    default: break;
    }
    // Leaving here keeps a failed state from suggesting the vapour in virial mode.
    if (r.error)
        return r;
    // Overrides the choice of the text builders. A liquid isochore state arrives with select 0 and
    // disable 1 and leaves with 1 and 0, while its text stays unchanged.
    if (VirialMode) {
        r.selectPhase = Vapour;
        r.disablePhase = Liquid;
    }
    return r;
}
