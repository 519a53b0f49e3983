// The mixture and unit tool's own message layer: message boxes (title, text, icon and
// buttons exactly as given), the file and printer dialogs and the homepage. The program
// installs its Qt implementation; tests install one that records every request and answers
// from a script. Without either, a silent default answers every message with its default
// button and cancels every dialog.
#pragma once

#include <optional>
#include <string>

class QPrinter;
class QWidget;

namespace Bench9 {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// A file dialog: title, initial folder, proposed file name, filter ("Text (*.TXT *.txt)")
// and default suffix without the dot.
struct FileRequest {
    bool save = false;
    std::string title, folder, fileName, filter, defaultSuffix;
};

class BenchUi {
public:
    virtual ~BenchUi() = default;
    // defaultButton counts the buttons from 1.
    virtual MsgAnswer message(const std::string& text, const std::string& title, MsgIcon icon,
                              MsgButtons buttons = MsgButtons::Ok, int defaultButton = 1) = 0;
    // The chosen file with its full path; nullopt when the user cancels.
    virtual std::optional<std::string> fileDialog(const FileRequest& request) = 0;
    // Lets the user set up the printer; false when cancelled.
    virtual bool printDialog(QPrinter& printer, const std::string& title) = 0;
    // Asks the system to open an address; failures are not reported.
    virtual void openUrl(const std::string& address) = 0;
};

// The answer of a message whose user just confirms the default button.
MsgAnswer DefaultAnswer(MsgButtons buttons, int defaultButton);

// The installed layer; never null.
BenchUi& Messages();
// Installs a layer (nullptr restores the silent default); returns the previous one.
BenchUi* SetBenchUi(BenchUi* ui);

} // namespace Bench9
