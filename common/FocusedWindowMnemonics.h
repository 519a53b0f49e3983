// The window with the focus owns its Alt keys.
//
// A working window in the main window's frame shares the main window's shortcuts with the
// menu bar, and a tool window kept on top lends its keys to the window below it: an Alt
// letter that a control of the focused window and a menu of the main menu bar both carry
// would open the menu (whose opening may unload the very window and lose what was typed).
// Installed on the application, this filter gives the focused window's controls the Alt
// letters they carry ("&Calculate": Alt+C): a button is pressed, a label's box gets the
// focus; a letter that no control of the focused window carries goes on to the menu bar
// as before (also the menus that the 2D and 3D windows put there). A control that is
// hidden does not claim its letter; one that is disabled claims it and does nothing.
#pragma once

#include <QObject>

class FocusedWindowMnemonics : public QObject {
public:
    explicit FocusedWindowMnemonics(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
