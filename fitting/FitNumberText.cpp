/*
 * Prints a number with as few digits as possible in two stages. It first searches for the shortest
 * scientific text that reads back to the same value, then rebuilds the digits and exponent as
 * plain or exponent notation. Both public functions share this path and differ in digit limit and
 * read-back precision.
 */
#include "fitting/FitNumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Fewest significant digits (1..maxDigits) whose decimal text reads back to the value in
// its own precision.
int ShortestDigits(double value, int maxDigits, bool single)
{
    char text[40];
    for (int digits = 1; digits < maxDigits; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
        double back = std::strtod(text, nullptr);
        // A float must be compared as a float: 0.1f widened to double is not the double 0.1, yet
        // "1e-01" gives the same float, so one digit is enough.
        if (single ? static_cast<float>(back) == static_cast<float>(value) : back == value)
            return digits;
    }
    return maxDigits;
}

std::string Format(double value, int maxDigits, bool single)
{
    if (!std::isfinite(value))
        return "Error";
    // Negative zero also compares equal to 0 and loses its sign here.
    if (value == 0)
        return " 0";
    const int digits = ShortestDigits(value, maxDigits, single);
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, std::fabs(value));

    // "d.ddde+xx" -> significant digits without trailing zeros, and the decimal exponent.
    std::string mantissa;
    const char* c = text;
    for (; *c != 'e'; ++c) {
        if (*c != '.')
            mantissa += *c;
    }
    const int exponent = std::atoi(c + 1);
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    std::string result = value < 0 ? "-" : " ";
    if (exponent < -4 || exponent >= maxDigits) {
        result += mantissa.substr(0, 1);
        if (mantissa.size() > 1)
            result += "." + mantissa.substr(1);
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        return result + exponentText;
    }
    // For 0.001 the exponent is -3, so two zeros precede the "1": " .001".
    if (exponent < 0)
        return result + "." + std::string(-exponent - 1, '0') + mantissa;
    const std::size_t integerDigits = exponent + 1;
    // 1200 has mantissa "12" and exponent 3, so two zeros fill its four integer digits.
    if (mantissa.size() <= integerDigits)
        return result + mantissa + std::string(integerDigits - mantissa.size(), '0');
    return result + mantissa.substr(0, integerDigits) + "." + mantissa.substr(integerDigits);
}

} // namespace

std::string ShortNumberText(float value)
{
    return Format(value, 7, true);
}

std::string ShortNumberTextDouble(double value)
{
    return Format(value, 15, false);
}
