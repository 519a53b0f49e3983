// The substance editor and the Joback window, offscreen, on methane of the sample database.
#include "DatabaseTestSupport.h"
#include "ModelWindowTestSupport.h"

#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/VaporPressure.h"
#include "common/ShellData.h"
#include "substance/ApplyEditedData.h"
#include "substance/PrivateDatabaseFile.h"
#include "substance/SubstanceFileRecord.h"
#include "substance/SynonymList.h"
#include "substance/frmJOBACK.h"
#include "substance/frmQBankEdit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Works the substance editor and the Joback window as a user would, by filling boxes and clicking
// buttons, and checks what arrives in CurSubstance, in the boxes and in written files. A test
// starts with methane selected, the model window shown and the editor open. Values go from
// CurSubstance into the DD boxes and return through OK; Joback results go to the editor's boxes
// or, with no editor open, straight to the substance. RecordingUi collects the messages and
// supplies the answers. Windows can be replaced on the way, so they are looked up again and
// FlushDeletes removes the old ones.
constexpr int Methane = 20;

// Delivers one character as a key press, so that it passes the key filter of the box. setText goes
// round that filter. The event is sent straight to the box, which therefore needs no focus.
void TypeKey(QLineEdit* box, const QString& key)
{
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
    QApplication::sendEvent(box, &press);
}

// Windows given to deleteLater wait for a posted event, and no event loop runs in these tests. The
// null receiver stands for all objects.
void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class SubstanceEditorTest : public ::testing::Test {
protected:
    // The order matters: the substance is chosen from the open database, the model window applies
    // it, and then the editor loads from it. If the assertion fails, the test body does not run,
    // so editor() never meets a null pointer there.
    void SetUp() override
    {
        ResetModelSelection();
        OpenSampleDatabase();
        SelectSampleSubstance(Methane);
        ShowModelWindowAndApply(true);
        ShowSubstanceEditor();
        ASSERT_NE(LoadedSubstanceEditor(), nullptr);
    }
    void TearDown() override
    {
        if (frmQBankEdit* w = LoadedSubstanceEditor()) {
            // With changes pending, closing would ask the user and could leave the window open for
            // the next test.
            w->FieldsChanged = false;
            w->close();
        }
        UnloadJobackWindow();
        UnloadModelWindow();
        FlushDeletes();
        // A test may have stored a function here that refers to its own locals, which are gone
        // once it ends.
        ChoosePrivateDatabaseFile = nullptr;
    }
    // Fetches the window at every call because OK loads the editor anew; a reference kept across
    // that click would point to the old one.
    frmQBankEdit& editor() { return *LoadedSubstanceEditor(); }
    std::string box(int i) { return editor().DD[i]->text().toStdString(); }
    RecordingUi ui;
    StatusPanels panels;
};

TEST_F(SubstanceEditorTest, LoadsTheSubstanceWithTheDisplayConventionsAndLocks)
{
    EXPECT_EQ(editor().windowTitle().toStdString(), " View / Edit Substance Data ");
    EXPECT_EQ(box(83), "Methane");
    EXPECT_EQ(box(4), Str(CurSubstance.Tc));
    EXPECT_EQ(box(44), Str(CurSubstance.DHf));
    // Boxes 83 to 85 are left out. In the others a value that reads as zero must be shown as "<>",
    // and the number 1E-37 must not appear.
    for (int i = 0; i <= 122; ++i) {
        if (i >= 83 && i <= 85)
            continue;
        const double v = Val(box(i));
        EXPECT_TRUE(v != 0 || box(i) == "<>") << i << " " << box(i);
        EXPECT_TRUE(v != 1E-37 || box(i) == " 0") << i;
    }
    EXPECT_TRUE(editor().DD[46]->isReadOnly());
    EXPECT_TRUE(editor().DD[100]->isReadOnly());
    EXPECT_FALSE(editor().DD[4]->isReadOnly());
    EXPECT_EQ(box(96), box(4));
    // Filling the boxes while loading must not count as an edit by the user.
    EXPECT_FALSE(editor().FieldsChanged);
    for (QPushButton* draw : editor().drawButtons)
        EXPECT_FALSE(draw->isEnabled());
}

TEST_F(SubstanceEditorTest, ApplyThroughOkChangesTcAndTheEquationOfState)
{
    // Kept for comparison: the calculated critical volume depends on Tc, so it has to move once
    // the equation of state is computed again.
    const double vcBefore = VcCalc;
    editor().DD[4]->setText(QStringLiteral("200.5"));
    // This limit is stored as a whole number. 10.5 lies halfway and goes to the even neighbour,
    // 10.
    editor().DD[11]->setText(QStringLiteral("10.5"));
    editor().OK->click();
    FlushDeletes();
    ASSERT_NE(LoadedSubstanceEditor(), nullptr);
    EXPECT_DOUBLE_EQ(CurSubstance.Tc, 200.5);
    EXPECT_EQ(CurSubstance.AntoineLo.TLo, 10);
    EXPECT_NE(VcCalc, vcBefore);
    EXPECT_TRUE(DataChanged);
    // The blank before the number is the sign position that Str writes. It tells the reloaded
    // value from the typed text, which had none.
    EXPECT_EQ(box(4), " 200.5"); // the editor is loaded anew from the applied data
    EXPECT_FALSE(editor().FieldsChanged);
    ASSERT_NE(LoadedModelWindow(), nullptr);
    EXPECT_TRUE(ui.menuItems["mnu2D"]); // the model window applied the new data
}

TEST_F(SubstanceEditorTest, EscAndTheCloseBoxAskBeforeLosingChanges)
{
    editor().DD[0]->setText(QStringLiteral("17"));
    ui.answers = {MsgAnswer::No};
    editor().ESC->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "WARNING");
    EXPECT_EQ(ui.messages[0].text, "The changes to the values are lost here.\r\n\r\nClose anyway?");
    ASSERT_NE(LoadedSubstanceEditor(), nullptr);
    // The window's own close takes another way than the ESC button and has to ask the same
    // question; the second message proves it.
    ui.answers = {MsgAnswer::No};
    editor().close();
    EXPECT_EQ(ui.messages.size(), 2u);
    ASSERT_NE(LoadedSubstanceEditor(), nullptr);
    // After Yes the editor is no longer registered, even before FlushDeletes has run.
    ui.answers = {MsgAnswer::Yes};
    editor().ESC->click();
    EXPECT_EQ(LoadedSubstanceEditor(), nullptr);
}

// One press completes the August constants and applies: the pair shown is the line
// ln(p/kPa) = A + B / T through the normal boiling point and the critical point.
TEST_F(SubstanceEditorTest, OkCompletesMissingAugustConstantsAndApplies)
{
    // The box is locked for the user, but setText still reaches it. "<>" marks the constant as
    // missing, which OK then fills in.
    editor().DD[46]->setText(QStringLiteral("<>"));
    editor().DD[0]->setText(QStringLiteral("16.05"));
    editor().OK->click();
    FlushDeletes();
    ASSERT_NE(LoadedSubstanceEditor(), nullptr);
    EXPECT_NE(box(46), "<>");
    EXPECT_NE(Val(box(47)), 0);
    // The molar mass typed along with it must be applied by the same press, not by a second one.
    EXPECT_FLOAT_EQ(CurSubstance.M, 16.05f);
    const double A = Val(box(46)), B = Val(box(47));
    // 111.65 K is the normal boiling point of methane. Together with the critical point on the
    // next line it fixes both constants, at about A = 13.83 and B = -1029.
    EXPECT_NEAR(A + B / 111.65, std::log(101.325), 1e-4);
    EXPECT_NEAR(A + B / 190.564, std::log(4599.0), 1e-4);
}

TEST_F(SubstanceEditorTest, PrivateFileReadsBackWithTheEditsAndTheOpenDatabaseIsRefused)
{
    TempFolder folder;
    const std::string path = folder.file("MINE.Q07");
    // Takes the place of the file dialog: it names the target and returns true, as if the user had
    // confirmed.
    ChoosePrivateDatabaseFile = [&](int version, std::string& chosen) {
        EXPECT_EQ(version, 7);
        chosen = path;
        return true;
    };
    editor().DD[122]->setText(QStringLiteral("123.5"));
    editor().DD[130]->setText(QStringLiteral("CH4 edited"));
    // An emptied box is shown as "<>" after writing and goes into the file as 0, here in V[92].
    editor().DD[2]->setText(QString());
    editor().WriteDataBaseQ07_Click();
    EXPECT_EQ(box(2), "<>");
    const std::string bytes = ReadBytes(path);
    // The header takes up as much room as a record, 950 bytes, so the single record starts at
    // offset 950.
    ASSERT_EQ(bytes.size(), 2u * 950u);
    const SubstanceFileRecord record = DecodeFileRecord(7, std::string_view(bytes).substr(950));
    EXPECT_FLOAT_EQ(record.V[90], 123.5f);
    EXPECT_EQ(Trimmed(record.Structure), "CH4 edited");
    EXPECT_EQ(record.V[92], 0);

    const std::string database = OpenDatabasePath();
    const std::string before = ReadBytes(database);
    // Now the dialog names the database that is open. Writing must be refused with a message and
    // leave the file the same byte for byte.
    ChoosePrivateDatabaseFile = [&](int, std::string& chosen) {
        chosen = database;
        return true;
    };
    editor().WriteDataBaseQ07_Click();
    EXPECT_EQ(ReadBytes(database), before);
    EXPECT_FALSE(ui.messages.empty());
}

TEST_F(SubstanceEditorTest, PastedTextThatIsNoNumberIsRefused)
{
    // setText, like pasting, does not go through the key filter, so OK itself has to find the text
    // that is no number. The substance keeps its old pressure and the editor stays open.
    editor().DD[5]->setText(QStringLiteral("abc"));
    const double pc = CurSubstance.Pc;
    editor().OK->click();
    ASSERT_NE(LoadedSubstanceEditor(), nullptr);
    EXPECT_DOUBLE_EQ(CurSubstance.Pc, pc);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().title, "Execution not possible");
}

TEST_F(SubstanceEditorTest, RecalculateButtonsShowCorrelationsOfTheTypedValues)
{
    // Typed but not applied: CurSubstance.Tc keeps its old value, which lets the two correlations
    // below show which of the two they use.
    editor().DD[4]->setText(QStringLiteral("200"));
    editor().cmdCorrelateKFW_Click();
    EXPECT_EQ(box(96), Str(CurSubstance.Tc)); // the applied Tc, not the typed one
    editor().cmdCorrelateAntoine_Click();
    const double A = Val(box(48)), B = Val(box(49)), C = Val(box(50));
    // The Antoine form is log10(p/kPa) = A - B / (t + C) with t in degrees Celsius, hence the
    // 273.15. The curve must pass through the boiling point and, on the next line, through the
    // typed 200 K, which is -73.15 degrees, at the pressure in box 5.
    EXPECT_NEAR(A - B / (Val(box(1)) - 273.15 + C), std::log10(101.325), 1e-4);
    EXPECT_NEAR(A - B / (200 - 273.15 + C), std::log10(Val(box(5))), 1e-4);
}

TEST_F(SubstanceEditorTest, CorrelationWithoutCriticalPressureIsRefusedAndTheBoxesStay)
{
    frmQBankEdit& w = editor();
    const int saved = VpEqNo;
    VpEqNo = 6;
    // Activation enables the correlation button that belongs to VpEqNo. A click on a disabled
    // button does nothing, and the test would then find no message.
    w.Form_Activate();
    ASSERT_TRUE(w.cmdCorrelateKFW->isEnabled());
    std::vector<std::string> before;
    for (int i = 86; i <= 96; ++i)
        before.push_back(box(i));
    // A copy, so that the block can be compared after the click.
    const FrostKalkwarfBlock blockBefore = CurSubstance.FrostKalkwarfVdW;
    w.DD[5]->setText(QStringLiteral("0"));
    w.cmdCorrelateKFW->click();
    // Put back before the assertions, because a failing ASSERT leaves the test at once and later
    // tests would inherit the 6.
    VpEqNo = saved;
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    for (int i = 86; i <= 96; ++i)
        EXPECT_EQ(box(i), before[i - 86]) << i;
    EXPECT_EQ(CurSubstance.FrostKalkwarfVdW.A, blockBefore.A);
    EXPECT_EQ(CurSubstance.FrostKalkwarfVdW.E, blockBefore.E);
}

TEST_F(SubstanceEditorTest, TriplePointPressureFromTheEquationNeedsOne)
{
    const std::string before = box(3);
    const int saved = VpEqNo;
    // With 0 no vapor pressure equation is chosen, so option 1, the pressure from the equation,
    // has nothing to calculate with. The box must keep its text.
    VpEqNo = 0;
    editor().optpSL_Click(1);
    VpEqNo = saved;
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, "Error calculating vapor pressure");
    EXPECT_EQ(box(3), before);
}

TEST_F(SubstanceEditorTest, JobackHeatCapacityGoesToTheEditorBoxes)
{
    editor().cmdApplyJOBACKcp_Click();
    frmJOBACK* joback = LoadedJobackWindow();
    ASSERT_NE(joback, nullptr);
    EXPECT_EQ(joback->cmdApply->text().toStdString(), "Transfer to data editor");
    // Two of group 0, one of group 2 and one of group 19 make isopropanol, with a molar mass of
    // 60.096.
    joback->txtInkr[0]->setText(QStringLiteral("2"));
    joback->txtInkr[2]->setText(QStringLiteral("1"));
    joback->txtInkr[19]->setText(QStringLiteral("1"));
    joback->cmdCalccp->click();
    // The first coefficient is the sum of the group increments less 37.93: 2 * 19.5 - 23.0 + 25.7
    // - 37.93 = 3.77.
    EXPECT_EQ(joback->txtA[0]->text().toStdString(), Str(3.77f));
    EXPECT_EQ(joback->txtMM->text().toStdString(), "60.096");
    joback->cmdApply->click();
    // The transfer fills the coefficient and the range of 250 to 1000 K into the boxes and counts
    // as an edit, so the editor will ask before it closes.
    EXPECT_EQ(box(28), Str(3.77f));
    EXPECT_EQ(box(33), " 250");
    EXPECT_EQ(box(34), " 1000");
    EXPECT_TRUE(editor().FieldsChanged);
}

TEST_F(SubstanceEditorTest, JobackCriticalDataOfIsopropanol)
{
    editor().cmdJOBACKCrit_Click();
    frmJOBACK* joback = LoadedJobackWindow();
    ASSERT_NE(joback, nullptr);
    // There is nothing to transfer before the first calculation.
    EXPECT_FALSE(joback->cmdApply->isEnabled());
    joback->txtInkr[0]->setText(QStringLiteral("2"));
    joback->txtInkr[2]->setText(QStringLiteral("1"));
    joback->txtInkr[19]->setText(QStringLiteral("1"));
    joback->cmdCalcCrit->click(); // the proposed boiling point is accepted
    // 198 plus the increments, 2 * 23.58 + 21.74 + 92.88, gives 359.78, shown with one decimal.
    EXPECT_EQ(joback->txtTb->text().toStdString(), "359.8");
    EXPECT_EQ(joback->txtTc->text().toStdString(), "525.7");
    EXPECT_EQ(joback->txtpc->text().toStdString(), "5059");
    EXPECT_EQ(joback->txtVc->text().toStdString(), "0.2165");
    // Follows from the volume above: 60.096 / 0.2165 = 277.6.
    EXPECT_EQ(joback->txtRhoc->text().toStdString(), "277.6");
    EXPECT_EQ(joback->txtTf->text().toStdString(), "168.9");
    joback->cmdOmega->click();
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().title, "Acentric factor");
    EXPECT_NE(ui.messages.back().text.find(" omega = 0.571"), std::string::npos);

    // Group 35 has no increment for the critical data. The results of the run before must give way
    // to dashes, or they would pass for those of the new molecule.
    joback->txtInkr[35]->setText(QStringLiteral("1"));
    joback->cmdCalcCrit->click();
    EXPECT_EQ(ui.messages.back().text, "The increment (=NH) is not available for this calculation.");
    EXPECT_EQ(joback->txtTc->text().toStdString(), " ---");
}

TEST_F(SubstanceEditorTest, JobackFormationWithoutEditorGoesToTheSubstanceButWithholdsDashes)
{
    // Cleared so that closing asks nothing. With the editor gone, the Joback window offers to
    // apply its results to the substance itself, as its button text shows.
    editor().FieldsChanged = false;
    editor().close();
    FlushDeletes();
    JobackMode = 0;
    ShowJobackWindow();
    frmJOBACK* joback = LoadedJobackWindow();
    ASSERT_NE(joback, nullptr);
    EXPECT_EQ(joback->cmdApply->text().toStdString(), "Apply to database");
    joback->txtInkr[0]->setText(QStringLiteral("2"));
    joback->txtInkr[2]->setText(QStringLiteral("1"));
    joback->txtInkr[19]->setText(QStringLiteral("1"));
    joback->cmdCalcBildung->click();
    // In J/mol: 68.29 - 2 * 76.45 + 29.89 - 208.04 = -262.76 kJ/mol.
    EXPECT_EQ(joback->txtResultH->text().toStdString(), "-262760");
    EXPECT_EQ(joback->txtResultG->text().toStdString(), "-164880");
    // Remembered because group 33, added next, leaves the Gibbs energy without a result. Applying
    // must then write the enthalpy and pass over the dashes instead of storing them as 0.
    const float gibbs = CurSubstance.DGf;
    joback->txtInkr[33]->setText(QStringLiteral("1"));
    joback->cmdCalcBildung->click();
    EXPECT_EQ(joback->txtResultG->text().toStdString(), " ---");
    joback->cmdApply->click();
    EXPECT_NE(CurSubstance.DHf, 0);
    EXPECT_FLOAT_EQ(CurSubstance.DGf, gibbs);
}

TEST_F(SubstanceEditorTest, ActivationEmphasisesTheChosenEquationAndEnablesItsButton)
{
    struct Case {
        int vpEq;
        QPushButton* enabled;
    };
    frmQBankEdit& w = editor();
    const int saved = VpEqNo;
    // Equation 2 has no correlation, so its null pointer matches no button and all four must be
    // disabled. The other rows expect exactly one enabled button.
    for (const Case& c : {Case{2, nullptr}, Case{5, w.cmdCorrelateAugust}, Case{7, w.cmdCorrelateKFR},
                          Case{8, w.cmdCorrelateAntoine}}) {
        VpEqNo = c.vpEq;
        w.Form_Activate();
        for (QPushButton* b : {w.cmdCorrelateAugust, w.cmdCorrelateKFW, w.cmdCorrelateKFR, w.cmdCorrelateAntoine})
            EXPECT_EQ(b->isEnabled(), b == c.enabled) << c.vpEq;
        EXPECT_TRUE(w.frapLV[c.vpEq]->styleSheet().contains(QStringLiteral("rgb(0, 0, 255)")));
        // Looks at one frame that is not chosen, which must be grey: frame 2, or frame 1 when 2 is
        // the chosen one.
        EXPECT_TRUE(w.frapLV[c.vpEq == 2 ? 1 : 2]->styleSheet().contains(QStringLiteral("rgb(150, 150, 150)")));
    }
    VpEqNo = saved;
}

TEST_F(SubstanceEditorTest, KeyFilterOfNumericAndTextBoxes)
{
    frmQBankEdit& w = editor();
    w.DD[82]->clear();
    // Of x 1 , 5 the numeric box drops the letter and turns the comma into a point, which leaves
    // 1.5. The text box further down lets the letter through but changes the comma as well.
    TypeKey(w.DD[82], QStringLiteral("x"));
    TypeKey(w.DD[82], QStringLiteral("1"));
    TypeKey(w.DD[82], QStringLiteral(","));
    TypeKey(w.DD[82], QStringLiteral("5"));
    EXPECT_EQ(w.DD[82]->text().toStdString(), "1.5");
    w.DD[83]->clear();
    TypeKey(w.DD[83], QStringLiteral("x"));
    TypeKey(w.DD[83], QStringLiteral(","));
    EXPECT_EQ(w.DD[83]->text().toStdString(), "x.");
    EXPECT_TRUE(w.FieldsChanged);
}

TEST_F(SubstanceEditorTest, LiquidHeatCapacityTypeLabelFollowsTheBoxes)
{
    frmQBankEdit& w = editor();
    const char* const texts[] = {"5", "0", "2", "0", "20", "100", "300"};
    // Fills boxes 108 to 114 in order. The label follows each change of text, without OK being
    // pressed.
    for (int k = 0; k < 7; ++k)
        w.DD[108 + k]->setText(QString::fromUtf8(texts[k]));
    EXPECT_EQ(w.Label76->text().toStdString(), "polynomial type 2");
    // Nothing but box 110 changes from 2 to 150, so the size of this constant decides between the
    // two forms.
    w.DD[110]->setText(QStringLiteral("150"));
    EXPECT_EQ(w.Label76->text().toStdString(), "function type DIPPR");
    // Back to 2 first, so that the empty label on the next check comes from the missing first
    // constant alone. Box 108 is restored in the same way before box 113 is taken out.
    w.DD[110]->setText(QStringLiteral("2"));
    w.DD[108]->setText(QStringLiteral("<>"));
    EXPECT_EQ(w.Label76->text().toStdString(), "");
    w.DD[108]->setText(QStringLiteral("5"));
    w.DD[113]->setText(QStringLiteral("<>"));
    EXPECT_EQ(w.Label76->text().toStdString(), "");
}

TEST_F(SubstanceEditorTest, HeliumRaisesTheHeatCapacityFormLimit)
{
    EXPECT_TRUE(editor().Label54->text().endsWith(QStringLiteral("< 100:")));
    // Nothing was edited, so closing asks no question. The labels are set while an editor loads,
    // hence the new window for helium.
    editor().close();
    FlushDeletes();
    SelectSampleSubstance(1); // helium, CAS 7440-59-7
    ShowSubstanceEditor();
    EXPECT_EQ(editor().Label54->text().toStdString(), "case C0 <> 0 und |C2| < 500:");
    EXPECT_EQ(editor().Label74->text().toStdString(), "case C0 <> 0 und |C2| > 500:");
    EXPECT_FLOAT_EQ(CpFormLimit, 500);
}

TEST_F(SubstanceEditorTest, ModelWindowShowsTheLiquidDensityRange)
{
    editor().DD[26]->setText(QStringLiteral("100"));
    editor().DD[27]->setText(QStringLiteral("<>"));
    // Applies the texts without OK, so this editor stays in place and RefreshModelStatus has to
    // carry the result to the model window.
    EditorTexts dd = editor().texts();
    ASSERT_TRUE(ApplyEditedData(dd));
    editor().RefreshModelStatus();
    ASSERT_NE(LoadedModelWindow(), nullptr);
    EXPECT_EQ(LoadedModelWindow()->Rx1->text().toStdString(), "parameters available");
    // A missing upper limit is shown as "<>" within the range and does not make the parameters
    // unavailable.
    EXPECT_EQ(LoadedModelWindow()->Rx2->text().toStdString(), "validity T/K = 100...<>");
}

TEST_F(SubstanceEditorTest, TriplePointPressureFromTheEquationAndBackFromTheDatabase)
{
    // Option 1 needs a chosen equation; with none the box would keep the stored pressure.
    ASSERT_GT(VpEqNo, 0);
    const std::string stored = box(3);
    editor().optpSL_Click(1);
    EXPECT_FALSE(PtpSourceOpt);
    bool err = false;
    const double p = CalcVaporPressure(CurSubstance.Ttp, VpEqNo, false, err);
    ASSERT_FALSE(err);
    // The box shows the pressure in single precision, so the double has to be narrowed before the
    // texts can match.
    EXPECT_EQ(box(3), Str(static_cast<float>(p)));
    editor().optpSL_Click(0);
    EXPECT_TRUE(PtpSourceOpt);
    // Compared as numbers, so that a different spelling of the same value passes.
    EXPECT_EQ(Val(box(3)), Val(stored));
}

// Once: a second showing closed the viewer and opened a new one, which lost the place of the
// first (filling the main window like the editor).
TEST_F(SubstanceEditorTest, SynonymButtonShowsTheListOfTheCasNumberOnce)
{
    SynonymListView shown;
    int showings = 0;
    // Keeps the view and counts the calls in locals, which is why the hook is emptied again right
    // after the click.
    ShowSynonymViewer = [&](const SynonymListView& view) {
        shown = view;
        ++showings;
    };
    editor().cmdSynonyme->click();
    ShowSynonymViewer = nullptr;
    EXPECT_NE(shown.header.find("CAS-RN: 74-82-8"), std::string::npos) << shown.header;
    EXPECT_GT(shown.lines, 0);
    EXPECT_EQ(showings, 1);
}

TEST_F(SubstanceEditorTest, JobackCountsMarkTheirGroupAndEnterMovesOn)
{
    // The task is read when the window is built, so it has to be set before the window is shown.
    JobackMode = 1;
    ShowJobackWindow();
    frmJOBACK* joback = LoadedJobackWindow();
    ASSERT_NE(joback, nullptr);
    EXPECT_EQ(joback->txtInkr[5]->text().toStdString(), " 0");
    // Any count other than zero marks the group. 0.4 would fail here if it were rounded to a whole
    // number first.
    joback->txtInkr[5]->setText(QStringLiteral("0.4"));
    EXPECT_TRUE(joback->lblInkr[5]->font().bold());
    joback->txtInkr[5]->setText(QStringLiteral("0"));
    EXPECT_FALSE(joback->lblInkr[5]->font().bold());
    EXPECT_EQ(joback->lblInkr[12]->text().toStdString(), ">C<"); // ring groups carry no ring mark
    joback->show();
    // hasFocus is true in the active window alone, so the window is activated before the focus is
    // set.
    QApplication::setActiveWindow(joback);
    joback->txtInkr[40]->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(joback->txtInkr[40], &enter);
    // Enter in box 40 leads back to box 0, so the boxes form a closed round.
    EXPECT_TRUE(joback->txtInkr[0]->hasFocus());
}

TEST_F(SubstanceEditorTest, JobackWindowIsBuiltAnewForAnotherTask)
{
    JobackMode = 0;
    ShowJobackWindow();
    ASSERT_NE(LoadedJobackWindow(), nullptr);
    // isVisibleTo asks whether the button would appear with its window, so the answer does not
    // depend on the window being on the screen.
    EXPECT_TRUE(LoadedJobackWindow()->cmdCalcBildung->isVisibleTo(LoadedJobackWindow()));
    JobackMode = 2;
    ShowJobackWindow();
    // Removes the window of the first task. The pointer is fetched again afterwards and must lead
    // to the new one.
    FlushDeletes();
    EXPECT_EQ(LoadedJobackWindow()->mode(), 2);
    EXPECT_EQ(LoadedJobackWindow()->windowTitle().toStdString(), "LYDERSEN/JOBACK Calculation of Critical Data");
    EXPECT_TRUE(LoadedJobackWindow()->cmdCalcCrit->isVisibleTo(LoadedJobackWindow()));
    EXPECT_FALSE(LoadedJobackWindow()->cmdCalcBildung->isVisibleTo(LoadedJobackWindow()));
}

} // namespace
