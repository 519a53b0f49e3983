// The two reports of the working state: the project information (project, database,
// substance, experimental data and the iso-line defaults, shown in the text viewer) and
// the constants of the selected equation of state (shown in a message box).
//
// Numbers follow the program's number texts: the iso-line defaults as the locale writes a
// Single, the equation constants in the general format with "." (a leading blank for
// non-negative values).
#pragma once

#include "shell/TextViewer.h"

#include <string>

// The project information text, lines separated by CR LF. Sets DbFileShown to the path of
// the open database first. false with the reason when a part cannot be read (the project
// file has gone).
bool ProjectInformationText(std::string& text, std::string& error);

// How the viewer shows the project information: 202 twips a line plus 2440 for the rest of
// the window, counted in int so that long texts do not overflow (the viewer scrolls them).
TextViewContent ProjectInformationView(const std::string& text);

// mdiORVA.mnuProjectStatus_Click: the project information in the text viewer (modal), or
// the message "Message from Sub mnuProjectStatus" when it cannot be built.
void ShowProjectInformation();

// The constants of the selected equation (EosNo). For the Dorak / Qe equations (7, 8) they
// are evaluated at 298.15 K into EosA..EosD, which keep these values.
std::string EosParameterText();

// mdiORVA.mnuData_ParameterEOS_Click: EosParameterText in an information box.
void ShowEosParameterReport();

// mdiORVA.iZeilen: the number of CR LF separated lines of text; the empty text and a text
// without line break count 1, a final CR LF starts no further line; at most 32767.
int TextLineCount(const std::string& text);
