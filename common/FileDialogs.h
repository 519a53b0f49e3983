// The program's save and open dialogs for user files (QFileDialog): started from a file or a
// folder, with a filter, over the active window (above a window kept on top while one
// shows, common/DialogsOnTop.h). An empty result means the dialog was cancelled.
#pragma once

#include <QString>

#include <string>

struct ImageFileName; // common/ChartOutputChoices.h

// A name typed without an ending gets defaultSuffix; confirmOverwrite asks before an existing
// file is chosen.
std::string ChooseSaveFile(const std::string& title, const std::string& start, const QString& filter,
                           const QString& defaultSuffix, bool confirmOverwrite);

// An existing file.
std::string ChooseOpenFile(const std::string& title, const std::string& start, const QString& filter);

// The save dialog "Save Image File" of a chart picture, set up for the format code: the file
// chosen and the format it is written in (ImageFileNameOf). A name that gets the format's
// extension added is confirmed once more when such a file exists; an empty path when the
// user cancels either.
ImageFileName ChooseImageFile(const std::string& start, int code);
