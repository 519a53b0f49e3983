// The open substance database: loading a *.Q07 / *.Q06 file with its index (engine/
// DatabaseIndex.h), and reading one substance record into CurSubstance.
//
// A loaded database file stays open for reading by record number until another load
// succeeds. A load that fails (missing file, header count below 1, a file shorter than its
// count says, a read error) changes nothing: the database that was open stays open with
// its index, paths and version.
#pragma once

#include "substance/SubstanceFileRecord.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the main window shows of the database reader's work; it installs these at start-up.
// Hooks that are not set do nothing.
struct DatabaseReaderHooks {
    std::function<void()> refreshDatabaseDisplay;                     // status text of the loaded database
    std::function<void(const std::string&)> showSubstanceName;        // status-bar panel 2
    std::function<void()> evaluateDataSituation;                      // data-situation check and traffic light
    std::function<void(const std::string&)> showDatabaseFileName;     // database box of the selection window
    // Before another database or substance takes over and the working windows close: rows of
    // experimental data that no file holds are offered for saving; false when the user
    // cancels, and then nothing changes.
    std::function<bool()> offerToSaveExpData;
};
extern DatabaseReaderHooks DatabaseHooks;

// The answer of DatabaseHooks.offerToSaveExpData; true when it is not set.
bool ExpDataMayGo();

// Opens database file path of version 6 or 7 and builds its index. A path without a folder
// is sought in the program folder. notFound: no such file, or a header count below 1;
// failed: the file cannot be read or is shorter than its count says. Either way nothing
// changes. On success SubstCount, the index, DbVersion, DbLoaded and DbFileQ06/DbFileQ07
// are set.
void LoadDatabaseFile(int version, const std::string& path, bool& notFound, bool& failed);

// The index tables of a database file, elements 1..count (element 0 unused).
struct DatabaseCatalog {
    std::vector<int16_t> numbers;
    std::vector<std::string> formulas;
    std::vector<std::string> names;      // name list of the current language
    std::vector<std::string> casNumbers;
};

// Reads the index of database file path without making it the open database (the project
// preview); the flags as for LoadDatabaseFile, and catalog is changed only on success.
void ReadDatabaseCatalog(int version, const std::string& path, DatabaseCatalog& catalog, bool& notFound,
                         bool& failed);

// Makes substance index (1..SubstCount) of the open database the current substance, shows
// its name and evaluates the data situation. Index 0 does nothing. failed is true when the
// substance has no critical temperature or pressure (all other fields are still read), or
// when the record cannot be read (CurSubstance then stays as it was).
void SelectSubstance(int& index, bool& failed);

// Read substance record index + 1 of the open database into CurSubstance, by the layout of
// version 7 or 6; failed as for SelectSubstance.
void ReadSubstanceRecordQ07(int16_t index, bool& failed);
void ReadSubstanceRecordQ06(int16_t index, bool& failed);

// Decodes one substance record into CurSubstance, VcExp, CpAvailable and VpEqCode:
// M, Tc and Pc kept to 4 decimals, limits rounded half to even into 16 bits (0 outside),
// non-finite values taken as 0, the August pair computed from Tb, Tc and Pc, the second
// Watson point when it lies within 2 K of Tb, the correlated vapour-pressure blocks of the
// substance before cleared. critDataMissing when Tc or Pc is below 1e-6.
void DecodeSubstanceRecord(int version, const SubstanceFileRecord& record, bool& critDataMissing);

// Reads substance index (1..SubstCount) of the open database as stored; false when no
// database is open or the record cannot be read.
bool ReadOpenDatabaseRecord(int index, SubstanceFileRecord& record);
// Full path and version of the open database file; empty and 0 when none is open.
std::string OpenDatabasePath();
int OpenDatabaseVersion();
// Closes the open database file (at the end of the program); the index stays as it is.
void CloseDatabaseFile();
