// Entering a box of the tool's windows: its whole text is selected, so that the next typed
// key replaces the value, whether the box was reached by keyboard or by a click.
#pragma once

class QLineEdit;

namespace Bench9 {

// Called when box gets the focus: selects its whole text once the focus change has settled,
// or the click that gave the focus would put the cursor where it landed instead.
void SelectWholeTextOnEntry(QLineEdit* box);

} // namespace Bench9
