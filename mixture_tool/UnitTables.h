// The quantity and unit tables of the unit converter: 34 quantities, 406 units. The
// position of a unit within its quantity is stored in session files and never changes.
//
// UnitNames(q, 0) is the title of quantity q, UnitNames(q, u) the name of unit u (empty
// behind the last unit; column 25 is always empty). UnitFactors(q, u) is the number of
// units u in one reference unit of q, so value in u = value in reference unit * factor.
// The reference unit is unit 1, except for the temperature (converted by formulas, all
// factors 1), the dipole moment (unit 3, the Debye) and the gas constants (each factor is
// the molar gas constant in that unit).
#pragma once

#include "mixture_tool/Bench9Data.h"

#include <array>
#include <string>

namespace Bench9 {

constexpr int TemperatureQuantity = 5;
constexpr int GasConstantQuantity = 34;

// Molar gas constant, J/(mol K) (CODATA 2018), and the unit sizes the gas-constant table
// is converted with.
constexpr double MolarGasConstant = 8.314462618;
constexpr double PascalsPerBar = 1e5;
constexpr double PascalsPerAtmosphere = 101325;
constexpr double PascalsPerTorr = PascalsPerAtmosphere / 760;
constexpr double PascalsPerKpPerM2 = 9.80665;        // standard gravity, 1 kp/m^2
constexpr double PascalsPerKpPerCm2 = 98066.5;       // 1 at
constexpr double JoulesPerCalorie = 4.1868;          // international table calorie
constexpr double DynPerCm2PerPascal = 10;
constexpr double LitresPerM3 = 1000;

extern std::array<std::array<std::string, MaxUnits + 2>, QuantityCount + 1> UnitNames;
extern std::array<std::array<double, MaxUnits + 1>, QuantityCount + 1> UnitFactors;

// Fills both tables; every entry not listed stays empty or 0. Calling it again gives the
// same content.
void LiesGroessenTabelle();

// Number of units of quantity q: the names up to the first empty one; 0 outside 1..34.
int UnitCount(int q);

} // namespace Bench9
