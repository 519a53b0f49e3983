/*
 * Reads and rewrites the global list ExpData, whose rows count from 1, and turns it into grid cell
 * texts, a point file and a printed table. ExpValue and SetExpValue map a quantity number to a
 * field of the row, so the counts, sums, cell texts and print lines can loop over quantities by
 * number. The functions that walk the list take its length from RowCount, while SetExpDataCount
 * alone changes it here. The unit conversions use only their arguments and touch no shared state.
 * Call ExpDataXYRefusal before ExpDataXYText, which narrows its values to Single without reporting
 * overflow.
 */
#include "fitting/ExpDataRows.h"

#include "engine/NumberFormat.h"

#include "fitting/XYFile.h"

#include <algorithm>
#include <cmath>

namespace {

// Limits ExpDataCount to the rows the vector holds. Element 0 is no row, so a vector of size 6
// allows at most 5.
int RowCount()
{
    return std::clamp(ExpDataCount, 0, static_cast<int>(ExpData.size()) - 1);
}

// Must agree with ExpGridColumnKinds and with the fields SetExpValue stores unnarrowed: 0 (T) and
// 1 (p) are Double.
bool IsDouble(int quantity)
{
    return quantity <= 1;
}

// Print columns of the table's line number and of its six quantities.
constexpr int NumberColumn = 12;
constexpr std::array<int, ExpQuantityCount> QuantityColumns{20, 33, 48, 61, 74, 87};

std::string PrintRule()
{
    return PrintLine().at(NumberColumn, std::string(88, '_')).text();
}

} // namespace

std::span<const ColumnKind> ExpGridColumnKinds()
{
    // Static, because the returned span only refers to the array and must outlive the call.
    static constexpr std::array<ColumnKind, ExpGridColumns> kinds{
        ColumnKind::Label,  ColumnKind::Label,  ColumnKind::Double, ColumnKind::Double,
        ColumnKind::Single, ColumnKind::Single, ColumnKind::Single, ColumnKind::Single};
    return kinds;
}

double ExpValue(const ExpDataRec& row, int quantity)
{
    switch (quantity) {
    case 0: return row.T;
    case 1: return row.P;
    case 2: return row.RhoV;
    case 3: return row.RhoL;
    case 4: return row.Dhv;
    case 5: return row.Cp;
    // An unknown quantity reads as 0, the same as one not given.
    default: return 0;
    }
}

void SetExpValue(ExpDataRec& row, int quantity, double value)
{
    const auto single = static_cast<float>(value);
    switch (quantity) {
    case 0: row.T = value; break;
    case 1: row.P = value; break;
    case 2: row.RhoV = single; break;
    case 3: row.RhoL = single; break;
    case 4: row.Dhv = single; break;
    case 5: row.Cp = single; break;
    default: break;
    }
}

void SetExpDataCount(int count)
{
    // Taken before the resize, while RowCount still describes the old list.
    const int kept = std::min(RowCount(), count);
    ExpData.resize(static_cast<std::size_t>(count) + 1);
    // Resizing alone would leave old contents in rows that lay beyond the former count. Growing
    // from 5 to 8 keeps rows 1 to 5 and blanks 6 to 8; shrinking to 3 leaves nothing to blank.
    std::fill(ExpData.begin() + 1 + kept, ExpData.end(), ExpDataRec{});
    ExpDataCount = count;
}

std::array<int, ExpQuantityCount> CountGivenValues()
{
    std::array<int, ExpQuantityCount> counts{};
    // The comparison is strict, so exactly 1e-6, zero and negative values are not counted.
    for (int i = 1; i <= RowCount(); ++i)
        for (int q = 0; q < ExpQuantityCount; ++q)
            counts[q] += ExpValue(ExpData[i], q) > GivenValueLimit ? 1 : 0;
    return counts;
}

std::array<double, ExpQuantityCount> SumValues()
{
    std::array<double, ExpQuantityCount> sums{};
    for (int i = 1; i <= RowCount(); ++i)
        for (int q = 0; q < ExpQuantityCount; ++q)
            sums[q] += ExpValue(ExpData[i], q);
    return sums;
}

std::string ExpCellText(int row, int column, char decimalSeparator)
{
    // Answered before the row check, so the line number appears even for a row outside the list.
    if (column == 0)
        return std::to_string(row);
    if (column < ExpFirstValueColumn || row < 1 || row > RowCount())
        return {};
    const int quantity = column - ExpFirstValueColumn;
    const Precision precision = IsDouble(quantity) ? Precision::Double : Precision::Single;
    return GeneralFormat(ExpValue(ExpData[row], quantity), precision, LocaleStyle(decimalSeparator));
}

double TemperatureInKelvin(double typed, TemperatureUnit unit)
{
    return unit == TemperatureUnit::Celsius ? typed + KelvinAtZeroCelsius : typed;
}

double PressureInKPa(double typed, PressureUnit unit)
{
    switch (unit) {
    case PressureUnit::Atm: return typed * NormalPressure;
    // For example, 380 Torr gives half of NormalPressure.
    case PressureUnit::Torr: return typed * NormalPressure / TorrPerAtm;
    case PressureUnit::KPa: break;
    }
    return typed;
}

double TemperatureShown(double kelvin, TemperatureUnit unit)
{
    const double shown = unit == TemperatureUnit::Celsius ? kelvin - KelvinAtZeroCelsius : kelvin;
    // Adding 0.5 before floor rounds to the nearest thousandth, halves upward, which hides the
    // noise of the subtraction: 298.15 K shows as 25 Celsius.
    return std::floor(shown * 1000 + 0.5) / 1000;
}

double PressureShown(double kPa, PressureUnit unit)
{
    switch (unit) {
    case PressureUnit::Atm: return static_cast<float>(kPa / NormalPressure);
    case PressureUnit::Torr: return static_cast<float>(kPa / NormalPressure * TorrPerAtm);
    case PressureUnit::KPa: break;
    }
    return std::floor(kPa * 100000 + 0.5) / 100000;
}

double DensityFromVolume(double volume, double molarMass, double amount)
{
    // For example, 2 kmol of 18 kg/kmol in 0.5 m^3 give 72 kg/m^3. The test also avoids dividing
    // by zero.
    return volume > 0 ? molarMass * amount / volume : 0;
}

double VolumeFromDensity(double density, double molarMass, double amount)
{
    return density > 0 ? static_cast<float>(molarMass * amount / density) : 0;
}

std::string ExpDataXYText(const std::string& comment, int yColumn, const std::string& separator)
{
    std::string text = XYCommentLine(comment);
    for (int i = 1; i <= RowCount(); ++i) {
        const ExpDataRec& row = ExpData[i];
        // Column 0 yields 0 instead of repeating T as y.
        const double y = yColumn >= 1 && yColumn < ExpQuantityCount ? ExpValue(row, yColumn) : 0;
        text += XYDataLine({static_cast<float>(row.T), static_cast<float>(y), 0.0f}, separator);
    }
    return text;
}

std::string ExpDataXYRefusal(int yColumn)
{
    static constexpr std::array<const char*, ExpQuantityCount> names{"T", "p", "rhoV", "rhoL", "delta(LV)h", "cp"};
    for (int i = 1; i <= RowCount(); ++i) {
        for (int q : {0, yColumn}) {
            // Skips a y column that ExpDataXYText would write as 0, so it cannot cause a refusal.
            if (q < 0 || q >= ExpQuantityCount)
                continue;
            const double value = ExpValue(ExpData[i], q);
            bool overflow = false;
            CSng(value, overflow);
            if (overflow)
                return "Row " + std::to_string(i) + ", column " + names[static_cast<std::size_t>(q)] + ": the value"
                    + Str(value) + " lies beyond the range of a *.XY file.\r\nNothing was written.";
        }
    }
    return {};
}

std::vector<std::string> ExpDataPageLines(char decimalSeparator)
{
    static constexpr std::array<const char*, ExpQuantityCount> headings{"T /",    "p /",          "rhoV/",
                                                                         "rhoL/", "delta(LV)h /", "cp /"};
    static constexpr std::array<const char*, ExpQuantityCount> units{"K",      "kPa",     "kg/m^3",
                                                                      "kg/m^3", "kJ/kmol", "kJ/(kmol K)"};
    std::vector<std::string> lines(3);
    lines.push_back(PrintRule());
    PrintLine heading, unit;
    for (int q = 0; q < ExpQuantityCount; ++q) {
        // Headings, units and values share QuantityColumns, which keeps them aligned; move a
        // column there only.
        heading.at(QuantityColumns[q], headings[q]);
        unit.at(QuantityColumns[q], units[q]);
    }
    lines.push_back(heading.text());
    lines.push_back(unit.text());
    lines.push_back(PrintRule());
    lines.emplace_back();
    for (int i = 1; i <= RowCount(); ++i) {
        PrintLine line;
        line.at(NumberColumn, std::to_string(i));
        for (int q = 0; q < ExpQuantityCount; ++q) {
            const Precision precision = IsDouble(q) ? Precision::Double : Precision::Single;
            line.at(QuantityColumns[q], PrintedNumber(ExpValue(ExpData[i], q), precision, decimalSeparator));
        }
        lines.push_back(line.text());
    }
    lines.push_back(PrintRule());
    return lines;
}
