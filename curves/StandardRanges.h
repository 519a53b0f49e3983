// Default ("standard") axis ranges of the 2D diagrams, one pair per quantity, computed from
// the critical data, the triple point, the reference state and the unit factors of the
// current substance and model.
//
// StandardBereich (engine/ProgramData.h) holds them as single-precision fields addressed by
// position; StdRange names the positions. Each value is in the unit of its axis:
// temperatures times ScaleT, pressures times ScaleP, volumes times VolumeFactor, caloric
// values times EnergyFactor where noted. Positions 11, 12 and 36 to 39 carry no range.
#pragma once

#include <array>

namespace StdRange {
constexpr int PvMax = 1, PvMin = 2;         // p v
constexpr int RhoMax = 3, RhoMin = 4;       // density, kg/m^3 (never scaled)
constexpr int LnPMax = 5, LnPMin = 6;       // ln p
constexpr int InvTMax = 7, InvTMin = 8;     // 1/T
constexpr int SlopeMax = 9, SlopeMin = 10;  // d ln p / d(1/T), K
constexpr int PMax = 13, PMin = 14;         // pressure
constexpr int VMax = 15, VMin = 16;         // volume
constexpr int TMax = 17, TMin = 18;         // temperature
constexpr int HMax = 19, HMin = 20;         // h, u, g and the other energy axes
constexpr int AMax = 21, AMin = 22;         // Helmholtz energy (not scaled)
constexpr int SMax = 23, SMin = 24;         // entropy
constexpr int CpMin = 25, CpMax = 26;       // cp, cv, residual cp
constexpr int DhvMin = 27, DhvMax = 28;     // enthalpy of vaporisation
constexpr int TMaxResidual = 29;            // T max of residual and Joule-Thomson diagrams
constexpr int JtMax = 30, JtMin = 31;       // Joule-Thomson coefficient, K/kPa
constexpr int ResSMin = 32, ResSMax = 33;   // residual entropy
constexpr int ResHMin = 34, ResHMax = 35;   // residual enthalpy and Gibbs energy
constexpr int InvCurveTMax = 40;            // inversion-curve diagram (set by the reset only)
constexpr int InvCurvePMax = 41;
constexpr int ExMin = 42, ExMax = 43;       // exergy (not scaled)
} // namespace StdRange

// Set by the options dialog's OK when it changed the energy or volume factor: the
// conditional ranges (T max, T min, p max) are then recomputed even when already set.
extern bool KeepStandardRanges;

// Fills the default ranges. Without critical data (Tc or pc below 0.1) nothing changes.
// T max, T min and p max are recomputed only when 0 or when KeepStandardRanges is set, so a
// range the user typed survives a new model choice. A value that comes out as no number
// stops the procedure with the message "Error occured in Sub InitStandardBereich"; the
// ranges computed before it keep their new values.
void InitStandardBereich(std::array<float, 44>& ranges);
