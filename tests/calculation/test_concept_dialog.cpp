// The concept dialog: GLOBAL or PARTIAL calculation by the equation of state and the
// concept, the notice of the PARTIAL concept, the reference point of Benson's rule and what
// "Continue >" opens.
#include "CalculationWindowSupport.h"

#include "calculation/StartCalculation.h"
#include "calculation/frmCalcIn.h"
#include "calculation/frmParinput.h"
#include "calculation/frmQCalcOut.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using calc_window_test::CalculationWindowTest;

// Tests set the global substance and concept flags first, then open the dialog, because it picks
// its texts, enabled options and preselection from them while opening.
class ConceptDialogTest : public CalculationWindowTest {
protected:
    frmCalcIn& open(int calcType)
    {
        CalcType = calcType;
        ShowConceptDialog();
        // A missing dialog is recorded here as a failure; the fatal ASSERT form is not possible in
        // a function that returns a reference.
        EXPECT_NE(LoadedConceptDialog(), nullptr);
        return *LoadedConceptDialog();
    }
    // Qt deletes a widget released with deleteLater only when a DeferredDelete event is delivered.
    // No event loop runs between the test's statements, so the pending deletions are delivered
    // here before a test checks which windows are gone.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(ConceptDialogTest, VirialEquationOpensPartialAndRefusesGlobal)
{
    // The equation has to be selected before opening, as it decides whether the dialog starts with
    // GLOBAL or PARTIAL.
    batch_test::SelectIdealGas();
    frmCalcIn& dialog = open(4);
    EXPECT_FALSE(GlobalCalculation);
    EXPECT_TRUE(dialog.opt_glob[1]->isChecked());
    EXPECT_TRUE(dialog.GlobalSit->text().startsWith("The selected EOS can only be used for the calculation of the V-phase."));

    // The click is answered by a message and the choice falls back to PARTIAL, so radio button and
    // global flag stay in step.
    dialog.opt_glob[0]->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "GLOBAL calculation is only possible with a cubic EOS (=> window \"Models\")");
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(dialog.opt_glob[1]->isChecked());
    EXPECT_FALSE(GlobalCalculation);
}

TEST_F(ConceptDialogTest, GlobalConceptSelectsTheGlobalCalculation)
{
    // Starting from false shows that opening the dialog with a cubic equation sets the flag
    // itself.
    GlobalCalculation = false;
    frmCalcIn& dialog = open(5);
    EXPECT_EQ(dialog.windowTitle(), "Selection of GLOBAL or PARTIAL calculation for the VLE");
    EXPECT_TRUE(dialog.opt_glob[0]->isChecked());
    EXPECT_TRUE(GlobalCalculation);
    EXPECT_TRUE(dialog.GlobalSit->text().startsWith("The selected EOS allows the calculation of both equilibrium"));
    // Mode 4 is the reference-point input of the direct-input dialog, so the button for typing a
    // reference point finds its mode already set.
    EXPECT_EQ(ParInputMode, 4);
    EXPECT_TRUE(ui.isWindowLoaded("frmCalcIn"));
}

TEST_F(ConceptDialogTest, PartialConceptIsANoticeWithOnlyContinue)
{
    GlobalConcept = false;
    frmCalcIn& dialog = open(4);
    EXPECT_EQ(dialog.windowTitle(), "Situation of Calculation");
    EXPECT_EQ(dialog.GlobalSit->text(),
              "The equilibrium calculation L - V is performed with the present vapor press. equation\n\n"
              "(PARTIAL calculation concept)");
    EXPECT_FALSE(dialog.R1->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.RefRahmen->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.ESC->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.OK->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.OK->text(), "Continue >");
    EXPECT_FALSE(GlobalCalculation);
    // The lower edge of the button must lie inside the dialog, or it could not be reached in this
    // reduced layout.
    EXPECT_LE(dialog.OK->geometry().bottom(), dialog.height());

    // Type 4 needs only T, so a row with 120 K and no pressure is enough for "Continue >" to
    // calculate.
    batch_test::SetInputRow(120, 0);
    dialog.OK->click();
    Settle();
    EXPECT_NE(LoadedResultWindow(), nullptr);
    EXPECT_NE(LoadedDirectInput(), nullptr);
    // The direct-input mode of a state calculation is 100 plus its type, here 100 + 4.
    EXPECT_EQ(ParInputMode, 104);
    EXPECT_EQ(LoadedConceptDialog(), nullptr);
}

TEST_F(ConceptDialogTest, BensonApproximationAtTheNormalBoilingPoint)
{
    // Water: pc 22064 kPa, rhoc 322 kg/m^3, Tb 373.15 K; a liquid-density correlation.
    CurSubstance.Pc = 22064;
    CurSubstance.RhoC = 322;
    CurSubstance.Tb = 373.15f;
    // The two temperature limits alone make the correlation count as available; without them the
    // database choice is disabled, as a later test shows.
    CurSubstance.RhoL.TLo = 273;
    CurSubstance.RhoL.THi = 600;
    DhvMethod = 6;
    frmCalcIn& dialog = open(6);
    EXPECT_FALSE(dialog.GlobHilfe->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.lblRhoLimits->text(), "valid in the range T/K = 273...600");
    // Benson's rule for the reference point becomes selectable only after the database liquid
    // density has been chosen.
    EXPECT_FALSE(dialog.Ref_opt[1]->isEnabled());

    dialog.optPartialBenson[1]->click();
    EXPECT_TRUE(PartialRhoLSource);
    ASSERT_TRUE(dialog.Ref_opt[1]->isEnabled());
    dialog.Ref_opt[1]->click();
    // (0.18327 ln(22064 / 101.325) + 1.981) 322 = 955.57 kg/m^3
    EXPECT_NEAR(RefPoint[2], 955.57, 0.01);
    // RefPoint holds T, p, liquid density and vapour density in this order, in single precision.
    // The f suffix is needed for exact equality, because the double 373.15 is a different number.
    EXPECT_EQ(RefPoint[0], 373.15f);
    EXPECT_EQ(RefPoint[1], 101.325f);
    const QStringList lines = dialog.RefVorschlag->text().split('\n');
    // The lines are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "Reference point calculated using BENSON's formula for rho(L):");
    // The single nearest to 373.15 lies slightly below it, at about 373.14999, yet the text reads
    // 373.2. The display is therefore not a plain rounding of the exact stored value.
    EXPECT_EQ(lines[1], " T(ref)/K           = 373.2 (normal boiling temp.)");
    EXPECT_EQ(lines[3], " rho(L)(ref)/kg/m^3 = 955.6 (BENSON's approximation)");
    EXPECT_TRUE(lines[4].endsWith(" (CEOS van der Waals)"));

    dialog.OK->click();
    EXPECT_TRUE(RefPointValid);
}

TEST_F(ConceptDialogTest, NoLiquidDensityCorrelationLeavesOnlyTheDatabaseChoice)
{
    GlobalConcept = false;
    CalcType = 3;
    // Type 3 takes both T and p. With this flag the dialog treats the given pair as a point of the
    // phase equilibrium.
    VleAssumed = true;
    ShowConceptDialog();
    frmCalcIn& dialog = *LoadedConceptDialog();
    EXPECT_TRUE(dialog.GlobalSit->text().startsWith("Assumption: The values given exactly describe the phase equlibrium."));
    EXPECT_FALSE(dialog.optPartialBenson[1]->isEnabled());
    EXPECT_FALSE(dialog.lblRhoLimits->isEnabled());
    EXPECT_EQ(dialog.lblRhoLimits->text(), "(no database function available)");
}

TEST_F(ConceptDialogTest, BensonWithoutNormalBoilingPointLeavesTheReferenceInvalid)
{
    // Benson's rule takes its reference temperature from Tb. With 0 there, RefPoint[0] becomes 0
    // and "Continue >" marks the point as invalid.
    CurSubstance.Tb = 0;
    CurSubstance.RhoL.TLo = 90;
    CurSubstance.RhoL.THi = 140;
    frmCalcIn& dialog = open(7);
    dialog.optPartialBenson[1]->click();
    dialog.Ref_opt[1]->click();
    EXPECT_EQ(RefPoint[0], 0);
    dialog.OK->click();
    EXPECT_FALSE(RefPointValid);
}

TEST_F(ConceptDialogTest, ManualReferencePointIsTypedInTheDirectInputDialog)
{
    CurSubstance.RhoL.TLo = 90;
    CurSubstance.RhoL.THi = 140;
    frmCalcIn& dialog = open(6);
    dialog.optPartialBenson[1]->click();
    // The button for typing a point is enabled only while the manual option is selected.
    EXPECT_FALSE(dialog.RefInput->isEnabled());
    dialog.Ref_opt[2]->click();
    ASSERT_TRUE(dialog.RefInput->isEnabled());
    dialog.RefInput->click();
    frmParinput* input = LoadedDirectInput();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->windowTitle(), "Input: Reference Point");
    // The order is that of the boxes in mode 4: T, vapour pressure, liquid density, vapour
    // density.
    const char* values[4] = {"87.3", "101.325", "1390", "5.8"};
    for (int i = 0; i < 4; ++i)
        input->par[i]->setText(QString::fromLatin1(values[i]));
    input->cmdParameter_OK->click();
    Settle();
    EXPECT_EQ(LoadedDirectInput(), nullptr); // a valid reference point closes the input
    EXPECT_EQ(RefPoint[2], 1390.0f);
    EXPECT_EQ(RefPoint[3], 5.8f);

    dialog.OK->click();
    EXPECT_TRUE(RefPointValid);
}

TEST_F(ConceptDialogTest, ClosingTheDialogClosesItsReferencePointInput)
{
    CurSubstance.RhoL.TLo = 90;
    CurSubstance.RhoL.THi = 140;
    frmCalcIn& dialog = open(6);
    dialog.optPartialBenson[1]->click();
    dialog.Ref_opt[2]->click();
    dialog.RefInput->click();
    ASSERT_NE(LoadedDirectInput(), nullptr);
    // This path bypasses both buttons of the dialog, and the input it opened still has to close
    // with it.
    dialog.close(); // the window's close box
    Settle();
    EXPECT_EQ(LoadedDirectInput(), nullptr);
    EXPECT_FALSE(ui.isWindowLoaded("frmParinput"));
}

TEST_F(ConceptDialogTest, StaleDiagramRequestStillLeadsToTheResultWindow)
{
    Diagram.DiagramType = 13; // left by an earlier diagram request
    batch_test::SetInputRow(120, 0);
    frmCalcIn& dialog = open(4);
    dialog.OK->click();
    Settle();
    EXPECT_NE(LoadedResultWindow(), nullptr);
    EXPECT_TRUE(ui.isWindowLoaded("frmQCalcOut"));
}

TEST_F(ConceptDialogTest, PartialTankHandsOverToTheTankInputOnly)
{
    // For type 10 the GLOBAL option is disabled, so the dialog can only go on with PARTIAL.
    frmCalcIn& dialog = open(10);
    EXPECT_FALSE(dialog.opt_glob[0]->isEnabled());
    EXPECT_FALSE(GlobalCalculation);
    dialog.OK->click();
    Settle();
    EXPECT_EQ(LoadedResultWindow(), nullptr);
    ASSERT_NE(LoadedDirectInput(), nullptr);
    // The tank has its own mode 33 instead of 100 plus the type, and no result window appears
    // before its values are entered.
    EXPECT_EQ(LoadedDirectInput()->mode(), 33);
    EXPECT_EQ(ParInputMode, 33);
}

TEST_F(ConceptDialogTest, CancelKeepsTheChangedSetUp)
{
    CurSubstance.RhoL.TLo = 90;
    CurSubstance.RhoL.THi = 140;
    frmCalcIn& dialog = open(5);
    // Options write to the global settings as soon as they are clicked. Cancel closes the dialog
    // without taking them back, which the last two checks confirm.
    dialog.opt_glob[1]->click();
    dialog.optPartialBenson[1]->click();
    dialog.ESC->click();
    Settle();
    EXPECT_EQ(LoadedConceptDialog(), nullptr);
    EXPECT_EQ(LoadedResultWindow(), nullptr);
    EXPECT_FALSE(GlobalCalculation);
    EXPECT_TRUE(PartialRhoLSource);
}

TEST_F(ConceptDialogTest, HelpButtonsOpenTheirTopics)
{
    CurSubstance.RhoL.TLo = 90;
    CurSubstance.RhoL.THi = 140;
    frmCalcIn& dialog = open(5);
    // Topics are recorded in the order of the clicks, so this one comes first. Benson's help is
    // clicked only after its options have been selected.
    dialog.GlobHilfe->click();
    dialog.opt_glob[1]->click();
    dialog.optPartialBenson[1]->click();
    dialog.BENSON_HELP->click();
    EXPECT_EQ(helpTopics, (std::vector<int>{3060, 3100}));
}

TEST_F(ConceptDialogTest, EachShowingStartsAfresh)
{
    frmCalcIn& first = open(5);
    first.opt_glob[1]->click();
    // The first dialog has just set the calculation to PARTIAL, and the new showing must return to
    // GLOBAL. The reference to the first dialog is not used after this.
    frmCalcIn& second = open(5);
    Settle();
    EXPECT_TRUE(second.opt_glob[0]->isChecked());
    // Settling delivers the delayed deletion of the old dialog, which must not clear the entry of
    // the new one.
    EXPECT_EQ(LoadedConceptDialog(), &second);
}

} // namespace
