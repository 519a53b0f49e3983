// Molar masses from empirical formulas typed as plain text (C2H5OH, CH3-CH2-OH, D2O), summed
// over the element table (FillAtomTable must have run). Symbols are case-sensitive: Co is
// cobalt, CO carbon and oxygen. Counts are one to three digits after a symbol; there are no
// parentheses and no hydrate points.
#pragma once

#include <cstdint>
#include <string>

namespace Bench9 {

// The molar mass in kg/kmol, in single precision. A valid formula is rewritten into its
// normalised form: without "-", without "." and without outer blanks; a formula that is not
// valid keeps its text. errorFlag := 0, or -1 when the formula is not valid:
// - rejected with result 0: a character other than letters, digits and blanks (also "=" and
//   parentheses), a small letter right after a blank or a digit, a "." between two digits
//   (CuSO4.5H2O would otherwise read as O45), a count of other than one to three digits
//   after a symbol, more than 50 characters other than blanks;
// - a symbol not in the table: skipped; the result is the sum over the symbols found.
// An empty formula gives 0 without error.
float CalcMolarMass(std::string& formula, int16_t& errorFlag);

// The text without any "-" (RemoveDashes) or "." (RemovePoints).
std::string RemoveDashes(const std::string& text);
std::string RemovePoints(const std::string& text);

// The first position - 1 characters of text followed by the characters from position +
// count on; with padToOldLength, blanks up to the old length. Positions count characters
// from 1.
std::string DeleteSubstring(const std::string& text, int position, int count, bool padToOldLength);

} // namespace Bench9
