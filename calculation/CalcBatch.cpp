/*
 * Runs one batch calculation as a fixed sequence: the prologue clears the shared outputs, Dispatch
 * runs the branch for the calculation type, Tail completes and stores the row record, and
 * ClosingBlock publishes the report and the diagnosis button. The BranchEnd value a branch returns
 * decides which of the later steps still run. All steps share one BatchCall whose references point
 * at the caller's variables, so results reach the caller as they are written, even if a later step
 * fails. CalcError thrown anywhere in the sequence is caught in CalcBatch and becomes a message
 * box and a false return.
 */
#include "calculation/CalcBatch.h"

#include "calculation/BatchCall.h"
#include "calculation/BatchReport.h"
#include "calculation/CalcError.h"
#include "calculation/PhaseStateReport.h"
#include "calculation/ResultView.h"
#include "engine/CubicEos.h"
#include "engine/EosFlags.h"
#include "engine/ProgramData.h"
#include "engine/UserInterface.h"

namespace {

bool OneOf(int type, int first, int last)
{
    return type >= first && type <= last;
}

// The database functions 14 to 24, the virial comparison 11 and the polytropic report 12
// compute no state of the equation of state.
bool WithoutEosState(int type)
{
    return type == 11 || type == 12 || OneOf(type, 14, 24);
}

void ResetControls(ResultView& view)
{
    view.par1.colour = Colours::Black;
    view.par2.colour = Colours::Black;
    view.Liste.colour = Colours::Black;
    view.co1.colour = Colours::Black;
    view.txtco2.colour = Colours::Black;
    view.co1.bold = false;
    view.co1.fontSize = 8;
    view.co1.setCaption("");
    view.cmdInfoSuperCrit.visible = true;
    Ui().unloadWindow("frmPictureSuperCrit");
    view.txtco2.text.clear();
    view.par1.setCaption("");
    view.par2.setCaption("");
}

void Prologue(BatchCall& c)
{
    // Roots 1 to 3 and the diagnosis are program-wide and would otherwise still show the previous
    // call's solve when this type solves nothing.
    EosRoots[1] = EosRoots[2] = EosRoots[3] = 0;
    CeosDiagnosis.nRoots = 0;
    CeosDiagnosis.area1 = 0;
    CeosDiagnosis.area2 = 0;
    CeosDiagnosis.balance = 0;
    ResetControls(c.view);
    c.state.fill(0);
    c.view.Liste.text.clear();
    c.hasV = FlagFalse;
    c.hasL = FlagFalse;
    // Comes after the clearing, so if this raises CalcError the old texts and state values are
    // already gone.
    SetEnergyFactor();
}

// The branch of the calculation type; false when the type has none.
bool Dispatch(BatchCall& c, BranchEnd& end)
{
    switch (c.calcType) {
    case 1:
    case 2:
    case 9:
    case 10:
        end = StateFromTemperatureDensity(c);
        return true;
    case 3:
        end = StateFromTemperaturePressure(c);
        return true;
    case 4:
        end = EquilibriumAtTemperature(c);
        return true;
    case 5:
        end = EquilibriumAtPressure(c);
        return true;
    case 6:
    case 7:
        end = EnthalpyOfVaporization(c);
        return true;
    case 8:
        end = ThermodynamicFunctions(c);
        return true;
    case 11:
        end = VirialComparison(c);
        return true;
    case 12:
        end = PolytropeReport(c);
        return true;
    case 13:
        end = StateFromPressureDensity(c);
        return true;
    default:
        if (OneOf(c.calcType, 14, 24)) {
            end = DatabaseFunction(c);
            return true;
        }
        // A type without a branch still goes through the tail and stores a record; the false
        // return is what makes CalcBatch report that nothing was computed.
        end = BranchEnd::Tail;
        return false;
    }
}

// The equation-of-state parameters or the virial coefficient at the state's temperature.
void AppendClosingBlock(BatchCall& c)
{
    if (!c.buildsReport())
        return;
    const int type = c.calcType;
    if (!VirialMode) {
        const bool enthalpyByEos = !(type == 6 || type == 7) || DhvMethod == 7;
        // T is still 0 when no branch has set it, and the parameters would then belong to no state
        // of this call. Types 6 and 7 get the block only with DhvMethod 7, where the equation of
        // state supplies the enthalpy.
        if (c.T > 1e-6 && (OneOf(type, 1, 11) || type == 13) && enthalpyByEos)
            c.report += EosParameterBlock(SelectedEosName());
    } else if (OneOf(type, 1, 10) || type == 13) {
        c.report += VirialLine(SelectedEosName(), CalcVirialB(EosNo, c.T));
    }
}

ResultRow& RowRecord(int row)
{
    return ResultRows[CheckedIndex(row, ResultRows.size())];
}

// Phase texts, the record and the closing blocks; false when the row had no result.
bool Tail(BatchCall& c)
{
    // Runs before the test for a missing result, so the phase texts are refreshed for a failed row
    // too.
    ShowPhaseState(c.view, c.T, c.p, c.hasL, c.hasV);
    if (c.noResult) {
        // A failed row overwrites its earlier record with the cleared one, so an old result cannot
        // pass for the current one.
        ClearResultRecord(c.record);
        RowRecord(c.row) = c.record;
        return false;
    }
    // Solves the state again and fills further record fields, so it has to precede both the
    // closing block and the copy into ResultRows.
    AppendExtendedOutput(c);
    if (FunctionsRequested)
        AppendFunctionsTable(c);
    AppendClosingBlock(c);
    RowRecord(c.row) = c.record;
    return true;
}

void ClosingBlock(BatchCall& c)
{
    // A single phase fixes the level at 0 or 100; with both phases or none, percent keeps what the
    // branch or the caller left in it.
    if (c.hasV && !c.hasL)
        c.percent = 0;
    if (c.hasL && !c.hasV)
        c.percent = 100;
    if (!c.suppressReport)
        c.view.Liste.text = c.report;
    // Uses the error flag of the last engine call, which may be the repeated solve of the extended
    // output rather than the branch's own.
    const bool available = CeosDiagnosisAvailable(c.calcType, c.err != FlagFalse);
    c.view.cmdCEOSDiagnose.enabled = available;
    c.view.cmdCEOSDiagnose.background = available ? Colours::LightGreen : Colours::ButtonFace;
}

} // namespace

bool CeosDiagnosisAvailable(int calcType, bool engineError)
{
    const bool enthalpyByEos = !(calcType == 6 || calcType == 7) || DhvMethod == 7;
    return !engineError && !VirialMode && GlobalCalculation && !WithoutEosState(calcType) &&
           (GlobalConcept || !(calcType == 4 || calcType == 5)) && enthalpyByEos;
}

BatchOutcome RunCalcBatch(int row, std::string status)
{
    BatchOutcome outcome;
    outcome.status = std::move(status);
    int hasL = 0, hasV = 0, nRoots = 0;
    // The returned bool is dropped, so callers of this wrapper learn of a failure only through
    // status, the shared records and the message boxes.
    CalcBatch(CalcType, row, false, true, outcome.result, outcome.percent, hasL, hasV, nRoots, StateValues,
              outcome.status);
    return outcome;
}

bool CalcBatch(int calcType, int row, bool suppressReport, bool showRemarks, double& p, float& percent, int& hasL,
               int& hasV, int& nRoots, StateArray& state, std::string& status)
{
    BatchCall call{calcType, row, suppressReport, showRemarks, p, percent, hasL, hasV, nRoots, state, status,
                   CalcOutView};
    try {
        Prologue(call);
        BranchEnd end = BranchEnd::Tail;
        const bool branchRan = Dispatch(call, end);
        // Leaves after the prologue has run: the report box is already empty, while ResultRows and
        // the diagnosis button stay as they were.
        if (end == BranchEnd::Return)
            return false;
        // The operand order matters. BranchEnd::ClosingBlock skips Tail and so stores no record,
        // and branchRan comes last so that Tail also runs for a type without a branch.
        const bool computed = end == BranchEnd::Tail && Tail(call) && branchRan;
        ClosingBlock(call);
        return computed;
    } catch (const CalcError& error) {
        Ui().message(std::string("call from sub CalcBatch\r\n") + error.what(), "WARNING", MsgIcon::None,
                     MsgButtons::Ok);
        return false;
    }
}
