// What the user types into a box stays as typed.
//
// Two things of the toolkit would change it behind the user's back. An Alt key press carries
// its letter as text on X11, and a text box inserts that letter, whether the key pressed a
// button, went to the menu bar or went nowhere ("Butane", Alt+H: the box read "h"). And an
// editable combo box completes what is typed from its list, ignoring the letter case: "C"
// became the "CH3CH2OH" of the list, and Enter turned a typed "BR" into the listed "Br".
// Installed on the application, this filter keeps Alt key presses that carry a letter from
// the widgets: a control's or a menu's Alt key has already acted in the shortcut check that
// comes before the press (an open menu still gets them: the letter chooses its item). It takes
// the completer out of every editable combo box before the box gets the keyboard, which also
// makes the box's Enter match list entries only in the exact letter case.
#pragma once

#include <QObject>

class TypedTextGuard : public QObject {
public:
    explicit TypedTextGuard(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
