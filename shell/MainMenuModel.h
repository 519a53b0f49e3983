// The main window's menu bar, its toolbar and the two grid pop-up menus as plain data:
// names, captions, help context numbers, design-time states and the part of the program
// each command leads to. The main window builds its QMenus, QActions and toolbar from it.
//
// Items of a menu item array carry the array name and their index, separators counted, so
// that a handler receives the index the array gives; their object name is "array(index)".
#pragma once

#include "shell/BuiltFeatures.h"

#include <string>
#include <vector>

struct MenuEntry {
    std::string name;           // object name ("mnuData_Exit", "mnuCalc(5)"); empty for plain separators
    std::string arrayName;      // item array the entry belongs to, or empty
    int index = -1;             // index in its item array
    std::string caption;        // with "&" before the accelerator character
    int helpContext = 0;        // help topic that F1 opens on the item; 0 none
    bool separator = false;
    bool submenu = false;       // opens the entries of items (or a list built when it opens)
    bool enabled = true;        // state at design time
    bool visible = true;
    Feature feature = Feature::Always; // part of the program the command leads to
    std::vector<MenuEntry> items;
};

// Top-level menus of the menu bar, in order.
const std::vector<MenuEntry>& MainMenuBar();
// The invisible pop-up menu mnuEdit1 (experimental-data editor, editor 1) or mnuEdit2 (x-y
// point editor, editor 2).
const MenuEntry& GridPopupMenu(int editor);

// The entry of the given object name anywhere in the menus, or nullptr.
const MenuEntry* FindMenuEntry(const std::string& name);

struct ToolbarEntry {
    int index = 0;              // button number, from 1
    std::string toolTip;
    bool separator = false;
    Feature feature = Feature::Always;
};
// Toolbar1 in index order: its buttons with actions, its separators, and index 30, where
// the data-diagnosis button sits.
const std::vector<ToolbarEntry>& MainToolbar();
constexpr int DataDiagnosisToolbarIndex = 30;
