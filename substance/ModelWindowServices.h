// What the model, substance-choice, reference-state and virial windows need of the main
// window and of windows built elsewhere: status-bar panels, help topics, the substance
// editor and the curve-parameter box. The main window installs these hooks at start-up; an
// unset hook does nothing.
//
// Menu items and toolbar buttons go through Ui() (engine/UserInterface.h). Indexed menu
// items are named with their index in parentheses: "mnuCalc(15)", "mnuCalc(18)",
// "mnu3DSub(1)".
#pragma once

#include <functional>
#include <string>

struct ModelWindowServices {
    // Text of panel 2 (substance), 3 (equation of state) or 4 (vapour-pressure equation)
    // of the main window's status bar.
    std::function<void(int panel, const std::string& text)> setStatusPanel;
    // Opens the program's help at a context number (0 when a window has no topic).
    std::function<void(int context)> showHelp;
    // Shows the substance editor frmQBankEdit, modeless, loading it when needed.
    std::function<void()> showSubstanceEditor;
    // The loaded substance editor is unloaded and shown anew on the given page (1 vapour
    // pressure, 2 ideal-gas heat capacity), so that it follows a new model choice.
    std::function<void(int page)> reshowSubstanceEditor;
    // The curve-parameter box and the 2D window follow a newly chosen equation of state
    // (covolume hint, default volume of an isochore).
    std::function<void()> refreshCurveParameterBox;
};
extern ModelWindowServices ModelServices;

// Sets a status panel through the installed hook.
void SetStatusPanel(int panel, const std::string& text);
// Opens a help topic through the installed hook.
void ShowHelpContext(int context);
