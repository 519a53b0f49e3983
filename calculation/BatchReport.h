// Pieces of the batch calculation's report that several calculation types share: the
// energy factor of the unit settings, the rows of phase densities and volumes, the block of
// equation-of-state parameters and the virial-coefficient line that close a report.
// Lines end with CR-LF; numbers in the columns use the general format with "." whatever the
// locale. A value that is not finite raises CalcError instead of being written.
#pragma once

#include "calculation/CalculationData.h"

#include <string>

// EnergyFactor for EnergyUnit: 0 kJ/kmol 1; 1 divided by R 1/R; 2 divided by R T
// 1/(R IsoT), with the program-wide IsoT, not the state's temperature; 3 kJ/kg 1/M
// ("Division by zero" without a molar mass). Another unit keeps the factor.
void SetEnergyFactor();

// The two rows "Density" (kg/m^3) and "Volume" (in the unit of VolumeUnit, which
// SetReducedUnits sets anew and may refuse with its message) with the liquid value in a
// 20-character column and the vapour value after it; an absent phase leaves its column
// empty. Sets state slots 9 and 19 to VolumeFactor times the vapour and liquid volume,
// whether the phase exists or not.
void AppendDensityVolumeRows(std::string& report, StateArray& state, bool hasL, bool hasV, double rhoL,
                             double rhoV, double vL, double vV);

// CR-LF, "Paramet. of the generalized cub. EOS (" eosName "):", its underline of "=", and
// the lines "  A =" .. "  D =" with EosA..EosD; no CR-LF after the last line.
std::string EosParameterBlock(const std::string& eosName);

// CR-LF, "Virial coeffizient:" eosName "):  B =", B as a Single in the general format and
// " m^3/kmol", without a CR-LF at its end.
std::string VirialLine(const std::string& eosName, double B);

// The rules that frame a report block. The old reports drew them with the soft hyphen
// (code 173), which a Qt text box does not show; the report is only displayed, so the rule
// is drawn with the visible hyphen.
inline constexpr char ReportRuleMark = '-';
// A rule of `length` marks followed by CR-LF.
std::string ReportRule(int length);

// text without leading and trailing blanks.
std::string TrimBlanks(const std::string& text);

// The name of the selected equation of state (EosNames of EosNo) without surrounding blanks.
std::string SelectedEosName();
