// What the 2D window says about a point under the mouse and asks before deleting one: the
// number forms of the read-out, the label texts of a curve's two extra quantities, the pick
// tolerance, the deletion questions and the shift of the curve store after a deletion.
// Plain C++; no widgets.
#pragma once

#include "diagram2d/ChartScale.h"
#include "diagram2d/Graph2DData.h"

#include <optional>
#include <string>

// A point counts as under the pointer up to this distance, in logical pixels.
inline constexpr double PickTolerance = 4;

// The nearest point of a chart group is picked: found within PickTolerance and, in group 1,
// a curve (series 1 to 24), never a marker.
bool IsPicked(const NearestPoint& nearest, int group);

// x and y of a picked point: the value as single precision in the general form with at most
// seven significant digits, no leading blank, "." whatever the locale ("2.5", "0.004", "1E-05").
std::string CoordinateText(double value);
// An extra value: the same form with a blank before values of zero and above (" 300", "-2.5").
std::string ExtraValueText(float value);

// The text before the extra value of store row 0 or 1 whose code is code: nullopt when the
// row is not shown (a code of zero or above).
std::optional<std::string> ExtraValueLabel(float code, int row);

// The questions before a single point goes (lines joined by CR LF, two more at the end).
std::string DeleteCurvePointQuestion(int point, int curve, float x, float y);
std::string DeleteMeasuredPointQuestion(int pointCount, int point, int pointSet, float x, float y);

// After point `point` of a curve of `count` points was deleted, its stored extra values move
// down one place (points point+1..count become point..count-1) as far as the store reaches;
// element 0, the codes, and the last element keep their values.
void ShiftCurveStore(CurveStoreArray& store, int curve, int point, int count);
