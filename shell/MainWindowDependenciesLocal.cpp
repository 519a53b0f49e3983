// STAND-INS for what the main window uses of subsystems that are not joined in yet: the
// process-line request of the curve subsystem, the calculation start and the working windows.
// The commands that lead to them stay disabled (BuiltFeatures.h).
#include "shell/MainWindowDependencies.h"

ProcessLineRequest ProcessLine;

void StartCalculation() {}
void ShowSubstanceEditor() {}
void ShowJobackWindow() {}
void ShowExpDataEditor() {}
void ShowXYEditor() {}
void ShowFittingWindow() {}
