// Entering a box of the tool's windows: its whole text is selected, so that the next typed
// key replaces the value, whether the box was reached by keyboard or by a click, and also
// when the click lands in the box that has the focus already (a window opens with the focus
// in its first box). A drag still selects a part, and the keys still move the cursor.
#pragma once

class QComboBox;
class QLineEdit;

namespace Bench9 {

// From now on the box selects its whole text when it gets the focus and after a click into it.
void SelectValueOnEntry(QLineEdit* box);
// The same for the text box of an editable combo box, which takes the focus for it.
void SelectValueOnEntry(QComboBox* combo);

} // namespace Bench9
