// Applying the substance editor's boxes to the current substance: the boxes are checked,
// normalised ("" -> "<>", a typed zero -> 1E-37), read back into the record by the field
// table, and the values that follow from the data are derived again.
#pragma once

#include "substance/EditorFieldTable.h"

#include <string>

// Why the boxes cannot be applied: the first box that fails and the message that says why
// (box -1 and no message when every box passes).
struct EditRefusal {
    int box = -1;
    std::string message;
};

// Turns a decimal comma in the numeric boxes into a point, then checks what the key filter
// cannot guard (pasted text): every applied numeric box must be empty, "<>" or begin with a
// number, and every validity limit must fit 16 bits. The values that describe the substance
// itself must be physically possible: molar mass, normal boiling and triple-point
// temperature, triple-point pressure, T(cr), p(cr) and rho(cr) above 0 (an empty box means
// "no value"), the acentric factor above -1, the normal boiling point and the triple point
// below the critical point. Returns the refusal of the first box that fails.
EditRefusal CheckEditedTexts(EditorTexts& dd);

// Reads the boxes into s (steps that need no program-wide data): normalisation of 0..122,
// texts cut to their widths, numbers by kind (limits rounded half to even), the sinh/cosh
// C2 as its magnitude (0.1 when C0 is present and C2 is not). Returns CritDataMissing.
bool ApplyEditedTexts(EditorTexts& dd, SubstanceRecord& s);

// |TLo C0 THi| > 1e-6 of each heat-capacity block, in single precision.
std::array<bool, 4> HeatCapacityBlocksAvailable(const SubstanceRecord& s);

// The editor's apply into CurSubstance, with the derived values (CpAvailable, VcExp, the
// August pair, VpEqCode and Tb when no equation is selected, DhvMethod without a Watson
// reference), the menus, the constants of the equation of state, DataChanged and the data
// situation. A box that fails CheckEditedTexts is reported and nothing is applied: returns
// false then.
bool ApplyEditedData(EditorTexts& dd);
