// The keyboard goes somewhere when a window of its own closes.
//
// When the active top-level window hides (a message box answered, the curve-parameter box
// closed by its own button, a dialog kept on top), the window manager may give the focus to
// no window at all, most of all when the window was a tool window kept on top: what the user
// types next goes nowhere and the menus' Alt keys are dead. Installed on the application,
// this filter waits until the hiding is through and, when no window has become active by
// then, gives the keyboard back to the control that had it before the hidden window took it
// (in a working window of the main window, that working window becomes the active one again),
// or else to the window's owner (its parent), or else to the main window.
//
// A window without an owner, such as the 2D diagram's design dialog, belongs to the window it
// was opened from: handing the keyboard to the bare main window would leave no working window
// active and the main window's menus in the bar.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

class KeyboardAfterClosing : public QObject {
public:
    // mainWindow: the window that takes the keyboard when nothing else can.
    explicit KeyboardAfterClosing(QWidget* mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusMoved(QWidget* now);

    QPointer<QWidget> mainWindow_;
    QPointer<QWidget> lastFocus_; // the control that had the keyboard last
};
