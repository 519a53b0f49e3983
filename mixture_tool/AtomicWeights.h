// The element data behind the element table: symbol, German name and molar mass in kg/kmol
// as text, for deuterium, tritium and the elements 1 to 118 in this order (entry Z + 1 holds
// atomic number Z). Standard atomic weights are those of IUPAC 2007 with the printed digits;
// elements without one carry the mass number of their longest-lived isotope.
#pragma once

#include <array>

namespace Bench9 {

constexpr int ElementCount = 120;

struct ElementEntry {
    const char* symbol;
    const char* name;
    const char* massText;
};

extern const std::array<ElementEntry, ElementCount> ElementEntries;

} // namespace Bench9
