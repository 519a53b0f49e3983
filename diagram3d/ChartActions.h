// What the mouse does on the 3D chart: the chart's action codes and its mouse action map,
// whose entries name a mouse or key message, the button and modifier state that must be
// present (Windows MK_ flags) and the key, and the action they trigger.
#pragma once

#include <vector>

namespace ChartAction {
constexpr int Begin = 1;      // begin a modification at the pointer
constexpr int End = 2;        // end it
constexpr int Cancel = 3;     // cancel it (the view returns to where it began)
constexpr int Rotate = 4;
constexpr int Enlarge = 5;
constexpr int Shift = 6;
constexpr int ZoomBegin = 7;  // begin a zoom rectangle
constexpr int ZoomFollow = 8; // follow the pointer with it
constexpr int ZoomFinish = 9; // zoom into the rectangle
constexpr int ZoomCancel = 10;
constexpr int Reset = 11;     // the chart's own reset: no enlargement, no shift
} // namespace ChartAction

namespace MouseMessage {
constexpr int KeyDown = 256;         // WM_KEYDOWN
constexpr int MouseMove = 512;       // WM_MOUSEMOVE
constexpr int LeftButtonDown = 513;  // WM_LBUTTONDOWN
constexpr int LeftButtonUp = 514;    // WM_LBUTTONUP
} // namespace MouseMessage

constexpr int LeftButtonHeld = 1; // MK_LBUTTON
constexpr int EscapeKey = 27;

struct MouseActionEntry {
    int message = 0;
    int state = 0; // flags that must all be present; 0 for any state
    int key = 0;   // virtual key code of a key message, 0 for mouse messages
    int action = 0;
    bool operator==(const MouseActionEntry&) const = default;
};

// The four entries of a dragging mode (rotate, enlarge or shift in entry 2).
std::vector<MouseActionEntry> DragActionMap(int dragAction);
// The four entries of the rubber-band zoom.
std::vector<MouseActionEntry> ZoomActionMap();
