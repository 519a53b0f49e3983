// The unit converter's arithmetic and texts, without a window: conversion by the factors
// of the unit tables, the temperature formulas, the display rule of results, the unit
// notes shown as tool tips and the fixed texts of the temperature notes and the gas-constant
// table.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace Bench9 {

// Value x given in unit c of quantity q, in every unit u = 1..n(q) of q (element 0 unused):
// x / factor(c) * factor(u), in double precision. For q 5 and 34 the factors do not apply.
std::vector<double> ConvertByFactors(int q, int c, double x);

// Temperature x given in unit c (1 K, 2 mK, 3 degC, 4 degF, 5 degR, 6 degReaumur) in all
// six units by the exact relations (degF = degC * 9/5 + 32, degR = K * 9/5, degReaumur =
// degC * 4/5); values[c] is x itself. belowAbsoluteZero tells an input below 0 K.
struct TemperatureResults {
    std::array<double, 7> values{};  // index 1..6
    bool belowAbsoluteZero = false;
};
TemperatureResults ConvertTemperature(int c, double x);

// Display rule of a factor conversion: the short number form when 1e-37 < y and y is within
// the single range; otherwise (zero, negative, huge, tiny) the pattern form below.
std::string ResultText(double y);
// A temperature result: the short number form, or the pattern form beyond the single range.
std::string TemperatureText(double y);
// The pattern "###### E+000": a six-digit mantissa without decimals, a blank, "E", the
// exponent's sign and three digits: 1e40 -> "100000 E+035", 0 -> "0 E+000". A value that
// is not finite gives " overflow".
std::string PatternText(double y);

// Tool tip of unit u of quantity q: the unit's note, the degree note for names holding
// " deg", or empty.
std::string UnitNote(int q, int u);

// The hint line above the units, the notes on temperature differences and the gas-constant
// table (fourteen lines joined by CR LF, values consistent with the molar gas constant).
extern const char* const UnitHintText;
std::string TemperatureDifferenceText();
std::string GasConstantTable();

} // namespace Bench9
