// Program-wide results of the state calculation: the 42 values of the current state, one
// result record per data-set row, the record of the last volume-root solve, and the two
// switches of the result window that decide what the batch calculation adds to its report.
//
// StateValues are in the display units of the unit settings (volumes times VolumeFactor,
// energies, entropies and heat capacities times EnergyFactor); the result records hold
// single-precision numbers in the molar basis (K, kPa, kg/m^3, kJ/kmol).
#pragma once

#include <array>
#include <string>
#include <vector>

// Slots of StateValues.
namespace Slot {
constexpr int T = 0, P = 1, RhoGlobal = 2, VGlobal = 3, RhoL = 4, CpSolid = 5, CpIdealGas = 7;
constexpr int VapourFirst = 9;   // v, h, s, g, u, a, eH, eU, cp, cV of the vapour: 9..18
constexpr int LiquidFirst = 19;  // the same of the liquid: 19..28
constexpr int DhvLV = 29, DsvLV = 30;
constexpr int AlphaV = 31, ChiV = 32, BetaV = 33, DeltaV = 34;
constexpr int AlphaL = 35, ChiL = 36, BetaL = 37, DeltaL = 38;
constexpr int SoundL = 39, SoundV = 40, VirialB = 41;
} // namespace Slot

constexpr int StateValueCount = 42;
using StateArray = std::array<double, StateValueCount>;
extern StateArray StateValues;

// Phase codes of a result record.
inline const std::string PhaseVapour = " V ";
inline const std::string PhaseLiquid = " L ";
inline const std::string PhaseBoth = "V+L";
inline const std::string PhaseNoResult = "   ";

// The result of one data-set row. A fresh record holds zeros everywhere, its phase code
// three NUL characters (neither a phase nor the no-result mark).
struct ResultRow {
    std::string Phase = std::string(3, '\0');
    float ExtT = 0, ExtP = 0, ExtV = 0;        // state of the extended output; 0 when it did not run
    float TCalc = 0, PCalc = 0;
    float RhoVCalc = 0, RhoLCalc = 0;
    float DhvCalc = 0;
    std::array<std::array<float, 7>, 2> Derivs{};    // [0 L / 1 V][0..6] first derivatives
    std::array<std::array<float, 6>, 2> Derivs2{};   // second derivatives
    std::array<std::array<float, 11>, 2> Residual{}; // fugacity, residual and Joule-Thomson items
    std::array<std::array<float, 4>, 2> Mech{};      // alpha, chi, beta at 1..3
    float FuncH = 0, FuncS = 0, FuncG = 0, FuncEH = 0, FuncEU = 0; // of calculation type 8
};
// Indexed by data-set row from 0; the result window dimensions it.
extern std::vector<ResultRow> ResultRows;

// The record of a row without result: phase "   " and the five computed numbers 0.
void ClearResultRecord(ResultRow& record);
// Makes sure that ResultRows has a record for every data-set row up to ExpDataCount and for
// CurDataRow; records added say "not calculated". Existing records stay as they are.
void EnsureResultRows();

// The last volume-root solve, for the diagnosis window.
struct CeosDiagnosisRecord {
    float T = 0;                   // K
    bool hasL = false, hasV = false;
    std::array<double, 4> v{};     // roots 1..3 (index 0 unused), m^3/kmol
    int nRoots = 0;
    float area1 = 0, area2 = 0;    // the two areas of the equal-area balance
    double balance = 0;
};
extern CeosDiagnosisRecord CeosDiagnosis;

// Switches of the result window: 1 no extended output, 2 the first group, 3 the second,
// 4 both; and whether the table of thermodynamic functions closes the report.
extern int ExtendedOutputMode;
extern bool FunctionsRequested;

// The PARTIAL reference point (RefPoint) holds a usable state: set by the concept dialog.
extern bool RefPointValid;

// The tank of calculation types 9 and 10, written by the tank dialog: mass (kg), volume
// (m^3) and temperature (K); whether the dialog takes the amount of substance (kmol) and
// derives the mass from it.
extern float TankMass, TankVolume, TankTemperature;
extern bool TankInputByAmount;
// The tank result that the tank view shows: pressure (kPa), liquid share of the tank volume
// (%) and the status of the batch calculation ("ERROR1", "ERROR2" or a normal result).
extern float TankPressure;
extern double TankFillLevel;
extern std::string TankStatus;
