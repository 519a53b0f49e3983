// STAND-INS for what the main window uses of subsystems that are not joined in yet: the
// process-line request of the curve subsystem, the calculation start and the working windows.
// The commands that lead to them stay disabled (BuiltFeatures.h).
#include "shell/MainWindowDependencies.h"

ProcessLineRequest ProcessLine;

void ConnectDatabaseDisplay(std::function<void()> refresh, std::function<void(const std::string&)> showName)
{
    DatabaseHooks.refreshDatabaseDisplay = std::move(refresh);
    DatabaseHooks.showSubstanceName = std::move(showName);
}

void StartCalculation() {}
void ShowSubstanceChoice() {}
void ShowModelWindowAndApply() {}
void ShowSubstanceEditor() {}
void ShowJobackWindow() {}
void ShowExpDataEditor() {}
void ShowXYEditor() {}
void ShowFittingWindow() {}
void ShowOptionsDialog() {}
void ShowReferenceStateWindow() {}
void ShowProjectInformation() {}
void ShowEosParameterReport() {}
void ShowDataSituation() {}
