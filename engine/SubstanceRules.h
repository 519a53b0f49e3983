// Values derived from the current substance record: the critical volume from the database,
// the heat-capacity availability flags and the preferred database vapour-pressure equation.
// The database reader sets them after decoding a record.
#pragma once

#include "engine/Substance.h"

#include <array>
#include <string>

// v(cr, exp) = M / RhoC in m^3/kmol; 0 when RhoC is not above 1e-6.
double CriticalVolumeFromDatabase(const SubstanceRecord& s);

// Which heat-capacity correlations of the record can be used: 0 ideal-gas polynomial,
// 1 ideal-gas sinh/cosh, 2 liquid, 3 solid.
std::array<bool, 4> HeatCapacityAvailability(const SubstanceRecord& s);

// Code of the best vapour-pressure equation the record provides, by precedence "FRO",
// "WAG", "ALP", "AHP", "AUG"; "<> " when it provides none.
std::string PreferredVpEqCode(const SubstanceRecord& s);

// Sets VcExp, CpAvailable and VpEqCode from CurSubstance.
void UpdateSubstanceDerivedValues();
