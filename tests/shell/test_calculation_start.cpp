// Starting a calculation from the main window on the sample project (propane, Peng-Robinson):
// the calculation menu's items and the tank button lead to the concept dialog, the result
// window and the direct-input dialog, and a typed state is calculated.
#include "SampleProjectTestSupport.h"
#include "UserInput.h"
#include "test_project_fakes.h"

#include "calculation/CalculationData.h"
#include "calculation/frmCalcIn.h"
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
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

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
