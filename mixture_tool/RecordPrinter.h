// Printing the record of results: every copy starts with seven empty lines, then the record
// line by line from the left edge, without wrapping, in Courier New 10 pt (or the closest
// fixed-pitch font); a page that is full continues on the next.
#pragma once

#include <string>
#include <vector>

class QPrinter;

namespace Bench9 {

constexpr int RecordTopLines = 7;

// The lines of one copy split into pages of linesPerPage lines (at least one line a page).
std::vector<std::vector<std::string>> RecordPages(const std::string& text, int linesPerPage);

// Prints the copies the printer asks for; false when the printer cannot be used.
bool PrintRecord(QPrinter& printer, const std::string& text);

} // namespace Bench9
