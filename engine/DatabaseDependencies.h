// Procedures the substance database and the look-up use from other engine modules: the
// shared string and file procedures, the Val-style number reading and the derived values
// of the current substance record.
//
// Until those modules land, DatabaseDependenciesLocal.cpp provides minimal versions.
#pragma once

#include "engine/Substance.h"

#include <array>
#include <string>
#include <string_view>

// ---- Shared procedures ----
// s without its characters pos .. pos + n - 1 (1-based).
std::string DeleteChars(const std::string& s, int pos, int n);
// s with every blank removed.
std::string RemoveSpaces(const std::string& s);
// s in upper case; the umlauts ä, ö, ü become Ä, Ö, Ü (UTF-8).
std::string UCaseUmlauts(const std::string& s);
// Splits "<skipped char>first_middle..._last" into first, middle (its "_" turned into
// blanks) and last.
void SplitUnderscoreFields(const std::string& src, std::string& first, std::string& middle, std::string& last);
// True when path names an existing regular file; a name without a folder is sought in the
// program folder.
bool FileExists(const std::string& path);

// ---- Number reading ----
// The leading number of text, read up to the first character that cannot continue it
// ("." as decimal point, leading blanks skipped); 0 when there is none.
double Val(std::string_view text);

// ---- Derived values of the current substance record ----
// M / RhoC in m^3/kmol, 0 when RhoC is not above 1e-6.
double VcExpOf(const SubstanceRecord& s);
// Availability of the heat-capacity correlations: 0 ideal-gas polynomial, 1 ideal-gas
// sinh/cosh, 2 liquid, 3 solid.
std::array<bool, 4> CpAvailableOf(const SubstanceRecord& s);
// Code of the preferred database vapour-pressure equation: "FRO", "WAG", "ALP", "AHP",
// "AUG" or "<> ".
std::string VpEqCodeOf(const SubstanceRecord& s);
