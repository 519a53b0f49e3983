// The one loaded instance of a working window: registered under the window's class name
// (Ui().isWindowLoaded, Ui().unloadWindow) from its creation until it closes.
//
// A closed window counts as unloaded at once, although Qt deletes it only once the current
// event is through: a request that closes the window and then asks for it again (a new 3D
// surface in place of the open one) gets a fresh window, never the closed one that is about
// to go. The window tells its instance from its closeEvent (when it accepts) and from its
// destructor by calling unload(this).
#pragma once

#include "common/WindowPlacement.h"

#include <QPointer>
#include <QString>

template <class Window>
class WindowInstance {
public:
    explicit WindowInstance(QString name) : name_(std::move(name)) {}

    Window* get() const { return window_.data(); }
    // Makes window the loaded instance.
    void load(Window* window)
    {
        window_ = window;
        RegisterWorkingWindow(name_, window);
    }
    // Called when window closes or is destroyed.
    void unload(Window* window)
    {
        UnregisterWorkingWindow(name_, window);
        if (window_ == window)
            window_ = nullptr;
    }
    // Shows the loaded instance, made by create when there is none, as a working window at
    // its remembered left and top (it keeps its own size).
    template <class Create>
    Window& showWorking(Create create)
    {
        return showWorkingAt(create, remembered());
    }
    // The same at its whole stored place, for a window that opens at a remembered size as well.
    template <class Create>
    Window& showWorkingAtStoredPlace(Create create)
    {
        return showWorkingAt(create, WindowPos[key()]);
    }
    // Shows the loaded instance as a working window at pos.
    Window& showAt(const WindowPosition& pos)
    {
        ShowWorkingWindow(name_, window_, pos);
        return *window_;
    }
    // The left and top remembered for the window.
    WindowPosition remembered() const
    {
        const WindowPosition& pos = WindowPos[key()];
        return {pos.Left, pos.Top, 0, 0};
    }
    const QString& name() const { return name_; }
    std::string key() const { return name_.toStdString(); }

private:
    template <class Create>
    Window& showWorkingAt(Create create, const WindowPosition& pos)
    {
        if (!window_)
            load(create());
        return showAt(pos);
    }

    QString name_;
    QPointer<Window> window_;
};
