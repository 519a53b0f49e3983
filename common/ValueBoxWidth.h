// Boxes that show a number are wide enough for the longest text the number's format can
// write: a box too narrow scrolls its text and shows only the end of the number, which reads
// as another number.
#pragma once

#include <QString>

class QLineEdit;

// The widest text of the general number format of a Single (Str, CStr): sign, seven digits,
// point and a two-digit exponent.
inline const QString WidestSingleText = QStringLiteral("-8.888888E-88");

// Gives box at least the width that shows text whole with its font and style: the text, the
// box's frame and text margins, and the room a line edit keeps free beside its text.
void FitBoxToText(QLineEdit* box, const QString& text = WidestSingleText);
