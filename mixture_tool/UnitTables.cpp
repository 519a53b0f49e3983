/*
 * Builds the tables of unit names and conversion factors that the converter works from. Unit sizes
 * are first computed as SI constants, then turned into factors in one static list of quantities,
 * and LiesGroessenTabelle copies that list into the global arrays UnitNames and UnitFactors.
 * Positions count from 1 in the arrays but from 0 in the list. UnitCount finds the length of a row
 * by looking for the first empty name, so it gives 0 for every quantity until the arrays have been
 * filled.
 */
#include "mixture_tool/UnitTables.h"

#include <cmath>
#include <vector>

namespace Bench9 {

// Element 0 of a row is the quantity's title and units start at 1. An empty string marks the end
// of the units, and the row has one element beyond MaxUnits, so a full row is still followed by an
// empty one.
std::array<std::array<std::string, MaxUnits + 2>, QuantityCount + 1> UnitNames;
// Indexed like UnitNames; element 0 and the places after the last unit stay 0.0. Neither array is
// locked, so filling must be finished before another thread reads them.
std::array<std::array<double, MaxUnits + 1>, QuantityCount + 1> UnitFactors;

namespace {

// One unit of a quantity. Its position in the list is its unit number, which other code uses as a
// key.
struct UnitDef {
    // Points to a string literal and must not be empty, because UnitCount would take an empty name
    // for the end of the row.
    const char* name;
    // How many of this unit make one reference unit, not the size of the unit: km has 0.001 and mm
    // has 1000. It must not be zero where ConvertByFactors divides by it.
    double factor;
};

struct QuantityDef {
    const char* title;
    // At most MaxUnits entries, since LiesGroessenTabelle copies the list without checking its
    // length against the row.
    std::vector<UnitDef> units;
};

// Sizes of the units the table is built from, in SI units. Where a unit has a definition,
// its factor is written from it; the historic and regional units without one (X unit,
// geographic mile, Didot point, quintal, Lot, Morgen, square line, British oil barrel, mean
// calorie and BTU, flame and international candles) keep their customary values.
constexpr double Pi = 3.14159265358979323846;
// Besides the light year it gives the electrostatic units: the charge unit, the debye and the
// centimetre of capacity, whose size is 1e5 / c^2 farad, about 1.11e-12 F.
constexpr double SpeedOfLight = 299792458;           // m/s, exact
// Foot and Yard are written out below but must stay 12 and 36 times this value: 12 * 0.0254 =
// 0.3048 and 36 * 0.0254 = 0.9144.
constexpr double Inch = 0.0254;                      // m, 1959 yard and pound agreement
constexpr double Foot = 0.3048;
constexpr double Yard = 0.9144;
// A thousandth of an inch, 2.54e-5 m. The circular mil is the area of a circle of this diameter,
// Pi / 4 * Mil * Mil, and so smaller than the square mil.
constexpr double Mil = Inch / 1000;
// 5280 * 0.3048 = 1609.344 m. Divided by Hour it is the size of one mph, 0.44704 m/s.
constexpr double Mile = 5280 * Foot;
constexpr double NauticalMile = 1852;
// 6080 * 0.3048 = 1853.184 m, which is 1.184 m longer than NauticalMile. The two knots differ in
// the same ratio, so the constants are not interchangeable.
constexpr double AdmiraltyMile = 6080 * Foot;        // British nautical mile
constexpr double AstronomicalUnit = 149597870700;    // m, IAU 2012
// The distance at which one astronomical unit spans one arc second. Pi radians hold 180 * 3600 =
// 648000 arc seconds, so a parsec is 648000 / Pi, about 206265 astronomical units or 3.0857e16 m.
constexpr double Parsec = AstronomicalUnit * 648000 / Pi;
constexpr double JulianYear = 365.25 * 86400;        // s
constexpr double SquareInch = Inch * Inch;
// 0.09290304 m^2. It goes through per() where the square foot is the unit itself, but stands bare
// as a factor where it is in the denominator: 1 lm/m^2 is 0.0929 lm/ft^2.
constexpr double SquareFoot = Foot * Foot;
constexpr double CubicInch = Inch * Inch * Inch;
// 0.0283168 m^3. The register ton is 100 of these and the cord 128.
constexpr double CubicFoot = Foot * Foot * Foot;
// Equal to 27 cubic feet, about 0.764555 m^3; the densities per cubic yard divide by it.
constexpr double CubicYard = Yard * Yard * Yard;
// 231 cubic inches are 3.785411784e-3 m^3. The US pint, gill and both US barrels are taken from
// it; the oil barrel of 42 gallons comes to about 0.158987 m^3.
constexpr double UsGallon = 231 * CubicInch;
// About 1.2 times the US gallon, so the UK pint, barrel, quarter and chaldron must use this one.
// An eighth of it, the UK pint, is 0.568 L against 0.473 L for the US pint.
constexpr double ImperialGallon = 4.54609e-3;        // m^3, UK 1985
// The base of the other avoirdupois masses, and through PoundForce and the BTU also of forces,
// pressures and heat units. A change here moves all of these together, except BtuIT, which is
// written out as a number.
constexpr double Pound = 0.45359237;                 // kg, 1959
// 64.79891 mg. The troy units count grains rather than ounces: 480 grains make the troy ounce of
// 31.1035 g and 24 make the pennyweight.
constexpr double Grain = Pound / 7000;
// 28.3495 g, the avoirdupois ounce, lighter than the troy ounce. A sixteenth of it is the dram.
constexpr double Ounce = Pound / 16;
// Its reciprocal, about 6.022e26, is the number of mass units in one kilogram.
constexpr double AtomicMassUnit = 1.66053906660e-27; // kg, CODATA 2018
// Multiplies where an hour is part of the unit, as in W h = 3600 J, and divides where the unit is
// a rate, as in BTU/h.
constexpr double Hour = 3600;                        // s
// Turns masses into weights: the kilopond is the force on 1 kg, 9.80665 N. The same number serves
// kp m in joules and kp/m^2 in pascals, since the other parts are 1 in SI.
constexpr double StandardGravity = 9.80665;          // m/s^2
constexpr double PoundForce = Pound * StandardGravity;
// 75 kp m/s, or 735.49875 W. The UK horsepower is instead built from 550 foot pounds per second,
// about 745.7 W.
constexpr double MetricHorsepower = 75 * StandardGravity;  // W
// Taken from the shared constant so that this table and the gas-constant text in
// UnitConversion.cpp rest on the same calorie.
constexpr double CalorieIT = JoulesPerCalorie;       // J, international table
// Goes with the units marked thermochemical or tc; the others marked intern. use CalorieIT. The
// ton of TNT, 4.184e9 J, is 1e9 of these.
constexpr double CalorieTh = 4.184;                  // J, thermochemical
// 2326 J/kg * 0.45359237 kg = 1055.05585262 J. Written as a number, it does not follow Pound by
// itself.
constexpr double BtuIT = 1055.05585262;              // J, 2.326 kJ/kg per pound
// The size of a temperature step, not a temperature, so no offset of 32 appears. The decimal
// points matter: 5 / 9 in integers would be 0, and the units per degF would then divide by zero.
constexpr double FahrenheitDegree = 5.0 / 9.0;       // K
// The heat that warms one pound by one degree Fahrenheit at 4184 J/(kg K): 4184 * 0.45359237 * 5 /
// 9 = 1054.35 J, slightly less than BtuIT.
constexpr double BtuTh = CalorieTh * 1000 * Pound * FahrenheitDegree;
// A Celsius degree is 9/5 of a Fahrenheit degree, so this is 1.8 * 1055.05585262 = 1899.1005 J.
constexpr double Chu = 1.8 * BtuIT;                  // a pound of water by one degree Celsius
constexpr double ElectronVolt = 1.602176634e-19;     // J, exact
// Pressure of a liquid column as density times gravity times height: 13595.1 * 9.80665 * 0.0254 =
// 3386.39 Pa.
constexpr double MercuryInch = 13595.1 * StandardGravity * Inch;  // conventional mercury
// 9806.65 Pa for a column of one metre. One millimetre is then 9.80665 Pa, the same as 1 kp/m^2,
// and one inch about 249.09 Pa.
constexpr double WaterMetre = 1000 * StandardGravity;             // conventional water
// The ideal gas volume R T / p at 273.15 K and one atmosphere, about 0.022414 m^3/mol. It links
// heat capacities per mole to those per norm cubic metre: 1 J/(mol K) is 1 / (1000 * 0.022414), or
// about 0.0446 kJ/((m^3)NB K).
constexpr double NormalMolarVolume = MolarGasConstant * 273.15 / PascalsPerAtmosphere;  // m^3/mol
// About 3.33564e-10 C, so one coulomb is about 2.998e9 of these.
constexpr double Franklin = 0.1 / SpeedOfLight;      // C, the electrostatic charge unit
// About 3.33564e-30 C m. Dipole moments take the debye as reference unit, so this constant is
// itself the factor of C m, without per(), and D has the factor 1.0.
constexpr double Debye = 1e-21 / SpeedOfLight;       // C m

// Units in one reference unit, for a unit of the given size in reference units.
constexpr double per(double size)
{
    // Lets the list state a unit by its size: per(Inch) is 1 / 0.0254 = 39.37 inches in a metre. A
    // compound unit is built the way it is written, so lb/ft^3 is per(Pound / CubicFoot), with
    // size 16.0185 and factor 0.062428. The size must not be zero.
    return 1.0 / size;
}

// Quantities 1..34 in list order.
const std::vector<QuantityDef>& quantityDefinitions()
{
    // Built on the first call and kept until the program ends. The order is a contract: the place
    // of a quantity is its number q and the place of a unit its number u, on which UnitNote and
    // the temperature units depend. New units are therefore easiest to append to a quantity.
    // Temperature has 1.0 throughout because ConvertTemperature does that work, and the last
    // quantity holds the gas constant in each unit instead of a ratio.
    static const std::vector<QuantityDef> quantities = {
        {" Length            (SI basic unit)",
         {
             {"m", 1.0},
             {"km", 0.001},
             {"cm", 100.0},
             {"mm", 1000.0},
             {"my-m (Micrometer)", 1e6},
             {"my (Micron)", 1e6},
             {"nm (Nanometer)", 1e9},
             {"f = fm (Femtometer)  ", 1e15},
             {"A (Angstrom)", 1e10},
             {"XE (X-Einheit)", 1e13},
             {"in (inch, Zoll)", per(Inch)},
             {"ft (foot)", per(Foot)},
             {"yd (yard)", per(Yard)},
             {"mil (US)", per(Mil)},
             {"hand (US)", per(4 * Inch)},
             {"link (US)", per(0.66 * Foot)},
             {"rd (rod)", per(16.5 * Foot)},
             {"sm, intern. nautical mile", per(NauticalMile)},
             {"nautical mile (UK)", per(AdmiraltyMile)},
             {"geografic mile", 1.0/7420.4},
             {"ly (light year)", per(SpeedOfLight * JulianYear)},
             {"pc (Parsec)", per(Parsec)},
             {"AE (astronom. unit)", per(AstronomicalUnit)},
             {"p (point)  (typography)", 1000.0/0.376},
         }},
        {" Mass              (SI basic unit)",
         {
             {"kg", 1.0},
             {"t = Mg, metric ton", 0.001},
             {"g", 1000.0},
             {"mg", 1e6},
             {"my-g (Microgramm)", 1e9},
             {"lb (pound)", per(Pound)},
             {"klb (kilopound)", per(1000 * Pound)},
             {"oz (ounce)", per(Ounce)},
             {"oz tr ('troy ounce') (UK)", per(480 * Grain)},
             {"gr (grain)", per(Grain)},
             {"pwt (pennyweight, UK)", per(24 * Grain)},
             {"(short) ton (US)", per(2000 * Pound)},
             {"long ton (UK, US)", per(2240 * Pound)},
             {"dr (dram)", per(Ounce / 16)},
             {"stone   (UK)", per(14 * Pound)},
             {"short quarter (US)", per(25 * Pound)},
             {"(long) quarter (UK, US)", per(28 * Pound)},
             {"cental ('Zentner' UK)", per(100 * Pound)},
             {"quintal (Fr)", 1.0/48.95},
             {"short cwt (US)", per(100 * Pound)},
             {"(long) cwt (UK, US)", per(112 * Pound)},
             {"ct, k (Karat, metric)", 5000.0},
             {"Lot", 60.18296},
             {"u (atomic mass unit)", per(AtomicMassUnit)},
         }},
        {" Time              (SI basic unit)",
         {
             {"s", 1.0},
             {"ms", 1000.0},
             {"my-s (microsecond)", 1e6},
             {"ns", 1e9},
             {"min", 1.0/60.0},
             {"h", 1.0/3600.0},
             {"d", 1.0/86400.0},
             {"Sv (Svedberg)", 1e13},
         }},
        {" electric Current  (SI basic unit)",
         {
             {"A (Ampere)", 1.0},
             {"kA", 0.001},
             {"mA", 1000.0},
             {"my-A (Microampere)", 1e6},
             {"A(intern.)", 1.0/0.99985},
             {"Bi (Biot)", 0.1},
             {"emE (electromagn. unit)", 0.1},
         }},
        {" Temperature       (SI basic unit)",
         {
             {"K (Kelvin)", 1.0},
             {"mK", 1.0},
             {"°C", 1.0},
             {"°F(ahrenheit)", 1.0},
             {"°R(ankine) = °F(abs)", 1.0},
             {"°Reaumur", 1.0},
         }},
        {" Amount of Subst.  (SI basic unit)",
         {
             {"mol (g-mol)", 1.0},
             {"kmol", 0.001},
             {"mmol", 1000.0},
             {"lbmol, lb-mole", per(1000 * Pound)},
         }},
        {" Luminous Intensity(SI basic unit) ",
         {
             {"cd (Candela)", 1.0},
             {"NK (Neue Kerze)", 1.0},
             {"lm/sr (Lumen/Steradiant)", 1.0},
             {"HK (Hefnerkerze)", 1.107419712},
             {"IK (Internationale Kerze)", 0.98135427},
             {"CP (Kerzenst., Candlepower)", 1.019368},
             {"bd (dez. Kerze, bougie dec.)", 0.991572},
             {"photon", 981354.3},
         }},
        {" Area    ",
         {
             {"m^2", 1.0},
             {"mm^2", 1e6},
             {"cm^2", 10000.0},
             {"km^2", 1e-6},
             {"a (Ar)", 0.01},
             {"ha (Hektar)", 0.0001},
             {"Morgen", 1.0/2500.0},
             {"sq in (square inch, in^2)", per(SquareInch)},
             {"sq ft (square foot, ft^2)", per(SquareFoot)},
             {"sq yd (square yard, yd^2)", per(Yard * Yard)},
             {"circular mil", per(Pi / 4 * Mil * Mil)},
             {"circular inch", per(Pi / 4 * SquareInch)},
             {"square mil", per(Mil * Mil)},
             {"square line", 1e6/6.452},
             {"rood (UK)", per(10890 * SquareFoot)},
             {"square chain (US)", per(66 * Foot * 66 * Foot)},
             {"acre", per(43560 * SquareFoot)},
             {"square mile", per(Mile * Mile)},
             {"b (barn)", 1e28},
         }},
        {" Volume",
         {
             {"m^3", 1.0},
             {"mm^3", 1e9},
             {"cm^3", 1e6},
             {"(dm)^3", 1000.0},
             {"L, l (Liter)", 1000.0},
             {"mL", 1e6},
             {"hL", 10.0},
             {"cu in, in^3", per(CubicInch)},
             {"cu ft, ft^3", per(CubicFoot)},
             {"cu yd, yd^3", per(CubicYard)},
             {"bbl (blue barrel UK) Erdöl", 6.2848353},
             {"bbl (blue barrel US) Erdöl", per(42 * UsGallon)},
             {"bl (barrel UK)", per(36 * ImperialGallon)},
             {"bl (barrel US)", per(31.5 * UsGallon)},
             {"gal (gallon UK)", per(ImperialGallon)},
             {"gal (gallon US)", per(UsGallon)},
             {"pt (pint UK)", per(ImperialGallon / 8)},
             {"pt (pint US)", per(UsGallon / 8)},
             {"gill (US)", per(UsGallon / 32)},
             {"quarter (UK)", per(64 * ImperialGallon)},
             {"chaldron (UK)", per(288 * ImperialGallon)},
             {"RT, reg ton, Reg.tonne", per(100 * CubicFoot)},
             {"cd (cord US)", per(128 * CubicFoot)},
             {"bd ft, board foot, fbm", per(144 * CubicInch)},
         }},
        {" Force",
         {
             {"N = kg m/s^2 (Newton)", 1.0},
             {"kN", 0.001},
             {"MN", 1e-6},
             {"sn (sthène) = t m/s^2", 0.001},
             {"dyn, dyne", 100000.0},
             {"Großdyn", 1.0},
             {"mp (Millipond)", per(StandardGravity / 1e6)},
             {"p (Pond)", per(StandardGravity / 1000)},
             {"kp (Kilopond)", per(StandardGravity)},
             {"Mp (Megapond)", per(1000 * StandardGravity)},
             {"kgf (kilogram-force)", per(StandardGravity)},
             {"lbf (pound-force, libra)", per(PoundForce)},
             {"pdl (poundal)", per(Pound * Foot)},
             {"ozf (ounce-force)", per(PoundForce / 16)},
             {"grf (grain-force)", per(Grain * StandardGravity)},
             {"ltnf (longton force", per(2240 * PoundForce)},
             {"shtf (shortton-force)", per(2000 * PoundForce)},
         }},
        {" Energy (Work, Heat)",
         {
             {"J = N m = W s = V A s", 1.0},
             {"kJ", 0.001},
             {"MJ", 1e-6},
             {"GJ", 1e-9},
             {"mJ", 1000.0},
             {"cal  = cal (intern.)", per(CalorieIT)},
             {"kcal = kcal (intern.) = Cal", per(1000 * CalorieIT)},
             {"cal (thermochemical)", per(CalorieTh)},
             {"cal (mean)", 0.238662345},
             {"kp m", per(StandardGravity)},
             {"W h", per(Hour)},
             {"kW h", per(1000 * Hour)},
             {"erg = dyn cm = g cm/s^2", 1e7},
             {"l atm", per(PascalsPerAtmosphere / 1000)},
             {"eV", per(ElectronVolt)},
             {"BTU = BTU (intern.)", per(BtuIT)},
             {"BTU (tc, thermochemical)", per(BtuTh)},
             {"BTU (mean)", 0.00094708629},
             {"PS h = ch h", per(MetricHorsepower * Hour)},
             {"lbf ft", per(PoundForce * Foot)},
             {"CHU = CTU", per(Chu)},
             {"quad (quadrillion BTU, US)", per(1e15 * BtuIT)},
             {"ton TNT (Trinitrotoluene)", per(4.184e9)},
             {"kg SKE (Steinkohleneinheit)", per(7e6 * CalorieIT)},
         }},
        {" Power",
         {
             {"W = N m/s = J/s = V A", 1.0},
             {"kW", 0.001},
             {"MW", 1e-6},
             {"GW", 1e-9},
             {"erg/s", 1e7},
             {"PS (Pferdestärke) = ch", per(MetricHorsepower)},
             {"hp (metric)", per(MetricHorsepower)},
             {"hp (UK)", per(550 * PoundForce * Foot)},
             {"HP electrical", per(746)},
             {"kp m/s", per(StandardGravity)},
             {"cal/s", per(CalorieIT)},
             {"kcal/s", per(1000 * CalorieIT)},
             {"kcal/h", per(1000 * CalorieIT / Hour)},
             {"BTU/s", per(BtuIT)},
             {"BTU(thermoch.)/s", per(BtuTh)},
             {"BTU/min", per(BtuIT / 60)},
             {"BTU/h", per(BtuIT / Hour)},
             {"BTU(thermoch.)/h", per(BtuTh / Hour)},
             {"ft lbf/s", per(PoundForce * Foot)},
             {"ft lbf/min", per(PoundForce * Foot / 60)},
             {"ft lbf/h", per(PoundForce * Foot / Hour)},
             {"in lbf/s", per(PoundForce * Inch)},
             {"yd lbf/s", per(PoundForce * Yard)},
             {"RT (ton refrigeration)", per(12000 * BtuIT / Hour)},
         }},
        {" Pressure",
         {
             {"Pa = N/m^2 = kg/m/s^2", 1.0},
             {"kPa", 0.001},
             {"MPa", 1e-6},
             {"GPa", 1e-9},
             {"hPa", 0.01},
             {"mPa", 1000.0},
             {"bar", 1e-5},
             {"mbar", 0.01},
             {"my-bar = ba = dyn/cm^2", 10.0},
             {"atm", per(PascalsPerAtmosphere)},
             {"kp/m^2", per(StandardGravity)},
             {"at = kp/cm^2", per(1e4 * StandardGravity)},
             {"kp/mm^2", per(1e6 * StandardGravity)},
             {"Torr = mmHg", per(PascalsPerTorr)},
             {"mWS (m Wassersäule)", per(WaterMetre)},
             {"mmWS (mm Wassersäule)", per(WaterMetre / 1000)},
             {"in-Hg", per(MercuryInch)},
             {"in-H2O", per(WaterMetre * Inch)},
             {"pz (Pièze)", 0.001},
             {"pdl/ft^2", per(Pound / Foot)},
             {"psi = lbf/in^2", per(PoundForce / SquareInch)},
             {"psf = lbf/ft^2", per(PoundForce / SquareFoot)},
             {"lbf/yd^2", per(PoundForce / (Yard * Yard))},
             {"ozf/in^2", per(PoundForce / 16 / SquareInch)},
         }},
        {" Velocity",
         {
             {"m/s", 1.0},
             {"m/min", 60.0},
             {"m/h", 3600.0},
             {"km/s", 1.0/1000.0},
             {"km/min", 60.0/1000.0},
             {"km/h", 3.6},
             {"cm/s", 100.0},
             {"cm/min", 6000.0},
             {"cm/h", 360000.0},
             {"in/s, ips", 1.0/0.0254},
             {"in/min", 60.0/0.0254},
             {"in/h", 3600.0/0.0254},
             {"ft/s", 1.0/0.3048},
             {"ft/min", 60.0/0.3048},
             {"ft/h", 3600.0/0.3048},
             {"yd/s", 1.0/0.9144},
             {"yd/min", 60.0/0.9144},
             {"yd/h", 3600.0/0.9144},
             {"miles/h, mph", per(Mile / Hour)},
             {"kn = sm/h, kn (US)", per(NauticalMile / Hour)},
             {"kn (knot UK)", per(AdmiraltyMile / Hour)},
         }},
        {" Density",
         {
             {"kg/m^3", 1.0},
             {"t/m^3", 0.001},
             {"g/cm^3", 0.001},
             {"g/dm^3", 1.0},
             {"g/L", 1.0},
             {"kg/L", 0.001},
             {"lb/in^3", per(Pound / CubicInch)},
             {"lb/ft^3", per(Pound / CubicFoot)},
             {"lb/yd^3", per(Pound / CubicYard)},
             {"long ton/yd^3", per(2240 * Pound / CubicYard)},
             {"short ton/yd^3", per(2000 * Pound / CubicYard)},
             {"oz/gal (UK)", per(Ounce / ImperialGallon)},
             {"oz/gal (US)", per(Ounce / UsGallon)},
             {"lb/gal(US)", per(Pound / UsGallon)},
         }},
        {" mol. Heat Capacity, mol. Entropy",
         {
             {"J/(mol K)", 1.0},
             {"kJ/(kmol K)", 1.0},
             {"kJ/(mol K)", 0.001},
             {"cal/(mol K)", per(CalorieIT)},
             {"BTU/(lbmol degF)", per(BtuIT / (1000 * Pound * FahrenheitDegree))},
             {"CHU/(lbmol degF)", per(Chu / (1000 * Pound * FahrenheitDegree))},
             {"kJ/((m^3)NB * K)", per(1000 * NormalMolarVolume)},
             {"kcal/((m^3)NB * K)", per(1000 * CalorieIT * NormalMolarVolume)},
         }},
        {" specif. Heat Capacity, specif. Entropy",
         {
             {"J/(kg K)", 1.0},
             {"kJ/(kg K)", 0.001},
             {"cal/(g K)", per(1000 * CalorieIT)},
             {"kcal/(kg K)", per(1000 * CalorieIT)},
             {"kW h/(kg K)", per(1000 * Hour)},
             {"BTU/(lb degF)", per(BtuIT / (Pound * FahrenheitDegree))},
             {"CHU/(lb degF)", per(Chu / (Pound * FahrenheitDegree))},
         }},
        {" specific Energy, Calorific Value",
         {
             {"J/kg", 1.0},
             {"kJ/kg", 0.001},
             {"kcal/kg = cal/g", per(1000 * CalorieIT)},
             {"kW h/kg", per(1000 * Hour)},
             {"BTU/lb", per(BtuIT / Pound)},
             {"CHU/lb = CTU/lb", per(Chu / Pound)},
         }},
        {" Surface Tension",
         {
             {"J/m^2 = N/m = kg/s^2", 1.0},
             {"kN/m = kJ/m^2", 0.001},
             {"mN/m = mJ/m^2", 1000.0},
             {"dyn/cm = erg/cm^2", 1000.0},
             {"lbf/ft", per(PoundForce / Foot)},
         }},
        {" Dynamic Viscosity",
         {
             {"Pa s= N s/m^2= kg/(m s)", 1.0},
             {"kPa s", 0.001},
             {"mPa s = cP (Centipoise)", 1000.0},
             {"P(oise) = g/(cm s)", 10.0},
             {"dyn s/(cm^2)", 10.0},
             {"kg/(m min)", 60.0},
             {"kg/(m h)", 3600.0},
             {"kg/(ft h)", Foot * Hour},
             {"g/(cm s)", 10.0},
             {"kp s/m^2", per(StandardGravity)},
             {"kp min/m^2", per(60 * StandardGravity)},
             {"kp h/m^2", per(Hour * StandardGravity)},
             {"lbf s/ft^2", per(PoundForce / SquareFoot)},
             {"lb/(ft s)", per(Pound / Foot)},
             {"lb/(ft min)", per(Pound / Foot / 60)},
             {"lb/(ft h)", per(Pound / Foot / Hour)},
         }},
        {" Kinematic Viscosity, Diffusivity",
         {
             {"m^2/s", 1.0},
             {"m^2/min", 60.0},
             {"m^2/h", 3600.0},
             {"St(okes)=cm^2/s=P cm^3/g", 10000.0},
             {"cSt (Centistokes)", 1e6},
             {"mm^2/s", 1e6},
             {"mm^2/min", 6e7},
             {"cm^2/h", 3.6e7},
             {"in^2/s", per(SquareInch)},
             {"in^2/min", per(SquareInch / 60)},
             {"in^2/h", per(SquareInch / Hour)},
             {"ft^2/s", per(SquareFoot)},
             {"ft^2/min", per(SquareFoot / 60)},
             {"ft^2/h", per(SquareFoot / Hour)},
         }},
        {" Heat Conductivity",
         {
             {"W/(m K)", 1.0},
             {"J/(s m K)", 1.0},
             {"kW/(m K)", 0.001},
             {"W/(cm K)", 0.01},
             {"kcal/(m h K)", per(1000 * CalorieIT / Hour)},
             {"cal/(cm s K)", per(100 * CalorieIT)},
             {"cal(tc)/(cm s K)", per(100 * CalorieTh)},
             {"erg/(cm s K)", 1e5},
             {"BTU/(ft h degF)", per(BtuIT / (Foot * Hour * FahrenheitDegree))},
             {"BTU(tc)/(ft h degF)", per(BtuTh / (Foot * Hour * FahrenheitDegree))},
             {"BTU/(in h degF)", per(BtuIT / (Inch * Hour * FahrenheitDegree))},
             {"BTU(tc)/(in h degF)", per(BtuTh / (Inch * Hour * FahrenheitDegree))},
             {"BTU in/(s ft^2 degF)", per(BtuIT * Inch / (SquareFoot * FahrenheitDegree))},
             {"BTU(tc) in/(s ft^2 degF)", per(BtuTh * Inch / (SquareFoot * FahrenheitDegree))},
             {"BTU in/(h ft^2 degF)", per(BtuIT * Inch / (SquareFoot * Hour * FahrenheitDegree))},
             {"BTU(tc) in/(h ft^2 degF)", per(BtuTh * Inch / (SquareFoot * Hour * FahrenheitDegree))},
         }},
        {" Heat Transfer Coefficient",
         {
             {"W/(m^2 K)", 1.0},
             {"kW/(m^2 K)", 0.001},
             {"W/(cm^2 K)", 0.0001},
             {"kcal/(m^2 h K)", per(1000 * CalorieIT / Hour)},
             {"cal/(cm^2 s K)", per(1e4 * CalorieIT)},
             {"BTU/(ft^2 h degF)", per(BtuIT / (SquareFoot * Hour * FahrenheitDegree))},
         }},
        {" Leak Rate (vacuum techn.)",
         {
             {"Pa m^3/s", 1.0},
             {"mbar L/s", 10.0},
             {"Torr L/s", per(PascalsPerTorr / 1000)},
             {"lusec = mTorr L/s", per(PascalsPerTorr / 1e6)},
             {"atm cm^3/s", per(PascalsPerAtmosphere / 1e6)},
             {"sccm (scc/m)", per(PascalsPerAtmosphere * 1e-6 / 60)},
             {"slm (sl/m)", per(PascalsPerAtmosphere * 1e-3 / 60)},
             {"mol/s@°C", per(MolarGasConstant * 273.15)},
             {"ft^3(STP)/h", per(PascalsPerAtmosphere * CubicFoot / Hour)},
         }},
        {" Solubility Parameter",
         {
             {"(Pa)^0.5", 1.0},
             {"(J/m^3)^0.5", 1.0},
             {"(kPa)^0.5", per(std::sqrt(1000.0))},
             {"(MPa)^0.5", 0.001},
             {"(cal/cm^3)^0.5", per(std::sqrt(CalorieIT * 1e6))},
         }},
        {" Voltage",
         {
             {"V (Volt)", 1.0},
             {"J/C", 1.0},
             {"W/A", 1.0},
             {"kV", 0.001},
             {"mV", 1000.0},
             {"kg m^2/(A s^3)", 1.0},
             {"V(intern.)", 1.0/1.00034},
             {"emE (elektromagn. unit)", 1e8},
         }},
        {" Electric Charge",
         {
             {"C (Coulomb) = A s", 1.0},
             {"kC", 0.001},
             {"mA s", 1000.0},
             {"mA h", 1000.0/3600.0},
             {"A h", 1.0/3600.0},
             {"Fr (Franklin)", per(Franklin)},
             {"emE (elektromagn. unit)", 0.1},
         }},
        {" Electric Capacity",
         {
             {"F (Farad)", 1.0},
             {"C/V = A s/V", 1.0},
             {"mF", 1000.0},
             {"my-F (Microfarad)", 1e6},
             {"nF", 1e9},
             {"pF", 1e12},
             {"F(intern.)", 1.0/0.99951},
             {"emE (elektromagn. unit)", 1e-9},
             {"cm (elektrostat. unit)", per(1e5 / (SpeedOfLight * SpeedOfLight))},
         }},
        {" Electric Resistance",
         {
             {"Ohm = V/A", 1.0},
             {"MOhm (Mega-Ohm)", 1e-6},
             {"kOhm (kilo-Ohm)", 0.001},
             {"mOhm (milli-Ohm)", 1000.0},
             {"Ohm(intern.)", 1.0/1.00049},
             {"emE (elektromagn. unit)", 1e9},
         }},
        {" Dipole Moment",
         {
             {"C m", Debye},
             {"kC m", Debye / 1000},
             {"D (Debye)", 1.0},
             {"Fr(anklin) cm", 1e-18},
         }},
        {" Luminous Flux",
         {
             {"lm (Lumen)", 1.0},
             {"cd sr", 1.0},
             {"Lumen(intern.)", 1.0/1.019},
             {"Hefner-Lumen", 1.0/0.903},
         }},
        {" Illuminance",
         {
             {"lx (Lux)", 1.0},
             {"cd sr/m^2", 1.0},
             {"lm/m^2", 1.0},
             {"lm/cm^2 = ph (phot)", 0.0001},
             {"lm/ft^2 = fc (footcandela)", SquareFoot},
             {"nx (Nox)", 1000.0},
             {"Lux(int.) = Lumen(int.)/m^2", 1.0/1.019},
             {"Hlx (Hefner-Lux)", 1.0/0.903},
         }},
        {" Luminance",
         {
             {"cd/m^2", 1.0},
             {"cd/cm^2 = sb (Stilb)", 0.0001},
             {"nt (Nit)", 1.0},
             {"asb (Apostilb)", Pi},
             {"HK/cm^2", 1.0/9030.0},
             {"la = sb/Pi (Lambert, US)", 1e-4 * Pi},
             {"ft la (Footlambert, UK)", Pi * SquareFoot},
             {"cd/ft^2", SquareFoot},
             {"cd/in^2", SquareInch},
             {"sk (Skot)", 1000 * Pi},
         }},
        {" Comparison of Gas Constants",
         {
             {"Pa m^3/(mol K)", MolarGasConstant},
             {"J/(mol K)", MolarGasConstant},
             {"bar m^3/(mol K)", MolarGasConstant / PascalsPerBar},
             {"cal/(mol K)", MolarGasConstant / JoulesPerCalorie},
             {"atm m^3/(mol K)", MolarGasConstant / PascalsPerAtmosphere},
             {"(kp/cm^2) m^3/(mol K)", MolarGasConstant / PascalsPerKpPerCm2},
             {"(kp/m^2) m^3/(mol K)", MolarGasConstant / PascalsPerKpPerM2},
             {"L atm/(mol K)", MolarGasConstant * LitresPerM3 / PascalsPerAtmosphere},
             {"(dyn/cm^2) L/(mol K)", MolarGasConstant * DynPerCm2PerPascal * LitresPerM3},
             {"Torr L/(mol K)", MolarGasConstant * LitresPerM3 / PascalsPerTorr},
         }},
    };
    // Returned by reference to the static list, so the caller reads it without copying the
    // vectors.
    return quantities;
}

} // namespace

// Fills both global arrays from the list and must run before UnitCount or ConvertByFactors can
// give results. A repeated call writes the same content again.
void LiesGroessenTabelle()
{
    // Clearing the rows first guarantees an empty name behind the last unit, which UnitCount needs
    // to stop, even if the array held something before.
    for (auto& row : UnitNames)
        row.fill("");
    for (auto& row : UnitFactors)
        row.fill(0.0);
    const auto& quantities = quantityDefinitions();
    // Quantity numbers start at 1, so q = 1 reads list element 0. The list must have at least
    // QuantityCount entries, because the index is not checked.
    for (int q = 1; q <= QuantityCount; ++q) {
        const QuantityDef& quantity = quantities[q - 1];
        UnitNames[q][0] = quantity.title;
        // The same shift by one applies to units, as place 0 is taken by the title. The bound is
        // the length of the list.
        for (std::size_t u = 1; u <= quantity.units.size(); ++u) {
            // The literal is copied into the array's own string.
            UnitNames[q][u] = quantity.units[u - 1].name;
            UnitFactors[q][u] = quantity.units[u - 1].factor;
        }
    }
}

int UnitCount(int q)
{
    // Returning 0 keeps a bad number from indexing the arrays and makes ConvertByFactors reject
    // any unit of it.
    if (q < 1 || q > QuantityCount)
        return 0;
    int n = 0;
    // The limit is tested before the name is read, so the index never passes MaxUnits. Time has
    // eight names and an empty ninth, so the loop stops at n = 8. Titles play no part, since the
    // search starts at element 1.
    while (n < MaxUnits && !UnitNames[q][n + 1].empty())
        ++n;
    return n;
}

} // namespace Bench9
