#include "engine/SessionReset.h"

#include "engine/ProgramData.h"
#include "engine/UserInterface.h"

#include <array>
#include <string_view>

namespace {

// The windows that hold work on the current substance, in the order they are closed.
constexpr std::array<std::string_view, 10> WorkingWindows = {
    "frmQBankEdit", "frmQModell", "frmQFitting", "frmQGraph2D", "frmGraph3D",
    "frmTpRhoEdit", "frmKessel",  "frmCalcIn",   "frmQCalcOut", "frmParinput",
};

// Main-window items that need a loaded database; the load handlers enable them again.
constexpr std::array<std::string_view, 7> DatabaseMenuItems = {
    "mnuCalcMain", "mnuOptions", "mnuFitting", "mnu2D", "mnu3D",
    "mnuData_SaveProject", "mnuData_EditDatenbank",
};
// Toolbar1: 8 save project, 11 reference state, 15 tank calculation, 20 and 22 data-set
// editor, 28 database editor, 32 project status.
constexpr std::array<int, 7> DatabaseToolbarButtons = {8, 11, 15, 20, 22, 28, 32};

constexpr float LowestDefaultPressure = 0.001f; // kPa, lower bound of the default p range

void CloseWorkingWindows()
{
    for (std::string_view name : WorkingWindows)
        Ui().unloadWindow(std::string(name));
}

void ResetStandardRanges()
{
    // Positions 21, 22 and 36 to 39 keep their values from one session to the next.
    auto clear = [](int from, int to) {
        for (int i = from; i <= to; ++i)
            StandardBereich[i] = 0;
    };
    clear(1, 13);
    StandardBereich[14] = LowestDefaultPressure;
    clear(15, 20);
    clear(23, 35);
    StandardBereich[40] = 700;
    StandardBereich[41] = 70000;
    clear(42, 43);
}

void DisableDatabaseCommands()
{
    for (std::string_view name : DatabaseMenuItems)
        Ui().enableMenuItem(std::string(name), false);
    for (int button : DatabaseToolbarButtons)
        Ui().enableToolbarButton(button, false);
    Ui().enableControl("cmdDatenDiagnose", false);
}

} // namespace

void ResetSession()
{
    // The data-set editor's closing enables its toolbar button by the row count, so the
    // commands are disabled only after every window is closed.
    CloseWorkingWindows();

    UseDataSetInput = false;
    ExpDataDirty = false;
    CurSubstIndex = 0;
    DhvMethod = 0;

    // Reference pressure 0 means unset: the reference-state calculation takes 101.325 kPa.
    RefH = 0;
    RefS = 0;
    RefT = 298.15f;
    AmbientT = 298.15;
    AmbientP = NormalPressure;
    RefP = 0;

    ResetStandardRanges();

    GlobalCalculation = true;
    GlobalConcept = true;

    ClearEosConstants();

    DisableDatabaseCommands();
}
