// What the experimental-data editor and the x-y point editor need of the main window: the
// *.BAQ file dialogs and files, help topics and the main window's grid pop-up menus. The
// main window installs these hooks at start-up; an unset hook does nothing (a load or save
// then counts as cancelled).
//
// Menu items and toolbar buttons go through Ui() (engine/UserInterface.h).
#pragma once

#include <QPoint>

#include <functional>
#include <string>

class QWidget;

// A list for the program's text viewer; sizes in twips.
struct ListView {
    std::string caption;
    std::string info;  // the information box above the list
    std::string text;  // lines separated by CR LF
    int textTop = 0;
    int windowHeight = 0;
    int windowWidth = 0;
};

struct DataEditorServices {
    // The program's own file dialog for *.BAQ files, then the reader: replaces the rows of
    // ExpData (join false) or appends to them (join true). cancelled reports a cancelled
    // dialog, ok that rows were taken.
    std::function<void(bool join, bool& ok, bool& cancelled)> loadOrJoinExperData;
    // The save dialog for *.BAQ files, then the writer; true when the file was written.
    std::function<bool()> saveExperDataFile;
    // Shows a list in the text viewer (an open viewer is closed first), not modal.
    std::function<void(const ListView& list)> showList;
    // Opens the program's help at a context number.
    std::function<void(int context)> showHelp;
    // Opens the main window's grid pop-up menu of the experimental-data editor (1) or the
    // x-y point editor (2) at a screen position.
    std::function<void(int editor, const QPoint& globalPosition)> showGridPopup;
};
extern DataEditorServices DataEditorHooks;
