// After a message or a file or printer dialog answered from the keyboard, the keyboard is back
// in the window that opened it, with the control that had it: Esc then closes that window and
// no other, and what is typed next lands where it was typed before, whatever the window system
// does as the dialog closes.
#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/Frmunits.h"
#include "mixture_tool/frmCalcMolmasse.h"
#include "mixture_tool/frmDruckblatt.h"
#include "mixture_tool/frmGemische.h"

#include "ProgramDialogs.h"
#include "TypingBoxes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Bench9;

namespace {

class KeyboardAfterDialogs : public ProgramDialogsTest {
protected:
    struct RecordDialog {
        const char* name;
        QPushButton* frmDruckblatt::*button;
        std::vector<DialogAnswer> answers;
    };

    // The record window shown from a calculated mixture, its button clicked and its dialogs
    // answered; then Esc.
    void escAfter(const RecordDialog& dialog, ClosingDialog system)
    {
        QFile::remove(folder.filePath("Prot1.TXT"));
        frmGemische* w = calculatedMixture();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->txtResult[1]->text(), " 20.68966"); // 18 * 40 / (18 * 40 + 46 * 60)
        const QStringList typed = shownValues(w);
        ComponentCount = 6; // the printer advice shows for a wide table
        ClickInto(w->cmdDruckblatt);
        settle();
        frmDruckblatt* record = frame->recordWindow();
        ASSERT_NE(record, nullptr);
        ASSERT_EQ(QApplication::activeWindow(), record);

        withDialogs([&] { ClickInto(record->*dialog.button); }, dialog.answers, system);
        ComponentCount = 2;
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->window(), record);
        PressKey(EscKey.key);
        settle();
        EXPECT_EQ(frame->recordWindow(), nullptr);
        ASSERT_EQ(mixture(), w);
        EXPECT_EQ(shownValues(w), typed);
        if (dialog.button == &frmDruckblatt::cmdFile) {
            EXPECT_TRUE(QFile::exists(folder.filePath("Prot1.TXT")));
        }
    }

    struct ControlCase {
        const char* name;
        std::function<QWidget*()> open; // the window, with the keyboard in a box of it
        std::function<void()> act;
        std::vector<DialogAnswer> answers;
    };

    void typeAfter(const ControlCase& c, ClosingDialog system)
    {
        QWidget* box = c.open();
        ASSERT_NE(box, nullptr);
        settle();
        ASSERT_EQ(QApplication::focusWidget(), box);
        const QString before = ShownText(box);
        withDialogs(c.act, c.answers, system);
        EXPECT_EQ(QApplication::focusWidget(), box);
        PressKey(Qt::Key_End);
        PressKey(Qt::Key_5, QStringLiteral("5"));
        EXPECT_EQ(ShownText(box), before + "5");
    }

    frmGemische* mixture() const { return qobject_cast<frmGemische*>(frame->mixtureWindow()); }

    // Mole fractions of water (18) and ethanol (46) with 40 % water, calculated with Enter.
    frmGemische* calculatedMixture()
    {
        ComponentCount = 2;
        frame->menuItem("mnuKonz(1)")->trigger();
        frmGemische* w = mixture();
        if (!w)
            return nullptr;
        TypeInto(w->txtMolmasse[1], "18");
        TypeInto(w->txtMolmasse[2], "46");
        TypeInto(w->txtVorgabe[1], "40");
        PressKey(EnterKey.key, EnterKey.text);
        return w;
    }

    static QStringList shownValues(const frmGemische* w)
    {
        QStringList shown;
        for (int i = 1; i <= 2; ++i)
            shown << w->txtMolmasse[i]->text() << w->txtVorgabe[i]->text() << w->txtResult[i]->text();
        return shown;
    }
};

} // namespace

// A calculated mixture, "Show result record", a button of the record window whose dialogs
// are answered from the keyboard, then Esc: the record window closes, and the mixture window
// stays with its shares and results.
TEST_F(KeyboardAfterDialogs, EscAfterADialogOfTheRecordClosesTheRecordAndKeepsTheMixture)
{
    const RecordDialog dialogs[] = {
        {"clipboard copy, its message confirmed", &frmDruckblatt::cmdCtrlC, {EnterPressed}},
        {"written file, its name confirmed", &frmDruckblatt::cmdFile, {EnterPressed}},
        {"printing, the advice confirmed and the printer dialog cancelled", &frmDruckblatt::cmdPrint,
         {EnterPressed, EscPressed}},
    };
    for (ClosingDialog system : {ClosingDialog::NoWindowGetsTheKeyboard, ClosingDialog::ItsWindowGetsTheKeyboard})
        for (const RecordDialog& dialog : dialogs) {
            SCOPED_TRACE(std::string(dialog.name) + ", " + NameOf(system));
            escAfter(dialog, system);
        }
}

// Every other window whose keys can bring up a dialog: the control that had the keyboard has
// it again, and what is typed next lands in it.
TEST_F(KeyboardAfterDialogs, TheKeyboardGoesBackToTheControlThatHadIt)
{
    const ControlCase cases[] = {
        {"mixture, a sum above 100 % refused",
         [this]() -> QWidget* {
             frmGemische* w = calculatedMixture();
             TypeOver(w->txtVorgabe[1], "150");
             return w->txtVorgabe[1];
         },
         [] { PressKey(EnterKey.key, EnterKey.text); },
         {EnterPressed}},
        {"unit converter, the version shown",
         [this]() -> QWidget* {
             frame->menuItem("mnuUnit")->trigger();
             TypeOver(frame->unitWindow()->txtQuantInput, "1");
             return frame->unitWindow()->txtQuantInput;
         },
         [this] { frame->menuItem("mnuVersion")->trigger(); },
         {EnterPressed}},
        {"molar masses, a session saved",
         [this]() -> QWidget* {
             QFile::remove(folder.filePath("mix.BN2")); // saved anew, without the question to replace it
             frame->menuItem("mnuMolCalc")->trigger();
             auto* calculator = qobject_cast<frmCalcMolmasse*>(frame->molarMassWindow());
             TypeOver(calculator->cmbInputFormel, "H2");
             return calculator->cmbInputFormel;
         },
         [this] { frame->toolbarButton(6)->trigger(); },
         {{QStringLiteral("mix"), EnterKey}}},
    };
    for (ClosingDialog system : {ClosingDialog::NoWindowGetsTheKeyboard, ClosingDialog::ItsWindowGetsTheKeyboard})
        for (const ControlCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + NameOf(system));
            typeAfter(c, system);
        }
}
