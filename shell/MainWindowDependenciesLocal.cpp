// STAND-INS for what the main window uses of subsystems that are not joined in yet: the
// fitting window.
// The commands that lead to it stay disabled (BuiltFeatures.h).
#include "shell/MainWindowDependencies.h"

void ShowFittingWindow() {}
