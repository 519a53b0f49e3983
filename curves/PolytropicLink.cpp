/*
 * Turns the current process-line request into a text file of one value per record, runs an
 * external calculator on it and reads the answer back as an end state, a curve and a report.
 * RunVestran drives the sequence: write the request, delete the previous answer and end marker,
 * start the program, then read the result if a new marker has appeared. PolytropeEnd closes the
 * circle between runs, since the end state read from one answer can be sent as the start of the
 * next request. Answers are parsed into local data first, and the program-wide curve and end state
 * are replaced after parsing succeeds.
 */
#include "curves/PolytropicLink.h"

#include "common/FilePaths.h"
#include "common/FileSave.h"
#include "curves/CurveData.h"
#include "curves/CurveGenerator.h"
#include "curves/ProcessLines.h"
#include "diagram2d/Diagram.h"
#include "diagram2d/XYPoint.h"
#include "engine/Cp1252.h"
#include "engine/EosDerivatives.h"
#include "engine/NumberFormat.h"
#include "engine/ProcessRunner.h"
#include "engine/ProgramData.h"
#include "engine/StateProperties.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"
#include "vestran/ExchangeFiles.h"
#include "vestran/FortranFields.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

// Read at each start of the calculator, so a changed value applies from the next run.
std::chrono::milliseconds VestranTimeout{50000};

namespace {

constexpr std::string_view ProgramName = "VESTRAN_1";
const char* const TitleNotPossible = "Execution not possible";
constexpr const char* FixedZero = "0.0000000E+00"; // the request's unused reals
constexpr int MaxRows = 100000;
// Lies below the largest float (about 3.4E38), so a finite value capped to it can be narrowed to
// float without becoming infinite.
constexpr double LargestValue = 1e37;
constexpr int FieldDecimals = 7; // E13.7, the calculator's real fields

// ---- TO_XCH.DAT ----

// Point 1 by the equation of state: the chosen phase's volume, caloric functions, speed
// of sound and the first and second derivatives of p, v and T.
struct PointOne {
    // The values are molar, as the engine delivers them; ToXchText converts them when the request
    // uses specific units.
    double v = 0;
    CaloricFunctions f;
    double alpha = 0, beta = 0, chi = 0;
    double dpdv = 0, dpdT = 0, dvdT = 0;
    double d2pdv2 = 0, d2Tdv2 = 0, d2vdT2 = 0;
};

// False when the state or its functions cannot be computed.
bool PointOneByEos(double T, double p, PointOne& s)
{
    // Where the equation has both a vapour and a liquid root, the vapour root is taken; the liquid
    // one serves only when there is no vapour root. The fields are already filled when
    // EvaluateCaloric fails, so the caller must discard them on false.
    RootState roots;
    if (!SolveRoots(T, p, roots) || !(roots.vapour || roots.liquid))
        return false;
    const int ph = roots.vapour ? PhaseRowVapour : PhaseRowLiquid;
    s.v = roots.vapour ? roots.vVapour : roots.vLiquid;
    Deriv1Array d1{};
    Deriv2Array d2{};
    PropsArray props{};
    CalcStateProperties(ph, T, p, s.v, d1, d2, props);
    MechArray mech{};
    MechanicalCoefficients(ph, p, s.v, d1, mech);
    // The columns of mech run alpha, chi, beta, which is not the order in which the request sends
    // them.
    s.alpha = mech[ph][1];
    s.chi = mech[ph][2];
    s.beta = mech[ph][3];
    s.dpdv = d1[ph][1];
    s.dpdT = d1[ph][2];
    s.dvdT = d1[ph][4];
    s.d2pdv2 = d2[ph][1];
    s.d2vdT2 = d2[ph][4];
    s.d2Tdv2 = d2[ph][5];
    return EvaluateCaloric(T, p, s.v, ph, s.f);
}

// Whether point 1 is the end of the last polytrope, whose end state then stands in for it.
bool ContinuesLastPolytrope()
{
    // PolytropeEnd holds floats, so the typed doubles are narrowed before the exact comparison. A
    // typed 300.1 is about 300.100006 as a float and would not equal the stored value as a double.
    // A zero in element 1 counts as no stored end state.
    return ProcessLine.ContinueLast && PolytropeEnd[1] != 0 && static_cast<float>(ProcessLine.T1) == PolytropeEnd[1] &&
           static_cast<float>(ProcessLine.P1) == PolytropeEnd[2];
}

// The records of the request as they are written; fails on a value that is no number.
class RequestRecords {
public:
    // The sign position is kept: 7 becomes " 7 " and -7 becomes "-7 ".
    void integer(long value) { lines_.push_back((value < 0 ? "" : " ") + std::to_string(value) + " "); }
    void text(const std::string& value) { lines_.push_back(value); }
    void real(double value)
    {
        // One bad value marks the whole request for good. Its record is still added, so the check
        // can wait until all records are collected; valid() must be asked before joined() is used.
        finite_ = finite_ && std::isfinite(value);
        lines_.push_back(ExpFormat7(value));
    }
    void zero() { lines_.push_back(FixedZero); }
    // Elements first..last of PolytropeEnd.
    void ends(int first, int last)
    {
        for (int i = first; i <= last; ++i)
            real(PolytropeEnd[i]);
    }
    bool valid() const { return finite_; }
    std::string joined() const
    {
        std::string all;
        for (const std::string& line : lines_)
            all += line + "\r\n";
        return all;
    }

private:
    std::vector<std::string> lines_;
    bool finite_ = true;
};

// The substance name with control characters as blanks (a line break would shift every
// later record), in Windows-1252.
std::string NameRecord(const std::string& name)
{
    // Replacing bytes before the conversion is harmless to accented letters, because every byte of
    // a multi-byte UTF-8 character is 0x80 or above.
    std::string clean = name;
    for (char& ch : clean)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f)
            ch = ' ';
    return Utf8ToCp1252(clean);
}

// ---- FROM_XCH.DAT ----

// A read error: its number (the status) and description.
struct ReadError {
    // Thrown by value from the parsing helpers and caught in read_from_XCH, which turns it into
    // the status and a message box.
    int number;
    const char* description;
};
constexpr ReadError FileNotFound{53, "File not found"};
constexpr ReadError PastEndOfFile{62, "Input past end of file"};
constexpr ReadError TypeMismatch{13, "Type mismatch"};
constexpr ReadError TooManyRows{6, "Overflow"};

bool IsBlank(std::string_view text)
{
    // Also true for empty text. The number readers treat such a field as a type mismatch and do
    // not take it as zero.
    return text.find_first_not_of(' ') == std::string_view::npos;
}

double Capped(double value)
{
    return std::clamp(value, -LargestValue, LargestValue);
}

class ResultRecords {
public:
    // A cursor that only moves forward: each read consumes one record, so calls must follow the
    // order of the file. The records are not changed after construction, which keeps references
    // returned by line() and views into them valid.
    explicit ResultRecords(std::vector<std::string> records) : records_(std::move(records)) {}

    bool atEnd() const { return next_ >= records_.size(); }
    const std::string& line()
    {
        if (atEnd())
            throw PastEndOfFile;
        return records_[next_++];
    }
    int integer()
    {
        const std::string& record = line();
        const std::optional<int> value = IsBlank(record) ? std::nullopt : readIntegerField(record, 1, Width(record));
        if (!value)
            throw TypeMismatch;
        return *value;
    }
    double real() { return Real(line()); }

    // One curve row "X,Y,Z,W,  i" of row number i.
    std::array<double, 4> row(int i)
    {
        const std::string& record = line();
        std::vector<std::string_view> fields;
        std::string_view rest = record;
        // Each pass takes the text before the next comma and drops it together with the comma;
        // what remains after the last comma is the final field. For "1,2,3,4,  7" the loop yields
        // four fields and "  7" is left as the fifth.
        for (std::size_t comma; (comma = rest.find(',')) != std::string_view::npos; rest.remove_prefix(comma + 1))
            fields.push_back(rest.substr(0, comma));
        fields.push_back(rest);
        // The field count is tested first because the later tests index the fifth field. An
        // unreadable row number gives an empty optional, which differs from i as well, so it is
        // rejected together with a row that is out of sequence.
        if (fields.size() != 5 || IsBlank(fields[4]) || readIntegerField(fields[4], 1, Width(fields[4])) != i)
            throw TypeMismatch;
        return {Real(fields[0]), Real(fields[1]), Real(fields[2]), Real(fields[3])};
    }

private:
    static int Width(std::string_view text) { return std::max<int>(1, static_cast<int>(text.size())); }
    static double Real(std::string_view text)
    {
        const std::optional<double> value =
            IsBlank(text) ? std::nullopt : readRealField(text, 1, Width(text), FieldDecimals);
        if (!value)
            throw TypeMismatch;
        return Capped(*value);
    }

    std::vector<std::string> records_;
    std::size_t next_ = 0;
};

// The code of what the rows' third value holds: -1 T, -2 p, -3 v; 0 none.
int ExtraQuantityCode(int igra)
{
    // Must agree with EndOfRow on where T and p stand: sets with -1 have T in the third column
    // there, sets with -2 have p. Sets with -3 hold the volume, and EndOfRow takes p from the
    // second or fourth column.
    if ((igra >= 1 && igra <= 3) || (igra >= 31 && igra <= 53))
        return -1;
    if (igra == 4 || igra == 5 || (igra >= 10 && igra <= 15))
        return -2;
    if (igra == 6 || (igra >= 21 && igra <= 25))
        return -3;
    return 0;
}

// Temperature and pressure of the last row by the column set; what the column set does not
// hold keeps its value (the pressure of IGRA 0, both for an unknown column set).
void EndOfRow(int igra, const std::array<double, 4>& r, double& T, double& p)
{
    // The comma joins two assignments into the one statement governed by each if. For set 21 a row
    // 300, 5, 0.02, 100 gives T = 300 from X and p = 100 from W.
    const double X = r[0], Y = r[1], Z = r[2], W = r[3];
    if (igra == 1) T = Z, p = Y;
    else if (igra == 2 || igra == 3 || (igra >= 31 && igra <= 35)) T = Z, p = X;
    else if (igra == 4 || igra == 5) T = Y, p = Z;
    else if (igra == 6) T = X, p = Y;
    else if (igra >= 10 && igra <= 15) T = X, p = Z;
    else if (igra >= 21 && igra <= 25) T = X, p = W;
    else if ((igra >= 41 && igra <= 45) || (igra >= 51 && igra <= 53)) T = Z, p = W;
    else if (igra == 0) T = Z;
}

// What a successful result file carries; written to the program-wide data only when the
// whole file has been read.
struct Result {
    std::array<float, PolytropeEndCount + 1> end{};
    std::vector<XYPoint> points;
    double lastT = 0, lastP = 0;
};

Result ReadResult(ResultRecords& in, int igra)
{
    // The count is checked before it sizes the point list, so a corrupt number cannot cause a huge
    // allocation. The end-state values follow it and must be read before the rows.
    const int rows = in.integer();
    if (rows < 0 || rows > MaxRows)
        throw TooManyRows;
    Result r;
    for (int i = 1; i <= PolytropeEndCount; ++i)
        r.end[i] = static_cast<float>(in.real());
    // Element 0 is a header, so three rows need four elements and the curve starts at index 1. The
    // row count stored there as a float is exact, being at most 100000.
    r.points.assign(static_cast<std::size_t>(rows) + 1, XYPoint{});
    std::array<double, 4> last{};
    for (int i = 1; i <= rows; ++i) {
        last = in.row(i);
        XYPoint& point = r.points[i];
        point.x = static_cast<float>(last[0]);
        point.y = static_cast<float>(last[1]);
        point.Off = static_cast<float>(last[2]);
    }
    r.points[0].x = static_cast<float>(rows);
    r.points[0].Off = static_cast<float>(ExtraQuantityCode(igra));
    // Starting from the current values lets EndOfRow leave alone what the column set does not
    // hold.
    r.lastT = LastLineEndT;
    r.lastP = LastLineEndP;
    if (!ProcessLine.ContinueLast || rows == 0)
        r.lastT = r.lastP = 0;
    else
        EndOfRow(igra, last, r.lastT, r.lastP);
    return r;
}

// The report after the head: one line skipped, then each line after a CR LF up to an empty
// line or the end of the file.
std::string ReadReport(ResultRecords& in)
{
    // After the skipped line, the records "A", "B" and an empty one give CR LF "A" CR LF "B". The
    // same routine serves successful answers and those with an error code.
    std::string report;
    if (!in.atEnd())
        in.line();
    while (!in.atEnd()) {
        const std::string& line = in.line();
        if (line.empty())
            break;
        report += "\r\n" + Cp1252ToUtf8(line);
    }
    return report;
}

// ---- The run ----

// Deletes the file of that name in any letter case; false when one cannot be deleted.
bool RemoveExchangeFile(const fs::path& folder, std::string_view name)
{
    std::error_code ec;
    // Several spellings of one name can exist side by side on a case-sensitive file system, so the
    // search is repeated after each deletion. Success is reported only by a pass that finds
    // nothing; the limit keeps the loop finite.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const fs::path found = exchangeFilePath(folder, name);
        if (!fs::exists(found, ec))
            return true;
        if (!fs::remove(found, ec))
            return false;
    }
    return false;
}

bool Exists(const fs::path& folder, std::string_view name)
{
    // The error_code form does not throw; a path that cannot be examined counts as absent.
    std::error_code ec;
    return fs::exists(exchangeFilePath(folder, name), ec);
}

void KeepWindowsPainted()
{
    // Called repeatedly while RunProgramAndWait blocks. Leaving out user input keeps a click or
    // key from starting another action in the middle of the run. Without an application object
    // there are no windows to serve.
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The curve in the axis units of reduced volumes, by the column set.
void RescaleToReducedAxes(int igra)
{
    // Factors not set below stay 1, so an axis without a scaled quantity is unchanged. Set 3 plots
    // p v over p: with P = 0.1 and V = 2, x is multiplied by 0.1 and y by 0.2. The third value of
    // each point is not scaled.
    const double T = ScaleT, P = ScaleP, V = VolumeFactor;
    double fx = 1, fy = 1;
    if (igra == 1) fx = V, fy = P;
    else if (igra == 2 || (igra >= 31 && igra <= 35)) fx = P;
    else if (igra == 3) fx = P, fy = P * V;
    else if (igra == 4) fx = V, fy = T;
    else if (igra == 5) fy = T;
    else if (igra == 6) fx = T, fy = P;
    else if (igra >= 10 && igra <= 25) fx = T;
    else if (igra >= 41 && igra <= 45) fx = V;
    // The count comes from the header element written by ReadResult and is also bounded by the
    // vector's real size.
    const std::size_t count = XYPoints.empty() ? 0 : static_cast<std::size_t>(XYPoints[0].x);
    for (std::size_t i = 1; i <= count && i < XYPoints.size(); ++i) {
        XYPoints[i].x = static_cast<float>(Capped(XYPoints[i].x * fx));
        XYPoints[i].y = static_cast<float>(Capped(XYPoints[i].y * fy));
    }
}

} // namespace

int ColumnSetOf(int diagramType)
{
    // These numbers are the ones ExtraQuantityCode, EndOfRow and RescaleToReducedAxes branch on,
    // so a new set has to be added there too.
    switch (diagramType) {
    case 1: case 6: return 1;
    case 26: case 27: return 2;
    case 2: case 106: return 3;
    case 3: case 7: return 4;
    case 4: case 12: return 5;
    case 5: case 9: return 6;
    case 14: return 10;
    case 19: case 92: return 11;
    case 13: case 15: case 90: return 12;
    case 16: case 91: return 13;
    case 17: case 93: return 14;
    case 18: case 94: return 15;
    case 99: case 183: return 21;
    case 184: return 22;
    case 98: case 182: return 23;
    case 20: case 95: case 181: return 24;
    case 185: return 25;
    case 70: case 150: return 31;
    case 71: case 151: return 32;
    case 73: case 152: return 33;
    case 74: case 153: return 34;
    case 72: case 154: return 35;
    case 157: return 41;
    case 158: return 42;
    case 156: return 43;
    case 160: return 44;
    case 159: return 45;
    case 24: case 107: return 51;
    case 23: case 109: return 52;
    case 21: case 22: return 53;
    default: return 0;
    }
}

bool ToXchText(std::string& text)
{
    const double T1 = ProcessLine.T1, p1 = ProcessLine.P1;
    const bool specific = EnergyUnit == 3;
    const bool continues = ContinuesLastPolytrope();
    // Stays at its zero volume, coefficients and derivatives when PolytropeMode is not 2, and
    // those zeros are then sent. A continued line does not use it at all.
    PointOne s;
    if (PolytropeMode == 2 && !continues && !PointOneByEos(T1, p1, s))
        return false;
    const double M = CurSubstance.M;
    const double energy = EnergyFactorAt(T1, EnergyFactor);
    // Multiplier for turning molar derivatives into specific ones; 1 leaves them molar.
    const double mass = specific ? M : 1;

    // The records are known by position alone, so none may be left out, added or moved. Both
    // branches on continues supply the same number: one for the volume and nineteen for the
    // functions and coefficients, which keeps the total at fifty.
    RequestRecords r;
    r.integer(0); // plain layout
    r.text(NameRecord(CurSubstance.Name));
    r.integer(1); // the exponent is given
    r.integer(specific ? 1 : 0);
    r.integer(ProcessLine.RangeVar == 1 ? 1 : 2);
    r.integer(0);
    r.integer(PolytropeMode);
    r.integer(ColumnSetOf(Diagram.DiagramType));
    r.integer(PolytropeAsCalc ? 0 : PointsPerCurve / 3);
    r.real(M);
    r.real(T1);
    r.real(p1);
    if (continues)
        r.ends(3, 3);
    else
        r.real(specific ? s.v * VolumeFactor : s.v);
    r.zero();
    r.zero();
    r.zero();
    r.real(ProcessLine.X2);
    r.real(ProcessLine.Y2);
    r.zero();
    r.real(PolytropeKappa);
    r.real(PolytropeExponent);
    if (continues) {
        // Elements 4 to 22 stand in the order of the other branch: nine caloric values, the speed
        // of sound, then nine coefficients and derivatives. They go back without conversion.
        r.ends(4, 22);
    } else {
        const CaloricFunctions& f = s.f;
        for (double value : {f.h, f.s, f.g, f.u, f.a, f.eH, f.eU, f.cp, f.cv})
            r.real(value * energy);
        // Sent without the energy factor, since it is a speed and not an energy.
        r.real(s.f.w);
        // The specific volume is v / M, so each derivative by v gains a factor M and each
        // derivative of v loses one. With M = 18, dp/dv is multiplied by 18, both second
        // derivatives by v by 324, and dv/dT is divided by 18.
        for (double value : {s.alpha, s.beta, s.chi, s.dpdv * mass, s.dpdT, s.dvdT / mass, s.d2pdv2 * mass * mass,
                             s.d2Tdv2 * mass * mass, s.d2vdT2 / mass})
            r.real(value);
    }
    r.real(RefT);
    // An unset reference pressure is the normal pressure, as the engine reads it; the
    // calculator takes its logarithm.
    r.real(RefP > 0 ? RefP : NormalPressure);
    r.zero();
    r.real(specific ? RefH * EnergyFactor : RefH);
    r.real(specific ? RefS * EnergyFactor : RefS);
    r.real(AmbientT);
    r.real(AmbientP);
    r.zero();
    r.zero();
    r.zero();
    if (!r.valid())
        return false;
    text = r.joined();
    return true;
}

bool WriteToXch()
{
    // The complete text is built before the file is touched, so a request that cannot be formed
    // leaves the old file in place.
    std::string text;
    if (!ToXchText(text))
        return false;
    const fs::path file = fs::path(DataFolder()) / std::string(INPUT_FILE);
    std::string error;
    if (SaveFileBytes(file.string(), text, error))
        return true;
    Ui().message(error, "error to_XCH", MsgIcon::None, MsgButtons::Ok);
    return false;
}

void read_from_XCH(int& igra, std::string& report, int& status)
{
    const fs::path file = exchangeFilePath(DataFolder(), RESULT_FILE);
    // Head, rows and a report of some hundred lines at most.
    const std::size_t maxRecords = 2 + 1 + PolytropeEndCount + MaxRows + 1000;
    try {
        std::optional<std::vector<std::string>> records = readRecords(file, maxRecords);
        if (!records)
            throw FileNotFound;
        ResultRecords in(std::move(*records));
        status = in.integer();
        // The column set is taken from the answer itself, and the caller rescales by that value.
        if (status == 0) {
            igra = in.integer();
            const Result r = ReadResult(in, igra);
            report = ReadReport(in);
            PolytropeEnd = r.end;
            XYPoints = r.points;
            LastLineEndT = static_cast<float>(r.lastT);
            LastLineEndP = static_cast<float>(r.lastP);
        } else {
            report = ReadReport(in);
        }
    } catch (const ReadError& error) {
        // A first record of 0 may already have set status to success when a later record fails;
        // overwriting it keeps RunVestran from rescaling a curve that was not replaced.
        status = error.number;
        Ui().message(error.description, "Call from read_from_XCH", MsgIcon::None, MsgButtons::Ok);
    }
}

void RunVestran(std::string& report, int& status)
{
    report.clear();
    const fs::path program = exchangeFilePath(Ui().programFolder(), ProgramName);
    std::error_code ec;
    if (!fs::is_regular_file(program, ec)) {
        Ui().message("File VESTRAN_1.EXE not found in in ORVA directory", TitleNotPossible, MsgIcon::Critical,
                     MsgButtons::Ok);
        status = VestranStatus::NotRun;
        return;
    }
    const fs::path folder = DataFolder();
    // Preset for the early returns that follow; it is raised to NoAnswer once the program has
    // started.
    status = VestranStatus::NotRun;
    // The tests run from left to right, so the old answer survives when the request cannot be
    // written. Deleting the end marker before the start is what lets its presence afterwards prove
    // that this run finished.
    if (!WriteToXch() || !RemoveExchangeFile(folder, RESULT_FILE) || !RemoveExchangeFile(folder, END_MARKER_FILE))
        return;
    const ProcessResult run = RunProgramAndWait(program.string(), {}, folder.string(), VestranTimeout, KeepWindowsPainted);
    if (!run.started)
        return;
    status = VestranStatus::NoAnswer;
    if (run.timedOut || !Exists(folder, END_MARKER_FILE))
        return;
    int igra = 0;
    read_from_XCH(igra, report, status);
    // Rescaling is limited to a successful read, as only then do igra and XYPoints belong
    // together. LastLineEndT and LastLineEndP were taken from the rows before this step and stay
    // unscaled.
    if (status == VestranStatus::Ok && VolumeUnit == 2)
        RescaleToReducedAxes(igra);
}
