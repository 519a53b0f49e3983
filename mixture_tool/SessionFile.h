// Session files *.BN2: the start option, the tool last opened, the mixture inputs, the unit
// converter's choices and the last formula, one value per line, CR LF, Windows-1252.
//
//   1 RestoreOption           print form      7 MixtureKind            print form
//   2 date "dd.mm.yy"         text            then per component i = 1..N: formula (text),
//   3 ToolMode                print form        molar mass, density (write form), 0, 0, 0, 0
//   4 ComponentCount N        print form      8 + 7N CurrentQuantity   write form
//   5 MixtureVolume cm^3      print form      then CurrentUnit(1..34)  print form
//   6 PercentMode -1/0        print form      43 + 7N MolarMassFormula (" " when empty)
//
// Fields end at a comma or a line end; a text field that begins with a double quote runs to
// the closing quote on its line. Texts that hold a comma, a quote or outer blanks are written
// quoted.
#pragma once

#include <QDate>

#include <string>
#include <vector>

namespace Bench9 {

// The session text of the program-wide values, as WriteSessionFile writes it. An empty
// MolarMassFormula becomes one blank, in the program-wide value too.
std::string SessionText(const QDate& today);

// Writes the session through a temporary file; "" or the error text.
std::string WriteSessionFile(const std::string& path, const QDate& today = QDate::currentDate());

// What reading a session file found.
struct SessionReport {
    bool readable = false;   // the file could be opened
    bool complete = false;   // it holds every line, the last one ended
    int endLine = 0;         // when it is not complete: the first line missing or cut short
    // Fields that could not be read at all (a quote left open, text where a number belongs)
    // and whole numbers out of their range (a component count of -5), as "line N: text" with
    // the text shown readable.
    std::vector<std::string> unreadable;
};

// Reads a session file into the program-wide values: only RestoreOption when optionsOnly.
// A file that ends early changes nothing. Otherwise every value is checked on its own: a field
// that is missing, not a number or out of range leaves its value as it was. A component count
// out of range leaves as many component blocks as the file's length holds.
SessionReport ReadSessionFile(const std::string& path, bool optionsOnly);

// The message a read deserves, "" for none: a file that ends early, fields that could not be
// read. Its length is bounded whatever the file holds.
std::string SessionReadMessage(const std::string& path, const SessionReport& report);

// Tool modes that a menu can set: 0, 1, 3 and the mixture conversions 21, 22, 23, 25, 26.
bool IsToolMode(int mode);

} // namespace Bench9
