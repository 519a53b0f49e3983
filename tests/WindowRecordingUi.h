// The recording user interface of RecordingUi.h that also keeps the working windows and
// dialogs that register under their class names, as the main program's interface does:
// isWindowLoaded finds them and unloadWindow closes them.
#pragma once

#include "RecordingUi.h"
#include "common/WindowPlacement.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <string>

class WindowRecordingUi : public RecordingUi {
public:
    WindowRecordingUi()
    {
        WorkingWindowHooks.registerWindow = [this](const QString& name, QWidget* window) {
            windows[name.toStdString()] = window;
        };
        WorkingWindowHooks.unregisterWindow = [this](const QString& name, QWidget* window) {
            const auto it = windows.find(name.toStdString());
            if (it != windows.end() && it->second == window)
                windows.erase(it);
        };
    }
    ~WindowRecordingUi() override
    {
        WorkingWindowHooks.registerWindow = nullptr;
        WorkingWindowHooks.unregisterWindow = nullptr;
    }

    bool isWindowLoaded(const std::string& name) override { return window(name) != nullptr; }
    void unloadWindow(const std::string& name) override
    {
        if (QWidget* w = window(name)) {
            w->close();
            unloaded.push_back(name);
        }
        windows.erase(name);
    }
    QWidget* window(const std::string& name) const
    {
        const auto it = windows.find(name);
        return it == windows.end() ? nullptr : it->second.data();
    }

    std::map<std::string, QPointer<QWidget>> windows;
};
