// The result window "Result of the Calculation: ...": every state calculation of the main
// program shows here. Loading prepares the window for CalcType, clears the row results and
// runs the batch calculation for the current row; the user steps through the active
// data-set rows (each step recalculates, a step beyond the first or last row beeps),
// switches the extended output (each change recalculates) and leaves through the exit
// button, which prints the result list or writes it as a result file (ResultList.h) and
// closes the calculation windows; an output that fails or is cancelled keeps the window
// open. The window computes nothing itself: it shows CalcOutView (ResultView.h), which the
// batch calculation fills, after every calculation.
//
// Its neighbours: the protocol records (ProtocolRecords.h), the iso calculator, the
// cubic-equation diagnosis, the picture of the supercritical states and the x-y editor.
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

    // Shows what the last batch calculation left in CalcOutView, under the critical data of the
    // models it was computed with (called right after each calculation).
    void ShowCalcOutView();

    void cmdRueck_Click();
    void cmdVor_Click();
    void chkUHS_Click();
    void ResPlus_Click();
    void optResultPrint_Click(int index);
    void chkFuncPrint_Click();
    void cmdCalc_OK_Click();
    void cmdIsoCalc_Click();
    void cmdCEOSDiagnose_Click();
    void cmdInfoSuperCrit_Click();
    void cmdShowManuInput_Click();
    void cmdProtokoll_Click();
    void cmdOpenNew_Click();
    void Form_Activate();

    // The result list on the printer chosen in the print dialog; failed becomes true when
    // the output fails or the dialog is cancelled (nothing printed then).
    void PrintResult(bool withFunctions, bool globalCalculation, const std::string& title, bool& failed);
    // The result list as a result file; failed becomes true when it cannot be written.
    void ResultFile(std::string fileName, bool withFunctions, bool globalCalculation, const std::string& title,
                    bool& failed);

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
    bool event(QEvent* event) override;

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

class QPrinter;
// The printer of the printed result list: the print dialog starts from it and keeps the
// choice for the next list.
QPrinter& ResultListPrinter();
