// What the equation-of-state code uses from the engine's shared procedures and number
// formats. Those modules are written beside this one; until they are joined in, the
// minimal versions in EosDependenciesLocal.cpp stand in for them (same names, same
// behaviour for the cases used here).
#pragma once

#include <string>

// z R Tc / pc of the current substance: the critical molar volume in m^3/kmol for the
// critical compressibility factor z.
double CritVolumeFromZ(double z);

// The old runtime's Format(value, pattern). Used here only with ".00000000E+00": mantissa
// between 0.1 and 1 with no digit before the point and eight after it, "E", the exponent's
// sign and at least two exponent digits; "." as decimal point whatever the locale.
std::string FormatNumber(double value, const std::string& pattern);
