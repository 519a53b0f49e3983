// The molar-mass calculator: a formula typed into the combo box gives its molar mass in
// kg/kmol (or " input not valid" in white on red); the 8 latest valid formulas stay in the
// combo's list, normalised. The last formula (MolarMassFormula) comes back at the next
// opening. Nothing is written into the record of results.
#pragma once

#include <QWidget>

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Bench9 {

class frmCalcMolmasse : public QWidget {
    Q_OBJECT
public:
    explicit frmCalcMolmasse(QWidget* parent = nullptr);

    void cmdCalcMolmasse_Click();
    void cmdAtomtabelle_Click();
    void cmdClose_Click();
    // A key typed into the combo; true when the key is dropped.
    bool cmbInputFormel_KeyPress(int16_t keyAscii);

    QComboBox* cmbInputFormel = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtMolmasse = nullptr;
    QLabel* lblM = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdCalcMolmasse = nullptr;
    QPushButton* cmdAtomtabelle = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void createControls();
    void setResult(const QString& text, const QColor& textColour, const QColor& background);

    QWidget* page_ = nullptr;  // the controls' page, scrolled in a window smaller than it
    bool placed_ = false;
};

} // namespace Bench9
