/*
 * Converts numbers and text to and from fixed-width columns. Writers build the text first and then
 * align it, so the width check sits in one place, rightAligned. Number readers cut the field out
 * with readTextField, drop its blanks and walk the rest with one position that the small scanners
 * digitsAt, signAt and exponentAt move forward. A field counts as a number only when that walk
 * ends exactly at its end.
 */
#include "vestran/FortranFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

std::string asterisks(int width) { return std::string(std::size_t(std::max(width, 0)), '*'); }

std::string rightAligned(const std::string& text, int width)
{
    if (int(text.size()) > width)
        return asterisks(width);
    return std::string(std::size_t(width) - text.size(), ' ') + text;
}

// The field's columns with the blanks left out; a short record counts as blank-filled.
std::string fieldWithoutBlanks(std::string_view record, int firstColumn, int width)
{
    std::string text;
    // Only the space character is dropped; a tab stays in the text and makes the number field
    // fail.
    for (char c : readTextField(record, firstColumn, width))
        if (c != ' ')
            text += c;
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of digits at pos; returns them (possibly empty).
std::string_view digitsAt(std::string_view text, std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    // The view points into the caller's text, which has to outlive it.
    return text.substr(start, pos - start);
}

// Optional sign at pos: -1 for "-", +1 otherwise.
int signAt(std::string_view text, std::size_t& pos)
{
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        return text[pos++] == '-' ? -1 : 1;
    return 1;
}

// An optionally signed exponent of at most six digits, or nothing.
std::optional<long> exponentAt(std::string_view text, std::size_t& pos)
{
    const int sign = signAt(text, pos);
    const std::string_view digits = digitsAt(text, pos);
    // Six digits fit any long, so the conversion below needs no overflow check.
    if (digits.empty() || digits.size() > 6)
        return std::nullopt;
    long value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return sign * value;
}

} // namespace

std::string writeIntegerField(long long value, int width)
{
    return rightAligned(std::to_string(value), width);
}

std::string writeRealField(double value, int width, int decimals)
{
    // At least one digit is needed, since the format below asks for decimals - 1 places after the
    // point.
    if (!std::isfinite(value) || decimals < 1)
        return asterisks(width);

    // d significant digits, correctly rounded: "m.mmmmmme+xx" with the point after the first.
    std::string mantissa(std::size_t(decimals), '0');
    int exponent = 0;
    if (value != 0.0) {
        char buffer[64];
        // Rounding happens here, before the exponent is read, so a carry is already included:
        // 9.99999999 with 7 digits prints as 1.000000e+01 and gives exponent 2.
        std::snprintf(buffer, sizeof buffer, "%.*e", decimals - 1, std::fabs(value));
        const std::string scientific = buffer;
        // Skips the point at index 1. For 298.15 and 7 decimals, 2.981500e+02 gives mantissa
        // 2981500, and moving the point before the first digit raises the exponent from 2 to 3.
        mantissa = scientific.substr(0, 1) + scientific.substr(2, std::size_t(decimals) - 1);
        exponent = std::stoi(scientific.substr(scientific.find('e') + 1)) + 1;
    }

    std::string exponentText = std::to_string(std::abs(exponent));
    const char exponentSign = exponent < 0 ? '-' : '+';
    if (exponentText.size() <= 2)
        exponentText = std::string("E") + exponentSign + std::string(2 - exponentText.size(), '0')
                       + exponentText;
    else if (exponentText.size() == 3)
        exponentText = exponentSign + exponentText;
    else
        return asterisks(width);

    const std::string body = "." + mantissa + exponentText;
    // value < 0 is false for -0.0, which is written as 0.
    std::string text = value < 0 ? "-" + body : "0" + body;
    // A non-negative value one column too wide gives up its leading zero before it turns into
    // asterisks: 298.15 in 12 columns is .2981500E+03.
    if (int(text.size()) > width && value >= 0)
        text = body;
    return rightAligned(text, width);
}

std::string writeTextField(std::string_view text, int width)
{
    // Text longer than the field is cut off at the right, unlike a number, which becomes
    // asterisks.
    std::string field(text.substr(0, std::size_t(std::max(width, 0))));
    field.resize(std::size_t(std::max(width, 0)), ' ');
    return field;
}

std::string blankField(int width) { return std::string(std::size_t(std::max(width, 0)), ' '); }

std::string readTextField(std::string_view record, int firstColumn, int width)
{
    // Columns count from 1, so column 16 starts at index 15; a column below 1 is taken as 1.
    const std::size_t start = std::size_t(std::max(firstColumn, 1) - 1);
    return writeTextField(start < record.size() ? record.substr(start) : std::string_view(),
                          width);
}

std::optional<int> readIntegerField(std::string_view record, int firstColumn, int width)
{
    const std::string text = fieldWithoutBlanks(record, firstColumn, width);
    if (text.empty())
        return 0;
    std::size_t pos = 0;
    // The sign is taken off first because std::from_chars does not accept a leading plus.
    const int sign = signAt(text, pos);
    const std::string_view digits = digitsAt(text, pos);
    if (digits.empty() || pos != text.size())
        return std::nullopt;
    long long magnitude = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // The limit is tested on the magnitude, so the accepted range is -2147483647 to 2147483647,
    // and the cast below cannot overflow.
    if (error != std::errc() || magnitude > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(sign * magnitude);
}

std::optional<double> readRealField(std::string_view record, int firstColumn, int width,
                                    int decimals)
{
    const std::string text = fieldWithoutBlanks(record, firstColumn, width);
    if (text.empty())
        return 0.0;

    std::size_t pos = 0;
    const int sign = signAt(text, pos);
    const std::string_view integerDigits = digitsAt(text, pos);
    const bool hasPoint = pos < text.size() && text[pos] == '.';
    std::string_view fractionDigits;
    if (hasPoint) {
        ++pos;
        fractionDigits = digitsAt(text, pos);
    }
    // Digits on one side of the point are enough: "5." and ".5" are numbers, a lone "." or sign is
    // not.
    if (integerDigits.empty() && fractionDigits.empty())
        return std::nullopt;

    // Exponent: E or D with an optionally signed integer, or a signed integer alone.
    long exponent = 0;
    if (pos < text.size()) {
        const char c = text[pos];
        const bool letter = c == 'E' || c == 'e' || c == 'D' || c == 'd';
        if (!letter && c != '+' && c != '-')
            return std::nullopt;
        // Without a letter the position stays on the sign, so that exponentAt reads it: in
        // 0.1000000+101 the exponent is +101.
        if (letter)
            ++pos;
        const std::optional<long> given = exponentAt(text, pos);
        if (!given || pos != text.size())
            return std::nullopt;
        exponent = *given;
    }

    // Without a point the last d digits are the fraction: value = digits * 10^(exponent - d).
    const std::string number =
        hasPoint ? std::string(integerDigits) + "." + std::string(fractionDigits) + "e"
                       + std::to_string(exponent)
                 : std::string(integerDigits) + "e" + std::to_string(exponent - decimals);
    double magnitude = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(),
                                              magnitude);
    // A magnitude outside the range of double gives no value instead of infinity.
    if (error != std::errc() || end != number.data() + number.size()
        || !std::isfinite(magnitude))
        return std::nullopt;
    return sign * magnitude;
}
