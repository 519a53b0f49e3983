#include "calculation/TypedValues.h"

#include "calculation/BatchReaders.h"
#include "engine/NumberFormat.h"
#include "engine/UserInterface.h"

#include <cmath>
#include <limits>

namespace {

std::string Trimmed(const std::string& text, const char* characters)
{
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string BoxName(const std::string& label)
{
    std::string name = Trimmed(label, " ");
    if (!name.empty() && name.back() == '=')
        name.pop_back();
    return Trimmed(name, " ");
}

// The rule a value breaks, "" for none. The calculation counts a value below
// MissingValueLimit as not given, so the smallest value it takes is that limit.
std::string BrokenRule(const std::string& text)
{
    bool overflow = false;
    double value = Val(text, overflow);
    if (overflow) // beyond any double: only its sign is known
        value = Trimmed(text, " \t").starts_with('-') ? -HUGE_VAL : HUGE_VAL;
    constexpr float Largest = std::numeric_limits<float>::max();
    if (!(value > 0))
        return "must be greater than 0";
    if (value > Largest)
        return "must be at most " + Trimmed(Str(Largest), " ");
    if (value < MissingValueLimit)
        return "must be at least " + Trimmed(Str(MissingValueLimit), " ");
    return {};
}

} // namespace

std::string TypedValueRefusal(const std::string& label, const std::string& text)
{
    const std::string rule = BrokenRule(text);
    if (rule.empty())
        return {};
    const std::string name = BoxName(label);
    const std::string value = Trimmed(text, " \t");
    return (value.empty() ? name + " is empty" : name + " = " + value) + "\r\n" + name + " " + rule + ".";
}

void ShowTypedValueRefusal(const std::string& refusal)
{
    Ui().message("no valid input: " + refusal, "Execution not possible", MsgIcon::Critical);
}
