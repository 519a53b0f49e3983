// The data situation of the current substance: which of the data that the models need are
// present, the verdict (1 no limitations, 2 some, 3 severe, 4 no calculation at all), the
// "traffic light" of the main window and the message that explains it.
//
// Presence tests follow the substance record's rule: a value counts when it is at least
// 1e-6 (the acentric factor when it is not 0 in single precision).
#pragma once

#include <string>

// Verdicts of the data situation and the colour of their light.
enum DataSituationCode {
    SituationComplete = 1,          // green
    SituationSomeLimits = 2,        // yellow: acentric factor or normal boiling point missing
    SituationSevereLimits = 3,      // orange: no vapour-pressure data
    SituationNoCalculation = 4,     // red: no critical data
};

struct DataSituationRec {
    int status = 0;
    bool critical = false;  // Tc and pc
    bool omega = false;     // acentric factor
    bool vapour = false;    // a vapour-pressure block or the August pair
    bool boiling = false;   // normal boiling point
    bool dhv = false;       // enthalpy-of-vaporisation block (does not enter the status)
};

// The result of the last check.
extern DataSituationRec DataSituation;

// Checks CurSubstance and sets CriticalDataOk (status is not 4); no message, no other effect.
void CheckModelData(int& status, bool& critical, bool& omega, bool& vapour, bool& boiling, bool& dhv);

// CheckModelData into DataSituation, then the light (SetColorScheme). Runs when a substance
// is read and when edited data are applied.
void EvaluateDataSituation();

// The explanation of a data situation, lines ending in CR LF.
std::string DataSituationText(const DataSituationRec& situation);

// mdiORVA.ShowDataSituation: the check, the light and the explaining message.
void ShowDataSituation();
