// The direct-input dialog: the fields of each mode, density or volume input, the tank by
// mass or amount, what "Calculate" stores and runs, and the inputs it refuses.
#include "CalculationWindowSupport.h"

#include "calculation/frmKessel.h"
#include "calculation/frmParinput.h"
#include "calculation/frmQCalcOut.h"
#include "engine/NumberFormat.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using calc_window_test::CalculationWindowTest;

// The tests type into the dialog's boxes and then look at what reached the global records: ExpData
// row 0 for a state, the Tank variables for a tank and RefPoint for a reference point.
class DirectInputTest : public CalculationWindowTest {
protected:
    // The mode selects what the boxes mean. With 100 plus the type they are T, p, density or
    // volume, and liquid density; with 33 they are tank volume, mass, amount and T; with 4 they
    // are the reference point's T, p, liquid and vapour density.
    frmParinput& open(int calcType, int mode)
    {
        CalcType = calcType;
        ParInputMode = mode;
        return ShowDirectInput();
    }
    static QString Field(const frmParinput& dialog, int i) { return dialog.par[i]->text(); }
    static bool Shown(const QWidget* w) { return w->isVisibleTo(w->window()); }
    // The last message refused the value of a box, naming it as "<box> = <value>" or
    // "<box> is empty", and said the rule.
    ::testing::AssertionResult refused(const std::string& boxAndValue, const std::string& rule = "must be greater than 0")
    {
        // Calling back() on an empty list is undefined, so this case has to be handled first.
        if (ui.messages.empty())
            return ::testing::AssertionFailure() << "no message";
        const auto& m = ui.messages.back();
        // The name of the box ends at the first blank: "p/kPa = -50" gives "p/kPa" and "n/kmol is
        // empty" gives "n/kmol".
        const std::string box = boxAndValue.substr(0, boxAndValue.find_first_of(" "));
        // rfind with position 0 tests only the start of the text. The line break after the value
        // keeps "T/K = -5" from matching a message about -50.
        if (m.title != "Execution not possible" || m.text.rfind("no valid input: " + boxAndValue + "\r\n", 0) != 0 ||
            m.text.find(box + " " + rule) == std::string::npos)
            return ::testing::AssertionFailure() << m.title << ": " << m.text;
        return ::testing::AssertionSuccess();
    }
};

TEST_F(DirectInputTest, DensityFieldSwitchesToTheMolarVolume)
{
    CurSubstance.M = 18;
    frmParinput& dialog = open(1, 101);
    EXPECT_EQ(dialog.windowTitle(), "Input \"Direct calculation\" ");
    EXPECT_EQ(dialog.cmdParameter_OK->text(), "&Calculate");
    EXPECT_TRUE(Shown(dialog.par[0]));
    EXPECT_FALSE(Shown(dialog.par[1]));
    EXPECT_TRUE(Shown(dialog.par[2]));
    EXPECT_TRUE(Shown(dialog.fraRhoVInput));
    EXPECT_EQ(dialog.Bz[2]->text(), " rho/kg/m^3 = ");

    TypeInto(dialog.par[2], "500");
    // The switch converts the number already typed: M / rho = 18 / 500 = 0.036 m^3/kmol. It is
    // shown with a blank for the sign and without the leading zero.
    dialog.optRhoV[1]->click();
    EXPECT_TRUE(ParInputRhoV);
    EXPECT_EQ(Field(dialog, 2), " .036");
    EXPECT_EQ(dialog.Bz[2]->text(), " V/m^3/kmol = ");

    TypeInto(dialog.par[0], "300");
    dialog.cmdParameter_OK->click();
    // The record keeps a density even while the box shows a volume, so 0.036 goes back as 18 /
    // 0.036 = 500. The tolerance allows for single precision.
    EXPECT_NEAR(ExpData[0].RhoV, 500, 1e-3);
    EXPECT_EQ(ExpData[0].T, 300);
    EXPECT_NE(LoadedResultWindow(), nullptr);
    // PhaseNoResult marks a row without a result, so any other phase shows that the calculation
    // has run.
    EXPECT_NE(ResultRows[0].Phase, PhaseNoResult);
    EXPECT_EQ(LoadedResultWindow()->Liste->toPlainText(), ReportText());
}

TEST_F(DirectInputTest, TypedVolumeIsStoredAsDensity)
{
    CurSubstance.M = 40;
    VolumeUnit = 1; // specific volume: factor 1 / M
    VolumeFactor = 1.0 / 40;
    // The flag is set before opening, so the box starts as a volume and its label names the unit
    // chosen by VolumeUnit.
    ParInputRhoV = true;
    frmParinput& dialog = open(13, 113);
    EXPECT_EQ(dialog.Bz[2]->text(), "  V/m^3/kg  = ");
    TypeInto(dialog.par[1], "1000");
    TypeInto(dialog.par[2], "0.05");
    dialog.cmdParameter_OK->click();
    // rho = M VolumeFactor / v = 1 / 0.05
    EXPECT_NEAR(ExpData[0].RhoV, 20, 1e-4);
    EXPECT_EQ(ExpData[0].P, 1000);
}

TEST_F(DirectInputTest, EnterCyclesThroughTheVisibleFields)
{
    frmParinput& dialog = open(1, 101);
    // Type 1 shows only boxes 0 and 2. Enter therefore skips the hidden ones and wraps from the
    // last visible box to the first.
    ClickInto(dialog.par[2]);
    PressKey(Qt::Key_Return, "\r");
    EXPECT_EQ(QApplication::focusWidget(), dialog.par[0]);
    PressKey(Qt::Key_Return, "\r");
    EXPECT_EQ(QApplication::focusWidget(), dialog.par[2]);
}

TEST_F(DirectInputTest, FieldsOfEachType)
{
    struct Case {
        int type;
        std::array<bool, 4> fields;
    };
    // Each row names a type and which of the four boxes it shows, in the order T, p, density or
    // volume, liquid density.
    const Case cases[] = {
        {2, {true, false, false, true}}, {3, {true, true, false, false}}, {5, {false, true, false, false}},
        {11, {true, false, false, false}}, {13, {false, true, true, false}}, {19, {true, false, false, false}},
    };
    for (const Case& c : cases) {
        frmParinput& dialog = open(c.type, 100 + c.type);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Shown(dialog.par[i]), c.fields[static_cast<std::size_t>(i)]) << c.type << " field " << i;
        dialog.close();
    }
}

TEST_F(DirectInputTest, FewRowsMakeALowerDialog)
{
    // The heights are copied as numbers because the second call shows the dialog anew. Type 3 has
    // boxes for T and p, type 4 only for T.
    const int full = open(3, 103).height();
    const int compact = open(4, 104).height();
    EXPECT_EQ(full - compact, TwipsToPixels(1000, LoadedDirectInput()));
}

TEST_F(DirectInputTest, StateWithoutUsableValuesIsRefused)
{
    frmParinput& dialog = open(5, 105);
    TypeInto(dialog.par[1], "-50");
    dialog.cmdParameter_OK->click();
    EXPECT_TRUE(refused("p/kPa = -50"));
    // A refused value is not stored, so the row still holds its initial 0, and no result window
    // opens.
    EXPECT_EQ(ExpData[0].P, 0);
    EXPECT_EQ(LoadedResultWindow(), nullptr);
}

// No temperature, pressure, density, volume, mass or amount of a state, a tank or a reference
// point lies at or below zero: in every mode each typed box refuses such a value by its name
// although the other boxes hold good values, the typed values stay and the box gets the
// keyboard for the correction.
TEST_F(DirectInputTest, EveryTypedBoxRefusesAValueAtOrBelowZero)
{
    struct Case {
        int type, mode;
        bool volume; // the density box takes a volume
        // The label of each box as the message names it; an empty string means that the box takes
        // no input in this mode and is skipped. For the tank this is the amount, which is derived
        // from the mass.
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {1, 101, false, {"T/K", "", "rho/kg/m^3", ""}},
        {1, 101, true, {"T/K", "", "V/m^3/kmol", ""}},
        {2, 102, false, {"T/K", "", "", "rho(L)/kg/m^3"}},
        {3, 103, false, {"T/K", "p/kPa", "", ""}},
        {4, 104, false, {"T/K", "", "", ""}},
        {5, 105, false, {"", "p/kPa", "", ""}},
        {8, 108, false, {"T/K", "p/kPa", "", ""}},
        {11, 111, false, {"T/K", "", "", ""}},
        {13, 113, false, {"", "p/kPa", "rho/kg/m^3", ""}},
        {19, 119, false, {"T/K", "", "", ""}},
        {9, 33, false, {"V/m^3", "m/kg", "", "T/K"}},
        {4, 4, false, {"T/K", "p(LV)/kPa", "rho(L)/kg/m^3", "rho_V/kg/m^3"}},
    };
    for (const Case& c : cases) {
        for (std::size_t bad = 0; bad < 4; ++bad) {
            const std::string& box = c.boxes[bad];
            if (box.empty())
                continue;
            // 0 tests the limit itself, which is refused as well, and -5 a value below it.
            for (const char* value : {"0", "-5"}) {
                SCOPED_TRACE(testing::Message() << "mode " << c.mode << " type " << c.type << ", " << box << " = " << value);
                // This flag is global and outlives the dialog, so it is set for every case and not
                // only for the one that enters a volume.
                ParInputRhoV = c.volume;
                // All targets are emptied before each attempt; otherwise the checks for 0 below
                // could not tell an old value from one that was wrongly stored.
                ExpData[0] = ExpDataRec{};
                RefPoint = {};
                TankVolume = TankMass = TankTemperature = 0;
                ui.messages.clear();
                frmParinput& dialog = open(c.type, c.mode);
                // The other boxes get 300, a valid value for each of them, so that the refusal can
                // only come from the box under test.
                for (std::size_t i = 0; i < 4; ++i)
                    if (!c.boxes[i].empty())
                        TypeInto(dialog.par[i], i == bad ? value : "300");
                dialog.cmdParameter_OK->click();
                EXPECT_TRUE(refused(box + " = " + value));
                EXPECT_EQ(QApplication::focusWidget(), dialog.par[bad]);
                EXPECT_EQ(Field(dialog, static_cast<int>(bad)), value);
                // Nothing at all may be stored, not even the good values of the other boxes: the
                // input is taken as a whole or refused as a whole.
                EXPECT_EQ(ExpData[0].T, 0);
                EXPECT_EQ(ExpData[0].P, 0);
                EXPECT_EQ(RefPoint[0], 0);
                EXPECT_EQ(TankTemperature, 0);
                EXPECT_EQ(LoadedResultWindow(), nullptr);
                dialog.close();
            }
        }
    }
}

TEST_F(DirectInputTest, ValueBeyondSinglePrecisionIsRefused)
{
    frmParinput& dialog = open(3, 103);
    TypeInto(dialog.par[0], "300");
    // 1E39 is valid as a double but exceeds the largest single, 3.402823E+38, and the records are
    // kept in single precision.
    TypeInto(dialog.par[1], "1E39");
    dialog.cmdParameter_OK->click();
    EXPECT_TRUE(refused("p/kPa = 1E39", "must be at most 3.402823E+38"));
    // The temperature of 300 was valid, yet it is not stored either, because one refused box stops
    // the whole input.
    EXPECT_EQ(ExpData[0].T, 0);
    EXPECT_EQ(Field(dialog, 1), "1E39"); // what was typed stays
}

TEST_F(DirectInputTest, TankByAmountDerivesTheMass)
{
    CurSubstance.M = 44;
    GlobalCalculation = true;
    frmParinput& dialog = open(9, 33);
    EXPECT_EQ(dialog.windowTitle(), "Tank calculation (\"GLOBAL\")");
    EXPECT_EQ(dialog.cmdParameter_OK->text(), "Calculate");
    EXPECT_TRUE(Shown(dialog.Picture1));
    EXPECT_TRUE(Shown(dialog.fram_n));
    // The choice between mass and amount decides which box is typed and which one is derived; the
    // derived box becomes read-only.
    dialog.optm_n[1]->click();
    EXPECT_TRUE(TankInputByAmount);
    EXPECT_TRUE(dialog.par[1]->isReadOnly());
    EXPECT_FALSE(dialog.par[2]->isReadOnly());
    // The typed box lines up with the volume box, while the derived one is set 200 twips to the
    // right.
    EXPECT_EQ(dialog.par[2]->x(), dialog.par[0]->x());
    EXPECT_EQ(dialog.par[1]->x() - dialog.par[0]->x(), TwipsToPixels(200, &dialog));

    TypeInto(dialog.par[0], "1");
    TypeInto(dialog.par[2], "2");
    // The mass follows while typing, before "Calculate" is clicked: n M = 2 * 44 = 88 kg.
    EXPECT_EQ(Field(dialog, 1), " 88");
    TypeInto(dialog.par[3], "135");
    dialog.cmdParameter_OK->click();
    EXPECT_EQ(TankMass, 88);
    EXPECT_EQ(TankVolume, 1);
    EXPECT_EQ(TankTemperature, 135);
    EXPECT_NE(LoadedResultWindow(), nullptr);
    EXPECT_NE(LoadedTankView(), nullptr);
    EXPECT_TRUE(ui.isWindowLoaded("frmKessel"));
    // The pressure is not an input of the tank, so a positive value shows that the calculation
    // delivered one.
    EXPECT_GT(TankPressure, 0);
}

// The tank typed as a user does, each value followed by Enter: the derived quantity's box is
// locked, so Enter passes it by and every value typed lands in an input.
TEST_F(DirectInputTest, EnterPassesTheLockedTankBoxBy)
{
    CurSubstance.M = 50;
    GlobalCalculation = true;
    // typed and derived are box indices: box 1 is the mass and box 2 the amount, and they swap
    // roles with byAmount.
    struct Case {
        bool byAmount;
        int typed, derived; // fields
        const char* derivedText;
    };
    // With M = 50 a typed mass of 250 kg gives 250 / 50 = 5 kmol, and a typed amount of 250 kmol
    // gives 250 * 50 = 12500 kg.
    for (const Case& c : {Case{false, 1, 2, " 5"}, Case{true, 2, 1, " 12500"}}) {
        SCOPED_TRACE(c.byAmount ? "by amount" : "by mass");
        TankInputByAmount = c.byAmount;
        frmParinput& dialog = open(9, 33);
        ClickInto(dialog.par[0]);
        // Three values serve four boxes, since the derived one is skipped: 1 is the volume, 250
        // the mass or amount and 300 the temperature.
        for (const char* value : {"1", "250", "300"}) {
            QWidget* box = QApplication::focusWidget();
            // Ctrl+A selects what the box already shows, so the typed digits replace it instead of
            // being added to it.
            PressKey(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
            for (QChar ch : QString::fromLatin1(value))
                PressKey(ch.unicode(), QString(ch));
            PressKey(Qt::Key_Return, "\r");
            EXPECT_NE(QApplication::focusWidget(), box) << "Enter left the focus in the box of " << value;
        }
        // After the temperature, Enter wraps around to the volume box.
        EXPECT_EQ(QApplication::focusWidget(), dialog.par[0]);
        EXPECT_EQ(Field(dialog, 0), "1");
        EXPECT_EQ(Field(dialog, c.typed), "250");
        EXPECT_EQ(Field(dialog, c.derived), c.derivedText);
        EXPECT_EQ(Field(dialog, 3), "300");
        dialog.close();
    }
}

TEST_F(DirectInputTest, FirstTankBeforeAnyResultWindowIsCalculated)
{
    // With no rows at all the calculation has to create row 0 by itself before it can write the
    // result.
    ResultRows.clear(); // no result window has been loaded in this run
    TankVolume = 1;
    TankMass = 100;
    TankTemperature = 135;
    // The stored tank values fill the boxes on opening, so "Calculate" can be clicked without
    // typing.
    frmParinput& dialog = open(9, 33);
    dialog.cmdParameter_OK->click();
    for (const auto& message : ui.messages)
        EXPECT_NE(message.title, "WARNING") << message.text;
    // at() throws if the row is still missing, so the test fails cleanly instead of reading past
    // the end.
    EXPECT_NE(ResultRows.at(0).Phase, PhaseNoResult);
    EXPECT_NE(LoadedTankView(), nullptr);
}

TEST_F(DirectInputTest, ReopenedTankByMassShowsTheAmount)
{
    CurSubstance.M = 40;
    TankVolume = 2;
    TankMass = 100;
    TankTemperature = 130;
    frmParinput& dialog = open(9, 33);
    EXPECT_EQ(Field(dialog, 0), " 2");
    EXPECT_EQ(Field(dialog, 1), " 100");
    // The amount is derived on opening: 100 kg / 40 kg/kmol = 2.5 kmol.
    EXPECT_EQ(Field(dialog, 2), " 2.5");
    EXPECT_EQ(Field(dialog, 3), " 130");
    dialog.close();

    // When the tank is reopened by amount, the stored mass of 100 is not carried over; mass and
    // amount both start at 0.
    TankInputByAmount = true;
    frmParinput& byAmount = open(9, 33);
    EXPECT_EQ(Field(byAmount, 1), " 0");
    EXPECT_EQ(Field(byAmount, 2), " 0");
}

TEST_F(DirectInputTest, TankWithTwoNegativeValuesIsRefused)
{
    frmParinput& dialog = open(9, 33);
    // The product of two negative values is positive, so each box has to be checked by itself. The
    // message names the volume, the first of the two.
    TypeInto(dialog.par[0], "-1");
    TypeInto(dialog.par[1], "-1");
    TypeInto(dialog.par[3], "135");
    dialog.cmdParameter_OK->click();
    EXPECT_TRUE(refused("V/m^3 = -1"));
    EXPECT_EQ(TankVolume, 0);
    EXPECT_EQ(TankMass, 0);
    EXPECT_EQ(LoadedTankView(), nullptr);
}

TEST_F(DirectInputTest, TankWithoutMolarMassLeavesTheAmountEmpty)
{
    // The amount is m / M, which does not exist for M = 0. The box stays empty instead of showing
    // an error, and "Calculate" then refuses it although volume, mass and temperature are good.
    CurSubstance.M = 0;
    frmParinput& dialog = open(9, 33);
    TypeInto(dialog.par[1], "10");
    EXPECT_EQ(Field(dialog, 2), "");
    TypeInto(dialog.par[0], "1");
    TypeInto(dialog.par[3], "135");
    dialog.cmdParameter_OK->click();
    EXPECT_TRUE(refused("n/kmol is empty"));
}

// No absolute temperature or pressure is negative, although the product of two is positive.
TEST_F(DirectInputTest, ReferencePointWithNegativeTemperatureAndPressureIsRefused)
{
    for (const char* T : {"-87.3", "-373.124"}) {
        // A valid point is restored for each temperature, so that a stored bad value would show up
        // as a change of RefPoint[0].
        RefPoint = {87.3f, 101.325f, 1390, 5.8f};
        ui.messages.clear();
        frmParinput& dialog = open(4, 4);
        EXPECT_EQ(dialog.windowTitle(), "Input: Reference Point");
        EXPECT_EQ(Field(dialog, 2), " 1390");
        TypeInto(dialog.par[0], T);
        TypeInto(dialog.par[1], "-101.325");
        dialog.cmdParameter_OK->click();
        EXPECT_TRUE(refused("T/K = " + std::string(T)));
        EXPECT_EQ(RefPoint[0], 87.3f);
        // After a refusal the same dialog stays open for the correction; a valid reference point
        // would close it.
        EXPECT_EQ(LoadedDirectInput(), &dialog);
        dialog.close();
    }
}

TEST_F(DirectInputTest, ReferenceDensityLeavesTheDirectInputRowAlone)
{
    // Box 2 is the density of the state in other modes and the liquid density of the reference
    // point in mode 4. Typing 1390 there must not reach the 50 kept for the direct input.
    ExpData[0].RhoV = 50;
    frmParinput& dialog = open(4, 4);
    TypeInto(dialog.par[2], "1390");
    EXPECT_EQ(ExpData[0].RhoV, 50);
}

TEST_F(DirectInputTest, EndCalculationClosesTheCalculationWindows)
{
    CalcType = 9;
    // Result window and tank view are opened first, so that their absence at the end is due to the
    // button.
    ShowResultWindow();
    ShowTankView();
    frmParinput& dialog = open(9, 33);
    dialog.cmdClose->click();
    // Windows released for later deletion disappear only when these events are delivered, so this
    // has to precede the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(LoadedDirectInput(), nullptr);
    EXPECT_EQ(LoadedResultWindow(), nullptr);
    EXPECT_EQ(LoadedTankView(), nullptr);
    EXPECT_FALSE(ui.isWindowLoaded("frmParinput"));
}

TEST_F(DirectInputTest, EscEndsTheCalculation)
{
    open(3, 103);
    // A key press goes to the widget with the focus, so a box of the dialog is clicked first to
    // let Escape arrive there.
    ClickInto(LoadedDirectInput()->par[0]);
    PressKey(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(LoadedDirectInput(), nullptr);
}

} // namespace
