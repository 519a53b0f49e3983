// Project files *.QC6 and the automatic last session "ORVALastSession.QC6": the 34-line
// format, its writer, its reader and the short reader of the file dialog's preview.
//
// A project records the open database, the current substance (by CAS number), the name of
// its experimental-data file, the model choice, the unit settings, the reference and ambient
// state, a few drawing and calculation options and a comment. Lines end with CR LF; text
// lines hold values as shown, data lines numbers with "." as decimal point, strings in
// double quotes and flags as -1 / 0. Files are Windows-1252.
//
// Loading reads and checks the whole file and the project's database first and changes the
// program's state only when everything can be applied.
#pragma once

#include <string>

constexpr const char* LastSessionFileName = "ORVALastSession.QC6";
constexpr int ProjectLineCount = 34;

// The values of one project file, in the order of its lines.
struct ProjectData {
    std::string date;         // 1, as written; ignored when read
    std::string comment;      // 2
    std::string dbPath;       // 3, full path of the database
    std::string expDataName;  // 4, data-file name without folder, "" for none
    int expDataCount = 0;     // 5
    std::string casNo;        // 6, trimmed when read
    float isoT = 0, isoP = 0, isoV = 0;   // 7..9 (0 unless the iso values are kept)
    double energyFactor = 1;  // 10
    int volumeUnit = 0;       // 11, 0..2
    int energyUnit = 0;       // 12, 0..3
    bool curveTpRestricted = true; // 13
    int pointsPerCurve = 500; // 14
    std::string csvSeparator = ";"; // 15, one character
    int vpEqNo = 0;           // 16, 0..8
    int eosNo = -1;           // 17, -1..16 (-1 none)
    int cpIdForm = 0;         // 18, 0..2
    int dhvMethod = 0;        // 19, 0..7
    float watsonExponent = 0; // 20
    bool globalConcept = true; // 21
    int refMode = 1;          // 22, 1, 2 or 10
    double refH = 0, refS = 0; // 23, 24
    float refT = 298.15f, refP = 0; // 25, 26
    double ambientT = 298.15, ambientP = 101.325; // 27, 28
    int rangeVar = 0;         // 29, 0 or 1
    int fitYColumn = 1;       // 30, 1..5
    bool saveIsoValues = false; // 31
};

// The project of the program's current state (comment ProjectComment, database by DbVersion).
ProjectData CurrentProject(const std::string& date);
// The file text (UTF-8, CR LF lines); false with a reason when a value cannot be written
// (not a finite number).
bool FormatProjectText(const ProjectData& project, std::string& text, std::string& error);
// Reads and checks every value of a project text; false with a reason when the file ends
// early or a value is not a number or not one the program writes (ProjectValueRules.h).
bool ParseProjectText(const std::string& text, ProjectData& project, std::string& error);

// The database version that a project's database path names: its last character as a digit,
// 0 when it is none.
int DatabaseVersionOfPath(const std::string& dbPath);
// The three-letter code of vapour-pressure equation n: "ALP", "AHP", "FRO", "WAG", "AUG",
// "KFW", "KFR", "THO" for 1..8, "<>" for 0 or less.
std::string VpEqCodeOfNumber(int vpEqNo);
// The full path of a project path: a name without a folder lies in the program folder (the
// last session in the folder it is saved to).
std::string ResolveProjectPath(const std::string& path);
// The database file a project's line 3 names on this machine: the path itself, else its
// name in the program folder; "" when neither is a regular file.
std::string ResolveDatabasePath(const std::string& dbPath);

// The experimental-data file that a project names (line 4, a name without folder): found in
// the project's folder, then in the current folder; the name itself when neither holds it.
std::string ResolveProjectDataFile(const std::string& name, const std::string& projectPath);

// Writes the current state as a project. The bare name "ORVALastSession.QC6" is the last
// session: it goes into the program's data folder, no comment is asked and it names its
// experimental-data file by the full path (a project by the name alone). Any other path
// asks for the comment first; a name without a folder lies in ProjectPath. The old file is
// replaced only when the new one is complete; a failure is shown and returns false.
bool SaveProjectFile(const std::string& path);

// Reads project path and, when every value, its database and its substance are good,
// applies it: opens its database (or keeps the open one after a note when it is missing),
// selects its substance and sets the saved values and, unless it is the last session, its
// comment. expDataName receives line 4, dbVersion the database version in use. On any
// failure a message tells why and nothing changes.
void LoadProjectFile(const std::string& path, std::string& expDataName, int& dbVersion, bool& ok);

// What a checked project changes, and where.
struct ProjectLoadPlan {
    ProjectData data;
    bool openDatabase = false;   // open databasePath as version databaseVersion
    int databaseVersion = 0;
    std::string databasePath;
    bool lastSession = false;
};
// Reads and checks a project file and its database without changing anything; false after
// a message when it cannot be loaded.
bool PlanProjectLoad(const std::string& path, ProjectLoadPlan& plan);
// Applies a checked plan; false (after a message) only when the database cannot be opened
// after all.
bool ApplyProject(const ProjectLoadPlan& plan, std::string& expDataName, int& dbVersion);

// Lines 1 to 6 of a project for the preview of the own file dialog, read without opening
// its database.
struct ProjectPreview {
    std::string date, comment, dbPath, expDataName, substanceText;
    int dbVersion = 0;
    int expDataCount = 0;
    bool dbFound = false;
    bool substFound = true;
};
// path receives the completed path. Messages: a database below version 6, a file that is
// not a *.QC6 project, a file that cannot be read ("ERROR"); false in those cases.
bool ReadProjectPreview(std::string& path, ProjectPreview& preview);
