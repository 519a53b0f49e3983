// Point files *.XY (also read as *.LRG): the program's text exchange format for tables of
// x-y points, written by the x-y point editor, the experimental-data editor (T-y pairs) and
// the 2D window's curve export, read by the x-y point editor.
//
// Layout (Windows-1252, every line ended by CR LF): line 1 a free comment, never read as
// numbers; then one point a line: x, the separator, y, and optionally further values joined
// by the same separator. Numbers in the form .0000000E+00 (seven digits, "." whatever the
// locale). No count, units or inactive flags are stored.
//
// The reader takes CR, CR LF or LF as a line end, finds the separator in the first data
// line (TAB over ";" over "," over blank), skips empty lines and reads x and y as the
// leading numbers of the first two fields, with "," read as "."; an empty x field reads as 0,
// and a line whose fields do not begin with numbers refuses the file.
#pragma once

#include "diagram2d/XYPoint.h"

#include <string>
#include <vector>

// One number field: the single-precision value as .0000000E+00 ("-.2500000E-02").
std::string XYNumberField(float value);

// The comment line as written: CR and LF become blanks, so that it stays line 1.
std::string XYCommentLine(const std::string& comment);

// One data line with its CR LF: the fields joined by separator.
std::string XYDataLine(const std::vector<float>& values, const std::string& separator);

// A whole file: the comment line, then x and y of the active points 1..count of points.
std::string XYFileText(const std::string& comment, const std::vector<XYPoint>& points, int count,
                       const std::string& separator);

// Writes text (UTF-8) as Windows-1252, replacing path only when the whole file was written;
// false with the reason otherwise (the old file stays as it was).
bool WriteXYFile(const std::string& path, const std::string& text, std::string& error);
