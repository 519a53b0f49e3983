// The one loaded instance of a calculation window: registered under the window's class name
// (Ui().isWindowLoaded, Ui().unloadWindow) from its creation until it is closed. A closed
// window counts as unloaded at once, although Qt deletes it a little later.
#pragma once

#include "calculation/CalculationWindowPlaces.h"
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
        if (!window_)
            load(create());
        return showAt(remembered());
    }
    // The same for a window the user calculates from, after each calculation too: it becomes
    // the active window again, above the result window and the tank view, and moves clear of
    // them (CalculationWindowPlaces.h).
    template <class Create>
    Window& showAboveCalculation(Create create)
    {
        showWorking(create);
        MoveClearOfCalculationWindows(window_);
        return *window_;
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
    QString name_;
    QPointer<Window> window_;
};
