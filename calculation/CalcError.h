// Run-time errors of the batch state calculation. The formulas of a calculation type go
// through these checked operations, so a division by zero, an overflow, an invalid argument
// or an index outside an array stops the calculation with the old runtime's description
// instead of letting a NaN or an infinity reach a slot, a label or the report. CalcBatch
// catches CalcError and shows it in its "WARNING" box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The descriptions the old runtime gave these errors.
inline constexpr const char* ErrDivisionByZero = "Division by zero";
inline constexpr const char* ErrOverflow = "Overflow";
inline constexpr const char* ErrInvalidCall = "Invalid procedure call or argument";
inline constexpr const char* ErrSubscript = "Subscript out of range";

// value itself when finite; an infinity raises "Overflow", a NaN "Invalid procedure call
// or argument".
double Checked(double value);

// numerator / denominator; "Division by zero" for a zero denominator, "Overflow" when the
// quotient is not finite.
double CheckedDiv(double numerator, double denominator);
// Natural logarithm; "Invalid procedure call or argument" for x <= 0.
double CheckedLog(double x);
// base^exponent; "Invalid procedure call or argument" for a negative base with a
// fractional exponent and for 0 to a negative power, "Overflow" when not finite.
double CheckedPow(double base, double exponent);
// Square root; "Invalid procedure call or argument" for x < 0.
double CheckedSqrt(double x);
// The Single a value is stored as; "Overflow" beyond the single-precision range.
float CheckedSingle(double value);
// Half-to-even rounding into a 16-bit integer; "Overflow" outside its range.
int16_t CheckedInt16(double value);
// index itself when it lies in 0..size-1, else "Subscript out of range".
std::size_t CheckedIndex(long long index, std::size_t size);
