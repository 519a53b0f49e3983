// Layout helpers of the calculation report: the two-column rows (liquid and vapour value
// side by side), heading underlines and the pressure text that switches to the general
// format below 0.01 kPa. Lines end with CR-LF; widths count characters, not bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::string_view CrLf = "\r\n";

inline constexpr std::size_t ReportNameWidth = 17;   // quantity name of a row
inline constexpr std::size_t ReportUnitWidth = 14;   // energy-unit label of a row
inline constexpr std::size_t ReportColumnWidth = 20; // liquid column

// The liquid column: text padded or cut to 20 characters, or 20 blanks without a liquid.
std::string LiquidColumn(std::string_view text, bool hasL);
// The vapour column: the text, or nothing without a vapour.
std::string VapourColumn(std::string_view text, bool hasV);

// name (padded or cut to 17) + separator + the two columns + CR-LF. The density row is
// TwoColumnRow("Density", "rho/ (kg/m^3)  = ", ...).
std::string TwoColumnRow(std::string_view name, std::string_view separator,
                         std::string_view liquid, bool hasL, std::string_view vapour, bool hasV);
// The same with the energy-unit label (padded or cut to 14) between name and separator.
std::string TwoColumnEnergyRow(std::string_view name, std::string_view unitLabel,
                               std::string_view separator, std::string_view liquid, bool hasL,
                               std::string_view vapour, bool hasV);

// A line of `mark` as long as the heading (in characters), without line end.
std::string Underline(std::string_view heading, char mark = '=');

// A system or saturation pressure in kPa: below 0.01 kPa the general format of its Single
// value without the leading blank (".005", "1.5E-05"), followed by the text that ends the
// pattern (" kPa" for "######0.000 kPa"); otherwise Format(pressure, pattern). Both with the
// given decimal separator.
std::string PressureText(double pressure, std::string_view pattern, char decimalSeparator);
