// The save dialog of the program's windows: a modal file dialog over the active window.
#pragma once

#include <QString>

#include <string>

// The chosen file, "" on cancel. title is the dialog's caption, start the file or folder it
// opens at, filter names the file types (list both letter cases of an ending); a name typed
// without ending gets defaultSuffix. With confirmOverwrite the dialog asks before an existing
// file is chosen.
std::string ChooseSaveFile(const std::string& title, const std::string& start, const QString& filter,
                           const QString& defaultSuffix, bool confirmOverwrite);
