// Where the calculation's windows stand among each other. Every calculation brings up the
// result window (and for a tank the tank view) in front; the dialog the user calculates from
// (direct input, tank input, iso calculator) must stay in sight above them with the keyboard,
// so that the next value is typed at once, and must hide nothing of what they show where the
// area leaves room for that.
#pragma once

#include <QList>
#include <QRect>

class QWidget;

// What a window beside the result window must not cover: its buttons, boxes and frames (the
// report, the captions and the title may lie under it a while), in working-area coordinates
// (common/WindowPlacement.h).
QList<QRect> ResultWindowControls(const QWidget* result);

// dialog, a shown working window, moved once the current event is through to the nearest
// place in its area at which it covers nothing of the result window and the tank view; where
// the area has no such place, none of the result window's controls and its report and nothing
// of the tank view; else none of those controls and not the tank view's legend and pedestal;
// else only not that legend and pedestal; where it has none of those places either, it stays.
// It does not change which window is in front.
void MoveClearOfCalculationWindows(QWidget* dialog);
