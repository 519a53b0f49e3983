/*
 * Builds report lines by joining fixed-width pieces, with the liquid column holding its width even
 * when empty so that the vapour values stay aligned, and formats pressures through the general or
 * the pattern format depending on their size.
 */
#include "engine/NumberFormatReport.h"

#include "engine/Cp1252.h"
#include "engine/NumberFormat.h"

std::string LiquidColumn(std::string_view text, bool hasL)
{
    return hasL ? Utf8PadRight(text, ReportColumnWidth) : std::string(ReportColumnWidth, ' ');
}

std::string VapourColumn(std::string_view text, bool hasV)
{
    // Nothing follows this column but the line end, so it needs no padding.
    return hasV ? std::string(text) : std::string();
}

std::string TwoColumnRow(std::string_view name, std::string_view separator,
                         std::string_view liquid, bool hasL, std::string_view vapour, bool hasV)
{
    return Utf8PadRight(name, ReportNameWidth) + std::string(separator)
           + LiquidColumn(liquid, hasL) + VapourColumn(vapour, hasV) + std::string(CrLf);
}

std::string TwoColumnEnergyRow(std::string_view name, std::string_view unitLabel,
                               std::string_view separator, std::string_view liquid, bool hasL,
                               std::string_view vapour, bool hasV)
{
    const std::string nameAndUnit = Utf8PadRight(name, ReportNameWidth)
                                    + Utf8PadRight(unitLabel, ReportUnitWidth);
    return nameAndUnit + std::string(separator) + LiquidColumn(liquid, hasL)
           + VapourColumn(vapour, hasV) + std::string(CrLf);
}

std::string Underline(std::string_view heading, char mark)
{
    return std::string(Utf8Length(heading), mark);
}

std::string PressureText(double pressure, std::string_view pattern, char decimalSeparator)
{
    constexpr double smallPressure = 0.01; // kPa
    // The negated test sends a NaN to Format as well, which answers with NonFiniteText.
    if (!(pressure < smallPressure))
        return Format(pressure, pattern, decimalSeparator);
    const auto lastPlaceholder = pattern.find_last_of("0#");
    // For "######0.000 kPa" the last placeholder is the final "0", which leaves " kPa". A pattern
    // without placeholders is appended whole.
    const std::string_view unit =
        lastPlaceholder == std::string_view::npos ? pattern : pattern.substr(lastPlaceholder + 1);
    // No blank for the sign and no zero before the point, so 0.005 gives ".005".
    const GeneralStyle bare{false, false, decimalSeparator};
    return GeneralFormat(pressure, Precision::Single, bare) + std::string(unit);
}
