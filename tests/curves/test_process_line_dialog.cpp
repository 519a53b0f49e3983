// The process-line dialog driven as a user does: opened for each kind of line, typed into,
// its options, kappa list and buttons pressed, its messages answered. The fluid is the van
// der Waals fluid of curve_test_support.h (Tc 300 K, pc 5000 kPa, vc = 3/8 R Tc / pc); the
// 2D window is a recording stand-in filled into the hook table, which notes the request at
// each press of "Draw curve". Expected volumes come from the reduced van der Waals cubic
// solved by mpmath (tests/tools/process_line_reference.py).
#include "UserInput.h"
#include "calculation/test_batch_support.h"
#include "curve_test_support.h"
#include "curves/DiagramWindowServices.h"
#include "curves/StandardRanges.h"
#include "curves/ProcessLineRequest.h"
#include "curves/frmInputProzessLinien.h"
#include "engine/SharedProcedures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The request as it stood at the moment of a press. It has to be copied there, because the dialog
// puts the diagram type, curve kind and isoline values back once the line is drawn.
struct Press {
    int diagramType, curveKind;
    double curveParam;
    float isoT, isoP;
};

// Each test starts from the same request and the same hooks. The hooks write into members of the
// fixture, so tests can look at what the dialog asked of the 2D window after the dialog itself has
// gone.
class ProcessLineDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        curve_test::SetVanDerWaals();
        // Values other than zero, so that opening does not propose its own, and other than those
        // the tests type, so that it shows whether they come back after drawing.
        IsoT = 400;
        IsoP = 1000;
        IsoV = 1;
        RefT = 298.15f;
        ProcessLine = ProcessLineInfo{};
        PolytropeKappa = 0;
        PolytropeExponent = 1;
        PolytropeMode = 1;
        PolytropeAsCalc = false;
        LastLineEndT = LastLineEndP = 0;
        PolytropeEnd.fill(0);
        Diagram.DiagramType = 1; // p over v
        Diagram.CurveKind = 1;
        DiagramWindowHooks.graph2DLoaded = [] { return true; };
        // The hooks hold a pointer to this fixture object, so TearDown has to empty the table
        // before the object is destroyed.
        DiagramWindowHooks.pressDraw = [this] {
            presses.push_back({Diagram.DiagramType, Diagram.CurveKind, CurveParam, IsoT, IsoP});
        };
        DiagramWindowHooks.setParameterCaption = [this](const std::string& text) { caption = text; };
        DiagramWindowHooks.showParameterButton = [this] { parameterButtonShown = true; };
    }
    void TearDown() override
    {
        UnloadInputProzessLinien();
        // Widgets given to deleteLater() wait for an event loop, which a test does not run.
        // Sending the event here destroys them while the state they use is still in place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DiagramWindowHooks = DiagramWindowServices{};
        ProcessLine = ProcessLineInfo{};
        PolytropeKappa = 0;
        Diagram = DiagramInfo{};
        // The assignment inside the argument also sets the global volume unit back to 0, so one
        // test's reduced units do not reach the next.
        SetReducedUnits(VolumeUnit = 0, VolumeFactor, UnitLabels[0], UnitLabels[1], UnitLabels[2]);
    }

    // The Insert menu's process-line item `kind` (Active set, as the 2D window does).
    frmInputProzessLinien& open(int kind, bool active = true)
    {
        // Kind and Active have to be set before the dialog is shown, since it builds its title,
        // boxes and options from them on opening.
        ProcessLine.Kind = static_cast<uint8_t>(kind);
        ProcessLine.Active = active;
        frmInputProzessLinien& dialog = ShowInputProzessLinien();
        QCoreApplication::processEvents();
        return dialog;
    }
    // Types over the box's text; an empty text clears the box.
    static void type(frmInputProzessLinien& d, int box, const QString& text)
    {
        TypeInto(d.par[box], text);
        if (text.isEmpty())
            PressKey(Qt::Key_Delete);
    }
    // Types into par(0), par(1), ... in turn; "" leaves a box as it is.
    static void typeAll(frmInputProzessLinien& d, std::initializer_list<const char*> texts)
    {
        // The box number goes up for a skipped text too: {"350", "100", "", "1000"} fills boxes 0,
        // 1 and 3.
        int box = 0;
        for (const char* text : texts) {
            if (*text)
                type(d, box, QString::fromLatin1(text));
            ++box;
        }
    }
    static void click(QAbstractButton* button)
    {
        // Qt ignores click() on a disabled button, and the test would go on as if it had been
        // pressed. The assertion makes that a failure, though it returns only from this helper and
        // not from the test.
        ASSERT_TRUE(button->isVisibleTo(button->window()) && button->isEnabled()) << button->objectName().toStdString();
        button->click();
        QCoreApplication::processEvents();
    }
    bool dialogOpen() const { return LoadedInputProzessLinien() != nullptr; }
    // The one message shown, with the refusal's title.
    void expectRefusal(const std::string& text)
    {
        // Refused means one message, the dialog still open and no press so far, so this can only
        // be used before the first successful drawing. The messages are cleared at the end, which
        // lets a test correct its input and try again.
        ASSERT_EQ(ui.messages.size(), 1u) << text;
        EXPECT_EQ(ui.messages[0].text, text);
        EXPECT_EQ(ui.messages[0].title, "Execution not possible");
        EXPECT_TRUE(dialogOpen());
        EXPECT_TRUE(presses.empty());
        ui.messages.clear();
    }

    RecordingUi ui;
    std::vector<Press> presses;
    std::string caption;
    bool parameterButtonShown = false;
};

// IsoT is set to zero before opening, which makes the dialog propose the critical temperature. The
// line is given by T1 and a pressure range, so the box for T2 is disabled.
TEST_F(ProcessLineDialog, IsothermShowsItsInputsAndCyclesTheFocus)
{
    IsoT = 0;
    frmInputProzessLinien& d = open(1);
    EXPECT_EQ(IsoT, 300.0f); // a first opening proposes Tc
    EXPECT_EQ(d.windowTitle(), "Insert an isotherm");
    EXPECT_FALSE(d.par[2]->isEnabled());
    EXPECT_FALSE(d.lblPar[2]->isEnabled());
    EXPECT_TRUE(d.par[0]->font().bold());
    EXPECT_EQ(d.lblPar[0]->text(), " T1/ K = ");
    EXPECT_EQ(d.cmdVScalc->text(), "phase determination");
    EXPECT_FALSE(d.optHomoHetero[0]->isVisibleTo(&d));
    EXPECT_FALSE(d.optTp[0]->isVisibleTo(&d));
    EXPECT_EQ(ProcessLine.RangeVar, 0);
    EXPECT_EQ(Diagram.CurveKind, 0); // while the dialog is open

    type(d, 1, QStringLiteral("1,5"));
    EXPECT_EQ(d.par[1]->text(), "1.5");
    PressKey(Qt::Key_Return, QStringLiteral("\r"));
    // A disabled next box keeps the focus where it is, unlike a read-only one, which Enter passes
    // by.
    EXPECT_EQ(QApplication::focusWidget(), d.par[1]); // par(2) is disabled
    ClickInto(d.par[3]);
    PressKey(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), d.par[0]); // par(4) is hidden

    click(d.cmdClose);
    EXPECT_FALSE(dialogOpen());
    // Closing without drawing also puts the diagram's own curve kind back, which was 0 while the
    // dialog was open.
    EXPECT_EQ(Diagram.CurveKind, 1);
    EXPECT_FALSE(ProcessLine.Active);
}

// Phase starts at 0, and opening alone must move it to 1, because the option for 0 is disabled
// with this equation. The equation has to be chosen before the dialog is opened.
TEST_F(ProcessLineDialog, VirialEquationLeavesOnlyTheHomogeneousVapour)
{
    curve_test::SetVanDerWaals(11);
    ProcessLine.Phase = 0;
    frmInputProzessLinien& d = open(3);
    EXPECT_FALSE(d.optPhase[0]->isEnabled());
    EXPECT_TRUE(d.optPhase[1]->isChecked());
    EXPECT_FALSE(d.optHomoHetero[1]->isEnabled());
    EXPECT_TRUE(d.optHomoHetero[0]->isChecked());
    EXPECT_EQ(ProcessLine.Phase, 1);
}

// The options change the request, the title and the captions together. Going back to homogeneous
// gives its own title and not the one shown on opening.
TEST_F(ProcessLineDialog, HeterogeneousOptionRetitlesTheDialog)
{
    frmInputProzessLinien& d = open(4);
    EXPECT_EQ(d.windowTitle(), "Insert an isentrope (= adiabatic reversible)");
    click(d.optHomoHetero[1]);
    EXPECT_TRUE(ProcessLine.Hetero);
    EXPECT_EQ(d.windowTitle(), "Insert an isentrope in the heterogeneous region V - L");
    EXPECT_EQ(d.fraAnf->title(), "initial point (1st tie line)");
    EXPECT_EQ(d.fraEnd->title(), "end point (last tie line)");
    EXPECT_EQ(d.optPhase[1]->text(), "V-saturation");
    EXPECT_TRUE(d.optHomoHetero[1]->font().bold());
    click(d.optHomoHetero[0]);
    EXPECT_EQ(d.windowTitle(), "Insert an isentrope, homogeneous");
    EXPECT_FALSE(ProcessLine.Hetero);
}

// Option index and RangeVar run opposite ways: option 0 is the temperature range (RangeVar 1) and
// locks p2, option 1 the pressure range (RangeVar 0) and locks T2.
TEST_F(ProcessLineDialog, RangeOptionsLockTheOtherEnd)
{
    ProcessLine.RangeVar = 1;
    frmInputProzessLinien& d = open(3);
    EXPECT_TRUE(d.optTp[0]->isChecked());
    EXPECT_TRUE(d.par[3]->isReadOnly());
    click(d.optTp[1]);
    EXPECT_EQ(ProcessLine.RangeVar, 0);
    EXPECT_TRUE(d.par[2]->isReadOnly());
    EXPECT_FALSE(d.par[3]->isReadOnly());
    EXPECT_FALSE(d.lblPar[2]->isEnabled());

    // Enter in p1 passes the locked T2 by: the next value typed lands in p2.
    type(d, 1, QStringLiteral("100"));
    PressKey(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), d.par[3]);
}

// One number describes this line, so the second box of the initial point is used for eta(V), and
// the first box and the whole end point are hidden.
TEST_F(ProcessLineDialog, ConstantVapourFractionAsksOnlyTheFraction)
{
    frmInputProzessLinien& d = open(8, false);
    EXPECT_EQ(d.windowTitle(), "Insert a line of constant vapor fraction eta(V)");
    EXPECT_EQ(d.fraAnf->title(), "Specification eta(V)");
    EXPECT_EQ(d.lblPar[1]->text(), "eta(V) = ");
    EXPECT_FALSE(d.par[0]->isVisibleTo(&d));
    EXPECT_FALSE(d.fraEnd->isVisibleTo(&d));
    EXPECT_EQ(d.Label5->text(), "  Vapor fraction (0 <= eta(V) <= 1)");
}

// ---- Kappa list ----

class KappaList : public ProcessLineDialog {
protected:
    frmInputProzessLinien& openPolytrope()
    {
        frmInputProzessLinien& d = open(6);
        EXPECT_TRUE(d.cmbKappa->isVisibleTo(&d));
        EXPECT_EQ(d.cmdDrawPL->text(), "Draw");
        return d;
    }
    // The user picks entry `index` of the list with the keyboard.
    static void choose(frmInputProzessLinien& d, int index)
    {
        ClickInto(d.cmbKappa);
        // Qt reports an entry as picked only when the user acts, not on setCurrentIndex(). The
        // list is therefore put on the other entry first, and the arrow key then makes the move:
        // for index 0 from 1 with Up, for index 1 from 0 with Down.
        d.cmbKappa->setCurrentIndex(index == 0 ? 1 : 0);
        PressKey(index == 0 ? Qt::Key_Up : Qt::Key_Down);
        QCoreApplication::processEvents();
    }
};

// The first entry takes up the temperature while it is typed, the second one names the reference
// temperature.
TEST_F(KappaList, EntriesFollowTheInitialTemperature)
{
    frmInputProzessLinien& d = openPolytrope();
    type(d, 0, QStringLiteral("350"));
    ASSERT_EQ(d.cmbKappa->count(), 2);
    EXPECT_EQ(d.cmbKappa->itemText(0), "from T1 =  350 calculated");
    EXPECT_EQ(d.cmbKappa->itemText(1), "from T(ref) =  298.15 calculated");
}

// The heat capacity is set, so the empty T1 is the only thing missing. The text of the chosen
// entry must not stay in the box, where a kappa is expected.
TEST_F(KappaList, FirstEntryNeedsATemperature)
{
    batch_test::SetConstantCp(29.1f);
    frmInputProzessLinien& d = openPolytrope();
    d.par[0]->clear();
    choose(d, 0);
    expectRefusal("not yet a valid temperature T1 available");
    EXPECT_EQ(d.cmbKappa->currentText(), "");
}

TEST_F(KappaList, ConstantHeatCapacityGivesKappa)
{
    batch_test::SetConstantCp(29.1f); // kJ/(kmol K): kappa = 29.1 / (29.1 - 8.31451)
    frmInputProzessLinien& d = openPolytrope();
    type(d, 0, QStringLiteral("300"));
    choose(d, 0);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(d.cmbKappa->currentText(), " 1.400015");
    EXPECT_NEAR(PolytropeKappa, 1.400015, 1e-6);
    choose(d, 1); // at T(ref) the same constant cp
    EXPECT_EQ(d.cmbKappa->currentText(), " 1.400015");
}

// kappa = cp / (cp - R) has no use at these values: cp = 0 gives 0, cp = R divides by zero, and cp
// = 5 gives 5 / -3.31451 = -1.51. No kappa may be stored from them.
TEST_F(KappaList, HeatCapacityNotAboveRIsRefused)
{
    for (const float cp : {0.0f, 8.31451f, 5.0f}) {
        batch_test::SetConstantCp(cp);
        frmInputProzessLinien& d = openPolytrope();
        type(d, 0, QStringLiteral("300"));
        choose(d, 0);
        expectRefusal("kappa = cp/cV not available: cp(idGas) at this temperature is not greater than R");
        EXPECT_EQ(d.cmbKappa->currentText(), "") << cp;
        EXPECT_LT(PolytropeKappa, 1e-6) << cp;
    }
}

// The number is taken over as the text changes, with the comma read as a decimal point; no key or
// button is needed.
TEST_F(KappaList, TypedKappaIsTakenWithAComma)
{
    frmInputProzessLinien& d = openPolytrope();
    ClickInto(d.cmbKappa);
    d.cmbKappa->setEditText(QStringLiteral("1,3"));
    EXPECT_DOUBLE_EQ(PolytropeKappa, 1.3);
}

// ---- Refusals of "Draw" ----

TEST_F(ProcessLineDialog, VapourFractionOutsideZeroToOneIsRefused)
{
    Diagram.DiagramType = 183;
    frmInputProzessLinien& d = open(8, false);
    type(d, 1, QStringLiteral("1.5"));
    click(d.cmdDrawPL);
    expectRefusal("Input not valid");
    EXPECT_EQ(d.par[1]->text(), "1.5");
}

// The fraction 0 is replaced by 1e-35, so the curve parameter is small but not zero. At the press
// the request is type 99 and kind 5; afterwards the diagram has its own 183 and 3 again.
TEST_F(ProcessLineDialog, VapourFractionZeroBecomesTiny)
{
    Diagram.DiagramType = 183;
    Diagram.CurveKind = 3;
    frmInputProzessLinien& d = open(8, false);
    type(d, 1, QStringLiteral("0"));
    click(d.cmdDrawPL);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].diagramType, 99);
    EXPECT_EQ(presses[0].curveKind, 5);
    EXPECT_FLOAT_EQ(static_cast<float>(presses[0].curveParam), 1e-35f);
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(Diagram.DiagramType, 183);
    EXPECT_EQ(Diagram.CurveKind, 3);
}

// A fraction typed without a leading zero is read as 0.25 and reaches the window unchanged.
TEST_F(ProcessLineDialog, IsohygricLineTakesTheCoexistenceCodeOfTheDiagram)
{
    Diagram.DiagramType = 183;
    frmInputProzessLinien& d = open(8, false);
    type(d, 1, QStringLiteral(".25"));
    click(d.cmdDrawPL);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].diagramType, 99);
    EXPECT_DOUBLE_EQ(presses[0].curveParam, 0.25);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ProcessLineDialog, IsohygricLineIsRefusedWhereTheDiagramHasNone)
{
    Diagram.DiagramType = 14;
    frmInputProzessLinien& d = open(8, false);
    type(d, 1, QStringLiteral("0"));
    click(d.cmdDrawPL);
    expectRefusal("Isohygrics are not available in this diagram");
    EXPECT_EQ(d.par[1]->text(), "1E-35"); // the zero replaced before the refusal
    EXPECT_EQ(Diagram.DiagramType, 14);
}

// The points (1, 2) and (1, 2) give no line. After the refusal the same dialog still holds the
// other inputs, so changing x2 to 3 is enough to draw it.
TEST_F(ProcessLineDialog, StraightLineBetweenEqualPointsIsRefused)
{
    frmInputProzessLinien& d = open(0);
    typeAll(d, {"1", "2", "1", "2"});
    click(d.cmdDrawPL);
    expectRefusal("Input not valid");
    type(d, 2, QStringLiteral("3"));
    click(d.cmdDrawPL);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].diagramType, 201);
    EXPECT_FLOAT_EQ(ProcessLine.X2, 3);
}

// One row of the table: rangeVar is 1 for a temperature range and 0 for a pressure range, and the
// inputs stand in the order of the boxes, T1, p1, T2, p2.
struct RefusalCase {
    const char* name;
    int kind;
    int rangeVar;
    bool hetero;
    std::array<const char*, 4> inputs;
    std::string message;
};

// Joins the dialog's fixture with the table, so each row runs as a test of its own with a fresh
// SetUp.
class Refusals : public ProcessLineDialog, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, KeepTheDialogOpenWithTheInputs)
{
    const RefusalCase& c = GetParam();
    // Set before opening, as the dialog picks its range option and the locked box from it.
    ProcessLine.RangeVar = static_cast<int16_t>(c.rangeVar);
    frmInputProzessLinien& d = open(c.kind);
    if (c.hetero)
        click(d.optHomoHetero[1]);
    // The box locked by the range choice is left out, so its entry in the table, always "0", is
    // never typed.
    for (int i = 0; i < 4; ++i)
        if (!d.par[i]->isReadOnly() && d.par[i]->isEnabled())
            type(d, i, QString::fromLatin1(c.inputs[i]));
    click(d.cmdDrawPL);
    expectRefusal(c.message);
    EXPECT_EQ(d.par[0]->text(), QString::fromLatin1(c.inputs[0]));
    // A refusal must leave the diagram's own type in place and not the code of the line.
    EXPECT_EQ(Diagram.DiagramType, 1);
}

// The limits are passed by the smallest step: 5001 against pc = 5000 kPa and 301 against Tc = 300
// K. In TieLinesStartingAboveTc both temperatures are too high, and the initial one is reported.
// The empty range runs from 100 to 100 kPa.
const RefusalCase RefusalCases[] = {
    {"IsochoreOverAnEmptyRange", 3, 0, false, {"300", "100", "0", "100"}, "specification of the range is not valid "},
    {"TieLinesAbovePc", 4, 0, true, {"250", "2000", "0", "5001"},
     "pressure for the final tie line has to be p <= p(cr) =  5000 kPa"},
    {"TieLinesAboveTc", 4, 1, true, {"250", "2000", "301", "0"},
     "temperature for the final tie line has to be <= T(cr) =  300 K"},
    {"TieLinesStartingAboveTc", 5, 1, true, {"310", "2000", "301", "0"},
     "temperature for the initial tie line has to be <= T(cr) =  300 K"},
    {"NoFinalPressure", 1, 0, false, {"300", "100", "0", "0"}, "Input incomplete or not valid"},
    {"NoInitialPressure", 2, 1, false, {"300", "0", "400", "0"}, "specificated p and T have to be > 0"},
};

// Uses the name of the row in place of its index in the test's name. GoogleTest allows only
// letters, digits and underscores there, so the names have no blanks.
INSTANTIATE_TEST_SUITE_P(ProcessLineDialog, Refusals, ::testing::ValuesIn(RefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The saturation temperature of the last tie line is checked: without one the range would end
// at whatever the failed search returned.
TEST_F(ProcessLineDialog, TieLinesWithoutASaturationTemperatureAreRefused)
{
    // The request is filled in by hand and checked directly, without the dialog, since the failing
    // search is what matters here.
    EosNo = -1; // no equation of state: no saturation search
    ProcessLine.Kind = 4;
    ProcessLine.Hetero = true;
    ProcessLine.RangeVar = 0;
    ProcessLine.DiagramCode = 1;
    ProcessLine.T1 = 250;
    ProcessLine.P1 = 2000;
    ProcessLine.X2 = 0;
    ProcessLine.Y2 = 3000;
    ProcessLine.RangeTo = 3000;
    EXPECT_EQ(CheckProcessLineRequest(), "no saturation temperature found for the final pressure");
    // The start of the range is already the initial temperature, although the check fails at its
    // end.
    EXPECT_DOUBLE_EQ(ProcessLine.RangeFrom, 250);
}

// The inputs themselves are valid, so the refusal comes from the diagram type alone.
TEST_F(ProcessLineDialog, IsothermIntoADiagramWithoutAxesForStatesIsRefused)
{
    Diagram.DiagramType = 148;
    frmInputProzessLinien& d = open(1);
    typeAll(d, {"350", "100", "", "1000"});
    click(d.cmdDrawPL);
    expectRefusal("Process lines are not available in this diagram");
}

// Tie lines are stepped in temperature, so a range given in pressure has to be converted: the
// start is T1 = 250 K, and the final pressure gives its saturation temperature, 0.9 x 300 = 270 K.
TEST_F(ProcessLineDialog, TieLinesOverAPressureRangeRunBetweenTemperatures)
{
    frmInputProzessLinien& d = open(4);
    click(d.optHomoHetero[1]);
    click(d.optTp[1]);
    typeAll(d, {"250", "2000", "", "3234.99175936"}); // p(LV) at 0.9 Tc
    click(d.cmdDrawPL);
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].diagramType, 211);
    EXPECT_DOUBLE_EQ(ProcessLine.RangeFrom, 250);
    EXPECT_NEAR(ProcessLine.RangeTo, 270, 1e-3);
}

// The isotherm is drawn with IsoT = 350, as the press shows, but that is borrowed: afterwards the
// three isoline values, the diagram type and Active are back as they were.
TEST_F(ProcessLineDialog, IsothermIsDrawnAndTheDiagramRequestComesBack)
{
    frmInputProzessLinien& d = open(1);
    typeAll(d, {"350", "100", "", "4000"});
    click(d.cmdDrawPL);
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].diagramType, 202);
    EXPECT_FLOAT_EQ(presses[0].isoT, 350);
    EXPECT_DOUBLE_EQ(ProcessLine.RangeFrom, 100);
    EXPECT_DOUBLE_EQ(ProcessLine.RangeTo, 4000);
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(Diagram.DiagramType, 1);
    EXPECT_EQ(IsoT, 400);
    EXPECT_EQ(IsoP, 1000);
    EXPECT_EQ(IsoV, 1);
    EXPECT_FALSE(ProcessLine.Active);
}

// With n = 1 the exponent (n - 1) / n is 0, so T2 = T1 at any pressure, and a line from 300 K can
// never reach the 400 K asked for.
TEST_F(ProcessLineDialog, PolytropeWithExponentOneOverATemperatureRangeIsRefused)
{
    PolytropeKappa = 1.4;
    ProcessLine.RangeVar = 1;
    frmInputProzessLinien& d = open(6);
    typeAll(d, {"300", "100", "400", ""});
    type(d, 4, QStringLiteral("1"));
    click(d.cmdDrawPL);
    expectRefusal("The condition of polytropic exp. n = 1 (=> isotherm) is in\r\n"
                  "contradiction to your specification of \"T range\" ");
}

// The exponent is valid and the range complete, so the emptied kappa box is the only reason left
// for the refusal.
TEST_F(ProcessLineDialog, PolytropeWithoutKappaIsRefused)
{
    ProcessLine.RangeVar = 0;
    frmInputProzessLinien& d = open(6);
    typeAll(d, {"300", "100", "", "500"});
    type(d, 4, QStringLiteral("1.3"));
    d.cmbKappa->setEditText(QString());
    click(d.cmdDrawPL);
    expectRefusal("not yet a valid kappa available\r\n\r\nInput your value or click on the\r\n"
                  "ComboBox to apply one of the values offered.");
}

// Two messages are expected: the first comes from the link to the calculator, the second from the
// dialog. The dialog stays open, so the inputs are not lost.
TEST_F(ProcessLineDialog, FailedPolytropicRunDrawsNothing)
{
    PolytropeKappa = 1.4;
    ProcessLine.RangeVar = 0;
    ui.folder = "/nonexistent-folder"; // no calculator beside the program
    frmInputProzessLinien& d = open(6);
    typeAll(d, {"300", "100", "", "500"});
    type(d, 4, QStringLiteral("1.3"));
    click(d.cmdDrawPL);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, "Error - polytropic calculation");
    EXPECT_TRUE(dialogOpen());
    EXPECT_TRUE(presses.empty());
}

// ---- Parameter input of the h-s diagrams ----

TEST_F(ProcessLineDialog, ParameterInputInReducedUnitsStoresKelvinAndKilopascal)
{
    // Sets the scales to 1 / Tc and 1 / pc. The typed values are then turned back into kelvin and
    // kilopascal: 1.2 x 300 = 360 K, 0.1 x 5000 = 500 kPa and 0.9 x 5000 = 4500 kPa.
    VolumeUnit = 2;
    SetReducedUnits(VolumeUnit, VolumeFactor, UnitLabels[0], UnitLabels[1], UnitLabels[2]);
    ASSERT_FLOAT_EQ(ScaleT, 1.0f / 300);
    InitStandardBereich(StandardBereich);
    Diagram.DiagramType = 21;
    IsoT = 300;
    frmInputProzessLinien& d = open(7, false);
    EXPECT_EQ(d.windowTitle(), "Parameter Input");
    EXPECT_EQ(d.par[0]->text(), " 1");
    EXPECT_EQ(d.Label5->text(), "Note: Default temperature is T((red) = 1 ");
    EXPECT_EQ(Diagram.CurveKind, 1);
    EXPECT_TRUE(d.optTp[1]->isChecked());
    EXPECT_FALSE(d.optTp[1]->isEnabled());
    typeAll(d, {"1.2", ".1", "", ".9"});
    click(d.cmdDrawPL);
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].diagramType, 21); // the diagram's own curve
    EXPECT_FLOAT_EQ(presses[0].isoT, 360);
    EXPECT_FLOAT_EQ(IsoT, 360); // kept after the line
    EXPECT_NEAR(ProcessLine.RangeFrom, 500, 1e-3);
    EXPECT_NEAR(ProcessLine.RangeTo, 4500, 1e-3);
    EXPECT_TRUE(parameterButtonShown);
    // The caption gives kelvin even though the boxes work in reduced units.
    EXPECT_EQ(caption, "T =  360 K");
    EXPECT_FALSE(dialogOpen());
}

// Here the close button takes the inputs over instead of dropping them: the pressure, the
// temperature range and the caption are set, but nothing is drawn.
TEST_F(ProcessLineDialog, ParameterInputOfAnIsobarIsAppliedOnClosing)
{
    Diagram.DiagramType = 24;
    IsoP = 2000;
    frmInputProzessLinien& d = open(7, false);
    EXPECT_EQ(Diagram.CurveKind, 2);
    EXPECT_EQ(d.cmdClose->text(), "Apply\nand close");
    EXPECT_EQ(d.par[1]->text(), " 2000");
    EXPECT_TRUE(d.par[1]->font().bold());
    typeAll(d, {"250", "3000", "350", ""});
    click(d.cmdClose);
    EXPECT_FLOAT_EQ(IsoP, 3000);
    EXPECT_EQ(ProcessLine.RangeVar, 1);
    EXPECT_DOUBLE_EQ(ProcessLine.RangeFrom, 250);
    EXPECT_DOUBLE_EQ(ProcessLine.RangeTo, 350);
    EXPECT_EQ(caption, "p =  3000 kPa");
    EXPECT_TRUE(presses.empty());
}

// ---- Initial state ----

class InitialState : public ProcessLineDialog {
protected:
    // Types a state, presses the calculation button and returns what it shows. A second call in
    // the same test goes on with the open dialog and ignores `kind`, so the earlier text is still
    // there to compare with.
    QString readOut(int kind, const char* T, const char* p)
    {
        frmInputProzessLinien& d = dialog ? *dialog : open(kind);
        dialog = &d;
        type(d, 0, QString::fromLatin1(T));
        type(d, 1, QString::fromLatin1(p));
        click(d.cmdVScalc);
        return d.txtVSCalc->toPlainText();
    }
    frmInputProzessLinien* dialog = nullptr;
};

// vc = 3/8 x 8.31451 x 300 / 5000 = 0.18707648, shown with seven digits and without the leading
// zero.
TEST_F(InitialState, CriticalPointShowsTheCriticalVolume)
{
    EXPECT_EQ(readOut(3, "300", "5000"), " v =  .1870765 m^3/kmol\n\ncritical point");
}

TEST_F(InitialState, SupercriticalStateHasNoLeadingBlanks)
{
    // v of the reduced cubic at 1.2 Tc, 1.2 pc: 1.927113 vc
    EXPECT_EQ(readOut(3, "360", "6000"), " v =  .3605176 m^3/kmol\n\nsupercritical (L = V)");
}

TEST_F(InitialState, TwoPhaseStateListsBothVolumes)
{
    // 0.9 Tc at the equal-area pressure: v' = 0.6034019 vc, v'' = 2.348842 vc
    const QStringList lines = readOut(3, "270", "3234.99175936").split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral(" v(L) = ")) && lines[0].endsWith(QStringLiteral(" m^3/kmol")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral(" v(V) = ")) && lines[1].endsWith(QStringLiteral(" m^3/kmol")));
    // The prefix " v(L) = " is 8 characters long, and the number after it starts with a blank.
    // Field 0 of the rest is therefore empty, and the number is field 1.
    EXPECT_NEAR(lines[0].mid(8).section(QLatin1Char(' '), 1, 1).toDouble(), 0.1128823, 2e-6);
    EXPECT_NEAR(lines[1].mid(8).section(QLatin1Char(' '), 1, 1).toDouble(), 0.4394132, 2e-6);
    EXPECT_EQ(lines[2], " heterogen. L + V");
}

// The state found decides the option: Phase starts at 0, and reading out a vapour state checks
// option 1 and disables the other, which does not exist at this state.
TEST_F(InitialState, VapourSelectsTheVapourOption)
{
    ProcessLine.Phase = 0;
    const QString text = readOut(3, "250", "100");
    EXPECT_TRUE(text.endsWith(" V-phase")) << text.toStdString();
    EXPECT_TRUE(dialog->optPhase[1]->isChecked());
    EXPECT_FALSE(dialog->optPhase[0]->isEnabled());
}

// An isotherm needs no volume at its initial point, so the same state as in the supercritical test
// above shows its phase alone.
TEST_F(InitialState, IsothermNamesThePhaseOnly)
{
    EXPECT_EQ(readOut(1, "360", "6000"), "\n    supercritical (L = V)");
}

// The first call leaves a valid text. With the pressure emptied, the button must neither clear
// that text nor show an error.
TEST_F(InitialState, EmptyPressureChangesNothing)
{
    readOut(1, "300", "100");
    const QString before = dialog->txtVSCalc->toPlainText();
    EXPECT_EQ(readOut(1, "300", ""), before);
}

// The error is marked by colour as well as by the word, so the style sheet is checked for red.
TEST_F(InitialState, UnsolvableStateIsAnError)
{
    EXPECT_EQ(readOut(3, "300", "1E30"), "ERROR");
    EXPECT_TRUE(dialog->txtVSCalc->styleSheet().contains(QStringLiteral("255, 0, 0")));
}

TEST_F(InitialState, FailedCaloricFunctionsAreAnError)
{
    // The state is solved, but the ambient state of its exergies is not.
    batch_test::SetConstantCp(29.1f);
    // TearDown does not reset the ambient pressure, so the test keeps the old value and puts it
    // back itself.
    const double ambientP = AmbientP;
    AmbientP = 1e30;
    EXPECT_EQ(readOut(4, "250", "100"), "ERROR");
    AmbientP = ambientP;
}

// An isentrope shows the entropy instead of the volume, and this needs the ideal-gas heat capacity
// set first. Only the unit and the phase are checked, not the number.
TEST_F(InitialState, EntropyOfTheVapour)
{
    batch_test::SetConstantCp(29.1f);
    const QString text = readOut(4, "250", "100");
    EXPECT_TRUE(text.startsWith(QStringLiteral(" s = "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(" kJ/(kmol K)\n\n V-phase"))) << text.toStdString();
}

} // namespace
