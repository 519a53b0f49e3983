/*
 * Fits two vapour-pressure equations through the boiling point and the critical point; each
 * function clears its result first and fills it only after the finite check, so a failed fit
 * leaves zeros, not partial constants.
 */
#include "substance/AugustThompson.h"

#include <cmath>

namespace {

constexpr float NormalPressureKPa = 101.325f;

bool Finite(float a, float b, float c = 0) { return std::isfinite(a) && std::isfinite(b) && std::isfinite(c); }

} // namespace

bool CorrelateAugust(float Tb, float Tc, float pc, AugustPair& august)
{
    august = {};
    // The negated test also catches NaN; a missing value counts as success here, while the
    // Thompson fit returns false for it.
    if (!(Tc * pc * Tb > 1e-6f))
        return true;
    if (Tb == Tc || pc <= 0)
        return false;
    const float B = Tc * Tb * std::log(pc / NormalPressureKPa) / (Tb - Tc);
    const float A = std::log(pc) - B / Tc;
    if (!Finite(A, B))
        return false;
    august = {A, B};
    return true;
}

bool CorrelateThompsonAntoine(float Tb, float Tc, float pc, ThompsonAntoine& antoine)
{
    antoine = {};
    if (!(pc > 0) || !(Tb > 0) || Tb == Tc)
        return false;
    const float ln10 = std::log(10.0f);
    // Tb = 300 K gives C = 18 - 57 + 273.15 = 234.15 and tb = 261.
    const float C = (18 - 0.19f * Tb) + 273.15f;
    const float tb = Tb + C - 273.15f; // boiling temperature in degC plus C
    const float tc = Tc + C - 273.15f; // critical temperature in degC plus C
    if (tb == 0 || tc == 0)
        return false;
    const float B = -(std::log(pc / NormalPressureKPa) / ln10) / (1 / tc - 1 / tb);
    const float A = std::log(pc) / ln10 + B / tc;
    if (!Finite(A, B, C))
        return false;
    antoine = {A, B, C};
    return true;
}
