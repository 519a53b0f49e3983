// The working state of the mixture and unit tool: every window reads and writes it directly
// (one thread, no locks). Flags are bool here and -1/0 in session files. Texts are UTF-8.
//
// Everything lives in namespace Bench9: the tool links the main program's engine, whose
// program-wide data use some of the same names.
#pragma once

#include <array>
#include <string>

namespace Bench9 {

constexpr int QuantityCount = 34;  // quantities of the unit converter
constexpr int MaxUnits = 24;       // units of one quantity at most
constexpr int MinComponents = 2;   // components of a mixture
constexpr int MaxComponents = 6;

// Tool modes: the tool last opened from a menu. A mixture conversion is 20 + its menu index.
constexpr int ToolNone = 0;
constexpr int ToolUnits = 1;
constexpr int ToolMolarMass = 3;
constexpr int ToolMixtureBase = 20;

extern int RestoreOption;     // 0: restore the last session at start, 1: only from the toolbar
extern int ToolMode;          // 0, 1, 3 or 21, 22, 23, 25, 26
extern int CurrentQuantity;   // 1..34, start-up 1
extern std::array<int, QuantityCount + 1> CurrentUnit; // per quantity; 0 = none chosen yet
extern std::string ProgramFolder;     // folder of the program (or the per-user data folder)
extern std::string LastSessionPath;   // the automatic last-session file
extern std::string SessionFileName;   // file last chosen in a session dialog
extern std::string SessionFolder;     // folder of the session dialogs, with a trailing "/"
extern std::string MolarMassFormula;  // last formula of the molar-mass calculator
extern int ComponentCount;            // 2..6, start-up 2
extern int MixtureKind;               // 0 none, 1..5 (see the mixtures menu)
extern double MixtureVolume;          // cm^3, start-up 100
extern bool PercentMode;              // start-up true
extern std::array<std::string, MaxComponents + 1> ComponentFormula;  // index 1..N
extern std::array<float, MaxComponents + 1> ComponentMolarMass;      // kg/kmol
extern std::array<float, MaxComponents + 1> ComponentDensity;        // g/cm^3, 0 = none
extern bool InputChanged;             // start-up true
extern std::string ResultFileName;    // start-up "Prot1.TXT"
extern std::string ProtocolText;      // the record of results, lines joined by CR LF
extern std::string LineStart;         // CR LF and 8 blanks
extern bool DecimalComma;             // the locale writes a decimal comma
extern bool OptionsOnlyLoad;          // while true the session loader reads only RestoreOption

// Every value above := its start value; ProgramFolder := programFolder (no trailing
// separator), LastSessionPath := its BENCHLASTSESSION.BN2. The record is emptied: the record header
// is written by the start-up separately.
void SetStartValues(const std::string& programFolder);

} // namespace Bench9
