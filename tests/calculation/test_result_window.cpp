// The result window: captions by calculation type, the first active data-set row, stepping
// with beeps at the ends, the direct-input variant, the extended output and the exit.
#include "CalculationWindowSupport.h"

#include "calculation/frmParinput.h"
#include "calculation/frmQCalcOut.h"
#include "common/WindowPlacement.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using calc_window_test::CalculationWindowTest;

class ResultWindowTest : public CalculationWindowTest {
protected:
    // The type goes first because the window takes its caption and options from it while loading.
    // A window that is already loaded comes back unchanged, so a test that needs another type
    // closes the old one first.
    frmQCalcOut& open(int calcType)
    {
        CalcType = calcType;
        return ShowResultWindow();
    }
};

TEST_F(ResultWindowTest, CaptionNamesTheCalculation)
{
    batch_test::SetInputRow(120, 0, 0, 50);
    EXPECT_EQ(open(1).windowTitle(), "Result of the Calculation:  T, rho(V)  => p");
    EXPECT_TRUE(ui.isWindowLoaded("frmQCalcOut"));
    LoadedResultWindow()->close();
    // Type 14 adds no name of its own: the caption is the bare beginning with its trailing blank.
    EXPECT_EQ(open(14).windowTitle(), "Result of the Calculation: ");
    LoadedResultWindow()->close();
    // Clearing the flag adds the PARTIAL note to the caption of type 4.
    GlobalCalculation = false;
    EXPECT_EQ(open(4).windowTitle(), "Result of the Calculation:  T => p(LV) (PARTIAL calculation)");
}

TEST_F(ResultWindowTest, TankCaptionNamesTheMethodAndTheLiquidSource)
{
    GlobalCalculation = false;
    PartialRhoLSource = true;
    EXPECT_EQ(open(10).windowTitle(), "Phases and Pressure in a Tank (PARTIAL calculation, rho(L))  acc. BENSON's method)");
    // isVisibleTo() asks whether the frame would show if the window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(LoadedResultWindow()->fraProtokoll->isVisibleTo(LoadedResultWindow()));
}

TEST_F(ResultWindowTest, DataSetStartsAtTheFirstActiveRow)
{
    // True means switched off and rows count from 1, so row 3 is the first one to calculate. Row 1
    // must be left without a result.
    SetDataRows({true, true, false});
    frmQCalcOut& window = open(1);
    EXPECT_EQ(CurDataRow, 3);
    EXPECT_EQ(window.fraBatchVorgabe->title(), "Specificated value(s) from data point #3");
    EXPECT_EQ(window.cmdCalc_OK->text(), "Exit (+ data output)");
    EXPECT_EQ(ResultRows[3].Phase, PhaseVapour); // 120 K, 50 kg/m^3: gas
    EXPECT_EQ(ResultRows[1].Phase, PhaseNoResult);
    EXPECT_FALSE(window.Liste->toPlainText().isEmpty());
    EXPECT_EQ(window.Liste->toPlainText(), ReportText());
}

TEST_F(ResultWindowTest, EveryRowSwitchedOffKeepsTheCurrentRow)
{
    SetDataRows({true, true});
    // The search for an active row finds none. It must then leave row 2 current instead of running
    // past the end.
    CurDataRow = 2;
    open(1);
    EXPECT_EQ(CurDataRow, 2);
}

TEST_F(ResultWindowTest, ARowBeyondAShrunkenDataSetIsNotRead)
{
    struct Case {
        std::vector<bool> off;
        int shownRow;
    };
    // Row 7 no longer exists in either case. With two rows left the last one, 2, is shown; with no
    // rows the window falls back to row 0, the direct input.
    for (const Case& c : {Case{{true, true}, 2}, Case{{}, 0}}) {
        SetDataRows(c.off);
        CurDataRow = 7; // current before rows were deleted
        open(1);
        EXPECT_EQ(CurDataRow, c.shownRow);
        // The text after << is evaluated only if the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
        // Closed so that the next case loads a new window instead of getting this one back.
        LoadedResultWindow()->close();
    }
}

TEST_F(ResultWindowTest, ForwardOnTheLastRowBeepsAndCalculatesNothing)
{
    SetDataRows({false, false});
    frmQCalcOut& window = open(1);
    // From row 1 to row 2 is an ordinary step: no beep, and the title of a row reached by stepping
    // is worded differently from the one at opening.
    window.cmdVor->click();
    EXPECT_EQ(CurDataRow, 2);
    EXPECT_EQ(window.fraBatchVorgabe->title(), "Specificated values from data point 2");
    EXPECT_EQ(ui.beeps, 0);

    // A marker that a calculation would overwrite. It survives the second click, so the beep came
    // without a calculation.
    ResultRows[2].Phase = "mrk";
    window.cmdVor->click();
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(CurDataRow, 2);
    EXPECT_EQ(ResultRows[2].Phase, "mrk");

    // Back to row 1 without a beep; the next click finds no row before it and brings the count to
    // 2.
    window.cmdRueck->click();
    EXPECT_EQ(CurDataRow, 1);
    window.cmdRueck->click();
    EXPECT_EQ(ui.beeps, 2);
    EXPECT_EQ(CurDataRow, 1);
}

TEST_F(ResultWindowTest, ForwardOverTwoSwitchedOffRowsCalculatesTheSecond)
{
    SetDataRows({false, true, true, false});
    frmQCalcOut& window = open(1);
    // The step from row 1 passes over row 2 and lands on row 3, although that one is switched off
    // too. Row 4 is not reached.
    window.cmdVor->click();
    EXPECT_EQ(CurDataRow, 3);
    EXPECT_EQ(ResultRows[3].Phase, PhaseVapour);
    EXPECT_EQ(ResultRows[2].Phase, PhaseNoResult);
}

TEST_F(ResultWindowTest, DirectInputClosesWithoutRowButtons)
{
    batch_test::SetInputRow(120, 0, 0, 50);
    // A leftover row number. Without a data set the window must go back to row 0.
    CurDataRow = 5;
    frmQCalcOut& window = open(1);
    EXPECT_EQ(CurDataRow, 0);
    EXPECT_EQ(window.fraBatchVorgabe->title(), "Specificated value(s) from direct input");
    EXPECT_EQ(window.cmdCalc_OK->text(), "Close");
    EXPECT_FALSE(window.cmdVor->isEnabled());
    EXPECT_FALSE(window.cmdRueck->isEnabled());
    EXPECT_FALSE(window.fraResultOutput->isVisibleTo(&window));
    EXPECT_EQ(ResultRows[0].Phase, PhaseVapour);

    ParInputMode = 101;
    // Opened beside the result window, so that the close button has to take down both.
    ShowDirectInput();
    window.cmdCalc_OK->click();
    // deleteLater() waits for an event loop, which the test does not run. Sending the events by
    // hand carries out the deletions now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(LoadedResultWindow(), nullptr);
    EXPECT_EQ(LoadedDirectInput(), nullptr);
    EXPECT_FALSE(ui.isWindowLoaded("frmQCalcOut"));
}

TEST_F(ResultWindowTest, ShowingALoadedWindowDoesNotLoadItAgain)
{
    SetDataRows({false, false});
    frmQCalcOut& window = open(1);
    // Moves off the first row: loading again would return to row 1, so staying on row 2 shows that
    // the second call did not load.
    window.cmdVor->click();
    EXPECT_EQ(&ShowResultWindow(), &window);
    EXPECT_EQ(CurDataRow, 2);
}

TEST_F(ResultWindowTest, ExtendedOutputRecalculates)
{
    SetDataRows({false});
    frmQCalcOut& window = open(3);
    // Changed after the first calculation, so the new value can reach the list only through the
    // recalculation the clicks start.
    ExpData[1].P = 1000;
    const QString before = window.Liste->toPlainText();
    window.ResPlus[1]->click();
    window.ResPlus[2]->click();
    EXPECT_EQ(ExtendedOutputMode, 4);
    EXPECT_GT(window.Liste->toPlainText().size(), before.size());
    // The list with extended calculation needs a printer or file output.
    EXPECT_FALSE(window.chkFuncPrint->isEnabled());

    window.chkUHS->click();
    EXPECT_TRUE(FunctionsRequested);
}

TEST_F(ResultWindowTest, EquilibriumTypesShowOnlyTheirOptions)
{
    batch_test::SetInputRow(120, 0);
    GlobalCalculation = false;
    frmQCalcOut& window = open(4);
    // Type 4 greys the frame of extended options, while type 14 further down hides it.
    EXPECT_FALSE(window.fraCalcErweitert->isEnabled());
    EXPECT_FALSE(window.chkUHS->isVisibleTo(&window));
    window.close();

    frmQCalcOut& functions = open(14);
    EXPECT_FALSE(functions.fraCalcErweitert->isVisibleTo(&functions));
}

TEST_F(ResultWindowTest, PolytropeWindowIsLower)
{
    const int usual = open(1).height();
    LoadedResultWindow()->close();
    // The old window must really be gone, or the next call could return it with its old height.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmQCalcOut& polytrope = open(12);
    // A twip is 1/1440 inch, so 1700 twips are about 113 pixels at 96 dpi. The expected value is
    // converted for this window because the resolution can differ.
    EXPECT_EQ(usual - polytrope.height(), TwipsToPixels(1700, &polytrope));
    EXPECT_EQ(polytrope.windowTitle(), "Result of the Calculation: Polytropic process");
}

TEST_F(ResultWindowTest, RunTimeErrorOfTheCalculationKeepsTheRowResults)
{
    SetDataRows({false, false, false});
    // Size 3 covers the indices 0 to 2, so reaching row 3 raises the run-time error.
    ExpData.resize(3); // row 3 is counted but missing
    frmQCalcOut& window = open(1);
    window.cmdVor->click();
    // Drops whatever came up on the way to row 2, so that just the box of row 3 is counted.
    ui.messages.clear();
    window.cmdVor->click();
    EXPECT_EQ(CurDataRow, 3);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "WARNING");
    EXPECT_EQ(ui.messages[0].text.rfind("call from sub CalcBatch", 0), 0u);
    EXPECT_EQ(ResultRows[3].Phase, PhaseNoResult);
    EXPECT_EQ(ResultRows[2].Phase, PhaseVapour);
}

TEST_F(ResultWindowTest, IsoCalculatorNeedsTemperatureAndPressure)
{
    // A temperature but no pressure: one missing value is enough for the refusal.
    batch_test::SetInputRow(300, 0);
    frmQCalcOut& window = open(8);
    window.cmdIsoCalc_Click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "not yet a T|p value available!");
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(LoadedDirectInput(), nullptr); // reading row 0 opened no dialog

    // The boxes of the open direct-input dialog count, not row 0.
    ParInputMode = 108;
    frmParinput& input = ShowDirectInput();
    input.par[1]->setText(QStringLiteral("100"));
    EXPECT_FALSE(IsoCalculatorInputMissing());
    // Blanks around the number are ignored and a zero counts as missing, even though the other box
    // is filled.
    input.par[0]->setText(QStringLiteral(" 0 "));
    EXPECT_TRUE(IsoCalculatorInputMissing());
}

TEST_F(ResultWindowTest, HelpButtonOpensItsTopic)
{
    open(1).cmdIsoHelp->click();
    // Comparing the whole list also shows that the help was opened just once.
    EXPECT_EQ(helpTopics, std::vector<int>{15380});
}

TEST_F(ResultWindowTest, NeighboursFollowTheCalculation)
{
    batch_test::SetInputRow(120, 1000);
    frmQCalcOut& window = open(3);
    EXPECT_FALSE(window.cmdIsoCalc->isEnabled()); // only for the thermodynamic functions
    EXPECT_TRUE(window.cmdCEOSDiagnose->isEnabled()); // a cubic equation, GLOBAL
    EXPECT_TRUE(window.cmdInfoSuperCrit->isEnabled());
    EXPECT_TRUE(window.fraProtokoll->isEnabled());
    EXPECT_TRUE(window.cmdProtokoll->isEnabled());
    EXPECT_FALSE(window.cmdOpenNew->isEnabled()); // nothing recorded yet
    window.close();

    frmQCalcOut& functions = open(8);
    EXPECT_TRUE(functions.cmdIsoCalc->isEnabled());
    functions.close();

    // The equation is looked at while the window loads, so it is switched between closing and
    // opening. The ideal gas is not cubic and has nothing to diagnose.
    batch_test::SelectIdealGas();
    EXPECT_FALSE(open(3).cmdCEOSDiagnose->isEnabled());
}

TEST_F(ResultWindowTest, DataSetOffersPrinterAndFile)
{
    SetDataRows({false});
    frmQCalcOut& window = open(1);
    EXPECT_TRUE(window.optResultPrint[1]->isEnabled());
    EXPECT_TRUE(window.optResultPrint[2]->isEnabled());
    // Printer and file are offered for a data set, but neither is chosen in advance.
    EXPECT_TRUE(window.optResultPrint[0]->isChecked());
}

} // namespace
