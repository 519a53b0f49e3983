// Stand-in for the number format that the equation-of-state code calls (declared in
// EosDependencies.h); CritVolumeFromZ comes from SharedProcedures.cpp.
#include "engine/EosDependencies.h"

#include "engine/ProgramData.h"
#include "engine/Substance.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string FormatNumber(double value, const std::string& /*pattern ".00000000E+00"*/)
{
    if (value == 0 || !std::isfinite(value))
        return ".00000000E+00";
    // d.ddddddde+XX -> .dddddddd E(XX+1)
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.7e", std::fabs(value));
    std::string s(buf);
    const std::size_t e = s.find('e');
    const int exponent = std::atoi(s.c_str() + e + 1) + 1;
    const std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
    char expText[16];
    std::snprintf(expText, sizeof expText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return std::string(value < 0 ? "-" : "") + "." + digits + expText;
}
