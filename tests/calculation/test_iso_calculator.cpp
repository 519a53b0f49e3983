// The iso calculator over the program's own target-state solver: an isentropic change of an
// ideal gas of constant heat capacity against p2 = p1 (T2/T1)^(cp/R), the failure line, the
// reset before any success, the given value under a decimal comma and refused input.
#include "CalculationWindowSupport.h"

#include "calculation/frmIsoCalc.h"
#include "calculation/frmParinput.h"
#include "calculation/frmQCalcOut.h"
#include "engine/NumberFormat.h"
#include "shell/SubsystemConnections.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

using calc_window_test::CalculationWindowTest;

constexpr double Cp = 29.1;                  // kJ/(kmol K)
constexpr double GasConstant = 8.314462618;  // kJ/(kmol K), CODATA 2018

// Fixture for an ideal gas whose cp does not vary with T, so that the expected pressures follow
// from a closed formula. The isoXxx windows are reached through the same clicks a user makes,
// which means the state variables hold a real calculation before a test begins.
class IsoCalculatorTest : public CalculationWindowTest {
protected:
    void SetUp() override
    {
        // SetUp overrides the base version, and gtest calls only the override, so the base part
        // has to be called here.
        CalculationWindowTest::SetUp();
        ConnectCalculationServices();
        batch_test::SelectIdealGas();
        batch_test::SetConstantCp(static_cast<float>(Cp));
        // These selections are the ones the first test finds checked: optIsoTp[0], with T given
        // and p sought, and OptIsoFu[2], with the entropy held.
        IsoCalcInput = 0;
        IsoCalcFunction = 2;
    }

    // Thermodynamic functions by direct input at T and p, then the iso calculator from the
    // result window.
    frmIsoCalc& open(const QString& T, const QString& p)
    {
        // Both modes are set before the input window is shown and its OK button starts the
        // calculation.
        CalcType = 8;
        ParInputMode = 108;
        frmParinput& input = ShowDirectInput();
        TypeInto(input.par[0], T);
        TypeInto(input.par[1], p);
        input.cmdParameter_OK->click();
        frmQCalcOut* result = LoadedResultWindow();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so
        // need a void function.
        EXPECT_NE(result, nullptr);
        EXPECT_TRUE(result->cmdIsoCalc->isEnabled());
        result->cmdIsoCalc->click();
        frmIsoCalc* iso = LoadedIsoCalculator();
        EXPECT_NE(iso, nullptr);
        return *iso;
    }

    // Checks that the box begins with the label, then reads the number behind it: for the label
    // "p/kPa =" only the part after the equals sign goes to Val. A wrong label is reported as a
    // failure, but the rest is still parsed.
    static double Shown(const QLineEdit* box, const QString& label)
    {
        const QString text = box->text();
        EXPECT_TRUE(text.startsWith(label)) << text.toStdString();
        return Val(text.mid(label.size()).toStdString());
    }
};

TEST_F(IsoCalculatorTest, IsentropicPressureOfAnIdealGas)
{
    frmIsoCalc& iso = open(QStringLiteral("300"), QStringLiteral("100"));
    EXPECT_TRUE(iso.optIsoTp[0]->isChecked());
    EXPECT_TRUE(iso.OptIsoFu[2]->isChecked());
    EXPECT_TRUE(iso.optIsoPhase[1]->isChecked());
    EXPECT_FALSE(iso.optIsoPhase[0]->isEnabled()); // a gas has no liquid
    EXPECT_EQ(iso.Label1->text(), "  T/K =");
    // Numbers the program writes into these boxes keep a leading blank, hence " 300" and not
    // "300".
    EXPECT_EQ(iso.txtTpVorgabe->text(), " 300");

    TypeInto(iso.txtTpVorgabe, QStringLiteral("400"));
    iso.cmdCalc->click();
    // With cp/R = 29.1/8.314462618 = 3.49993, the pressure is 100 * (4/3)^3.49993 = 273.70 kPa.
    const double expected = 100 * std::pow(400.0 / 300.0, Cp / GasConstant);
    EXPECT_NEAR(Shown(iso.txtTpCalc, QStringLiteral("p/kPa =")), expected, 0.05);
    // Ties the formula to a hand value, so a changed constant cannot silently move the
    // expectation.
    EXPECT_NEAR(expected, 273.70, 0.01);
    const frmParinput* input = LoadedDirectInput();
    ASSERT_NE(input, nullptr);
    // A successful search also writes its state back to the direct input: T as given, p as found.
    EXPECT_EQ(input->par[0]->text(), " 400");
    EXPECT_NEAR(Val(input->par[1]->text().toStdString()), expected, 0.05);
}

TEST_F(IsoCalculatorTest, EnthalpyAtAnotherTemperatureHasNoSolution)
{
    frmIsoCalc& iso = open(QStringLiteral("300"), QStringLiteral("100"));
    iso.OptIsoFu[1]->click();
    // The caption of the fixed value has to follow the chosen function before the calculation
    // starts.
    EXPECT_EQ(iso.lblFuConst->text(), "H  = ");
    TypeInto(iso.txtTpVorgabe, QStringLiteral("400"));
    iso.cmdCalc->click();
    EXPECT_EQ(iso.txtTpCalc->text(), "No solution found");
}

// The enthalpy of an ideal gas does not depend on p: at 400 K no pressure has the enthalpy of
// 300 K. The search's last attempt is no result: the report, the state values, row 0 and the
// direct input show the state of 300 K and 100 kPa as before the search.
TEST_F(IsoCalculatorTest, FailedSearchLeavesTheStateItStartedFrom)
{
    frmIsoCalc& iso = open(QStringLiteral("300"), QStringLiteral("100"));
    // Report and entropy are taken before the search, while they still belong to 300 K and 100
    // kPa.
    const QString report = LoadedResultWindow()->Liste->toPlainText();
    const double entropy = StateValues[Slot::VapourFirst + 2];
    ClickInto(iso.OptIsoFu[1]); // Enthalpy H
    TypeInto(iso.txtTpVorgabe, QStringLiteral("400"));
    ClickInto(iso.cmdCalc);
    ASSERT_EQ(iso.txtTpCalc->text(), "No solution found");
    EXPECT_EQ(ExpData[0].T, 300);
    EXPECT_EQ(ExpData[0].P, 100);
    EXPECT_EQ(StateValues[Slot::T], 300);
    EXPECT_EQ(StateValues[Slot::P], 100);
    // Compared exactly, without a tolerance: the entropy must be the very number from before the
    // search.
    EXPECT_EQ(StateValues[Slot::VapourFirst + 2], entropy);
    EXPECT_EQ(LoadedResultWindow()->Liste->toPlainText(), report);
    EXPECT_EQ(LoadedDirectInput()->par[0]->text(), " 300");
    EXPECT_EQ(LoadedDirectInput()->par[1]->text(), " 100");
}

TEST_F(IsoCalculatorTest, ResetBeforeASuccessChangesNothing)
{
    frmIsoCalc& iso = open(QStringLiteral("300"), QStringLiteral("100"));
    // The line as it stands after opening; with no success to return to, the reset must leave it
    // alone.
    const QString line = iso.txtTpCalc->text();
    iso.cmdReset->click();
    EXPECT_EQ(iso.txtTpCalc->text(), line);
    EXPECT_EQ(ExpData[0].T, 300);
    EXPECT_EQ(ExpData[0].P, 100);
}

TEST_F(IsoCalculatorTest, ResetReturnsToTheLastSuccess)
{
    frmIsoCalc& iso = open(QStringLiteral("300"), QStringLiteral("100"));
    TypeInto(iso.txtTpVorgabe, QStringLiteral("400"));
    iso.cmdCalc->click();
    const double found = ExpData[0].P;
    // The state and the given value are moved away from the solution on purpose. Without this, a
    // reset that did nothing would pass as well.
    ExpData[0].T = 350;
    ExpData[0].P = 50;
    TypeInto(iso.txtTpVorgabe, QStringLiteral("350"));
    iso.cmdReset->click();
    EXPECT_EQ(iso.txtTpVorgabe->text(), " 400");
    EXPECT_NEAR(ExpData[0].T, 400, 1e-3);
    EXPECT_NEAR(ExpData[0].P, found, 0.05);
    EXPECT_NEAR(Shown(iso.txtTpCalc, QStringLiteral("p/kPa =")), found, 0.05);
    EXPECT_NEAR(Val(LoadedDirectInput()->par[1]->text().toStdString()), found, 0.05);
}

TEST_F(IsoCalculatorTest, GivenValueKeepsItsDecimalsUnderADecimalComma)
{
    // Set before the windows open, so that their first texts are already written under the comma.
    ui.separator = ',';
    frmIsoCalc& iso = open(QStringLiteral("300.5"), QStringLiteral("100"));
    // Switching to p and back makes the window write the given T anew. A fraction lost on the way
    // would leave 300 instead of 300.5.
    iso.optIsoTp[1]->click();
    EXPECT_EQ(iso.Label1->text(), "p/kPa =");
    EXPECT_EQ(iso.txtTpCalc->text(), "T/K =");
    iso.optIsoTp[0]->click();
    EXPECT_EQ(iso.txtTpVorgabe->text(), " 300.5");
    iso.cmdCalc->click();
    // 300.5 is exact in binary, so equality is fair. At the starting temperature the isentropic
    // pressure is the starting pressure, 100 kPa.
    EXPECT_EQ(ExpData[0].T, 300.5);
    EXPECT_NEAR(Shown(iso.txtTpCalc, QStringLiteral("p/kPa =")), 100, 0.01);
}

TEST_F(IsoCalculatorTest, PastedTextIsRefusedWithoutCalculating)
{
    frmIsoCalc& iso = open(QStringLiteral("300"), QStringLiteral("100"));
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    ClickInto(iso.txtTpVorgabe);
    // Select all, then paste. The texts \x01 and \x16 are the control characters that belong to
    // Ctrl+A and Ctrl+V.
    PressKey(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    PressKey(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    ASSERT_EQ(iso.txtTpVorgabe->text(), "abc");
    iso.cmdCalc->click();
    EXPECT_EQ(iso.txtTpCalc->text(), "No solution found");
    ASSERT_FALSE(ui.messages.empty()) << "the refusal says why";
    EXPECT_EQ(ui.messages.back().text, "no valid input: T/K = abc\r\nT/K must be greater than 0.");
    // The refused box gets the focus back, and the checks below show that the state was not
    // touched.
    EXPECT_EQ(QApplication::focusWidget(), iso.txtTpVorgabe);
    EXPECT_EQ(ExpData[0].T, 300);
    EXPECT_EQ(ExpData[0].P, 100);
}

TEST_F(IsoCalculatorTest, TypedFixedValueOverridesTheState)
{
    frmIsoCalc& iso = open(QStringLiteral("300"), QStringLiteral("100"));
    const double entropy = iso.fixedValue();
    // The window's value may differ from the state by a relative 1e-3; the added 1e-3 keeps the
    // bound usable for an entropy near 0.
    EXPECT_NEAR(entropy, StateValues[Slot::VapourFirst + 2], 1e-3 * std::fabs(entropy) + 1e-3);
    TypeInto(iso.txtFuConst, QStringLiteral("12.5"));
    EXPECT_EQ(iso.fixedValue(), 12.5);
}

TEST_F(IsoCalculatorTest, MissingGivenValueRefusesToOpen)
{
    CalcType = 8;
    ParInputMode = 108;
    frmParinput& input = ShowDirectInput();
    TypeInto(input.par[0], QStringLiteral("300"));
    TypeInto(input.par[1], QStringLiteral("100"));
    input.cmdParameter_OK->click();
    // The pressure is cleared only after the calculation, so the result window is still open and
    // its button can be clicked with p = 0.
    TypeInto(input.par[1], QStringLiteral("0"));
    LoadedResultWindow()->cmdIsoCalc->click();
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, "not yet a T|p value available!");
    EXPECT_EQ(LoadedIsoCalculator(), nullptr);
}

} // namespace
