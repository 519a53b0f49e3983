// What the project information, the equation-of-state report, the data-situation check and
// the options dialog use of other windows and subsystems: the model-name table and the
// diagram menu of the main window, the default axis ranges, the calculation menu, the
// reference-state window and the help file.
//
// Every hook starts as a stand-in that does nothing (and answers "" or false); the main
// program points them at the real procedures at start-up, tests at fakes.
// ConnectInformationServices() installs this subsystem's own procedures into the hooks of
// the database reader, the synonym list and the project files.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A change of one item of the calculation menu (mnuCalc), by its index with separators
// counted; unset members stay as they are.
struct CalcMenuItemState {
    int index = 0;
    std::optional<std::string> caption;
    std::optional<bool> visible;
    std::optional<bool> enabled;
};

struct InfoServices {
    // The EosNames entry of an equation number (35-character field, blanks kept); "" for a
    // number without a name.
    std::function<std::string(int eosNo)> eosName;
    // Whether the main window's 2D diagram menu (mnu2D) is enabled: a model has been applied.
    std::function<bool()> diagramMenuEnabled;
    // Recomputes StandardBereich (InitStandardBereich); recomputeAll raises the flag that
    // makes it recompute the ranges it otherwise keeps (KeepStandardRanges).
    std::function<void(bool recomputeAll)> initStandardRanges;
    // Applies changed captions, visibility and enabled states to the calculation menu.
    std::function<void(const std::vector<CalcMenuItemState>&)> setCalcMenuItems;
    // Shows the reference-state window frmReferenz (modeless).
    std::function<void()> showReferenceWindow;
    // Opens the help file at a context number.
    std::function<void(int context)> showHelp;
};

// The installed services; every hook is set.
InfoServices& InfoDeps();

// Points the database reader's data-situation hook at EvaluateDataSituation, the synonym
// list's viewer hook at the text viewer and the project files' project-information hook at
// ShowProjectInformation.
void ConnectInformationServices();
