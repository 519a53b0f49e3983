/*
 * Keeps one program-wide pointer to the message layer and answers through a built-in silent object
 * while that pointer is null. Messages() therefore gives callers a usable layer without a null
 * check, and the silent object takes its answers from DefaultAnswer.
 */
#include "mixture_tool/BenchUi.h"

#include <vector>

namespace Bench9 {

namespace {

class SilentUi : public BenchUi {
public:
    MsgAnswer message(const std::string&, const std::string&, MsgIcon, MsgButtons buttons,
                      int defaultButton) override
    {
        return DefaultAnswer(buttons, defaultButton);
    }
    std::optional<std::string> fileDialog(const FileRequest&) override { return std::nullopt; }
    bool printDialog(QPrinter&, const std::string&) override { return false; }
    void openUrl(const std::string&) override {}
};

SilentUi silentUi;
// Not owned: SetBenchUi deletes neither the old nor the new layer, so whoever installs one keeps
// it alive until it is replaced.
BenchUi* installed = nullptr;

} // namespace

MsgAnswer DefaultAnswer(MsgButtons buttons, int defaultButton)
{
    static const std::vector<MsgAnswer> ok = {MsgAnswer::Ok};
    static const std::vector<MsgAnswer> okCancel = {MsgAnswer::Ok, MsgAnswer::Cancel};
    static const std::vector<MsgAnswer> yesNo = {MsgAnswer::Yes, MsgAnswer::No};
    static const std::vector<MsgAnswer> yesNoCancel = {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
    const std::vector<MsgAnswer>* answers = &ok;
    switch (buttons) {
    case MsgButtons::Ok: answers = &ok; break;
    case MsgButtons::OkCancel: answers = &okCancel; break;
    case MsgButtons::YesNo: answers = &yesNo; break;
    case MsgButtons::YesNoCancel: answers = &yesNoCancel; break;
    }
    // A number outside the set falls back to the first answer: YesNo with 2 gives No, with 3 gives
    // Yes.
    bool inRange = defaultButton >= 1 && defaultButton <= int(answers->size());
    return (*answers)[inRange ? defaultButton - 1 : 0];
}

BenchUi& Messages()
{
    return installed ? *installed : silentUi;
}

BenchUi* SetBenchUi(BenchUi* ui)
{
    BenchUi* previous = installed;
    installed = ui;
    return previous;
}

} // namespace Bench9
