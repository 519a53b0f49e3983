// Display names of the model choices and the row labels of the derivative block of the
// calculation report: fixed-width text fields (a longer text is cut at the field width, a
// shorter one padded with blanks, counted in characters), filled once at start-up and read
// by every window that names a model.
#pragma once

#include <array>
#include <string>

constexpr int ModelNameWidth = 35; // characters of EosNames, VpEqNames, DhvMethodNames, CpIdFormNames
constexpr int DerivLabelWidth = 14; // characters of DerivLabels

extern std::array<std::string, 17> EosNames;       // index EosNo 0..16
extern std::array<std::string, 9> VpEqNames;       // index VpEqNo 0..8
extern std::array<std::string, 8> DhvMethodNames;  // index DhvMethod 0..7
extern std::array<std::string, 3> CpIdFormNames;   // index CpIdForm 0..2
extern std::array<std::string, 24> DerivLabels;    // row labels of the derivative block

// text cut or padded with blanks to exactly width characters.
std::string FixedField(const std::string& text, int width);

// Fills the five tables with their fixed texts.
void FillModelNameTables();
