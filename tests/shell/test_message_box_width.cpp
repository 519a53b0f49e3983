// A message box is as wide as its title: the window manager's title bar shows the whole title
// however short the message is, at 96 dpi and at 144 dpi (the test program runs itself again).
#include "ModalAnswer.h"
#include "WindowFitChecks.h"

#include "engine/UserInterface.h"
#include "shell/QtUserInterface.h"

#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

struct TitledBox {
    const char* title;
    const char* text;
};

TEST(MessageBoxWidth, TheTitleBarShowsTheWholeTitle)
{
    QtUserInterface ui;
    UserInterface* previous = SetUserInterface(&ui);
    for (const TitledBox& box : {TitledBox{"Execution not possible", "?"}, {"INPUT ERROR", "x"},
                                 {"Insert a polytropic line (for additional inform. => \"Calculation\")", "ok"}}) {
        QStringList cut{QStringLiteral("no box")};
        AnswerNextModal([&cut](QWidget* modal) { cut = WindowFit::CutTitle(modal, QStringLiteral("message box")); });
        Ui().message(box.text, box.title, MsgIcon::Critical, MsgButtons::Ok);
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    }
    SetUserInterface(previous);
}

TEST(MessageBoxWidth, At144Dpi)
{
    if (WindowFit::ScreenDpiOfThisRun() != 0)
        GTEST_SKIP() << "this is a run on another screen";
    const WindowFit::ScreenRun run =
        WindowFit::RunOnScreen(QStringLiteral("MessageBoxWidth.TheTitleBarShowsTheWholeTitle"), 1280, 800, 144);
    EXPECT_TRUE(run.ok) << run.output.toStdString();
}

} // namespace
