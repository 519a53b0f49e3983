// The batch state calculation: one state of the current substance for one calculation type,
// published at once in StateValues, ResultRows(row), CeosDiagnosis and the result window's
// model CalcOutView (report text in Liste, given values in par1 / par2, phase texts in co1,
// txtco2, lblGleich and the phase headings, the diagnosis button).
//
// Types: 1, 2 T and vapour / liquid density; 3 T and p; 8 T and p, thermodynamic functions;
// 13 p and density; 4, 5 vapour-liquid equilibrium at T or p; 6, 7 enthalpy of vaporisation;
// 14 to 24 database functions Fu(T); 11 the virial coefficients of all virial forms;
// 12 the report of the polytropic process calculated by the process-line dialog (always
// row 0, where the dialog's initial state is written). Other types run no branch of their
// own and go straight to the tail.
// Given values come from row CurDataRow of ExpData (type 2's liquid density from row `row`).
// Units: K, kPa, kg/m^3, m^3/kmol; StateValues in the display units (VolumeFactor,
// EnergyFactor). Flags hasL and hasV are FlagTrue (-1) or 0.
//
// A run-time error in the formulas (CalcError: division by zero, overflow, invalid argument,
// index out of range) ends the call with the box "call from sub CalcBatch" and its
// description, titled "WARNING"; what was written before stays, Liste keeps the empty text
// of the prologue and ResultRows(row) its previous record.
//
// The tank types 9 and 10 read TankMass, TankVolume and TankTemperature and return the tank
// pressure in p, the liquid share of the tank volume in percent and in status "EXIT" (the
// PARTIAL method refused at or above Tc), "ERROR1" (GLOBAL: liquid at or below the
// covolume) or "ERROR2" (PARTIAL: the tank holds liquid only).
//
// Returns true when the call computed a state: the type's branch ran and stored a record
// with a result (no missing value, no engine failure, no early exit, no run-time error).
#pragma once

#include "calculation/CalculationData.h"

#include <string>

bool CalcBatch(int calcType, int row, bool suppressReport, bool showRemarks, double& p, float& percent, int& hasL,
               int& hasV, int& nRoots, StateArray& state, std::string& status);

// CalcBatch as the calculation windows run it: CalcType on row with remarks into StateValues,
// status passed in; what it returns in p, percent and status.
struct BatchOutcome {
    double result = 0;
    float percent = 0;
    std::string status;
};
BatchOutcome RunCalcBatch(int row, std::string status);

// Whether the result window's "Diagnosis of cubic EOS" button is offered after a call of
// calcType: no engine error, a cubic equation of state, the GLOBAL calculation, a type that
// solves the equation of state (not 11, 12, 14 to 24), for 4 and 5 the GLOBAL concept, for
// 6 and 7 the enthalpy of vaporisation by the equation of state (DhvMethod 7).
bool CeosDiagnosisAvailable(int calcType, bool engineError);
