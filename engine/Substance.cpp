/*
 * Holds the global record of the loaded substance and its derived values, all starting empty.
 */
#include "engine/Substance.h"

SubstanceRecord CurSubstance;
double VcExp = 0;
std::array<bool, 4> CpAvailable{};
