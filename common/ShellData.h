// Program-wide values that the main window's start-up sets and the shell's menus write,
// read directly by the diagram, fitting and editor windows. The remembered positions of the
// working windows live with the window placement (common/WindowPlacement.h).
#pragma once

#include "common/WindowPlacement.h"

#include <array>
#include <string>

// ---- One-time notices and first uses (armed at start-up, cleared by their windows) ----
extern bool FirstGraph2D;      // the 2D diagram window has not been loaded in this run
extern bool Oc2LoadPending;    // the note before the first loading of a saved 2D chart is due
extern bool FirstIsochore;     // the hint before the first isochoric section is due
extern bool FirstProjectSave;  // the tip before the first project save is due

// ---- Options of the options dialog that the start-up sets ----

// ---- Diagram, point-file and fitting settings ----
extern int FitYColumn;                 // y quantity: 1 p, 2 rho(V), 3 rho(L), 4 delta(LV)h, 5 cp
extern std::array<int, 2> LegendOffset; // offsets of the legend position in the 2D chart
extern std::string Oc2FileName;        // last 2D chart file, start name of its dialogs
extern std::string Oc3FileName;        // last 3D design file
extern std::string XyPath;             // last point-file path of the save dialogs
extern std::string XyFileName;         // full name of the last point file chosen in a .XY dialog

// ---- Written by the main menus ----
extern bool DataChanged;       // new substance, project or edited data since the last 2D set-up
extern bool BatchInputMode;    // the experimental-data editor opens for new input
extern int JobackMode;         // group-contribution task: 0 formation, 1 cp ideal gas, 2 critical data
