/*
 * Gives the program's windows a shared set of small helpers that work through Ui() and the global
 * program data. The text helpers first list where each UTF-8 character starts, then cut by
 * character number, so a cut never splits a multi-byte character. Upper-casing decodes a
 * character, maps it and encodes it again; the file lookup uses it on both names to compare them
 * without regard to case, and the existence test builds on that lookup. The wait cursor keeps its
 * depth and the saved pointer in globals, so its On and Off calls must come in pairs. The axis
 * scaling writes ScaleT and ScaleP and hands the volume factor and labels back through its
 * reference parameters.
 */
#include "engine/SharedProcedures.h"

#include "engine/Cp1252.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// ---- Characters of a UTF-8 text ----

// Byte offsets of every character start, followed by the text's size: character p
// (1-based) occupies bytes offsets[p - 1] up to offsets[p].
std::vector<std::size_t> CharacterOffsets(std::string_view s)
{
    std::vector<std::size_t> offsets;
    for (std::size_t at = 0; at < s.size(); at += Utf8CharLength(s, at))
        offsets.push_back(at);
    // The closing entry gives the last character an end like the others, and makes an empty text
    // yield one offset, that is zero characters.
    offsets.push_back(s.size());
    return offsets;
}

// Characters from..to (1-based, inclusive), clamped to the text.
std::string Characters(std::string_view s, const std::vector<std::size_t>& offsets, long from, long to)
{
    const long count = static_cast<long>(offsets.size()) - 1;
    from = std::max(from, 1L);
    to = std::min(to, count);
    // A range that is empty or lies wholly outside the text gives "", which the callers below rely
    // on instead of checking their positions.
    if (from > to)
        return {};
    return std::string(s.substr(offsets[from - 1], offsets[to] - offsets[from - 1]));
}

// Expects exactly one non-empty character. The lead byte gives its low bits and each following
// byte six more: C3 A0 becomes (3 << 6) | 0x20 = 0xE0, "à". A single byte is returned as it is.
char32_t DecodeCharacter(std::string_view c)
{
    const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(c[i])); };
    switch (c.size()) {
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    default: return b(0);
    }
}

// Three bytes are enough here, because only results of UpperCaseCp1252 that differ from their
// input arrive, and the highest of these is 0x0178. For example 0x0160 becomes C5 A0.
void AppendCharacter(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Upper-case partner of a Windows-1252 letter; other characters map to themselves.
char32_t UpperCaseCp1252(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return c - 0x20;
    // 0xF7 is left out because subtracting 0x20 would turn the division sign into 0xD7, the
    // multiplication sign. "ß" (0xDF) lies just below the range and so stays as it is.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) // à..þ without ÷
        return c - 0x20;
    switch (c) {
    case 0x0161: return 0x0160; // š
    case 0x0153: return 0x0152; // œ
    case 0x017E: return 0x017D; // ž
    case 0x00FF: return 0x0178; // ÿ
    default: return c;
    }
}

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool HasSeparator(std::string_view path)
{
    return std::any_of(path.begin(), path.end(), IsSeparator);
}

// ---- Colours of the data-situation light ----

struct Rgb {
    int red, green, blue;
};
constexpr Rgb SituationColors[] = {
    {50, 255, 50},  // 1: all data for the models present
    {255, 255, 0},  // 2
    {255, 200, 0},  // 3
    {255, 0, 0},    // 4: no critical data
};

constexpr const char* MolarVolumeLabel = " m^3/kmol";

// Shows a refusal of the chosen volume basis and falls back to molar volumes.
void RefuseVolumeBasis(const std::string& reason, const std::string& option, int& unitMode,
                       double& volFactor, std::string& vLabel)
{
    // The caller's settings are back to molar before the message is shown, so they already agree
    // with each other while it is open.
    volFactor = 1;
    unitMode = 0;
    vLabel = MolarVolumeLabel;
    Ui().message(reason + "\r\nThe desired option \"" + option + "\" is thus not possible.",
                 "Execution not possible", MsgIcon::Critical, MsgButtons::Ok);
}

} // namespace

void HourglassOn()
{
    ++HourglassDepth;
    // Only the outermost call saves the pointer; a nested one would save the hourglass itself, and
    // the last HourglassOff would then restore that.
    if (HourglassDepth == 1)
        HourglassSavedPointer = Ui().mousePointer();
    if (Ui().mousePointer() != PointerHourglass)
        Ui().setMousePointer(PointerHourglass);
}

void HourglassOff()
{
    --HourglassDepth;
    if (HourglassDepth < 1)
        Ui().setMousePointer(HourglassSavedPointer);
}

void SetColorScheme(int situation)
{
    if (situation >= 1 && situation <= 4) {
        const Rgb& c = SituationColors[situation - 1];
        Ui().setDataSituationColor(c.red, c.green, c.blue);
    } else {
        Ui().setDataSituationColor(-1, -1, -1);
    }
}

void SetReducedUnits(int& unitMode, double& volFactor, std::string& tLabel, std::string& pLabel,
                     std::string& vLabel)
{
    // Reset before the basis is chosen, so a refused or unlisted mode does not keep the scaling of
    // an earlier reduced plot.
    ScaleP = 1;
    ScaleT = 1;
    tLabel = " K";
    pLabel = " kPa";

    switch (unitMode) {
    case 0:
        volFactor = 1;
        vLabel = MolarVolumeLabel;
        break;
    case 1:
        // Without a molar mass there is no specific volume (the factor would be infinite).
        if (!(CurSubstance.M > 0)) {
            RefuseVolumeBasis("The molar mass of the substance is not known.", "specific quantities",
                              unitMode, volFactor, vLabel);
            break;
        }
        volFactor = 1.0f / CurSubstance.M; // single precision, as M is stored
        vLabel = " m^3/kg  ";
        break;
    case 2:
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // values.
        if (!(VcCalc > 0)) {
            RefuseVolumeBasis("The selected EOS does not provide V(cr) (critical molar volume).",
                              "reduced quantities for T, p, v", unitMode, volFactor, vLabel);
            break;
        }
        volFactor = 1 / VcCalc;
        vLabel = " V(red)";
        // Tc and pc are tested separately: if one is unknown, that axis stays in K or kPa while
        // the others are reduced.
        if (CurSubstance.Tc > 0) {
            ScaleT = static_cast<float>(1 / CurSubstance.Tc);
            tLabel = " T(red)";
        }
        if (CurSubstance.Pc > 0) {
            ScaleP = static_cast<float>(1 / CurSubstance.Pc);
            pLabel = " p(red)";
        }
        break;
    default:
        break;
    }
}

std::string ShortenPath(const std::string& path, int maxLen)
{
    const std::vector<std::size_t> offsets = CharacterOffsets(path);
    const long n = static_cast<long>(offsets.size()) - 1;
    if (n <= maxLen)
        return path;

    // The kept tail starts at a separator, so that it shows whole folder and file names.
    long tailStart = n + 1;
    // With n = 50 and maxLen = 30 the search starts at character 26. A separator right there gives
    // a tail of 25 characters and 31 in all; a later one gives a shorter result. With no separator
    // the tail is empty and the text ends in "...".
    for (long p = std::max(n - maxLen + 6, 1L); p <= n; ++p) {
        // Looking at one byte is enough: the offsets point only at character starts, and both
        // separators are single-byte characters.
        if (IsSeparator(path[offsets[p - 1]])) {
            tailStart = p;
            break;
        }
    }
    return Characters(path, offsets, 1, 3) + "..." + Characters(path, offsets, tailStart, n);
}

bool IsFormLoaded(const std::string& windowName)
{
    return Ui().isWindowLoaded(windowName);
}

bool GoAppDirectory()
{
    const std::string folder = Ui().programFolder();
    if (folder.empty())
        return false;
    std::error_code ec;
    std::filesystem::current_path(folder, ec);
    return !ec;
}

std::string DeleteChars(const std::string& s, int pos, int n)
{
    const std::vector<std::size_t> offsets = CharacterOffsets(s);
    const long length = static_cast<long>(offsets.size()) - 1;
    // DeleteChars("abcdef", 3, 2) joins characters 1 to 2 and 5 to 6 into "abef". A count reaching
    // past the end removes the rest, and a position past the end leaves the text unchanged.
    return Characters(s, offsets, 1, static_cast<long>(pos) - 1) +
           Characters(s, offsets, static_cast<long>(pos) + n, length);
}

std::string RemoveSpaces(const std::string& s)
{
    std::string result = s;
    std::erase(result, ' ');
    return result;
}

std::string FindFileAnyCase(const std::string& path)
{
    namespace fs = std::filesystem;
    if (path.empty())
        return {};
    const std::string folder = Ui().programFolder();
    const fs::path full = (!HasSeparator(path) && !folder.empty()) ? fs::path(folder) / path : fs::path(path);

    std::error_code ec;
    if (fs::exists(full, ec))
        return full.string();

    // Fixed file names of the program are written in upper case on other systems.
    const fs::path parent = full.has_parent_path() ? full.parent_path() : fs::path(".");
    const std::string wanted = UCaseUmlauts(full.filename().string());
    // A folder that cannot be read sets ec and ends the loop, so it counts as no match instead of
    // throwing. If several names differ only in case, the first one the directory delivers wins.
    for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
        if (UCaseUmlauts(it->path().filename().string()) == wanted)
            return full.has_parent_path() ? (parent / it->path().filename()).string()
                                          : it->path().filename().string();
    }
    return {};
}

bool FileExists(const std::string& path)
{
    namespace fs = std::filesystem;
    const std::string found = FindFileAnyCase(path);
    if (found.empty())
        return false;
    // The dot test uses the name found on disk, without its folders, so a file inside a hidden
    // folder still counts.
    const std::string name = fs::path(found).filename().string();
    std::error_code ec;
    return fs::is_regular_file(found, ec) && !ec && !name.starts_with('.');
}

std::string UCaseUmlauts(const std::string& s)
{
    std::string result;
    result.reserve(s.size());
    for (std::size_t at = 0; at < s.size();) {
        const std::size_t n = Utf8CharLength(s, at);
        const std::string_view c(s.data() + at, n);
        const char32_t code = n == 1 ? static_cast<unsigned char>(s[at]) : DecodeCharacter(c);
        // Such a byte must not be taken for a code point: a lone 0xE0 would otherwise be read as
        // "à" and replaced by a two-byte "À". It is copied unchanged.
        const bool ownByte = n == 1 && code >= 0x80; // a byte outside any UTF-8 sequence
        const char32_t upper = ownByte ? code : UpperCaseCp1252(code);
        if (upper == code)
            result.append(c);
        else
            AppendCharacter(result, upper);
        at += n;
    }
    return result;
}

bool NumericKeyFilter(int& keyAscii)
{
    constexpr int Backspace = 8, Enter = 13, Comma = 44, Minus = 45, Point = 46, Delete = 127;
    const int key = keyAscii;
    if (key == Comma)
        keyAscii = Point;
    const bool digit = key >= '0' && key <= '9';
    // Each key is judged alone, without the text already in the box, so acceptance does not mean
    // that the whole text is a number.
    return digit || key == 'E' || key == 'e' || key == Comma || key == Minus || key == Point ||
           key == Enter || key == Backspace || key == Delete;
}

void SplitUnderscoreFields(const std::string& src, std::string& first, std::string& middle,
                           std::string& last)
{
    // middle serves as the working copy from here on and is cut down step by step.
    middle = src.empty() ? std::string() : src.substr(Utf8CharLength(src, 0));

    const std::size_t firstBar = middle.find('_');
    if (firstBar == std::string::npos) {
        first = middle;
        return;
    }
    first = middle.substr(0, firstBar);
    middle = middle.substr(firstBar + 1);

    const std::size_t lastBar = middle.rfind('_');
    // With a single underscore there is no middle part: "?A_B" gives first "A", last "B" and an
    // empty middle. Only this branch strips trailing blanks from last.
    if (lastBar == std::string::npos) {
        last = middle.substr(0, middle.find_last_not_of(' ') + 1);
        middle.clear();
        return;
    }
    last = middle.substr(lastBar + 1);
    middle.resize(lastBar + 1); // keeps the last "_", which becomes a blank below

    // "?A_b_c_D" leaves "b_c_" here and gives "b c ", with a blank at the end. The closing
    // underscore counts towards the three, so with more than three the later ones, including the
    // closing one, stay underscores.
    int replaced = 0;
    for (char& c : middle) {
        if (c == '_' && replaced < 3) {
            c = ' ';
            ++replaced;
        }
    }
}

double CritVolumeFromZ(double z)
{
    // v(cr) = z R Tc / pc in m^3/kmol (R in kJ/(kmol K), pc in kPa).
    if (!(CurSubstance.Tc > 0) || !(CurSubstance.Pc > 0))
        return 0;
    // For z = 0.3, Tc = 300 K and pc = 5000 kPa this gives about 0.15 m^3/kmol. z itself is not
    // checked, so z = 0 also returns 0.
    return z * R_GAS * CurSubstance.Tc / CurSubstance.Pc;
}
