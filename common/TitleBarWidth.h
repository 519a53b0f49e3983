// Room for a window's title in the window manager's title bar, for both programs. The window
// manager draws the title in its own bold font beside the window's icon and its buttons
// (openbox: icon, iconify, maximize and close, with margins), and cuts a title that has less
// room, whatever width the window itself asked for.
#pragma once

#include <memory>

class QObject;
class QWidget;

// The outer width at which a window manager's title bar shows the whole title of window, a
// window of its own, with room to spare; 0 for a window without a title.
int TitleBarWidth(const QWidget* window);

// While it lives, every message box, question and input box of the program opens at least
// TitleBarWidth wide: those of the message layer and those Qt makes itself (a file dialog's
// question before it overwrites a file).
class BoxTitleFit {
public:
    BoxTitleFit();
    ~BoxTitleFit();
    BoxTitleFit(const BoxTitleFit&) = delete;
    BoxTitleFit& operator=(const BoxTitleFit&) = delete;

private:
    std::unique_ptr<QObject> filter_;
};
