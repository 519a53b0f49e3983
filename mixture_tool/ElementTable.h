// The element table of the molar-mass calculator: deuterium at index -1, tritium at 0 and
// every element Z = 1..118 at index Z, each with its symbol, German name and molar mass in
// kg/kmol as text. Filled once at start-up, read-only afterwards.
#pragma once

#include <string>

namespace Bench9 {

constexpr int FirstElementIndex = -1;
constexpr int LastElementIndex = 118;

struct ElementRecord {
    std::string Symbol;    // 4 characters, left-aligned, padded with blanks
    std::string Name;      // 13 characters, padded with blanks (UTF-8, counted by characters)
    std::string MassText;  // "." as decimal point
};

// Writes all 120 records; calling it again gives the same content.
void FillAtomTable();

// The record at index -1..118; an empty record before FillAtomTable and outside the range.
const ElementRecord& ElementAt(int index);

// The text of the table window: a line break, then per element an entry of 40 characters
// (6 blanks, "(Z)" in 6 characters or 6 blanks for D and T, symbol, name, mass text in 11
// characters), a line break after every index divisible by 4. Lines end with CR LF.
std::string ElementListText();

} // namespace Bench9
