#include "engine/SubstanceRules.h"

#include "engine/ProgramData.h"

#include <cmath>

namespace {

// Presence threshold of stored values: the database writes 0 for an unknown quantity.
constexpr double Present = 1e-6;
constexpr float PresentSingle = 1e-6f;

// A validity limit in whole kelvins counts as present from 1 K on.
bool HasLimit(int16_t limit)
{
    return limit > Present;
}

// A liquid or solid heat-capacity block needs one of its first two coefficients and both
// validity limits.
bool CondensedCpAvailable(const CpBlock& b)
{
    const bool hasCoefficient = std::fabs(b.C[0]) > PresentSingle || std::fabs(b.C[1]) > PresentSingle;
    return hasCoefficient && HasLimit(b.TLo) && HasLimit(b.THi);
}

} // namespace

double CriticalVolumeFromDatabase(const SubstanceRecord& s)
{
    return s.RhoC > Present ? s.M / s.RhoC : 0.0;
}

std::array<bool, 4> HeatCapacityAvailability(const SubstanceRecord& s)
{
    // The sinh/cosh block needs its range and its constant term.
    const float sinhPresence = std::fabs(static_cast<float>(s.CpIdSinh.TLo) * s.CpIdSinh.C[0]);
    return {
        HasLimit(s.CpIdPoly.TLo),
        sinhPresence > PresentSingle,
        CondensedCpAvailable(s.CpL),
        CondensedCpAvailable(s.CpS),
    };
}

std::string PreferredVpEqCode(const SubstanceRecord& s)
{
    // The extended Frost-Kalkwarf block counts with a negative lower limit as well.
    if (std::abs(s.FrostKalkwarf.TLo) > Present)
        return "FRO";
    if (HasLimit(s.Wagner.TLo))
        return "WAG";
    if (HasLimit(s.AntoineLo.TLo))
        return "ALP";
    if (HasLimit(s.AntoineHi.TLo))
        return "AHP";
    if (s.August.A > PresentSingle)
        return "AUG";
    return "<> ";
}

void UpdateSubstanceDerivedValues()
{
    VcExp = CriticalVolumeFromDatabase(CurSubstance);
    CpAvailable = HeatCapacityAvailability(CurSubstance);
    VpEqCode = PreferredVpEqCode(CurSubstance);
}
