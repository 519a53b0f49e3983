/*
 * Turns a diagram type and a few program values into menu states, captions and axis limits, mostly
 * by looking the type up in fixed sets of code ranges. Nothing is kept between calls except those
 * constant sets, and the only argument changed is the array of default ranges. For a confirmed
 * axis range, RangeFromBoxes parses the texts, RangeRefusal explains a failure, and
 * WriteBackStandardRanges stores accepted limits; RangeBoxTexts goes the opposite way, from limits
 * to texts.
 */
#include "diagram2d/Graph2DRules.h"

#include "curves/StandardRanges.h"
#include "diagram2d/DiagramTypeSet.h"
#include "engine/NumberFormat.h"

#include <cmath>
#include <limits>

namespace {

bool Contains(const std::string& text, char letter)
{
    return text.find(letter) != std::string::npos;
}

constexpr const char* BoxLabels[] = {"x(min)", "x(max)", "y(min)", "y(max)"};

// The box's number as a Single; none beyond single precision ("1E39" reads as a Double only).
std::optional<float> BoxValue(const std::string& text)
{
    const auto value = static_cast<float>(Val(text));
    return std::isfinite(value) ? std::optional<float>(value) : std::nullopt;
}

} // namespace

InsertItemStates InsertItemsForDiagram(int dt, bool virial, const std::string& code)
{
    static const DiagramTypeSet calculatedCritical{{14, 18},   {20, 24},   {26, 27},   {70, 71},   {73, 75},
                                            {88, 88},   {90, 91},   {93, 97},   {106, 107}, {109, 109},
                                            {120, 121}, {148, 153}, {155, 160}, {180, 185}, {300, 301},
                                            {306, 311}};
    static const DiagramTypeSet experimentalCritical{{26, 27}, {106, 106}, {300, 301}};
    static const DiagramTypeSet coexistence{{14, 26}, {107, 107}, {109, 109}, {148, 160}, {180, 185}};
    // The generator draws the inversion curve for these types only (105 over T, 190 over p);
    // the database curves 310 and 311 have no inversion curve.
    static const DiagramTypeSet inversion{{2, 2}, {5, 5}, {9, 9}, {106, 106}, {306, 309}, {312, 315}};
    static const DiagramTypeSet tieLine{{14, 16}, {18, 26},   {30, 31},   {33, 33},  {40, 41},
                                 {43, 43}, {107, 107}, {109, 109}, {148, 151}, {153, 185}};
    static const DiagramTypeSet sCurve{{1, 4}, {14, 20}, {23, 26}, {148, 160}};

    InsertItemStates s;
    s.mnuMarkT = Contains(code, 'T');
    s.mnuMarkP = Contains(code, 'p');
    // The size test guards code[1] for codes shorter than two letters. Type 301 has volume on its
    // y axis and gets the item whatever its code.
    s.mnuMarkV = (code.size() >= 2 && code[1] == 'v') || dt == 301;
    s.mnuMarkCritPointCalc = !virial && (dt < 11 || calculatedCritical.contains(dt));
    s.mnuMarkCritPointEx = dt < 13 || experimentalCritical.contains(dt) || dt >= 306;
    // The experimental point brings the calculated one with it, even with the virial equation.
    // Type 5 with virial on therefore offers both, while type 14 with virial on offers neither.
    if (s.mnuMarkCritPointEx)
        s.mnuMarkCritPointCalc = true;
    s.mnuMarkKoex = s.mnuMarkIsohygre = dt < 6 || coexistence.contains(dt);
    s.mnuMarkInversion = inversion.contains(dt);
    s.mnuMarkKonnode = !virial && (dt < 5 || tieLine.contains(dt));
    s.mnuMarkSKurve = sCurve.contains(dt) || (dt == 22 && !virial);
    return s;
}

ActivationStates ActivationStatesFor(const ActivationInput& in)
{
    static const DiagramTypeSet measuredPoints{{0, 10},    {13, 13},   {26, 27},  {106, 106},
                                        {300, 300}, {302, 309}, {311, 315}};
    static const DiagramTypeSet coVolume{{1, 1}, {3, 4}, {6, 8}, {156, 160}};
    ActivationStates s;
    s.processLines = !in.residualDiagram;
    s.mnuAddPunkte = measuredPoints.contains(in.diagramType) && in.expDataCount > 0;
    s.mnuMarkHalbierende = in.diagramType == 8;
    // Only true is ever stored here. For other types, or with the virial equation, the optional
    // stays empty, so the caller can tell "leave it" from "switch it off".
    if (coVolume.contains(in.diagramType) && !in.virialMode)
        s.mnuMarkB = true;
    return s;
}

std::optional<std::string> ParameterCaption(const ParameterCaptionInput& in)
{
    static const DiagramTypeSet isotherms{{1, 2}, {21, 21}, {26, 26}, {40, 43}, {107, 107}, {109, 109}, {148, 160}};
    static const DiagramTypeSet isobars{{3, 4}, {15, 20}, {22, 24}, {30, 34}};
    static const DiagramTypeSet isochores{{5, 5}, {181, 185}};
    // The scale factors for T and p enter only the reduced captions, whereas the volume is
    // multiplied by volumeFactor in every unit. With scaleT 0.002 and isoT 300 the reduced caption
    // shows 0.60, the plain one 300.00 K.
    const bool reduced = in.volumeUnit == 2;
    const int dt = in.diagramType;
    if (isotherms.contains(dt)) {
        if (reduced)
            return " T(red) = " + Format(in.scaleT * in.isoT, "###0.00", '.');
        return " T = " + Format(in.isoT, "#######.00", '.') + " K";
    }
    if (isobars.contains(dt)) {
        if (reduced)
            return "p(red) = " + Format(in.scaleP * in.isoP, "###0.00##", '.');
        return "p = " + Format(in.isoP, "######0.00##", '.') + " kPa";
    }
    if (isochores.contains(dt)) {
        const double v = in.isoV * in.volumeFactor;
        if (reduced)
            return "v(red) = " + Format(v, "##0.00##", '.');
        return "v = " + Format(v, "####0.00###", '.') + "  m^3/" + (in.volumeUnit == 0 ? " kmol" : " kg");
    }
    return std::nullopt;
}

void WriteBackStandardRanges(int dt, const AxisLimits& r, std::array<float, 44>& ranges)
{
    static const DiagramTypeSet temperatureOnX{{5, 5}, {8, 9}, {13, 20}, {30, 34}, {90, 95}, {181, 185}};
    static const DiagramTypeSet temperatureOnY{{3, 4}, {7, 7}, {12, 12}};
    static const DiagramTypeSet pressureOnX{{2, 2}, {26, 26}, {40, 43}, {106, 106}, {148, 155}};
    static const DiagramTypeSet pressureOnY{{1, 1}, {6, 6}};
    using namespace StdRange;
    // The four sets share no type, so at most one branch runs and the order of the tests does not
    // matter. A type added to two sets would follow the first match only.
    if (temperatureOnX.contains(dt)) {
        ranges[TMin] = r.XMin;
        ranges[TMax] = r.XMax;
    } else if (temperatureOnY.contains(dt)) {
        ranges[TMin] = r.YMin;
        ranges[TMax] = r.YMax;
    } else if (pressureOnX.contains(dt)) {
        ranges[PMin] = r.XMin;
        ranges[PMax] = r.XMax;
    } else if (pressureOnY.contains(dt)) {
        ranges[PMin] = r.YMin;
        ranges[PMax] = r.YMax;
    }
    // Type 5 has T on x and p on y. Its pressure minimum is not taken over and keeps the value it
    // had.
    if (dt == 5) {
        ranges[PMax] = r.YMax;
        ranges[TMax] = r.XMax;
    }
}

std::optional<AxisLimits> RangeFromBoxes(const std::array<std::string, 4>& texts)
{
    std::array<float, 4> v{};
    for (int i = 0; i < 4; ++i) {
        const std::optional<float> value = BoxValue(texts[i]);
        if (!value)
            return std::nullopt;
        v[i] = *value;
    }
    const float xMin = v[0], xMax = v[1], yMin = v[2], yMax = v[3];
    // The comparison runs on the Single values, so limits that differ only beyond single precision
    // count as equal: "1" and "1.00000001" are refused. Infinities and NaN have already been
    // turned away above.
    if (xMin >= xMax || yMin >= yMax)
        return std::nullopt;
    // AxisLimits is filled as both minima, then both maxima, unlike the boxes, which pair the
    // limits by axis. Texts 0, 10, 1, 5 become {0, 1, 10, 5}.
    return AxisLimits{xMin, yMin, xMax, yMax};
}

std::string RangeRefusal(const std::array<std::string, 4>& texts, const std::string& orderRefusal)
{
    // Boxes are tested in the order of BoxLabels, so with several bad values the first one is
    // named. The order of the limits is not tested here: call this only after RangeFromBoxes has
    // returned nothing.
    for (int i = 0; i < 4; ++i)
        if (!BoxValue(texts[i]))
            return std::string("The value in ") + BoxLabels[i] + " is out of range.\r\n\r\nAn axis limit lies between "
                   + Str(-std::numeric_limits<float>::max()) + " and" + Str(std::numeric_limits<float>::max()) + ".";
    return orderRefusal;
}

std::array<std::string, 4> RangeBoxTexts(const AxisLimits& r)
{
    return {Str(r.XMin), Str(r.XMax), Str(r.YMin), Str(r.YMax)};
}
