// STAND-INS for what the main window uses of subsystems that are not joined in yet: the
// working windows of the editors and the fitting.
// The commands that lead to them stay disabled (BuiltFeatures.h).
#include "shell/MainWindowDependencies.h"

void ShowExpDataEditor() {}
void ShowXYEditor() {}
void ShowFittingWindow() {}
