#include "calculation/CalculationData.h"

StateArray StateValues{};
std::vector<ResultRow> ResultRows;
CeosDiagnosisRecord CeosDiagnosis;
int ExtendedOutputMode = 1;
bool FunctionsRequested = false;
bool RefPointValid = false;
float TankMass = 0, TankVolume = 0, TankTemperature = 0;

void ClearResultRecord(ResultRow& record)
{
    record.Phase = PhaseNoResult;
    record.TCalc = 0;
    record.PCalc = 0;
    record.RhoVCalc = 0;
    record.RhoLCalc = 0;
    record.DhvCalc = 0;
}
