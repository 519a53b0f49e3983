// The keyboard goes somewhere when a window of its own closes.
//
// When the active top-level window hides (a message box answered, the curve-parameter box
// closed by its own button, a dialog kept on top), the window manager may give the focus to
// no window at all, most of all when the window was a tool window kept on top: what the user
// types next goes nowhere and the menus' Alt keys are dead. Installed on the application,
// this filter waits until the hiding is through and, when no window has become active by
// then, activates the window that owns the one that hid (its parent's window), or else the
// main window.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

class KeyboardAfterClosing : public QObject {
public:
    // mainWindow: the window that takes the keyboard when the hidden window has no owner.
    explicit KeyboardAfterClosing(QWidget* mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> mainWindow_;
};
