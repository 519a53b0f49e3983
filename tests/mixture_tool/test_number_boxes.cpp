// The number boxes of the tool's windows as a user edits them: a click into a box selects its
// whole text, so that typing replaces the value; the editing keys Ctrl+A, Ctrl+C, Ctrl+X,
// Ctrl+V and Ctrl+Z work as in any text box.
#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/Frmunits.h"
#include "mixture_tool/UnitTables.h"
#include "mixture_tool/frmCalcMolmasse.h"
#include "mixture_tool/frmGemische.h"

#include "FrameTest.h"
#include "UserInput.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>

#include <functional>

using namespace Bench9;

namespace {

class NumberBoxes : public FrameTest {
protected:
    static void ctrl(Qt::Key key, char code) { PressKey(key, QString(QChar(code)), Qt::ControlModifier); }
    static void type(const QString& text)
    {
        for (QChar c : text)
            PressKey(c.unicode(), QString(c));
    }
};

// A click selects the box's value also when the box had the focus before, as the unit
// converter's box has when its window opens: typing then replaces the value, never adds to it.
TEST_F(NumberBoxes, AClickSelectsTheValueAndTheEditingKeysWork)
{
    struct Box {
        const char* name;
        std::function<QLineEdit*()> open; // opens its window, with "0" or " 0" in the box
    };
    const Box boxes[] = {
        {"unit input",
         [this] {
             frame->mnuUnit_Click();
             Frmunits* units = frame->unitWindow();
             return units ? units->txtQuantInput : nullptr;
         }},
        {"given share of component 1",
         [this] {
             ComponentCount = 2;
             frame->mnuKonz_Click(1); // mole fractions => mass fractions
             auto* mixture = qobject_cast<frmGemische*>(frame->mixtureWindow());
             return mixture ? mixture->txtVorgabe[1] : nullptr;
         }},
        {"molar mass of component 2",
         [this] {
             ComponentMolarMass[2] = 0;
             frame->mnuKonz_Click(2); // mass fractions => mole fractions
             auto* mixture = qobject_cast<frmGemische*>(frame->mixtureWindow());
             return mixture ? mixture->txtMolmasse[2] : nullptr;
         }},
        {"volume of a recipe",
         [this] {
             MixtureVolume = 0;
             frame->mnuKonz_Click(5); // mass fractions and volume => portions to be weighed
             auto* mixture = qobject_cast<frmGemische*>(frame->mixtureWindow());
             return mixture ? mixture->txtVolumen : nullptr;
         }},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        QLineEdit* box = b.open();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->text().trimmed(), "0");
        ASSERT_FALSE(box->visibleRegion().isEmpty());
        ClickInto(box);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
        ClickInto(box); // into the box that has the focus already
        QCoreApplication::processEvents();
        type(QStringLiteral("50"));
        EXPECT_EQ(box->text(), "50");

        ctrl(Qt::Key_A, 1);
        ctrl(Qt::Key_C, 3);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "50");
        ctrl(Qt::Key_X, 24);
        EXPECT_EQ(box->text(), "");
        ctrl(Qt::Key_V, 22);
        EXPECT_EQ(box->text(), "50");
        type(QStringLiteral("1"));
        EXPECT_EQ(box->text(), "501");
        ctrl(Qt::Key_Z, 26);
        EXPECT_EQ(box->text(), "50");
    }
}

// The formula box of the molar-mass calculator takes a click as the number boxes do.
TEST_F(NumberBoxes, AClickIntoTheFocusedFormulaBoxSelectsTheFormula)
{
    MolarMassFormula = "NaCl";
    frame->mnuMolCalc_Click();
    auto* calculator = qobject_cast<frmCalcMolmasse*>(frame->molarMassWindow());
    ASSERT_NE(calculator, nullptr);
    QLineEdit* box = calculator->cmbInputFormel->lineEdit();
    ClickInto(box);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), calculator->cmbInputFormel);
    ClickInto(box);
    QCoreApplication::processEvents();
    type(QStringLiteral("KCl"));
    EXPECT_EQ(calculator->cmbInputFormel->currentText().toStdString(), "KCl");
}

} // namespace
