// The critical-data line of the result window on the sample project (propane) shows the
// equation of state the shown result was computed with: an equation chosen in the model
// window while the result and direct-input windows stay open shows its critical volume with
// the next calculation. (The line used to keep the volume of the window's opening.)
//
// A cubic equation's critical volume is v(cr) = Zc R Tc / pc, with propane's Tc = 369.83 K and
// pc = 4248 kPa (data/substances.csv) and R = 8.31451 kJ/(kmol K): Peng-Robinson's
// Zc = 0.307401 gives 0.222515, Soave-Redlich-Kwong's and Redlich-Kwong's 1/3 give 0.241287,
// Berthelot's and van der Waals' 3/8 give 0.271447 m^3/kmol (an independent script).
#include "WorkingWindowsTestSupport.h"

#include "calculation/frmCalcIn.h"

#include <QComboBox>
#include <QLabel>

namespace {

struct EquationVolume {
    const char* equation;
    const char* volume; // the line's text
};

constexpr EquationVolume PengRobinson{"CEOS Peng / Robinson", "v(cr, calc)= 0.2225"};
const EquationVolume OtherEquations[] = {
    {"CEOS Soave / Redlich / Kwong", "v(cr, calc)= 0.2413"},
    {"CEOS Redlich / Kwong", "v(cr, calc)= 0.2413"},
    {"CEOS Berthelot", "v(cr, calc)= 0.2714"},
    {"CEOS van der Waals", "v(cr, calc)= 0.2714"},
    PengRobinson,
};

class CriticalDataLine : public WorkingWindowUser {
protected:
    // The equation chosen in the model window's list, which applies it at once.
    void chooseEquationOfState(const char* name) const
    {
        choose("mnuModel");
        chooseEntry(loaded<frmQModell>("frmQModell")->EOSKombi, QString::fromLatin1(name));
    }
    // Back in the direct input, which kept the typed values: Alt+C calculates them again.
    static void calculateAgain()
    {
        frmParinput* input = LoadedDirectInput();
        ASSERT_NE(input, nullptr) << "the direct input stays open";
        ClickInto(input->par[input->par[0]->isVisible() ? 0 : 1]);
        PressKey(Qt::Key_C, QStringLiteral("c"), Qt::AltModifier);
        settle();
    }
    static QString line()
    {
        frmQCalcOut* result = LoadedResultWindow();
        return result ? result->statusZeile->text() : QString();
    }
};

TEST_F(CriticalDataLine, ShowsTheEquationOfEachStateCalculation)
{
    startOnTheSample();
    calculateState(); // T, p => rho
    ASSERT_TRUE(line().contains(QString::fromLatin1(PengRobinson.volume))) << line().toStdString();
    for (const EquationVolume& e : OtherEquations) {
        chooseEquationOfState(e.equation);
        calculateAgain();
        EXPECT_TRUE(line().contains(QString::fromLatin1(e.volume))) << e.equation << ": " << line().toStdString();
    }
}

TEST_F(CriticalDataLine, ShowsTheEquationOfEachSaturationPressure)
{
    startOnTheSample();
    chooseEquationOfState("CEOS van der Waals");
    emit window->findChild<QMenu*>(QStringLiteral("mnuCalcMain"))->aboutToShow();
    choose("mnuCalc(5)"); // T => p(LV)
    frmCalcIn* conceptDialog = LoadedConceptDialog();
    ASSERT_NE(conceptDialog, nullptr);
    press(conceptDialog->OK); // "Continue >"
    ASSERT_NE(LoadedDirectInput(), nullptr);
    TypeInto(LoadedDirectInput()->par[0], QStringLiteral("300"));
    calculateAgain();
    ASSERT_TRUE(line().contains(QStringLiteral("v(cr, calc)= 0.2714"))) << line().toStdString();

    chooseEquationOfState("CEOS Soave / Redlich / Kwong");
    calculateAgain();
    EXPECT_TRUE(line().contains(QStringLiteral("v(cr, calc)= 0.2413"))) << line().toStdString();
}

} // namespace
