// The values typed into a calculation's input boxes (the direct input of a state, a tank or a
// reference point, the iso calculator's given value): each is a temperature, pressure,
// density, volume, mass or amount of substance, which only a positive number can be, and it
// is stored in single precision. A box is named by its label without the blanks and the "="
// ("        T/K = " is "T/K").
#pragma once

#include <string>

// "" when text holds a value the calculation can take, else why not: the box with what it
// holds and the rule, as "T/K = -5" CR LF "T/K must be greater than 0."
std::string TypedValueRefusal(const std::string& label, const std::string& text);

// Shows a refusal: "no valid input: " and the reason, title "Execution not possible". The
// caller gives the refused box the keyboard first, so that it has it back after the message.
void ShowTypedValueRefusal(const std::string& refusal);
