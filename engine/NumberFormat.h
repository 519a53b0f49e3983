// The old runtime's number texts: the general number format (Str and its locale variant),
// format patterns ("###0.000 K", ".0000000E+00", " 0.0000E+00;-0.0000E+00", "0.0### %"),
// leading-number reading (Val), half-to-even rounding to 16- and 32-bit integers (CInt,
// CLng) and single-precision storage (CSng). Every report, text box and file writer goes
// through these functions.
//
// None of them depends on the C or C++ library's locale: digits come from std::to_chars and
// std::from_chars, and the decimal separator is always an explicit argument ('.' in files,
// Ui().decimalSeparator() where a text follows the user's locale).
//
// A NaN or an infinity is never written as a number: every formatting function returns
// NonFiniteText for it, which callers can compare against. The same holds for a Double that
// is formatted as a Single but lies beyond the single-precision range.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

// The text written in place of a NaN or infinity (also read back by Val as 0).
inline constexpr std::string_view NonFiniteText = "***";

enum class Precision { Single, Double };

// Significant digits of the general format: 7 for Single, 15 for Double.
constexpr int SignificantDigits(Precision precision)
{
    return precision == Precision::Single ? 7 : 15;
}

// How the general format writes the parts around the digits.
struct GeneralStyle {
    bool blankForSign = true;     // a non-negative value starts with a blank
    bool zeroBeforePoint = false; // 0.5 rather than .5
    char decimalSeparator = '.';
};

// Str: " .5", "-.25", " 1E-37", " 1.234568E+07" (Single); "." whatever the locale.
inline constexpr GeneralStyle StrStyle{};
// The locale's general format (CStr, grids, clipboard, record file): "0,5", "-0,25", "1E-37".
constexpr GeneralStyle LocaleStyle(char decimalSeparator)
{
    return GeneralStyle{false, true, decimalSeparator};
}

// The general number format: the value rounded to SignificantDigits(precision) (a Double
// is first rounded to Single for Precision::Single), trailing zeros and a trailing point
// dropped; the scientific form "d.dddE+dd" (at least two exponent digits) when the decimal
// exponent is below -4 or reaches the number of significant digits, so 1E-4 is ".0001" and
// 1E-5 is "1E-05"; zero is "0", never "-0".
std::string GeneralFormat(double value, Precision precision, GeneralStyle style = StrStyle);

// Str of a Single, a Double or a whole number (" 5", "-12").
std::string Str(float value);
std::string Str(double value);
std::string StrInteger(long long value);
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string Str(T value)
{
    return StrInteger(static_cast<long long>(value));
}

// CStr / the locale's general number format of a Single or a Double.
std::string CStr(float value, char decimalSeparator);
std::string CStr(double value, char decimalSeparator);

// Format(value, pattern) with the decimal separator written for ".".
//
// Pattern: up to three sections separated by ";": positive and zero values, negative values
// (formatted as their magnitude; the section writes its own sign) and zero. Without a
// negative section a negative value gets "-" in front, unless it rounds to zero.
// In a section: "0" a digit always shown, "#" a digit shown only when significant (no
// leading zeros, trailing optional decimals dropped), "." the decimal separator (always
// written), "E+0"/"E-0" (or "e") the exponent with its sign ("+" always, "-" only when
// negative) and at least as many digits as there are "0"s, "%" multiplies by 100 and is
// written, "\c" and "..." quoted text are literal, any other character is copied. No digit
// grouping. The integer part is never cut.
// Exponent form: the mantissa has as many integer digits as the pattern has "0"s before the
// point (one when it has only "#"s, none when it has no integer placeholder, so that
// ".00000000E+00" writes 304.13 as ".30413000E+03").
// Rounding: the value's shortest 15-digit (Double) or 7-digit (Single) decimal form is
// rounded half away from zero to the last shown digit, so 0.125 in "0.00" is "0.13".
std::string Format(double value, std::string_view pattern, char decimalSeparator);
std::string Format(float value, std::string_view pattern, char decimalSeparator);

// The mantissa-below-one forms of the exchange and parameter files, always with ".":
// ExpFormat8(304.13) = ".30413000E+03", ExpFormat7(8.31451) = ".8314510E+01", zero
// ".0000000E+00", -0.0025 "-.2500000E-02".
std::string ExpFormat8(double value);
std::string ExpFormat7(double value);

// Val: the leading number of a text. Blanks, tabs and line feeds are skipped wherever they
// stand; then an optional sign, digits with at most one "." and an optional exponent ("E"
// or "D", either case, optional sign) are read as far as they form a number. A text that
// does not begin with a number gives 0; "," is never a decimal point (Val("1,5") = 1).
// A number beyond the Double range gives 0 and sets overflow; one too small gives 0.
double Val(std::string_view text, bool& overflow);
double Val(std::string_view text);
// Whether Val finds a number at the start of the text: false where it gives 0 for want of one.
bool BeginsWithNumber(std::string_view text);

// Rounding to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). NaN and infinities pass through.
double RoundHalfEven(double value);

// CInt and CLng: half-to-even rounding into the 16- or 32-bit range. A value outside that
// range, a NaN or an infinity gives 0 and sets overflow.
int16_t CInt(double value, bool& overflow);
int32_t CLng(double value, bool& overflow);

// CSng: the nearest Single. A finite value beyond the single-precision range gives 0 and sets
// overflow; a NaN sets overflow too.
float CSng(double value, bool& overflow);

// The Double that a Single variable holds after the value is stored in it.
double SingleStored(double value);
