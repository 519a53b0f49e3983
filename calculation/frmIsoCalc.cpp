/*
 * Holds one thermodynamic function of the state in row 0 of ExpData at a fixed value and lets a
 * solver find the pressure or temperature that belongs to a typed temperature or pressure. Opening
 * the window first recalculates row 0, because the choice of phase and the fixed value are both
 * read from StateValues. The option buttons write the program-wide choices and reload the boxes;
 * "Calculation" writes the typed value into row 0 and calls solve, which puts the earlier state
 * back when nothing is found. After each run the result window and a loaded direct-input dialog
 * are brought up to row 0.
 */
#include "calculation/frmIsoCalc.h"

#include "calculation/CalcBatch.h"
#include "calculation/CalculationData.h"
#include "calculation/CalculationServices.h"
#include "calculation/TypedValues.h"
#include "calculation/WindowInstance.h"
#include "calculation/frmParinput.h"
#include "calculation/frmQCalcOut.h"
#include "common/HelpContext.h"
#include "common/NumericBoxFilter.h"
#include "common/ScreenFit.h"
#include "common/WindowPlacement.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

WindowInstance<frmIsoCalc> Instance(QStringLiteral("frmIsoCalc"));

constexpr int HelpContext = 15380;
constexpr int FunctionsCalcType = 8;
// The values equal the button indices of optIsoTp and optIsoPhase, so an index can be stored as
// the choice without translation.
constexpr int TemperatureGiven = 0;
constexpr int Liquid = 0, Vapour = 1;
constexpr int FunctionCount = 8;

// The order is a contract: the index of a caption is also the index of its label, the value of
// IsoCalcFunction and the offset of the function within a phase's block in StateValues.
const char* const FunctionCaptions[FunctionCount] = {"Volume V",        "Enthalpy H",      "Entropy S",
                                                     "Gibbs Function G", "Internal Energy U", "Helmholtz Fu. A",
                                                     "Exergy E(H)",     "Exergy E(U)"};
const char* const FunctionLabels[FunctionCount] = {"V  = ", "H  = ", "S  = ", "G  = ",
                                                   "U  = ", "A  = ", "E(H)=", "E(U)="};

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// A value as single-precision text with "." (the form Val reads back).
QString SingleText(double value)
{
    bool overflow = false;
    return Text(Str(CSng(value, overflow)));
}

// Creates the row when ExpData is empty, so callers need no check. They fetch the row anew for
// each access and take a copy where they need an earlier state.
ExpDataRec& RowZero()
{
    if (ExpData.empty())
        ExpData.resize(1);
    return ExpData[0];
}

// The thermodynamic functions of row 0; which phases the state has.
void CalculateRowZero(bool& hasL, bool& hasV)
{
    // CalcBatch demands all these outputs; only the two phase flags are passed on, while the
    // function values arrive in StateValues.
    double p = 0;
    float percent = 0;
    int liquid = 0, vapour = 0, nRoots = 0;
    std::string status;
    EnsureResultRows();
    // The calculation works on the current row, so CurDataRow is turned to 0 for the call and put
    // back afterwards; otherwise the row selected elsewhere in the program would be lost.
    const int shownRow = CurDataRow;
    CurDataRow = 0;
    CalcBatch(FunctionsCalcType, 0, false, true, p, percent, liquid, vapour, nRoots, StateValues, status);
    CurDataRow = shownRow;
    hasL = liquid != 0;
    hasV = vapour != 0;
}

// Does nothing when no result window is loaded, so it can be called after every calculation.
void RefreshResultWindow()
{
    if (frmQCalcOut* window = LoadedResultWindow())
        window->ShowCalcOutView();
}

// The result line of a found value.
QString ResultText(double found)
{
    // The label names the quantity that was not given: with temperature given, the found value is
    // a pressure in kPa.
    return QString::fromLatin1(IsoCalcInput == TemperatureGiven ? "p/kPa =" : "T/K =") + SingleText(found);
}

} // namespace

frmIsoCalc::frmIsoCalc(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(Instance.name());
    SetHelpContext(this, HelpContext);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("\"Iso Calculator\""));
    buildControls();
    Form_Load();
}

frmIsoCalc::~frmIsoCalc()
{
    Instance.unload(this);
}

void frmIsoCalc::buildControls()
{
    // Returns the widget with its own type, so that naming and assigning to the typed member fit
    // in one expression.
    auto named = [](auto* widget, const QString& name) {
        widget->setObjectName(name);
        return widget;
    };
    auto* grid = new QGridLayout(ScrollingContents(this));

    auto* input = new QGroupBox(QStringLiteral(" Input of "), this);
    auto* inputLayout = new QVBoxLayout(input);
    auto* inputGroup = new QButtonGroup(this);
    const char* inputCaptions[2] = {"Temperat.", "Pressure"};
    for (int i = 0; i < 2; ++i) {
        optIsoTp[i] = named(new QRadioButton(QString::fromLatin1(inputCaptions[i]), input), QStringLiteral("optIsoTp%1").arg(i));
        inputGroup->addButton(optIsoTp[i], i);
        inputLayout->addWidget(optIsoTp[i]);
        // The signal is clicked, not toggled: setChecked in Form_Load then does not run the
        // handler, which is called there explicitly in the order needed.
        connect(optIsoTp[i], &QRadioButton::clicked, this, [this, i] { optIsoTp_Click(i); });
    }
    grid->addWidget(input, 0, 0);

    auto* given = new QGridLayout;
    Label1 = named(new QLabel(QStringLiteral("  T/K ="), this), QStringLiteral("Label1"));
    txtTpVorgabe = named(new QLineEdit(this), QStringLiteral("txtTpVorgabe"));
    new NumericBoxFilter(txtTpVorgabe, [this] { cmdCalc_Click(); });
    given->addWidget(Label1, 0, 0);
    given->addWidget(txtTpVorgabe, 0, 1);
    lblFuConst = named(new QLabel(this), QStringLiteral("lblFuConst"));
    txtFuConst = named(new QLineEdit(this), QStringLiteral("txtFuConst"));
    txtFuConst->setToolTip(QStringLiteral(" manual input possible; for unit see \"Options\" "));
    new NumericBoxFilter(txtFuConst, [this] { cmdCalc_Click(); });
    // textChanged also fires when the program sets the text, so FixedValue follows both typing and
    // OptIsoFu_Click.
    connect(txtFuConst, &QLineEdit::textChanged, this, [this] { txtFuConst_Change(); });
    given->addWidget(lblFuConst, 1, 0);
    given->addWidget(txtFuConst, 1, 1);
    grid->addLayout(given, 0, 1);

    auto* fixing = new QGroupBox(QStringLiteral("fixing "), this);
    auto* fixingLayout = new QGridLayout(fixing);
    auto* functionGroup = new QButtonGroup(this);
    for (int i = 0; i < FunctionCount; ++i) {
        OptIsoFu[i] = named(new QRadioButton(QString::fromLatin1(FunctionCaptions[i]), fixing),
                            QStringLiteral("OptIsoFu%1").arg(i));
        functionGroup->addButton(OptIsoFu[i], i);
        // Fills two columns of four from top to bottom: index 5 goes to row 1, column 1.
        fixingLayout->addWidget(OptIsoFu[i], i % 4, i / 4);
        connect(OptIsoFu[i], &QRadioButton::clicked, this, [this, i] { OptIsoFu_Click(i); });
    }
    grid->addWidget(fixing, 1, 0, 1, 2);

    auto* phases = new QHBoxLayout;
    auto* phaseGroup = new QButtonGroup(this);
    const char* phaseCaptions[2] = {"L-phase", "V-phase"};
    for (int i = 0; i < 2; ++i) {
        optIsoPhase[i] = named(new QRadioButton(QString::fromLatin1(phaseCaptions[i]), this),
                               QStringLiteral("optIsoPhase%1").arg(i));
        phaseGroup->addButton(optIsoPhase[i], i);
        phases->addWidget(optIsoPhase[i]);
        connect(optIsoPhase[i], &QRadioButton::clicked, this, [this] { optIsoPhase_Click(); });
    }
    grid->addLayout(phases, 2, 0, 1, 2);

    auto* result = new QGroupBox(QStringLiteral(" Result  "), this);
    auto* resultLayout = new QVBoxLayout(result);
    txtTpCalc = named(new QLineEdit(result), QStringLiteral("txtTpCalc"));
    txtTpCalc->setReadOnly(true);
    resultLayout->addWidget(txtTpCalc);
    grid->addWidget(result, 3, 0, 1, 2);

    auto* buttons = new QGridLayout;
    cmdCalc = named(new QPushButton(QStringLiteral("Calculation"), this), QStringLiteral("cmdCalc"));
    cmdReset = named(new QPushButton(QStringLiteral("Reset Last"), this), QStringLiteral("cmdReset"));
    cmdReset->setToolTip(QStringLiteral(" Reset to last successful calculation "));
    cmdShowManuInput = named(new QPushButton(QStringLiteral("Curve input"), this), QStringLiteral("cmdShowManuInput"));
    cmdShowManuInput->setToolTip(QStringLiteral(" An input-window is opened for manual curve points "));
    cmdIsoHelp = named(new QPushButton(QStringLiteral("Hilfe"), this), QStringLiteral("cmdIsoHelp"));
    cmdEsc = named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("cmdEsc"));
    buttons->addWidget(cmdCalc, 0, 0);
    buttons->addWidget(cmdReset, 0, 1);
    buttons->addWidget(cmdShowManuInput, 1, 0);
    buttons->addWidget(cmdIsoHelp, 1, 1);
    buttons->addWidget(cmdEsc, 2, 0, 1, 2);
    grid->addLayout(buttons, 4, 0, 1, 2);

    connect(cmdCalc, &QPushButton::clicked, this, [this] { cmdCalc_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cmdShowManuInput, &QPushButton::clicked, this, [] { ShowPointEditor(); });
    connect(cmdIsoHelp, &QPushButton::clicked, this, [] { ShowCalculationHelp(HelpContext); });
    connect(cmdEsc, &QPushButton::clicked, this, &QWidget::close);
}

void frmIsoCalc::Form_Load()
{
    // Zero in both marks that there is no successful calculation yet; cmdReset_Click then returns
    // at once.
    LastP = LastT = 0;
    bool hasL = false, hasV = false;
    // This must come before the option handlers below, which take the fixed value out of
    // StateValues.
    CalculateRowZero(hasL, hasV);
    RefreshResultWindow();
    // Vapour is preferred when the state has both phases. IsoPhase must be set before
    // OptIsoFu_Click, which selects the block of values by it.
    IsoPhase = hasV ? Vapour : Liquid;
    optIsoPhase[IsoPhase]->setChecked(true);

    const int input = IsoCalcInput == TemperatureGiven ? 0 : 1;
    optIsoTp[input]->setChecked(true);
    optIsoTp_Click(input);
    // A stored choice outside 0 to 7 would index past the buttons and labels; it falls back to 2,
    // the entropy. A stored -1 therefore opens with "Entropy S" checked.
    const int function = IsoCalcFunction >= 0 && IsoCalcFunction < FunctionCount ? IsoCalcFunction : 2;
    OptIsoFu[function]->setChecked(true);
    OptIsoFu_Click(function);

    // The liquid button stays usable when neither phase was reported, so the button checked above
    // is never a disabled one. With vapour alone it is disabled.
    optIsoPhase[Liquid]->setEnabled(!hasV || hasL);
    optIsoPhase[Vapour]->setEnabled(hasV);
    showGivenValue("p/kPa = ");
}

// The labels of the given and the calculated quantity and the given value of row 0, always
// written with "." (the form "Calculation" reads).
void frmIsoCalc::showGivenValue(const char* temperatureResultLabel)
{
    const bool temperature = IsoCalcInput == TemperatureGiven;
    txtTpCalc->setText(QString::fromLatin1(temperature ? temperatureResultLabel : "T/K ="));
    Label1->setText(temperature ? QStringLiteral("  T/K =") : QStringLiteral("p/kPa ="));
    // Overwrites what was typed: changing between temperature and pressure always starts from the
    // value now in row 0.
    txtTpVorgabe->setText(SingleText(temperature ? RowZero().T : RowZero().P));
}

void frmIsoCalc::optIsoTp_Click(int index)
{
    IsoCalcInput = index;
    showGivenValue("p/kPa =");
}

// Takes the fixed value from the last calculated state, which discards a value typed by hand. The
// phase button handler calls it too, since the same function has another value in the other phase.
void frmIsoCalc::OptIsoFu_Click(int index)
{
    IsoCalcFunction = index;
    lblFuConst->setText(QString::fromLatin1(FunctionLabels[index]));
    // Each phase has its functions in consecutive slots: enthalpy, index 1, of the vapour is at
    // Slot::VapourFirst + 1.
    const int slot = (IsoPhase == Liquid ? Slot::LiquidFirst : Slot::VapourFirst) + index;
    FixedValue = StateValues[static_cast<std::size_t>(slot)];
    // When this changes the text, txtFuConst_Change runs at once and reads it back, so FixedValue
    // then holds the single-precision number shown and not the full double.
    txtFuConst->setText(SingleText(FixedValue));
}

void frmIsoCalc::optIsoPhase_Click()
{
    IsoPhase = optIsoPhase[Liquid]->isChecked() ? Liquid : Vapour;
    OptIsoFu_Click(IsoCalcFunction);
}

void frmIsoCalc::txtFuConst_Change()
{
    FixedValue = Val(txtFuConst->text().toStdString());
}

// The solver on the current choices; false when it finds nothing. Its last attempt is no
// state of the search: row 0 and the windows then show the state from before again.
bool frmIsoCalc::solve(double& found, const ExpDataRec& before)
{
    // Starting at -1 counts a solver that leaves the flag untouched as a failure; only 0 means
    // found.
    int errorFlag = -1;
    SolveStateForTargetHook(IsoCalcInput, IsoCalcFunction, FixedValue, IsoPhase, found, errorFlag);
    // Restoring T and P alone is not enough, because StateValues may belong to the failed attempt;
    // recalculating row 0 makes them match again. FixedValue is left alone, so the user can try
    // another temperature or pressure along the same iso line.
    if (errorFlag != 0) {
        RowZero().T = before.T;
        RowZero().P = before.P;
        bool hasL = false, hasV = false;
        CalculateRowZero(hasL, hasV);
    }
    // Runs on both paths, since the row has been touched either way. Callers may use the found
    // value only when true is returned.
    RefreshResultWindow();
    return errorFlag == 0;
}

// Copies row 0 into the dialog's temperature and pressure boxes if it is loaded. After a failed
// search this writes the restored state.
void frmIsoCalc::showRowInDirectInput()
{
    if (frmParinput* dialog = LoadedDirectInput()) {
        dialog->par[0]->setText(SingleText(RowZero().T));
        dialog->par[1]->setText(SingleText(RowZero().P));
    }
}

void frmIsoCalc::cmdCalc_Click()
{
    // IsoCalcInput and IsoCalcFunction are program-wide, so the buttons of this window set them
    // again before they are used.
    for (int i = 0; i < 2; ++i)
        if (optIsoTp[i]->isChecked())
            IsoCalcInput = i;
    for (int i = 0; i < FunctionCount; ++i)
        if (OptIsoFu[i]->isChecked())
            IsoCalcFunction = i;
    // A given value that no temperature or pressure can have has no state to start from.
    const std::string refusal = TypedValueRefusal(Label1->text().toStdString(), txtTpVorgabe->text().toStdString());
    // Row 0 is still untouched here, so a refusal needs no restoring. The text is selected so that
    // the next typing replaces it.
    if (!refusal.empty()) {
        txtTpCalc->setText(QStringLiteral("No solution found"));
        txtTpVorgabe->setFocus();
        txtTpVorgabe->selectAll();
        ShowTypedValueRefusal(refusal);
        return;
    }
    // The copy must be taken before the typed value goes into the row. If row 0 holds 300 K and
    // 100 kPa and a search for a typed 350 K fails, solve returns the row to 300 K and 100 kPa,
    // while the box keeps 350.
    const ExpDataRec before = RowZero();
    (IsoCalcInput == TemperatureGiven ? RowZero().T : RowZero().P) = Val(txtTpVorgabe->text().toStdString());
    double found = 0;
    if (solve(found, before)) {
        txtTpCalc->setText(ResultText(found));
        bool overflow = false;
        // Only a successful search gets here, so a failure leaves the previous reset point in
        // place.
        LastP = CSng(RowZero().P, overflow);
        LastT = CSng(RowZero().T, overflow);
    } else {
        txtTpCalc->setText(QStringLiteral("No solution found"));
    }
    showRowInDirectInput();
}

void frmIsoCalc::cmdReset_Click()
{
    // Both are 0 until a calculation has succeeded. Written as a negated comparison, it also
    // returns if the sum is not a number.
    if (!(LastT + LastP > 0))
        return;
    RowZero().P = LastP;
    RowZero().T = LastT;
    showRowInDirectInput();
    showGivenValue("p/kPa =");
    bool hasL = false, hasV = false;
    // Brings StateValues in line with the restored row before the solver starts from it.
    CalculateRowZero(hasL, hasV);
    // Taken after the row was reset, so a failed search falls back to the last successful state
    // and not to the one shown before the click.
    const ExpDataRec last = RowZero();
    double found = 0;
    // The search uses the function, phase and fixed value chosen now, which may differ from those
    // of the calculation being restored.
    txtTpCalc->setText(solve(found, last) ? ResultText(found) : QStringLiteral("No solution"));
}

void frmIsoCalc::closeEvent(QCloseEvent* event)
{
    // The position is stored while the window still exists. Qt deletes a WA_DeleteOnClose window
    // only later, so it is unloaded here and not just in the destructor.
    StoreWindowPosition(this, Instance.key());
    Instance.unload(this);
    event->accept();
}

frmIsoCalc& ShowIsoCalculator()
{
    frmIsoCalc& window = ShowAboveCalculationWindows(Instance, [] { return new frmIsoCalc(); });
    window.activateWindow();
    window.setFocus();
    return window;
}

frmIsoCalc* LoadedIsoCalculator()
{
    return Instance.get();
}
