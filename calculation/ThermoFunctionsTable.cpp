// Calculation type 8 (T and p given: the caloric functions of each phase) and the table of
// thermodynamic functions that closes any report while FunctionsRequested is on.
#include "calculation/ThermoFunctionsTable.h"

#include "calculation/BatchCall.h"
#include "calculation/BatchReaders.h"
#include "calculation/CalcError.h"
#include "engine/EosFlags.h"
#include "engine/NumberFormat.h"
#include "engine/NumberFormatReport.h"
#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "engine/StateProperties.h"
#include "engine/StateTp.h"
#include "engine/UserInterface.h"

#include <array>

namespace {

struct FunctionRow {
    const char* label;
    std::array<const char*, 4> unit; // by EnergyUnit 0..3
    const char* separator;
    int offset;                      // slot offset from the phase's first slot
};

// Offsets of the functions within a phase's slots.
namespace Fn {
constexpr int V = 0, H = 1, S = 2, G = 3, U = 4, A = 5, EH = 6, EU = 7, Cp = 8, Cv = 9;
}

constexpr std::array<FunctionRow, 9> EnergyRows{{
    {"Enthalpy    ", {"h/ (kJ/kmol) ", "h/ K", "h/ (R T)", "h/ (kJ/kg) "}, " = ", Fn::H},
    {"Entropy     ", {"s/ (kJ/kmol/K) ", "s/ R ", "s / (1/K) ", "s / (kJ/(kg K)) "}, " = ", Fn::S},
    {nullptr, {"g/ (kJ/kmol) ", "g/ K", "g/ (R T)", "g/ (kJ/kg) "}, " =", Fn::G}, // label by the table
    {"Internal Energy     ", {"u/ (kJ/kmol) ", "u/ K", "u/ (R T)", "u/ (kJ/kg) "}, " =", Fn::U},
    {"Helmholtz Funct.", {"a/ (kJ/kmol) ", "a/ K", "a/ (R T)", "a/ (kJ/kg)"}, " =", Fn::A},
    {"Exergy of H     ", {"e/ (kJ/kmol)", "e/ K", "e/ (R T)", "e/ (kJ/kg) "}, " =", Fn::EH},
    {"Exergy of U", {"e/ (kJ/kmol)", "e/ K", "e/ (R T)", "e/ (kJ/kg) "}, " =", Fn::EU},
    {"Heat capacity  ", {"cp/(kJ/kmol/K)", "cp/ R ", "cp /(1/K) ", "cp /(kJ/(kg K)) "}, " =", Fn::Cp},
    {"Heat capacity  ", {"cV/(kJ/kmol/K)", "cV/R ", "cV /(1/K) ", "cV /(kJ/(kg K)) "}, " =", Fn::Cv},
}};

std::string ColumnText(double value, bool present)
{
    return present ? GeneralFormat(CheckedSingle(value), Precision::Single) : std::string();
}

// Caloric functions of one phase in the molar basis, as CalcFunctionsTp gives them.
struct PhaseFunctions {
    double h = 0, u = 0, s = 0, g = 0, a = 0, cp = 0, cv = 0, cpIdeal = 0, eH = 0, eU = 0, w = 0;
};

// The functions of phase ph (0 liquid, 1 vapour) with volume v at (T, p) into their slots,
// scaled to the unit settings. False, with the slots untouched, when the functions fail:
// the table then shows the phase as absent.
bool StorePhaseFunctions(StateArray& state, int ph, double T, double p, double v, PhaseFunctions& f)
{
    int err = FlagFalse;
    CalcFunctionsTp(T, p, v, ph, f.h, f.u, f.s, f.g, f.a, f.cp, f.cv, f.cpIdeal, f.eH, f.eU, f.w, err);
    if (err)
        return false;
    const std::array<double, 10> scaled{
        Checked(VolumeFactor * v),   Checked(EnergyFactor * f.h), Checked(EnergyFactor * f.s),
        Checked(EnergyFactor * f.g), Checked(EnergyFactor * f.u), Checked(EnergyFactor * f.a),
        Checked(EnergyFactor * f.eH), Checked(EnergyFactor * f.eU), Checked(EnergyFactor * f.cp),
        Checked(EnergyFactor * f.cv)};
    const double w = Checked(f.w);
    const int first = ph == PhaseRowLiquid ? Slot::LiquidFirst : Slot::VapourFirst;
    for (std::size_t i = 0; i < scaled.size(); ++i)
        state[first + i] = scaled[i];
    state[ph == PhaseRowLiquid ? Slot::SoundL : Slot::SoundV] = w;
    return true;
}

// The phases present at (T, p) into their slots; shownL and shownV tell which succeeded.
// last receives the functions of the last phase computed (the vapour when it succeeded).
void StoreStateFunctions(StateArray& state, double T, double p, bool hasL, double vL, bool hasV, double vV,
                         bool& shownL, bool& shownV, PhaseFunctions& last)
{
    PhaseFunctions f;
    shownL = hasL && StorePhaseFunctions(state, PhaseRowLiquid, T, p, vL, f);
    if (shownL)
        last = f;
    shownV = hasV && StorePhaseFunctions(state, PhaseRowVapour, T, p, vV, f);
    if (shownV)
        last = f;
}

} // namespace

std::string FunctionRows(const StateArray& state, bool hasL, bool hasV, const std::string& gibbsLabel)
{
    const std::size_t unit = CheckedIndex(EnergyUnit, 4);
    std::string rows;
    for (const FunctionRow& row : EnergyRows) {
        const std::string label = row.label ? row.label : gibbsLabel;
        rows += TwoColumnEnergyRow(label, row.unit[unit], row.separator,
                                   ColumnText(state[Slot::LiquidFirst + row.offset], hasL), hasL,
                                   ColumnText(state[Slot::VapourFirst + row.offset], hasV), hasV);
    }
    rows += TwoColumnEnergyRow("Speed of Sound", "as/ (m/s)", " =", ColumnText(state[Slot::SoundL], hasL), hasL,
                               ColumnText(state[Slot::SoundV], hasV), hasV);
    return rows;
}

std::string VolumeRow(double vL, double vV, bool hasL, bool hasV)
{
    return TwoColumnRow("Volume", "v/ (" + UnitLabels[2] + ")  = ", ColumnText(VolumeFactor * vL, hasL), hasL,
                        ColumnText(VolumeFactor * vV, hasV), hasV);
}

std::string ClosingTableHeading()
{
    const std::string stars(68, '*');
    return stars + "\r\n" + std::string(31, ' ') + "thermodynamic Fu(T)\r\n" + stars + "\r\n";
}

BranchEnd ThermodynamicFunctions(BatchCall& c)
{
    bool missing = false;
    GetBatchTemperature(c.T, c.colour, c.remark, c.noResult, c.showRemarks, missing);
    c.err = missing ? FlagTrue : FlagFalse;
    c.view.par1.setCaption(c.remark);
    c.view.par1.colour = c.colour;
    if (missing)
        return BranchEnd::ClosingBlock;
    GetBatchPressure(c.p, c.colour, c.remark, c.noResult, c.showRemarks, missing);
    c.err = missing ? FlagTrue : FlagFalse;
    c.view.par1.setCaption(c.remark);
    c.view.par1.colour = c.colour;
    if (missing)
        return BranchEnd::ClosingBlock;

    c.view.par1.setNumberCaption("T = ", c.T, "###0.000 K");
    c.view.par2.setNumberCaption("p = ", c.p, "####0.000 kPa");
    c.solveState(c.p);
    if (c.err)
        return BranchEnd::Return;
    c.fillDiagnosis();

    bool shownL = false, shownV = false;
    PhaseFunctions last;
    StoreStateFunctions(c.state, c.T, c.p, c.hasL, c.vL, c.hasV, c.vV, shownL, shownV, last);

    SetReducedUnits(VolumeUnit, VolumeFactor, UnitLabels[0], UnitLabels[1], UnitLabels[2]);
    if (c.buildsReport()) {
        c.report += "\r\n";
        c.report += VolumeRow(c.vL, c.vV, shownL, shownV);
        c.report += FunctionRows(c.state, shownL, shownV, "Gibbs Enthalpy ");
        c.report += "\r\n";
    }

    c.record.FuncH = CheckedSingle(last.h);
    c.record.FuncS = CheckedSingle(last.s);
    c.record.FuncG = CheckedSingle(last.h - c.T * last.s);
    c.record.FuncEH = CheckedSingle(last.eH);
    c.record.FuncEU = CheckedSingle(last.eU);
    c.record.Phase = c.hasV ? PhaseVapour : PhaseLiquid;
    return BranchEnd::Tail;
}

void AppendFunctionsTable(BatchCall& c)
{
    const double T = c.state[Slot::T];
    const double p = c.state[Slot::P];
    if (!(T > 0 && p > 0))
        return;

    // Solved into locals: a failed solve leaves the table out and the type's phases as
    // they are.
    int hasL = FlagFalse, hasV = FlagFalse, nRoots = 0;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, balance = 0, area1 = 0, area2 = 0;
    std::string stateMessage;
    CalcStateTp(T, p, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, balance, area1, area2, stateMessage, c.err);
    if (c.err)
        return;
    c.p = p;
    c.hasL = hasL;
    c.hasV = hasV;
    c.nRoots = nRoots;

    bool shownL = false, shownV = false;
    PhaseFunctions last;
    StoreStateFunctions(c.state, T, p, hasL, vL, hasV, vV, shownL, shownV, last);
    if (c.buildsReport())
        c.report += ClosingTableHeading() + FunctionRows(c.state, shownL, shownV, "Gibbs Function ") + "\r\n";
}
