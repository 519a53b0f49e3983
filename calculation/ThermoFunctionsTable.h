// The table of thermodynamic functions of the report: one row per function with the liquid
// value in a 20-character column and the vapour value after it, labelled in the energy
// unit system of EnergyUnit (0 kJ/kmol, 1 divided by R, 2 divided by R T, 3 kJ/kg). The
// rows print the StateValues slots of the functions (9 + i vapour, 19 + i liquid for
// v, h, s, g, u, a, eH, eU, cp, cV; 39 and 40 the speeds of sound).
#pragma once

#include "calculation/CalculationData.h"
#include "engine/StateProperties.h"

#include <string>

// The ten function rows from enthalpy to speed of sound; gibbsLabel is "Gibbs Enthalpy "
// in the report of calculation type 8 and "Gibbs Function " in the closing table.
std::string FunctionRows(const StateArray& state, bool hasL, bool hasV, const std::string& gibbsLabel);

// The volume row of calculation type 8: VolumeFactor times the phase volumes (m^3/kmol),
// labelled with the volume unit text of UnitLabels.
std::string VolumeRow(double vL, double vV, bool hasL, bool hasV);

// The three heading lines of the closing table.
std::string ClosingTableHeading();

// Why the functions at T cannot be formed, as report lines no wider than the table: the
// ideal-gas part from To to T, the state of the surroundings, or (None) the saturated phases.
std::string CaloricFailureLines(CaloricFailure failure, double T);
