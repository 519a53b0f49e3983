// Opening a substance database from the main window: the open-file dialog of a version
// (6: *.Q06, 7: *.Q07) and the loading of the chosen file with its messages.
#pragma once

#include <string>

class QFileDialog;
class QWidget;

// The open dialog of a database version: title "Database *.Q07 laden (<last path>)",
// its filter, the program folder, the previous file of that version.
QFileDialog* CreateOpenDatabaseDialog(int version, QWidget* parent = nullptr);

// Loads the database file name of version. A failure is reported (as a warning when a
// database is already loaded, which stays in use) and sets failed; success makes it the
// loaded database and its path LastDbPath.
void OpenChosenDatabase(int version, const std::string& name, bool& failed);

// Lets the user pick a database file of version and, after the offer to save experimental
// data that no file holds, loads it. Cancel in either sets failed silently.
void OpenDatabaseDialog(int& version, bool& failed);
