// Printing a page text (ExpDataPageLines, XYPageLines) in a fixed-width font: one text line
// a printed line, a new page when the page is full.
#pragma once

#include <QString>

#include <string>
#include <vector>

class QPrinter;

// Prints lines on printer in fontFamily at pointSize (a fixed-width face when the family is
// missing); false when the printer could not be started.
bool PrintTextLines(QPrinter& printer, const std::vector<std::string>& lines, const QString& fontFamily,
                    int pointSize);
