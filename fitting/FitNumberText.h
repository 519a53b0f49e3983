// The fitting window's short number text: a blank before a value that is not negative and
// "-" before a negative one, "." as decimal point whatever the locale, no zero before the
// point (" .3", "-.001"), the fewest digits that give the value back, and exponent form
// (" 1E-05", "-1.5E+07") below 1e-4 and from 10^digits on.
#pragma once

#include <string>

// A single-precision value with at most 7 significant digits.
std::string ShortNumberText(float value);
// A double-precision value with at most 15 significant digits.
std::string ShortNumberTextDouble(double value);
