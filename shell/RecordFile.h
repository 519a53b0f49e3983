// The calculation record file: a dated name YYMMDDnn.CSV in the program's data folder and
// the record of the result window written as character-separated values for spreadsheets.
//
// Layout (CR LF lines, Windows-1252): a title line with the date (mm-dd-yyyy), the substance,
// the model summary, the units of T, p, B and v, the units of the energy functions (left out
// for the bases divided by R and by R T), an empty line, the titles of the columns in use,
// then one line per entry. Every title and value is followed by the separator; values use the
// locale's decimal separator.
#pragma once

#include "shell/ProjectDependencies.h"

#include <QDate>

#include <array>
#include <string>
#include <vector>

// The 42 column titles in the order of the state values.
extern const std::array<std::string, ProtocolQuantityCount> RecordColumnTitles;

// Everything a record file shows besides its entries.
struct RecordHead {
    QDate date;
    std::string substance;
    std::string modelSummary;
    int volumeUnit = 0;
    int energyUnit = 0;
    std::string separator = ";";
    char decimalSeparator = '.';
};

// The file text of entries 1..count of entries (element 0 unused). A column is written when
// any of its values is not 0.
std::string RecordFileText(const RecordHead& head, const std::vector<std::array<float, ProtocolQuantityCount>>& entries,
                           int count);

// A record-file name of today not yet present in the data folder: YYMMDD, a counter 01..99,
// ".CSV". Makes the program folder the current folder. When all 99 names exist it says so and
// returns "".
std::string MakeCsvFileName();

// Writes entries 1..ProtocolCount of ProtocolRecords to RecordFileName (a name without folder
// is completed with the data folder, and RecordFileName keeps the completed path). A failure
// is shown and returns false; the entries stay as they are either way.
bool WriteRecordFile();
