// Dialogs and message boxes over the windows kept on top (the 2D diagram's design dialog, the
// process-line dialog, the curve-parameter box): the window manager keeps such a window
// above every ordinary window, so a dialog that is not kept on top itself opens behind it
// while it shows, whichever window was active a moment before. The colour and font dialogs
// below, the file dialogs (common/FileDialogs.h) and the message layer open above them.
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// A visible window kept on top: the active one when it is such a window, else any; nullptr
// when none shows.
QWidget* WindowKeptOnTop();

// The parent for a dialog asked for over preferred: preferred itself, unless a window kept on
// top shows and preferred lies in none of them; then that window, above which the window
// manager places its dialogs.
QWidget* DialogOwner(QWidget* preferred);

// Keeps dialog (not yet shown) on top as well while a window kept on top shows, so that it
// opens above it; otherwise it stays an ordinary dialog.
void KeepAboveWindowsOnTop(QWidget* dialog);

// The colour and font dialogs over DialogOwner(parent), kept on top while a window kept on
// top shows, started from the value passed in; false when cancelled.
bool ChooseColor(QWidget* parent, QColor& colour);
bool ChooseFont(QWidget* parent, QFont& font);
