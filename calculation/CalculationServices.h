// What the calculation windows need of the main window and of windows built elsewhere: help
// topics, the process-line dialog of the polytropic calculation, the diagram set-up that a
// concept dialog opened for a diagram request goes on with, the record file of the protocol,
// the target-state solver of the iso calculator and the x-y point editor. The main window
// installs these hooks at start-up; an unset hook does nothing (an unset record writer or
// solver reports failure).
#pragma once

#include <functional>
#include <string>

struct CalculationServices {
    // Opens the program's help at a context number.
    std::function<void(int context)> showHelp;
    // Shows the process-line dialog, modeless, creating it when needed.
    std::function<void()> showProcessLineDialog;
    // Sets up and draws the 2D diagram that Diagram describes.
    std::function<void()> drawDiagram;
    // Writes the protocol records to RecordFileName; false (the failure shown) when it fails.
    std::function<bool()> writeRecordFile;
    // A new dated record-file name not yet present ("" when none is left).
    std::function<std::string()> makeCsvFileName;
    // Finds the state of row 0 at which a function keeps a value: mode 0 iterates p at the T of
    // row 0, 1 T at its p; function 0..7 (v, h, s, g, u, a, eH, eU); phase 0 liquid, 1 vapour.
    // errorFlag 0 on success with result the found value.
    std::function<void(int mode, int function, double target, int phase, double& result, int& errorFlag)>
        solveStateForTarget;
    // Shows the x-y point editor (frmQXYEdit).
    std::function<void()> showXYEditor;
};
extern CalculationServices CalculationHooks;

// The hooks called when they are set.
void ShowCalculationHelp(int context);
void ShowProcessLineDialog();
bool WriteRecordFileHook();
std::string NewRecordFileName();
// errorFlag -1 when no solver is installed.
void SolveStateForTargetHook(int mode, int function, double target, int phase, double& result, int& errorFlag);
void ShowPointEditor();
