// The 3D window's range input without widgets: the six boxes in their order (y min, y max,
// x min, x max, z min, z max), their texts and the checks of typed limits.
#pragma once

#include "curves/Diagram3DRequest.h"

#include <array>
#include <string>

using RangeBoxTexts = std::array<std::string, 6>;

// The short number texts of the limits in box order (" 3.5", "-1", " .5").
RangeBoxTexts RangeBoxesOf(const Range3DLimits& range);
// The leading numbers of the box texts ("." as decimal point, 0 without one), as Singles;
// NaN for a number beyond the single-precision range.
Range3DLimits RangeOfBoxes(const RangeBoxTexts& boxes);

// Why typed limits are refused, "" when they are taken: every lower limit below its upper
// one, and x min and y min not negative (z may be negative); a NaN limit is refused.
std::string RangeInputMessage(const Range3DLimits& range);
