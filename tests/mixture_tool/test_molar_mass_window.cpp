#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/MDIBench9.h"
#include "mixture_tool/ToolWindows.h"
#include "mixture_tool/frmAtomtabelle.h"
#include "mixture_tool/frmCalcMolmasse.h"

#include "KeyPresses.h"
#include "FrameTest.h"
#include "RecordingBenchUi.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Bench9;

namespace {

class MolarMassWindow : public FrameTest {
protected:

    frmCalcMolmasse& open()
    {
        frame->mnuMolCalc_Click();
        auto* window = qobject_cast<frmCalcMolmasse*>(frame->molarMassWindow());
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // Where the keyboard's keys go: the widget with the focus in the active window, which is
    // the formula box here.
    QWidget* keyboard(frmCalcMolmasse& w) const
    {
        frame->activateWindow();
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus, w.cmbInputFormel);
        return focus ? focus : w.cmbInputFormel;
    }

    // Types a formula into the box (over its old text) and presses Enter.
    void calculate(frmCalcMolmasse& w, const QString& formula) const
    {
        w.cmbInputFormel->setEditText("");
        typeText(keyboard(w), formula);
        pressEnter(keyboard(w));
    }

    static QStringList history(const frmCalcMolmasse& w)
    {
        QStringList items;
        for (int k = 0; k < w.cmbInputFormel->count(); ++k)
            items << w.cmbInputFormel->itemText(k);
        return items;
    }
};

} // namespace

TEST_F(MolarMassWindow, OpensWithTheLastFormulaAndTheHelpText)
{
    MolarMassFormula = "CO2";
    frmCalcMolmasse& w = open();
    EXPECT_EQ(ToolMode, ToolMolarMass);
    EXPECT_EQ(w.windowTitle(), "Calculator for Molar Masses");
    EXPECT_EQ(w.txtMolmasse->text(), "< >");
    EXPECT_EQ(w.cmbInputFormel->currentText(), "CO2");
    EXPECT_EQ(w.Label1->text(), "Formula input");
    EXPECT_EQ(w.lblM->text(), "M /(kg/kmol) =");
    EXPECT_EQ(w.Label2->text(), "All symbols of the periodic table are accepted.\nPay attention to small letters and "
                                "capitals (e. g. Br NOT BR))\n\nExample\nFor ethanol type C2H6O or C2H5OH or "
                                "CH3-CH2-OH");
    EXPECT_EQ(w.cmdCalcMolmasse->text(), "Calculate molar mass");
    EXPECT_EQ(w.cmdAtomtabelle->text(), "Show table of atoms");
    EXPECT_EQ(w.cmdClose->text(), "Close <Esc>");
}

TEST_F(MolarMassWindow, CalculatesAndKeepsTheNormalisedHistory)
{
    frmCalcMolmasse& w = open();
    typeText(keyboard(w), "C2");
    EXPECT_EQ(w.cmbInputFormel->currentText(), "C2");
    EXPECT_EQ(w.txtMolmasse->text(), "<>");
    for (const char* formula : {"C2H6O", "C2H5OH", "CH3-CH2-OH"}) {
        calculate(w, formula);
        EXPECT_EQ(w.txtMolmasse->text(), " 46.06844") << formula;  // 2*12.0107 + 6*1.00794 + 15.9994
    }
    EXPECT_EQ(history(w), QStringList({"C2H6O", "C2H5OH", "CH3CH2OH"}));
    EXPECT_EQ(w.cmbInputFormel->currentText(), "CH3-CH2-OH");  // the box keeps what was typed
    EXPECT_EQ(MolarMassFormula, "CH3CH2OH");
    EXPECT_EQ(w.txtMolmasse->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(w.txtMolmasse->palette().color(QPalette::Text), QColor(Qt::black));
    typeText(keyboard(w), "C"); // a new formula no longer shows the old result
    EXPECT_EQ(w.txtMolmasse->text(), "<>");

    calculate(w, "BR");
    EXPECT_EQ(w.txtMolmasse->text(), " input not valid");
    EXPECT_EQ(w.txtMolmasse->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(w.txtMolmasse->palette().color(QPalette::Text), QColor(255, 255, 255));
    EXPECT_EQ(history(w).size(), 3);

    calculate(w, "");
    EXPECT_EQ(w.txtMolmasse->text(), " 0");
    EXPECT_EQ(history(w).last(), "");

    for (const char* formula : {"H2O", "CO2", "D2O", "Br", "N2"})
        calculate(w, formula);
    EXPECT_EQ(history(w).size(), 8);
    EXPECT_EQ(history(w).first(), "C2H5OH");  // the ninth valid calculation dropped C2H6O
    EXPECT_EQ(history(w).last(), "N2");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MolarMassWindow, TheLastFormulaComesBackAfterClosing)
{
    frmCalcMolmasse& w = open();
    calculate(w, "H2-O");
    pressKey(keyboard(w), Qt::Key_Escape);
    EXPECT_EQ(frame->molarMassWindow(), nullptr);
    frmCalcMolmasse& again = open();
    EXPECT_EQ(again.cmbInputFormel->currentText(), "H2O");
    EXPECT_EQ(again.cmbInputFormel->count(), 0);  // the history lived in the closed window
}

TEST_F(MolarMassWindow, ARejectedFormulaComesBackAsTyped)
{
    // Read without its hydrate point, CuSO4.5H2O would become CuSO45H2O, a valid formula of
    // 833.5993 kg/kmol: it must come back as typed, and rejected again.
    frmCalcMolmasse& w = open();
    calculate(w, "CuSO4.5H2O");
    EXPECT_EQ(w.txtMolmasse->text(), " input not valid");
    EXPECT_EQ(MolarMassFormula, "CuSO4.5H2O");
    const std::string session = folder.filePath("hydrate").toStdString();
    ui.files.push_back(session);
    frame->Toolbar1_ButtonClick(6);  // save project as ...
    pressKey(keyboard(w), Qt::Key_Escape);

    frmCalcMolmasse& again = open();
    EXPECT_EQ(again.cmbInputFormel->currentText(), "CuSO4.5H2O");
    pressEnter(keyboard(again));
    EXPECT_EQ(again.txtMolmasse->text(), " input not valid");
    pressKey(keyboard(again), Qt::Key_Escape);

    MolarMassFormula.clear();
    ui.files.push_back(session + ".BN2");
    frame->Toolbar1_ButtonClick(5);  // load project
    auto* restored = qobject_cast<frmCalcMolmasse*>(frame->molarMassWindow());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->cmbInputFormel->currentText(), "CuSO4.5H2O");
    pressEnter(keyboard(*restored));
    EXPECT_EQ(restored->txtMolmasse->text(), " input not valid");
    EXPECT_TRUE(ui.messages.empty());
}

// The formula is what the user typed, letter for letter: a formula of the list that begins
// with the typed letters, or differs from them in letter case only, never takes its place.
// Each case types its formulas, one Enter after each, into a new window.
TEST_F(MolarMassWindow, TheFormulaIsTakenAsTyped)
{
    struct Case {
        std::vector<QString> formulas; // the last one is checked
        const char* shown;
    };
    const Case cases[] = {
        {{"C3H8", "CH3-CH2-OH", "C"}, " 12.0107"}, // carbon, IUPAC 2007
        // cobalt, 58.933195 (IUPAC 2007) held in single precision (58.9331932) to 7 digits
        {{"CO2", "Co"}, " 58.93319"},
        {{"CO2", "co"}, " input not valid"}, // its first symbol, co, is none
        {{"Br", "BR"}, " input not valid"},  // there is no symbol R
    };
    for (const Case& c : cases) {
        frmCalcMolmasse& w = open();
        for (const QString& formula : c.formulas) {
            typeText(keyboard(w), formula);
            pressEnter(keyboard(w));
        }
        const QString typed = c.formulas.back();
        EXPECT_EQ(w.txtMolmasse->text(), c.shown) << typed.toStdString();
        EXPECT_EQ(w.cmbInputFormel->currentText(), typed);
        pressKey(keyboard(w), Qt::Key_Escape);
    }
}

TEST_F(MolarMassWindow, TableOfAtoms)
{
    frmCalcMolmasse& w = open();
    w.cmdAtomtabelle->click();
    frmAtomtabelle* table = frmAtomtabelle::openTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->windowTitle(), "Masses of the atoms in kg/kmol (IUPAC 2007)");
    QStringList lines = table->Text1->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 32);
    EXPECT_TRUE(lines[1].contains("D   Deuterium    2.01410"));
    EXPECT_FALSE(lines[1].contains("("));
    EXPECT_TRUE(lines[2].startsWith("      (1)   H   Wasserstoff  1.00794"));
    EXPECT_TRUE(lines[31].contains("(118) Og  Oganesson    294"));
    EXPECT_EQ(table->cmdClose->x(), (table->width() - table->cmdClose->width()) / 2);
    EXPECT_NE(frame->molarMassWindow(), nullptr);  // the calculator stays open

    w.cmdAtomtabelle->click();
    EXPECT_EQ(frmAtomtabelle::openTable(), table);  // one table window at a time
    table->cmdClose->click();
    EXPECT_EQ(frmAtomtabelle::openTable(), nullptr);
}
