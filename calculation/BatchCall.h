// The working values of one CalcBatch call, shared by the frame and the branches of the
// calculation types (CalcBatch.cpp and the State*.cpp / ThermoFunctionsTable.cpp files).
// Nothing here outlives the call.
#pragma once

#include "calculation/CalculationData.h"
#include "calculation/ResultView.h"

#include <string>

struct BatchCall {
    BatchCall(int calcType_, int row_, bool suppressReport_, bool showRemarks_, double& p_, float& percent_,
              int& hasL_, int& hasV_, int& nRoots_, StateArray& state_, std::string& status_, ResultView& view_)
        : calcType(calcType_), row(row_), suppressReport(suppressReport_), showRemarks(showRemarks_), p(p_),
          percent(percent_), hasL(hasL_), hasV(hasV_), nRoots(nRoots_), state(state_), status(status_), view(view_)
    {
    }

    // Parameters of CalcBatch.
    int calcType;
    int row;
    bool suppressReport;
    bool showRemarks;
    double& p;
    float& percent;
    int& hasL;
    int& hasV;
    int& nRoots;
    StateArray& state;
    std::string& status;
    ResultView& view;

    // Work values.
    double T = 0;                 // K
    double v = 0;                 // molar volume of the state where the type gives one, m^3/kmol
    std::string report;           // lines ending in CR-LF
    int err = 0;                  // engine error flag of the last engine call (FlagTrue / 0)
    bool noResult = false;        // a given value was missing or no result was received
    std::string message;          // text handed to BatchMessage
    std::string remark;           // caption of par1 / par2 from the readers
    RgbColour colour = Colours::Black;
    ResultRow record;             // stored as ResultRows(row) by the tail

    // Phases left by the calculation type for the density and volume rows.
    double rhoV = 0, rhoL = 0;    // kg/m^3
    double vV = 0, vL = 0;        // m^3/kmol
    // Equal-area balance of the last volume-root solve.
    double balance = 0, area1 = 0, area2 = 0;
    std::string stateMessage;     // status text of CalcStateTp

    bool bothPhases() const { return hasL && hasV; }
    // A suppressed report is never shown: the long tables of the quiet callers (the
    // curve generator's state search) are not written at all.
    bool buildsReport() const { return !suppressReport; }

    // CalcStateTp at (T, pressure) into the phase values above; the engine error flag
    // into err.
    void solveState(double pressure);
    // One given value by a reader of BatchReaders.h, its remark and colour into par1; the
    // engine error flag follows the missing value. True when the value is there.
    using GivenReader = void (*)(double&, RgbColour&, std::string&, bool&, bool, bool&);
    bool readGiven(GivenReader reader, double& value);
    // CeosDiagnosis from the last volume-root solve.
    void fillDiagnosis() const;
    // BatchMessage with the current message text; Liste turns red.
    void reportFailure();
    // The record's phase code from the phase flags, with both densities for two phases and,
    // when singleDensities, the density of a single phase; no flag leaves the record as is.
    void setRecordPhase(bool singleDensities);
};

// How a calculation type's branch ends.
enum class BranchEnd {
    Tail,          // the common tail: phase-state texts, record, closing blocks
    ClosingBlock,  // a missing given value of type 8 or 12: straight to the closing block
    Return,        // early exit: nothing more, no record, no report in Liste
};

BranchEnd StateFromTemperatureDensity(BatchCall& call); // types 1, 2 and the tanks 9, 10
BranchEnd StateFromTemperaturePressure(BatchCall& call); // type 3
BranchEnd StateFromPressureDensity(BatchCall& call);     // type 13
BranchEnd ThermodynamicFunctions(BatchCall& call);       // type 8
BranchEnd EquilibriumAtTemperature(BatchCall& call);     // type 4
BranchEnd EquilibriumAtPressure(BatchCall& call);        // type 5
BranchEnd EnthalpyOfVaporization(BatchCall& call);       // types 6 and 7
BranchEnd DatabaseFunction(BatchCall& call);             // types 14 to 24
BranchEnd VirialComparison(BatchCall& call);             // type 11
BranchEnd PolytropeReport(BatchCall& call);              // type 12

// The tank types: 9 GLOBAL, 10 PARTIAL.
bool IsTankType(int calcType);
// T, m and V of the tank (T into slot 0) and the mean density m / V; false when CalcBatch
// ends here without anything more: an empty tank (T m V below 1e-6, silently), or the
// PARTIAL method at or above Tc (box, status "EXIT"). Below the triple point a cubic
// equation's tank is calculated after a warning when remarks are wanted.
bool ReadTankInput(BatchCall& call, double& rho);
// CalcTwoPhasePartial with the call's phases, pressure, level (percent) and status.
void SplitTank(BatchCall& call, double rho, double v, double& eta);

// The extended output of ExtendedOutputMode for the state (T, p): it solves the state again
// (phase flags, volumes, nRoots and err follow that solve), fills slots 31 to 38 and the
// record's extended fields and appends its blocks; ExtT, ExtP, ExtV stay 0 when it does
// not run (mode 1, types 6 and 7).
void AppendExtendedOutput(BatchCall& call);

// The table of thermodynamic functions that closes the report while FunctionsRequested.
void AppendFunctionsTable(BatchCall& call);
