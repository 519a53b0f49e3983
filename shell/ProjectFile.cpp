/*
 * Writes the current settings to a project text file and brings them back in two stages. Saving
 * takes a snapshot with CurrentProject, formats it and stores it as Cp1252 text. Loading first
 * runs PlanProjectLoad, which reads and checks everything and changes no setting, then
 * ApplyProject, which opens the database, selects the substance and sets the globals. ProjectData
 * is the carrier in both directions, and the line order in FormatProjectText and ParseProjectText
 * must agree. ReadProjectPreview reads only the leading lines and looks up the substance without
 * loading anything.
 */
#include "shell/ProjectFile.h"

#include "engine/Cp1252.h"
#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"
#include "common/FilePaths.h"
#include "shell/ExpDataFile.h"
#include "shell/ProjectDependencies.h"
#include "shell/ProjectValueRules.h"
#include "common/TextFile.h"

#include <QDir>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace {

constexpr const char* CrLf = "\r\n";
constexpr const char* NotPossible = "Execution not possible";
constexpr int ProjectInfoButton = 32;

// Works byte by byte. The detour through unsigned char is needed because toupper is undefined for
// negative char values.
std::string upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Removes blanks only, not tabs; a text of nothing but blanks becomes empty. It undoes the padding
// of the CAS number: "7732-18-5" is written with three blanks to fill 12 characters.
std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Compares the whole string without regard to case, so a caller holding a full path must cut off
// the folder first.
bool isLastSessionName(const std::string& name)
{
    return upper(name) == upper(LastSessionFileName);
}

// Writes the data lines and remembers whether a value was not a finite number.
class LineWriter {
public:
    void text(const std::string& line) { out_ += line + CrLf; }
    void number(double value, Precision precision)
    {
        // A value that is not finite is still appended, but the flag stays down for good, and
        // FormatProjectText then discards the whole text.
        const std::string s = DataNumber(value, precision);
        if (!IsWritableNumber(s))
            finite_ = false;
        text(s);
    }
    void integer(int value) { text(DataInteger(value)); }
    void flag(bool value) { text(DataFlag(value)); }
    bool finite() const { return finite_; }
    const std::string& result() const { return out_; }

private:
    std::string out_;
    bool finite_ = true;
};

// Reads the values of lines 5 onwards in their order, remembering where each stood and how
// it was written, for the message that refuses it.
class ValueReader {
public:
    // Starts at index 4, the fifth line, because the first four are free texts taken over
    // unparsed. The error string is held by reference and must outlive the reader.
    ValueReader(const std::vector<std::string>& lines, std::string& error) : fields_(lines, 4), error_(error) {}

    bool field(std::string& value)
    {
        // Before the push, the size of read_ is the position of the value about to be read. This
        // gives its name even when the file has ended and no line is left to point at.
        const int line = FirstProjectValueLine + static_cast<int>(read_.size());
        if (!fields_.next(value)) {
            error_ = "The file ends before the value \"" + ProjectValueName(line) + "\".";
            return false;
        }
        // Stored before it is parsed, because refuse and lastName describe the last element of
        // read_.
        read_.push_back({static_cast<int>(fields_.lineNumber()), value});
        return true;
    }
    // A whole number: the number read, rounded half to even.
    bool integer(int& value)
    {
        double d = 0;
        if (!real(d))
            return false;
        // Limiting comes before the cast, since converting a double outside the int range is
        // undefined. 2.5 gives 2, 3.5 gives 4, and 1e12 gives 2147483647, which the value rules
        // then judge.
        constexpr double lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
        value = static_cast<int>(std::clamp(std::nearbyint(d), lowest, highest));
        return true;
    }
    bool real(double& value)
    {
        std::string s;
        if (!field(s))
            return false;
        // The finite test is separate so that an infinity or NaN that might parse as a number
        // cannot reach the settings.
        if (!ParseNumberField(s, value) || !std::isfinite(value))
            return refuse("the " + lastName() + " is not a number");
        return true;
    }
    bool single(float& value)
    {
        double d = 0;
        if (!real(d))
            return false;
        bool overflow = false;
        // A number such as 1e39 is a valid double but exceeds the largest float, about 3.4e38, so
        // it is refused with its own message.
        value = CSng(d, overflow);
        return overflow ? refuse("the " + lastName() + " is beyond the single-precision range") : true;
    }
    bool flag(bool& value)
    {
        double d = 0;
        if (!real(d))
            return false;
        // Only -1 counts as true; any other number, 1 included, reads as false.
        value = d == -1;
        return true;
    }
    // Every value read must be one that the program writes.
    bool keepsTheRules(const ProjectData& project)
    {
        // Runs after the last value is in, because a rule receives the whole project. Element i of
        // read_ belongs to value FirstProjectValueLine + i, so each read must push exactly one
        // element. The first refusal ends the check.
        for (std::size_t i = 0; i < read_.size(); ++i) {
            const std::string refusal = ProjectValueRefusal(FirstProjectValueLine + static_cast<int>(i), project);
            if (!refusal.empty())
                return refuse(read_[i], refusal);
        }
        return true;
    }

private:
    struct Field {
        int fileLine;
        std::string text;
    };
    // The value is already in read_, hence the minus 1: after the first read the size is 1 and the
    // result is the name of FirstProjectValueLine.
    std::string lastName() const
    {
        return ProjectValueName(FirstProjectValueLine + static_cast<int>(read_.size()) - 1);
    }
    bool refuse(const std::string& why) { return refuse(read_.back(), why); }
    // Returns false in every case, so that a reading method can set the message and fail in one
    // return statement.
    bool refuse(const Field& field, const std::string& why)
    {
        error_ = "Line " + std::to_string(field.fileLine) + " holds " + ReadableExcerpt(field.text) + ": " + why + ".";
        return false;
    }

    FieldReader fields_;
    std::string& error_;
    std::vector<Field> read_;
};

std::string openDatabasePath()
{
    if (DbVersion == 6)
        return DbFileQ06;
    if (DbVersion == 7)
        return DbFileQ07;
    return {};
}

bool anyDatabaseOpen()
{
    return DbLoaded && !(DbFileQ06.empty() && DbFileQ07.empty());
}

// Entry 0 is skipped because substances count from 1, which leaves 0 free to mean not found. The
// number searched for must already be trimmed; with duplicates the first one wins.
int findInCatalog(const DatabaseCatalog& catalog, const std::string& cas)
{
    for (std::size_t i = 1; i < catalog.casNumbers.size(); ++i)
        if (trimmed(catalog.casNumbers[i]) == cas)
            return static_cast<int>(i);
    return 0;
}

void showCannotLoad(const std::string& path, const std::string& reason)
{
    Ui().message("The project " + path + " cannot be loaded:" + CrLf + reason, NotPossible, MsgIcon::Critical);
}

// Copies without checking and relies on ParseProjectText having applied the value rules. The
// energy factor is taken as stored, not recomputed from the energy unit.
void setCommonValues(const ProjectData& p)
{
    IsoT = p.isoT;
    IsoP = p.isoP;
    IsoV = p.isoV;
    EnergyFactor = p.energyFactor;
    VolumeUnit = p.volumeUnit;
    EnergyUnit = p.energyUnit;
    OptCurveTpRestricted = p.curveTpRestricted;
    PointsPerCurve = p.pointsPerCurve;
    CsvSeparator = p.csvSeparator;
    VpEqNo = p.vpEqNo;
    // The code is derived from the number and is not in the file; the two must be set together.
    VpEqCode = VpEqCodeOfNumber(p.vpEqNo);
    // A negative equation number from the file becomes 0, so that EosNo can serve as an index.
    EosNo = p.eosNo < 0 ? 0 : p.eosNo;
    CpIdForm = p.cpIdForm;
    DhvMethod = p.dhvMethod;
    WatsonExponent = p.watsonExponent;
    GlobalConcept = p.globalConcept;
    RefMode = p.refMode;
    RefH = p.refH;
    RefS = p.refS;
    RefT = p.refT;
    RefP = p.refP;
    AmbientT = p.ambientT;
    AmbientP = p.ambientP;
    ProcessLine.RangeVar = p.rangeVar;
    FitYColumn = p.fitYColumn;
    OptSaveIsoValues = p.saveIsoValues;
}

} // namespace

ProjectData CurrentProject(const std::string& date)
{
    ProjectData p;
    p.date = date;
    p.comment = ProjectComment;
    p.dbPath = openDatabasePath();
    // Only the name is kept, so a project and its data file can move to another folder together.
    // SaveProjectFile puts the full path back for the last session.
    p.expDataName = FileNameOfPath(ExpDataFile);
    p.expDataCount = SavedExpDataCount(); // the count goes with the file that holds the rows
    p.casNo = CurSubstance.CasNo;
    // Zeros stand in when the values are not to be saved. Loading copies them like any others, so
    // IsoT, IsoP and IsoV are then 0.
    p.isoT = OptSaveIsoValues ? IsoT : 0;
    p.isoP = OptSaveIsoValues ? IsoP : 0;
    p.isoV = OptSaveIsoValues ? IsoV : 0;
    p.energyFactor = EnergyFactor;
    p.volumeUnit = VolumeUnit;
    p.energyUnit = EnergyUnit;
    p.curveTpRestricted = OptCurveTpRestricted;
    p.pointsPerCurve = PointsPerCurve;
    p.csvSeparator = CsvSeparator;
    p.vpEqNo = VpEqNo;
    p.eosNo = EosNo;
    p.cpIdForm = CpIdForm;
    p.dhvMethod = DhvMethod;
    p.watsonExponent = WatsonExponent;
    p.globalConcept = GlobalConcept;
    p.refMode = RefMode;
    p.refH = RefH;
    p.refS = RefS;
    p.refT = RefT;
    p.refP = RefP;
    p.ambientT = AmbientT;
    p.ambientP = AmbientP;
    p.rangeVar = ProcessLine.RangeVar;
    p.fitYColumn = FitYColumn;
    p.saveIsoValues = OptSaveIsoValues;
    return p;
}

// Produces 34 lines: four texts, 27 values and three spare zeros. A value inserted or moved here
// needs the same change in ParseProjectText and in the numbering behind ProjectValueName. On
// failure the caller's text is left as it was.
bool FormatProjectText(const ProjectData& p, std::string& text, std::string& error)
{
    LineWriter w;
    w.text(p.date);
    w.text(p.comment);
    w.text(p.dbPath);
    w.text(p.expDataName);
    w.text(TextInteger(p.expDataCount));
    w.text(Utf8PadRight(p.casNo, 12));
    w.number(p.isoT, Precision::Single);
    w.number(p.isoP, Precision::Single);
    w.number(p.isoV, Precision::Single);
    w.number(p.energyFactor, Precision::Double);
    w.integer(p.volumeUnit);
    w.integer(p.energyUnit);
    w.flag(p.curveTpRestricted);
    w.integer(p.pointsPerCurve);
    w.text(DataString(p.csvSeparator));
    w.integer(p.vpEqNo);
    w.integer(p.eosNo);
    w.integer(p.cpIdForm);
    w.integer(p.dhvMethod);
    w.number(p.watsonExponent, Precision::Single);
    w.flag(p.globalConcept);
    w.integer(p.refMode);
    w.number(p.refH, Precision::Double);
    w.number(p.refS, Precision::Double);
    w.number(p.refT, Precision::Single);
    w.number(p.refP, Precision::Single);
    w.number(p.ambientT, Precision::Double);
    w.number(p.ambientP, Precision::Double);
    w.integer(p.rangeVar);
    w.integer(p.fitYColumn);
    w.flag(p.saveIsoValues);
    // The parser insists on these three numbers, so a file without them is refused as ending too
    // early.
    for (int spare = 0; spare < 3; ++spare)
        w.number(0.0, Precision::Single);
    if (!w.finite()) {
        error = "A value of the project is not a finite number.";
        return false;
    }
    text = w.result();
    return true;
}

bool ParseProjectText(const std::string& text, ProjectData& project, std::string& error)
{
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.size() < 4) {
        error = "The file ends before the data-file line.";
        return false;
    }
    // Filled locally and copied out at the end, so a refused file leaves the caller's project
    // unchanged.
    ProjectData p;
    p.date = lines[0];
    p.comment = lines[1];
    p.dbPath = lines[2];
    p.expDataName = lines[3];

    ValueReader r(lines, error);
    std::string separator;
    double spare = 0;
    // The chain runs from left to right and stops at the first failure, so the error names the
    // first bad value and the following ones are not read. The order is that of the file.
    const bool read = r.integer(p.expDataCount) && r.field(p.casNo)
        && r.single(p.isoT) && r.single(p.isoP) && r.single(p.isoV)
        && r.real(p.energyFactor) && r.integer(p.volumeUnit) && r.integer(p.energyUnit)
        && r.flag(p.curveTpRestricted) && r.integer(p.pointsPerCurve) && r.field(separator)
        && r.integer(p.vpEqNo) && r.integer(p.eosNo) && r.integer(p.cpIdForm) && r.integer(p.dhvMethod)
        && r.single(p.watsonExponent) && r.flag(p.globalConcept) && r.integer(p.refMode)
        && r.real(p.refH) && r.real(p.refS) && r.single(p.refT) && r.single(p.refP)
        && r.real(p.ambientT) && r.real(p.ambientP)
        && r.integer(p.rangeVar) && r.integer(p.fitYColumn) && r.flag(p.saveIsoValues)
        && r.real(spare) && r.real(spare) && r.real(spare);
    if (!read || !r.keepsTheRules(p))
        return false;
    p.casNo = trimmed(p.casNo);
    // One character is kept: ";x" becomes ";". An empty field is taken as a blank, so the
    // separator is never empty.
    p.csvSeparator = separator.empty() ? std::string(" ") : Utf8Left(separator, 1);
    project = p;
    return true;
}

// The version is the last digit of the path: "data.Q07" gives 7. An empty path or one ending in
// another character gives 0, which PlanProjectLoad treats like the old versions.
int DatabaseVersionOfPath(const std::string& dbPath)
{
    if (dbPath.empty())
        return 0;
    const char last = dbPath.back();
    return std::isdigit(static_cast<unsigned char>(last)) ? last - '0' : 0;
}

std::string VpEqCodeOfNumber(int vpEqNo)
{
    static const std::string codes = "ALP.AHP.FRO.WAG.AUG.KFW.KFR.THO";
    if (vpEqNo <= 0 || vpEqNo > 8)
        return "<>";
    // Each code takes three letters and a dot, so code n starts at 4n - 4: number 6 starts at 20
    // and gives "KFW".
    return codes.substr(4 * vpEqNo - 4, 3);
}

std::string ResolveProjectPath(const std::string& path)
{
    if (HasFolderPart(path))
        return WithForwardSlashes(path);
    const std::string programFolder = Ui().programFolder();
    const std::string found = FindStoredFile(path, {programFolder, DataFolder()});
    // When nothing is found, the path where the file would be expected is returned, so that the
    // later read error can name a full path.
    return found.empty() ? JoinPath(isLastSessionName(path) ? DataFolder() : programFolder, path) : found;
}

// Unlike the other two lookups it returns an empty string when nothing is found, and its callers
// test for that.
std::string ResolveDatabasePath(const std::string& dbPath)
{
    return FindStoredFile(dbPath, {Ui().programFolder()});
}

std::string ResolveProjectDataFile(const std::string& name, const std::string& projectPath)
{
    const std::string found =
        FindStoredFile(name, {FolderOfPath(WithForwardSlashes(projectPath)), QDir::currentPath().toStdString()});
    // The bare name goes back when the search fails, leaving it to the data loader to deal with
    // the missing file.
    return found.empty() ? name : found;
}

bool SaveProjectFile(const std::string& path)
{
    std::string fullPath;
    // Only a bare name counts as the last session. The same name with a folder in front is saved
    // like an ordinary project, with the comment question.
    const bool lastSession = !HasFolderPart(path) && isLastSessionName(path);
    if (lastSession) {
        fullPath = JoinPath(DataFolder(), path);
    } else {
        std::string answer;
        if (!Ui().inputBox(std::string("Input text for comment text") + CrLf + "<Cancel> = No Comment",
                           " File comment (optional) ", ProjectComment, answer))
            answer.clear();
        // The global comment changes before the file is written, so it keeps the new text even
        // when the save fails.
        ProjectComment = answer;
        fullPath = HasFolderPart(path) ? WithForwardSlashes(path) : JoinPath(ProjectPath, path);
    }
    if (ProjectComment.empty())
        ProjectComment = "<>";

    // Must follow the comment handling above, because the snapshot copies ProjectComment.
    ProjectData project = CurrentProject(ShortDateText(Today()));
    if (lastSession)
        project.expDataName = ExpDataFile; // found again wherever the data file lies
    std::string text, error;
    // A formatting failure skips the write, so an existing file is not touched. Both steps report
    // through the same error string.
    const bool written = FormatProjectText(project, text, error) && SaveCp1252File(fullPath, text, error);
    if (!written)
        Ui().message(error, "Error occured during saving the project file", MsgIcon::Critical);
    return written;
}

// The plan may be used only when the result is true; after a failure it can be partly filled.
// Messages are shown here, so the caller need not report again.
bool PlanProjectLoad(const std::string& path, ProjectLoadPlan& plan)
{
    const std::string fullPath = ResolveProjectPath(path);
    std::string text, error;
    ProjectData data;
    if (!ReadCp1252File(fullPath, text, error) || !ParseProjectText(text, data, error)) {
        showCannotLoad(fullPath, error);
        return false;
    }

    plan = ProjectLoadPlan{};
    plan.data = data;
    plan.lastSession = isLastSessionName(FileNameOfPath(fullPath));

    DatabaseCatalog catalog;
    const int version = DatabaseVersionOfPath(data.dbPath);
    // Projects naming a database of version 5 or lower, or none at all, are matched against the
    // database already open.
    bool useOpenDatabase = version <= 5;
    if (!useOpenDatabase) {
        const std::string dbPath = ResolveDatabasePath(data.dbPath);
        // The catalog is read without opening the database, so a project that fails a later check
        // leaves the open one in place.
        if (!dbPath.empty() && ProjectDeps().readDatabaseCatalog(version, dbPath, catalog)) {
            plan.openDatabase = true;
            plan.databaseVersion = version;
            plan.databasePath = dbPath;
        } else if (!anyDatabaseOpen()) {
            Ui().message("Database of the project " + data.dbPath + " not found in the ORVA directory ", NotPossible,
                         MsgIcon::Critical);
            return false;
        } else {
            Ui().message("Database of the project " + data.dbPath
                             + " not found in the ORVA directory or empty resp." + CrLf + CrLf
                             + "The currently loaded database will continue to be used.",
                         "Note", MsgIcon::Exclamation);
            useOpenDatabase = true;
        }
    }
    if (useOpenDatabase) {
        catalog.casNumbers = SubstCasNumbers;
        catalog.names = SubstNames;
        // One more than the substance count, for the unused entry 0: with 3 substances entries 0
        // to 3 stay, and leftovers beyond them cannot match.
        const std::size_t count = static_cast<std::size_t>(std::max(SubstCount, 0)) + 1;
        if (catalog.casNumbers.size() > count)
            catalog.casNumbers.resize(count);
    }
    // Checked before anything is applied, since ApplyProject looks the substance up again without
    // testing the result.
    if (findInCatalog(catalog, data.casNo) == 0) {
        showCannotLoad(fullPath, "The substance " + data.casNo + " is not in the database "
                                     + FileNameOfPath(plan.openDatabase ? plan.databasePath : openDatabasePath())
                                     + ".");
        return false;
    }
    return true;
}

// Expects a plan that PlanProjectLoad accepted. Opening the database is the only step that can
// make it fail, and it comes first, before a substance or setting is changed.
bool ApplyProject(const ProjectLoadPlan& plan, std::string& expDataName, int& dbVersion)
{
    if (plan.openDatabase) {
        bool notFound = false, failed = false;
        ProjectDeps().loadDatabaseFile(plan.databaseVersion, plan.databasePath, notFound, failed);
        if (notFound || failed) {
            Ui().message("Database of the project " + plan.databasePath + " cannot be opened.", NotPossible,
                         MsgIcon::Critical);
            return false;
        }
        // The globals follow only after the database has opened, so after a failure they still
        // name the previous one.
        DbLoaded = true;
        (plan.databaseVersion == 6 ? DbFileQ06 : DbFileQ07) = plan.databasePath;
        DbVersion = plan.databaseVersion;
    }
    dbVersion = DbVersion;

    std::string cas = plan.data.casNo;
    int index = FindSubstanceByCAS(cas);
    CurSubstIndex = index;
    bool failed = false;
    ProjectDeps().selectSubstance(index, failed); // a substance without critical data still loads
    if (VpEqNo > 5)
        ProjectDeps().estimateVaporPressureCoefficients(VpEqNo, static_cast<float>(CurSubstance.Tc),
                                                       static_cast<float>(CurSubstance.Pc), CurSubstance.Tb);
    // Comes after the substance selection, so that the project's own values have the last word
    // over what the selection left in the settings.
    setCommonValues(plan.data);
    // The comment goes with the project loaded, whichever way; the last session keeps the
    // comment of the project worked on.
    if (!plan.lastSession)
        ProjectComment = plan.data.comment;
    IsLastSession = plan.lastSession;
    // The data file is only named here; loading its rows is left to the caller, who can resolve
    // the name against the project's folder.
    expDataName = plan.data.expDataName;
    Ui().enableToolbarButton(ProjectInfoButton, true);
    return true;
}

void LoadProjectFile(const std::string& path, std::string& expDataName, int& dbVersion, bool& ok)
{
    ProjectLoadPlan plan;
    // The second stage runs only when the first succeeded; a refused plan leaves the expDataName
    // and dbVersion of the caller untouched.
    ok = PlanProjectLoad(path, plan) && ApplyProject(plan, expDataName, dbVersion);
}

// Replaces path by the resolved one, even on failure. It checks far less than a load does, so a
// file that previews well can still be refused by ParseProjectText. When false is returned, the
// preview keeps the fields filled up to that point.
bool ReadProjectPreview(std::string& path, ProjectPreview& preview)
{
    preview = ProjectPreview{};
    path = ResolveProjectPath(path);
    std::string text, error;
    if (!ReadCp1252File(path, text, error)) {
        Ui().message(error, "ERROR", MsgIcon::Critical);
        return false;
    }
    const std::vector<std::string> lines = SplitLines(text);
    // Gives an empty string for a line the file does not have, so a short file needs no length
    // check here.
    auto line = [&lines](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
    preview.date = line(0);
    preview.comment = line(1);
    preview.dbPath = line(2);
    preview.dbVersion = DatabaseVersionOfPath(preview.dbPath);
    if (preview.dbVersion < 6) {
        preview.substFound = false;
        Ui().message(std::string("Databases *.Q04 and *.Q05 are not longer supported.") + CrLf
                         + "(Change the name to *.Q07 in the project file)",
                     NotPossible, MsgIcon::Critical);
        return false;
    }
    DatabaseCatalog catalog;
    const std::string dbPath = ResolveDatabasePath(preview.dbPath);
    preview.dbFound = !dbPath.empty() && ProjectDeps().readDatabaseCatalog(preview.dbVersion, dbPath, catalog);
    if (path.empty() || path.back() != '6') {
        Ui().message("Only *.QC6 projects are supported.", NotPossible, MsgIcon::Critical);
        return false;
    }
    preview.expDataName = line(3);
    FieldReader fields(lines, 4);
    std::string countText, cas;
    fields.next(countText);
    fields.next(cas);
    // The count matters only when a data file is named; without one, an unreadable count is
    // ignored.
    if (!preview.expDataName.empty() && !ParseIntegerField(countText, preview.expDataCount)) {
        Ui().message("The number of exper. data is not valid: " + ReadableExcerpt(countText), "ERROR",
                     MsgIcon::Critical);
        return false;
    }
    cas = trimmed(cas);
    preview.substanceText = cas;
    if (preview.dbFound) {
        const int index = findInCatalog(catalog, cas);
        // The name list may be shorter than the list of CAS numbers, so the index is tested before
        // use; a missing name leaves just the number in brackets. A hit reads like "Water
        // (7732-18-5)".
        preview.substFound = index > 0;
        preview.substanceText = index > 0
            ? trimmed(index < static_cast<int>(catalog.names.size()) ? catalog.names[index] : std::string())
                + "  (" + cas + ")"
            : cas + " (substance is not available in the present database)";
    }
    return true;
}
