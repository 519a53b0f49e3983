// Calculations on the sample project (propane, Peng-Robinson) that cannot be done say why. A
// typed value that no state can have is refused with a message that names its box and the
// rule, the typed values stay in their boxes and nothing is calculated; a density beyond the
// equation's co-volume gives its reason in the report, as "T, rho => p" does. (A typed
// T = -5 used to give a blank report and "no T in this data set", as if nothing was typed.)
#include "WorkingWindowsTestSupport.h"

#include "calculation/CalculationData.h"
#include "calculation/ResultView.h"
#include "calculation/frmCalcIn.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <array>
#include <vector>

namespace {

// The values typed into the visible boxes of a calculation's direct input, one after the
// other with Enter, and the box whose value is refused.
struct TypedValueCase {
    const char* name;
    const char* menuItem;
    std::vector<const char*> values;
    const char* refusedValue; // as the message quotes it
    int refusedBox;
};

void PrintTo(const TypedValueCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedTypedValue : public WorkingWindowUser, public ::testing::WithParamInterface<TypedValueCase> {
protected:
    // The calculation of the menu item started as the user starts it, up to its direct input.
    void startTypedCalculation(const char* item)
    {
        const std::string menuItem = item;
        if (menuItem == "mnuCalc(2)") { // T, p => rho: no VLE
            startStateCalculation();
            return;
        }
        emit window->findChild<QMenu*>(QStringLiteral("mnuCalcMain"))->aboutToShow();
        choose(item);
        if (frmCalcIn* conceptDialog = LoadedConceptDialog())
            press(conceptDialog->OK); // "Continue >"
        frmParinput* input = LoadedDirectInput();
        ASSERT_NE(input, nullptr);
        if (input->fram_n->isVisible())
            ClickInto(input->optm_n[0]); // a tank by its mass
    }
    // The boxes the user types into, in their order.
    static std::vector<QLineEdit*> typedBoxes(const frmParinput& input)
    {
        std::vector<QLineEdit*> boxes;
        for (QLineEdit* field : input.par)
            if (field->isVisible() && !field->isReadOnly())
                boxes.push_back(field);
        return boxes;
    }
    // A box's name: its label without the blanks and the "=".
    static QString boxName(const QLabel* label)
    {
        QString name = label->text().trimmed();
        if (name.endsWith(QLatin1Char('=')))
            name.chop(1);
        return name.trimmed();
    }
    // The values typed as a user types them: each into the box that has the keyboard, Enter
    // to the next box; Alt+C calculates ("&Calculate"), or a click on "Calculate" of a tank.
    static void typeAndCalculate(const std::vector<const char*>& values)
    {
        for (const char* value : values) {
            PressKey(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
            for (QChar c : QString::fromLatin1(value))
                PressKey(c.unicode(), QString(c));
            PressKey(Qt::Key_Return, QStringLiteral("\r"));
        }
        QPushButton* calculate = LoadedDirectInput()->cmdParameter_OK;
        if (calculate->text().contains(QLatin1Char('&')))
            PressKey(Qt::Key_C, QStringLiteral("c"), Qt::AltModifier);
        else
            ClickInto(calculate);
        settle();
    }
};

TEST_P(RefusedTypedValue, NamesTheBoxAndTheRuleAndKeepsTheValues)
{
    const TypedValueCase& c = GetParam();
    startOnTheSample();
    startTypedCalculation(c.menuItem);
    frmParinput* input = LoadedDirectInput();
    ClickInto(typedBoxes(*input).front());
    const ExpDataRec rowBefore = ExpData.at(0);
    const std::array<float, 3> tankBefore = {TankVolume, TankMass, TankTemperature};
    const QString reportBefore = LoadedResultWindow() ? LoadedResultWindow()->Liste->toPlainText() : QString();
    messages.clear();

    typeAndCalculate(c.values);

    ASSERT_EQ(messages.size(), 1u) << "one message says why";
    const QString box = boxName(input->Bz[c.refusedBox]);
    const QString message = QString::fromStdString(messages.front());
    EXPECT_TRUE(message.contains(box + " = " + QString::fromLatin1(c.refusedValue))) << message.toStdString();
    EXPECT_TRUE(message.contains(box + " must be greater than 0")) << message.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), input->par[c.refusedBox]) << "the refused value is corrected there";
    const std::vector<QLineEdit*> boxes = typedBoxes(*input);
    ASSERT_EQ(boxes.size(), c.values.size());
    for (std::size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i]->text(), QString::fromLatin1(c.values[i])) << "the typed values stay";
    EXPECT_EQ(ExpData.at(0).T, rowBefore.T) << "nothing is stored";
    EXPECT_EQ(ExpData.at(0).P, rowBefore.P);
    EXPECT_EQ((std::array<float, 3>{TankVolume, TankMass, TankTemperature}), tankBefore);
    if (LoadedResultWindow()) {
        EXPECT_EQ(LoadedResultWindow()->Liste->toPlainText(), reportBefore) << "nothing is calculated";
    }
}

// The tank (V, m, T) is typed by mass: its amount of substance follows and is passed by.
INSTANTIATE_TEST_SUITE_P(
    Calculations, RefusedTypedValue,
    ::testing::Values(TypedValueCase{"StateBelowZeroKelvin", "mnuCalc(2)", {"-5", "1000"}, "-5", 0},
                      TypedValueCase{"StateAtZeroKelvin", "mnuCalc(2)", {"0", "1000"}, "0", 0},
                      TypedValueCase{"StateWithoutPressure", "mnuCalc(2)", {"300", "-1000"}, "-1000", 1},
                      TypedValueCase{"DensityOfATemperatureDensityState", "mnuCalc(0)", {"300", "0"}, "0", 2},
                      TypedValueCase{"PressureOfAPressureDensityState", "mnuCalc(3)", {"-5", "100"}, "-5", 1},
                      TypedValueCase{"SaturationTemperature", "mnuCalc(5)", {"-5"}, "-5", 0},
                      TypedValueCase{"ThermodynamicFunctions", "mnuCalc(11)", {"-300", "1000"}, "-300", 0},
                      TypedValueCase{"TankTemperature", "mnuCalc(15)", {"1", "250", "-5"}, "-5", 3},
                      TypedValueCase{"TankVolume", "mnuCalc(15)", {"-1", "250", "300"}, "-1", 0}),
    [](const ::testing::TestParamInfo<TypedValueCase>& info) { return std::string(info.param.name); });

class PressureDensityReason : public WorkingWindowUser {
protected:
    // The calculation of the menu item with the two values typed into its direct input.
    void calculateTwoValues(const char* item, const char* first, const char* second)
    {
        emit window->findChild<QMenu*>(QStringLiteral("mnuCalcMain"))->aboutToShow();
        choose(item);
        frmParinput* input = LoadedDirectInput();
        ASSERT_NE(input, nullptr);
        int typed = 0;
        for (QLineEdit* field : input->par)
            if (field->isVisible())
                TypeInto(field, QString::fromLatin1(typed++ == 0 ? first : second));
        press(input->cmdParameter_OK);
        ASSERT_NE(LoadedResultWindow(), nullptr);
    }
    static QString report() { return LoadedResultWindow()->Liste->toPlainText(); }
};

// Peng-Robinson's co-volume of propane, b = 0.0778 R Tc / pc = 0.05632 m^3/kmol, holds at
// most M / b = 783 kg/m^3: at 900 kg/m^3 no temperature and no pressure gives a state.
TEST_F(PressureDensityReason, DensityBeyondTheCovolumeSaysSo)
{
    startOnTheSample();
    calculateTwoValues("mnuCalc(0)", "300", "900"); // T, rho => p
    const QString reason = QStringLiteral("Message from Sub CalcBatch (v <= b)");
    ASSERT_TRUE(report().contains(reason)) << report().toStdString();

    calculateTwoValues("mnuCalc(3)", "1000", "900"); // p, rho => T
    EXPECT_EQ(LoadedResultWindow()->txtco2->text().trimmed(), "Error");
    EXPECT_TRUE(report().contains(reason)) << report().toStdString();
    EXPECT_EQ(CalcOutView.Liste.colour, Colours::DarkRed) << "the report is red";

    calculateTwoValues("mnuCalc(3)", "1000", "500"); // a liquid state: no reason, a temperature
    EXPECT_FALSE(report().contains(QStringLiteral("Message from Sub CalcBatch"))) << report().toStdString();
    EXPECT_NE(LoadedResultWindow()->txtco2->text().trimmed(), "Error");
}

// The virial equation describes the vapour: no temperature gives it a liquid's density.
TEST_F(PressureDensityReason, DensityOfNoVirialStateSaysSo)
{
    startOnTheSample();
    choose("mnuModel");
    chooseEntry(loaded<frmQModell>("frmQModell")->EOSKombi, QStringLiteral("VIRIAL-EOS Peng / Robinson"));
    calculateTwoValues("mnuCalc(3)", "1000", "700"); // p, rho => T
    EXPECT_EQ(LoadedResultWindow()->txtco2->text().trimmed(), "Error");
    EXPECT_TRUE(report().contains(QStringLiteral("Message from Sub CalcBatch, no T-solution"))) << report().toStdString();
}

} // namespace
