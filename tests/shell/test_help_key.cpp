// F1 outside the menus, on the sample project in a program folder without help pages: the
// focused box's topic, else its window's, else the start page, each answered as the help
// service answers ("Help topic N is not available.", "The start page of the help is not
// available."). The model window and the options dialog show "<F1> Hilfe" and have no topic
// of their own; the x-y editor's topic is that of its "Hilfe" button; the substance editor's
// T(cr) box has topic 1090 of the editor's field table.
#include "MainProgramTestSupport.h"
#include "UserInput.h"

#include "shell/frmQOptions.h"

namespace {

class HelpKeyOnTheSample : public MainProgram {
protected:
    void SetUp() override
    {
        MainProgram::SetUp();
        start({programFile("Sample.QC6")});
        closeProjectInformation();
    }
    // F1 in the focused box, and the help's answer once the key has been handled.
    std::string pressF1()
    {
        const size_t before = messages.size();
        PressKey(Qt::Key_F1);
        for (int i = 0; i < 50 && messages.size() == before; ++i)
            settle();
        return messages.size() > before ? messages.back() : std::string("(no answer)");
    }
};

TEST_F(HelpKeyOnTheSample, F1InAWorkingWindowOpensItsTopicOrTheStartPage)
{
    struct Case {
        const char* window;
        const char* menuItem;
        const char* box; // the box clicked into; none: F1 where the window keeps the focus
        const char* answer;
    };
    const Case cases[] = {
        {"frmQModell", "mnuModel", nullptr, "The start page of the help is not available."},
        {"frmQXYEdit", "mnuData_EditXY", "txtComment", "Help topic 10301 is not available."},
        {"frmQBankEdit", "mnuData_EditDatenbank", "DD(4)", "Help topic 1090 is not available."}, // T(cr)
    };
    for (const Case& c : cases) {
        choose(c.menuItem);
        QWidget* w = ui.window(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr) << c.window;
        if (c.box) {
            auto* box = w->findChild<QWidget*>(QString::fromLatin1(c.box));
            ASSERT_NE(box, nullptr) << c.box;
            ClickInto(box);
        } else {
            w->window()->activateWindow(); // a click on the window's title bar
            settle();
        }
        ASSERT_TRUE(w->isAncestorOf(QApplication::focusWidget())) << c.window;
        EXPECT_EQ(pressF1(), c.answer) << c.window;
    }
}

TEST_F(HelpKeyOnTheSample, F1InTheOptionsDialogOpensTheStartPage)
{
    std::string answer;
    AnswerNextModal(
        [&](QWidget* modal) {
            ASSERT_TRUE(modal->isAncestorOf(QApplication::focusWidget())); // where it opens
            answer = pressF1();
        },
        [](QWidget* modal) { return qobject_cast<frmQOptions*>(modal) && modal->isActiveWindow(); });
    choose("mnuOptions");
    EXPECT_EQ(answer, "The start page of the help is not available.");
}

} // namespace
