// The manual virial-coefficient dialog and the reference-state window: what they show,
// what OK stores and what Cancel leaves alone.
#include "ModelWindowTestSupport.h"
#include "UserInput.h"

#include "engine/CubicEos.h"
#include "engine/EosConstants.h"
#include "engine/NumberFormat.h"
#include "engine/SessionReset.h"
#include "substance/ModelApply.h"
#include "substance/frmBParInput.h"
#include "substance/frmReferenz.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class VirialDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetModelSelection();
        OpenSampleDatabase();
        SelectSampleSubstance(20);
        ResetSession();
    }
    void TearDown() override { delete LoadedBParInput(); }
    RecordingUi ui;
};

TEST_F(VirialDialogTest, TypedConstantsGiveTheVirialCoefficientAndSurviveAnEdit)
{
    EosNo = 10;
    VirialMode = true;
    frmBParInput& box = ShowBParInput();
    EXPECT_EQ(box.par[0]->text().toStdString(), " 0"); // cleared by the reset
    box.par[0]->setText(QStringLiteral(".05"));
    box.par[1]->setText(QStringLiteral("30"));
    box.par[2]->setText(QStringLiteral("1"));
    box.cmdParameter_OK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(LoadedBParInput(), nullptr); // OK unloads the dialog

    // B = 0.05 - 30 / 300 = -0.05 m^3/kmol
    EXPECT_NEAR(CalcVirialB(10, 300), -0.05, 1e-12);

    // An edit of the substance recomputes the constants and applies the model choice.
    int err = 0;
    CalcEosConstants(EosNo, err);
    ASSERT_TRUE(ApplyModelChoice());
    EXPECT_NEAR(CalcVirialB(10, 300), -0.05, 1e-12);
}

TEST_F(VirialDialogTest, ShowsTheCovolumeOfACubicEquationAndCancelKeepsIt)
{
    int err = 0;
    CalcEosConstants(4, err); // Redlich / Kwong: b0 = 0.08664 R Tc / pc
    const double b0 = EosConst[EosPos::B0];
    frmBParInput& box = ShowBParInput();
    EXPECT_NEAR(Val(box.par[0]->text().toStdString()), b0, 1e-7 * b0);
    EXPECT_EQ(box.par[1]->text().toStdString(), " 0");
    box.par[0]->setText(QStringLiteral("7"));
    box.cancel->click();
    EXPECT_EQ(EosConst[EosPos::B0], b0);
}

class ReferenceWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurSubstance = SubstanceRecord{};
        CurSubstance.Name = "Water";
        CurSubstance.M = 18.015f;
        CurSubstance.Tc = 647.096;
        CurSubstance.DHf = -241814;
        CurSubstance.DGf = -228590;
        CurSubstance.S0 = 188.724f;
        VirialMode = false;
        EnergyUnit = 0;
        RefMode = 1;
        RefT = 298.15f;
        RefP = 0;
        RefH = 0;
        RefS = 0;
        AmbientT = 298.15;
        AmbientP = 101.325;
        EosNo = -1; // no equation of state: no saturation pressure to propose
    }
    void TearDown() override
    {
        delete LoadedReferenceState();
        EnergyUnit = 0;
        ResetModelSelection();
    }
    RecordingUi ui;
};

TEST_F(ReferenceWindowTest, SpecificUnitShowsKilojoulesPerKilogramAndStoresMolar)
{
    EnergyUnit = 3;
    RefH = 1801.5; // kJ/kmol
    RefP = 101.325f;
    frmReferenz& w = ShowReferenceState();
    EXPECT_EQ(w.opt_HNull[0]->text().toStdString(), "h /(kJ/kg)");
    EXPECT_NEAR(Val(w.T[0]->text().toStdString()), 100, 1e-4); // 1801.5 / 18.015
    w.T[0]->setText(QStringLiteral("100"));
    w.T[1]->setText(QStringLiteral("2"));
    w.OK->click();
    EXPECT_NEAR(RefH, 1801.5, 1e-3);
    EXPECT_NEAR(RefS, 36.03, 1e-4);
    EXPECT_EQ(RefMode, 1);
}

// The proposal of po and the fixed state of the formation option are set at once and stay
// after Cancel; the boxes and the kind are stored only by OK.
TEST_F(ReferenceWindowTest, CancelKeepsTheProposalAndTheFormationStateButNotTheBoxes)
{
    RefH = 500;
    RefS = 3;
    RefT = 300;
    RefP = 0;
    frmReferenz& w = ShowReferenceState();
    EXPECT_EQ(w.T[3]->text().toStdString(), " 101.325");
    EXPECT_FLOAT_EQ(RefP, 101.325f); // without an equation of state: the normal pressure
    w.T[4]->setText(QStringLiteral("250"));
    w.opt_HNull[1]->click(); // formation quantities: To 298.15, po 101.325, h = s = 0
    EXPECT_EQ(w.T[2]->text().toStdString(), " 298.15");
    EXPECT_EQ(w.T[0]->text().toStdString(), " 0");
    EXPECT_FALSE(w.T[0]->isEnabled());
    w.ESC->click();

    EXPECT_EQ(RefMode, 1);
    EXPECT_FLOAT_EQ(RefT, 298.15f);
    EXPECT_FLOAT_EQ(RefP, 101.325f);
    EXPECT_EQ(RefH, 0);
    EXPECT_EQ(RefS, 0);
    EXPECT_EQ(AmbientT, 298.15);
}

TEST_F(ReferenceWindowTest, FormationOptionStoredOnOk)
{
    RefT = 350;
    frmReferenz& w = ShowReferenceState();
    w.opt_HNull[1]->click();
    w.T[4]->setText(QStringLiteral("250"));
    w.OK->click();
    EXPECT_EQ(RefMode, 10);
    EXPECT_FLOAT_EQ(RefT, 298.15f);
    EXPECT_FLOAT_EQ(RefP, 101.325f);
    EXPECT_EQ(AmbientT, 250);
}

// To, po, T(surr) and p(surr) typed as the user types them: a value at or below zero (or one
// beyond the single precision of To) is refused with a message that names the box and its
// rule; the window stays, nothing is stored, and the box shows the value in force again with
// the keyboard in it, so the correction typed next is stored by OK.
TEST_F(ReferenceWindowTest, ImpossibleReferenceValuesAreRefusedAndNothingIsStored)
{
    struct Case {
        int box;
        const char* typed;
        const char* message;
        const char* inForce;
        const char* corrected;
    };
    const Case cases[] = {
        {2, "-10", "To/K = -10 is not possible:\r\nthe reference temperature To must be greater than 0 K.", " 298.15",
         "273.15"},
        {2, "0", "To/K = 0 is not possible:\r\nthe reference temperature To must be greater than 0 K.", " 298.15",
         "273.15"},
        {2, "1E39", "To/K = 1E39 is not possible:\r\nthe reference temperature To must be at most 3.402823E+38 K.",
         " 298.15", "273.15"},
        {3, "0", "po/kPa = 0 is not possible:\r\nthe reference pressure po must be greater than 0 kPa.", " 101.325",
         "100"},
        {3, "-5", "po/kPa = -5 is not possible:\r\nthe reference pressure po must be greater than 0 kPa.",
         " 101.325", "100"},
        {4, "0", "T(surr)/K = 0 is not possible:\r\nthe temperature of the surroundings T(surr) must be greater "
                 "than 0 K.", " 298.15", "273.15"},
        {4, "-20", "T(surr)/K = -20 is not possible:\r\nthe temperature of the surroundings T(surr) must be "
                   "greater than 0 K.", " 298.15", "273.15"},
        {5, "0", "p(surr)/kPa = 0 is not possible:\r\nthe pressure of the surroundings p(surr) must be greater "
                 "than 0 kPa.", " 101.325", "100"},
        {5, "-101.325", "p(surr)/kPa = -101.325 is not possible:\r\nthe pressure of the surroundings p(surr) must "
                        "be greater than 0 kPa.", " 101.325", "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        RefT = 298.15f, RefP = 101.325f, AmbientT = 298.15, AmbientP = 101.325, RefH = 0;
        ui.messages.clear();
        frmReferenz& w = ShowReferenceState();
        TypeInto(w.T[0], QStringLiteral("77")); // h, which the refusal must not store either
        TypeInto(w.T[c.box], QString::fromLatin1(c.typed));
        ClickInto(w.OK);

        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "INPUT ERROR");
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
        EXPECT_EQ(ui.messages[0].text, c.message);
        ASSERT_EQ(LoadedReferenceState(), &w);
        EXPECT_TRUE(w.isVisible());
        EXPECT_FLOAT_EQ(RefT, 298.15f);
        EXPECT_FLOAT_EQ(RefP, 101.325f);
        EXPECT_EQ(AmbientT, 298.15);
        EXPECT_EQ(AmbientP, 101.325);
        EXPECT_EQ(RefH, 0);
        EXPECT_EQ(w.T[c.box]->text().toStdString(), c.inForce);

        ASSERT_EQ(QApplication::focusWidget(), w.T[c.box]);
        for (QChar key : QString::fromLatin1(c.corrected))
            PressKey(key.unicode(), QString(key));
        ClickInto(w.OK);
        EXPECT_EQ(ui.messages.size(), 1u);
        const double stored = c.box == 2 ? RefT : c.box == 3 ? RefP : c.box == 4 ? AmbientT : AmbientP;
        EXPECT_NEAR(stored, Val(c.corrected), 1e-4);
        EXPECT_EQ(RefH, 77);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(LoadedReferenceState(), nullptr);
    }
}

// Propane of the sample database with Peng / Robinson: po is proposed as the equation's
// saturation pressure at 298.15 K, 951.827 kPa (tests/tools/reference_pressure.py), and it
// stays when the window is cancelled.
TEST_F(ReferenceWindowTest, PressureProposalFromTheEquationOfState)
{
    OpenSampleDatabase();
    SelectSampleSubstance(22);
    ASSERT_EQ(CurSubstance.CasNo.substr(0, 7), "74-98-6");
    EosNo = 6;
    VirialMode = false;
    int err = 0;
    CalcEosConstants(EosNo, err);
    ASSERT_EQ(err, 0);

    frmReferenz& w = ShowReferenceState();
    EXPECT_FALSE(w.bz7->isHidden()); // cubic equation and Tc above To
    EXPECT_NEAR(Val(w.T[3]->text().toStdString()), 951.827, 0.02);
    w.ESC->click();
    EXPECT_NEAR(RefP, 951.827, 0.02);
}

TEST_F(ReferenceWindowTest, VirialEquationProposesNormalPressureWithoutNote)
{
    VirialMode = true;
    frmReferenz& w = ShowReferenceState();
    EXPECT_TRUE(w.bz7->isHidden());
    EXPECT_EQ(w.T[3]->text().toStdString(), " 101.325");
}

TEST_F(ReferenceWindowTest, OptionsNeedFormationData)
{
    CurSubstance.DHf = 0;
    RefMode = 2; // still shown selected
    frmReferenz& w = ShowReferenceState();
    EXPECT_FALSE(w.opt_HNull[1]->isEnabled());
    EXPECT_FALSE(w.opt_HNull[2]->isEnabled());
    EXPECT_TRUE(w.opt_HNull[2]->isChecked());
    EXPECT_FALSE(w.T[2]->isEnabled());
}

} // namespace
