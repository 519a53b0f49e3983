/*
 * Converts a value from one unit into all units of its quantity and formats numbers for display.
 * Factor conversions read the global tables of UnitTables, so LiesGroessenTabelle has to run
 * first; until then UnitCount gives 0 and the result is a single zero. Temperatures need offsets
 * as well as factors and therefore use their own formulas. ResultText and TemperatureText each
 * format one number, choosing between the short form and PatternText.
 */
#include "mixture_tool/UnitConversion.h"

#include "mixture_tool/NumberText.h"
#include "mixture_tool/UnitTables.h"

#include <cfloat>
#include <cmath>
#include <charconv>
#include <cstdlib>
#include <map>
#include <utility>

namespace Bench9 {

// A const pointer at namespace scope would be local to this file; the extern declaration in the
// included header gives it external linkage.
const char* const UnitHintText = "Click on the unit to be recalculated or use the arrow keys up / down";

std::vector<double> ConvertByFactors(int q, int c, double x)
{
    int n = UnitCount(q);
    std::vector<double> results(n + 1, 0.0);
    // An unknown quantity has n = 0, so any c ends here and the caller gets one zero element; a
    // bad c gives n + 1 zeros.
    if (c < 1 || c > n)
        return results;
    // Factors count units per reference unit, so dividing leads to the reference and multiplying
    // leads away from it. For 1 in: 1 / (1 / 0.0254) = 0.0254 m, then times 100 gives 2.54 cm.
    double inReferenceUnit = x / UnitFactors[q][c];
    for (int u = 1; u <= n; ++u)
        results[u] = inReferenceUnit * UnitFactors[q][u];
    return results;
}

namespace {

// The values are the unit positions within quantity 5 and also the indices of the result array, so
// the order must match both.
enum TemperatureUnit { Kelvin = 1, MilliKelvin, Celsius, Fahrenheit, Rankine, Reaumur };

constexpr double IcePointK = 273.15;
constexpr double IcePointF = 32;
constexpr double IcePointR = 491.67;          // 273.15 * 9/5
constexpr double FahrenheitZeroR = 459.67;    // degR - degF
constexpr double NineFifths = 1.8;

// Each input unit converts straight to every other unit, so that values at the fixed points
// (0 K, 0 degC, 32 degF) come out exact rather than as small residues.
std::array<double, 7> temperatureRow(int c, double x)
{
    // Products such as x * 5 / 9 run left to right in double; a bracketed (5 / 9) would be integer
    // division and give 0. For 100 degC the row is 373.15, 373150, 100, 212, 671.67 and 80.
    switch (c) {
    case Kelvin:
        return {0, x, x * 1000, x - IcePointK, NineFifths * x - FahrenheitZeroR, NineFifths * x,
                (x - IcePointK) * 4 / 5};
    case MilliKelvin:
        return {0, x / 1000, x, x / 1000 - IcePointK, NineFifths * x / 1000 - FahrenheitZeroR,
                NineFifths * x / 1000, (x / 1000 - IcePointK) * 4 / 5};
    case Celsius:
        return {0, x + IcePointK, (x + IcePointK) * 1000, x, x * NineFifths + IcePointF,
                x * NineFifths + IcePointR, x * 4 / 5};
    case Fahrenheit:
        return {0, (x + FahrenheitZeroR) * 5 / 9, (x + FahrenheitZeroR) * 5 / 9 * 1000,
                (x - IcePointF) * 5 / 9, x, x + FahrenheitZeroR, (x - IcePointF) * 4 / 9};
    case Rankine:
        return {0, x * 5 / 9, x * 5 / 9 * 1000, (x - IcePointR) * 5 / 9, x - FahrenheitZeroR, x,
                (x - IcePointR) * 4 / 9};
    case Reaumur:
        return {0, x * 5 / 4 + IcePointK, (x * 5 / 4 + IcePointK) * 1000, x * 5 / 4,
                x * 5 / 4 * NineFifths + IcePointF, x * 5 / 4 * NineFifths + IcePointR, x};
    default:
        return {};
    }
}

// Lowest value of each unit, absolute zero.
double absoluteZero(int c)
{
    // For Reaumur this is -273.15 * 4 / 5 = -218.52; the absolute scales share the default of 0.
    switch (c) {
    case Celsius: return -IcePointK;
    case Fahrenheit: return -FahrenheitZeroR;
    case Reaumur: return -IcePointK * 4 / 5;
    default: return 0;
    }
}

} // namespace

TemperatureResults ConvertTemperature(int c, double x)
{
    TemperatureResults results;
    if (c < Kelvin || c > Reaumur)
        return results;
    results.values = temperatureRow(c, x);
    // The comparison is strict, so exactly -273.15 degC is not flagged. The values are filled in
    // even when the flag is set.
    results.belowAbsoluteZero = x < absoluteZero(c);
    return results;
}

std::string PatternText(double y)
{
    if (!std::isfinite(y))
        return " overflow";
    // Negative zero also compares equal to 0 and so loses its sign here.
    if (y == 0)
        return "0 E+000";
    // Scientific form d.dddddE+XX: six significant digits, exponent of the first one.
    char buffer[64];
    // to_chars writes no terminating zero, so the text is built from the returned end pointer. The
    // absolute value keeps a minus out of the digit positions cut below; the sign is put back at
    // the end.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(y), std::chars_format::scientific, 5).ptr;
    std::string text(buffer, end);
    std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, 1) + text.substr(2, e - 2);
    // Dropping the decimal point multiplies the mantissa by 10^5, hence the 5 taken off. 1234567
    // becomes "1.23457e+06", then mantissa 123457 and exponent 6 - 5 = 1: "123457 E+001".
    int exponent = std::atoi(text.c_str() + e + 1) - 5;
    std::string exponentDigits = std::to_string(std::abs(exponent));
    exponentDigits.insert(0, exponentDigits.size() < 3 ? 3 - exponentDigits.size() : 0, '0');
    return (y < 0 ? "-" : "") + mantissa + " E" + (exponent < 0 ? "-" : "+") + exponentDigits;
}

std::string ResultText(double y)
{
    // FLT_MAX, about 3.4e38, is the upper limit that decides. NaN fails the comparisons and
    // reaches PatternText, which reports overflow; 5e-38 gives "500000 E-043".
    bool singleRange = y > 1e-37 && y < 1e39 && y <= FLT_MAX;
    return singleRange ? ShortNumber(y) : PatternText(y);
}

std::string TemperatureText(double y)
{
    // Unlike ResultText, zero and negative values keep the short form, as they are ordinary
    // temperatures.
    return std::isfinite(y) && std::fabs(y) <= FLT_MAX ? ShortNumber(y) : PatternText(y);
}

std::string UnitNote(int q, int u)
{
    static const std::string litreNote =
        " \"Litre\" is not allowed for specifications with a rel. uncertainty of < 5*10^-5 ";
    static const std::string heatUnitNote =
        " Centigrade Heat Unit (1 CHU = 1 CTU increases the temp. of 1 lb water from 14.5 to 15.5 °C) ";
    static const std::string normCubicMetreNote =
        " (m^3)NB is equivalent to an amount of substance (Norm-Conditions NC: Normal pressure and T = 273.15 K ";
    // Keys are quantity and unit positions in the list of UnitTables.cpp: {9, 5} is the litre
    // under Volume. Inserting or moving a unit there shifts the later positions, and these keys
    // must follow.
    static const std::map<std::pair<int, int>, std::string> notes = {
        {{1, 11}, " 1 inch = 10 line (UK) = 1000 thou "},
        {{1, 18}, " = seamile "},
        {{1, 22}, " Parallaxensekunde "},
        {{9, 1}, " = Fm (Festmeter) = Rm (Raummeter) "},
        {{9, 5}, litreNote},
        {{9, 6}, litreNote},
        {{9, 7}, litreNote},
        {{11, 7}, " 'Große Kalorie' "},
        {{11, 21}, heatUnitNote},
        {{12, 6}, " = hp(metric) = ch (cheval-vapeur (horse power) (Fr)) "},
        {{14, 20}, " = Knots = Seamiles/h "},
        {{15, 5}, litreNote},
        {{15, 6}, litreNote},
        {{16, 6}, heatUnitNote},
        {{16, 7}, normCubicMetreNote},
        {{16, 8}, normCubicMetreNote},
        {{18, 6}, heatUnitNote},
        {{24, 6}, " \"Standard-cm^3 per minute\" (Volume at normal pressure and measuring temperatur) "},
        {{24, 7}, " \"Standard-L per minute\" (Volume at normal pressure and measuring temperatur) "},
        {{24, 8}, " amount of substance n at T = 273.15 K (n = (p V)/(R T)) "},
        {{24, 9}, " \"Standard-ft^3 per hour\" (Volume at normal pressure and measurung temperature) "},
        {{32, 2}, " cd = candela, SI unit of the Luminous Intensity; sr = steradian (solid angle) "},
    };
    auto note = notes.find({q, u});
    if (note != notes.end())
        return note->second;
    // The range test has to come before UnitNames is indexed. A note of its own wins over the
    // degree note, as for {16, 6}, whose name also holds " deg".
    bool validUnit = q >= 1 && q <= QuantityCount && u >= 1 && u <= MaxUnits;
    if (validUnit && UnitNames[q][u].find(" deg") != std::string::npos)
        return " deg = delta(°F) = delta(°R) = 5/9 K ";
    return "";
}

std::string TemperatureDifferenceText()
{
    return "difference 1 °C = 1 grad = 1 K\r\n"
           "difference 1 °F = 1 degF = 5/9 K\r\n"
           "difference 1 °R = 1 degR = 5/9 K\r\n"
           "\r\n"
           "\"grd\" is obsolete, it should be used \"K\".\r\n"
           "\r\n"
           "(see heat capacity, heat conductivity, heat transfer coefficient)";
}

namespace {

struct GasConstantLine {
    double value;        // R in the line's unit
    int digits;          // significant digits shown
    int shownExponent;   // power of ten written after the mantissa, 0 for none
    const char* unit;
};

// "8.20574 E-5": the mantissa to the given digits, then the power of ten.
std::string gasConstantValue(const GasConstantLine& line)
{
    // The exponent is given by hand for each line, not computed; it must fit the value's magnitude
    // to leave one digit before the point.
    double mantissa = line.value / std::pow(10.0, line.shownExponent);
    std::string text = GeneralDigits(mantissa, line.digits);
    if (line.shownExponent != 0)
        text += " E" + std::to_string(line.shownExponent);
    return text;
}

} // namespace

std::string GasConstantTable()
{
    // The first five lines share one number because the powers of ten cancel: 1 kPa L = 1000 Pa *
    // 0.001 m^3 = 1 J.
    constexpr double R = MolarGasConstant;  // J/(mol K) = Pa m^3/(mol K)
    // One BTU per pound and degree Fahrenheit is one international calorie per gram and kelvin.
    const GasConstantLine lines[] = {
        {R, 8, 0, "Pa m^3/(mol K)"},
        {R, 8, 0, "J/(mol K)"},
        {R, 8, 0, "kPa m^3/(kmol K)"},
        {R, 8, 0, "kJ/(kmol K)"},
        {R, 8, 0, "kPa L/(mol K)"},
        {R / PascalsPerBar, 8, -5, "bar m^3/(mol K)"},
        {R / JoulesPerCalorie, 6, 0, "cal/(mol K)"},
        {R / PascalsPerAtmosphere, 6, -5, "atm m^3/(mol K)"},
        {R / PascalsPerKpPerCm2, 6, -5, "(kp/cm^2) m^3/(mol K)"},
        {R / PascalsPerKpPerM2, 6, 0, "(kp/m^2) m^3/(mol K)"},
        {R * LitresPerM3 / PascalsPerAtmosphere, 6, 0, "L atm/(mol K)"},
        {R * DynPerCm2PerPascal * LitresPerM3, 8, 0, "(dyn/cm^2) L/(mol K)"},
        {R * LitresPerM3 / PascalsPerTorr, 6, 0, "Torr L/(mol K)"},
        {R / JoulesPerCalorie, 6, 0, "BTU/(lbmol GrdF)"},
    };
    constexpr std::size_t valueWidth = 14;
    std::string table;
    bool first = true;
    for (const GasConstantLine& line : lines) {
        std::string value = gasConstantValue(line);
        // Padding to 14 characters lines up the units; taking the maximum keeps resize from
        // cutting a longer value.
        value.resize(std::max(value.size(), valueWidth), ' ');
        if (!first)
            table += "\r\n";
        table += (first ? "  " : "   ") + value + line.unit;
        first = false;
    }
    return table;
}

} // namespace Bench9
