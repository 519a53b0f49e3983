/*
 * Turns the data blocks of a substance into lists of selectable model codes, and maps stored codes
 * to list positions, default choices, messages and help topics. A quantity counts as given when it
 * passes a small threshold or, for the acentric factor in the equation-of-state rules, when it is
 * not exactly 0. The lists are in display order, not numeric order, so a code must be turned into
 * a position with PreselectedPosition and never used as an index.
 */
#include "substance/ModelSelection.h"

#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Present = 1e-6; // a stored value above this counts as given

bool HasCriticalTandP(const SubstanceRecord& s)
{
    // Each value is tested by itself here, while HasCorrelationBase tests the product Tc * Pc,
    // which a zero in either factor makes fail.
    return s.Tc > Present && s.Pc > Present;
}

bool HasCorrelationBase(const SubstanceRecord& s)
{
    return s.Tb > Present && s.Tc * s.Pc > Present;
}

} // namespace

std::string TrimmedModelName(const std::string& field)
{
    const auto first = field.find_first_not_of(' ');
    // A field of blanks only has no first character to cut from and gives an empty name.
    if (first == std::string::npos)
        return {};
    const auto last = field.find_last_not_of(' ');
    return field.substr(first, last - first + 1);
}

bool IsCubicEos(int eosNo)
{
    // The range covers 1 and 9 although OfferedEosCodes lists neither.
    return eosNo >= 1 && eosNo <= 9;
}

bool EosNeedsAcentricFactor(int eosNo)
{
    return (eosNo >= 5 && eosNo <= 8) || eosNo >= 14;
}

std::string VpEqCodeOf(int vpEqNo)
{
    static const std::string codes = "ALP.AHP.FRO.WAG.AUG.KFW.KFR.THO";
    if (vpEqNo < 1 || vpEqNo > 8)
        return "000";
    // Each code takes four characters with its dot: equation 4 starts at 4 * 4 - 4 = 12, which is
    // WAG. The range test above keeps the unsigned subtraction from wrapping for 0.
    return codes.substr(4 * static_cast<std::size_t>(vpEqNo) - 4, 3);
}

std::vector<int> OfferedEosCodes(const SubstanceRecord& s)
{
    std::vector<int> codes = {0};
    if (!HasCriticalTandP(s))
        return codes;
    // Exact comparison: an acentric factor of 0 means the database has none.
    const bool omega = s.Omega != 0;
    // With an acentric factor the list becomes 0, 2 to 8, 10, 16, 11 to 15, so code 16 stands at
    // position 9. Without one it is 0, 2, 3, 4, 10 to 13.
    codes.insert(codes.end(), {2, 3, 4});
    if (omega)
        codes.insert(codes.end(), {5, 6, 7, 8});
    codes.push_back(10);
    if (omega)
        codes.push_back(16);
    codes.insert(codes.end(), {11, 12, 13});
    if (omega)
        codes.insert(codes.end(), {14, 15});
    return codes;
}

std::vector<int> OfferedVpEqCodes(const SubstanceRecord& s)
{
    std::vector<int> codes;
    // The magnitude is tested, so a negative limit also counts as given; the other blocks need a
    // positive value.
    if (std::abs(static_cast<double>(s.FrostKalkwarf.TLo)) > Present)
        codes.push_back(3);
    if (s.Wagner.TLo > Present)
        codes.push_back(4);
    if (s.AntoineLo.A > Present)
        codes.push_back(1);
    if (s.AntoineHi.A > Present)
        codes.push_back(2);
    if (HasCorrelationBase(s))
        codes.insert(codes.end(), {5, 6, 7, 8});
    if (codes.empty())
        codes.push_back(0);
    return codes;
}

std::vector<int> OfferedDhvMethods(const SubstanceRecord& s, bool virialMode)
{
    // Stricter than the exact test in OfferedEosCodes: an acentric factor of 5e-7 opens equations
    // there but no method here.
    const bool omega = std::abs(s.Omega) > Present;
    const bool tc = s.Tc > Present;
    // The index is the method code, so entries must keep their order; slot 0 is a filler the loop
    // skips. Method 4 needs both Watson reference values, as a zero in either makes the product 0.
    const bool offered[8] = {
        false,
        s.Dhv.TLo > Present,
        s.Tc * s.Pc > 1, // Chen needs a real critical point, not a trace of one
        omega && tc,
        static_cast<double>(s.WatsonRef[0]) * s.WatsonRef[1] > Present && tc,
        s.RhoL.TLo > Present,
        tc,
        omega && !virialMode,
    };
    std::vector<int> codes;
    for (int code = 1; code <= 7; ++code)
        if (offered[code])
            codes.push_back(code);
    if (codes.empty())
        codes.push_back(0);
    return codes;
}

std::vector<int> OfferedCpIdForms(bool polynomial, bool sinhCosh)
{
    std::vector<int> codes;
    if (polynomial)
        codes.push_back(1);
    if (sinhCosh)
        codes.push_back(2);
    if (codes.empty())
        codes.push_back(0);
    return codes;
}

int DefaultEosNo(const SubstanceRecord& s)
{
    return s.Omega != 0 ? 6 : 4;
}

std::string EosStandInText(int chosenEosNo, const std::string& substanceName)
{
    // The number indexes EosNames without a range test, so the caller must pass a valid code.
    const std::string chosen = TrimmedModelName(EosNames[chosenEosNo]);
    const std::string needs = EosNeedsAcentricFactor(chosenEosNo) ? "T(cr), p(cr) and the acentric factor"
                                                                  : "T(cr) and p(cr)";
    return chosen + " needs " + needs + ", which the data of " + substanceName + " do not give.\r\n" +
           TrimmedModelName(EosNames[0]) + " is used instead; " + chosen +
           " comes back when the data allow it again.";
}

int CorrectedCpIdForm(int form, bool polynomial, bool sinhCosh)
{
    switch (form) {
    case 0:
        // Codes 0 and 2 resolve alike, sinh/cosh first; only a stored 1 puts the polynomial first.
        // With neither block the result is 0, and codes outside 0 to 2 pass through unchanged.
        return sinhCosh ? 2 : (polynomial ? 1 : 0);
    case 1:
        return polynomial ? 1 : (sinhCosh ? 2 : 0);
    case 2:
        return sinhCosh ? 2 : (polynomial ? 1 : 0);
    default:
        return form;
    }
}

int PreselectedPosition(const std::vector<int>& offered, int storedCode)
{
    // Position 0 is the ideal gas in the equation-of-state list but the first offered entry in the
    // others, so a stored 0 there preselects a real model if one exists.
    if (storedCode == 0)
        return 0;
    const auto it = std::find(offered.begin(), offered.end(), storedCode);
    return it == offered.end() ? 0 : static_cast<int>(it - offered.begin());
}

std::vector<std::string> WatsonSuggestions(const SubstanceRecord& s)
{
    std::vector<std::string> suggestions = {"0.38"};
    if (!(s.Tc > Present))
        return suggestions;
    // The bounds are single-precision constants, as the reduced temperature is.
    const float tbr = static_cast<float>(s.Tb / s.Tc);
    // A missing Tb gives a ratio of 0 and so lands in this branch. Between the bounds, a ratio of
    // 0.64 gives 0.74 * 0.64 - 0.116 = 0.3576.
    if (tbr <= 0.57f)
        suggestions.emplace_back("0.30");
    else if (tbr < 0.71f)
        suggestions.push_back(Str(0.74 * static_cast<double>(tbr) - 0.116));
    else
        suggestions.emplace_back("0.41");
    return suggestions;
}

float WatsonExponentOfText(const std::string& text)
{
    std::string withPoint = text;
    std::replace(withPoint.begin(), withPoint.end(), ',', '.');
    bool overflow = false;
    const double value = Val(withPoint, overflow);
    bool singleOverflow = false;
    const float exponent = CSng(value, singleOverflow);
    // Overflow can arise while reading the double or while narrowing it: 1E60 fits a double but
    // not a float. Either way the exponent becomes 0.
    return overflow || singleOverflow ? 0.0f : exponent;
}

std::string WatsonExponentText(float exponent)
{
    return Str(exponent);
}

int EosHelpContext(int eosNo)
{
    switch (eosNo) {
    case 0:
        return 47;
    case 2:
        return 51;
    case 3:
        return 52;
    case 4:
        return 53;
    case 5:
        return 54;
    case 6:
        return 55;
    case 7:
    case 8:
        return 56;
    default:
        // Codes 10 to 16 share one topic; 1, 9 and unknown codes give 0, which stands for no
        // topic.
        return eosNo >= 10 && eosNo <= 16 ? 13 : 0;
    }
}

int VpEqHelpContext(int vpEqNo)
{
    if (vpEqNo >= 1 && vpEqNo <= 4)
        return 15230;
    switch (vpEqNo) {
    case 5:
        return 58;
    case 6:
    case 7:
        return 60;
    case 8:
        return 59;
    default:
        return 0;
    }
}

int DhvHelpContext(int dhvMethod)
{
    switch (dhvMethod) {
    case 1:
        return 62;
    case 5:
    case 6:
        return 63;
    case 7:
        return 70;
    default:
        // Unlike the other two lookups this one never gives 0: methods 0, 2, 3 and 4 and unknown
        // codes open the general topic.
        return 15340;
    }
}
