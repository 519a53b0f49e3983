// Placement of the calculation dialogs, whose controls stand at fixed places given in twips
// (1440 per inch) from the top left corner of the dialog's inside.
#pragma once

#include <string>

class QColor;
class QWidget;

// The title bar and borders that a dialog's outer height in twips includes.
constexpr int DialogFrameTwips = 450;

// Places widget at (left, top) with the given size, all in twips of the parent's inside.
void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height);
// Moves widget by dy twips (negative: up).
void MoveByTwips(QWidget* widget, int dx, int dy);
// The inside of a dialog whose outer size is width x height twips.
void SetDialogSizeTwips(QWidget* dialog, int width, int height);

// Moves a dialog to the left and top remembered in WindowPos[key], kept on its screen.
void PlaceDialog(QWidget* dialog, const std::string& key);
// Centres a dialog on its screen.
void CentreDialog(QWidget* dialog);

// The background of a button or text box.
void SetBackground(QWidget* widget, const QColor& colour);
