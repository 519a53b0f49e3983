// Program-wide values that the main window's start-up sets and the shell's menus write,
// read directly by the diagram, fitting and editor windows; and the remembered positions of
// the working windows.
#pragma once

#include <array>
#include <map>
#include <string>

// ---- One-time notices and first uses (armed at start-up, cleared by their windows) ----
extern bool FirstGraph2D;      // the 2D diagram window has not been loaded in this run
extern bool Oc2LoadPending;    // the note before the first loading of a saved 2D chart is due
extern bool FirstIsochore;     // the hint before the first isochoric section is due
extern bool FirstProjectSave;  // the tip before the first project save is due

// ---- Options of the options dialog that the start-up sets ----
extern bool OptUnloadGraph2D;  // delete the 2D diagram when the units change (start-up true)
extern bool OptKeepDiagram;    // new curves go into the existing diagram (start-up false)

// ---- Diagram, point-file and fitting settings ----
extern int FitYColumn;                 // y quantity: 1 p, 2 rho(V), 3 rho(L), 4 delta(LV)h, 5 cp
extern std::array<int, 2> LegendOffset; // offsets of the legend position in the 2D chart
extern std::string Oc2FileName;        // last 2D chart file, start name of its dialogs
extern std::string Oc3FileName;        // last 3D design file
extern std::string XyPath;             // last point-file path of the save dialogs

// ---- Written by the main menus ----
extern bool DataChanged;       // new substance, project or edited data since the last 2D set-up
extern bool PolytropeAsCalc;   // the polytrope was chosen from the calculation menu
extern bool BatchInputMode;    // the experimental-data editor opens for new input
extern int JobackMode;         // group-contribution task: 0 formation, 1 cp ideal gas, 2 critical data

// ---- Remembered window positions ----
// In twips (1440 per inch; 15 per pixel at 96 dpi). Each window's loading places it there
// and its closing stores its last rectangle back; the values live only while the program
// runs. Width and height are 0 where a window keeps its own size.
struct WindowPosition {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};
// Keyed by window class name; the text viewer and the 2D window keep a second position
// under the keys below.
extern std::map<std::string, WindowPosition> WindowPos;
inline constexpr const char* TextViewProjectInfoKey = "frmQTextEdit.ProjectInfo"; // TextViewMode 1
inline constexpr const char* Graph2DFromDataKey = "frmQGraph2D.Data"; // opened from editors or fitting

// Sets every position to its start value; screenWidth is the screen's width in twips.
void SetDefaultWindowPositions(int screenWidth);

// Twips and pixels at dotsPerInch logical dots per inch.
int TwipsToPixels(int twips, double dotsPerInch);
int PixelsToTwips(int pixels, double dotsPerInch);
