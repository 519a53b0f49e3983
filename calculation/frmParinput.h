// The direct-input dialog: the values of a calculation typed in place of the data-set rows.
// Its mode, ParInputMode when it is created, chooses what it edits:
//   4        the reference point of Benson's liquid-density rule (RefPoint: T, p(LV),
//            rho(L), rho(V)); a valid input closes the dialog;
//   33       a tank (V m^3, m kg or the amount n kmol, T K) for the tank types 9 and 10;
//            "Calculate" runs the tank calculation and shows the result and tank windows;
//   100 + t  the state of calculation type t (T, p, a density or volume, a liquid density)
//            in row 0 of ExpData; "Calculate" runs the batch calculation and shows the
//            result window.
// The dialog stays open for further input until "End calculation <Esc>" closes it together
// with the result windows. Values show in the short form of single precision and are read
// as their leading number; a box whose value no temperature, pressure, density, volume, mass
// or amount can have is refused by its name and rule (TypedValues.h), nothing stored.
#pragma once

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct DensityFieldTexts;

class frmParinput : public QDialog {
    Q_OBJECT
public:
    explicit frmParinput(QWidget* parent = nullptr);
    ~frmParinput() override;

    void cmdParameter_OK_Click();
    void cmdClose_Click();
    void optRhoV_Click(int index);
    void optm_n_Click(int index);

    int mode() const { return mode_; }

    QLineEdit* par[4] = {};
    QLabel* Bz[4] = {};
    QGroupBox* fraRhoVInput = nullptr;
    QRadioButton* optRhoV[2] = {};
    QFrame* fram_n = nullptr;
    QRadioButton* optm_n[2] = {};
    QLabel* Picture1 = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdParameter_OK = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Esc: "End calculation <Esc>"

private:
    void Form_Load();
    void loadReferencePoint();
    void loadTank();
    void loadDirectCalculation();
    void setUpDensityField();
    void showDensityField(const DensityFieldTexts& texts);
    void par_Change(int index);
    void moveFocusFrom(int index);
    bool shownFieldsAccepted();
    void calculateTank(const double values[4]);
    void calculateState(const double values[4]);
    void setText(int index, const std::string& text);
    void setDensityLabel(const char* label, const char* toolTip);

    int mode_ = 0;
    bool changing_ = false; // a field is being written by another field's change
};

// Shows the dialog as a working window in the mode ParInputMode, created afresh (an open one
// is closed first), with the keyboard in its first shown field.
frmParinput& ShowDirectInput();
// The loaded dialog, or nullptr; asking never creates one.
frmParinput* LoadedDirectInput();
// Closes a loaded dialog.
void UnloadDirectInput();
