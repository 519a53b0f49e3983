/*
 * Shared steps for the calculation-type branches, all working on one BatchCall. A branch reads its
 * given values through readGiven, solves at (T, p) with solveState, and then publishes the outcome
 * through fillDiagnosis and setRecordPhase. Those two only copy the phase flags, root count, areas
 * and densities already in the call, so a solve has to come first.
 */
#include "calculation/BatchCall.h"

#include "calculation/BatchReaders.h"
#include "calculation/CalcError.h"
#include "engine/EosFlags.h"
#include "engine/ProgramData.h"
#include "engine/StateTp.h"

void BatchCall::solveState(double pressure)
{
    CalcStateTp(T, pressure, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, balance, area1, area2,
                stateMessage, err);
}

bool BatchCall::readGiven(GivenReader reader, double& value)
{
    bool missing = false;
    reader(value, colour, remark, noResult, showRemarks, missing);
    // Overwrites the flag of any earlier engine call, so a value that is found clears err. A
    // failure from an earlier reader survives only in noResult, which the readers set but never
    // clear.
    err = missing ? FlagTrue : FlagFalse;
    view.par1.setCaption(remark);
    view.par1.colour = colour;
    return !missing;
}

void BatchCall::fillDiagnosis() const
{
    CeosDiagnosis.T = CheckedSingle(T);
    CeosDiagnosis.v = EosRoots;
    CeosDiagnosis.nRoots = nRoots;
    CeosDiagnosis.area1 = CheckedSingle(area1);
    CeosDiagnosis.area2 = CheckedSingle(area2);
    CeosDiagnosis.balance = balance;
    CeosDiagnosis.hasV = hasV != FlagFalse;
    CeosDiagnosis.hasL = hasL != FlagFalse;
}

void BatchCall::reportFailure()
{
    BatchMessage(noResult, message, colour, report);
    view.Liste.colour = colour;
}

void BatchCall::setRecordPhase(bool singleDensities)
{
    if (hasV && !hasL) {
        record.Phase = PhaseVapour;
        if (singleDensities)
            record.RhoVCalc = CheckedSingle(rhoV);
    } else if (hasL && !hasV) {
        record.Phase = PhaseLiquid;
        if (singleDensities)
            record.RhoLCalc = CheckedSingle(rhoL);
    } else if (hasL && hasV) {
        record.Phase = PhaseBoth;
        record.RhoVCalc = CheckedSingle(rhoV);
        record.RhoLCalc = CheckedSingle(rhoL);
    }
}
