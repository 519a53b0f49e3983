/*
 * Builds the fitting window and runs a fit from it: choosing a model, entering start values,
 * calculating, showing the result and storing it in the loaded substance. Points, model,
 * parameters and critical values live in FittingState(), so they outlast the window, while the
 * widgets are rebuilt with each new one. Choosing a model goes through optFit_Click, which clears
 * old results, lays out the parameter table and ends in Form_Activate, where LoadFitPoints fetches
 * the points again. cmdStart_Click then reads the table back into the fit setup, calls runFit and
 * passes the outcome to showResults. cmdApply_Click works only after that, because clearResults
 * withdraws the Fitted mark on a change of model, of a fixed parameter or of the current model's
 * lg form.
 */
#include "fitting/frmQFitting.h"

#include "common/HelpContext.h"
#include "common/NumericBoxFilter.h"
#include "common/PageScrollArea.h"
#include "common/ScreenFit.h"
#include "common/WrappingLabel.h"
#include "common/ShellData.h"
#include "common/WindowInstance.h"
#include "common/WindowPlacement.h"
#include "diagram2d/Diagram.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"
#include "fitting/AkimaSpline.h"
#include "fitting/ApplyFit.h"
#include "fitting/FitCatalogue.h"
#include "fitting/DataDiagram.h"
#include "fitting/DataEditorServices.h"
#include "fitting/FitModels.h"
#include "fitting/LinearRegression.h"
#include "fitting/frmQXYEdit.h"
#include "fitting/frmTpRhoEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString WindowName = QStringLiteral("frmQFitting");
const char* const NotPossible = "Execution not possible";
const char* const Crlf = "\r\n";
constexpr double MaxSmoothing = 1000;
constexpr int SplineHelpContext = 12355;
constexpr int FittingHelpContext = 1050;
const QString LightGreen = QStringLiteral("background-color: rgb(192, 255, 192);");

WindowInstance<frmQFitting> Instance(WindowName);

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Reports why an action stops. It does not end the caller, so a caller that must not go on has to
// return by itself afterwards.
void Refuse(const std::string& text, const std::string& title = NotPossible)
{
    Ui().message(text, title, MsgIcon::Critical);
}

const std::array<const char*, 5> PageCaptions{"General", "Vapor press. p(LV)", "Density rho(L)", "delta(LV)h",
                                              " Heat capac. c(p)"};

// Linear models are solved without start values, so the table, the reading of the boxes and the
// apply button branch on this. In such a model a ticked "fixed" box means that the term is left
// out.
bool IsLinear(int model)
{
    return FitCatalogue(model).Method == FitMethod::LinearRegression;
}

double CriticalValue(const FitCriticalValues& c, CriticalField field)
{
    switch (field) {
    case CriticalField::TcFKT: return c.TcFKT;
    case CriticalField::TcWagner: return c.TcWagner;
    case CriticalField::pcWagner: return c.pcWagner;
    case CriticalField::TcRackett: return c.TcRackett;
    case CriticalField::TcDhv: return c.TcDhv;
    }
    // Reached only for a value outside the listed enumerators; a new critical field needs its own
    // case above, or its row in the table would show 0.
    return 0;
}

// A push button may narrow down to its caption: the style's minimum width of a button is
// more than a short caption such as "<" needs.
void AllowNarrowing(QPushButton* button)
{
    const QStyle* style = button->style();
    // An explicit minimum width takes precedence over the button's minimum size hint in a layout.
    // It is measured from the caption at the time of the call, so the text has to be set first,
    // and a longer caption set later would not be allowed for.
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) +
                            style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                            2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
}

} // namespace

// The one state shared by successive fitting windows. It is created at the first call and kept
// until the program ends, so closing the window loses neither the chosen model nor the points. The
// lambdas below call it afresh instead of keeping a pointer in the window.
FittingWindowState& FittingState()
{
    static FittingWindowState state;
    return state;
}

// The controls must be complete before Form_Load runs: it sets texts and ticks boxes whose signals
// are already connected, and their handlers reach widgets in other parts of the window.
frmQFitting::frmQFitting(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(WindowName);
    SetHelpContext(this, FittingHelpContext);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("   Fitting"));
    buildControls();
    Form_Load();
}

// closeEvent has already given the window back to Instance when it was closed normally; this call
// covers a window deleted without a close event. After a normal close unload therefore runs twice
// for the same window and has to accept that.
frmQFitting::~frmQFitting()
{
    Instance.unload(this);
}

// ---- Building the window ----

void frmQFitting::buildControls()
{
    // Created before the pages, since buildPage enters its options here. The options sit on five
    // different pages, and this group is what makes them exclude each other; the model number
    // serves as the button id.
    fitGroup_ = new QButtonGroup(this);
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // A page higher than its room (the spline's smoothing frame, a low screen) scrolls, so that
    // the parameter table and the buttons below it stay in view.
    for (int page = 0; page < 5; ++page)
        SSTab1->addTab(new PageScrollArea(buildPage(page)), QString::fromUtf8(PageCaptions[page]));
    connect(fitGroup_, &QButtonGroup::idClicked, this, [this](int id) { optFit_Click(id); });
    // Connected after the pages were added: adding the first tab already changes the current
    // index, and Form_Activate would then reach for the quality frame and the table headings,
    // which do not exist yet.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int) { Form_Activate(); });
    SSTab1->tabBar()->installEventFilter(this); // the tab handler runs on a mouse release only

    // The pages, the parameter table and the data import on the left, the quality, the charts,
    // the single values and the fit buttons on the right: wider than high, as screens are.
    auto* left = new QVBoxLayout;
    left->addWidget(SSTab1, 1);
    left->addWidget(buildParameterTable());
    left->addWidget(buildDataImport());
    auto* hint = new WrappingLabel(QStringLiteral("Date sets can be excluded from fitting in the T-p-rho or X-Y editor resp."));
    left->addWidget(hint);
    auto* content = new QWidget;
    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(6, 6, 6, 6);
    columns->addLayout(left, 1);
    columns->addWidget(buildRightColumn());

    ScrollWholeWindow(this, content); // where even that does not fit the screen
}

QWidget* frmQFitting::buildPage(int page)
{
    auto* w = new QWidget;
    auto* grid = new QGridLayout(w);
    int row = 0;
    for (int model = 0; model < FitModelCount; ++model) {
        const FitModelEntry& e = FitCatalogue(model);
        // Each catalogue entry must name a page from 0 to 4. optFit_Click walks through the
        // options of all models to set their fonts, so a model that no page claims would leave a
        // null pointer there.
        if (e.Page != page)
            continue;
        auto* option = new QRadioButton(e.Caption ? QString::fromUtf8(e.Caption) : QString());
        option->setObjectName(QStringLiteral("optFit%1").arg(model));
        optFit[model] = option;
        fitGroup_->addButton(option, model);
        if (e.Reserved) { // hidden options the program never selects
            // The option is in no layout, so it needs the page as its parent to be owned and
            // deleted with it. Leaving the loop body here also skips the row count, so that no gap
            // appears; such a model has no formula label and no lg box.
            option->setParent(w);
            option->hide();
            continue;
        }
        grid->addWidget(option, row, 0);
        lblFittingEq[model] = new WrappingLabel(Q(FormulaText(model, false))); // a long formula on a narrow screen
        grid->addWidget(lblFittingEq[model], row, 1);
        // Only models 3 to 7 get an lg box; for the others chkLg stays without a widget and must
        // not be used.
        if (model >= 3 && model <= 7) {
            chkLg[model] = new QCheckBox(QStringLiteral("lg"));
            // The signal is toggled, not clicked, so ticking the box from the program, as
            // Form_Load does, also updates the stored lg form and the formula text. Results are
            // cleared only if the box belongs to the current model, because another model's
            // results do not depend on it.
            connect(chkLg[model], &QCheckBox::toggled, this, [this, model](bool on) {
                FittingState().Fit.Lg[model] = on;
                if (model == FittingState().Fit.FitModel) // the results were of the other form
                    clearResults();
                lblFittingEq[model]->setText(Q(FormulaText(model, on)));
            });
            grid->addWidget(chkLg[model], row, 2);
        }
        ++row;
    }
    if (page == 4) {
        auto* phase = new QGroupBox(QStringLiteral("phase"));
        auto* box = new QHBoxLayout(phase);
        const std::array<const char*, 3> captions{"ideal gas", "liquid", "solid"};
        for (int i = 0; i < 3; ++i) {
            optcpPhase[i] = new QRadioButton(QString::fromUtf8(captions[i]));
            // A change of phase makes two options emit toggled, one going off and one coming on;
            // only the latter stores its number. The choice is kept in the shared state, where
            // cmdApply_Click picks it up, and it does not clear the results.
            connect(optcpPhase[i], &QRadioButton::toggled, this, [i](bool on) {
                if (on)
                    FittingState().CpPhase = i;
            });
            box->addWidget(optcpPhase[i]);
        }
        grid->addWidget(phase, row++, 0, 1, 3);
    }
    if (page == 0) {
        grid->addWidget(buildSplineSmoothing(), row++, 0, 1, 3);
        cmdSplineParAnzeigen = new QPushButton(QStringLiteral("Display spline parameters"));
        cmdSplineParAnzeigen->hide();
        connect(cmdSplineParAnzeigen, &QPushButton::clicked, this, [this] { cmdSplineParAnzeigen_Click(); });
        grid->addWidget(cmdSplineParAnzeigen, row++, 0);
    }
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    return w;
}

QWidget* frmQFitting::buildParameterTable()
{
    auto* w = new QWidget;
    auto* grid = new QGridLayout(w);
    grid->setContentsMargins(0, 0, 0, 0);
    const std::array<const char*, 4> headings{"start values", "start val. fixed", "result", "s, Par"};
    const std::array<int, 4> headingColumns{1, 2, 4, 6};
    for (int i = 0; i < 4; ++i) {
        Headings[i] = new WrappingLabel(QString::fromUtf8(headings[i]));
        grid->addWidget(Headings[i], 0, headingColumns[i]);
    }
    Headings[3]->setToolTip(QStringLiteral(" standard deviation of the parameters "));
    // An empty result box (no fit yet, or one without a value) leaves the start value as it is.
    auto applyResult = [this](int r) {
        if (!txtPar[r]->text().isEmpty())
            txtStart[r]->setText(txtPar[r]->text());
    };
    // Table row r belongs to fit parameter r + 1, since the parameter arrays count from 1. Model 6
    // departs from this: its row 3 shows the derived D, and its fourth parameter stands in row 4.
    // All rows are built once here; optFit_Click shows those the model needs.
    for (int r = 0; r < MaxFitPar; ++r) {
        lblPar[r] = new QLabel(QString(QChar('A' + r)) + QStringLiteral(" = "));
        txtStart[r] = new QLineEdit;
        txtStart[r]->setObjectName(QStringLiteral("txtStart%1").arg(r));
        chkFix[r] = new QCheckBox;
        chkFix[r]->setObjectName(QStringLiteral("chkFix%1").arg(r));
        cmdleft[r] = new QPushButton(QStringLiteral("<"));
        cmdleft[r]->setToolTip(QStringLiteral(" apply result as new start value "));
        txtPar[r] = new QLineEdit;
        txtPar[r]->setReadOnly(true);
        lblPlusMinus[r] = new QLabel(QStringLiteral("+/-"));
        txtStDev[r] = new QLineEdit;
        txtStDev[r]->setReadOnly(true);
        const int row = r + 1;
        grid->addWidget(lblPar[r], row, 0);
        grid->addWidget(txtStart[r], row, 1);
        grid->addWidget(chkFix[r], row, 2);
        grid->addWidget(cmdleft[r], row, 3);
        grid->addWidget(txtPar[r], row, 4);
        grid->addWidget(lblPlusMinus[r], row, 5);
        grid->addWidget(txtStDev[r], row, 6);
        // Connected to clicked so that only the user's click runs the handler. When optFit_Click
        // presets the boxes with setChecked, chkFix_Click must stay out of it, or it would
        // overwrite start values and clear results row by row.
        connect(chkFix[r], &QCheckBox::clicked, this, [this, r] { chkFix_Click(r); });
        connect(cmdleft[r], &QPushButton::clicked, this, [applyResult, r] { applyResult(r); });
    }
    cmdLeftAll = new QPushButton(QStringLiteral("<<"));
    cmdLeftAll->setToolTip(QStringLiteral(" apply all result-parameters as new start values "));
    grid->addWidget(cmdLeftAll, 1, 7, MaxFitPar, 1);
    // Rows whose own "<" button is disabled are passed over, so a parameter that the model holds
    // fixed keeps its start value even when all results are taken over at once.
    connect(cmdLeftAll, &QPushButton::clicked, this, [this, applyResult] {
        for (int r = 0; r < FittingState().Fit.NPar && r < MaxFitPar; ++r)
            if (cmdleft[r]->isEnabled())
                applyResult(r);
    });
    // Each box shows the longest number its format writes; on a narrow screen the copy
    // buttons shrink to their captions and the headings wrap, the boxes keep their width.
    for (int r = 0; r < MaxFitPar; ++r) {
        for (QLineEdit* box : {txtStart[r], txtPar[r], txtStDev[r]})
            FitValueBox(box, WidestSingleText);
        AllowNarrowing(cmdleft[r]);
    }
    AllowNarrowing(cmdLeftAll);
    grid->setRowStretch(MaxFitPar + 1, 1);
    return w;
}

QWidget* frmQFitting::buildRightColumn()
{
    auto* w = new QWidget;
    auto* column = new QVBoxLayout(w);
    fraFQS = new QGroupBox(QStringLiteral("Quality of the fitting"));
    auto* quality = new QGridLayout(fraFQS);
    lblFQS1 = new QLabel(QStringLiteral("SQ = "));
    lblFQS2 = new QLabel;
    lblFQS2->setObjectName(QStringLiteral("lblFQS2"));
    lblsr1 = new QLabel(QStringLiteral("s(R) = "));
    lblsr2 = new QLabel;
    lblsr2->setObjectName(QStringLiteral("lblsr2"));
    // The formulas wrap, so that the right column stays narrow enough beside the table.
    Label9 = new WrappingLabel;
    auto* label11 = new WrappingLabel(QStringLiteral("residual standard deviation s(R) = SQRT(FQS / (N -NPar))"));
    label11->setToolTip(QStringLiteral(" SQRT = square root, N = number of measuring points, NPar = number of adjustable parameters "));
    quality->addWidget(Label9, 0, 0, 1, 2);
    quality->addWidget(lblFQS1, 1, 0);
    quality->addWidget(lblFQS2, 1, 1);
    quality->addWidget(label11, 2, 0, 1, 2);
    quality->addWidget(lblsr1, 3, 0);
    quality->addWidget(lblsr2, 3, 1);
    column->addWidget(fraFQS);

    auto* residualForm = new QVBoxLayout; // one above the other: narrower beside the table
    optLogFit[0] = new QRadioButton(QStringLiteral("SQ using y difference"));
    optLogFit[1] = new QRadioButton(QStringLiteral("SQ using ln(y) difference "));
    // A group of their own: their parent also holds the frames of the other options.
    auto* residualGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        residualGroup->addButton(optLogFit[i], i);
        residualForm->addWidget(optLogFit[i]);
        // Switching emits toggled for both options; only the one coming on calls the handler.
        // Form_Load and SSTab1_MouseUp rely on setChecked reaching optLogFit_Click this way, and
        // no signal comes if the option was already selected.
        connect(optLogFit[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optLogFit_Click(i);
        });
    }
    column->addLayout(residualForm);

    fraGraph = new QGroupBox(QStringLiteral("Diagram"));
    auto* charts = new QHBoxLayout(fraGraph);
    cmdGraphResid = new QPushButton(QStringLiteral("Residuals"));
    cmdGraphResid->setToolTip(QStringLiteral("chart  [y(calc.) -  y(point)]  vs. x "));
    cmdGraphLnp = new QPushButton(QStringLiteral("ln(p)=f(1/T)"));
    cmdGraphFunction = new QPushButton(QStringLiteral("y = f(T)"));
    for (QPushButton* b : {cmdGraphResid, cmdGraphLnp, cmdGraphFunction})
        charts->addWidget(b);
    column->addWidget(fraGraph);
    column->addWidget(buildSingleValues());

    auto* buttons = new QHBoxLayout;
    cmdStart = new QPushButton(QStringLiteral("Start Fitting"));
    cmdApply = new QPushButton(QStringLiteral("Apply parameters"));
    cmdClose = new QPushButton(QStringLiteral("Close <Esc>"));
    cmdClose->setShortcut(Qt::Key_Escape);
    for (QPushButton* b : {cmdStart, cmdApply, cmdClose})
        buttons->addWidget(b);
    column->addLayout(buttons);

    column->addStretch(1);
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdGraphFunction, &QPushButton::clicked, this, [this] { cmdGraphFunction_Click(); });
    connect(cmdGraphLnp, &QPushButton::clicked, this, [this] { cmdGraphLnp_Click(); });
    connect(cmdGraphResid, &QPushButton::clicked, this, [this] { cmdGraphResid_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    return w;
}

// The ways to the two editors and the help, in one row below the parameter table.
QWidget* frmQFitting::buildDataImport()
{
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    auto* Frame3 = new QGroupBox(QStringLiteral(" Data import from "));
    auto* editors = new QHBoxLayout(Frame3);
    cmdGotoTpRhoEditor = new QPushButton(QStringLiteral("T-p-rho Editor"));
    cmdGotoTpRhoEditor->setToolTip(QStringLiteral("...data input (manually or from *.BAQ file) "));
    cmdGotoXYEditor = new QPushButton(QStringLiteral("X-Y Editor"));
    cmdGotoXYEditor->setToolTip(QStringLiteral("...data input (manually or from *.BAQ|*.LRG file) "));
    cmdHelp = new QPushButton(QStringLiteral("Hilfe Fitting"));
    for (QPushButton* b : {cmdGotoTpRhoEditor, cmdGotoXYEditor})
        editors->addWidget(b);
    row->addWidget(Frame3, 1);
    row->addWidget(cmdHelp, 0, Qt::AlignBottom);
    // The editor opens on the rows there are, as the Data menu's edit item opens it: left in
    // new-entry mode it would drop them.
    connect(cmdGotoTpRhoEditor, &QPushButton::clicked, this, [] {
        BatchInputMode = false;
        ShowExpDataEditor();
    });
    connect(cmdGotoXYEditor, &QPushButton::clicked, this, [] { ShowXYEditor(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] {
        if (DataEditorHooks.showHelp)
            DataEditorHooks.showHelp(FittingHelpContext);
    });
    return w;
}

QWidget* frmQFitting::buildSplineSmoothing()
{
    fraSplineSmoothing = new QGroupBox(QString::fromUtf8(" AKIMA-Spline-Glättung "));
    auto* grid = new QGridLayout(fraSplineSmoothing);
    grid->addWidget(new QLabel(QString::fromUtf8("Hier erfolgt die Eingabe des Glättungs-Faktors Sm.")), 0, 0, 1, 3);
    grid->addWidget(new QLabel(QString::fromUtf8("Eingabe-Bereich Sm = 0 ... 5000; Standard  ist Sm = 0")), 1, 0, 1, 3);
    grid->addWidget(new QLabel(QString::fromUtf8("Glättungsfaktor Sm = 0 bedeutet KEINE GLÄTTUNG")), 2, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Sm =")), 3, 0);
    txtSplineWicht = new QLineEdit;
    txtSplineWicht->setObjectName(QStringLiteral("txtSplineWicht"));
    grid->addWidget(txtSplineWicht, 3, 1);
    lblEingabetest = new QLabel;
    grid->addWidget(lblEingabetest, 4, 0, 1, 2);
    cmdHelpSpline = new QPushButton(QStringLiteral("Hilfe Spline"));
    grid->addWidget(cmdHelpSpline, 3, 2);
    // Any change of the text runs the handler, including the one made in Form_Load. It disables
    // chart buttons of the right column, so no text may be set in this box while the pages are
    // still being built.
    connect(txtSplineWicht, &QLineEdit::textChanged, this, [this] { txtSplineWicht_Change(); });
    connect(cmdHelpSpline, &QPushButton::clicked, this, [] {
        if (DataEditorHooks.showHelp)
            DataEditorHooks.showHelp(SplineHelpContext);
    });
    return fraSplineSmoothing;
}

// The smoothing factor 0..1000 as typed; anything else puts the box back to "0".
void frmQFitting::txtSplineWicht_Change()
{
    // The charts would still show a spline of the previous smoothing factor, so they stay locked
    // until the next fit; showResults unlocks them.
    for (QPushButton* b : {cmdGraphLnp, cmdGraphFunction, cmdGraphResid})
        b->setEnabled(false);
    lblEingabetest->clear();
    bool overflow = false;
    const double v = Val(txtSplineWicht->text().toStdString(), overflow);
    if (!overflow && v >= 0 && v <= MaxSmoothing) {
        SplineSm = v;
        lblEingabetest->setText(QString::fromUtf8(v != 0 ? "AKIMA-SPLINE MIT GLÄTTUNG" : "OHNE GLÄTTUNG"));
        return;
    }
    SplineSm = 0;
    lblEingabetest->setText(QString::fromUtf8("Eingabe außerhalb des zulässigen Bereichs"));
    // Zero lies within the accepted range, so the nested run stores it and returns without coming
    // back to this line.
    txtSplineWicht->setText(QStringLiteral("0")); // runs this handler again
}

// The coefficients of the last spline in the text viewer.
void frmQFitting::cmdSplineParAnzeigen_Click()
{
    if (!DataEditorHooks.showList)
        return;
    // Element 0 of SplineX holds the number of points, stored by buildSpline as a floating-point
    // value and therefore rounded here. Before the first spline the vector is empty and the table
    // is asked for with no points.
    const int n = SplineX.empty() ? 0 : static_cast<int>(std::nearbyint(SplineX[0]));
    ListView list;
    list.caption = "  AKIMA-Spline parameters";
    list.info = SplineParameterInfo;
    list.text = SplineParameterTable(n, SplineCoef);
    // Counting starts at 1 because the text after the last line break is a line too.
    int lines = 1;
    for (size_t at = list.text.find("\r\n"); at != std::string::npos; at = list.text.find("\r\n", at + 2))
        ++lines;
    list.textTop = 1040;
    // For example, 20 lines give 4800 + 2400 = 7200 twips. From 40 lines on (9600) the limit takes
    // over and the height stays at 11900.
    list.windowHeight = std::min(lines * 240, 9500) + 2400; // 240 twips a line, at most 9500

    list.windowWidth = 8100;
    DataEditorHooks.showList(list);
}

QWidget* frmQFitting::buildSingleValues()
{
    fraCalc = new QGroupBox(QStringLiteral("Single values"));
    auto* grid = new QGridLayout(fraCalc);
    Label13 = new QLabel(QStringLiteral("interpolate and extrapol."));
    grid->addWidget(Label13, 0, 0, 1, 3);
    const std::array<const char*, 2> directions{"y from x", "x from y"};
    const std::array<const char*, 2> names{"x = ", "y = "};
    for (int i = 0; i < 2; ++i) {
        optCalc[i] = new QRadioButton(QString::fromUtf8(directions[i]));
        lblXY[i] = new QLabel(QString::fromUtf8(names[i]));
        txtXY[i] = new QLineEdit;
        txtXY[i]->setObjectName(QStringLiteral("txtXY%1").arg(i));
        FitValueBox(txtXY[i], WidestSingleText);
        // cmdCalc does not exist yet at this point. The lambda captures the window and not the
        // button, so the pointer is read when the filter calls it, by which time the button has
        // been created below.
        new NumericBoxFilter(txtXY[i], [this] { cmdCalc->click(); });
        grid->addWidget(optCalc[i], 1, i);
        grid->addWidget(lblXY[i], 2 + i, 0);
        grid->addWidget(txtXY[i], 2 + i, 1);
        // A clicked signal is not sent by setChecked, which is why Form_Load selects the first
        // direction and then calls optCalc_Click(0) itself.
        connect(optCalc[i], &QRadioButton::clicked, this, [this, i] { optCalc_Click(i); });
    }
    cmdCalc = new QPushButton(QStringLiteral("Calculate <Enter>"));
    grid->addWidget(cmdCalc, 2, 2, 2, 1);
    connect(cmdCalc, &QPushButton::clicked, this, [this] { cmdCalc_Click(); });
    return fraCalc;
}

// ---- Life cycle ----

void frmQFitting::Form_Load()
{
    FittingWindowState& s = FittingState();
    fraSplineSmoothing->hide();
    SplineSm = 0;
    txtSplineWicht->setText(Q(Str(SplineSm)));
    lblEingabetest->setText(QString::fromUtf8("OHNE GLÄTTUNG"));
    cmdGotoTpRhoEditor->setEnabled(ExpDataCount >= 1);
    Diagram.IsDataDiagram = true;
    cmdStart->setStyleSheet(QString());
    cmdGraphFunction->setStyleSheet(QString());
    if (s.Fit.NPts != 0)
        markPointsSent();
    // The stored phase is used as an index into three options, so it is limited to 0..2. Checking
    // the option writes the same number back to the state.
    optcpPhase[std::clamp(s.CpPhase, 0, 2)]->setChecked(true);
    // The critical values must be in place before selectModel: optFit_Click writes them into the
    // extra rows and uses TcFKT for the start texts. Values typed in an earlier window are
    // replaced by those of the current substance.
    s.Fit.Crit.TcFKT = s.Fit.Crit.TcWagner = s.Fit.Crit.TcRackett = s.Fit.Crit.TcDhv = CurSubstance.Tc;
    s.Fit.Crit.pcWagner = CurSubstance.Pc;
    // Freshly built lg boxes are unticked, so the stored flags are set to match. Otherwise a flag
    // left from an earlier window could be on while its box shows off, and no toggled signal would
    // put that right.
    s.Fit.Lg = {};
    selectModel(s.Fit.FitModel);
    // These boxes go from off to on, which emits toggled and so stores the flags and rewrites the
    // formulas. The models listed here must be ones for which buildPage creates an lg box.
    for (int model : {4, 5, 6})
        chkLg[model]->setChecked(true);
    optCalc[0]->setChecked(true);
    optCalc_Click(0);
    optLogFit[0]->setChecked(true);
    cmdApply->setToolTip(Q("... writing the parameters in the presently loaded data set of  " + CurSubstance.Name +
                           " (cf. editor \"Data / Database Editor\")"));
}

void frmQFitting::markPointsSent()
{
    cmdStart->setStyleSheet(LightGreen);
    cmdGraphFunction->setStyleSheet(LightGreen);
}

// The position is stored while the window still has its geometry. With WA_DeleteOnClose the object
// itself lives on until the event loop deletes it, so it is given back to Instance already here
// and not just in the destructor.
void frmQFitting::closeEvent(QCloseEvent* event)
{
    StoreWindowPosition(this, WindowName.toStdString());
    event->accept();
    Instance.unload(this);
}

bool frmQFitting::eventFilter(QObject* watched, QEvent* e)
{
    // The filter sees the release before the tab bar handles it, so SSTab1_MouseUp works with the
    // page current at that moment. The event is not swallowed; the base class decides on it as
    // usual. A click on the page already open counts too and puts its first model back.
    if (watched == SSTab1->tabBar() && e->type() == QEvent::MouseButtonRelease)
        SSTab1_MouseUp();
    return QWidget::eventFilter(watched, e);
}

// A click on a page: its first model, with the residual form and chart buttons that suit it.
void frmQFitting::SSTab1_MouseUp()
{
    struct PageModel {
        int Model;
        const char* Caption;
    };
    static const std::array<PageModel, 5> pages{
        {{0, "y = f(x)"}, {3, "p = f(T)"}, {9, "y = f(T)"}, {14, "y = f(T)"}, {16, "y = f(T)"}}};
    const int page = std::clamp(SSTab1->currentIndex(), 0, 4);
    // Both options are freed first because page 0 may have locked the second one. The selection
    // moves to the first option before the second is locked again, so page 0 cannot keep a
    // logarithmic form that the user is unable to leave.
    for (QRadioButton* option : optLogFit)
        option->setEnabled(true);
    optLogFit[page == 1 ? 1 : 0]->setChecked(true);
    optLogFit[1]->setEnabled(page != 0); // no logarithmic residuals for the general models
    Headings[3]->setVisible(page != 0);
    selectModel(pages[page].Model);
    // This has to follow selectModel, since optFit_Click writes captions of its own for linear and
    // spline models and clearResults disables the chart buttons.
    cmdGraphFunction->setText(QString::fromUtf8(pages[page].Caption));
    cmdGraphLnp->setEnabled(page == 1);
}

void frmQFitting::optLogFit_Click(int index)
{
    for (int i = 0; i < 2; ++i) {
        QFont f = optLogFit[i]->font();
        f.setBold(i == index);
        optLogFit[i]->setFont(f);
    }
    Label9->setText(index == 0 ? QStringLiteral("sum of squares SQ = sum[(p(i),calc - p(i),exp)^2]")
                               : QStringLiteral("sum of squares SQ = sum[ln((p(i),calc) - ln(p(i),exp))^2]"));
}

// Returning from one of the editors activates this window again, and that is when changed points
// are picked up. The base class handles the event first so that Qt's own activation work is done
// before the titles and counts are refreshed.
bool frmQFitting::event(QEvent* e)
{
    const bool handled = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return handled;
}

void frmQFitting::cmdClose_Click()
{
    close();
}

// Brings the points of the chosen source into FitPts and the fit setup, counting from 1. Source 1
// is copied anew from the experimental data table, with T as x and the column given by FitYColumn
// as y. Source 2 finds its points already in FitPts, with their number in x of element 0. With any
// other source the points and NPts stay as they are.
void frmQFitting::LoadFitPoints()
{
    FitSetup& fit = FittingState().Fit;
    // The function runs at each activation, so the count of inactive points must start again from
    // zero or it would grow each time.
    FitInactiveCount = 0;
    const char* from = nullptr;
    if (FitDataSource == 1) {
        fit.NPts = ExpDataCount;
        // One element more than there are points, because element 0 is not a point. Refilling with
        // fresh records also resets Off, so a row that was switched on again in the editor counts
        // as active.
        FitPts.assign(fit.NPts + 1, XYPoint{});
        for (int i = 1; i <= fit.NPts; ++i) {
            const ExpDataRec& row = ExpData[i];
            XYPoint& p = FitPts[i];
            p.x = static_cast<float>(row.T);
            switch (FitYColumn) {
            case 1: p.y = static_cast<float>(row.P); break;
            case 2: p.y = row.RhoV; break;
            case 3: p.y = row.RhoL; break;
            case 4: p.y = row.Dhv; break;
            default: p.y = row.Cp; break;
            }
            if (row.Off) {
                p.Off = -1;
                ++FitInactiveCount;
            }
        }
        from = "T-p-V editor";
    } else if (FitDataSource == 2 && !FitPts.empty()) {
        const int count = static_cast<int>(std::nearbyint(FitPts[0].x));
        // The stored number may not exceed the elements present: if element 0 says 12 but the
        // vector has 11 elements, NPts becomes 10. A negative number becomes 0.
        fit.NPts = std::clamp(count, 0, static_cast<int>(FitPts.size()) - 1);
        for (int i = 1; i <= fit.NPts; ++i)
            if (FitPts[i].Off == -1.0f)
                ++FitInactiveCount;
        from = "X-Y editor";
    } else if (fit.NPts == 0) {
        setWindowTitle(QStringLiteral(" Fitting y = f(T) (data not yet loaded)"));
    }
    // Element 0 is copied along, hence NPts + 1 elements; taking the smaller number keeps the
    // range inside FitPts when it holds fewer, for instance when it is still empty.
    fit.Pts.assign(FitPts.begin(), FitPts.begin() + std::min<size_t>(FitPts.size(), fit.NPts + 1));
    const int active = fit.NPts - FitInactiveCount;
    if (from && active > 0)
        setWindowTitle(Q(" Fitting y = f(T) (" + std::to_string(active) + " (active) sets of data loaded from " + from));
}

// Refreshes what depends on the points and the model. It runs on window activation, on a change of
// page and at the end of a model selection. The points are loaded first because N in the title
// needs the new counts: 12 points with 2 inactive ones read N = 10.
void frmQFitting::Form_Activate()
{
    LoadFitPoints();
    const FitSetup& fit = FittingState().Fit;
    fraFQS->setTitle(Q("Quality of the fitting (N = " + std::to_string(fit.NPts - FitInactiveCount) +
                       ", NPar = " + std::to_string(fit.NPar) + ")"));
    Label9->setText(fit.FitModel >= 3 && fit.FitModel <= 8
                        ? QStringLiteral("sum of squares SQ = sum[(p(i),calc - p(i),exp)^2]")
                        : QStringLiteral("sum of squares SQ = sum[(y(i),calc - y(i),exp)^2]"));
    Headings[3]->setVisible(SSTab1->currentIndex() != 0);
}

// ---- Model selection ----

void frmQFitting::selectModel(int model)
{
    // Checking an option from the program does not send idClicked, so the handler is called
    // directly. It also runs when the model was selected before, which is how a reopened window
    // gets its table filled.
    optFit[model]->setChecked(true);
    optFit_Click(model);
}

void frmQFitting::clearResults()
{
    // Without this mark cmdApply_Click returns at once. The parameters of the last fit stay in the
    // setup; only their display and the ways to use them are withdrawn.
    FittingState().Fitted = false;
    // The element type is written out because the list mixes buttons, labels and frames, from
    // which the compiler cannot deduce a common pointer type.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdGraphResid, cmdGraphFunction, cmdGraphLnp, fraGraph, cmdApply,
                                                       lblFQS1, lblFQS2, lblsr1, lblsr2, fraCalc})
        w->setEnabled(false);
    txtXY[CalcDirection != 0 ? 0 : 1]->setText(QStringLiteral(" 0"));
    lblFQS2->clear();
    lblsr2->clear();
    for (int r = 0; r < MaxFitPar; ++r) {
        txtPar[r]->clear();
        txtStDev[r]->clear();
    }
}

// Switches the window to a model. Everything from the previous model is taken back first, then the
// catalogue entry decides which rows appear, which are locked and what they contain. Later steps
// override earlier ones, such as the locked row and the extra rows over the general row settings,
// so their order matters.
void frmQFitting::optFit_Click(int index)
{
    FittingWindowState& s = FittingState();
    FitSetup& fit = s.Fit;
    const FitModelEntry& e = FitCatalogue(index);
    fraSplineSmoothing->setVisible(index == 19); // else Sm could never be set
    cmdSplineParAnzeigen->hide();
    for (QWidget* w : Headings)
        w->show();
    cmdLeftAll->show();
    cmdGraphLnp->setText(QStringLiteral("ln(p) = f(1/T)"));
    for (int m = 0; m < FitModelCount; ++m) {
        QFont f = optFit[m]->font();
        f.setBold(m == index);
        optFit[m]->setFont(f);
    }
    clearResults();
    CloseDiagramWindow();
    // A reserved entry ends here, before the setup and FitModel are touched: the earlier model
    // remains the one to be fitted, though its results have been cleared.
    if (e.Reserved)
        return;
    // The 2D window and the spline count read the points as they stand now.
    fit.Pts.assign(FitPts.begin(), FitPts.begin() + std::min<size_t>(FitPts.size(), fit.NPts + 1));
    // The setup has to be switched before the rows are filled, since the linear branch below takes
    // the number of visible rows from NPar, as does the title written by Form_Activate.
    SelectCatalogueModel(fit, index, CurSubstance.Tc);
    FitModel = index;
    // All rows are hidden but enabled again, because the previous model may have locked some of
    // them. A row without a name in the catalogue is labelled by its letter, so row 2 becomes "C =
    // ".
    for (int r = 0; r < MaxFitPar; ++r) {
        for (QWidget* w : std::initializer_list<QWidget*>{lblPar[r], txtStart[r], chkFix[r], txtPar[r],
                                                           lblPlusMinus[r], txtStDev[r], cmdleft[r]}) {
            w->hide();
            w->setEnabled(true);
        }
        lblPar[r]->setText(QString::fromUtf8(e.RowNames[r] ? e.RowNames[r] : "") );
        if (!e.RowNames[r])
            lblPar[r]->setText(QString(QChar('A' + r)) + QStringLiteral(" = "));
        chkFix[r]->setChecked(e.FixedByDefault[r]);
    }
    cmdLeftAll->setEnabled(true);
    // A spline has no parameters to start from or to report, so all rows stay hidden. The points
    // are still loaded on this early way out, as they are at the end of the function.
    if (e.Method == FitMethod::AkimaSpline) {
        for (QWidget* w : Headings)
            w->hide();
        cmdLeftAll->hide();
        cmdGraphLnp->setText(QStringLiteral("spline curve 1st deriv.\r\ny' = (dy/dx)"));
        cmdGraphFunction->setText(QStringLiteral("spline curve\r\ny = f(x)"));
        Form_Activate();
        return;
    }
    const auto texts = StartTexts(index, fit.lgForm(index), CurSubstance.Tc, fit.Crit.TcFKT);
    const bool linear = IsLinear(index);
    // The number of start texts decides how many parameter rows the model shows. Start values,
    // deviations and their sign stay hidden for a linear model.
    for (int r = 0; r < static_cast<int>(texts.size()); ++r) {
        lblPar[r]->show();
        cmdleft[r]->show();
        txtPar[r]->show();
        chkFix[r]->show();
        txtStart[r]->setText(Q(texts[r]));
        if (!linear) {
            txtStart[r]->show();
            txtStDev[r]->show();
            lblPlusMinus[r]->show();
        }
    }
    if (linear) {
        cmdLeftAll->setEnabled(false);
        cmdGraphFunction->setText(QStringLiteral("y = f(x)"));
        for (int r = 0; r < MaxFitPar; ++r) {
            cmdleft[r]->setEnabled(false);
            // For a linear model the start box appears only beside a fixed term and is locked
            // there: it shows the value at which the term is held and is no input. A free term has
            // no start box at all.
            txtStart[r]->setVisible(r < fit.NPar && chkFix[r]->isChecked());
            txtStart[r]->setEnabled(!chkFix[r]->isChecked());
        }
    }
    if (e.FixDisabledRow >= 0) {
        const int r = e.FixDisabledRow;
        txtStart[r]->setEnabled(false);
        // Locking the "<" button has a second effect: "<<" skips this row as well, so a result
        // cannot replace the fixed value.
        cmdleft[r]->setEnabled(false);
        chkFix[r]->setChecked(true);
        chkFix[r]->setEnabled(false);
    }
    // Extra rows hold critical values, which are inputs and not fitted; their boxes for result and
    // deviation stay hidden. readCriticalValues finds them again by counting from NPar, so the row
    // numbers in the catalogue must agree with the rows it reads.
    for (const ExtraRow& extra : e.Extra) {
        lblPar[extra.Row]->setText(QString::fromUtf8(extra.Name));
        lblPar[extra.Row]->show();
        chkFix[extra.Row]->setChecked(true);
        chkFix[extra.Row]->setEnabled(false);
        chkFix[extra.Row]->show();
        txtStart[extra.Row]->setText(Q(Str(CriticalValue(fit.Crit, extra.Value))));
        txtStart[extra.Row]->show();
    }
    Form_Activate();
}

// A fixed parameter is held at zero until another value is typed; freed, it starts again
// from the model's start value.
void frmQFitting::chkFix_Click(int row)
{
    const FitSetup& fit = FittingState().Fit;
    const bool fixed = chkFix[row]->isChecked();
    if (IsLinear(fit.FitModel)) {
        txtStart[row]->setVisible(fixed);
        txtStart[row]->setEnabled(!fixed);
    }
    if (fixed) {
        txtStart[row]->setText(QStringLiteral(" 0."));
    } else {
        const auto texts = StartTexts(fit.FitModel, fit.lgForm(fit.FitModel), CurSubstance.Tc, fit.Crit.TcFKT);
        // Rows beyond the model's start texts keep what they contain.
        if (row < static_cast<int>(texts.size()))
            txtStart[row]->setText(Q(texts[row]));
    }
    // The shown results belong to another choice of free and fixed parameters and no longer match
    // the table.
    clearResults();
}

// ---- Fit start ----

bool frmQFitting::readCriticalValues()
{
    FitSetup& fit = FittingState().Fit;
    // A row beyond the table gives 0, which the checks below treat as a missing value instead of
    // reading past the boxes.
    auto value = [this](int row) { return row < MaxFitPar ? Val(txtStart[row]->text().toStdString()) : 0.0; };
    bool tcMissing = false, pcMissing = false;
    switch (fit.FitModel) {
    case 6:
        // One row further than in the other models, because the derived D takes up row 3 without
        // being counted as a parameter. With NPar = 4, for example, the critical temperature
        // stands in row 5.
        fit.Crit.TcFKT = value(fit.NPar + 1);
        if (fit.Crit.TcFKT < 1e-6) {
            Refuse("Tcr is needed for the correlation of parameter D.");
            return false;
        }
        break;
    case 8:
        fit.Crit.TcWagner = value(fit.NPar);
        fit.Crit.pcWagner = value(fit.NPar + 1);
        tcMissing = fit.Crit.TcWagner < 1e-6;
        pcMissing = fit.Crit.pcWagner < 1e-6;
        break;
    case 9:
    case 10:
        fit.Crit.TcRackett = value(fit.NPar);
        tcMissing = fit.Crit.TcRackett < 1e-6;
        break;
    case 14:
    case 15:
        fit.Crit.TcDhv = value(fit.NPar);
        tcMissing = fit.Crit.TcDhv < 1e-6;
        break;
    default: break;
    }
    // At most one message appears, and the temperature comes first: if both values are missing,
    // the pressure is reported only at the next start.
    if (tcMissing)
        Refuse("Tcr must be given");
    else if (pcMissing)
        Refuse("pcr must be given");
    return !tcMissing && !pcMissing;
}

// Moves the table into the setup, box of row k - 1 to parameter k, and returns false with a
// message if a start value cannot be used. The spline skips this step.
bool frmQFitting::readStartValues()
{
    FitSetup& fit = FittingState().Fit;
    const bool linear = IsLinear(fit.FitModel);
    for (int k = 1; k <= MaxFitPar; ++k) {
        fit.Fix[k] = chkFix[k - 1]->isChecked();
        if (linear)
            fit.TermRemoved[k] = fit.Fix[k];
        bool overflow = false;
        const double start = Val(txtStart[k - 1]->text().toStdString(), overflow);
        // The loop covers all rows, but only those of real parameters may stop the fit. In model 6
        // the fourth row shows the derived D, so its text is not checked.
        const bool shown = k <= fit.NPar && !(fit.FitModel == 6 && k == 4);
        if (shown && !linear && (overflow || !std::isfinite(start))) {
            Refuse("The start value of parameter " + lblPar[k - 1]->text().trimmed().toStdString() +
                   " is no finite number.");
            return false;
        }
        fit.b[k] = start;
    }
    // The loop has put the text of row 3, the derived D, into b[4]; it is replaced here. Its fixed
    // mark is likewise taken from row 4.
    if (fit.FitModel == 6) { // the engine's fourth parameter is E of row 4; D follows from B
        fit.b[4] = Val(txtStart[4]->text().toStdString());
        fit.Fix[4] = chkFix[4]->isChecked();
    }
    fit.LnDiff = optLogFit[1]->isChecked();
    return true;
}

bool frmQFitting::buildSpline()
{
    FitSetup& fit = FittingState().Fit;
    const int n = fit.NPts;
    // Points are held from element 1 on, and both the spline builder and the check receive the
    // arrays with spare room behind the n points.
    SplineX.assign(n + 6, 0.0);
    SplineY.assign(n + 6, 0.0);
    SplineCoef = {std::vector<double>(n + 6), std::vector<double>(n + 6), std::vector<double>(n + 6),
                  std::vector<double>(n + 6)};
    int copied = 0;
    // Inactive points are closed up: of five points with the third one off, elements 1 to 4
    // receive points 1, 2, 4 and 5, and element 0 becomes 4. The display of the spline parameters
    // reads the count from there.
    for (int i = 1; i <= fit.pointCount(); ++i)
        if (IsActive(fit.Pts[i])) {
            ++copied;
            SplineX[copied] = fit.Pts[i].x;
            SplineY[copied] = fit.Pts[i].y;
        }
    SplineX[0] = copied;
    int count = 0;
    // True means that an x value occurs more than once. The count the spline is then built with
    // comes back through the last argument.
    if (CheckSplineData(SplineX, SplineY, count)) {
        std::string text = std::string("For this spline application, multiple x values are not allowed. ") + Crlf +
                           Crlf + "Go to the ";
        // PointSourceKind numbers the editors the other way round from FitDataSource: here 2 is
        // the experimental data editor and 1 the XY editor.
        if (Diagram.PointSourceKind == 2)
            text += std::string("experimental data editor (icon 8)") + Crlf;
        else if (Diagram.PointSourceKind == 1)
            text += std::string("XY editor (icon 9)") + Crlf;
        text += std::string(" and delete the lines with multiple x valus") + Crlf + Crlf + "Leave only one value.";
        Refuse(text, "Test for spline applicability of exper. data");
        return false;
    }
    BuildAkimaSpline(count, SplineSm, SplineX, SplineY, SplineCoef);
    return true;
}

// Returns whether there is a result to show; how good it is stands in status. A least-squares fit
// that hit the iteration limit or left parameters undetermined still returns true, and showResults
// adds the matching message.
bool frmQFitting::runFit(double& SQ, int& status)
{
    FitSetup& fit = FittingState().Fit;
    status = FitStatusOk;
    switch (FitCatalogue(fit.FitModel).Method) {
    case FitMethod::LinearRegression: return LinearRegression(fit, SQ, status);
    case FitMethod::AkimaSpline: return buildSpline();
    case FitMethod::LeastSquares: {
        // The least-squares routine works directly on the setup, so a copy is kept. If the start
        // values do not even allow a residual to be computed, the copy restores the setup as it
        // was before the call.
        const FitSetup before = fit;
        int badPoint = 0;
        FitByLeastSquares(fit, SQ, status, badPoint);
        if (status == FitStatusBadStart) {
            fit = before;
            Refuse("The residual of point " + std::to_string(badPoint) + " cannot be computed with the start values.");
            return false;
        }
        return true;
    }
    case FitMethod::None: break;
    }
    return false;
}

// Checks in order that there are points, that the critical values are given, that the points
// suffice and that the start values are numbers; the first failure ends the attempt with its
// message. Only then is the calculation run, and the results appear only if it was completed.
void frmQFitting::cmdStart_Click()
{
    FitSetup& fit = FittingState().Fit;
    if (fit.NPts == 0) {
        Refuse(std::string("Data not yet available,") + Crlf +
               "manual data input or loading data from file is necessary." + Crlf + Crlf +
               "The data can be obtained either from the T-p-rho-delta(LV)h editor or" + Crlf +
               "from the XY editor (from there \"send data to fitting\")");
        return;
    }
    CloseDiagramWindow();
    lblXY[1]->setText(QStringLiteral("y = "));
    optCalc[1]->setEnabled(true);
    cmdSplineParAnzeigen->setVisible(fit.FitModel == 19);
    if (!readCriticalValues())
        return;
    const int active = fit.NPts - FitInactiveCount;
    const bool spline = fit.FitModel == 19;
    // Equality is refused as well: three active points for three parameters leave N - NPar = 0,
    // and the residual standard deviation divides by that number. The spline has its own minimum
    // of three points below.
    if (!spline && active <= fit.NPar) {
        Refuse(std::string("The number of the (active) measuring points has to be greater than the total number of "
                           "the parameters!") +
               Crlf + Crlf + "Complete the data in the editor;" + Crlf +
               "also the repeated input of points can be helpful.");
        return;
    }
    if (spline && active < 3) {
        std::string text = std::string("for spline at least 3 active points!") + Crlf + Crlf;
        if (Diagram.PointSourceKind == 1)
            text += "Go to the XY editor (icon 9)";
        else if (Diagram.PointSourceKind == 2)
            text += "Go to the experimental data editor (icon 8)";
        Refuse(text);
        return;
    }
    if (!spline && !readStartValues())
        return;
    HourglassOn();
    double SQ = 0;
    int status = FitStatusOk;
    const bool done = runFit(SQ, status);
    HourglassOff();
    if (done)
        showResults(SQ, status);
}

// Unlocks what clearResults locked and fills in the numbers. Values are cut to single precision
// for display only; the setup keeps the full ones, and cmdApply_Click uses those.
void frmQFitting::showResults(double SQ, int status)
{
    FittingWindowState& s = FittingState();
    const FitSetup& fit = s.Fit;
    const int model = fit.FitModel;
    s.Fitted = true;
    for (QWidget* w : std::initializer_list<QWidget*>{fraFQS, lblFQS1, lblFQS2, lblsr1, lblsr2, fraGraph,
                                                       cmdGraphResid, cmdGraphFunction, fraCalc})
        w->setEnabled(true);
    // ln p belongs to the vapour-pressure page; for the spline the button draws the derivative.
    cmdGraphLnp->setEnabled(SSTab1->currentIndex() == 1 || model == 19);
    lblFQS2->setText(Q(Str(static_cast<float>(SQ))));
    // With 12 points, 2 of them inactive, and 3 parameters, 7 degrees of freedom remain; SQ = 0.28
    // then gives s(R) = sqrt(0.04) = 0.2. Where nothing remains, and for the spline, 0 is shown
    // instead of dividing.
    const int freedom = fit.NPts - FitInactiveCount - fit.NPar;
    const double sr = model == 19 || freedom <= 0 ? 0.0 : std::sqrt(SQ / freedom);
    lblsr2->setText(Q(Str(static_cast<float>(sr))));
    // Models 0 and 1 have no block in the substance, the spline neither; parameters that the
    // points leave undetermined are no result to keep.
    cmdApply->setEnabled(model != 19 && !IsLinear(model) && status != FitStatusUndetermined);
    if (model == 19) {
        cmdLeftAll->hide();
        return;
    }
    auto deviation = [&](int k) {
        // Deviations are shown only after a fit that ended normally; with any other status the
        // boxes stay empty.
        return status == FitStatusOk ? Q(Str(static_cast<float>(fit.sd[k]))) : QString();
    };
    for (int k = 1; k <= MaxFitPar; ++k) {
        txtPar[k - 1]->setText(Q(Str(static_cast<float>(fit.b[k]))));
        txtStDev[k - 1]->setText(deviation(k));
    }
    // The loop above filled rows 3 and 4 as if the rows followed the parameter numbers; for this
    // model both are written again, D in row 3 and the fourth parameter in row 4.
    if (model == 6) {
        // The Thodos relation in the form the fit used, as Apply writes it.
        const double f = fit.lgForm(6) ? 1.0 : std::log(10.0);
        // With b[2] = -1500 and Tc = 500 the lg form (f = 1) gives 1.8 * -1500 / 500 + 2.67 =
        // -2.73. In the other form the first term is divided by ln 10 = 2.3026, which gives about
        // 0.32.
        const double D = 1.8 * fit.b[2] / (f * fit.Crit.TcFKT) + 2.67;
        txtPar[3]->setText(Q(Str(static_cast<float>(D))));
        // D is computed from the second parameter and is not fitted itself, so it has no deviation
        // of its own.
        txtStDev[3]->clear();
        txtPar[4]->setText(Q(Str(static_cast<float>(fit.b[4]))));
        txtStDev[4]->setText(deviation(4));
    }
    // The values reached are kept and can still be applied after this message, unlike those of an
    // undetermined fit.
    if (status == FitStatusLimit)
        Ui().message("The fitting stopped at the iteration limit without converging.", "Note", MsgIcon::Exclamation);
    if (status == FitStatusUndetermined)
        Refuse(std::string("The fitting failed: where the search ended,") + Crlf +
               "some parameters no longer act on the calculated values," + Crlf +
               "so the points do not determine them (no standard deviations)." + Crlf + Crlf +
               "Try other start values or another model;" + Crlf + "these parameters cannot be applied.");
}

// ---- Applying the result ----

void frmQFitting::cmdApply_Click()
{
    const FittingWindowState& s = FittingState();
    const FitSetup& fit = s.Fit;
    if (!s.Fitted)
        return;
    float tLo = 0, tHi = 0;
    bool first = true;
    // The first point sets both limits; starting from the initial 0 would pull the lower limit
    // down to zero. Points at 300, 280 and 350 give the range 280 to 350.
    for (int i = 1; i <= fit.pointCount(); ++i) { // the validity range spans every loaded point
        const float T = fit.Pts[i].x;
        tLo = first ? T : std::min(tLo, T);
        tHi = first ? T : std::max(tHi, T);
        first = false;
    }
    // This gives back what would be stored, along with a target. CurSubstance is written only by
    // StoreAppliedParameters further down, so both early returns leave the substance as it was.
    const AppliedParameters applied = ApplyFittedParameters(fit.FitModel, fit.b, fit.lgForm(fit.FitModel), s.CpPhase,
                                                            fit.Crit, tLo, tHi);
    if (applied.Target == ApplyTarget::Refused) {
        Refuse(std::string("AUGUST/DUPRÉ-RANKINE are equations not used by ORVA.") + Crlf +
               "If you want to use AUGUST, chooce ANTOINE C-fixed = 273.15");
        return;
    }
    if (applied.Target == ApplyTarget::None)
        return;
    if (!applied.InfoText.empty())
        Ui().message(applied.InfoText, "", MsgIcon::None);
    // The database editor is closed before the values change, so that it does not go on showing
    // the earlier ones.
    Ui().unloadWindow("frmQBankEdit");
    StoreAppliedParameters(applied, CurSubstance);
    Ui().message(std::string("These parameters are active now in the respive database function of ORVA") + Crlf +
                     "and can be viewed/edited under \"Data/Database Editor\"." + Crlf + Crlf +
                     "Single value calculations y=f(T) can be carried out" + Crlf +
                     "under \"Calculation / Database functions\".",
                 "Parameters successfully applied", MsgIcon::Information);
}

// ---- Opening ----

frmQFitting* LoadedFittingWindow()
{
    return Instance.get();
}

// A negative page or model means "leave as it is". Setting the page from here does not run
// SSTab1_MouseUp, so its choice of a first model does not interfere and the model has to be
// selected explicitly. The page is not derived from the model; a caller that wants both to match
// passes both.
frmQFitting* ShowFittingWindowAt(int page, int model)
{
    frmQFitting& window = Instance.showWorkingAtStoredPlace([] { return new frmQFitting(); });
    if (page >= 0)
        window.SSTab1->setCurrentIndex(page);
    window.selectModel(model >= 0 ? model : FittingState().Fit.FitModel);
    return &window;
}
