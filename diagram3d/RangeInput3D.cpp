/*
 * Converts the six limits to box texts and back and checks them. Limits alone fixes which box
 * belongs to which limit, so both directions agree. A number that overflows travels as NaN from
 * RangeOfBoxes to RangeInputMessage, which refuses it.
 */
#include "diagram3d/RangeInput3D.h"

#include "engine/NumberFormat.h"

#include <limits>

namespace {

// Box order: y min, y max, x min, x max, z min, z max.
std::array<float*, 6> Limits(Range3DLimits& r)
{
    // The pointers lead into r, which must outlive them.
    return {&r.YMin, &r.YMax, &r.XMin, &r.XMax, &r.ZMin, &r.ZMax};
}

} // namespace

RangeBoxTexts RangeBoxesOf(const Range3DLimits& range)
{
    Range3DLimits copy = range;
    RangeBoxTexts texts;
    const auto limits = Limits(copy);
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = Str(*limits[i]);
    return texts;
}

Range3DLimits RangeOfBoxes(const RangeBoxTexts& boxes)
{
    Range3DLimits range;
    const auto limits = Limits(range);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        bool overflow = false;
        const float value = CSng(Val(boxes[i]), overflow);
        *limits[i] = overflow ? std::numeric_limits<float>::quiet_NaN() : value; // refused by the checks
    }
    return range;
}

std::string RangeInputMessage(const Range3DLimits& r)
{
    std::string message;
    // Negated comparisons, because every comparison with NaN is false.
    if (!(r.XMin < r.XMax && r.YMin < r.YMax && r.ZMin < r.ZMax))
        message = "Lower limits have to be smaller then upper limits!";
    // Overrides the message above: x from -1 to -2 reports "Invalid Input!".
    if (!(r.YMin >= 0 && r.XMin >= 0))
        message = "Invalid Input!";
    return message;
}
