// Loading a project at start-up from ORVA_LE's command line, and the experimental data that
// a loaded project names (shared with the last-session menu item).
#pragma once

#include <QStringList>

#include <string>

// The project path of the command line: the arguments after the program's own name (as
// QCoreApplication::arguments() gives them) joined by blanks, every double quote removed; a
// relative path that exists from the current folder becomes absolute, so it must be read
// before the start-up changes the current folder. "" when there is none.
std::string CommandLineProjectPath(const QStringList& arguments);

// The start-up's command-line step: ProjectFileName := projectPath; when it is not empty the
// project is loaded with its experimental data, the menu items and toolbar buttons that need
// a project are enabled, the program folder becomes the current folder, the model choice is
// applied and the project information shown. Returns true when a project was loaded; false
// leaves the program with nothing loaded (after the loader's messages).
bool LoadCommandLineProject(const std::string& projectPath);

// The experimental data of a loaded project (the command line and the last session): nothing
// for an empty name; a name not ending in "BAQ" is refused with a message (ExpDataFile and
// ExpDataSubstance emptied); otherwise the file (the name as a path when it holds a folder,
// else looked for in the project's folder, then the current folder) is loaded, replacing the
// rows, and the data editor's menu item and toolbar button follow the row count.
void LoadExpDataOfProject(const std::string& name, const std::string& projectPath);
