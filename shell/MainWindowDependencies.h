// What the main window uses of other subsystems: the database dialog, the equation-of-state
// constants, projects, experimental-data and record files, the calculation start and the
// working windows it opens.
//
// Until those subsystems are joined in, MainWindowDependenciesLocal.cpp holds minimal
// stand-ins with the same names; the windows that are not part of the program yet are
// marked so in BuiltFeatures.h, and the commands that lead to them stay disabled.
#pragma once

#include "engine/DatabaseIndex.h"
#include "engine/EosConstants.h"
#include "shell/ExpDataFile.h"
#include "shell/ProjectDependencies.h"
#include "shell/ProjectDialogs.h"
#include "shell/ProjectFile.h"
#include "shell/RecordFile.h"
#include "substance/OpenDatabaseDialog.h"

#include <functional>
#include <string>

// Points the database reader's display hooks at the main window: the status text of the
// loaded database and the substance's name in status panel 2.
void ConnectDatabaseDisplay(std::function<void()> refreshDatabaseDisplay,
                            std::function<void(const std::string&)> showSubstanceName);

struct ProcessLineRequest {
    int Kind = 0;        // kind of process line 0..8 (6 polytrope)
    bool Active = false; // a process line is being drawn
    int Phase = 0;       // phase of the process line
};
extern ProcessLineRequest ProcessLine;

// ---- Calculation ----
// Starts the calculation chosen by CalcType; returns once its dialogs are shown.
void StartCalculation();

// ---- Working windows of other subsystems ----
void ShowSubstanceChoice();       // frmQStoffWahl
void ShowModelWindowAndApply();   // frmQModell, pressing its cmdOKModell
void ShowSubstanceEditor();       // frmQBankEdit
void ShowJobackWindow();          // frmJOBACK for JobackMode
void ShowExpDataEditor();         // frmTpRhoEdit, for BatchInputMode
void ShowXYEditor();              // frmQXYEdit, with the focus
void ShowFittingWindow();         // frmQFitting on its first tab with fitting model 0
void ShowOptionsDialog();         // frmQOptions, modal
void ShowReferenceStateWindow();  // frmReferenz
void ShowProjectInformation();    // the project information in the text viewer
void ShowEosParameterReport();    // parameters of the equation of state
void ShowDataSituation();         // data-situation check with the traffic light
