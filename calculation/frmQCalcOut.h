// The result window "Result of the Calculation: ...": every state calculation of the main
// program shows here. Loading prepares the window for CalcType, clears the row results and
// runs the batch calculation for the current row; the user steps through the active
// data-set rows (each step recalculates, a step beyond the first or last row beeps),
// switches the extended output (each change recalculates) and leaves through the exit
// button, which closes the calculation windows. The window computes nothing itself: it
// shows CalcOutView (ResultView.h), which the batch calculation fills, after every
// calculation.
//
// Its neighbours (protocol records, iso calculator, cubic-equation diagnosis, picture of
// the supercritical states, x-y editor, printed list and result file) are present and stay
// disabled until they are built.
#pragma once

#include <QWidget>

#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmQCalcOut : public QWidget {
    Q_OBJECT
public:
    explicit frmQCalcOut(QWidget* parent = nullptr);
    ~frmQCalcOut() override;

    // Shows what the last batch calculation left in CalcOutView.
    void ShowCalcOutView();

    void cmdRueck_Click();
    void cmdVor_Click();
    void chkUHS_Click();
    void ResPlus_Click();
    void optResultPrint_Click(int index);
    void chkFuncPrint_Click();
    void cmdCalc_OK_Click();
    void cmdIsoCalc_Click();

    const std::string& calcTitle() const { return CalcTitle; }

    QLabel* statusZeile = nullptr;
    QPlainTextEdit* Liste = nullptr;
    QLineEdit* txtco2 = nullptr;
    QLabel* co1 = nullptr;
    QLabel* lblLphase = nullptr;
    QLabel* lblVphase = nullptr;
    QLabel* lblGleich = nullptr;
    QGroupBox* fraBatchVorgabe = nullptr;
    QLabel* par1 = nullptr;
    QLabel* par2 = nullptr;
    QPushButton* cmdRueck = nullptr;
    QPushButton* cmdVor = nullptr;
    QPushButton* cmdCalc_OK = nullptr;
    QGroupBox* fraCalcErweitert = nullptr;
    QCheckBox* chkUHS = nullptr;
    QCheckBox* ResPlus[3] = {}; // elements 1 and 2
    QGroupBox* fraResultOutput = nullptr;
    QRadioButton* optResultPrint[3] = {};
    QCheckBox* chkFuncPrint = nullptr;
    QGroupBox* fraProtokoll = nullptr;
    QPushButton* cmdProtokoll = nullptr;
    QPushButton* cmdOpenNew = nullptr;
    QLabel* lblProtText2 = nullptr;
    QPushButton* cmdIsoCalc = nullptr;
    QPushButton* cmdIsoHelp = nullptr;
    QPushButton* cmdCEOSDiagnose = nullptr;
    QPushButton* cmdInfoSuperCrit = nullptr;
    QPushButton* cmdShowManuInput = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void prepareTitle();
    void calculate(std::string status);
    void stepTo(int direction);

    std::string CalcTitle;
    bool ListWithFunctions = false;
};

// Shows the result window as a working window; a loaded one is only brought up, so its
// loading (and first calculation) runs once.
frmQCalcOut& ShowResultWindow();
frmQCalcOut* LoadedResultWindow();

// The iso calculator needs a temperature and a pressure: those typed in the direct-input
// dialog while it is loaded, else those of row 0. True when one of them is "0" (0).
bool IsoCalculatorInputMissing();
