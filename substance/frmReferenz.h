// The reference-state window " Calculation of Thermodyn. Functions Z - Preparation": the
// kind of reference state of h and s (RefMode 1 user-defined h and s at To, po; 10
// quantities of formation of the ideal gas at 298.15 K; 2 the conventional reference
// state), To, po, h and s for the user-defined kind, and the surroundings of the exergies.
//
// The window edits copies: the proposal of po and the values that option 1 sets are shown
// at once but reach the program-wide data only with OK; Cancel leaves them as they were.
// h and s are shown in kJ/kmol or, with EnergyUnit 3, in kJ/kg; they are stored in kJ/kmol.
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Saturation pressure (kPa) of the selected cubic equation of state at T (K) for the
// proposal of po; failed when it has none (no cubic equation, T above Tc, no convergence).
// The engine's saturation module installs it; unset, po is proposed as 101.325 kPa.
extern std::function<double(double T, bool& failed)> SaturationPressureOfEos;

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
    void moveFocusFrom(int index);

    double unitFactor_ = 1; // display value = stored value times this
    // The reference state being edited.
    float refT_ = 0, refP_ = 0;
    double refH_ = 0, refS_ = 0;
};

// Shows the window, modeless; one already open is brought to the front.
frmReferenz& ShowReferenceState();
frmReferenz* LoadedReferenceState();
