// What the calculation windows need of the main window and of windows built elsewhere: help
// topics, the process-line dialog of the polytropic calculation and the diagram set-up that a
// concept dialog opened for a diagram request goes on with. The main window installs these
// hooks at start-up; an unset hook does nothing.
#pragma once

#include <functional>

struct CalculationServices {
    // Opens the program's help at a context number.
    std::function<void(int context)> showHelp;
    // Shows the process-line dialog, modeless, creating it when needed.
    std::function<void()> showProcessLineDialog;
    // Sets up and draws the 2D diagram that Diagram describes.
    std::function<void()> drawDiagram;
};
extern CalculationServices CalculationHooks;

// The hooks called when they are set.
void ShowCalculationHelp(int context);
void ShowProcessLineDialog();
