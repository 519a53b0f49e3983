// The iso calculator ""Iso Calculator"": for a given temperature (or pressure) it finds the
// pressure (or temperature) at which one function of the current state (v, h, s, g, u, a,
// E(H), E(U)) of the liquid or the vapour keeps its value - isentropic, isenthalpic,
// isochoric and the other iso changes from the state of the thermodynamic-functions
// calculation. It works on the direct-input row 0 of ExpData through the target-state solver
// (CalculationServices.h) and leaves the found state in row 0, StateValues, the result
// window and the direct-input dialog's boxes.
//
// IsoCalcInput (0 temperature given, 1 pressure given) and IsoCalcFunction (0..7) are
// program-wide and keep the last choice.
#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct ExpDataRec;

class frmIsoCalc : public QWidget {
    Q_OBJECT
public:
    explicit frmIsoCalc(QWidget* parent = nullptr);
    ~frmIsoCalc() override;

    void cmdCalc_Click();
    void cmdReset_Click();
    void optIsoTp_Click(int index);
    void OptIsoFu_Click(int index);
    void optIsoPhase_Click();
    void txtFuConst_Change();

    double fixedValue() const { return FixedValue; }

    QRadioButton* optIsoTp[2] = {};
    QRadioButton* OptIsoFu[8] = {};
    QRadioButton* optIsoPhase[2] = {};
    QLabel* Label1 = nullptr;
    QLineEdit* txtTpVorgabe = nullptr;
    QLabel* lblFuConst = nullptr;
    QLineEdit* txtFuConst = nullptr;
    QLineEdit* txtTpCalc = nullptr;
    QPushButton* cmdCalc = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdShowManuInput = nullptr;
    QPushButton* cmdIsoHelp = nullptr;
    QPushButton* cmdEsc = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void showGivenValue(const char* temperatureResultLabel);
    bool solve(double& found, const ExpDataRec& before);
    void showRowInDirectInput();

    int IsoPhase = 1;
    double FixedValue = 0;
    float LastP = 0, LastT = 0;
};

// Shows the iso calculator as a working window (loading it when needed) and gives it the focus.
frmIsoCalc& ShowIsoCalculator();
frmIsoCalc* LoadedIsoCalculator();
