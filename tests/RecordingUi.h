// A user interface for tests: records every message, window and control call, answers
// messages from a queue (default button when the queue is empty) and installs itself for
// the lifetime of the object.
#pragma once

#include "engine/UserInterface.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

class RecordingUi : public UserInterface {
public:
    struct Message {
        std::string text, title;
        MsgIcon icon;
        MsgButtons buttons;
    };

    RecordingUi() { previous_ = SetUserInterface(this); }
    ~RecordingUi() override { SetUserInterface(previous_); }
    RecordingUi(const RecordingUi&) = delete;
    RecordingUi& operator=(const RecordingUi&) = delete;

    std::vector<Message> messages;
    std::deque<MsgAnswer> answers;          // answers to the next messages, in order
    std::deque<std::string> inputs;         // answers to the next input boxes; "\x1b" cancels
    std::set<std::string> loadedWindows;
    std::vector<std::string> unloaded;
    std::map<std::string, bool> menuItems;  // last enable state by name
    std::map<std::string, bool> controls;
    std::map<int, bool> toolbarButtons;
    int colorRed = -1, colorGreen = -1, colorBlue = -1;
    int pointer = PointerDefault;
    std::vector<int> pointerChanges;        // every pointer set, in order
    std::string folder = ORVA_BINARY_DIR;
    char separator = '.';
    int beeps = 0;

    MsgAnswer message(const std::string& text, const std::string& title, MsgIcon icon,
                      MsgButtons buttons, int defaultButton) override
    {
        messages.push_back({text, title, icon, buttons});
        if (!answers.empty()) {
            MsgAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return DefaultAnswer(buttons, defaultButton);
    }
    bool inputBox(const std::string&, const std::string&, const std::string& defaultText,
                  std::string& answer) override
    {
        if (inputs.empty()) {
            answer = defaultText;
            return true;
        }
        answer = inputs.front();
        inputs.pop_front();
        return answer != "\x1b";
    }
    void beep() override { ++beeps; }
    bool isWindowLoaded(const std::string& name) override { return loadedWindows.count(name) > 0; }
    void unloadWindow(const std::string& name) override
    {
        if (loadedWindows.erase(name))
            unloaded.push_back(name);
    }
    void enableMenuItem(const std::string& name, bool enabled) override { menuItems[name] = enabled; }
    void enableControl(const std::string& name, bool enabled) override { controls[name] = enabled; }
    void enableToolbarButton(int index, bool enabled) override { toolbarButtons[index] = enabled; }
    void setDataSituationColor(int r, int g, int b) override
    {
        colorRed = r;
        colorGreen = g;
        colorBlue = b;
    }
    int mousePointer() override { return pointer; }
    void setMousePointer(int p) override
    {
        pointer = p;
        pointerChanges.push_back(p);
    }
    std::string programFolder() override { return folder; }
    char decimalSeparator() override { return separator; }

private:
    UserInterface* previous_ = nullptr;
};
