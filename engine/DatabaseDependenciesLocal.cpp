// LOCAL STAND-INS: minimal versions of the shared procedures, the number reading and the
// derived substance values declared in DatabaseDependencies.h, used until the modules that
// own them are linked in. Remove this file when they are.
#include "engine/DatabaseDependencies.h"

#include "engine/Cp1252.h"
#include "engine/UserInterface.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

std::string DeleteChars(const std::string& s, int pos, int n)
{
    // Converts to a 0-based start; positions below 1 count as the first character. "abcdef" with
    // pos 2 and n 3 gives "aef".
    const auto start = static_cast<std::size_t>(std::max(pos - 1, 0));
    if (start >= s.size())
        return s;
    return s.substr(0, start) + (start + n < s.size() ? s.substr(start + n) : std::string());
}

std::string RemoveSpaces(const std::string& s)
{
    std::string out;
    for (char c : s)
        if (c != ' ')
            out += c;
    return out;
}

std::string UCaseUmlauts(const std::string& s)
{
    // In code page 1252 each letter is one byte and its capital lies 32 lower, so ü (FC) becomes Ü
    // (DC). This also covers the other accented letters in that block.
    std::string bytes = Utf8ToCp1252(s);
    for (char& c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // F7 is the division sign, which would turn into the multiplication sign. The upper bound
        // leaves out ÿ (FF), since 32 below it stands ß.
        if (b >= 'a' && b <= 'z')
            c = char(b - 32);
        else if (b >= 0xE0 && b <= 0xFE && b != 0xF7)
            c = char(b - 32);
    }
    return Cp1252ToUtf8(bytes);
}

void SplitUnderscoreFields(const std::string& src, std::string& first, std::string& middle, std::string& last)
{
    middle = src.empty() ? std::string() : src.substr(1);
    auto bar = middle.find('_');
    // Without a separator, first and middle both hold the whole text and last keeps the caller's
    // value.
    if (bar == std::string::npos) {
        first = middle;
        return;
    }
    first = middle.substr(0, bar);
    middle = middle.substr(bar + 1);
    const auto lastBar = middle.rfind('_');
    if (lastBar == std::string::npos) {
        // For an all-blank rest the search gives npos, and npos + 1 wraps to 0, so last becomes
        // empty.
        last = middle.substr(0, middle.find_last_not_of(' ') + 1);
        middle.clear();
        return;
    }
    last = middle.substr(lastBar + 1);
    // The closing "_" stays in middle and is turned into a blank below: "xA_B_C_D" gives "A", "B C
    // " and "D".
    middle = middle.substr(0, lastBar + 1);
    // At most three separators are replaced, the closing one included; further ones stay as they
    // are.
    for (int k = 0; k < 3; ++k) {
        bar = middle.find('_');
        if (bar == std::string::npos)
            break;
        middle[bar] = ' ';
    }
}

bool FileExists(const std::string& path)
{
    if (path.empty())
        return false;
    std::filesystem::path full = path;
    // Only a bare name is placed in the program folder; a path with either kind of slash is used
    // as given.
    if (path.find('\\') == std::string::npos && path.find('/') == std::string::npos)
        full = std::filesystem::path(Ui().programFolder()) / path;
    // With the error code, a failed file query returns false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(full, ec);
}

double Val(std::string_view text)
{
    std::size_t i = 0;
    auto digitAt = [&](std::size_t k) { return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])); };
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    // The number is delimited by hand because stod alone would also accept forms such as "inf" or
    // hexadecimal.
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    while (digitAt(i))
        ++i;
    if (i < text.size() && text[i] == '.')
        for (++i; digitAt(i); ++i) {}
    std::size_t end = i;
    // An exponent letter counts only when a digit follows, after an optional sign: "1.5E3" is
    // taken whole, while "1.5Ex" ends at 1.5.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t k = i + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-'))
            ++k;
        if (digitAt(k)) {
            while (digitAt(k))
                ++k;
            end = k;
        }
    }
    std::string number(text.substr(start, end - start));
    // stod does not know the D exponent, so "2D3" is passed on as "2E3" and gives 2000.
    for (char& c : number)
        if (c == 'D' || c == 'd')
            c = 'E';
    // stod throws when there are no digits, as for "" or "-", and when the value overflows; both
    // give 0.
    try {
        const double v = std::stod(number);
        return std::isfinite(v) ? v : 0.0;
    } catch (...) {
        return 0.0;
    }
}

double VcExpOf(const SubstanceRecord& s)
{
    return s.RhoC > 1e-6 ? s.M / s.RhoC : 0.0;
}

std::array<bool, 4> CpAvailableOf(const SubstanceRecord& s)
{
    auto polyPresent = [](const CpBlock& b) {
        // A block whose first two coefficients are both near zero counts as absent, even if higher
        // ones are set.
        return (std::fabs(b.C[0]) > 1e-6f || std::fabs(b.C[1]) > 1e-6f) && b.TLo > 1e-6f && b.THi > 1e-6f;
    };
    return {s.CpIdPoly.TLo > 1e-6f, std::fabs(s.CpIdSinh.TLo * s.CpIdSinh.C[0]) > 1e-6f,
            polyPresent(s.CpL), polyPresent(s.CpS)};
}

std::string VpEqCodeOf(const SubstanceRecord& s)
{
    // The order of the tests is the order of preference: the first block present wins. A block
    // counts as present by its lower temperature limit, except August, which is judged by its
    // coefficient A.
    if (std::abs(s.FrostKalkwarf.TLo) > 1e-6)
        return "FRO";
    if (s.Wagner.TLo > 1e-6)
        return "WAG";
    if (s.AntoineLo.TLo > 1e-6)
        return "ALP";
    if (s.AntoineHi.TLo > 1e-6)
        return "AHP";
    if (s.August.A > 1e-6f)
        return "AUG";
    return "<> ";
}
