// The mixture window, built for one MixtureKind (1..5) at each opening: the component count
// (2..6) with its up-down, percent or fractions, a table of formulas, molar masses and
// densities, the wanted volume (recipes), and one column per component with its given value
// and one or two result rows. The mixture inputs live in the shared globals and outlive the
// window; given values and results live only in the boxes. A text that the window writes into
// a box runs the box's change handling exactly when the text changes, as typing does.
#pragma once

#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/MixtureConversion.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class QGroupBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace Bench9 {

class MDIBench9;

class frmGemische : public QWidget, private MixtureBoxes {
    Q_OBJECT
public:
    static constexpr int FrameRows = 7;  // the seventh row exists but is never shown

    // frame shows the record window; without one, "Show result record" does nothing.
    explicit frmGemische(MDIBench9* frame = nullptr, QWidget* parent = nullptr);

    void ArrangeMixtureGrid();
    void optProzent_Click(int index);
    void cmdCalcMM_Click();
    void cmdCalc_Click();
    void cmdDruckblatt_Click();
    void cmdClose_Click();

    bool tableHeaderDue() const { return TableHeaderDue; }
    // The window's designed outer height in twips (320 n + 5900, more for kinds 3 to 5).
    int designHeight() const { return designHeight_; }

    QLabel* ueberschrift = nullptr;
    QFrame* Line1 = nullptr;
    std::array<QLabel*, 7> lblLineNo{};  // 1..6
    QLabel* Label1 = nullptr;
    QLineEdit* txtKompzahl = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QLabel* Label7 = nullptr;
    std::array<QRadioButton*, 2> optProzent{};
    QGroupBox* Frame1 = nullptr;
    QLabel *Label2 = nullptr, *Label13 = nullptr, *Label10 = nullptr, *Label9 = nullptr;
    QLabel *Label12 = nullptr, *Label3 = nullptr, *Label11 = nullptr;
    std::array<QLabel*, FrameRows + 1> lblNr{};  // 1..7
    std::array<QLineEdit*, FrameRows + 1> txtFormel{};
    std::array<QLineEdit*, FrameRows + 1> txtMolmasse{};
    std::array<QLineEdit*, FrameRows + 1> txtDichte{};
    QPushButton* cmdCalcMM = nullptr;
    QLabel* lblVolumen = nullptr;
    QLineEdit* txtVolumen = nullptr;
    QLabel* Label4 = nullptr;
    QLabel *lblText4 = nullptr, *lblText5 = nullptr, *lblText6 = nullptr;
    std::array<QLabel*, MaxComponents + 1> Label8{};  // 1..6
    std::array<QLineEdit*, MaxComponents + 1> txtVorgabe{};
    std::array<QLineEdit*, MaxComponents + 1> txtResult{};
    std::array<QLineEdit*, MaxComponents + 1> txtResult2{};
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdDruckblatt = nullptr;
    QPushButton* cmdCalc = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void createControls();
    void fitColumnsToNumbers();
    void fitCaptions();
    void placeColumnTitles();
    void createComponentRow(int i);
    void createComponentColumn(int i);
    void connectBoxes();
    void setKindTexts();

    void txtFormel_Change(int i);
    void txtMolmasse_Change(int i);
    void txtDichte_Change(int i);
    void txtVorgabe_Change(int i);
    void txtVolumen_Change();
    void txtKompzahl_Change();
    void restoreCount();
    void clearValuesOfTheOldCount();
    void clearResults(int last);
    bool keyPressed(QLineEdit* box, int16_t keyAscii);
    bool enterPressed(QLineEdit* box);

    void arrangeRow(int i, int k);
    void placeBelowFrame(int n);
    void resizeWindow(int n, int k);

    // MixtureBoxes
    std::string givenText(int i) const override;
    void setGivenText(int i, const std::string& text) override;
    void setResultText(int i, const std::string& text) override;
    void setResult2Text(int i, const std::string& text) override;
    void setDensityText(int i, const std::string& text) override;
    std::string givenName(int i) const override;
    std::string givenRowName() const override;
    std::string volumeName() const override;

    QWidget* page_ = nullptr;  // the controls' page, scrolled in a window smaller than it
    QPointer<MDIBench9> frame_;
    bool TableHeaderDue = true;
    int designHeight_ = 0;
    int extraWidth_ = 0;  // pixels the window grows for captions wider than designed
    bool placed_ = false;
};

} // namespace Bench9
