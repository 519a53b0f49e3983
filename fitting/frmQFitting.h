// The fitting window "   Fitting": five pages of correlation models, the parameter table
// (start value, fixed box, result, standard deviation), the fit start with its checks, the
// quality of the fit and the apply button that writes the result into the current substance.
//
// The window's values (points, model set-up, parameters, critical values) live in
// FittingState and survive closing; every opening runs the load again over them.
#pragma once

#include "fitting/FitCatalogue.h"

#include <QWidget>

#include <array>
#include <string>

struct FitChartData;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The values of the fitting window that outlive it.
struct FittingWindowState {
    FitSetup Fit;           // model, NPar, b, Scale, sd, Fix, LnDiff, critical values, points
    int CpPhase = 0;        // heat-capacity phase selected when the window loads
    bool Fitted = false;    // b and sd hold the result of the last start
};
FittingWindowState& FittingState();

class frmQFitting : public QWidget {
    Q_OBJECT
public:
    explicit frmQFitting(QWidget* parent = nullptr);
    ~frmQFitting() override;

    // Handlers, named as the rest of the program knows them.
    void optFit_Click(int index);
    void Form_Activate();
    void LoadFitPoints();
    void cmdStart_Click();
    void cmdApply_Click();
    void cmdClose_Click();
    void chkFix_Click(int row);
    // The charts in the 2D window; cmdGraphLnp draws the spline's derivative for model 19.
    void cmdGraphFunction_Click();
    void cmdGraphLnp_Click();
    void cmdGraphResid_Click();
    // The function chart as the 2D window's "Draw curve" presses it from inside its own
    // handler: that window is loaded again in place, not closed.
    void GraphFunctionFromDiagram();
    // Single values: y from x (CalcDirection 0) or x from y (1).
    void optCalc_Click(int index);
    void cmdCalc_Click();
    // A mouse release on the page tabs; the residual form.
    void SSTab1_MouseUp();
    void optLogFit_Click(int index);
    // Spline smoothing factor, the coefficient listing.
    void txtSplineWicht_Change();
    void cmdSplineParAnzeigen_Click();

    // Makes optFit(model) the selected option, which runs the model selection.
    void selectModel(int model);
    // Start and function-chart buttons light green: new points wait for a fit.
    void markPointsSent();

    QTabWidget* SSTab1 = nullptr;
    std::array<QRadioButton*, FitModelCount> optFit{};
    std::array<QLabel*, FitModelCount> lblFittingEq{};
    std::array<QCheckBox*, 8> chkLg{};   // models 3..7
    std::array<QRadioButton*, 3> optcpPhase{};
    std::array<QRadioButton*, 2> optLogFit{};
    std::array<QLabel*, MaxFitPar> lblPar{};
    std::array<QLineEdit*, MaxFitPar> txtStart{};
    std::array<QCheckBox*, MaxFitPar> chkFix{};
    std::array<QLineEdit*, MaxFitPar> txtPar{};
    std::array<QLabel*, MaxFitPar> lblPlusMinus{};
    std::array<QLineEdit*, MaxFitPar> txtStDev{};
    std::array<QPushButton*, MaxFitPar> cmdleft{};
    QPushButton* cmdLeftAll = nullptr;
    std::array<QLabel*, 4> Headings{};  // Label1, Label2, Label3, Label12
    QGroupBox* fraFQS = nullptr;
    QLabel* lblFQS1 = nullptr;
    QLabel* lblFQS2 = nullptr;
    QLabel* lblsr1 = nullptr;
    QLabel* lblsr2 = nullptr;
    QLabel* Label9 = nullptr;
    QGroupBox* fraGraph = nullptr;
    QPushButton* cmdGraphResid = nullptr;
    QPushButton* cmdGraphLnp = nullptr;
    QPushButton* cmdGraphFunction = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdClose = nullptr;
    QGroupBox* fraCalc = nullptr;
    QLabel* Label13 = nullptr;
    std::array<QRadioButton*, 2> optCalc{};
    std::array<QLabel*, 2> lblXY{};
    std::array<QLineEdit*, 2> txtXY{};
    QPushButton* cmdCalc = nullptr;
    QGroupBox* fraSplineSmoothing = nullptr;
    QLineEdit* txtSplineWicht = nullptr;
    QLabel* lblEingabetest = nullptr;
    QPushButton* cmdHelpSpline = nullptr;
    QPushButton* cmdSplineParAnzeigen = nullptr;
    QPushButton* cmdGotoTpRhoEditor = nullptr;
    QPushButton* cmdGotoXYEditor = nullptr;
    QPushButton* cmdHelp = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* buildPage(int page);
    QWidget* buildParameterTable();
    QWidget* buildRightColumn();
    QWidget* buildDataImport();
    QWidget* buildSingleValues();
    QWidget* buildSplineSmoothing();
    void functionChart(bool inPlace);
    // Shows a chart's refusal; true when there is one.
    bool refused(const FitChartData& chart);
    void Form_Load();
    void clearResults();
    void showResults(double SQ, int status);
    // The start values of rows 0..6 read into Fit.b and Fit.Fix; false after the refusal of a
    // start value that is no finite number.
    bool readStartValues();
    // Reads and checks the critical values of the model's extra rows; false after a refusal.
    bool readCriticalValues();
    // The fit by the model's method; false after a refusal. status: the least-squares
    // engine's end (FitStatusOk for the linear models and the spline).
    bool runFit(double& SQ, int& status);
    bool buildSpline();

    QButtonGroup* fitGroup_ = nullptr;
};

// The loaded fitting window, or nullptr.
frmQFitting* LoadedFittingWindow();
// Loads the window when needed, shows it as a working window on page and selects model
// (a negative page or model keeps the current one).
frmQFitting* ShowFittingWindowAt(int page, int model);
