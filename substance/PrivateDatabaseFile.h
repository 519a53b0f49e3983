// The private one-substance database file: an ordinary *.Q07 (or *.Q06) database with a
// header (date of writing, count 1) and one substance record holding the current
// substance. Values the program does not hold are taken from the open database's record of
// the substance, so the private record matches it except for what the user changed.
#pragma once

#include "engine/Substance.h"
#include "substance/SubstanceFileRecord.h"

#include <ctime>
#include <string>

// "MM-DD-YYYY", the date written into the header's formula field.
std::string PrivateFileDate(const std::tm& date);

// The substance record of a private file: base with every value, name, formula, CAS
// number and structure text the current substance holds written over it, and Number 1.
// Values that are not finite numbers are written as 0.
SubstanceFileRecord BuildPrivateRecord(const SubstanceFileRecord& base, const SubstanceRecord& substance, bool englishNames);

// Writes the current substance as a private database of version 6 or 7 to path (a name
// without a folder goes into the program folder). Refuses the open database's own file;
// writes through a temporary file, so a failed write leaves an existing file as it was.
// Returns false after telling the user why.
bool WritePrivateDatabaseFile(int version, const std::string& path);
