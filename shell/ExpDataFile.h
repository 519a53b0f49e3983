// Experimental-data files *.BAQ: the rows of ExpData of the current substance with a date,
// a comment and the substance's CAS number and name.
//
// Layout (CR LF lines, Windows-1252): 1 date, 2 comment, 3 CAS number (12 characters) ";"
// display name (107 characters), 4 number of rows n, then six values a row: T (K), p (kPa),
// rho(V), rho(L) (kg/m^3), delta(LV)h (kJ/kmol), cp (kJ/(kmol K)). The reader also takes five
// values a row (without cp) and values separated by commas.
#pragma once

#include "engine/ProgramData.h"

#include <string>
#include <vector>

// The remembered name (without folder) of the data file, preselected by the own file dialog.
extern std::string ExpDataFileTitle;

// The content of a data file.
struct ExpDataFileContent {
    std::string date;
    std::string comment;
    std::string casNo;      // trimmed text before the first ";" of line 3 (the whole line without ";")
    std::string substance;  // trimmed text behind it
    std::vector<ExpDataRec> rows; // in file order (from index 0), all active
    int valuesPerRow = 6;
};

// The file text of rows (in order) for substance casNo / name.
bool FormatExpDataText(const std::string& date, const std::string& comment, const std::string& casNo,
                       const std::string& name, const std::vector<ExpDataRec>& rows, std::string& text,
                       std::string& error);
// Reads and checks a whole data file: 1 to 32767 rows, all values numbers, five or six
// values a row and exactly that many values.
bool ParseExpDataText(const std::string& text, ExpDataFileContent& content, std::string& error);

// Writes rows 1..ExpDataCount of the current substance (CurSubstIndex) to path, replacing an
// old file only when the new one is complete. Shows a failure ("Error when writing BAQ
// file") and returns false.
bool WriteExperDataFile(const std::string& path);

// Reads data file path (a name without folder lies in the current folder) and, after the
// checks of its substance, replaces the rows of ExpData with its rows or (join) appends
// them. ok is true when rows were taken. A file that cannot be read is reported and changes
// nothing; so does a "No" to a question.
void LadeBatchFile(const std::string& path, bool& ok, bool join);

// The rows that the data file ExpDataFile holds: none without a file; ExpDataCount while
// the rows are as saved (ExpDataDirty clear), else as many as the file itself holds (none
// when it cannot be read).
int SavedExpDataCount();

// Lines 1 to 4 of a data file for a preview.
struct ExpDataHeader {
    std::string date, casNo, substanceText;
    int count = 0;
    bool countKnown = false; // the substance is in the open database and the count was read
};
// path receives the completed path (a name without folder lies in the program folder);
// comment receives line 2. false after a message ("ERROR") when the file cannot be read.
bool ReadExperDataHeader(std::string& path, ExpDataHeader& header, std::string& comment);
