/*
 * Writes the current substance out as a database of its own by laying its values over a base
 * record and passing the result to WriteDatabaseFile. The base is the open database's record at
 * CurSubstIndex, or a blank one if that cannot be read, and positions that BuildPrivateRecord does
 * not write keep the base's content. The target path is settled and compared with the open
 * database before the base is read, so a refusal leaves everything as it was.
 */
#include "substance/PrivateDatabaseFile.h"

#include "engine/Cp1252.h"
#include "engine/ProgramData.h"
#include "engine/UserInterface.h"
#include "substance/SubstanceDatabase.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <system_error>

namespace {

std::string trim(const std::string& s)
{
    const auto begin = s.find_first_not_of(' ');
    if (begin == std::string::npos)
        return {};
    // The last index is inclusive, hence the + 1: a text from index 2 to index 5 has length 4.
    return s.substr(begin, s.find_last_not_of(' ') - begin + 1);
}

// Writes consecutive values from position first on; a value that is not a finite Single
// becomes 0.
class ValueWriter {
public:
    // Holds a reference, so the record must outlive the writer.
    explicit ValueWriter(SubstanceFileRecord& record) : record_(record) {}

    void put(int k, double value)
    {
        // Narrowing comes before the test, so that a finite double too large for a Single, such as
        // 1e39, turns infinite here and is stored as 0.
        const auto single = static_cast<float>(value);
        record_.V[k] = std::isfinite(single) ? single : 0.0f;
    }
    void put(int first, std::initializer_list<double> values)
    {
        for (double v : values)
            put(first++, v);
    }
    // A smaller count writes only the leading elements, as for the four RhoS coefficients; it must
    // not exceed N.
    template <std::size_t N>
    void put(int first, const std::array<float, N>& values, std::size_t count = N)
    {
        for (std::size_t i = 0; i < count; ++i)
            put(first + int(i), values[i]);
    }
    void limits(int k, int16_t TLo, int16_t THi) { put(k, {double(TLo), double(THi)}); }
    void cp(int first, const CpBlock& b)
    {
        // A block that starts at 62 has its coefficients from 62 on and its limits at 67 and 68.
        put(first, b.C);
        limits(first + 5, b.TLo, b.THi);
    }

private:
    SubstanceFileRecord& record_;
};

bool sameFile(const std::filesystem::path& a, const std::string& b)
{
    std::error_code ec;
    // Compares the files themselves, not the spelling of their paths. An error, for instance
    // because the target does not exist yet, counts as a different file.
    return !b.empty() && std::filesystem::equivalent(a, b, ec) && !ec;
}

// The open database's record of the current substance, in whichever version it is open.
// Without one, the record starts blank but for the triple-point pressure, which the
// writer otherwise keeps from the database: the current value is then the only one.
SubstanceFileRecord baseRecord()
{
    SubstanceFileRecord record;
    if (CurSubstIndex >= 1 && ReadOpenDatabaseRecord(CurSubstIndex, record))
        return record;
    record = SubstanceFileRecord::blank();
    // Position 93 must be filled here because BuildPrivateRecord leaves it out.
    ValueWriter(record).put(93, CurSubstance.Ptp);
    return record;
}

} // namespace

std::string PrivateFileDate(const std::tm& date)
{
    char text[16];
    // tm counts months from 0 and years from 1900: tm_mon 0 gives 01 and tm_year 100 gives 2000.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.tm_mon + 1, date.tm_mday, date.tm_year + 1900);
    return text;
}

SubstanceFileRecord BuildPrivateRecord(const SubstanceFileRecord& base, const SubstanceRecord& s, bool englishNames)
{
    SubstanceFileRecord record = base;
    record.Formula = Utf8Left(s.Formula, 12);
    record.Structure = s.Structure;
    (englishNames ? record.NameEnglish : record.NameGerman) = trim(s.Name);
    record.CasNo = s.CasNo;
    // The record is the only one in its file, whatever number the base carried.
    record.Number = 1;

    ValueWriter v(record);
    v.put(1, s.M);
    v.put(7, {s.Tc, s.Pc, s.RhoC, s.Omega, s.Tb});

    const RhoLBlock& rl = s.RhoL;
    v.put(14, {rl.A, rl.B, rl.C, rl.D, rl.E, rl.F, rl.G, rl.TcStar});
    v.limits(22, rl.TLo, rl.THi);

    const FrostKalkwarfBlock& fk = s.FrostKalkwarf;
    v.put(25, {fk.A, fk.B, fk.C, fk.D, fk.E, fk.F, fk.G, fk.H, fk.I});
    v.limits(34, fk.TLo, fk.THi);

    v.put(37, {s.AntoineLo.A, s.AntoineLo.B, s.AntoineLo.C});
    v.limits(40, s.AntoineLo.TLo, s.AntoineLo.THi);
    v.put(43, {s.AntoineHi.A, s.AntoineHi.B, s.AntoineHi.C});
    v.limits(46, s.AntoineHi.TLo, s.AntoineHi.THi);

    const WagnerBlock& w = s.Wagner;
    v.put(49, {w.A1, w.A2, w.A3, w.n3, w.A4, w.n4, w.A5, w.n5, w.TcStar, w.pcStar});
    v.limits(59, w.TLo, w.THi);

    v.cp(62, s.CpIdPoly);
    v.cp(70, s.CpIdSinh);
    v.cp(78, s.CpL);

    // These positions are not consecutive, so each value is put singly; a list starting at 92
    // would overwrite the triple-point pressure at 93.
    v.put(86, s.DHf);
    v.put(88, s.DGf);
    v.put(90, s.S0);
    v.put(92, s.Ttp);
    v.put(94, s.Spare94);

    const DhvBlock& d = s.Dhv;
    v.put(97, {d.A, d.alpha, d.beta, d.C, d.D, d.E, d.TcStar});
    v.limits(104, d.TLo, d.THi);
    v.put(106, s.WatsonRef);

    v.cp(111, s.CpS);
    v.put(119, s.RhoS.V, 4);
    v.limits(123, s.RhoS.TLo, s.RhoS.THi);
    return record;
}

bool WritePrivateDatabaseFile(int version, const std::string& path)
{
    namespace fs = std::filesystem;
    fs::path target = path;
    if (path.find('/') == std::string::npos && path.find('\\') == std::string::npos)
        target = fs::path(Ui().programFolder()) / path;

    // Must come before the write: records are still read from the open database's file, and the
    // base record below is one of them.
    if (sameFile(target, OpenDatabasePath())) {
        Ui().message("The database " + target.string() + " is open and cannot be replaced by a private database file." +
                         "\r\nPlease choose another file name.",
                     "Execution not possible", MsgIcon::Exclamation);
        return false;
    }

    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    std::string error;
    const SubstanceFileRecord record = BuildPrivateRecord(baseRecord(), CurSubstance, EnglishNames);
    if (!WriteDatabaseFile(version, target.string(), PrivateFileDate(today), {record}, error)) {
        Ui().message(error, "Execution not possible", MsgIcon::Critical);
        return false;
    }
    return true;
}
