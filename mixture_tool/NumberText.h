// Numbers as the tool reads and writes them: the number reading of typed, pasted and file
// texts, the short number form of computed results, the print and write forms of session
// files and the numeric key filter of every number box. "." is the decimal point whatever
// the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Bench9 {

// The value at the start of a text: blanks, tabs and line feeds are skipped wherever they
// stand; then an optional sign, digits with at most one ".", and an optional exponent
// introduced by E or D (either case) with an optional sign, read as far as they form a
// number. A text that does not begin with a number reads as 0. A number beyond the double
// range reads as +-infinity, which the callers show as an overflow.
double ReadNumber(std::string_view text);

// A whole field (blanks around it allowed) that is exactly one finite number; nullopt for
// anything else. Session fields use it: a field that is not a number keeps its old value.
std::optional<double> ParseNumberField(std::string_view field);

// Short number form: " " or "-", then at most 7 significant digits without trailing zeros,
// no "0" before the point of a value between -1 and 1, and mantissa "E" sign two digits
// for values of 1e7 and more or below 1e-4: 0.7 -> " .7", -0.25 -> "-.25", 2.5e7 ->
// " 2.5E+07". Never longer than 13 characters. A double is rounded to single precision
// first; a value that is not finite in single precision gives " overflow".
std::string ShortNumber(float value);
std::string ShortNumber(double value);

// The value with at most `significant` significant digits as C's "%.*G" writes it in the
// C locale: "12.5", "2.5E+07", "1E-05". Independent of the process locale.
std::string GeneralDigits(double value, int significant);

// Session-file number forms. Digits: 7 significant for a single, 15 for a double, no
// trailing zeros. Print form: sign place, digits, one blank (" 0 ", "-1 ", " 12.5 ").
// Write form: the digits alone ("0", "-1", "18.015").
std::string PrintForm(int value);
std::string PrintForm(double value);
std::string WriteForm(int value);
std::string WriteForm(float value);

// The key filter of the number boxes: true for the digits, "E", "e", ",", "-", ".", Enter,
// Backspace and Delete (127); a "," becomes "." in place. Any other key gives false and is
// left as it was (the caller drops it).
bool FilterNumericKey(int16_t& keyAscii);

// Whether a key typed into a number box bypasses FilterNumericKey: the control keys other
// than Enter and Backspace (Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z, ...) keep their editing
// meaning. Pasted text is therefore not filtered.
bool PassesNumberFilter(int16_t keyAscii);

} // namespace Bench9
