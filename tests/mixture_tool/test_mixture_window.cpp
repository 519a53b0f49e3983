/*
 * Drives the mixture window through the main frame the way a user would and checks the boxes
 * against the Bench9 globals behind them. A test puts globals such as ComponentCount in place
 * first, because the window builds its rows from them while opening, and then opens one of five
 * kinds with open(). Keys and clicks pass through the controls, and the outcome is read back from
 * box texts, from the globals and from the messages collected in ui.messages. Those globals
 * outlive a single window, so a second open() in the same test starts with the formulas, molar
 * masses and percent mode the first one left.
 */
#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/MDIBench9.h"
#include "mixture_tool/MixtureConversion.h"
#include "mixture_tool/ToolWindows.h"
#include "mixture_tool/Twips.h"
#include "mixture_tool/frmDruckblatt.h"
#include "mixture_tool/frmGemische.h"

#include "KeyPresses.h"
#include "FrameTest.h"
#include "RecordingBenchUi.h"
#include "TypingBoxes.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Bench9;

namespace {

// Menu index of a mixture kind: the separator at 4 moves the recipes to 5 and 6.
int menuIndexOf(int kind)
{
    // Kinds 1 to 3 keep their number, kind 4 becomes 5 and kind 5 becomes 6. There is no range
    // check, so callers pass 1 to 5.
    return kind >= 4 ? kind + 1 : kind;
}

class MixtureWindow : public FrameTest {
protected:

    // Goes through the menu handler, so the window is built as it is for the user, and then
    // fetches it from the frame. The check is an EXPECT because gtest's fatal assertions work only
    // in functions returning void, and this one returns a reference.
    frmGemische& open(int kind)
    {
        frame->mnuKonz_Click(menuIndexOf(kind));
        auto* window = qobject_cast<frmGemische*>(frame->mixtureWindow());
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // Empties the box with a real Backspace on the selected text before typing, so that the box's
    // key handling sees the deletion too. With an empty text the box simply ends up empty, which
    // the density check in RecipeWindowsShowTheVolumeAndDensities relies on.
    static void retype(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        pressKey(box, Qt::Key_Backspace, "\b");
        typeText(box, text);
    }

    static bool bold(const QWidget* w) { return w->font().bold(); }
};

} // namespace

TEST_F(MixtureWindow, EveryKindShowsItsTitleAndRowsForTwoToSixComponents)
{
    // The empty first entry lets the kind, which counts from 1, serve as the index.
    const char* titles[] = {"",
                            "mole fractions => mass fractions",
                            "mass fraction => mole fraction",
                            "weighed portions => mole/mass fractions",
                            "mass fractions and volume => portions to be weighed",
                            "mole fractions and volume => portions to be weighed"};
    for (int kind = 1; kind <= 5; ++kind) {
        for (int n = 2; n <= 6; ++n) {
            // Must be set before open(), which takes the number of rows from it.
            ComponentCount = n;
            frmGemische& w = open(kind);
            SCOPED_TRACE("kind " + std::to_string(kind) + ", n " + std::to_string(n));
            EXPECT_EQ(w.windowTitle(), "Concentration Conversions");
            EXPECT_EQ(w.ueberschrift->text(), titles[kind]);
            EXPECT_EQ(w.txtKompzahl->text(), QString::number(n));
            for (int i = 1; i <= 6; ++i) {
                bool shown = i <= n;
                EXPECT_EQ(!w.txtFormel[i]->isHidden(), shown) << i;
                EXPECT_EQ(!w.txtMolmasse[i]->isHidden(), shown) << i;
                EXPECT_EQ(!w.txtVorgabe[i]->isHidden(), shown) << i;
                EXPECT_EQ(!w.txtResult[i]->isHidden(), shown) << i;
                // The second result column exists only from kind 3 on; kinds 1 and 2 have a single
                // result.
                EXPECT_EQ(!w.txtResult2[i]->isHidden(), shown && kind >= 3) << i;
            }
            EXPECT_TRUE(w.txtFormel[7]->isHidden());
            // Outside kind 3 the last share is what the others leave of the whole, so its box is
            // read-only and its label not bold. In kind 3 each weighed mass is an independent
            // input and the last row is an ordinary one.
            bool remainder = kind != 3;
            EXPECT_EQ(w.txtVorgabe[n]->isReadOnly(), remainder);
            EXPECT_EQ(bold(w.Label8[n]), !remainder);
            EXPECT_FALSE(w.txtVorgabe[1]->isReadOnly());
            EXPECT_TRUE(w.txtResult[1]->isReadOnly());
            EXPECT_EQ(w.txtDichte[1]->isEnabled(), kind >= 4);
            EXPECT_EQ(w.txtVolumen->isHidden(), kind < 4);
            // Design height in twips: 320 per row on a fixed 5900, with extra room for the second
            // result and for the recipes' volume. Kind 1 with 2 rows gives 640 + 5900 = 6540; kind
            // 4 with 3 rows gives 960 + 5900 + 600 + 200 = 7660.
            int height = 320 * n + 5900 + (kind >= 3 ? 600 : 0) + (kind >= 4 ? 200 : 0);
            EXPECT_EQ(w.designHeight(), height);
            EXPECT_EQ(w.cmdClose->y(), Twips(height - 1100));
            EXPECT_EQ(w.Frame1->height(), Twips(312 * n + 1500));
        }
    }
}

// Sets neither the count nor the percent mode, so it depends on a start state of two components
// and percent: 6540 is the height for two rows, and optProzent[0] is expected to be checked.
TEST_F(MixtureWindow, KindOneWithTwoComponents)
{
    frmGemische& w = open(1);
    EXPECT_EQ(w.designHeight(), 6540);
    EXPECT_EQ(w.Frame1->height(), Twips(2124));
    // The buttons stand 1100 twips above the design height: 6540 - 1100 = 5440.
    EXPECT_EQ(w.cmdCalc->y(), Twips(5440));
    EXPECT_EQ(w.cmdDruckblatt->y(), Twips(5440));
    // Box 2 holds the remainder here, and its own background colour sets it apart from the boxes
    // that take input.
    EXPECT_EQ(w.txtVorgabe[2]->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(w.Label8[2]->text(), "subst. 2");
    EXPECT_TRUE(bold(w.Label8[1]));
    EXPECT_FALSE(w.Label9->isEnabled());
    EXPECT_TRUE(w.lblText6->isHidden());
    EXPECT_EQ(w.lblText4->text(), "specification of mole fractions (percent)");
    EXPECT_EQ(w.lblText5->text(), "calculated mass fractions (percent)");
    EXPECT_EQ(w.lblLineNo[5]->text(), "4.)");
    EXPECT_EQ(w.Label2->text(), "Input of the empir. formulas for all components.");
    EXPECT_TRUE(bold(w.optProzent[0]));
    EXPECT_TRUE(w.optProzent[0]->isChecked());
    EXPECT_TRUE(w.tableHeaderDue());
    EXPECT_TRUE(InputChanged);
}

// A share of 30 means something else once percent is off, so the switch clears shares and results
// instead of converting them. Weighed portions are grams in either mode and stay.
TEST_F(MixtureWindow, PercentSwitchClearsTheSharesAndRelabels)
{
    frmGemische& w = open(1);
    retype(w.txtVorgabe[1], "30");
    // Written straight into the read-only box, so that the clearing can be seen without a
    // calculation.
    w.txtResult[1]->setText(" 12");
    w.optProzent[1]->click();
    EXPECT_FALSE(PercentMode);
    // The leading blank belongs to numbers the window writes into these boxes; typed text has
    // none. The expected strings therefore also tell a written value from a typed one.
    EXPECT_EQ(w.txtVorgabe[1]->text(), " 0");
    EXPECT_EQ(w.txtResult[1]->text(), " 0");
    EXPECT_EQ(w.lblText4->text(), "specification of mole fractions");
    EXPECT_EQ(w.lblText5->text(), "calculated mass fractions");
    EXPECT_TRUE(bold(w.optProzent[1]));
    EXPECT_FALSE(bold(w.optProzent[0]));

    // Weighed masses stay; the fraction captions of kind 3 change.
    frmGemische& weighed = open(3);
    // PercentMode is still false from the first half of the test, hence captions without
    // "(percent)".
    EXPECT_EQ(weighed.lblText5->text(), "calc. mass fractions");
    EXPECT_EQ(weighed.lblText6->text(), "calc. mole fractions");
    retype(weighed.txtVorgabe[1], "12.5");
    weighed.optProzent[0]->click();
    EXPECT_EQ(weighed.txtVorgabe[1]->text(), "12.5");
    EXPECT_EQ(weighed.lblText5->text(), "calc. mass fractions (percent)");
    EXPECT_EQ(weighed.lblText6->text(), "mole fractions, calc. (percent)");
    EXPECT_EQ(weighed.lblText4->text(), "specification of weighed portions m(i) /g");
}

TEST_F(MixtureWindow, FormulasToMolarMassesAndACalculationIntoTheRecord)
{
    frmGemische& w = open(1);
    frmDruckblatt* record = frame->showRecordWindow();
    typeText(w.txtFormel[1], "H2O");
    typeText(w.txtFormel[2], "C2H5-OH");
    w.cmdCalcMM->click();
    EXPECT_EQ(w.txtMolmasse[1]->text(), " 18.01528");  // 2*1.00794 + 15.9994
    // 2*12.0107 + 6*1.00794 + 15.9994; the hyphen is only a separator and is gone from the stored
    // formula below.
    EXPECT_EQ(w.txtMolmasse[2]->text(), " 46.06844");
    EXPECT_FLOAT_EQ(ComponentMolarMass[2], 46.06844f);
    EXPECT_EQ(ComponentFormula[2], "C2H5OH");

    // Typed molar masses 18 and 46 and x1 = 50 %: w = 900/3200 and 2300/3200.
    retype(w.txtMolmasse[1], "18");
    retype(w.txtMolmasse[2], "46");
    retype(w.txtVorgabe[1], "50");
    pressEnter(w.txtVorgabe[1]);  // Enter in box n - 1 calculates
    EXPECT_EQ(w.txtVorgabe[2]->text(), " 50");
    EXPECT_EQ(w.txtResult[1]->text(), " 28.125");
    EXPECT_EQ(w.txtResult[2]->text(), " 71.875");
    QString shown = record->Text1->toPlainText();
    // The record pairs the formula with the molar mass as retyped, 18, and not with the 18.01528
    // calculated from H2O.
    EXPECT_TRUE(shown.contains("subst.1) = H2O    ;M/ (kg/kmol) =  18")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("mass fraction (%) | 28.125      | 71.875      "));

    // Typing into box 1 clears the remainder box.
    retype(w.txtVorgabe[1], "10");
    EXPECT_EQ(w.txtVorgabe[2]->text(), " 0");

    typeText(w.txtFormel[1], "(");
    w.cmdCalcMM->click();
    EXPECT_EQ(w.txtMolmasse[1]->text(), " input not valid");
    EXPECT_EQ(w.txtMolmasse[1]->palette().color(QPalette::Base), QColor(255, 0, 0));
    // A rejected formula leaves 0 as the stored molar mass. The calculation takes that as missing
    // and refuses with a message instead of computing with it.
    EXPECT_EQ(ComponentMolarMass[1], 0);
    w.cmdCalc->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "not yet all molar masses available\r\n\r\n(calculating from emp. formula or "
                                   "direct input resp.)");
}

TEST_F(MixtureWindow, KindThreeTakesEveryMassAndCalculatesOnTheLastEnter)
{
    ComponentCount = 3;
    frmGemische& w = open(3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(w.txtVorgabe[i]->isReadOnly());
        EXPECT_TRUE(bold(w.Label8[i]));
        retype(w.txtMolmasse[i], QString::number(2 * i));  // 2, 4, 6
    }
    // The last box is filled first on purpose: if kind 3 treated it as a remainder, typing into
    // box 1 would clear the 6.
    retype(w.txtVorgabe[3], "6");
    retype(w.txtVorgabe[1], "2");
    EXPECT_EQ(w.txtVorgabe[3]->text(), "6");  // no remainder in kind 3
    retype(w.txtVorgabe[2], "4");
    pressEnter(w.txtVorgabe[2]);
    EXPECT_EQ(w.txtResult[1]->text(), " 0");  // Enter in box 2 only moves on
    pressEnter(w.txtVorgabe[3]);
    // 2, 4, 6 g of M = 2, 4, 6: w = 2/12, 4/12, 6/12; one mole each.
    EXPECT_EQ(w.txtResult[3]->text(), " 50");
    EXPECT_EQ(w.txtResult2[1]->text(), " 33.33333");
}

TEST_F(MixtureWindow, RecipeWindowsShowTheVolumeAndDensities)
{
    // Component 2 gets no density here, and its box is expected to open empty, not with a zero.
    ComponentCount = 2;
    ComponentDensity[1] = 1.5f;
    frmGemische& w = open(4);
    EXPECT_EQ(w.txtVolumen->text(), " 100");
    EXPECT_EQ(w.lblVolumen->y(), Twips(1300 + 312 * 2 + 1500 + 60));
    // The box shows kg/m^3 while the global holds a thousandth of that: 1.5 appears as 1500, and a
    // typed 500 is stored as 0.5.
    EXPECT_EQ(w.txtDichte[1]->text(), " 1500");
    EXPECT_EQ(w.txtDichte[2]->text(), "");
    EXPECT_EQ(w.lblText5->text(), "calculated masses m(i) /g");
    // In kind 1 the "4.)" stands at index 5, here at index 4, so the index of a line label does
    // not give its printed number.
    EXPECT_EQ(w.lblLineNo[4]->text(), "4.)");
    EXPECT_EQ(w.Label2->text(), "Input of the empir. formulas and the densities for all components.");
    retype(w.txtDichte[2], "500");
    EXPECT_FLOAT_EQ(ComponentDensity[2], 0.5f);
    retype(w.txtDichte[1], "1000");
    retype(w.txtMolmasse[1], "2");
    retype(w.txtMolmasse[2], "4");
    retype(w.txtVorgabe[1], "50");
    w.cmdCalc->click();
    // w = 50, 50 %, rho = 1000, 500 kg/m^3, V = 100 cm^3: V_i = 100/3, 200/3; m_i = 100/3.
    EXPECT_EQ(w.txtResult[1]->text(), " 33.33333");
    EXPECT_EQ(w.txtResult2[2]->text(), " 66.66666");
    EXPECT_TRUE(ui.messages.empty());

    frmGemische& w5 = open(5);
    EXPECT_EQ(w5.lblText6->text(), "calc. volumes V(i) / cm^3");
    // An emptied density does not stop the calculation for good: one warning appears and 1000
    // kg/m^3 is filled in, stored as 1.
    retype(w5.txtDichte[2], "");
    retype(w5.txtVorgabe[1], "50");
    pressEnter(w5.txtVorgabe[1]);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Warning");
    EXPECT_EQ(w5.txtDichte[2]->text(), "1000");
    EXPECT_FLOAT_EQ(ComponentDensity[2], 1);
}

TEST_F(MixtureWindow, CountBoxRearrangesAndRefusesCountsOutsideTwoToSix)
{
    ComponentCount = 4;
    ComponentFormula[3] = "CH4";
    ComponentMolarMass[3] = 16;
    ComponentMolarMass[4] = 18;  // typed without a formula
    frmGemische& w = open(1);
    EXPECT_EQ(w.txtMolmasse[4]->text(), " 18");  // opening keeps stored molar masses
    EXPECT_FLOAT_EQ(ComponentMolarMass[4], 18);

    // The count takes effect while it is typed, without Enter. Going down to 2 and back to 4 shows
    // what rearranging keeps: row 3 has a formula and keeps its 16, row 4 has none and loses its
    // 18.
    retype(w.txtKompzahl, "2");
    EXPECT_EQ(ComponentCount, 2);
    EXPECT_TRUE(w.txtFormel[3]->isHidden());
    EXPECT_TRUE(w.txtVorgabe[3]->isHidden());
    retype(w.txtKompzahl, "4");
    EXPECT_EQ(w.txtFormel[3]->text(), "CH4");
    EXPECT_EQ(w.txtMolmasse[3]->text(), " 16");
    EXPECT_EQ(w.txtMolmasse[4]->text(), " 0");  // a typed molar mass without formula is dropped
    EXPECT_EQ(ComponentMolarMass[4], 0);

    // None of these passes through a valid count on the way, since no leading part of them is a
    // number from 2 to 6; the count can stay at 4 throughout.
    for (const char* refused : {"0", "7", "1", "99999", "x"}) {
        retype(w.txtKompzahl, refused);
        EXPECT_EQ(ComponentCount, 4) << refused;
        EXPECT_FALSE(w.txtFormel[4]->isHidden()) << refused;
        pressEnter(w.txtKompzahl);  // editing ends: the last valid count comes back
        EXPECT_EQ(w.txtKompzahl->text(), "4") << refused;
    }
    // Rounding halves up would give 3 here.
    retype(w.txtKompzahl, "2.5");  // halves go to the even neighbour
    EXPECT_EQ(ComponentCount, 2);

    w.UpDown1->stepUp();
    EXPECT_EQ(ComponentCount, 3);
    EXPECT_EQ(w.txtKompzahl->text(), "3");
    EXPECT_EQ(w.UpDown1->minimum(), 2);
    EXPECT_EQ(w.UpDown1->maximum(), 6);
}

// A count of 9 falls back to 2, not to the nearest allowed value 6.
TEST_F(MixtureWindow, SessionCountOutsideTheRangeOpensTwoComponents)
{
    ComponentCount = 9;
    frmGemische& w = open(2);
    EXPECT_EQ(ComponentCount, 2);
    EXPECT_TRUE(w.txtFormel[3]->isHidden());
}

TEST_F(MixtureWindow, EnterMovesThroughTheBoxesAndEscCloses)
{
    ComponentCount = 3;
    frmGemische& w = open(4);  // a recipe: the density boxes take input
    // Row 3 is the last one shown, so Enter wraps to row 1 of the same column, as it does for the
    // densities below.
    pressEnter(w.txtFormel[3]);
    // The window's own focusWidget() names the child that holds or would get the focus, so the
    // check does not need the window to be active.
    EXPECT_EQ(w.focusWidget(), w.txtFormel[1]);
    pressEnter(w.txtMolmasse[1]);
    EXPECT_EQ(w.focusWidget(), w.txtMolmasse[2]);
    pressEnter(w.txtDichte[3]);
    EXPECT_EQ(w.focusWidget(), w.txtDichte[1]);
    pressEnter(w.txtVorgabe[1]);
    EXPECT_EQ(w.focusWidget(), w.txtVorgabe[2]);

    // The numeric filter turns "," into "." and drops letters.
    w.txtMolmasse[1]->clear();
    typeText(w.txtMolmasse[1], "1,5x");
    EXPECT_EQ(w.txtMolmasse[1]->text(), "1.5");
    EXPECT_FLOAT_EQ(ComponentMolarMass[1], 1.5f);

    w.cmdDruckblatt->click();
    EXPECT_NE(frame->recordWindow(), nullptr);
    pressKey(w.txtFormel[1], Qt::Key_Escape);
    EXPECT_EQ(frame->mixtureWindow(), nullptr);
    EXPECT_NE(frame->recordWindow(), nullptr);
}

TEST_F(MixtureWindow, ASessionReopensTheWindowWithItsMolarMasses)
{
    ComponentCount = 3;
    frmGemische& w = open(5);
    retype(w.txtMolmasse[2], "18.5");  // typed, without a formula
    typeText(w.txtFormel[3], "CO2");
    w.cmdCalcMM->click();
    std::string session = folder.filePath("mix.BN2").toStdString();
    frame->SaveProject(session);
    w.cmdClose->click();
    // Wiped so that the formulas and molar masses checked after loading can come only from the
    // session file.
    ComponentMolarMass.fill(0);
    ComponentFormula.fill("");

    frame->LoadProject(session);
    auto* again = qobject_cast<frmGemische*>(frame->mixtureWindow());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(MixtureKind, 5);
    // Loading keeps a molar mass typed without a formula, whereas changing the component count
    // drops it.
    EXPECT_EQ(again->txtMolmasse[2]->text(), " 18.5");
    EXPECT_EQ(again->txtMolmasse[3]->text(), " 44.0095");  // 12.0107 + 2*15.9994
    EXPECT_FLOAT_EQ(ComponentMolarMass[2], 18.5f);
    EXPECT_EQ(again->txtFormel[3]->text(), "CO2");
    EXPECT_FALSE(again->txtFormel[3]->isHidden());
}

TEST_F(MixtureWindow, ARejectedFormulaIsKeptAsTyped)
{
    frmGemische& w = open(5);
    typeText(w.txtFormel[1], "CuSO4.5H2O");
    typeText(w.txtFormel[2], "H2-O");
    w.cmdCalcMM->click();
    EXPECT_EQ(w.txtMolmasse[1]->text(), " input not valid");
    EXPECT_EQ(ComponentFormula[1], "CuSO4.5H2O");  // not CuSO45H2O, 833.5993 kg/kmol
    EXPECT_EQ(ComponentFormula[2], "H2O");
    std::string session = folder.filePath("hydrate.BN2").toStdString();
    frame->SaveProject(session);
    w.cmdClose->click();
    ComponentFormula.fill("");

    frame->LoadProject(session);
    auto* again = qobject_cast<frmGemische*>(frame->mixtureWindow());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->txtFormel[1]->text(), "CuSO4.5H2O");
    // Calculating again after the reload must still be refused, which shows that the dot survived
    // saving and loading.
    again->cmdCalcMM->click();
    EXPECT_EQ(again->txtMolmasse[1]->text(), " input not valid");
}

// The window takes the height of its controls for every count typed into the count box, up
// and down again, where the main window's area has room for it: no scroll bar, the row of
// buttons wholly in view, and back at two components the height it opened with.
TEST_F(MixtureWindow, TheWindowGrowsAndShrinksWithTheComponentCount)
{
    ComponentCount = 2;
    QCoreApplication::processEvents(); // the main window on the screen, as the user sees it
    frmGemische& w = open(1);
    // Lets the pending show and layout events run, so that the opening heights taken below are
    // final ones.
    QCoreApplication::processEvents();
    auto* frameOfWindow = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    ASSERT_NE(frameOfWindow, nullptr);
    const int openedHeight = frameOfWindow->height(), openedWindowHeight = w.height();
    auto* page = w.findChild<QScrollArea*>();
    ASSERT_NE(page, nullptr);
    for (int n : {3, 4, 5, 6, 5, 4, 3, 2}) {
        SCOPED_TRACE("count " + std::to_string(n));
        TypeOver(w.txtKompzahl, QString::number(n));
        QCoreApplication::processEvents();
        ASSERT_EQ(ComponentCount, n);
        const int pageHeight = Twips(w.designHeight() - 400);
        // A fatal check, because in too small an area the window could not take its full height
        // and the checks below would say nothing about the resizing.
        ASSERT_GE(frame->mdiArea()->viewport()->height(), frameOfWindow->frameGeometry().y() + pageHeight + 60)
            << "the area has room for the window";
        EXPECT_EQ(w.height(), pageHeight);
        EXPECT_FALSE(page->verticalScrollBar()->isVisible());
        EXPECT_FALSE(page->horizontalScrollBar()->isVisible());
        // The visible region equals the full rectangle only if nothing clips or covers the button.
        for (QPushButton* button : {w.cmdClose, w.cmdDruckblatt, w.cmdCalc})
            EXPECT_EQ(button->visibleRegion(), QRegion(button->rect())) << button->text().toStdString();
        // Compares growth, not absolute heights, so the size of the title bar and border need not
        // be known.
        EXPECT_EQ(frameOfWindow->height() - openedHeight, w.height() - openedWindowHeight);
    }
}

// Results belong to the inputs they were computed from: another count of components leaves
// no result (nor a remainder completed for the old count) beside the new row of inputs,
// while the typed inputs stay. Kind 1 completes the last share, kind 3 has two result rows.
TEST_F(MixtureWindow, AnotherComponentCountClearsTheResultsOfTheOldOne)
{
    ComponentCount = 2;
    frmGemische& w = open(1);
    TypeOver(w.txtFormel[1], "H2");  // a row without formula drops its molar mass on arranging
    TypeOver(w.txtFormel[2], "O2");
    TypeOver(w.txtMolmasse[1], "2");
    TypeOver(w.txtMolmasse[2], "32");
    TypeOver(w.txtVorgabe[1], "50");
    // Goes to the box typed into last, share box 1. With two components that is box n - 1, where
    // Enter calculates.
    PressKey(Qt::Key_Return, "\r");
    ASSERT_EQ(w.txtVorgabe[2]->text(), " 50");
    // Mass parts 0.5*2 = 1 and 0.5*32 = 16, so the shares are 1/17 and 16/17.
    ASSERT_EQ(w.txtResult[1]->text(), " 5.882353");  // 100 / 17 %
    ASSERT_EQ(w.txtResult[2]->text(), " 94.11765");

    TypeOver(w.txtKompzahl, "3");
    ASSERT_EQ(ComponentCount, 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(w.txtResult[i]->text(), " 0") << i;
    EXPECT_EQ(w.txtVorgabe[1]->text(), "50");
    EXPECT_EQ(w.txtVorgabe[2]->text(), " 50");  // now a share of its own
    EXPECT_EQ(w.txtVorgabe[3]->text(), " 0");   // the remainder, not yet computed
    TypeOver(w.txtVorgabe[2], "20");

    ClickInto(w.UpDown1);
    // Arrow down takes the count from 3 to 2, which turns box 2 from an input back into the
    // remainder.
    PressKey(Qt::Key_Down);
    ASSERT_EQ(ComponentCount, 2);
    EXPECT_EQ(w.txtVorgabe[2]->text(), " 0");  // the typed 20 is no remainder of 50
    EXPECT_EQ(w.txtMolmasse[2]->text(), " 32");
    EXPECT_TRUE(ui.messages.empty());

    // Row 1 is not typed again: its formula H2 and molar mass 2 carry over in the globals. 2 g of
    // M = 2 and 4 g of M = 4 are one mole each.
    frmGemische& weighed = open(3);
    TypeOver(weighed.txtFormel[2], "He");
    TypeOver(weighed.txtMolmasse[2], "4");
    TypeOver(weighed.txtVorgabe[1], "2");
    TypeOver(weighed.txtVorgabe[2], "4");
    ClickInto(weighed.txtVorgabe[2]);
    PressKey(Qt::Key_Return, "\r");
    ASSERT_EQ(weighed.txtResult[1]->text(), " 33.33333");  // 2 g of 6 g
    ASSERT_EQ(weighed.txtResult2[1]->text(), " 50");       // 1 mol of 2 mol
    ClickInto(weighed.UpDown1);
    PressKey(Qt::Key_Up);
    ASSERT_EQ(ComponentCount, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(weighed.txtResult[i]->text(), " 0") << i;
        EXPECT_EQ(weighed.txtResult2[i]->text(), " 0") << i;
    }
    EXPECT_EQ(weighed.txtVorgabe[2]->text(), "4");  // every weighed mass is an input
    // Changing the count must only clear. A calculation started by it would meet row 3 without a
    // molar mass and leave a message here.
    EXPECT_TRUE(ui.messages.empty());
}
