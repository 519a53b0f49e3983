// STAND-INS for what the main window uses of subsystems that are not joined in yet: the
// calculation start and the fitting window.
// The commands that lead to them stay disabled (BuiltFeatures.h).
#include "shell/MainWindowDependencies.h"

void StartCalculation() {}
void ShowFittingWindow() {}
