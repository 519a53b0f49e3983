// Fortran-style fixed fields of the calculator's exchange files (TO_XCH.DAT, TO_XCH.MOD,
// FROM_XCH.DAT, WRITEEND.END). Plain C++, shared with the main program's link to the
// calculator.
//
//   In    integer, right-aligned in n columns
//   En.d  real in n columns, written as 0.ddddddd E+dd (d mantissa digits); a negative value
//         drops the leading zero (-.2981500E+03); an exponent beyond +-99 is written as
//         +-ddd in place of E+-dd (0.1000000+101)
//   An    text of n characters, filled up with blanks
//   nX    n blanks
//
// A value that does not fit its field, and a real that is not finite, is written as n
// asterisks, so that nothing but a number in the agreed form ever reads as a number.
//
// Reading (columns are 1-based): only the field's columns count, a short record counts as
// filled up with blanks, blanks inside a number field are ignored, an all-blank field is 0,
// and a real without a decimal point has an implied one before its last d digits. A field
// that is not a number in its form reads as no value (std::nullopt).
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string writeIntegerField(long long value, int width);
std::string writeRealField(double value, int width, int decimals);
std::string writeTextField(std::string_view text, int width);
std::string blankField(int width);

// E13.7, the real field of every exchange file.
inline std::string writeE13(double value) { return writeRealField(value, 13, 7); }

std::optional<int> readIntegerField(std::string_view record, int firstColumn, int width);
std::optional<double> readRealField(std::string_view record, int firstColumn, int width,
                                    int decimals);
std::string readTextField(std::string_view record, int firstColumn, int width);
