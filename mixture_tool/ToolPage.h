// The tool's windows on a small screen (a laptop at a high dpi). The tool windows place their
// controls at fixed twip positions, on a page of the designed size that scrolls inside the
// window: where the main window's area is smaller than the design, the window shrinks to the
// area and keeps every control in reach; elsewhere it is exactly as large as its page.
// Windows of their own (the table of atoms, the record, the message boxes) are kept inside
// the free part of the screen.
#pragma once

#include <QSize>

class QMdiSubWindow;
class QWidget;

namespace Bench9 {

// Lays window out as a scrolled page and returns the page, on which the window makes its
// controls.
QWidget* AddToolPage(QWidget* window);
// Gives the page of window its designed size; the window is at most that large (and its
// scroll bars), and its frame in the main window's area takes that size where the area has
// room for it.
void SetPageSize(QWidget* window, QSize size);
// Scrolls the page that holds control so that control is in view (a control that moved while
// it kept the focus; one that gets the focus scrolls into view by itself).
void ShowInPage(QWidget* control);
// The size the frame of a tool window asks for: its page's size, and a scroll bar's room beside
// a page lower than the main window's area.
QSize WantedFrameSize(const QMdiSubWindow* frame);
// The frame of a tool window at its wanted size, moved, then shrunk into the area (its page
// scrolls where the area is smaller).
void KeepInsideArea(QMdiSubWindow* frame);
// The frame of a window of its own moved, then shrunk, into the free part of its screen;
// decoration is the height of its title bar and borders when the window system has not told
// it yet.
void KeepOnScreen(QWidget* window);
// The height of a window's title bar and borders: what the window system reports, or an
// estimate before the window is on the screen.
int DecorationHeight(const QWidget* window);

} // namespace Bench9
