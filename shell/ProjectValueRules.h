// The values that the program itself writes on the lines of a project file (5 to 34): what
// its windows let the user choose or type, and what its own arithmetic makes of that. A
// project that holds anything else was not written by the program, and its value would
// reach that arithmetic unchecked (an energy factor of 1E308 overflows every axis range):
// the loader refuses such a file before it changes anything.
#pragma once

#include <string>

struct ProjectData;

constexpr int FirstProjectValueLine = 5;
constexpr int LastProjectValueLine = 34;

// How the value of a line is named in messages ("energy factor").
std::string ProjectValueName(int line);

// Why the value that line holds in project is not one the program writes, as the text
// after "Line 10 holds 1E308: " ("the volume unit must be ..."); "" when it is one. The
// energy factor (line 10) must be the one of the energy unit of line 12. The Watson exponent
// and the reference enthalpy and entropy take every number, as their boxes do; the flags
// (lines 13, 21, 31) take every number (-1 is True), the three spare values (32 to 34) are
// ignored, and the text lines (6, the CAS number, and 15, the separator) have no rule here.
std::string ProjectValueRefusal(int line, const ProjectData& project);
