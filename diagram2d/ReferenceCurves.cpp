/*
 * Maps a diagram type to the code used for drawing a reference curve, and says when such a curve
 * is refused. The mappings return their argument unchanged when nothing matches. The two refusal
 * functions share message texts but compare differently: one rounds the iso-value to hundredths
 * first, the other works in single precision.
 */
#include "diagram2d/ReferenceCurves.h"

#include "diagram2d/DiagramTypeSet.h"

#include <cmath>
#include <utility>

namespace {

const char* const BelowCriticalT = "only possible in two-phase area V-L (T < T(cr))";
const char* const BelowCriticalP = "only possible in two-phase area V-L (p < p(cr))";
const char* const NotCriticalV = "only possible in the two-phase area V-L (v <> v(cr)) ";

// Adding 0.5 before floor rounds halves up: 299.996 becomes 30000.1, then 30000, and gives 300.
double RoundToHundredths(double value)
{
    return std::floor(100 * value + 0.5) / 100;
}

} // namespace

int CoexistenceTypeOf(int diagramType)
{
    static const std::pair<int, int> Table[] = {
        {1, 6},     {2, 106},   {3, 7},     {4, 12},    {5, 9},     {14, 99},   {183, 99},  {15, 90},
        {16, 91},   {184, 91},  {17, 93},   {18, 94},   {180, 94},  {19, 92},   {20, 95},   {181, 95},
        {21, 96},   {22, 96},   {23, 121},  {109, 121}, {24, 120},  {107, 120}, {25, 98},   {182, 98},
        {26, 27},   {148, 68},  {149, 69},  {150, 70},  {151, 71},  {152, 73},  {153, 74},  {154, 72},
        {155, 75},  {156, 97},  {157, 100}, {158, 101}, {159, 89},  {160, 102}, {185, 88}};
    // The first match wins; codes that appear only on the right, such as 6, fall through
    // unchanged.
    for (const auto& [from, to] : Table)
        if (from == diagramType)
            return to;
    return diagramType;
}

int InversionTypeOf(int diagramType)
{
    static const DiagramTypeSet pvOverP{{2, 2}, {106, 106}};
    static const DiagramTypeSet pOverT{{5, 5}, {9, 9}, {306, 309}, {312, 315}};
    if (pvOverP.contains(diagramType))
        return 190;
    if (pOverT.contains(diagramType))
        return 105;
    return diagramType;
}

bool CoexistenceNeedsVapourBranch(int drawnType, double curveParam)
{
    static const DiagramTypeSet singleBranch{{8, 9}, {73, 73}, {93, 93}};
    // The exact comparison with 0 works as a flag: with another value of curveParam no further
    // press is asked for.
    return curveParam == 0.0 && !singleBranch.contains(drawnType);
}

std::optional<std::string> SCurveRefusal(int diagramType, double isoT, double isoP, double Tc, double pc)
{
    static const DiagramTypeSet alongIsotherms{{1, 2}, {26, 26}, {40, 43}, {148, 160}};
    static const DiagramTypeSet alongIsobars{{3, 4}, {25, 25}, {15, 20}, {30, 33}};
    // Equality refuses, so with Tc = 300 an isoT of 299.996 is turned away after rounding.
    if (RoundToHundredths(isoT) >= Tc && alongIsotherms.contains(diagramType))
        return BelowCriticalT;
    if (RoundToHundredths(isoP) >= pc && alongIsobars.contains(diagramType))
        return BelowCriticalP;
    return std::nullopt;
}

std::optional<std::string> TieLineRefusal(int curveKind, float isoT, float isoP, float isoV, double Tc, double pc,
                                          double vcCalc)
{
    const auto single = [](double value) { return static_cast<float>(value); };
    // The negated > also refuses equal values and NaN.
    if (curveKind == 1 && !(single(Tc) > isoT))
        return BelowCriticalT;
    if (curveKind == 2 && !(single(pc) > isoP))
        return BelowCriticalP;
    // Both bounds are exclusive and narrowed to float like isoV; with vcCalc = 2 the refused range
    // is about 1.999998 to 2.000002.
    if (curveKind == 3 && single(0.999999 * vcCalc) < isoV && isoV < single(1.000001 * vcCalc))
        return NotCriticalV;
    return std::nullopt;
}
