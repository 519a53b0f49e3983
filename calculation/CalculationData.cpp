#include "calculation/CalculationData.h"

StateArray StateValues{};
std::vector<ResultRow> ResultRows;
CeosDiagnosisRecord CeosDiagnosis;
int ExtendedOutputMode = 1;
bool FunctionsRequested = false;
bool RefPointValid = false;

void ClearResultRecord(ResultRow& record)
{
    record.Phase = PhaseNoResult;
    record.TCalc = 0;
    record.PCalc = 0;
    record.RhoVCalc = 0;
    record.RhoLCalc = 0;
    record.DhvCalc = 0;
}
