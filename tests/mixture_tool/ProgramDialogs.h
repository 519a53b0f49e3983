// The tool's own dialogs as the program shows them (its message layer owned by the main
// window, as the program starts it), answered from the keyboard as a user does: what is typed
// goes to the control that has the keyboard in the dialog, and a key closes it. Window systems
// differ in what they do as a dialog closes: some give the keyboard to no window at all,
// others to the window the dialog stood over.
#pragma once

#include "mixture_tool/QtBenchUi.h"

#include "FrameTest.h"
#include "ModalAnswer.h"
#include "UserInput.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// What the window system does as a dialog closes.
enum class ClosingDialog { NoWindowGetsTheKeyboard, ItsWindowGetsTheKeyboard };

inline const char* NameOf(ClosingDialog system)
{
    return system == ClosingDialog::NoWindowGetsTheKeyboard ? "no window gets the keyboard"
                                                             : "the dialog's window gets the keyboard";
}

struct DialogKey {
    int key;
    QString text;
};

inline const DialogKey EnterKey{Qt::Key_Return, QStringLiteral("\r")};
inline const DialogKey EscKey{Qt::Key_Escape, QString()};

// What the user types into a dialog, then the key that closes it.
struct DialogAnswer {
    QString typed;
    DialogKey key;
};

inline const DialogAnswer EnterPressed{QString(), EnterKey};
inline const DialogAnswer EscPressed{QString(), EscKey};

// What a dialog showed: its title and, for a message box, its text.
struct ShownDialog {
    std::string title, text;
};

inline bool HasTheKeyboard(QWidget* dialog)
{
    const QWidget* focus = QApplication::focusWidget();
    return dialog->isActiveWindow() && focus && focus->window() == dialog;
}

// Answers the dialogs that open one after the other, each with its answer typed where the
// keyboard is, and notes what each showed, with the check whileShown made while it shows; as
// each closes, the window system hands the keyboard on as system does.
inline void AnswerDialogs(std::vector<DialogAnswer> answers, ClosingDialog system,
                          std::shared_ptr<std::vector<ShownDialog>> shown, std::function<void()> whileShown)
{
    if (answers.empty())
        return;
    AnswerNextModal(
        [answers, system, shown, whileShown](QWidget* dialog) mutable {
            const auto* box = qobject_cast<QMessageBox*>(dialog);
            shown->push_back({dialog->windowTitle().toStdString(), box ? box->text().toStdString() : ""});
            if (whileShown)
                whileShown();
            const QPointer<QWidget> over = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
            for (QChar c : answers.front().typed)
                PressKey(c.toUpper().unicode(), QString(c));
            PressKey(answers.front().key.key, answers.front().key.text);
            EXPECT_FALSE(dialog->isVisible()) << dialog->windowTitle().toStdString();
            if (system == ClosingDialog::ItsWindowGetsTheKeyboard && over)
                over->activateWindow();
            answers.erase(answers.begin());
            AnswerDialogs(answers, system, shown, whileShown);
        },
        HasTheKeyboard);
}

// The main window with the program's own message layer.
class ProgramDialogsTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        programUi.setParent(frame.get());
        recording = Bench9::SetBenchUi(&programUi);
    }
    void TearDown() override
    {
        Bench9::SetBenchUi(recording);
        FrameTest::TearDown();
    }

    static void settle()
    {
        for (int k = 0; k < 10; ++k)
            QApplication::processEvents();
    }

    // Runs act, which opens dialogs, and answers them; all of them are answered. Returns what
    // they showed.
    static std::vector<ShownDialog> withDialogs(const std::function<void()>& act,
                                                const std::vector<DialogAnswer>& answers,
                                                ClosingDialog system = ClosingDialog::NoWindowGetsTheKeyboard,
                                                const std::function<void()>& whileShown = {})
    {
        auto shown = std::make_shared<std::vector<ShownDialog>>();
        AnswerDialogs(answers, system, shown, whileShown);
        act();
        settle();
        EXPECT_EQ(shown->size(), answers.size());
        return *shown;
    }

    Bench9::QtBenchUi programUi;
    Bench9::BenchUi* recording = nullptr;
};
