// The unit converter: one value of a quantity, typed in its input unit, shown in every other
// unit of the quantity at once. The quantity on display and the input unit per quantity are
// the program-wide CurrentQuantity and CurrentUnit; the window itself keeps no values.
// Quantity 5 (temperature) converts by formulas, quantity 34 shows the gas-constant table.
#pragma once

#include "mixture_tool/Bench9Data.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace Bench9 {

class Frmunits : public QWidget {
    Q_OBJECT
public:
    explicit Frmunits(QWidget* parent = nullptr);

    // Fills the quantity list and lays the window out for CurrentQuantity; runs on every
    // resize, the first display included.
    void Form_Resize();
    void cmbEinheiten_Click();
    void ShowQuantity(int q);
    void optQuant_Click(int index);
    void cmdUmrechnen_Click();
    void cmdClose_Click();
    // Up and down arrows move the input unit; true when the key was used (and is dropped).
    bool Form_KeyDown(int keyCode);
    // A key typed into the input box; true when the key is dropped.
    bool txtQuantInput_KeyPress(int16_t keyAscii);

    bool belowAbsoluteZero() const { return BelowAbsoluteZero; }

    QComboBox* cmbEinheiten = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtQuantInput = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QRadioButton*, MaxUnits + 1> optQuant{};  // index 1..24
    std::array<QLineEdit*, MaxUnits + 1> txtWert{};
    std::array<QLabel*, MaxUnits + 1> lblQuant{};
    QGroupBox* fraTdiff = nullptr;
    QPlainTextEdit* TextTdiff = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblR = nullptr;
    QPushButton* cmdUmrechnen = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void createControls();
    void fitColumnsToUnitNames();
    int labelShift() const;
    void placeRow(int u);
    void showRows(int q);
    void resetInputColours();
    void focusInput();

    QWidget* page_ = nullptr;  // the controls' page, scrolled in a window smaller than it
    bool BelowAbsoluteZero = false;
    bool filling_ = false;
    int resultShift_ = 0;     // pixels the result boxes and unit labels move right
    int resultWidth_ = 0;     // pixels of a result box: its longest text whole
    int labelNeeded_ = 0;     // pixels the longest unit name needs as a label
};

} // namespace Bench9
