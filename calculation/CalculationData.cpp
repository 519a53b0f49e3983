/*
 * Defines the program-wide state and results of the batch calculation, and keeps ResultRows long
 * enough to be indexed by data row.
 */
#include "calculation/CalculationData.h"

#include "engine/ProgramData.h"

#include <algorithm>

StateArray StateValues{};
std::vector<ResultRow> ResultRows;
CeosDiagnosisRecord CeosDiagnosis;
int ExtendedOutputMode = 1;
bool FunctionsRequested = false;
bool RefPointValid = false;
float TankMass = 0, TankVolume = 0, TankTemperature = 0;
bool TankInputByAmount = false;
float TankPressure = 0;
double TankFillLevel = 0;
std::string TankStatus;

void ClearResultRecord(ResultRow& record)
{
    record.Phase = PhaseNoResult;
    record.TCalc = 0;
    record.PCalc = 0;
    record.RhoVCalc = 0;
    record.RhoLCalc = 0;
    record.DhvCalc = 0;
}

void EnsureResultRows()
{
    // The extra one makes room for row 0: with ExpDataCount 5 and CurDataRow 7, eight records
    // cover indices 0 to 7. Existing records keep their results.
    const auto needed = static_cast<std::size_t>(std::max({ExpDataCount, CurDataRow, 0})) + 1;
    if (ResultRows.size() >= needed)
        return;
    ResultRow notCalculated;
    ClearResultRecord(notCalculated);
    ResultRows.resize(needed, notCalculated);
}
