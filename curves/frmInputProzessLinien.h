// The process-line dialog: the user specifies one process line for the open 2D diagram
// (straight line, isotherm, isobar, isochore, isentrope, isenthalpe, polytrope, line of
// constant vapour fraction), the polytropic change of state of the calculation menu, or the
// parameter (isotherm temperature or isobar pressure and the range) of the h-s diagrams, by
// ProcessLine.Kind. Opening adapts the dialog to the kind; the options keep ProcessLine in
// step while it is open; "Draw" checks the inputs, draws the line (or runs the polytropic
// calculator) and closes the dialog; a refused request leaves it open with the inputs as
// typed. Closing clears ProcessLine.Active and gives Diagram.CurveKind its value of the
// opening back.
//
// One modeless dialog that stays on top of all windows; it opens at the place where it was
// last closed, counted from the top left of the main window's working area.
#pragma once

#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmInputProzessLinien : public QWidget {
    Q_OBJECT
public:
    explicit frmInputProzessLinien(QWidget* parent = nullptr);
    ~frmInputProzessLinien() override;

    void Form_Load();
    void cmdDrawPL_Click();
    void cmdVScalc_Click();
    void cmdClose_Click();
    void cmdHelp_Click();

    QGroupBox* fraAnf = nullptr;              // "Initial point"
    std::array<QLabel*, 4> lblPar{};          // labels of par(0) to par(3)
    std::array<QLineEdit*, 5> par{};          // T1/x1, p1/y1/eta, T2/x2, p2/y2, exponent
    QPushButton* cmdVScalc = nullptr;         // initial-state calculation
    QPlainTextEdit* txtVSCalc = nullptr;      // its read-out
    QGroupBox* fraEnd = nullptr;              // "End point"
    std::array<QRadioButton*, 2> optTp{};     // "T range", "p range"
    QLabel* lblPfeil = nullptr;               // arrow at the running variable's row
    QGroupBox* fraPhase = nullptr;            // "Choose phase for process line"
    std::array<QRadioButton*, 2> optPhase{};  // "L-phase", "V-phase"
    std::array<QRadioButton*, 2> optHomoHetero{}; // homogeneous, heterogeneous
    QGroupBox* fraIdealEOS = nullptr;         // "Calculation of the initial point"
    std::array<QRadioButton*, 2> optIdealEOS{}; // ideal gas, equation of state
    QLabel* bz2 = nullptr;                    // "polytropic exponent ="
    QLabel* bz1 = nullptr;                    // "kappa = cp/cV ="
    QComboBox* cmbKappa = nullptr;            // kappa of the polytrope
    QCheckBox* chkEndToBegin = nullptr;       // start at the end of the last line
    QLabel* Label5 = nullptr;                 // hint and notes
    QPushButton* cmdDrawPL = nullptr;         // "Draw" / "Calculate"
    QPushButton* cmdClose = nullptr;          // "Cancel <Esc>" / "Apply and close"
    QPushButton* cmdHelp = nullptr;           // "Hilfe"

    // Closes without the closing's restoring: a new opening replaces this one.
    void discard();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void setUpKind();
    void setUpParameterInput();
    void optHomoHetero_Click(int index);
    void optPhase_Click(int index);
    void optTp_Click(int index);
    void chkEndToBegin_Click();
    void par_Enter(int index);
    void cmbKappa_Change();
    void cmbKappa_Chosen(int index);
    void fillKappaList();
    void applyParameterInput();
    bool refuse(const std::string& message);
    bool checkInputs();
    void drawLine();
    bool drawPolytrope();
    void restoreAfterLine();
    void pointArrowAt(int row);
    void setBold(QWidget* widget, bool bold);
    double value(int index) const;

    QWidget* homoHeteroRow = nullptr;
    QWidget* polytropeRow = nullptr;
    QGridLayout* endGrid = nullptr;
    bool restoreOnClose_ = true;
    float keptIsoT_ = 0, keptIsoP_ = 0, keptIsoV_ = 0;
    int keptCurveKind_ = 0;
};

// Shows the dialog for ProcessLine.Kind, adapted anew, creating it when needed.
frmInputProzessLinien& ShowInputProzessLinien();
// The loaded dialog, or nullptr.
frmInputProzessLinien* LoadedInputProzessLinien();
// Closes the loaded dialog as its closing does.
void UnloadInputProzessLinien();
