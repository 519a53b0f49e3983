// The engine's only way to the user interface: messages and questions, the working
// windows, menu items and toolbar buttons of the main window, the mouse pointer, the
// program folder and the locale's decimal separator.
//
// The main program installs its Qt implementation at start-up; tests install a recording
// one (tests/RecordingUi.h) that answers messages from a script. Without either, a silent
// default answers every message with its default button.
#pragma once

#include <string>

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgAnswer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// Mouse-pointer codes of the main program (0 default, 11 hourglass).
constexpr int PointerDefault = 0;
constexpr int PointerHourglass = 11;

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // A message box: title, text, icon and buttons exactly as the caller gives them.
    // defaultButton counts the buttons from 1.
    virtual MsgAnswer message(const std::string& text, const std::string& title, MsgIcon icon,
                              MsgButtons buttons = MsgButtons::Ok, int defaultButton = 1) = 0;
    // An input box; returns false when the user cancels.
    virtual bool inputBox(const std::string& prompt, const std::string& title,
                          const std::string& defaultText, std::string& answer) = 0;
    virtual void beep() = 0;

    // Working windows by their class name (frmQBankEdit, frmQGraph2D, ...).
    virtual bool isWindowLoaded(const std::string& windowName) = 0;
    virtual void unloadWindow(const std::string& windowName) = 0;

    // Controls of the main window: menu items and buttons by name, toolbar buttons by index.
    virtual void enableMenuItem(const std::string& name, bool enabled) = 0;
    virtual void enableControl(const std::string& name, bool enabled) = 0;
    virtual void enableToolbarButton(int index, bool enabled) = 0;
    // Background of the data-situation box; red < 0 restores the system's button face.
    virtual void setDataSituationColor(int red, int green, int blue) = 0;

    virtual int mousePointer() = 0;
    virtual void setMousePointer(int pointer) = 0;

    // Folder of the executables (no trailing separator), and the locale's decimal separator.
    virtual std::string programFolder() = 0;
    virtual char decimalSeparator() = 0;
};

// The answer of a message box whose user just confirms the default button (counted from 1).
MsgAnswer DefaultAnswer(MsgButtons buttons, int defaultButton);

// The installed interface; never null.
UserInterface& Ui();
// Installs an interface (nullptr restores the silent default); returns the previous one.
UserInterface* SetUserInterface(UserInterface* ui);
