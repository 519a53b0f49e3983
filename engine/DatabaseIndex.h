// The index of the open substance database: one entry per substance record, in database
// order, filled by the database reader and read by the shell and the substance look-up.
//
// The four arrays hold elements 1..SubstCount (element 0 is unused, so that a substance's
// position is its index); SubstCount and DbVersion live with the program-wide data.
// Texts are UTF-8, trimmed of the blanks that pad them in the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

extern std::vector<int16_t> SubstNumbers;        // serial number of each substance record
extern std::vector<std::string> SubstFormulas;   // sum formula, at most 12 characters
extern std::vector<std::string> SubstNames;      // name list of the current language ("primary;synonym;...")
extern std::vector<std::string> SubstCasNumbers; // CAS registry number, at most 12 characters

extern std::string DbFileQ06;  // path of the *.Q06 database opened last
extern std::string DbFileQ07;  // path of the *.Q07 database opened last
extern std::string LastDbPath; // full path of the database loaded last, of either version
