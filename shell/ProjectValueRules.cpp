#include "shell/ProjectValueRules.h"

#include "engine/IdealGasParts.h"
#include "engine/ModelNames.h"
#include "engine/ProgramData.h"
#include "shell/OptionsSettings.h"
#include "shell/ProjectFile.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Whole numbers first to last.
struct CodeRun {
    int first, last;
};

// "0, 1 or 2", "from 50 to 800", "-1, 0, 2 to 8 or 10 to 16".
std::string codesText(const std::vector<CodeRun>& runs)
{
    if (runs.size() == 1 && runs.front().last - runs.front().first >= 3)
        return "from " + std::to_string(runs.front().first) + " to " + std::to_string(runs.front().last);
    std::vector<std::string> parts;
    for (const CodeRun& run : runs) {
        if (run.last - run.first >= 3) {
            parts.push_back(std::to_string(run.first) + " to " + std::to_string(run.last));
            continue;
        }
        for (int code = run.first; code <= run.last; ++code)
            parts.push_back(std::to_string(code));
    }
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " or " : ", ") + parts[i];
    return text;
}

std::string codeRefusal(int value, const std::vector<CodeRun>& runs, const std::string& name)
{
    for (const CodeRun& run : runs)
        if (value >= run.first && value <= run.last)
            return {};
    return "the " + name + " must be " + codesText(runs);
}

// The codes 0 to n - 1 of a list of n choices.
template <std::size_t N>
std::vector<CodeRun> choicesOf(const std::array<std::string, N>&)
{
    return {{0, static_cast<int>(N) - 1}};
}

// -1 for "no equation chosen", and the equations of state that have a name.
std::vector<CodeRun> equationsOfState()
{
    std::vector<CodeRun> runs = {{-1, -1}};
    for (int code = 0; code < static_cast<int>(EosNames.size()); ++code) {
        if (EosNames[static_cast<std::size_t>(code)].find_first_not_of(' ') == std::string::npos)
            continue;
        if (runs.back().last == code - 1)
            runs.back().last = code;
        else
            runs.push_back({code, code});
    }
    return runs;
}

// The iso values are 0 while the project does not keep them, and the parameter input takes
// only values above 0.
std::string isoValueRefusal(float value, const std::string& name, const char* unit)
{
    if (value >= 0)
        return {};
    return "the " + name + " must be 0 (iso values not kept) or greater than 0 " + unit;
}

// The temperature of the energy unit divided by R T and the molar mass of kJ/kg: at least the
// finest step that a substance record keeps them in, at most the largest single-precision
// number.
constexpr double SmallestKept = 0.0001;
constexpr double LargestSingle = std::numeric_limits<float>::max();
const char* const KeptRange = " from 0.0001 to 3.402823E+38 ";

// The energy factor of an energy unit, as the options make it: 1, 1/R, 1/(R T), 1/M.
std::string energyFactorRefusal(const ProjectData& p, const std::string& name)
{
    const double f = p.energyFactor;
    // A factor read back from its 15 significant digits.
    auto near = [f](double exact) { return std::abs(f - exact) <= 1e-14 * exact; };
    auto kept = [](double quantity) { return quantity >= SmallestKept && quantity <= LargestSingle; };
    const std::string what = "the " + name + " of the energy unit ";
    switch (p.energyUnit) {
    case 0: return near(1) ? "" : what + "0 (kJ/kmol) must be 1";
    case 1: return near(1 / R_GAS) ? "" : what + "1 (divided by R) must be 1/R, R = 8.31451 kJ/(kmol K)";
    case 2:
        return f > 0 && kept(1 / (R_GAS * f))
            ? ""
            : what + "2 (divided by R T) must be 1/(R T) for a temperature T" + KeptRange + "K";
    case 3:
        return f > 0 && kept(1 / f) ? "" : what + "3 (kJ/kg) must be 1/M for a molar mass M" + KeptRange + "kg/kmol";
    default: return {}; // line 12 says what is wrong
    }
}

using Data = const ProjectData&;
using Name = const std::string&;

struct ValueRule {
    int line;
    const char* name;
    std::string (*refusal)(Data p, Name name); // nullptr: every value read goes
};

constexpr int MaxDataRows = std::numeric_limits<int16_t>::max(); // of a data file
// The three options of the reference-state window.
const std::vector<CodeRun> ReferenceModes = {{1, 2}, {10, 10}};

const ValueRule Rules[] = {
    {5, "number of exper. data",
     [](Data p, Name name) { return codeRefusal(p.expDataCount, {{0, MaxDataRows}}, name); }},
    {6, "CAS number", nullptr},
    {7, "isotherm temperature", [](Data p, Name name) { return isoValueRefusal(p.isoT, name, "K"); }},
    {8, "isobar pressure", [](Data p, Name name) { return isoValueRefusal(p.isoP, name, "kPa"); }},
    {9, "isochore volume", [](Data p, Name name) { return isoValueRefusal(p.isoV, name, "m^3/kmol"); }},
    {10, "energy factor", energyFactorRefusal},
    {11, "volume unit", [](Data p, Name name) { return codeRefusal(p.volumeUnit, {{0, 2}}, name); }},
    {12, "energy unit", [](Data p, Name name) { return codeRefusal(p.energyUnit, {{0, 3}}, name); }},
    {13, "curves in the real region only", nullptr},
    {14, "number of points per curve",
     [](Data p, Name name) { return codeRefusal(p.pointsPerCurve, {{MinPointsPerCurve, MaxPointsPerCurve}}, name); }},
    {15, "separator", nullptr},
    {16, "vapor pressure equation",
     [](Data p, Name name) { return codeRefusal(p.vpEqNo, choicesOf(VpEqNames), name); }},
    {17, "equation of state", [](Data p, Name name) { return codeRefusal(p.eosNo, equationsOfState(), name); }},
    {18, "cp(idG) form", [](Data p, Name name) { return codeRefusal(p.cpIdForm, choicesOf(CpIdFormNames), name); }},
    {19, "delta(LV)h method",
     [](Data p, Name name) { return codeRefusal(p.dhvMethod, choicesOf(DhvMethodNames), name); }},
    {20, "Watson exponent", nullptr},
    {21, "GLOBAL concept", nullptr},
    {22, "reference mode", [](Data p, Name name) { return codeRefusal(p.refMode, ReferenceModes, name); }},
    {23, "reference enthalpy", nullptr},
    {24, "reference entropy", nullptr},
    {25, "reference temperature", [](Data p, Name) { return ReferenceValueRefusal(ReferenceValue::RefT, p.refT); }},
    // A reference pressure of 0 is "not set yet"; the caloric functions then take 101.325 kPa.
    {26, "reference pressure",
     [](Data p, Name) { return p.refP == 0 ? std::string() : ReferenceValueRefusal(ReferenceValue::RefP, p.refP); }},
    {27, "ambient temperature",
     [](Data p, Name) { return ReferenceValueRefusal(ReferenceValue::AmbientT, p.ambientT); }},
    {28, "ambient pressure", [](Data p, Name) { return ReferenceValueRefusal(ReferenceValue::AmbientP, p.ambientP); }},
    {29, "range variable", [](Data p, Name name) { return codeRefusal(p.rangeVar, {{0, 1}}, name); }},
    {30, "fitted quantity", [](Data p, Name name) { return codeRefusal(p.fitYColumn, {{1, 5}}, name); }},
    {31, "keep iso values", nullptr},
    {32, "spare value", nullptr},
    {33, "spare value", nullptr},
    {34, "spare value", nullptr},
};

const ValueRule* ruleOf(int line)
{
    for (const ValueRule& rule : Rules)
        if (rule.line == line)
            return &rule;
    return nullptr;
}

} // namespace

std::string ProjectValueName(int line)
{
    const ValueRule* rule = ruleOf(line);
    return rule ? rule->name : "";
}

std::string ProjectValueRefusal(int line, const ProjectData& project)
{
    const ValueRule* rule = ruleOf(line);
    return rule && rule->refusal ? rule->refusal(project, rule->name) : std::string();
}
