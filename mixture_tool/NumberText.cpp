/*
 * Converts between text and numbers without using the process locale. Reading runs in two steps:
 * numberPrefix cuts out and normalises the leading number, then fromChars converts it; ReadNumber
 * accepts whatever prefix it finds, while ParseNumberField also demands that nothing is left over.
 * Writing goes through GeneralDigits for floating-point values, and the short, print and write
 * forms differ in digits, sign place and treatment of values that are not finite. The two key
 * functions work on single key codes and know nothing of the text already in the box.
 */
#include "mixture_tool/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Bench9 {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The longest prefix of the text (skipped characters removed) that forms a number, in the
// form std::from_chars takes: no "+", "E" as exponent letter.
std::string numberPrefix(std::string_view text)
{
    // Blanks are dropped before parsing, so "1 000" reads as 1000.
    std::string compact;
    for (char c : text)
        if (!isSkipped(c))
            compact += c;

    std::string number;
    std::size_t i = 0;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) {
        if (compact[i] == '-')
            number += '-';
        ++i;
    }
    bool digits = false, point = false;
    for (; i < compact.size(); ++i) {
        char c = compact[i];
        if (isDigit(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number += c;
    }
    // A sign or a point alone is no number: "-." and "E5" both end here with an empty result.
    if (!digits)
        return "";
    // The exponent is collected apart and joined only once it has a digit, so "2E-" still reads as
    // 2. D is rewritten as E because from_chars does not know it: "1.5d3" becomes "1.5E3".
    if (i < compact.size() && std::string_view("EeDd").find(compact[i]) != std::string_view::npos) {
        std::string exponent = "E";
        std::size_t j = i + 1;
        if (j < compact.size() && (compact[j] == '+' || compact[j] == '-'))
            exponent += compact[j++];
        bool exponentDigits = false;
        for (; j < compact.size() && isDigit(compact[j]); ++j) {
            exponent += compact[j];
            exponentDigits = true;
        }
        if (exponentDigits)
            number += exponent;
    }
    return number;
}

// Needs a non-empty result of numberPrefix: the range branch reads number[0] and searches for the
// capital "E-". "1E-400" gives 0 and "-1E400" gives minus infinity.
double fromChars(const std::string& number)
{
    double value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on a range error: tell overflow from underflow
        // by the exponent's sign.
        bool tiny = number.find("E-") != std::string::npos;
        double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        return number[0] == '-' ? -magnitude : magnitude;
    }
    return value;
}

} // namespace

std::string GeneralDigits(double value, int significant)
{
    char buffer[64];
    // The general format drops trailing zeros and switches to an exponent by itself: 25000000 with
    // 7 digits comes out as "2.5e+07", and only the letter is changed below.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significant);
    if (error != std::errc())
        return "0";
    std::string text(buffer, end);
    std::size_t e = text.find('e');
    if (e != std::string::npos)
        text[e] = 'E';
    return text;
}

double ReadNumber(std::string_view text)
{
    std::string number = numberPrefix(text);
    return number.empty() ? 0.0 : fromChars(number);
}

std::optional<double> ParseNumberField(std::string_view field)
{
    std::size_t first = field.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    std::size_t last = field.find_last_not_of(" \t");
    std::string_view body = field.substr(first, last - first + 1);
    // Inner blanks must be refused here, since numberPrefix would join "1 2" into 12.
    if (body.find_first_of(" \t") != std::string_view::npos)
        return std::nullopt;
    std::string number = numberPrefix(body);
    // The prefix drops a leading "+"; every other character must have been taken.
    std::size_t taken = number.size() + (body[0] == '+' ? 1 : 0);
    if (number.empty() || taken != body.size())
        return std::nullopt;
    double value = fromChars(number);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string ShortNumber(float value)
{
    if (!std::isfinite(value))
        return " overflow";
    std::string digits = GeneralDigits(double(value), 7);
    std::string sign = " ";
    if (digits[0] == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.')
        digits.erase(0, 1);
    // Negative zero has lost its sign by now, so it prints like plain zero.
    if (digits == "0" || digits == "-0")
        return " 0";
    return sign + digits;
}

// Narrowing decides the result at both ends: 1e39 prints as " overflow" and 1e-50 as " 0".
std::string ShortNumber(double value)
{
    return ShortNumber(static_cast<float>(value));
}

std::string WriteForm(int value)
{
    return std::to_string(value);
}

std::string WriteForm(float value)
{
    // A value that is not finite never reaches a file as a number.
    return GeneralDigits(std::isfinite(value) ? double(value) : 0.0, 7);
}

std::string PrintForm(int value)
{
    return (value < 0 ? "" : " ") + WriteForm(value) + " ";
}

// Fifteen digits keep 0.1 as " 0.1 " without exposing its binary rounding. Infinity and NaN are
// written as 0.
std::string PrintForm(double value)
{
    if (!std::isfinite(value))
        value = 0;
    return (value < 0 ? "" : " ") + GeneralDigits(value, 15) + " ";
}

// Each key is judged alone, so "1..2" can be typed; ReadNumber then stops at the second point and
// gives 1.
bool FilterNumericKey(int16_t& keyAscii)
{
    constexpr int16_t Comma = 44, Point = 46;
    if (keyAscii == Comma) {
        keyAscii = Point;
        return true;
    }
    switch (keyAscii) {
    case 'E': case 'e': case '-': case '.':
    case 13: case 8: case 127:
        return true;
    default:
        return keyAscii >= '0' && keyAscii <= '9';
    }
}

// Enter and Backspace are left to FilterNumericKey, which accepts them. Ctrl+C arrives as code 3
// and bypasses it.
bool PassesNumberFilter(int16_t keyAscii)
{
    constexpr int16_t Backspace = 8, Enter = 13, FirstPrintable = 32;
    return keyAscii > 0 && keyAscii < FirstPrintable && keyAscii != Backspace && keyAscii != Enter;
}

} // namespace Bench9
