/*
 * Obtains the substance-dependent parameters of equations 7 and 8 from an external program and
 * evaluates a, b, c and d from them. RunQeParameterProgram writes the input text, removes old
 * results, starts the program and passes control to ReadQeParameterFile, which finds the result
 * file and lets Daten_Qe parse and check it. EosNo steers all of it: the first input line, the
 * name of the result file, the number of values expected and the formulas, so it must not change
 * between the run and the reading.
 */
#include "engine/QeParameters.h"

#include "engine/Cp1252.h"
#include "engine/EosConstants.h"
#include "engine/EosDependencies.h"
#include "engine/ProcessRunner.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int ErrFault = 1;
constexpr int ErrNoResult = 3;
const char* const TitleNotPossible = "Execution not possible";
const char* const InputFileName = "qepar.tmp";
const char* const ProgramName = "tenrix";
// Second root of the alpha function's cubic term, part of the Dorak / Qe equations.
constexpr double AlphaShapeRoot = 0.76528558;

// ---- qepar.tmp ----

std::string F(double x)
{
    return FormatNumber(x, ".00000000E+00");
}

// Fills a place the vapour-pressure equation has no coefficient for.
const std::string NoCoefficient = "0.00000000E+00";

// The separator goes between fields only, so a line neither starts nor ends with one; an empty
// list gives an empty line.
std::string Join(const std::vector<std::string>& fields, const std::string& separator = ", ")
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i ? separator : "") + fields[i];
    return line;
}

std::vector<std::string> Formatted(std::initializer_list<double> values)
{
    std::vector<std::string> fields;
    for (double v : values)
        fields.push_back(F(v));
    return fields;
}

// A, B, C of an Antoine-type form, seven empty places, then the two range fields.
std::string AntoineLine(double A, double B, double C, double lo, double hi)
{
    // Three constants, seven fillers and two limits make 12 fields, the same number as in the
    // Frost-Kalkwarf and Wagner lines.
    std::vector<std::string> fields = Formatted({A, B, C});
    fields.insert(fields.end(), 7, NoCoefficient);
    fields.push_back(F(lo));
    fields.push_back(F(hi));
    return Join(fields);
}

// Nine Frost-Kalkwarf constants (C as Cs + 273.15), an empty place, then lo after "," and
// hi after " ,".
std::string FrostKalkwarfLine(const FrostKalkwarfBlock& k, double storedC, double lo, double hi)
{
    // The third place takes storedC instead of k.C, because the callers differ: FRO passes its
    // constant unchanged, while KFW and KFR add 273.15 first.
    std::vector<std::string> fields = Formatted({k.A, k.B, storedC, k.D, k.E, k.F, k.G, k.H, k.I});
    fields.push_back(NoCoefficient);
    return Join(fields) + "," + F(lo) + " ," + F(hi);
}

constexpr double CelsiusOffset = 273.15;

// Line 6: the selected database vapour-pressure equation; none for an unknown code.
std::optional<std::string> VaporPressureLine(const std::string& code)
{
    const SubstanceRecord& s = CurSubstance;
    if (code == "ALP")
        return AntoineLine(s.AntoineLo.A, s.AntoineLo.B, s.AntoineLo.C, s.AntoineLo.TLo, s.AntoineLo.THi);
    if (code == "AHP")
        return AntoineLine(s.AntoineHi.A, s.AntoineHi.B, s.AntoineHi.C, s.AntoineHi.TLo, s.AntoineHi.THi);
    // The two August constants are fitted into the three-constant layout: B with its sign turned
    // and 273.15 in the place of C. Tb and Tc serve as the limits.
    if (code == "AUG")
        return AntoineLine(s.August.A, -s.August.B, CelsiusOffset, s.Tb, s.Tc);
    if (code == "THO")
        return AntoineLine(s.AntoineThompson.A, s.AntoineThompson.B, s.AntoineThompson.C, s.Ttp, s.Tb);
    if (code == "FRO")
        return FrostKalkwarfLine(s.FrostKalkwarf, s.FrostKalkwarf.C, s.FrostKalkwarf.TLo, s.FrostKalkwarf.THi);
    if (code == "KFW")
        return FrostKalkwarfLine(s.FrostKalkwarfVdW, double(s.FrostKalkwarfVdW.C) + CelsiusOffset, s.Ttp, s.Tc);
    if (code == "KFR")
        return FrostKalkwarfLine(s.FrostKalkwarfRK, double(s.FrostKalkwarfRK.C) + CelsiusOffset, s.Ttp, s.Tc);
    // Wagner needs no filler: eight coefficients and exponents, the two reducing values and the
    // two limits already fill the 12 places.
    if (code == "WAG") {
        const WagnerBlock& w = s.Wagner;
        return Join(Formatted({w.A1, w.A2, w.A3, w.n3, w.A4, w.n4, w.A5, w.n5, w.TcStar, w.pcStar, double(w.TLo),
                               double(w.THi)}));
    }
    return std::nullopt;
}

// Line 3: flag, 1, family of the vapour-pressure equation.
std::string FamilyLine(const std::string& code)
{
    // ALP, THO and an unknown code keep both zeros and give "0,1,0"; WAG gives "1,1,3".
    int flag = 0, family = 0;
    if (code == "AHP")
        family = 1;
    else if (code == "AUG")
        flag = 1, family = 1;
    else if (code == "FRO" || code == "KFR" || code == "KFW")
        family = 2;
    else if (code == "WAG")
        flag = 1, family = 3;
    return std::to_string(flag) + ",1," + std::to_string(family);
}

// ---- result file ----

std::string ResultFileName()
{
    // The name depends on EosNo at the moment of the call, so deleting the old file and reading
    // the new one agree as long as the equation stays selected.
    return EosNo == 8 ? "PARA_QE2.DAT" : "PARAM_QE.DAT";
}

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char above 127 can have.
bool SameNoCase(const std::string& x, const std::string& y)
{
    if (x.size() != y.size())
        return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(x[i])) != std::toupper(static_cast<unsigned char>(y[i])))
            return false;
    return true;
}

// Regular files of folder named name in any letter case.
std::vector<fs::path> FilesNamedNoCase(const fs::path& folder, const std::string& name)
{
    // The error code overloads keep a folder that cannot be opened from throwing; the list is then
    // empty. On a case-sensitive file system several files can match, hence a list and not one
    // path.
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (SameNoCase(it->path().filename().string(), name) && it->is_regular_file(ec))
            found.push_back(it->path());
    return found;
}

void ReportNoParameterFile(int& err)
{
    Ui().message("No parameter-file generated.", TitleNotPossible, MsgIcon::Critical, MsgButtons::Ok);
    err = ErrNoResult;
}

// The items of a list-directed text: separated by commas or line ends, blanks around them
// ignored, a text optionally in double quotes. Empty when fewer than count items exist.
std::optional<std::vector<std::string>> ListDirectedItems(const std::string& text, std::size_t count)
{
    std::vector<std::string> items;
    std::size_t pos = 0;
    const auto skip = [&](const char* chars) {
        while (pos < text.size() && std::strchr(chars, text[pos]))
            ++pos;
    };
    // Reading stops as soon as count items are there, so further text in the file is ignored. A
    // comma followed by a line end separates once, but two commas in a row give an empty item,
    // which ItemNumber later refuses.
    while (items.size() < count) {
        skip(" \t\r\n");
        if (pos >= text.size())
            return std::nullopt;
        std::string item;
        if (text[pos] == '"') {
            const std::size_t close = text.find('"', pos + 1);
            if (close == std::string::npos)
                return std::nullopt;
            item = text.substr(pos + 1, close - pos - 1);
            pos = close + 1;
            skip(" \t");
        } else {
            // With no separator left, find_first_of gives npos and the minimum ends the item at
            // the end of the text, so the last line needs no line end.
            const std::size_t end = std::min(text.find_first_of(",\r\n", pos), text.size());
            item = text.substr(pos, end - pos);
            while (!item.empty() && (item.back() == ' ' || item.back() == '\t'))
                item.pop_back();
            pos = end;
        }
        if (pos < text.size() && text[pos] == ',')
            ++pos;
        items.push_back(item);
    }
    return items;
}

// A whole item read as a number ("." as decimal point).
std::optional<double> ItemNumber(const std::string& item)
{
    if (item.empty())
        return std::nullopt;
    std::istringstream in(item);
    // The classic locale keeps "." as the decimal point even when the program runs with a decimal
    // comma.
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    // Demands that nothing but white space follows the number: "0.5 " is accepted, "0.5 x" is not.
    if (in.fail() || !(in >> std::ws).eof())
        return std::nullopt;
    return value;
}

void ReportReadError(const std::string& reason, int& err)
{
    Ui().message("Message from Sub Daten_Qe\r\n" + reason, TitleNotPossible, MsgIcon::Critical, MsgButtons::Ok);
    err = ErrNoResult;
}

} // namespace

// Needs a nonzero Tc, and a nonzero pc for equations 7 and 8. Ac, U and OmegaB are not among the
// values Daten_Qe stores, so they must have been put into rec before this call.
void QeParamsAtT(double T, const QeParamRecord& rec, double& a, double& b, double& c, double& d)
{
    using namespace QePos;
    const double Tc = CurSubstance.Tc, pc = CurSubstance.Pc;
    // At T = Tc, s is 1 and x is 0, so w is 1 and a equals rec[Ac]. Both branches of w meet there,
    // which keeps a continuous across the critical temperature.
    const double s = std::pow(T / Tc, 0.75);
    const double x = 1 - s;
    const double w = T <= Tc ? 1 + rec[Alpha1] * x + (rec[Alpha2] + rec[Alpha3] * x) * x * (AlphaShapeRoot - s)
                             : 1 + rec[Alpha1] * x;
    a = w * w * rec[Ac];
    // For other equations b, c and d keep the caller's values.
    if (EosNo != 7 && EosNo != 8)
        return;
    const double u = rec[U];
    const double bc = rec[OmegaB] * R_GAS * Tc / pc;
    // c and d are built so that c + d = u b and c d = -u b^2. With u = 0.5 the root is 1.5, giving
    // c = -0.5 b and d = b.
    const double root = std::sqrt(u * u + 4 * u);
    double factor = 1;   // equation 8 shrinks b, c and d away from Tc
    if (EosNo == 8) {
        const double distance = 1 - T / Tc;
        // The distance is squared, so the factor is the same on both sides of Tc and exactly 1 at
        // Tc. At T = 0.5 Tc it is 1 - 0.25 rec[TempFactor].
        factor = 1 - rec[TempFactor] * distance * distance;
    }
    b = bc * factor;
    c = (u - root) / 2 * bc * factor;
    d = (u + root) / 2 * bc * factor;
}

std::string QeInputFileText()
{
    // Gives six lines, or five when VpEqCode is unknown. The program reads by position, so neither
    // the order of the lines nor that of the fields may change.
    const SubstanceRecord& s = CurSubstance;
    const RhoLBlock& r = s.RhoL;
    std::vector<std::string> lines;
    lines.push_back(EosNo == 8 ? "11" : "10");
    // Padding comes before the conversion and the quotes, so the blanks stand inside the quoted
    // text.
    lines.push_back("\"" + Utf8ToCp1252(Utf8PadRight(s.CasNo, 12)) + "\"");
    lines.push_back(FamilyLine(VpEqCode));
    lines.push_back(Join(Formatted({s.M, r.TcStar, s.Tc, s.Pc, s.RhoC, static_cast<float>(s.Omega)})));
    lines.push_back(Join(Formatted({r.A, r.B, r.C, r.D, r.E, r.F, r.G, double(r.TLo), double(r.THi)})));
    if (const auto vp = VaporPressureLine(VpEqCode))
        lines.push_back(*vp);
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

void RunQeParameterProgram(int& err)
{
    err = 0;
    const fs::path folder = Ui().programFolder();
    {
        // The inner block closes the file before the program starts, so that it finds complete,
        // unlocked input. Binary mode keeps the CR LF pairs as they are. The test after the flush
        // also catches a file that could not be opened, since the stream stays in its failed
        // state.
        std::ofstream out(folder / InputFileName, std::ios::binary | std::ios::trunc);
        out << QeInputFileText();
        if (!out.flush()) {
            err = ErrFault;
            return;
        }
    }
    std::error_code ec;
    // Without this step a program that ends without writing would leave an earlier substance's
    // result to be read as the new one. A file that cannot be removed therefore stops the run.
    for (const fs::path& old : FilesNamedNoCase(folder, ResultFileName()))
        if (!fs::remove(old, ec)) {
            err = ErrFault;
            return;
        }

    const ProcessResult run = RunProgramAndWait((folder / ProgramName).string(), {}, folder.string(), QeProgramTimeout);
    // A program that failed or had to be stopped may have left half a file: not read.
    if (!run.succeeded())
        return ReportNoParameterFile(err);
    // QeParams keep their former values on every failure up to here and also when the reader
    // refuses the file.
    ReadQeParameterFile(QeParams, err);
}

void ReadQeParameterFile(QeParamRecord& rec, int& err)
{
    const std::vector<fs::path> found = FilesNamedNoCase(Ui().programFolder(), ResultFileName());
    if (found.empty())
        return ReportNoParameterFile(err);
    std::string fileName = found.front().string();
    Daten_Qe(fileName, rec, err);
}

// Sets err on failure only, so the caller clears it beforehand, as RunQeParameterProgram does.
void Daten_Qe(std::string& fileName, QeParamRecord& rec, int& err)
{
    if (fileName.find_first_of("\\/") == std::string::npos)
        fileName = (fs::path(Ui().programFolder()) / fileName).string();
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return ReportReadError("File not found", err);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // With the leading integer and the text this makes 7 items for equation 8 and 6 for equation
    // 7.
    const std::size_t numberCount = EosNo == 8 ? 5 : 4;
    const auto items = ListDirectedItems(text, 2 + numberCount);
    if (!items)
        return ReportReadError("Input past end of file", err);
    std::vector<double> numbers;
    for (std::size_t i = 0; i < items->size(); ++i) {
        if (i == 1)
            continue;   // the text item
        const auto value = ItemNumber((*items)[i]);
        if (!value)
            return ReportReadError("Type mismatch", err);
        numbers.push_back(*value);
    }
    // numbers: item 1, alpha 1..3, zeta_c[, temperature factor]
    for (double v : numbers)
        if (!std::isfinite(v))
            return ReportReadError("Invalid parameter value", err);
    // The text was skipped, so numbers has six or five entries and index 4 exists for both
    // equations; index 5 exists for equation 8 only.
    const double zeta = numbers[4];
    if (!(zeta > 0 && zeta < 1))
        return ReportReadError("Invalid parameter value: zeta(c) must lie between 0 and 1", err);

    // Storing starts after the last check, so a refused file never leaves rec half changed.
    rec[QePos::Alpha1] = numbers[1];
    rec[QePos::Alpha2] = numbers[2];
    rec[QePos::Alpha3] = numbers[3];
    rec[QePos::ZetaC] = zeta;
    // Equation 7 has no such value; 0 overwrites what an earlier run of equation 8 may have left.
    rec[QePos::TempFactor] = numberCount == 5 ? numbers[5] : 0;
}
