/*
 * Holds the pointer through which the engine reaches its user interface, and the fallback object
 * it points to until another is installed. Ui() dereferences that pointer on each call, so a swap
 * by SetUserInterface takes effect at the next Ui() call. The pointer does not own its target: an
 * installed object must outlive its use here.
 */
#include "engine/UserInterface.h"

#include <filesystem>
#include <iterator>
#include <system_error>

MsgAnswer DefaultAnswer(MsgButtons buttons, int defaultButton)
{
    // Each array lists its answers in button order, since the position is what defaultButton
    // selects.
    static const MsgAnswer ok[] = {MsgAnswer::Ok};
    static const MsgAnswer okCancel[] = {MsgAnswer::Ok, MsgAnswer::Cancel};
    static const MsgAnswer abortRetryIgnore[] = {MsgAnswer::Abort, MsgAnswer::Retry, MsgAnswer::Ignore};
    static const MsgAnswer yesNoCancel[] = {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
    static const MsgAnswer yesNo[] = {MsgAnswer::Yes, MsgAnswer::No};
    static const MsgAnswer retryCancel[] = {MsgAnswer::Retry, MsgAnswer::Cancel};
    // Generic because the arrays differ in length. A number outside 1..n falls back to the first
    // button: for YesNo, 2 gives No, but 3 gives Yes.
    auto pick = [defaultButton](const auto& list) {
        const int n = static_cast<int>(std::size(list));
        return list[(defaultButton >= 1 && defaultButton <= n) ? defaultButton - 1 : 0];
    };
    switch (buttons) {
    case MsgButtons::Ok: return pick(ok);
    case MsgButtons::OkCancel: return pick(okCancel);
    case MsgButtons::AbortRetryIgnore: return pick(abortRetryIgnore);
    case MsgButtons::YesNoCancel: return pick(yesNoCancel);
    case MsgButtons::YesNo: return pick(yesNo);
    case MsgButtons::RetryCancel: return pick(retryCancel);
    }
    return MsgAnswer::Ok;
}

namespace {

// Without a window system: every message takes its default button, windows are never
// loaded, and the program folder is that of the running executable.
class SilentUserInterface final : public UserInterface {
public:
    MsgAnswer message(const std::string&, const std::string&, MsgIcon, MsgButtons buttons,
                      int defaultButton) override
    {
        return DefaultAnswer(buttons, defaultButton);
    }
    bool inputBox(const std::string&, const std::string&, const std::string&, std::string&) override
    {
        // Counts as a cancel; the answer string stays untouched.
        return false;
    }
    void beep() override {}
    bool isWindowLoaded(const std::string&) override { return false; }
    void unloadWindow(const std::string&) override {}
    void enableMenuItem(const std::string&, bool) override {}
    void enableControl(const std::string&, bool) override {}
    void enableToolbarButton(int, bool) override {}
    void setDataSituationColor(int, int, int) override {}
    int mousePointer() override { return pointer_; }
    void setMousePointer(int pointer) override { pointer_ = pointer; }
    std::string programFolder() override
    {
        // With the error_code overload a failed read does not throw; the folder is then an empty
        // string.
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        return ec ? std::string() : exe.parent_path().string();
    }
    char decimalSeparator() override { return '.'; }

private:
    // Remembered so that code which saves and later restores the pointer shape reads back what was
    // set.
    int pointer_ = PointerDefault;
};

SilentUserInterface silentUi;
UserInterface* installedUi = &silentUi;

} // namespace

UserInterface& Ui()
{
    return *installedUi;
}

UserInterface* SetUserInterface(UserInterface* ui)
{
    // Must be read before installedUi is overwritten. The silent default is reported as nullptr,
    // so passing the result back in restores the earlier state in either case.
    UserInterface* previous = installedUi == &silentUi ? nullptr : installedUi;
    installedUi = ui ? ui : &silentUi;
    return previous;
}
