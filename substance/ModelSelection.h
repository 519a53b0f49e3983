// Rules of the model selection (EosNo, VpEqNo, VpEqCode, DhvMethod, CpIdForm, VirialMode,
// GlobalConcept, WatsonExponent in engine/ProgramData.h): which codes the data of a
// substance offer and in which order the model window lists them, the defaults and
// corrections it applies, its Watson-exponent suggestions and its help topics.
//
// Everything here is pure: the functions read the substance they are given (and the name
// tables) and change nothing.
#pragma once

#include "engine/Substance.h"

#include <array>
#include <string>
#include <vector>

// A name field without its surrounding blanks, as the model window lists and compares names.
std::string TrimmedModelName(const std::string& field);

// Equations 1 to 9 are cubic; 0 (ideal gas) and 10 to 16 describe the gas phase only.
bool IsCubicEos(int eosNo);

// Equations 5 to 8 and 14 to 16 use the acentric factor besides T(cr) and p(cr).
bool EosNeedsAcentricFactor(int eosNo);

// Three-letter code of vapour-pressure equation 1..8 from "ALP.AHP.FRO.WAG.AUG.KFW.KFR.THO";
// "000" for 0 (none chosen) and for codes outside 1..8.
std::string VpEqCodeOf(int vpEqNo);

// The codes offered for substance s, in list order; a list that would be empty holds the
// code 0 ("none") alone (the equation-of-state list always starts with 0, the ideal gas).
std::vector<int> OfferedEosCodes(const SubstanceRecord& s);
std::vector<int> OfferedVpEqCodes(const SubstanceRecord& s);
std::vector<int> OfferedDhvMethods(const SubstanceRecord& s, bool virialMode);
std::vector<int> OfferedCpIdForms(bool polynomial, bool sinhCosh);

// The equation of state chosen when none is: Peng / Robinson (6) with an acentric factor,
// Redlich / Kwong (4) with an acentric factor of exactly 0.
int DefaultEosNo(const SubstanceRecord& s);

// The message that the ideal gas (code 0) stands in for the chosen equation, which the data
// of the substance named do not allow, and that the choice comes back with the data.
std::string EosStandInText(int chosenEosNo, const std::string& substanceName);

// The ideal-gas form kept when the substance has the polynomial (P) and sinh/cosh (S)
// blocks it has: none chosen prefers sinh/cosh, a missing form falls to the other one.
int CorrectedCpIdForm(int form, bool polynomial, bool sinhCosh);

// The list position that a list of offered codes preselects for the stored code: the
// stored code's position, or 0 when it is 0 or not offered.
int PreselectedPosition(const std::vector<int>& offered, int storedCode);

// The code whose trimmed name in names equals the trimmed entry text, searched from
// firstCode on; -1 when none does.
template <std::size_t N>
int CodeOfModelName(const std::array<std::string, N>& names, const std::string& entry, int firstCode = 0)
{
    const std::string wanted = TrimmedModelName(entry);
    for (int code = firstCode; code < static_cast<int>(N); ++code)
        if (TrimmedModelName(names[code]) == wanted)
            return code;
    return -1;
}

// Suggestions for the Watson exponent: "0.38", and with a critical temperature a second one
// from the reduced normal boiling temperature Tbr = Tb / Tc (single precision):
// "0.30" up to 0.57, 0.74 Tbr - 0.116 between, "0.41" from 0.71 on.
std::vector<std::string> WatsonSuggestions(const SubstanceRecord& s);

// The Watson exponent in the text of the Watson box: its leading number with "." as decimal
// point; a decimal comma counts as a point, as in every numeric box ("0,4" is 0.4).
float WatsonExponentOfText(const std::string& text);

// The single-precision general number text with a leading blank (" .45").
std::string WatsonExponentText(float exponent);

// Help topics of the model window's help buttons.
int EosHelpContext(int eosNo);
int VpEqHelpContext(int vpEqNo);
int DhvHelpContext(int dhvMethod);
constexpr int RhoLHelpContext = 15300;
constexpr int CpHelpContext = 15010;
constexpr int ConceptHelpContext = 15270;
