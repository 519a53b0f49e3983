// What the main window uses of other subsystems: the database dialog, the equation-of-state
// constants, projects, experimental-data and record files, the calculation start and the
// working windows it opens.
//
// Until those subsystems are joined in, MainWindowDependenciesLocal.cpp holds minimal
// stand-ins with the same names; the windows that are not part of the program yet are
// marked so in BuiltFeatures.h, and the commands that lead to them stay disabled.
#pragma once

#include <functional>
#include <string>

// ---- Substance database ----
// Lets the user pick a database file of version (7: *.Q07, 6: *.Q06) and loads it; cancel or
// failure sets failed (with the dialog's own messages).
void OpenDatabaseDialog(int& version, bool& failed);
extern std::string DbFileQ06; // path of the *.Q06 database opened last
extern std::string DbFileQ07; // path of the *.Q07 database opened last
// Hands the database reader the main window's display of the loaded database (status panel
// 1) and of the selected substance (status panel 2).
void ConnectDatabaseDisplay(std::function<void()> refreshDatabaseDisplay,
                            std::function<void(const std::string&)> showSubstanceName);

// ---- Equation-of-state constants ----
// Constants of equation eosNo for the current substance; returns at once without one.
void CalcEosConstants(int eosNo, int& err);

// ---- Projects and the last session ----
// Reads and applies a project; expDataName gets its experimental-data file, dbVersion its
// database version; ok when every line was read and applied.
void LoadProjectFile(const std::string& path, std::string& expDataName, int& dbVersion, bool& ok);
// The file dialog for projects, then LoadProjectFile and the project's data.
void LoadProjectDialog(bool& ok);
// The save dialog for projects, then SaveProjectFile.
void SaveProjectAs();
// Writes the current state as a project; a bare name goes into the program folder.
void SaveProjectFile(const std::string& path);

// ---- Experimental-data files ----
// Reads path into ExpData (join: append to the loaded rows); ok when rows were read.
void LadeBatchFile(const std::string& path, bool& ok, bool join);

// ---- Record file of the calculations ----
extern bool RecordPending;       // records written in the result window but not yet to the file
std::string MakeCsvFileName();   // a record-file name not yet used in the program folder
void WriteRecordFile();          // writes the whole record to RecordFileName

// ---- Process line request of the diagram curves (only the fields the main window writes) ----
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
