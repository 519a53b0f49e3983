// The concept dialog "Selection of GLOBAL or PARTIAL calculation for the VLE": before an
// equilibrium, a Benson enthalpy of vaporisation or a PARTIAL tank calculation runs, it
// explains the situation, lets the user choose the GLOBAL calculation (both phases from the
// cubic equation of state) or the PARTIAL one (vapour from the equation, saturation from
// the vapour-pressure equation, liquid density from the database correlation or Benson's
// method), and fixes the reference point of Benson's rule (RefPoint): proposed, by Benson's
// approximation at the normal boiling point, or typed in the direct-input dialog.
// "Continue >" opens the result window and, for direct input, the direct-input dialog; for
// the PARTIAL concept with a cubic equation the dialog is only a notice.
//
// It writes only calculation set-up data (GlobalCalculation, PartialRhoLSource, RefPoint,
// RefPointValid, ParInputMode) and computes nothing but the reference point.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmCalcIn : public QDialog {
    Q_OBJECT
public:
    // forDiagram: opened by the diagram set-up, whose diagram "Continue >" then draws.
    explicit frmCalcIn(bool forDiagram, QWidget* parent = nullptr);
    ~frmCalcIn() override;

    // The PARTIAL concept with a cubic equation: the dialog is only a notice.
    bool isNotice() const { return notice_; }

    void opt_glob_Click(int index);
    void optPartialBenson_Click(int index);
    void Ref_opt_Click(int index);
    void RefInput_Click();
    void OK_Click();
    void ESC_Click();

    QLabel* GlobalSit = nullptr;
    QGroupBox* R1 = nullptr;
    QRadioButton* opt_glob[2] = {};
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optPartialBenson[2] = {};
    QLabel* lblRhoLimits = nullptr;
    QGroupBox* RefRahmen = nullptr;
    QLabel* Bz1 = nullptr;
    QRadioButton* Ref_opt[3] = {};
    QPushButton* RefInput = nullptr;
    QLabel* RefVorschlag = nullptr;
    QPushButton* GlobHilfe = nullptr;
    QPushButton* BENSON_HELP = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* ESC = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Esc: "Cancel <Esc>"

private:
    void buildControls();
    void Form_Load();
    std::string situationText();
    void showAsNotice();
    void select(QRadioButton* option);

    bool forDiagram_ = false;
    bool notice_ = false;
};

// Shows the concept dialog as a working window for the calculation chosen by CalcType,
// created afresh.
void ShowConceptDialog();
// Shows it for the diagram request in Diagram: "Continue >" then draws that diagram.
void ShowConceptDialogForDiagram();
frmCalcIn* LoadedConceptDialog();
