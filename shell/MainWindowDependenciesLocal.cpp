// What the main window opens of the fitting subsystem.
#include "shell/MainWindowDependencies.h"

#include "fitting/frmQFitting.h"

void ShowFittingWindow()
{
    ShowFittingWindowAt(0, 0);
}
