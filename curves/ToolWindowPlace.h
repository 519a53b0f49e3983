// Where the small dialogs of the curve subsystem that stay on top of all windows (the
// curve-parameter box, the process-line dialog) open: at the place where they were last
// closed, remembered in WindowPos under their class name in twips and counted from the top
// left of the main window's working area.
#pragma once

class QWidget;

// Moves the dialog, sized to its contents, to its remembered place; it stays inside the
// screen (common/ScreenFit.h).
void PlaceToolWindow(QWidget* dialog, const char* name);
// Remembers the dialog's place for its next opening.
void RememberToolWindowPosition(const QWidget* dialog, const char* name);
