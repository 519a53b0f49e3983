/*
 * Opens database files, keeps one of them open and decodes its records into CurSubstance. Record 1
 * of a file is the header with the substance count, so substance i is record i + 1.
 * LoadDatabaseFile reads the whole index into local objects and replaces the shared state only
 * when that succeeds; afterwards SelectSubstance fetches single records through the stream that
 * stays open. ReadDatabaseCatalog reads an index the same way without touching the loaded
 * database.
 */
#include "substance/SubstanceDatabase.h"

#include "engine/Cp1252.h"
#include "engine/SubstanceRules.h"
#include "engine/DatabaseIndex.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/SubstanceLookup.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <system_error>

DatabaseReaderHooks DatabaseHooks;

bool ExpDataMayGo()
{
    // Without a hook there is nobody to ask, so the answer is yes.
    return !DatabaseHooks.offerToSaveExpData || DatabaseHooks.offerToSaveExpData();
}

namespace {

struct OpenDatabase {
    std::ifstream file;
    std::string path;
    int version = 0;
    int count = 0;
};

// Null while no database is open. It owns the stream, so replacing or resetting it closes the
// file.
std::unique_ptr<OpenDatabase> openDatabase;

constexpr float Tiny = 1e-6f;              // below this a stored value counts as absent
constexpr double NormalPressureKPa = 101.325;

std::string trimRight(const std::string& s)
{
    const auto end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

std::string trim(const std::string& s)
{
    const auto begin = s.find_first_not_of(' ');
    return begin == std::string::npos ? std::string() : trimRight(s.substr(begin));
}

// Name fields may be filled with bytes 0 instead of blanks.
std::string zerosToBlanks(std::string s)
{
    for (char& c : s)
        if (c == '\0')
            c = ' ';
    return s;
}

const std::string& currentLanguageNames(const SubstanceFileRecord& record)
{
    return EnglishNames ? record.NameEnglish : record.NameGerman;
}

// Returns "" for a path with a folder that is not a regular file. A bare name is left to
// FindProgramFile.
std::string resolveDatabasePath(const std::string& path)
{
    if (path.find('/') == std::string::npos && path.find('\\') == std::string::npos)
        return FindProgramFile(path);
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

bool readRecord(std::ifstream& file, int version, int recordNo, SubstanceFileRecord& record)
{
    const int length = RecordLength(version);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    // A read that failed or hit the end leaves the stream's error flags set, and without clear()
    // later reads through this shared stream would fail too.
    file.clear();
    // recordNo counts from 1, the header, which lies at offset 0.
    file.seekg(static_cast<std::streamoff>(recordNo - 1) * length);
    // On a short read the caller's record stays unchanged.
    if (!file.read(bytes.data(), length))
        return false;
    record = DecodeFileRecord(version, bytes);
    return true;
}

// ---- Decoding of the values block ----

class ValueReader {
public:
    explicit ValueReader(const SubstanceFileRecord& record) : record_(record) {}

    // Value k; a value that is not a finite number counts as absent.
    float value(int k) const { return std::isfinite(record_.V[k]) ? record_.V[k] : 0.0f; }

    // Value k kept to 4 decimal places: Int(v 10^4 + 0.5) / 10^4.
    double fourDecimals(int k) const { return std::floor(double(value(k)) * 1e4 + 0.5) / 1e4; }

    // A validity limit: whole kelvins, halves to the even neighbour; 0 outside 16 bits.
    int16_t limit(int k) const
    {
        // In the default rounding mode 300.5 gives 300 and 301.5 gives 302; 40000 does not fit and
        // gives 0.
        const double rounded = std::nearbyint(double(value(k)));
        const bool fits = rounded >= std::numeric_limits<int16_t>::min() && rounded <= std::numeric_limits<int16_t>::max();
        return fits ? static_cast<int16_t>(rounded) : int16_t(0);
    }

    template <std::size_t N>
    void values(int first, std::array<float, N>& out, std::size_t count = N) const
    {
        for (std::size_t i = 0; i < count; ++i)
            out[i] = value(first + int(i));
    }

private:
    const SubstanceFileRecord& record_;
};

// ln(p/kPa) = A + B / T through (Tb, 101.325 kPa) and (Tc, pc).
AugustBlock augustThroughBoilingAndCriticalPoint(double Tb, double Tc, double Pc)
{
    AugustBlock august;
    // Each of these cases would divide by zero or take the logarithm of a number that has none;
    // the block then keeps its initial values.
    if (Tb == 0 || Tc == 0 || Pc <= 0 || Tb == Tc)
        return august;
    // Subtracting the equation at Tb from that at Tc gives ln(Pc / 101.325) = B (Tb - Tc) / (Tb
    // Tc). With Tb 300, Tc 500 and Pc 1013.25, B is 150000 * 2.3026 / -200 = -1726.9 and A is
    // 6.9209 + 3.4539 = 10.3748.
    const double B = Tb * Tc * std::log(Pc / NormalPressureKPa) / (Tb - Tc);
    const double A = std::log(Pc) - B / Tc;
    const auto a = static_cast<float>(A), b = static_cast<float>(B);
    // Both constants are stored or neither, so that the pair stays consistent.
    if (std::isfinite(a) && std::isfinite(b)) {
        august.A = a;
        august.B = b;
    }
    return august;
}

// Reads the layout that ValueWriter::cp writes: coefficients first, limits at offsets 5 and 6.
void decodeCpBlock(const ValueReader& r, int firstCoefficient, CpBlock& block)
{
    r.values(firstCoefficient, block.C);
    block.TLo = r.limit(firstCoefficient + 5);
    block.THi = r.limit(firstCoefficient + 6);
}

void decodeTexts(int version, const SubstanceFileRecord& record, SubstanceRecord& s)
{
    s.Formula = trimRight(Utf8Left(record.Formula, 12));
    if (version == DbVersionQ07)
        s.Structure = trimRight(record.Structure);
    // Bytes 0 must become blanks before the trimming, which removes blanks only.
    const std::string names = zerosToBlanks(currentLanguageNames(record));
    // Keeps the part before the first ";" and drops the synonyms; the index in SubstNames keeps
    // them.
    s.Name = trimRight(names.substr(0, names.find(';')));
    s.CasNo = trimRight(record.CasNo);
}

void decodeConstants(const ValueReader& r, SubstanceRecord& s)
{
    // Rounding to four places turns 18.01528 into 18.0153.
    s.M = static_cast<float>(r.fourDecimals(1));
    s.Tb = r.value(11);
    s.Ttp = r.value(92);
    s.Ptp = r.value(93);
    // An absent value 94 is replaced by value 92, the one also used for Ttp.
    s.Spare94 = r.value(94) < Tiny ? r.value(92) : r.value(94);
    s.Tc = r.fourDecimals(7);
    s.Pc = r.fourDecimals(8);
    s.RhoC = r.value(9);
    s.Omega = r.value(10);
    s.DHf = r.value(86);
    s.DGf = r.value(88);
    s.S0 = r.value(90);
    // The record holds two Watson reference pairs, 106/107 and 108/109. The second is taken when
    // its temperature lies within 2 of Tb: with Tb 373.15, a value 109 of 372 selects it, while 0
    // selects the first. Tb must therefore be set before this line.
    const bool secondWatsonPoint = std::fabs(s.Tb - r.value(109)) < 2.0f;
    s.WatsonRef = secondWatsonPoint ? std::array<float, 2>{r.value(108), r.value(109)}
                                    : std::array<float, 2>{r.value(106), r.value(107)};
}

void decodeVaporPressureBlocks(const ValueReader& r, SubstanceRecord& s)
{
    auto antoine = [&](int first, AntoineBlock& b) {
        b.A = r.value(first);
        b.B = r.value(first + 1);
        b.C = r.value(first + 2);
        b.TLo = r.limit(first + 3);
        b.THi = r.limit(first + 4);
    };
    antoine(37, s.AntoineLo);
    antoine(43, s.AntoineHi);

    FrostKalkwarfBlock& fk = s.FrostKalkwarf;
    // The order of the pointers is the order of the values in the record, from 25 on; moving one
    // would load a coefficient into the wrong member.
    float* fkValues[] = {&fk.A, &fk.B, &fk.C, &fk.D, &fk.E, &fk.F, &fk.G, &fk.H, &fk.I};
    for (int i = 0; i < 9; ++i)
        *fkValues[i] = r.value(25 + i);
    fk.TLo = r.limit(34);
    fk.THi = r.limit(35);

    WagnerBlock& w = s.Wagner;
    // Exponents n3, n4 and n5 each follow their coefficient in the record, so they are interleaved
    // here too.
    float* wValues[] = {&w.A1, &w.A2, &w.A3, &w.n3, &w.A4, &w.n4, &w.A5, &w.n5, &w.TcStar, &w.pcStar};
    for (int i = 0; i < 10; ++i)
        *wValues[i] = r.value(49 + i);
    w.TLo = r.limit(59);
    w.THi = r.limit(60);

    // Uses Tb, Tc and Pc, so decodeConstants must have run before.
    s.August = augustThroughBoilingAndCriticalPoint(s.Tb, s.Tc, s.Pc);
}

void decodePropertyBlocks(const ValueReader& r, SubstanceRecord& s)
{
    RhoLBlock& rl = s.RhoL;
    float* rlValues[] = {&rl.A, &rl.B, &rl.C, &rl.D, &rl.E, &rl.F, &rl.G, &rl.TcStar};
    for (int i = 0; i < 8; ++i)
        *rlValues[i] = r.value(14 + i);
    rl.TLo = r.limit(22);
    rl.THi = r.limit(23);

    r.values(119, s.RhoS.V, 4);
    s.RhoS.TLo = r.limit(123);
    s.RhoS.THi = r.limit(124);

    DhvBlock& d = s.Dhv;
    float* dValues[] = {&d.A, &d.alpha, &d.beta, &d.C, &d.D, &d.E, &d.TcStar};
    for (int i = 0; i < 7; ++i)
        *dValues[i] = r.value(97 + i);
    d.TLo = r.limit(104);
    d.THi = r.limit(105);

    decodeCpBlock(r, 62, s.CpIdPoly);
    decodeCpBlock(r, 70, s.CpIdSinh);
    // The sinh/cosh characteristic temperature C2 must be positive to be evaluated.
    float& c2 = s.CpIdSinh.C[2];
    // -1500 becomes 1500. A value of 0 becomes 0.1 if C0 is present; if C0 is absent too, it stays
    // 0.
    c2 = std::fabs(c2);
    if (c2 < Tiny && std::fabs(s.CpIdSinh.C[0]) > Tiny)
        c2 = 0.1f;
    decodeCpBlock(r, 78, s.CpL);
    decodeCpBlock(r, 111, s.CpS);
}

// Sets failed in two situations: the record cannot be had (no open database, another version, a
// failed read), and CurSubstance stays as it was; or the record was decoded but lacks critical
// data, and CurSubstance already holds the new substance.
void readSubstanceRecord(int version, int16_t index, bool& failed)
{
    SubstanceFileRecord record;
    if (!openDatabase || openDatabase->version != version || !ReadOpenDatabaseRecord(index, record)) {
        failed = true;
        return;
    }
    DecodeSubstanceRecord(version, record, failed);
}

} // namespace

void DecodeSubstanceRecord(int version, const SubstanceFileRecord& record, bool& critDataMissing)
{
    const ValueReader r(record);
    SubstanceRecord& s = CurSubstance;
    decodeTexts(version, record, s);
    decodeConstants(r, s);
    // Tests the stored values, not the rounded ones. Missing critical data do not stop the
    // decoding; the remaining blocks are still filled.
    critDataMissing = r.value(7) < Tiny || r.value(8) < Tiny;
    VcExp = CriticalVolumeFromDatabase(s);
    decodeVaporPressureBlocks(r, s);
    // The correlated equations belong to the substance they were computed for; the model
    // apply computes them anew for this one when it has the data they need.
    s.FrostKalkwarfVdW = {};
    s.FrostKalkwarfRK = {};
    s.AntoineThompson = {};
    decodePropertyBlocks(r, s);
    // These two judge the finished record, so they come after the blocks have been decoded.
    VpEqCode = PreferredVpEqCode(s);
    CpAvailable = HeatCapacityAvailability(s);
}

void ReadSubstanceRecordQ07(int16_t index, bool& failed)
{
    readSubstanceRecord(DbVersionQ07, index, failed);
}

void ReadSubstanceRecordQ06(int16_t index, bool& failed)
{
    readSubstanceRecord(DbVersionQ06, index, failed);
}

void SelectSubstance(int& index, bool& failed)
{
    // Index 0 means no choice: it changes nothing, not even failed.
    if (index == 0)
        return;
    failed = false;
    if (index < 1 || index > SubstCount) {
        failed = true;
        return;
    }
    // Fits into 16 bits, because index is at most SubstCount, which comes from the header's 16-bit
    // Number.
    const auto record = static_cast<int16_t>(index);
    if (DbVersion == DbVersionQ06)
        ReadSubstanceRecordQ06(record, failed);
    else
        ReadSubstanceRecordQ07(record, failed);
    // The hooks also run when the read reported a failure; only an index out of range returns
    // before them.
    if (DatabaseHooks.showSubstanceName)
        DatabaseHooks.showSubstanceName(CurSubstance.Name);
    if (DatabaseHooks.evaluateDataSituation)
        DatabaseHooks.evaluateDataSituation();
}

namespace {

// Reads the index of an open database file into catalog; the flags as for LoadDatabaseFile.
void readCatalog(std::ifstream& file, int version, std::uintmax_t fileSize, DatabaseCatalog& catalog,
                 bool& notFound, bool& failed)
{
    const int length = RecordLength(version);
    SubstanceFileRecord header;
    // A record length of 0 is refused before anything is read.
    if (length == 0 || !file || !readRecord(file, version, 1, header)) {
        failed = true;
        return;
    }
    // A header that counts no substances is reported as notFound, not as failed.
    if (header.Number < 1) {
        notFound = true;
        return;
    }
    const int count = header.Number;
    // The + 1 is for the header: 3 substances need 4 record lengths. Extra bytes at the end are
    // accepted.
    if (static_cast<std::uintmax_t>(count + 1) * length > fileSize) {
        failed = true; // truncated: fewer records than the header counts
        return;
    }
    // Filled aside and moved at the end, so a failed read leaves catalog unchanged. Element 0
    // stays unused, which makes the index equal to the substance's position.
    DatabaseCatalog read;
    read.numbers.resize(count + 1);
    read.formulas.resize(count + 1);
    read.names.resize(count + 1);
    read.casNumbers.resize(count + 1);
    for (int i = 1; i <= count; ++i) {
        SubstanceFileRecord record;
        if (!readRecord(file, version, i + 1, record)) {
            failed = true;
            return;
        }
        read.formulas[i] = trimRight(Utf8Left(record.Formula, 12));
        read.names[i] = trim(zerosToBlanks(currentLanguageNames(record)));
        read.numbers[i] = record.Number;
        read.casNumbers[i] = trimRight(record.CasNo);
    }
    catalog = std::move(read);
}

// Opens the database file of path for reading; its full path and size, or "" when missing.
std::string openDatabaseFile(const std::string& path, std::ifstream& file, std::uintmax_t& fileSize,
                             bool& failed)
{
    const std::string fullPath = resolveDatabasePath(path);
    if (fullPath.empty())
        return fullPath;
    file.open(fullPath, std::ios::binary);
    std::error_code ec;
    fileSize = std::filesystem::file_size(fullPath, ec);
    // Left untouched when the path was not found, so callers must initialize failed themselves.
    failed = !file || ec;
    return fullPath;
}

} // namespace

void ReadDatabaseCatalog(int version, const std::string& path, DatabaseCatalog& catalog, bool& notFound,
                         bool& failed)
{
    notFound = false;
    failed = false;
    std::ifstream file;
    std::uintmax_t fileSize = 0;
    if (openDatabaseFile(path, file, fileSize, failed).empty()) {
        notFound = true;
        return;
    }
    if (!failed)
        readCatalog(file, version, fileSize, catalog, notFound, failed);
}

void LoadDatabaseFile(int version, const std::string& path, bool& notFound, bool& failed)
{
    notFound = false;
    failed = false;
    // Built aside: until the check for notFound and failed below, the previous database stays open
    // and its index in use.
    auto loaded = std::make_unique<OpenDatabase>();
    std::uintmax_t fileSize = 0;
    const std::string fullPath = openDatabaseFile(path, loaded->file, fileSize, failed);
    if (fullPath.empty()) {
        notFound = true;
        return;
    }
    DatabaseCatalog catalog;
    if (!failed)
        readCatalog(loaded->file, version, fileSize, catalog, notFound, failed);
    if (notFound || failed)
        return;

    // Element 0 of the lists is no substance.
    const int count = static_cast<int>(catalog.numbers.size()) - 1;
    SubstCount = count;
    SubstNumbers = std::move(catalog.numbers);
    SubstFormulas = std::move(catalog.formulas);
    SubstNames = std::move(catalog.names);
    SubstCasNumbers = std::move(catalog.casNumbers);
    // Keeps the resolved path, which OpenDatabasePath returns for comparing files; DbFileQ06 or
    // DbFileQ07 gets the path as the caller gave it.
    loaded->path = fullPath;
    loaded->version = version;
    loaded->count = count;
    // Closes the previous database's file, if there was one.
    openDatabase = std::move(loaded);
    DbVersion = version;
    DbLoaded = true;
    (version == DbVersionQ06 ? DbFileQ06 : DbFileQ07) = path;
    // Called last, so that the display finds the new count, lists and version in place.
    if (DatabaseHooks.refreshDatabaseDisplay)
        DatabaseHooks.refreshDatabaseDisplay();
}

bool ReadOpenDatabaseRecord(int index, SubstanceFileRecord& record)
{
    if (!openDatabase || index < 1 || index > openDatabase->count)
        return false;
    // index counts substances from 1; the + 1 steps over the header.
    return readRecord(openDatabase->file, openDatabase->version, index + 1, record);
}

std::string OpenDatabasePath()
{
    return openDatabase ? openDatabase->path : std::string();
}

int OpenDatabaseVersion()
{
    return openDatabase ? openDatabase->version : 0;
}

// Ends only the access to the records: ReadOpenDatabaseRecord returns false from now on, while
// DbLoaded, SubstCount and the index lists keep their values.
void CloseDatabaseFile()
{
    openDatabase.reset();
}
