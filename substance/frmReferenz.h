// The reference-state window " Calculation of Thermodyn. Functions Z - Preparation": the
// kind of reference state of h and s (RefMode 1 user-defined h and s at To, po; 10
// quantities of formation of the ideal gas at 298.15 K; 2 the conventional reference
// state), To, po, h and s for the user-defined kind, and the surroundings of the exergies.
//
// The proposal of po (the saturation pressure of the selected equation of state at To, when
// po is not set) and the fixed state of option "quantities of formation" are written into
// the program-wide reference state at once and stay after Cancel; the boxes and the kind
// reach it only with OK, and only when To, po, T(surr) and p(surr) all lie above zero (a
// refusal names the box and its rule). h and s are shown in kJ/kmol or, with EnergyUnit 3,
// in kJ/kg; they are stored in kJ/kmol.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmReferenz : public QWidget {
    Q_OBJECT
public:
    explicit frmReferenz(QWidget* parent = nullptr);
    ~frmReferenz() override;

    void opt_HNull_Click(int index);
    void OK_Click();
    void ESC_Click();

    QRadioButton* opt_HNull[3] = {};
    QLineEdit* T[6] = {};
    QLabel* Label1 = nullptr;
    QLabel* bz7 = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* ESC = nullptr;
    QPushButton* cmdRefHelp = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void showReferenceValues();
    bool referenceBoxesAllowed();
    void moveFocusFrom(int index);

    double unitFactor_ = 1; // display value = stored value times this
};

// Shows the window, modeless; one already open is brought to the front.
frmReferenz& ShowReferenceState();
frmReferenz* LoadedReferenceState();
