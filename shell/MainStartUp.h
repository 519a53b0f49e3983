// The main program's start-up and shut-down without their window: start flags and
// defaults, the commands a loaded project enables, the status text of the open database,
// the line count of texts, and the shut-down's files. The project named on the command line
// is CommandLineProject.h.
#pragma once

#include "shell/ProjectFile.h"

#include <string>

// First-use flags and options that the start-up arms before the session reset; the
// locale's decimal separator decides DecimalComma.
void SetStartUpFlags();

// Every default of the start-up after the name tables, in order: model, curve, unit,
// folder, project, record and iso-calculator settings, the equation-of-state constants and
// the iso-line values of a loaded substance, and the empty experimental-data rows.
void SetStartUpDefaults();

// The iso-line values Tc, pc and the equation's critical volume where they are still 0;
// the equation-of-state constants are computed first when the critical volume is 0.
void SetIsoLineDefaults();

// Start-up commands: the project and data commands that need a loaded database off, the
// x-y editor button and the data-diagnosis place on.
void SetStartUpCommandStates();

// Enables what a loaded project makes possible (after the command-line project, a project
// or the last session).
void EnableProjectCommands();

// Updates DbFileShown from the open database and returns the text of status panel 1.
std::string DatabaseStatusText();

// Number of lines of text (CR LF separated; a final CR LF starts no further line; the
// empty text counts 1); at most 32767.
int iZeilen(const std::string& text);

// The shut-down's work on files: pending record, empty record file, last session (only
// with an open database), help windows.
void ShutDownSession();
