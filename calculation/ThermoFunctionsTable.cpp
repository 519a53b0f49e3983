// Calculation type 8 (T and p given: the caloric functions of each phase) and the table of
// thermodynamic functions that closes any report while FunctionsRequested is on.
#include "calculation/ThermoFunctionsTable.h"

#include "calculation/BatchCall.h"
#include "calculation/BatchReaders.h"
#include "calculation/BatchReport.h"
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

// One printed line of the table. The same offset serves both phases, added to the first slot of
// the liquid or of the vapour.
struct FunctionRow {
    const char* label;
    std::array<const char*, 4> unit; // by EnergyUnit 0..3
    const char* separator;
    int offset;                      // slot offset from the phase's first slot
};

// Offsets of the functions within a phase's slots.
namespace Fn {
// These numbers must match the order of the array built in StorePhaseFunctions. V has no entry in
// EnergyRows because VolumeRow prints the volume.
constexpr int V = 0, H = 1, S = 2, G = 3, U = 4, A = 5, EH = 6, EU = 7, Cp = 8, Cv = 9;
}

// The order here is the printed order. Entropy and heat capacities share the energy factor of the
// enthalpy, so dividing by R leaves them without a unit and dividing by R T leaves 1/K.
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

// An absent phase gives empty text without its value being converted, so whatever an earlier
// calculation left in its slots is not printed.
std::string ColumnText(double value, bool present)
{
    return present ? GeneralFormat(CheckedSingle(value), Precision::Single) : std::string();
}

std::string NumberText(double value)
{
    return TrimBlanks(GeneralFormat(value, Precision::Single));
}

// The functions of phase ph (0 liquid, 1 vapour) with volume v at (T, p) into their slots,
// scaled to the unit settings. When they cannot be formed the slots stay untouched and the
// table shows the phase as absent.
CaloricFailure StorePhaseFunctions(StateArray& state, int ph, double T, double p, double v, CaloricFunctions& f)
{
    const CaloricFailure failure = FormFunctionsTp(T, p, v, ph, f);
    if (failure != CaloricFailure::None)
        return failure;
    // Listed in the order of the Fn offsets, since the loop below stores by position. The volume
    // takes VolumeFactor and all the others EnergyFactor; these and the speed of sound are
    // evaluated before the first slot changes.
    const std::array<double, 10> scaled{
        Checked(VolumeFactor * v),   Checked(EnergyFactor * f.h), Checked(EnergyFactor * f.s),
        Checked(EnergyFactor * f.g), Checked(EnergyFactor * f.u), Checked(EnergyFactor * f.a),
        Checked(EnergyFactor * f.eH), Checked(EnergyFactor * f.eU), Checked(EnergyFactor * f.cp),
        Checked(EnergyFactor * f.cv)};
    const double w = Checked(f.w);
    const int first = ph == PhaseRowLiquid ? Slot::LiquidFirst : Slot::VapourFirst;
    for (std::size_t i = 0; i < scaled.size(); ++i)
        state[first + i] = scaled[i];
    // The speed of sound lies outside the ten consecutive slots and is stored without a unit
    // factor, which is why its row is labelled m/s under every energy unit.
    state[ph == PhaseRowLiquid ? Slot::SoundL : Slot::SoundV] = w;
    return CaloricFailure::None;
}

// The functions of the phases present at (T, p), as stored.
struct StoredFunctions {
    bool shownL = false, shownV = false;           // the phases whose functions were formed
    CaloricFailure failure = CaloricFailure::None; // why a phase present was not
    CaloricFunctions last;                         // of the vapour when it was formed
};

// Stores the functions of each phase present and notes which could be formed. One phase can
// succeed while the other fails, so the result carries both the shown flags and a failure reason.
StoredFunctions StoreStateFunctions(StateArray& state, double T, double p, bool hasL, double vL, bool hasV,
                                    double vV)
{
    StoredFunctions stored;
    auto store = [&](bool present, int ph, double v) {
        // An absent phase is no failure: it returns false without setting a reason, so the report
        // does not turn red for it.
        if (!present)
            return false;
        CaloricFunctions f;
        const CaloricFailure failure = StorePhaseFunctions(state, ph, T, p, v, f);
        if (failure != CaloricFailure::None) {
            stored.failure = failure;
            return false;
        }
        stored.last = f;
        return true;
    };
    stored.shownL = store(hasL, PhaseRowLiquid, vL);
    // The vapour comes second on purpose: its functions replace the liquid's in last, and if both
    // phases fail its reason is the one kept.
    stored.shownV = store(hasV, PhaseRowVapour, vV);
    return stored;
}

// The function rows of the phases formed, and why a phase present was not formed; the report
// turns red then.
std::string TableRows(BatchCall& c, const StoredFunctions& stored, double T, const std::string& gibbsLabel)
{
    std::string rows;
    // With neither phase formed the rows are left out altogether, and only the reason follows.
    if (stored.shownL || stored.shownV)
        rows = FunctionRows(c.state, stored.shownL, stored.shownV, gibbsLabel);
    if (stored.failure != CaloricFailure::None) {
        rows += CaloricFailureLines(stored.failure, T);
        c.view.Liste.colour = Colours::DarkRed;
    }
    return rows;
}

} // namespace

std::string CaloricFailureLines(CaloricFailure failure, double T)
{
    std::string why;
    // There is no default, so a new enumerator without a case here would print the heading line
    // with no reason after it. TableRows does not call this with None; that case serves other
    // callers.
    switch (failure) {
    case CaloricFailure::IdealGasParts:
        why = "the ideal-gas heat capacity cp(idG) cannot be integrated\r\nfrom the reference temperature To = "
            + NumberText(RefT) + " K to T = " + NumberText(T) + " K.\r\n";
        break;
    case CaloricFailure::AmbientState:
        why = "there is no state of the surroundings\r\nT(surr) = " + NumberText(AmbientT) + " K, p(surr) = "
            + NumberText(AmbientP) + " kPa,\r\nfrom which the exergies are measured.\r\n";
        break;
    case CaloricFailure::None:
        why = "the saturated liquid and vapour at T = " + NumberText(T) + " K\r\nhave no values.\r\n";
        break;
    }
    return "The thermodynamic functions cannot be formed:\r\n" + why;
}

std::string FunctionRows(const StateArray& state, bool hasL, bool hasV, const std::string& gibbsLabel)
{
    const std::size_t unit = CheckedIndex(EnergyUnit, 4);
    std::string rows;
    for (const FunctionRow& row : EnergyRows) {
        // Only the Gibbs row has a null label, because its name differs between the two tables
        // that use these rows.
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
    // Scales the volumes passed in and does not read the slots, so vL and vV must come in m^3/kmol
    // and not already converted.
    return TwoColumnRow("Volume", "v/ (" + UnitLabels[2] + ")  = ", ColumnText(VolumeFactor * vL, hasL), hasL,
                        ColumnText(VolumeFactor * vV, hasV), hasV);
}

std::string ClosingTableHeading()
{
    const std::string stars(68, '*');
    return stars + "\r\n" + std::string(31, ' ') + "thermodynamic Fu(T)\r\n" + stars + "\r\n";
}

// Reads T and p, solves the state, stores the functions and then fills report and record. The
// return value tells the caller how far it came: ClosingBlock when an input is missing, Return
// when the solve fails, Tail after a full run.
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
    // Both readers write to the same caption, so the remark on the pressure replaces the one on
    // the temperature; once both values are present the numbers replace it again.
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

    // Runs whether or not a report is built, because the record below needs the functions too, and
    // it must precede the report, whose rows are read back from the slots.
    const StoredFunctions stored = StoreStateFunctions(c.state, c.T, c.p, c.hasL, c.vL, c.hasV, c.vV);
    const CaloricFunctions& last = stored.last;

    SetReducedUnits(VolumeUnit, VolumeFactor, UnitLabels[0], UnitLabels[1], UnitLabels[2]);
    if (c.buildsReport()) {
        c.report += "\r\n";
        c.report += VolumeRow(c.vL, c.vV, c.hasL, c.hasV);
        c.report += TableRows(c, stored, c.T, "Gibbs Enthalpy ");
        c.report += "\r\n";
    }

    // The record takes the functions without EnergyFactor, unlike the slots, so its values do not
    // change with the chosen energy unit. With both phases formed they are those of the vapour.
    c.record.FuncH = CheckedSingle(last.h);
    c.record.FuncS = CheckedSingle(last.s);
    // Formed anew as h - T s: h = 10000, s = 20 and T = 300 give 4000.
    c.record.FuncG = CheckedSingle(last.h - c.T * last.s);
    c.record.FuncEH = CheckedSingle(last.eH);
    c.record.FuncEU = CheckedSingle(last.eU);
    // The vapour flag alone decides, so a state with both phases is recorded as vapour.
    c.record.Phase = c.hasV ? PhaseVapour : PhaseLiquid;
    return BranchEnd::Tail;
}

// Adds the closing table to the report of another calculation type, taking T and p from the slots
// that type has filled.
void AppendFunctionsTable(BatchCall& c)
{
    const double T = c.state[Slot::T];
    const double p = c.state[Slot::P];
    // Slots still at zero, negative or NaN fail this test, and the report then ends without the
    // table.
    if (!(T > 0 && p > 0))
        return;

    // Solved into locals: a failed solve leaves the table out and the type's phases as
    // they are.
    int hasL = FlagFalse, hasV = FlagFalse, nRoots = 0;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, balance = 0, area1 = 0, area2 = 0;
    std::string stateMessage;
    // c.err is the only member of c handed to the solve, so a failure stays visible to the caller
    // through it.
    CalcStateTp(T, p, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, balance, area1, area2, stateMessage, c.err);
    if (c.err)
        return;
    c.p = p;
    c.hasL = hasL;
    c.hasV = hasV;
    c.nRoots = nRoots;

    // The slots are filled even when no report is built; only the text depends on that. The phase
    // flags are integers here, and any nonzero value, such as -1, converts to true.
    const StoredFunctions stored = StoreStateFunctions(c.state, T, p, hasL, vL, hasV, vV);
    if (c.buildsReport())
        c.report += ClosingTableHeading() + TableRows(c, stored, T, "Gibbs Function ") + "\r\n";
}
