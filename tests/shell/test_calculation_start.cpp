// Starting a calculation from the main window on the sample project (propane, Peng-Robinson):
// the calculation menu's items and the tank button lead to the concept dialog, the result
// window and the direct-input dialog, and a typed state is calculated.
#include "SampleProjectTestSupport.h"
#include "UserInput.h"
#include "test_project_fakes.h"

#include "calculation/CalculationData.h"
#include "calculation/frmCalcIn.h"
#include "calculation/frmKessel.h"
#include "calculation/frmParinput.h"
#include "calculation/frmQCalcOut.h"
#include "curves/CurveData.h"
#include "curves/frmInputProzessLinien.h"
#include "engine/ProgramData.h"
#include "engine/SessionReset.h"
#include "engine/Substance.h"
#include "shell/MainMenuHandlers.h"
#include "shell/QtUserInterface.h"
#include "shell/mdiORVA.h"
#include "substance/SubstanceDatabase.h"
#include "substance/frmQModell.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <memory>

namespace {

class CalculationStart : public SampleProjectTest {
protected:
    void trigger(const char* item)
    {
        QAction* action = window->menuItem(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The next message box: its text is kept and the button is pressed.
    void answerNextBox(QMessageBox::StandardButton button)
    {
        AnswerNextModal([this, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            boxTitle = box->windowTitle().toStdString();
            boxText = box->text().toStdString();
            ASSERT_NE(box->button(button), nullptr);
            box->button(button)->click();
        });
    }
    // The equation of state chosen in the model window, as the user does.
    void chooseEquation(const QString& name)
    {
        frmQModell& models = ShowModelWindow();
        const int index = models.EOSKombi->findText(name);
        ASSERT_GE(index, 0);
        models.EOSKombi->setCurrentIndex(index);
        emit models.EOSKombi->activated(index);
    }
    bool loaded(const char* name) { return ui.isWindowLoaded(name); }

    std::string boxTitle, boxText;
};

TEST_F(CalculationStart, TypedStateIsCalculatedAndTheResetClosesTheWindows)
{
    EXPECT_TRUE(window->menuItem("mnuCalcMain")->isEnabled());
    answerNextBox(QMessageBox::No);
    trigger("mnuCalc(2)"); // "T, p         => rho, State L/V + Functions"
    EXPECT_EQ(boxTitle, "T-p specification");
    EXPECT_EQ(boxText, "Do you intend to describe a VLE?\n\nSelecting \"Yes\" => the existence of a L-phase is "
                       "assumed\nand a \"PATIAL calulation\" is carried out");
    EXPECT_EQ(CalcType, 3);
    EXPECT_FALSE(VleAssumed);
    EXPECT_EQ(ParInputMode, 103);
    ASSERT_TRUE(loaded("frmQCalcOut"));
    ASSERT_TRUE(loaded("frmParinput"));
    EXPECT_FALSE(loaded("frmCalcIn"));

    frmParinput* input = LoadedDirectInput();
    TypeInto(input->par[0], "300");
    PressKey(Qt::Key_Return, "\r");
    ASSERT_EQ(QApplication::focusWidget(), input->par[1]);
    PressKey(Qt::Key_A, "\x01", Qt::ControlModifier);
    for (QChar c : QStringLiteral("100"))
        PressKey(c.unicode(), QString(c));
    input->cmdParameter_OK->click();
    EXPECT_EQ(ExpData[0].T, 300);
    EXPECT_EQ(ExpData[0].P, 100);
    EXPECT_EQ(ResultRows[0].Phase, " V ");
    frmQCalcOut* result = LoadedResultWindow();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->lblVphase->isVisibleTo(result));
    EXPECT_FALSE(result->lblLphase->isVisibleTo(result));

    ResetSession();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(loaded("frmQCalcOut"));
    EXPECT_FALSE(loaded("frmParinput"));
    EXPECT_EQ(LoadedResultWindow(), nullptr);
    EXPECT_EQ(LoadedDirectInput(), nullptr);
}

TEST_F(CalculationStart, VleAnswerYesOpensTheConceptDialog)
{
    answerNextBox(QMessageBox::Yes);
    trigger("mnuCalc(2)");
    EXPECT_TRUE(VleAssumed);
    EXPECT_TRUE(loaded("frmCalcIn"));
    EXPECT_FALSE(loaded("frmQCalcOut"));
    EXPECT_FALSE(loaded("frmParinput"));
}

TEST_F(CalculationStart, LiquidDensityInputNeedsACubicEquation)
{
    chooseEquation(QStringLiteral("VIRIAL-EOS Berthelot"));
    ASSERT_TRUE(VirialMode);
    // The model window hides and disables the item for a virial equation; its handler
    // still refuses the type.
    EXPECT_FALSE(window->menuItem("mnuCalc(1)")->isEnabled());
    answerNextBox(QMessageBox::Ok);
    MainMenu::mnuCalc_Click(1); // "T, rho(L) => p, State L/V     + Functions"
    EXPECT_EQ(boxTitle, "Execution not possible");
    EXPECT_EQ(boxText, "possible only using a cubic EOS");
    EXPECT_EQ(CalcType, 0);
    EXPECT_FALSE(loaded("frmQCalcOut"));
    EXPECT_FALSE(loaded("frmParinput"));
}

TEST_F(CalculationStart, PartialTankOpensOnlyTheConceptDialog)
{
    trigger("mnuCalc(16)");
    EXPECT_EQ(CalcType, 10);
    EXPECT_EQ(ParInputMode, 4); // the concept dialog's reference point, until it hands over
    ASSERT_TRUE(loaded("frmCalcIn"));
    EXPECT_FALSE(loaded("frmQCalcOut"));
    EXPECT_FALSE(loaded("frmParinput"));

    LoadedConceptDialog()->OK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(loaded("frmParinput"));
    EXPECT_EQ(LoadedDirectInput()->mode(), 33);
    EXPECT_EQ(ParInputMode, 33);
    EXPECT_FALSE(loaded("frmQCalcOut"));
    EXPECT_FALSE(loaded("frmCalcIn"));
}

TEST_F(CalculationStart, DataSetInputKeepsTheInputMode)
{
    UseDataSetInput = true;
    ParInputMode = 4;
    trigger("mnuCalc(0)");
    EXPECT_EQ(CalcType, 1);
    EXPECT_EQ(ParInputMode, 4);
    EXPECT_TRUE(loaded("frmQCalcOut"));
    EXPECT_FALSE(loaded("frmParinput"));
}

TEST_F(CalculationStart, TankButtonFollowsThePartialConcept)
{
    frmQModell& models = ShowModelWindow();
    models.PriorOpt[1]->click(); // "PARTIAL concept"
    ASSERT_FALSE(GlobalConcept);
    QAction* tank = window->findChild<QAction*>(QStringLiteral("Toolbar1.Button15"));
    ASSERT_NE(tank, nullptr);
    ASSERT_TRUE(tank->isEnabled());
    tank->trigger();
    EXPECT_EQ(CalcType, 10);
    EXPECT_FALSE(GlobalCalculation);
    EXPECT_TRUE(loaded("frmCalcIn"));
}

// The painting warnings Qt writes while a test runs (a window painting outside its paint
// event, or on a device without a size).
class PaintWarnings {
public:
    PaintWarnings() { previous_ = qInstallMessageHandler(&PaintWarnings::record); }
    ~PaintWarnings()
    {
        qInstallMessageHandler(previous_);
        Recorded().clear();
    }
    static std::vector<std::string>& Recorded()
    {
        static std::vector<std::string> texts;
        return texts;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type != QtDebugMsg && type != QtInfoMsg && text.contains(QStringLiteral("paint"), Qt::CaseInsensitive))
            Recorded().push_back(text.toStdString());
    }
    QtMessageHandler previous_ = nullptr;
};

// Calculation -> tank "GLOBAL method" on the sample project: a tank of 1 m^3 of propane at
// 300 K, filled with one mass after the other.
class TankInputInTheMainWindow : public CalculationStart {
protected:
    frmParinput* openTankInput()
    {
        EXPECT_TRUE(GlobalConcept);
        trigger("mnuCalc(15)");
        frmParinput* input = LoadedDirectInput();
        EXPECT_NE(input, nullptr);
        if (input) {
            EXPECT_EQ(input->mode(), 33);
            input->optm_n[0]->click(); // input by mass
        }
        return input;
    }
    static void calculate(frmParinput* input, const char* mass)
    {
        TypeInto(input->par[0], "1");
        TypeInto(input->par[1], QString::fromLatin1(mass));
        TypeInto(input->par[3], "300");
        ClickInto(input->cmdParameter_OK);
        QApplication::processEvents();
    }
};

// Each "Calculate" shows its own tank in the result window and the tank view. The mean
// density is m / V; Peng-Robinson's co-volume of propane b = 0.07780 R Tc / pc
// = 0.07780 * 8.31446 * 369.8 / 4248 = 0.0563 m^3/kmol lies above the molar volume
// M / rho = 44.1 / 1000 of 1000 kg in 1 m^3, so that tank is refused.
TEST_F(TankInputInTheMainWindow, EveryTankShowsItsOwnResult)
{
    frmParinput* input = openTankInput();
    ASSERT_NE(input, nullptr);
    struct Tank {
        const char* mass;
        bool belowCoVolume;
    };
    for (const Tank& tank : {Tank{"250", false}, Tank{"1000", true}, Tank{"100", false}}) {
        calculate(input, tank.mass);
        frmQCalcOut* result = LoadedResultWindow();
        ASSERT_NE(result, nullptr);
        const QString report = result->Liste->toPlainText();
        const QRegularExpression meanDensity(QStringLiteral("Density rho += +%1 +kg/m\\^3").arg(tank.mass));
        EXPECT_EQ(report.contains(meanDensity), !tank.belowCoVolume) << tank.mass << "\n" << report.toStdString();
        EXPECT_EQ(report.contains(QStringLiteral("(v <= b)")), tank.belowCoVolume) << tank.mass;
        ASSERT_NE(LoadedTankView(), nullptr);
        EXPECT_EQ(LoadedTankView()->labP->text() == " Error: v < B", tank.belowCoVolume) << tank.mass;
    }
}

TEST_F(TankInputInTheMainWindow, TheTankIsPaintedWithoutWarnings)
{
    PaintWarnings warnings;
    frmParinput* input = openTankInput();
    ASSERT_NE(input, nullptr);
    for (const char* mass : {"250", "1000"}) {
        calculate(input, mass);
        ASSERT_NE(LoadedTankView(), nullptr);
        LoadedTankView()->repaint();
    }
    EXPECT_TRUE(warnings.Recorded().empty()) << warnings.Recorded().front();
}

// After "Calculate" the next tank is typed at once: the input is the active window and has
// the keyboard, not the result window or the tank view it brought up.
TEST_F(TankInputInTheMainWindow, TheInputKeepsTheKeyboard)
{
    frmParinput* input = openTankInput();
    ASSERT_NE(input, nullptr);
    for (const char* mass : {"250", "100"}) {
        calculate(input, mass);
        ASSERT_NE(LoadedTankView(), nullptr);
        EXPECT_EQ(window->mdiArea()->activeSubWindow(), input->parentWidget()) << mass;
        EXPECT_TRUE(input->isAncestorOf(QApplication::focusWidget())) << mass;
    }
}

TEST_F(CalculationStart, PolytropeOpensTheProcessLineDialog)
{
    QAction* item = window->menuItem("mnuCalc(13)");
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    frmInputProzessLinien* dialog = LoadedInputProzessLinien();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ProcessLine.Kind, 6);
    EXPECT_TRUE(PolytropeAsCalc);
    EXPECT_EQ(dialog->cmdDrawPL->text(), "Calculate");
    EXPECT_FALSE(loaded("frmQCalcOut")); // the result window waits for the calculation
    dialog->cmdClose->click();
    EXPECT_EQ(LoadedInputProzessLinien(), nullptr);
    PolytropeAsCalc = false;
}

} // namespace
