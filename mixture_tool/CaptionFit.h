// Captions whole with the fonts of this system: the designed twip sizes of the windows were
// drawn for other fonts, so a control grows where its caption would be cut.
#pragma once

#include <QList>
#include <QString>

class QLineEdit;
class QWidget;

namespace Bench9 {

// The width control (a button, radio button, check box or label) needs to show text whole
// with its font and style.
int CaptionWidth(const QWidget* control, const QString& text);

// The width a line edit needs to show text whole: the text, the box's frame and text margins
// and the room a line edit keeps free beside its text.
int ValueBoxWidth(const QLineEdit* box, const QString& text);

// Widens control to the width its own caption needs, if that is more, and moves the controls
// in toTheRight right by the same amount. Returns the amount (0 when the caption fits).
int WidenToCaption(QWidget* control, const QList<QWidget*>& toTheRight = {});

} // namespace Bench9
