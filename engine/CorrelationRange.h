// Validity ranges of the database correlations: how far a temperature lies outside the
// whole-kelvin limits of a coefficient block, and the texts of the range warnings.
#pragma once

#include <string>

// Deviation from the range lo..hi in whole kelvins (half to even): T - lo below lo, T - hi
// above hi (the upper test wins when the limits are crossed), 0 inside.
double KelvinsOutsideRange(double T, double lo, double hi);
// The same with a lower limit only.
double KelvinsBelowLimit(double T, double lo);

// The line break inside a message text.
inline constexpr const char* LineBreak = "\r\n";

// A whole number in the general number format, without a blank for the sign: "-11", "12",
// "1E+300".
std::string WholeNumberText(double n);
// The same as Str writes it: a leading blank unless negative.
std::string WholeNumberStr(double n);

// A range warning is due when the caller asks for it (warn) and |n| exceeds the threshold.
bool RangeWarningDue(bool warn, double n, double threshold);
// Shows a range warning: exclamation icon, OK button.
void ShowRangeWarning(const std::string& text, const std::string& title);
