// The mixture tables of the record of results: fixed-width text for a monospaced font, every
// line after the 8-blank indent of LineStart, columns of 14 characters that begin with "|"
// (the clipboard copy turns "|" into tabs), rules of "-".
#pragma once

namespace Bench9 {

// Appends, after a line break, one line per component 1..N: "subst.i) = ", the formula padded
// to the longest, " ;M/ (kg/kmol) = " and the molar mass in the short number form.
void BuildMolarMassLine();

// Appends the column header when tableHeaderDue (and clears it), then the rows of MixtureKind
// from the result arrays of the last calculation.
void BuildMixtureTable(bool& tableHeaderDue);

} // namespace Bench9
