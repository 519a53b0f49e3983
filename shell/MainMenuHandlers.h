// What the main window's menu items, toolbar buttons and toolbar-row buttons do, apart from
// the window itself: each handler sets the program-wide data, switches commands through
// the user interface and opens the windows of other subsystems. Array handlers receive the
// item's index, separators counted.
#pragma once

#include "engine/Substance.h"

#include <array>
#include <string>

namespace MainMenu {

// ---- Data and project items ----
void mnuData_OpenBank_Click(int Index);
void mnuData_LoadProject_Click();
void mnuData_LoadLastSession_Click();
void mnuData_SaveProject_Click();
void mnuData_BatchInput_Click();
void mnuData_BatchEdit_Click();
void mnuData_EditXY_Click();
void mnuData_EditDatenbank_Click();
void mnuData_Fitting_Click();
void mnuFitting_Click();
void mnuData_Joback_CritData_Click();
void mnuData_JOBACK_bildung_Click();
void mnuData_JOBACK_cpIdG_Click();
void mnuShowApp_path_Click();
void mnuData_ParameterEOS_Click();
void mnuProjectStatus_Click();
void mnuStoffwahl_Click();
void mnuModel_Click();
void mnuOptions_Click();

// ---- Calculation items ----
// Opening the calculation menu: the note on missing data-set rows, and the result windows
// closed. (The window sets the caption of item 18 itself.)
void mnuCalcMain_Click();
void mnuCalc_Click(int Index);
void mnuCalc_sub_database_Click(int Index);
void mnuCalc_sub_sub_database_Click(int Index);

// CalcType of the calculation menu's item Index; 0 for separators and the submenu.
int CalcTypeOfMenuIndex(int Index);
// CalcType of the "Database functions Fu(T)" items 1..6, and of the saturation-pressure
// items 0..3; 0 otherwise.
int CalcTypeOfDatabaseFunction(int Index);
int CalcTypeOfSaturationPressure(int Index);
// Caption of the calculation menu's item 18 for the selected kind of equation of state.
std::string VirialCoefficientCaption(bool virialMode);
// Which "Database functions Fu(T)" items 1..6 (element 0 unused) and which
// saturation-pressure items 0..3 the data of substance s allow.
std::array<bool, 7> DatabaseFunctionItems(const SubstanceRecord& s);
std::array<bool, 4> SaturationPressureItems(const SubstanceRecord& s);

// ---- Other items ----
void mnuBench9_Click();
// The program file of the mixture and unit tool in folder, whatever its letter case; "" when
// there is none.
std::string Bench9ProgramPath(const std::string& folder);

// ---- Help ----
void mnuHilfe_About_Click();
void mnuHilfe_Index_Click();
void mnuHilfe_Tip_Click();
void cmdErstnutzer_Click();
void mnuHilfeHinweis_Click();
void mnuHilfe_ProjektInfo_Click();
void mnuInfo_Click();

// ---- Toolbar and toolbar row ----
void Toolbar1_ButtonClick(int index);
void cmdDatenDiagnose_Click();

} // namespace MainMenu

// Version of the program, shown in its information box.
constexpr int VersionMajor = 5, VersionMinor = 0, VersionRevision = 0;
