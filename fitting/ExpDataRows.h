// The experimental-data rows ExpData (engine/ProgramData.h) as the experimental-data editor
// works on them, without a window: the six quantities of a row, the input units, the grid's
// cell texts, counts of given values, growing and shrinking the list, the T-y export as a
// point file and the printed table.
//
// Quantities are numbered in screen order 0 T (K), 1 p (kPa), 2 rho(V), 3 rho(L) (kg/m^3),
// 4 delta(LV)h (kJ/kmol), 5 cp (kJ/(kmol K)); grid column q + 2 shows quantity q. A value
// counts as given when it is greater than 1e-6; a quantity not given is 0.
#pragma once

#include "engine/ProgramData.h"
#include "fitting/TableEditing.h"

#include <array>
#include <string>
#include <vector>

constexpr int ExpQuantityCount = 6;
constexpr int ExpGridColumns = 8;       // line number, inactive box, the six quantities
constexpr int ExpFirstValueColumn = 2;
constexpr double GivenValueLimit = 1e-6;

// What each grid column holds (T and p are Double, the others Single).
std::span<const ColumnKind> ExpGridColumnKinds();

// Quantity q of a row, and storing it (T and p as Double, the others as Single).
double ExpValue(const ExpDataRec& row, int quantity);
void SetExpValue(ExpDataRec& row, int quantity, double value);

// Makes ExpData hold rows 1..count: rows beyond the old ExpDataCount start active and 0.
void SetExpDataCount(int count);

// Per quantity, the number of rows 1..ExpDataCount (inactive ones included) whose value is
// given.
std::array<int, ExpQuantityCount> CountGivenValues();
// Per quantity, the sum over rows 1..ExpDataCount (inactive ones included).
std::array<double, ExpQuantityCount> SumValues();

// Text of a grid cell of row (from 1): column 0 the line number, 1 empty (the inactive box),
// 2..7 the quantities in the general format with the locale's decimal separator.
std::string ExpCellText(int row, int column, char decimalSeparator);

// ---- Input units ----
enum class TemperatureUnit { Kelvin, Celsius };
enum class PressureUnit { KPa, Atm, Torr };

constexpr double KelvinAtZeroCelsius = 273.15;
constexpr double TorrPerAtm = 760;

// A typed temperature or pressure in base units, and a base value shown in a unit.
double TemperatureInKelvin(double typed, TemperatureUnit unit);
double PressureInKPa(double typed, PressureUnit unit);
// The box texts of a unit change: T to thousandths, p in kPa to 1e-5, atm and Torr as Single.
double TemperatureShown(double kelvin, TemperatureUnit unit);
double PressureShown(double kPa, PressureUnit unit);
// Density from a molar volume: rho = M n / V (kg/m^3 from kg/kmol, kmol and m^3); a volume
// that is not positive gives no density (0).
double DensityFromVolume(double volume, double molarMass, double amount);
// Molar volume shown for a density: M n / rho as Single; 0 for a density that is not
// positive.
double VolumeFromDensity(double density, double molarMass, double amount);

// ---- Files and printing ----

// The T-y point file of rows 1..ExpDataCount (inactive ones included): the comment line, then
// T, y and 0 a line; y is quantity yColumn (1 p .. 5 cp), 0 when yColumn is 0.
std::string ExpDataXYText(const std::string& comment, int yColumn, const std::string& separator);
// Why that file cannot hold the rows: a message naming the row and the column of the first
// value (T or quantity yColumn) beyond the single-precision range of a point file, which the
// file would lose; "" when every value fits.
std::string ExpDataXYRefusal(int yColumn);

// The printed table of rows 1..ExpDataCount: three empty lines, rules of 88 "_" from print
// column 12, headings and units at columns 20, 33, 48, 61, 74, 87, the rows, a closing rule.
std::vector<std::string> ExpDataPageLines(char decimalSeparator);
