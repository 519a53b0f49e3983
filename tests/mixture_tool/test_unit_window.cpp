/*
 * Drives the unit conversion window with simulated clicks and key presses and checks the texts,
 * visibility and colours it shows. The fixture refills the unit tables and start values before
 * each test, and open() then builds the window on them. The chosen quantity and unit live in the
 * globals CurrentQuantity and CurrentUnit, which outlast a window, so tests can preset them before
 * open() or find them again after closing. Quantities and units count from 1, as in the tables.
 */
#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/Frmunits.h"
#include "mixture_tool/UnitTables.h"

#include "KeyPresses.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Bench9;

namespace {

class UnitWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        LiesGroessenTabelle();
        SetStartValues("/nonexistent");
    }

    // The fixture owns the window, so the returned reference ends with the next open() or
    // window.reset().
    Frmunits& open()
    {
        window = std::make_unique<Frmunits>();
        window->show();
        return *window;
    }

    // The list index counts from 0: quantity 5 is entry 4.
    void pickQuantity(int q) { window->cmbEinheiten->setCurrentIndex(q - 1); }

    void convert(const QString& typed)
    {
        // The field starts with "0", so it is emptied before typing.
        window->txtQuantInput->clear();
        typeText(window->txtQuantInput, typed);
        pressEnter(window->txtQuantInput);
    }

    QString result(int u) const { return window->txtWert[u]->text(); }

    std::unique_ptr<Frmunits> window;
};

} // namespace

TEST_F(UnitWindow, FirstDisplayShowsLengthInMetres)
{
    Frmunits& w = open();
    EXPECT_EQ(w.windowTitle(), "Unit Conversion");
    EXPECT_EQ(w.cmbEinheiten->count(), 34);
    EXPECT_EQ(w.cmbEinheiten->currentText(), " Length            (SI basic unit)");
    EXPECT_EQ(w.Label2->text(), "Click on the unit to be recalculated or use the arrow keys up / down");
    EXPECT_EQ(CurrentUnit[1], 1);
    EXPECT_TRUE(w.optQuant[1]->isChecked());
    EXPECT_EQ(w.optQuant[1]->text(), "m");
    EXPECT_EQ(w.txtQuantInput->text(), "0");
    EXPECT_TRUE(w.txtWert[1]->isHidden());
    // Starts at 2 because the input unit's own result field is hidden.
    for (int u = 2; u <= 24; ++u) {
        EXPECT_FALSE(w.txtWert[u]->isHidden()) << u;
        EXPECT_EQ(result(u), " 0");
    }
    EXPECT_TRUE(w.Frame1->isHidden());
    EXPECT_TRUE(w.fraTdiff->isHidden());
}

TEST_F(UnitWindow, OneMetreConverted)
{
    open();
    convert("1");
    // Positive results keep a blank in the sign's place and drop the zero before the point.
    EXPECT_EQ(result(2), " .001");
    EXPECT_EQ(result(12), " 3.28084");
    EXPECT_EQ(result(4), " 1000");
}

TEST_F(UnitWindow, TypedCommaBecomesPointAndOtherKeysAreDropped)
{
    open();
    convert("1,5+x");
    EXPECT_EQ(window->txtQuantInput->text(), "1.5");
    EXPECT_EQ(result(4), " 1500");
}

TEST_F(UnitWindow, ZeroAndNegativeResultsUseThePattern)
{
    open();
    convert("0");
    // A typed zero goes through the exponent pattern, unlike the " 0" of the first display.
    EXPECT_EQ(result(2), "0 E+000");
    convert("-1");
    // -1 m is -0.001 km, written as -100000 times 1e-8.
    EXPECT_EQ(result(2), "-100000 E-008");
    // 1E400 is beyond the range of a double, about 1.8e308.
    convert("1E400");
    EXPECT_EQ(result(2), " overflow");
}

TEST_F(UnitWindow, TemperaturesByExactRelations)
{
    open();
    pickQuantity(5);
    EXPECT_FALSE(window->fraTdiff->isHidden());
    window->optQuant[3]->click();  // degC
    convert("100");
    // 100 + 273.15 = 373.15 K; times 1.8 this gives the 671.67 of unit 5.
    EXPECT_EQ(result(1), " 373.15");
    EXPECT_EQ(result(2), " 373150");
    EXPECT_EQ(result(4), " 212");
    EXPECT_EQ(result(5), " 671.67");
    EXPECT_EQ(result(6), " 80");
    window->optQuant[4]->click();  // degF
    convert("212");
    EXPECT_EQ(result(1), " 373.15");
    EXPECT_EQ(result(3), " 100");
    EXPECT_EQ(result(6), " 80");
    EXPECT_FALSE(window->belowAbsoluteZero());
}

TEST_F(UnitWindow, InputBelowAbsoluteZeroIsMarkedUntilTheNextKey)
{
    open();
    pickQuantity(5);
    window->optQuant[3]->click();
    convert("-300");
    EXPECT_TRUE(window->belowAbsoluteZero());
    // The result is still calculated: -300 + 273.15 = -26.85.
    EXPECT_EQ(result(1), "-26.85");
    EXPECT_EQ(window->txtQuantInput->palette().color(QPalette::Base), QColor(0xFF, 0x80, 0x80));
    // One key without Enter is enough to remove the colour.
    typeText(window->txtQuantInput, "1");
    EXPECT_NE(window->txtQuantInput->palette().color(QPalette::Base), QColor(0xFF, 0x80, 0x80));
}

TEST_F(UnitWindow, ArrowKeysMoveTheInputUnitWithinItsList)
{
    open();
    pressKey(window->cmbEinheiten, Qt::Key_Up);
    EXPECT_EQ(CurrentUnit[1], 1);
    pressKey(window->cmbEinheiten, Qt::Key_Down);
    EXPECT_EQ(CurrentUnit[1], 2);
    // The arrow key moved the unit although the quantity list received it; the list's own
    // selection stays put.
    EXPECT_EQ(window->cmbEinheiten->currentIndex(), 0);
    EXPECT_TRUE(window->txtWert[2]->isHidden());
    EXPECT_FALSE(window->txtWert[1]->isHidden());
    pickQuantity(6);  // four units
    // More presses than units: the selection stops at the last one and does not wrap.
    for (int i = 0; i < 6; ++i)
        pressKey(window->txtQuantInput, Qt::Key_Down);
    EXPECT_EQ(CurrentUnit[6], 4);
}

TEST_F(UnitWindow, GasConstantsShowTheTable)
{
    open();
    pickQuantity(34);
    EXPECT_FALSE(window->Frame1->isHidden());
    EXPECT_TRUE(window->txtQuantInput->isHidden());
    EXPECT_TRUE(window->Label2->isHidden());
    EXPECT_FALSE(window->cmdUmrechnen->isEnabled());
    EXPECT_EQ(window->lblR->text().count('\n'), 13);
    EXPECT_TRUE(window->lblR->text().startsWith("  8.3144626     Pa m^3/(mol K)"));
    EXPECT_EQ(window->focusWidget(), window->cmdClose);
    for (int u = 1; u <= 24; ++u)
        EXPECT_TRUE(window->optQuant[u]->isHidden());
}

TEST_F(UnitWindow, UnitNotesAreToolTips)
{
    open();
    pickQuantity(16);
    EXPECT_EQ(window->optQuant[5]->toolTip(), " deg = delta(°F) = delta(°R) = 5/9 K ");
    EXPECT_TRUE(window->optQuant[6]->toolTip().startsWith(" Centigrade Heat Unit"));
    EXPECT_TRUE(window->optQuant[1]->toolTip().isEmpty());
}

TEST_F(UnitWindow, DamagedChoicesAreCorrected)
{
    // Set after SetUp and before open(), beyond the 34 quantities and the 24 units of length.
    CurrentQuantity = 77;
    CurrentUnit[1] = 40;
    open();
    EXPECT_EQ(CurrentQuantity, 1);
    EXPECT_EQ(CurrentUnit[1], 1);
}

TEST_F(UnitWindow, ReopenedWindowKeepsQuantityAndUnit)
{
    open();
    pickQuantity(13);
    window->optQuant[7]->click();
    convert("2");
    // Closes the old window before the new one is built; open() alone would construct the second
    // while the first still existed.
    window.reset();
    open();
    EXPECT_EQ(window->cmbEinheiten->currentIndex(), 12);
    EXPECT_TRUE(window->optQuant[7]->isChecked());
    // Quantity and unit survive, the typed 2 does not.
    EXPECT_EQ(window->txtQuantInput->text(), "0");
    EXPECT_EQ(result(1), " 0");
}
