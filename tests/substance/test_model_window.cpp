// The model window on substances of the sample database and on hand-made ones: building
// and preselection, the equation-of-state choice with its concept coupling, the apply and
// its panels, menu items and warning.
#include "ModelWindowTestSupport.h"

#include "common/WindowPlacement.h"
#include "engine/ProgramData.h"
#include "substance/ModelApply.h"
#include "substance/ModelSelection.h"
#include "substance/frmBParInput.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

// This entry belongs to method 7, which is offered only while a cubic equation is chosen. Its
// presence in the list therefore shows whether the concept coupling worked.
const std::string MethodCeos = "using CEOS ('GLOBAL calculation')";
// The position of methane in the sample database.
constexpr int Methane = 20;

// The windows and the model selection are global, so every test starts from reset values and
// removes its windows. The two recorders are members and therefore exist before SetUp runs, which
// lets them catch what loading the substance reports.
class ModelWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetModelSelection();
        OpenSampleDatabase();
        SelectSampleSubstance(Methane);
    }
    void TearDown() override
    {
        // The windows go here and not later, because TearDown runs before the members are
        // destroyed and the recorders are still in place.
        UnloadModelWindow();
        // The virial input box is a window of its own, so it is deleted separately if a test
        // opened it.
        if (frmBParInput* box = LoadedBParInput())
            delete box;
    }
    RecordingUi ui;
    StatusPanels panels;
};

int CountOf(const std::vector<std::string>& entries, const std::string& text)
{
    return static_cast<int>(std::count(entries.begin(), entries.end(), text));
}

// The start values mean that nothing is chosen, for example EosNo = -1, so what the window shows
// here comes from its own defaults. Showing it also applies them: the panels, the menu items and
// the computed ranges are filled without a click.
TEST_F(ModelWindowTest, BuildsForTheSubstanceAndPreselectsTheDefaults)
{
    frmQModell& w = ShowModelWindow();
    EXPECT_EQ(w.windowTitle().toStdString(), " Calculation Models for Methane");
    EXPECT_EQ(EosNo, 6); // methane has an acentric factor: Peng / Robinson
    EXPECT_EQ(w.EOSKombi->currentText().toStdString(), "CEOS Peng / Robinson");
    // Methane has T(cr), p(cr) and an acentric factor, so the full list of 15 equations is
    // offered.
    EXPECT_EQ(Entries(w.EOSKombi).size(), 15u);
    EXPECT_FALSE(VirialMode);
    EXPECT_TRUE(GlobalConcept);
    EXPECT_TRUE(w.PriorOpt[0]->isChecked());
    EXPECT_EQ(Entries(w.HLVKombi).back(), MethodCeos);
    EXPECT_EQ(w.pKombi->currentIndex(), 0); // none was chosen: the first equation
    EXPECT_GT(VpEqNo, 0);
    EXPECT_EQ(VpEqCode.size(), 3u);
    EXPECT_FLOAT_EQ(WatsonExponent, 0.38f);
    EXPECT_EQ(w.Rx1->text().toStdString(), "Parameters available from database");
    EXPECT_TRUE(w.Rx2->text().startsWith(QStringLiteral("validity T/K = ")));
    EXPECT_EQ(panels.texts[2], "Methane");
    EXPECT_EQ(panels.texts[3], "CEOS Peng / Robinson (GLOBAL concept)");
    EXPECT_TRUE(ui.menuItems["mnuCalcMain"]);
    EXPECT_TRUE(ui.menuItems["mnu3DSub(1)"]);
    EXPECT_TRUE(ui.toolbarButtons[15]);
    EXPECT_GT(VcCalc, 0);
    EXPECT_GT(StandardBereich[17], 0); // default ranges computed
}

// The choice of the equation drives the concept. A virial equation turns the GLOBAL concept off
// and takes the CEOS method out of the list, and a cubic equation brings both back.
TEST_F(ModelWindowTest, VirialEquationAfterCubicAndBack)
{
    frmQModell& w = ShowModelWindow();
    Choose(w.EOSKombi, "VIRIAL-EOS Berthelot");

    EXPECT_EQ(EosNo, 12);
    EXPECT_TRUE(VirialMode);
    EXPECT_FALSE(GlobalConcept);
    EXPECT_TRUE(w.PriorOpt[1]->isChecked());
    EXPECT_EQ(CountOf(Entries(w.HLVKombi), MethodCeos), 0);
    // The list was rebuilt without the CEOS entry, so the selection stands on the first one.
    EXPECT_EQ(w.HLVKombi->currentIndex(), 0);
    EXPECT_EQ(panels.texts[3], EosNames[12]); // the stored field, no concept suffix
    EXPECT_EQ(panels.texts[4], "Vapor press. equ.: " + TrimmedModelName(VpEqNames[VpEqNo]));
    EXPECT_FALSE(ui.menuItems["mnu3DSub(1)"]);
    EXPECT_FALSE(ui.menuItems["mnuCalc(15)"]);
    EXPECT_TRUE(ui.menuItems["mnuCalc(18)"]);
    // Only the manual entry opens the input box; this virial equation computes its coefficients.
    EXPECT_EQ(LoadedBParInput(), nullptr);

    Choose(w.EOSKombi, "CEOS Redlich / Kwong");
    EXPECT_EQ(EosNo, 4);
    EXPECT_FALSE(VirialMode);
    EXPECT_TRUE(GlobalConcept);
    EXPECT_TRUE(w.PriorOpt[0]->isChecked());
    EXPECT_EQ(CountOf(Entries(w.HLVKombi), MethodCeos), 1);
    EXPECT_EQ(panels.texts[3], "CEOS Redlich / Kwong (GLOBAL concept)");
    EXPECT_TRUE(ui.menuItems["mnu3DSub(1)"]);
    EXPECT_TRUE(ui.menuItems["mnuCalc(15)"]);

    // A change from one cubic equation to another must not add the CEOS method a second time.
    Choose(w.EOSKombi, "CEOS Berthelot");
    EXPECT_EQ(CountOf(Entries(w.HLVKombi), MethodCeos), 1);
}

// The concept button alone moves the suffix: panel 3 loses it and shows the plain stored name,
// while panel 4 gains the PARTIAL text after the trimmed equation name.
TEST_F(ModelWindowTest, PartialConceptNamesTheVaporPressureEquation)
{
    frmQModell& w = ShowModelWindow();
    w.PriorOpt[1]->click();
    EXPECT_FALSE(GlobalConcept);
    EXPECT_EQ(panels.texts[3], EosNames[6]);
    EXPECT_EQ(panels.texts[4], TrimmedModelName(VpEqNames[VpEqNo]) + " (PARTIAL concept)");

    // The global is set directly, without the list, because only the text is tested: the 20
    // leading blanks of the Wagner field must be gone.
    VpEqNo = 4;
    EXPECT_EQ(VpEqPanelText(), "Wagner (KVT equ (PARTIAL concept)");
}

// Filling the list also selects an entry, and that must not open a second window. Only the
// activated signal, which Choose sends as a user's click would, may do so.
TEST_F(ModelWindowTest, ManualVirialInputOpensOnlyOnTheUsersChoice)
{
    EosNo = 10;
    VirialMode = true;
    frmQModell& w = ShowModelWindow();
    EXPECT_EQ(w.EOSKombi->currentText().toStdString(), "VIRIAL-EOS manual input");
    EXPECT_EQ(LoadedBParInput(), nullptr); // preselected while loading

    // Another equation is chosen first, so that the manual entry is a real change of the
    // selection.
    Choose(w.EOSKombi, "VIRIAL-EOS Pitzer / Curl");
    Choose(w.EOSKombi, "VIRIAL-EOS manual input");
    EXPECT_NE(LoadedBParInput(), nullptr);
}

// Each list writes its own global at once, and the apply step then computes what the choice needs.
// No confirming button is involved.
TEST_F(ModelWindowTest, ChoicesStoreTheirCodes)
{
    frmQModell& w = ShowModelWindow();
    const std::vector<std::string> vp = Entries(w.pKombi);
    Choose(w.pKombi, "Fro/Kalk (v.d.Waals correlated)");
    EXPECT_EQ(VpEqNo, 6);
    EXPECT_EQ(VpEqCode, "KFW");
    EXPECT_NE(CurSubstance.FrostKalkwarfVdW.A, 0); // correlated when applied

    Choose(w.HLVKombi, "Watson correlation");
    EXPECT_EQ(DhvMethod, 4);
    // The exponent list is of use only to the Watson method, so it appears with that choice and is
    // hidden again by the next one.
    EXPECT_FALSE(w.WatsonKombi->isHidden());
    // Typing into the box stores the exponent without an activation, and the decimal comma is read
    // as a point.
    w.WatsonKombi->setEditText(QStringLiteral("0,4"));
    EXPECT_FLOAT_EQ(WatsonExponent, 0.4f);
    Choose(w.HLVKombi, "Chen-correlation");
    EXPECT_TRUE(w.WatsonKombi->isHidden());

    // The last entry is chosen because the number of forms depends on the substance. The check
    // then goes from the shown name back to its code.
    Choose(w.cpKombi, w.cpKombi->itemText(w.cpKombi->count() - 1).toStdString());
    EXPECT_EQ(CodeOfModelName(CpIdFormNames, w.cpKombi->currentText().toStdString()), CpIdForm);
}

TEST_F(ModelWindowTest, CorrelatedEquationThatCannotPassThroughBothPointsIsRefused)
{
    // A boiling point at the critical temperature leaves no line through both points.
    CurSubstance.Tb = static_cast<float>(CurSubstance.Tc);
    frmQModell& w = ShowModelWindow();
    // The block is copied after the window is shown, so the comparison covers only the refused
    // choice. Messages from the showing are cleared for the same reason.
    const FrostKalkwarfBlock before = CurSubstance.FrostKalkwarfVdW;
    ui.messages.clear();
    Choose(w.pKombi, "Fro/Kalk (v.d.Waals correlated)");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(CurSubstance.FrostKalkwarfVdW.A, before.A);
    EXPECT_EQ(CurSubstance.FrostKalkwarfVdW.B, before.B);
    EXPECT_EQ(CurSubstance.FrostKalkwarfVdW.D, before.D);
    // Equality with the old values would not be enough to show that no division by zero got into
    // the block.
    EXPECT_TRUE(std::isfinite(CurSubstance.FrostKalkwarfVdW.A));
}

// With an empty record each list still holds one entry, so no list is left without a selection.
// The ideal gas counts as virial mode because it is not a cubic equation.
TEST_F(ModelWindowTest, SubstanceWithoutCriticalDataOffersOnlyTheIdealGas)
{
    CurSubstance = SubstanceRecord{};
    CurSubstance.Name = "Unknown";
    // These flags are stored apart from the substance, so replacing the record does not clear
    // them.
    CpAvailable = {};
    frmQModell& w = ShowModelWindow();
    EXPECT_EQ(Entries(w.EOSKombi), std::vector<std::string>{"Idealgas EOS"});
    EXPECT_EQ(EosNo, 0);
    EXPECT_TRUE(VirialMode);
    EXPECT_EQ(Entries(w.pKombi), std::vector<std::string>{"none"});
    EXPECT_EQ(VpEqNo, 0);
    EXPECT_EQ(VpEqCode, "000");
    EXPECT_EQ(Entries(w.WatsonKombi), std::vector<std::string>{"0.38"});
    EXPECT_EQ(Entries(w.cpKombi), std::vector<std::string>{"(no equation available)"});
    EXPECT_FALSE(ui.menuItems["mnuCalcMain"]);
}

// The whole text has to match, so other messages recorded in the same test do not count.
int CountOfMessage(const RecordingUi& ui, const std::string& text)
{
    return static_cast<int>(std::count_if(ui.messages.begin(), ui.messages.end(),
                                          [&text](const auto& m) { return m.text == text; }));
}

// Methane without its acentric factor does not allow SRK: the ideal gas stands in, with one
// warning that names both, however often the window is built; with the factor back SRK is
// chosen again.
TEST_F(ModelWindowTest, TheIdealGasStandsInForTheChosenEquationUntilTheDataAllowIt)
{
    Choose(ShowModelWindow().EOSKombi, "CEOS Soave / Redlich / Kwong");
    const SubstanceRecord methane = CurSubstance;
    const std::string warning = "CEOS Soave / Redlich / Kwong needs T(cr), p(cr) and the acentric factor, which the "
                                "data of Methane do not give.\r\nIdealgas EOS is used instead; CEOS Soave / Redlich / "
                                "Kwong comes back when the data allow it again.";
    CurSubstance.Omega = 0;
    // The second round shows the window again with unchanged data. The messages are not cleared in
    // between, so a count of 1 proves that the warning is not repeated.
    for (int showing = 0; showing < 2; ++showing) {
        ShowModelWindowForNewSubstance();
        EXPECT_EQ(EosNo, 0);
        EXPECT_EQ(LoadedModelWindow()->EOSKombi->currentText().toStdString(), "Idealgas EOS");
        EXPECT_EQ(CountOfMessage(ui, warning), 1);
    }
    CurSubstance = methane;
    ShowModelWindowForNewSubstance();
    // EosNo itself was 0 by now, so the chosen equation must be remembered somewhere else than in
    // this global.
    EXPECT_EQ(EosNo, 5);
    EXPECT_EQ(LoadedModelWindow()->EOSKombi->currentText().toStdString(), "CEOS Soave / Redlich / Kwong");
    EXPECT_EQ(CountOfMessage(ui, warning), 1);
}

// The equation of state that a project brings is the one chosen, the ideal gas too, even
// while the ideal gas stood in for another one.
TEST_F(ModelWindowTest, TheEquationOfALoadedProjectIsTheOneChosen)
{
    const SubstanceRecord methane = CurSubstance;
    for (int loaded : {4, 0}) {
        // The reset gives -1 again, so the second round also starts from the default equation and
        // not from the one loaded before.
        ResetModelSelection();
        CurSubstance = methane;
        ShowModelWindowForNewSubstance();
        ASSERT_EQ(EosNo, 6);
        CurSubstance.Tc = 0;
        ShowModelWindowForNewSubstance();
        ASSERT_EQ(EosNo, 0);
        CurSubstance = methane;
        EosNo = loaded; // as the project loader writes it
        ShowModelWindowAndApply(true);
        EXPECT_EQ(EosNo, loaded);
    }
}

// Neither choice is the first entry of its list. A rebuild that lost the selection would fall back
// to position 0 and fail here.
TEST_F(ModelWindowTest, RebuiltListsKeepTheChoice)
{
    frmQModell& w = ShowModelWindow();
    Choose(w.HLVKombi, "Watson correlation");
    w.AktualisierepKombi();
    w.AktualisiereHLVKombi();
    w.AktualisiereEOSKombi();
    EXPECT_EQ(w.HLVKombi->currentText().toStdString(), "Watson correlation");
    EXPECT_EQ(w.EOSKombi->currentText().toStdString(), "CEOS Peng / Robinson");
}

// Cancel does not undo anything: the choices were stored when they were made, and closing applies
// them again. The window is hidden and not deleted, so the same object is used the next time.
TEST_F(ModelWindowTest, CancelHidesAndApplies)
{
    frmQModell& w = ShowModelWindow();
    w.move(150, 90);
    // Showing the window has already filled the panels. Emptying them makes sure that the text
    // checked below comes from the cancel button.
    panels.texts.clear();
    w.cmdEsc->click();
    EXPECT_TRUE(w.isHidden());
    EXPECT_EQ(LoadedModelWindow(), &w);
    EXPECT_EQ(panels.texts[2], "Methane");
    EXPECT_EQ(WindowPos["frmQModell"].Left, PixelsToTwips(150, &w)); // opens there again
    EXPECT_EQ(WindowPos["frmQModell"].Top, PixelsToTwips(90, &w));
}

// A warning needs a zero omega and a model that uses it. Equations 5 and 15 do, and so does method
// 3 even with equation 4, which itself needs no omega. The value 1e-9 counts as given.
TEST_F(ModelWindowTest, AcentricFactorWarning)
{
    const struct {
        double omega;
        int eos, dhv;
        bool warns;
    } table[] = {
        {0, 5, 0, true}, {0, 4, 2, false}, {0, 4, 3, true}, {0, 15, 0, true}, {1e-9, 5, 3, false},
    };
    for (const auto& row : table) {
        CurSubstance.Omega = row.omega;
        EosNo = row.eos;
        DhvMethod = row.dhv;
        // The apply step is called without a window, so the mode that normally follows the
        // equation list has to be set here.
        VirialMode = !IsCubicEos(row.eos);
        // Each row counts its own messages; without this the warning of an earlier row would be
        // counted again.
        ui.messages.clear();
        ApplyModelChoice();
        ASSERT_EQ(ui.messages.size(), row.warns ? 1u : 0u) << row.eos << " " << row.dhv;
        if (row.warns) {
            EXPECT_EQ(ui.messages[0].title, "WARNING");
            EXPECT_EQ(ui.messages[0].text,
                      "no acentric factor available.\r\nCalculated using omega = 0\r\n(Input => database editor)");
        }
    }
}

TEST_F(ModelWindowTest, HelpButtonsPassTheirContexts)
{
    std::vector<int> contexts;
    // The hook is set after the fixture has built its panel recorder, whose own hook stays in
    // place. The recorder's destructor clears both.
    ModelServices.showHelp = [&](int context) { contexts.push_back(context); };
    frmQModell& w = ShowModelWindow();
    w.EOSHilfe->click();
    w.RhoLHilfe->click();
    w.PriorHilfe->click();
    EXPECT_EQ(contexts, (std::vector<int>{55, 15300, 15270}));
}

} // namespace
