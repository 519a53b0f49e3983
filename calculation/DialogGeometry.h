// Placement of the calculation dialogs, whose controls stand at fixed places given in twips
// (1440 per inch) from the top left corner of the dialog's inside. The dialogs are working
// windows (common/WindowPlacement.h).
#pragma once

#include "common/WindowPlacement.h"

class QColor;
class QWidget;

// The title bar and borders that a dialog's outer height in twips includes.
constexpr int DialogFrameTwips = 450;

// Places widget at (left, top) with the given size, all in twips of the parent's inside; a
// push button is at least as wide as its caption needs.
void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height);
// Moves widget by dy twips (negative: up).
void MoveByTwips(QWidget* widget, int dx, int dy);
// The inside of a dialog whose outer size is width x height twips (its controls' room, where
// they scroll: common/ScreenFit.h).
void SetDialogSizeTwips(QWidget* dialog, int width, int height);

// The left and top (twips) at which a window stands in the middle of the main window's frame
// area, or of its screen without a main window.
WindowPosition CentredPosition(const QWidget* window);

// The background of a button or text box.
void SetBackground(QWidget* widget, const QColor& colour);
