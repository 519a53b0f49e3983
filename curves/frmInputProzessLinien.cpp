/*
 * One window takes the inputs for the different process lines, with its controls shown, hidden and
 * relabelled according to ProcessLine.Kind. Form_Load fills the boxes from global state and
 * borrows the curve kind and the isoline values; a draw then runs through checkInputs, the
 * initial-state readout and drawLine or drawPolytrope. During a draw the global diagram type is
 * replaced by a line type, and restoreAfterLine puts it back. Closing restores the curve kind, so
 * the order of load, draw, restore and close matters. At most one dialog is current, held in a
 * guarded pointer.
 */
#include "curves/frmInputProzessLinien.h"

#include "calculation/CalculationServices.h"
#include "calculation/frmQCalcOut.h"
#include "common/HelpContext.h"
#include "common/NumericBoxFilter.h"
#include "common/ScreenFit.h"
#include "common/WindowPlacement.h"
#include "curves/CurveData.h"
#include "curves/DiagramWindowServices.h"
#include "curves/PolytropicLink.h"
#include "curves/ProcessLineRequest.h"
#include "curves/StandardRanges.h"
#include "curves/ToolWindowPlace.h"
#include "diagram2d/Diagram.h"
#include "engine/HeatCapacity.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const char* const DialogName = "frmInputProzessLinien";
const char* const NotPossible = "Execution not possible";
constexpr int HelpContext = 10401;
constexpr int ReducedUnits = 2; // VolumeUnit
constexpr int TRow = 0, PRow = 1; // rows of the end-point block
// Serves as the lower bound both for a usable kappa and for a temperature from which kappa can be
// calculated.
constexpr double KappaLimit = 1e-6;
const char* const FractionZero = "1E-35"; // a vapour fraction of 0 is computed as this
constexpr int IsothermCurves = 1, IsobarCurves = 2, IsohygricCurves = 5; // Diagram.CurveKind

const char* const NormalStyle = "";
const char* const GreyStyle = "background-color: rgb(192, 192, 192); color: rgb(160, 160, 160)";
// The text has the colour of the background, so a locked box looks empty although its value is
// kept and still read by value(). GreyStyle leaves the number faintly readable.
const char* const LockedStyle = "background-color: rgb(192, 192, 192); color: rgb(192, 192, 192)";

// Becomes null by itself when the dialog is destroyed; closeEvent clears it earlier, because the
// deletion comes only after the close.
QPointer<frmInputProzessLinien> Dialog;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Decides, together with IsobarDiagram, which parameter setUpParameterInput offers. The two lists
// share no type; a type in neither gets no parameter.
bool IsothermDiagram(int type)
{
    return type == 21 || type == 107 || type == 109;
}

bool IsobarDiagram(int type)
{
    return type == 22 || type == 23 || type == 24;
}

bool Reduced()
{
    return VolumeUnit == ReducedUnits;
}

// The types whose function does not depend on the pressure of an ideal gas.
bool PressureIndependentIdealGas(int type)
{
    // Used only for the note in drawPolytrope that an isothermal ideal-gas line shrinks to one
    // point; the line is still calculated.
    return type == 13 || type == 15 || type == 90 || type == 99 || type == 183;
}

std::string KindTitle(int kind, bool hetero)
{
    switch (kind) {
    case ProcessLineKind::Straight: return "Insert a straight line (x1, y1)-(x2, y2)";
    case ProcessLineKind::Isotherm: return "Insert an isotherm";
    case ProcessLineKind::Isobar: return "Insert an isobar";
    case ProcessLineKind::Isochore:
        return hetero ? "Insert an isochore in the heterogeneous region V- L" : "Insert an isochore";
    case ProcessLineKind::Isentrope:
        return hetero ? "Insert an isentrope in the heterogeneous region V - L"
                      : "Insert an isentrope (= adiabatic reversible)";
    case ProcessLineKind::Isenthalpe:
        return hetero ? "Insert an isenthalpe in the heterogeneous region V - L" : "Insert an isenthalpe";
    case ProcessLineKind::Polytrope:
        return PolytropeAsCalc ? "Calculation of a Polytropic Process"
                               : "Insert a polytropic line (for additional inform. => \"Calculation\")";
    case ProcessLineKind::ParameterInput: return "Parameter Input";
    default: return "Insert a line of constant vapor fraction eta(V)";
    }
}

const char* HomogeneousTitle(int kind)
{
    switch (kind) {
    case ProcessLineKind::Isochore: return "Insert an isochore, homogeneous";
    case ProcessLineKind::Isentrope: return "Insert an isentrope, homogeneous";
    case ProcessLineKind::Isenthalpe: return "Insert an isenthalpe, homogeneous ";
    // optHomoHetero_Click asks for a title only for the three kinds above, so it does not meet
    // this null.
    default: return nullptr;
    }
}

// A pair of options that exclude each other (and no other option of the dialog).
std::array<QRadioButton*, 2> OptionPair(QWidget* parent, const char* name, const char* first, const char* second)
{
    auto* group = new QButtonGroup(parent);
    std::array<QRadioButton*, 2> pair{};
    const char* captions[] = {first, second};
    for (int i = 0; i < 2; ++i) {
        pair[i] = new QRadioButton(QString::fromLatin1(captions[i]), parent);
        pair[i]->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(i));
        group->addButton(pair[i], i);
    }
    return pair;
}

} // namespace

// Builds the controls but loads no values: Form_Load has to run before the dialog is shown, since
// it fills the boxes and hides the rows the kind does not use.
frmInputProzessLinien::frmInputProzessLinien(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QString::fromLatin1(DialogName));
    SetHelpContext(this, HelpContext);
    // Closing also frees the dialog. Qt defers the deletion to the event loop, so a button handler
    // that calls close() can still return through its own object.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
}

frmInputProzessLinien::~frmInputProzessLinien() = default;

void frmInputProzessLinien::buildControls()
{
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    // The boxes start as children of the dialog; adding them to a frame's layout makes them
    // children of that frame. Hiding a frame therefore hides its boxes too, which par_Enter relies
    // on when it looks for the next visible input.
    for (int i = 0; i < 5; ++i) {
        par[i] = new QLineEdit(this);
        par[i]->setObjectName(QStringLiteral("par(%1)").arg(i));
        new NumericBoxFilter(par[i], [this, i] { par_Enter(i); });
    }
    for (int i = 0; i < 4; ++i) {
        lblPar[i] = new QLabel(this);
        lblPar[i]->setObjectName(QStringLiteral("lblPar%1").arg(i));
    }

    fraAnf = new QGroupBox(QStringLiteral("Initial point"), this);
    named(fraAnf, "fraAnf");
    cmdVScalc = new QPushButton(fraAnf);
    named(cmdVScalc, "cmdVScalc");
    txtVSCalc = new QPlainTextEdit(fraAnf);
    named(txtVSCalc, "txtVSCalc");
    txtVSCalc->setReadOnly(true);
    txtVSCalc->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192)"));
    txtVSCalc->setFixedHeight(TwipsToPixels(900, this));
    auto* anf = new QGridLayout(fraAnf);
    anf->addWidget(lblPar[0], 0, 0);
    anf->addWidget(par[0], 0, 1);
    anf->addWidget(lblPar[1], 1, 0);
    anf->addWidget(par[1], 1, 1);
    anf->addWidget(cmdVScalc, 2, 0, 1, 2);
    anf->addWidget(txtVSCalc, 3, 0, 1, 2);

    fraEnd = new QGroupBox(QStringLiteral("End point"), this);
    named(fraEnd, "fraEnd");
    optTp = OptionPair(fraEnd, "optTp", "T range", "p range");
    lblPfeil = new QLabel(QStringLiteral("\u25C4"), fraEnd);
    named(lblPfeil, "lblPfeil");
    endGrid = new QGridLayout(fraEnd);
    endGrid->addWidget(optTp[0], 0, 0);
    endGrid->addWidget(lblPar[2], 0, 1);
    endGrid->addWidget(par[2], 0, 2);
    endGrid->addWidget(optTp[1], 1, 0);
    endGrid->addWidget(lblPar[3], 1, 1);
    endGrid->addWidget(par[3], 1, 2);
    endGrid->addWidget(lblPfeil, 0, 3);

    fraPhase = new QGroupBox(QStringLiteral("Choose phase for process line"), this);
    named(fraPhase, "fraPhase");
    optPhase = OptionPair(fraPhase, "optPhase", "L-phase", "V-phase");
    auto* phase = new QHBoxLayout(fraPhase);
    phase->addWidget(optPhase[0]);
    phase->addWidget(optPhase[1]);

    homoHeteroRow = new QWidget(this);
    optHomoHetero = OptionPair(homoHeteroRow, "optHomoHetero", "Process line homogen.", "Process line heterogen. V-L");
    auto* homo = new QHBoxLayout(homoHeteroRow);
    homo->setContentsMargins(0, 0, 0, 0);
    homo->addWidget(optHomoHetero[0]);
    homo->addWidget(optHomoHetero[1]);

    fraIdealEOS = new QGroupBox(QStringLiteral("Calculation of the initial point"), this);
    named(fraIdealEOS, "fraIdealEOS");
    fraIdealEOS->setToolTip(QStringLiteral(" calculation of V, H, S,..."));
    optIdealEOS = OptionPair(fraIdealEOS, "optIdealEOS", "using ideal gas equat.", "using set EOS");
    auto* ideal = new QHBoxLayout(fraIdealEOS);
    ideal->addWidget(optIdealEOS[0]);
    ideal->addWidget(optIdealEOS[1]);

    polytropeRow = new QWidget(this);
    bz2 = new QLabel(QStringLiteral("polytropic exponent ="), polytropeRow);
    named(bz2, "bz2");
    bz1 = new QLabel(QStringLiteral("kappa = cp/cV ="), polytropeRow);
    named(bz1, "bz1");
    cmbKappa = new QComboBox(polytropeRow);
    named(cmbKappa, "cmbKappa");
    cmbKappa->setEditable(true);
    cmbKappa->setInsertPolicy(QComboBox::NoInsert);
    cmbKappa->setMinimumContentsLength(22);
    // The exponent box moves into the polytrope row, so it appears and disappears with that row.
    // The text is a default that setUpKind replaces by PolytropeExponent for a polytrope.
    par[4]->setParent(polytropeRow);
    par[4]->setText(QStringLiteral(" 1"));
    auto* poly = new QGridLayout(polytropeRow);
    poly->setContentsMargins(0, 0, 0, 0);
    poly->addWidget(bz2, 0, 0);
    poly->addWidget(par[4], 0, 1);
    poly->addWidget(bz1, 1, 0);
    poly->addWidget(cmbKappa, 1, 1);

    chkEndToBegin = new QCheckBox(QStringLiteral("input of initial point = final point of last curve"), this);
    named(chkEndToBegin, "chkEndToBegin");
    chkEndToBegin->setToolTip(QStringLiteral("... useful for continuated curves, e. g. for cyclic processes "));
    Label5 = new QLabel(QStringLiteral("Do estimate the initial point of the process line using the mouse pointer"), this);
    named(Label5, "Label5");
    Label5->setWordWrap(true);

    cmdDrawPL = new QPushButton(QStringLiteral("Draw"), this);
    named(cmdDrawPL, "cmdDrawPL");
    cmdDrawPL->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192)"));
    cmdClose = new QPushButton(QStringLiteral("Cancel <Esc>"), this);
    named(cmdClose, "cmdClose");
    cmdClose->setToolTip(QStringLiteral(" then click button [Draw curve] in the 2D-diagram window "));
    cmdHelp = new QPushButton(QStringLiteral("Hilfe"), this);
    named(cmdHelp, "cmdHelp");
    for (QPushButton* button : {cmdVScalc, cmdDrawPL, cmdClose, cmdHelp})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDrawPL);
    buttons->addWidget(cmdClose);
    buttons->addWidget(cmdHelp);

    auto* layout = new QVBoxLayout(ScrollingContents(this));
    layout->addWidget(fraAnf);
    layout->addWidget(fraEnd);
    layout->addWidget(fraPhase);
    layout->addWidget(homoHeteroRow);
    layout->addWidget(fraIdealEOS);
    layout->addWidget(polytropeRow);
    layout->addWidget(chkEndToBegin);
    layout->addWidget(Label5);
    layout->addLayout(buttons);
    // Ties the size of the contents to the visible rows, so hiding rows for a kind leaves no empty
    // space.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdDrawPL, &QPushButton::clicked, this, [this] { cmdDrawPL_Click(); });
    connect(cmdVScalc, &QPushButton::clicked, this, [this] { cmdVScalc_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    // A change of option makes both buttons of a pair emit toggled; testing for on runs the
    // handler once, for the newly chosen one. The signal also comes from setChecked, and Form_Load
    // depends on that to bring ProcessLine and the captions into step.
    for (int i = 0; i < 2; ++i) {
        connect(optHomoHetero[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optHomoHetero_Click(i);
        });
        connect(optPhase[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optPhase_Click(i);
        });
        connect(optTp[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optTp_Click(i);
        });
    }
    connect(chkEndToBegin, &QCheckBox::toggled, this, [this] { chkEndToBegin_Click(); });
    connect(par[0], &QLineEdit::textChanged, this, [this] { fillKappaList(); });
    connect(cmbKappa, &QComboBox::editTextChanged, this, [this] { cmbKappa_Change(); });
    // Unlike editTextChanged, activated comes only from a choice by the user, so refilling the
    // list does not start a kappa calculation.
    connect(cmbKappa, &QComboBox::activated, this, [this](int index) { cmbKappa_Chosen(index); });
}

void frmInputProzessLinien::setBold(QWidget* widget, bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

// Parses the box afresh at each call, so a text replaced by the program, such as the vapour
// fraction 1E-35, counts from the next call on.
double frmInputProzessLinien::value(int index) const
{
    return Val(par[index]->text().toStdString());
}

// Prepares the dialog for ProcessLine.Kind: first the state shared by the kinds, then setUpKind
// for the differences, and the range option last. It expects ProcessLine.Kind, Phase and Active to
// be set by the caller.
void frmInputProzessLinien::Form_Load()
{
    const int kind = ProcessLine.Kind;
    // Remembers the host diagram's type, which drawLine overwrites and restoreAfterLine puts back.
    Diagram.ProcessDiagramType = Diagram.DiagramType;
    if (IsoT == 0)
        IsoT = static_cast<float>(CurSubstance.Tc);
    if (IsoP == 0)
        IsoP = static_cast<float>(CurSubstance.Pc);
    // Taken after the defaults above, so an isoline value of 0 comes back as the critical one once
    // a line is drawn.
    keptIsoT_ = IsoT;
    keptIsoP_ = IsoP;
    keptIsoV_ = IsoV;
    // Has to be read before the reset to 0 below; closeEvent and discard give this value back.
    keptCurveKind_ = Diagram.CurveKind;
    Diagram.CurveKind = 0;
    ProcessLine.DiagramCode = static_cast<int16_t>(Diagram.DiagramType);
    // Types 107 and 24 preset the range variable, 0 for a pressure range and 1 for a temperature
    // range. An isotherm or isobar still sets its own in setUpKind.
    if (ProcessLine.DiagramCode == 107)
        ProcessLine.RangeVar = 0;
    if (ProcessLine.DiagramCode == 24)
        ProcessLine.RangeVar = 1;

    ProcessLine.Hetero = false;
    chkEndToBegin->setChecked(ProcessLine.ContinueLast);
    chkEndToBegin_Click();

    cmdDrawPL->setText(kind == ProcessLineKind::Polytrope && PolytropeAsCalc ? QStringLiteral("Calculate")
                                                                            : QStringLiteral("Draw"));
    // The virial mode offers no liquid phase. Without an active process line neither phase can be
    // chosen by hand.
    optPhase[0]->setEnabled(!VirialMode && ProcessLine.Active);
    optPhase[1]->setEnabled(ProcessLine.Active);
    fraPhase->setEnabled(ProcessLine.Active);

    optPhase[0]->setText(QStringLiteral("L-phase"));
    optPhase[1]->setText(QStringLiteral("V-phase"));
    optHomoHetero[0]->setChecked(true);
    setBold(optHomoHetero[0], true);
    setBold(optHomoHetero[1], false);

    const bool graph2D = Graph2DLoaded();
    Label5->setVisible(graph2D);
    chkEndToBegin->setVisible(graph2D);

    fraIdealEOS->setVisible(false);
    // Rows that only some kinds need are hidden here, and setUpKind shows them again where they
    // apply.
    cmbKappa->setEditText(Q(Str(PolytropeKappa)));
    for (QWidget* w : {static_cast<QWidget*>(polytropeRow), static_cast<QWidget*>(cmdVScalc),
                       static_cast<QWidget*>(txtVSCalc), static_cast<QWidget*>(optTp[0]),
                       static_cast<QWidget*>(optTp[1])})
        w->setVisible(false);

    // The end of the last line is kept as T and p, so it can start the next process line but not a
    // straight one, whose boxes hold diagram coordinates x and y.
    const bool continued = kind != ProcessLineKind::Straight && chkEndToBegin->isChecked();
    par[0]->setText(Q(Str(continued ? LastLineEndT : ProcessLine.X1)));
    par[1]->setText(Q(Str(continued ? LastLineEndP : ProcessLine.Y1)));
    par[2]->setText(Q(Str(ProcessLine.X2)));
    par[3]->setText(Q(Str(ProcessLine.Y2)));

    // The options exclude each other, so in virial mode the second test wins even when the stored
    // phase is 0, and optPhase_Click then stores 1.
    if (ProcessLine.Phase == 0)
        optPhase[0]->setChecked(true);
    if (ProcessLine.Phase == 1 || VirialMode)
        optPhase[1]->setChecked(true);

    const char* labels[] = {" T1/ K = ", "p1/kPa = ", " T2/ K = ", "p2/kPa = "};
    for (int i = 0; i < 4; ++i)
        lblPar[i]->setText(QString::fromLatin1(labels[i]));
    par[2]->setStyleSheet(QString::fromLatin1(NormalStyle));
    par[3]->setStyleSheet(QString::fromLatin1(NormalStyle));

    setUpKind();

    if (VirialMode) {
        optHomoHetero[1]->setEnabled(false);
        optHomoHetero[0]->setChecked(true);
    }
    // RangeVar 1 belongs to option 0 (T range) and RangeVar 0 to option 1 (p range). The choice
    // comes last because setUpKind may change RangeVar, and because optTp_Click locks an end input
    // whose style the lines above reset.
    if (ProcessLine.RangeVar == 1)
        optTp[0]->setChecked(true);
    else if (ProcessLine.RangeVar == 0)
        optTp[1]->setChecked(true);
    adjustSize();
}

void frmInputProzessLinien::setUpKind()
{
    const int kind = ProcessLine.Kind;
    // Replaces the title that optHomoHetero_Click has just set, so the dialog opens with the
    // general wording; the "homogeneous" one appears only after switching to heterogeneous and
    // back.
    setWindowTitle(Q(KindTitle(kind, false)));
    switch (kind) {
    case ProcessLineKind::Straight: {
        const char* labels[] = {"x1 = ", "y1 = ", "x2 = ", "y2 = "};
        for (int i = 0; i < 4; ++i) {
            lblPar[i]->setText(QString::fromLatin1(labels[i]));
            par[i]->setEnabled(true);
        }
        for (QWidget* w : {static_cast<QWidget*>(chkEndToBegin), static_cast<QWidget*>(lblPfeil),
                           static_cast<QWidget*>(fraPhase), homoHeteroRow})
            w->setVisible(false);
        break;
    }
    case ProcessLineKind::Isotherm:
    case ProcessLineKind::Isobar: {
        const bool isotherm = kind == ProcessLineKind::Isotherm;
        // An isotherm has no separate T2 and an isobar no separate p2: index 2 or 3 is switched
        // off, and the range runs along the other quantity.
        const int fixed = isotherm ? 2 : 3; // the end input the line does not run along
        par[fixed]->setEnabled(false);
        lblPar[fixed]->setEnabled(false);
        par[fixed]->setStyleSheet(QString::fromLatin1(GreyStyle));
        ProcessLine.RangeVar = isotherm ? 0 : 1;
        setBold(par[isotherm ? 0 : 1], true);
        cmdVScalc->setText(QStringLiteral("phase determination"));
        cmdVScalc->setToolTip(QStringLiteral(" => Phase (V, L) for the initial point"));
        cmdVScalc->setVisible(true);
        txtVSCalc->clear();
        txtVSCalc->setToolTip(cmdVScalc->toolTip());
        txtVSCalc->setVisible(true);
        homoHeteroRow->setVisible(false);
        break;
    }
    case ProcessLineKind::Isochore:
    case ProcessLineKind::Isentrope:
    case ProcessLineKind::Isenthalpe: {
        optTp[0]->setVisible(true);
        optTp[1]->setVisible(true);
        const char* captions[] = {"v calculation", "s calculation", "h calculation"};
        const char* tips[] = {" estimation of volume and phase (V,L) for the initial point ",
                              " fixed value of the entropy  ", " fixed value of the enthalpy "};
        // Relies on isochore, isentrope and isenthalpe having consecutive values in this order: an
        // isentrope gives 1 and so "s calculation".
        const int i = kind - ProcessLineKind::Isochore;
        cmdVScalc->setText(QString::fromLatin1(captions[i]));
        cmdVScalc->setToolTip(QString::fromLatin1(tips[i]));
        cmdVScalc->setVisible(true);
        txtVSCalc->clear();
        txtVSCalc->setToolTip(cmdVScalc->toolTip());
        txtVSCalc->setVisible(true);
        break;
    }
    case ProcessLineKind::Polytrope:
        optTp[0]->setVisible(true);
        optTp[1]->setVisible(true);
        par[4]->setText(Q(Str(PolytropeExponent)));
        polytropeRow->setVisible(true);
        // Mode 2 stands for the set equation of state, and other values select the ideal gas.
        // drawPolytrope writes the choice back as 1 or 2.
        optIdealEOS[PolytropeMode == 2 ? 1 : 0]->setChecked(true);
        fraIdealEOS->setVisible(true);
        homoHeteroRow->setVisible(false);
        fraPhase->setVisible(false);
        // Filling the list keeps the text of the edit field, so the stored kappa is written
        // afterwards.
        fillKappaList();
        cmbKappa->setEditText(Q(Str(PolytropeKappa)));
        break;
    case ProcessLineKind::ParameterInput:
        // For this kind the button does not cancel: cmdClose_Click stores the parameter before it
        // closes, and Escape takes the same way.
        cmdClose->setText(QStringLiteral("Apply\nand close"));
        for (QWidget* w :
             {static_cast<QWidget*>(fraPhase), static_cast<QWidget*>(chkEndToBegin), homoHeteroRow})
            w->setVisible(false);
        Label5->clear();
        // The options are shown for information only, because the diagram type fixes the direction
        // of the range.
        for (QRadioButton* option : optTp) {
            option->setVisible(true);
            option->setEnabled(false);
        }
        setUpParameterInput();
        break;
    default:
        // The vapour fraction is typed into the box otherwise used for p1, which is why
        // checkInputs and drawLine read it with value(1).
        lblPar[1]->setText(QStringLiteral("eta(V) = "));
        fraAnf->setTitle(QStringLiteral("Specification eta(V)"));
        for (QWidget* w : {static_cast<QWidget*>(fraEnd), static_cast<QWidget*>(par[0]),
                           static_cast<QWidget*>(lblPar[0]), static_cast<QWidget*>(chkEndToBegin),
                           static_cast<QWidget*>(lblPfeil), static_cast<QWidget*>(fraPhase), homoHeteroRow})
            w->setVisible(false);
        Label5->setText(QStringLiteral("  Vapor fraction (0 <= eta(V) <= 1)"));
        break;
    }
}

// The parameter of the h-s family: the isotherm's temperature and its pressure range, or the
// isobar's pressure and its temperature range, in the axis units.
void frmInputProzessLinien::setUpParameterInput()
{
    const int type = Diagram.DiagramType;
    const double Tc = CurSubstance.Tc, pc = CurSubstance.Pc;
    if (IsothermDiagram(type)) {
        Diagram.CurveKind = IsothermCurves;
        ProcessLine.RangeVar = 0;
        optTp[1]->setChecked(true);
        // IsoT is a float and can differ slightly from the double Tc: near 600 K the rounding
        // reaches about 3E-5 K. The tolerance of 0.001 K still recognises the critical isotherm,
        // which then shows exactly 1 in reduced units.
        if (std::fabs(IsoT - Tc) < 0.001) {
            par[0]->setText(Reduced() ? QStringLiteral(" 1") : Q(Str(Tc)));
            Label5->setText(Reduced() ? QStringLiteral("Note: Default temperature is T((red) = 1 ")
                                      : QStringLiteral("Note: Default temperature is T(cr)/K "));
        } else {
            par[0]->setText(Reduced() ? Q(Str(static_cast<float>(IsoT / Tc))) : Q(Str(IsoT)));
        }
        par[1]->setText(Q(Str(StandardBereich[StdRange::PMin])));
        par[3]->setText(Q(Str(StandardBereich[StdRange::PMax])));
        setBold(par[0], true);
    } else if (IsobarDiagram(type)) {
        Diagram.CurveKind = IsobarCurves;
        ProcessLine.RangeVar = 1;
        optTp[0]->setChecked(true);
        par[1]->setText(Reduced() ? Q(Str(static_cast<float>(IsoP / pc))) : Q(Str(IsoP)));
        par[0]->setText(Q(Str(StandardBereich[StdRange::TMin])));
        par[2]->setText(Q(Str(StandardBereich[StdRange::TMax])));
        setBold(par[1], true);
    }
}

// Stores the region and renames frames and phase options to match, since in the heterogeneous
// region the line runs over tie lines and the phase options mean the saturated states.
void frmInputProzessLinien::optHomoHetero_Click(int index)
{
    const bool hetero = index == 1;
    ProcessLine.Hetero = hetero;
    fraAnf->setTitle(hetero ? QStringLiteral("initial point (1st tie line)") : QStringLiteral("Initial point"));
    fraEnd->setTitle(hetero ? QStringLiteral("end point (last tie line)") : QStringLiteral("End point"));
    optPhase[0]->setText(hetero ? QStringLiteral("L-saturation") : QStringLiteral("L-phase"));
    optPhase[1]->setText(hetero ? QStringLiteral("V-saturation") : QStringLiteral("V-phase"));
    const int kind = ProcessLine.Kind;
    if (kind >= ProcessLineKind::Isochore && kind <= ProcessLineKind::Isenthalpe)
        setWindowTitle(hetero ? Q(KindTitle(kind, true)) : QString::fromLatin1(HomogeneousTitle(kind)));
    setBold(optHomoHetero[index], true);
    setBold(optHomoHetero[1 - index], false);
}

void frmInputProzessLinien::optPhase_Click(int index)
{
    // The option index is the phase code itself: 0 for L, 1 for V.
    ProcessLine.Phase = static_cast<uint8_t>(index);
}

void frmInputProzessLinien::pointArrowAt(int row)
{
    endGrid->removeWidget(lblPfeil);
    endGrid->addWidget(lblPfeil, row, 3);
}

void frmInputProzessLinien::optTp_Click(int index)
{
    // A straight line needs all four coordinates, so neither end input may be locked.
    if (ProcessLine.Kind == ProcessLineKind::Straight)
        return;
    // Both end inputs are released first; otherwise the one locked by the previous choice would
    // stay locked after switching the range.
    for (int i : {2, 3}) {
        par[i]->setStyleSheet(QString::fromLatin1(NormalStyle));
        par[i]->setReadOnly(false);
    }
    const bool tRange = index == 0;
    lblPar[2]->setEnabled(tRange);
    lblPar[3]->setEnabled(!tRange);
    QLineEdit* locked = par[tRange ? 3 : 2];
    locked->setReadOnly(true);
    locked->setStyleSheet(QString::fromLatin1(LockedStyle));
    pointArrowAt(tRange ? TRow : PRow);
    ProcessLine.RangeVar = tRange ? 1 : 0;
}

void frmInputProzessLinien::chkEndToBegin_Click()
{
    // Ticking the box leaves the inputs as they are. checkInputs stores the choice, and the next
    // Form_Load fills in the end of the last line.
    setBold(chkEndToBegin, chkEndToBegin->isChecked());
}

// Enter moves on to the next input shown; a disabled one keeps the focus where it is. The end
// input the range option locks takes no typing: Enter passes it by, or the next value typed
// would go nowhere.
void frmInputProzessLinien::par_Enter(int index)
{
    // The search wraps around over the five boxes. With a T range for a polytrope, Enter in par(2)
    // passes the locked par(3) and reaches par(4), and from there par(0). For an isotherm, Enter
    // in par(1) meets the disabled par(2) and stays.
    for (int step = 1; step < 5; ++step) {
        QLineEdit* next = par[(index + step) % 5];
        if (!next->isVisibleTo(this) || (next->isEnabled() && next->isReadOnly()))
            continue;
        if (next->isEnabled())
            next->setFocus(Qt::TabFocusReason);
        return;
    }
}

// Runs at each change of T1, because the first entry quotes that temperature.
void frmInputProzessLinien::fillKappaList()
{
    const QString typed = cmbKappa->currentText();
    // Clearing and refilling would emit editTextChanged, and cmbKappa_Change would then overwrite
    // PolytropeKappa with the number read from an empty or half-built text.
    const QSignalBlocker quiet(cmbKappa);
    cmbKappa->clear();
    cmbKappa->addItem(Q("from T1 = " + Str(static_cast<float>(value(0))) + " calculated"));
    cmbKappa->addItem(Q("from T(ref) = " + Str(RefT) + " calculated"));
    // The first item added to an empty list becomes the current one; deselecting it and restoring
    // the text keeps what the user typed.
    cmbKappa->setCurrentIndex(-1);
    cmbKappa->setEditText(typed);
}

void frmInputProzessLinien::cmbKappa_Change()
{
    // A decimal comma is accepted: "1,4" is read as 1.4.
    PolytropeKappa = Val(cmbKappa->currentText().replace(QLatin1Char(','), QLatin1Char('.')).toStdString());
}

void frmInputProzessLinien::cmbKappa_Chosen(int index)
{
    const bool fromT1 = index == 0;
    const float T = fromT1 ? static_cast<float>(value(0)) : RefT;
    if (T < KappaLimit) {
        // Emptying the field also runs cmbKappa_Change, so the earlier kappa does not stay in
        // force behind the message.
        cmbKappa->setEditText(QString());
        Ui().message(fromT1 ? "not yet a valid temperature T1 available" : "no valid reference temperature found",
                     NotPossible, MsgIcon::Critical);
        return;
    }
    bool err = false;
    const float cp = CpIdealGasDb(T, CpIdForm, err);
    // kappa = cp / cv with cv = cp - R of the ideal gas: only a cp above R gives one.
    const auto R = static_cast<float>(R_GAS);
    // Written as a negation so that a cp that is not a number is refused as well. It also keeps
    // the divisor cp - R positive.
    if (!(cp > R)) {
        cmbKappa->setEditText(QString());
        Ui().message("kappa = cp/cV not available: cp(idGas) at this temperature is not greater than R", NotPossible,
                     MsgIcon::Critical);
        return;
    }
    // For example, cp = 3.5 R gives 3.5 / 2.5 = 1.4.
    const float kappa = cp / (cp - R);
    cmbKappa->setEditText(Q(Str(kappa)));
    // Called directly as well, because the signal does not come when the new text equals the old
    // one.
    cmbKappa_Change();
}

// Stores the parameter of the h-s family in the program's units (K, kPa), whatever units the
// boxes show, and names it on the 2D window's parameter button.
void frmInputProzessLinien::applyParameterInput()
{
    const bool isotherm = Diagram.CurveKind == IsothermCurves;
    // CurveKind is still the 0 from Form_Load when the diagram type has no parameter here; nothing
    // is stored then.
    if (!isotherm && Diagram.CurveKind != IsobarCurves)
        return;
    // The range runs along the pressure of an isotherm, along the temperature of an isobar.
    ProcessLine.RangeVar = isotherm ? 0 : 1;
    // The boxes hold program value times scale, so dividing returns K or kPa. With a ScaleT of
    // 0.0025, a box value of 1 becomes 1 / 0.0025 = 400 K.
    const double rangeScale = isotherm ? ScaleP : ScaleT;
    ProcessLine.RangeFrom = value(isotherm ? 1 : 0) / rangeScale;
    ProcessLine.RangeTo = value(isotherm ? 3 : 2) / rangeScale;
    std::string caption;
    if (isotherm) {
        IsoT = static_cast<float>(value(0) / ScaleT);
        caption = "T = " + Str(IsoT) + " K";
    } else {
        IsoP = static_cast<float>(value(1) / ScaleP);
        caption = "p = " + Str(IsoP) + " kPa";
    }
    if (Graph2DLoaded())
        SetGraph2DParameterCaption(caption);
}

bool frmInputProzessLinien::refuse(const std::string& message)
{
    Ui().message(message, NotPossible, MsgIcon::Critical);
    return false;
}

// Steps 1 to 6 of a request: the inputs into ProcessLine and their checks. False, with the
// message shown, when the line is refused.
bool frmInputProzessLinien::checkInputs()
{
    const int kind = ProcessLine.Kind;
    // The range is taken as typed. For the parameter input, applyParameterInput later replaces it
    // by the values in K or kPa.
    if (ProcessLine.RangeVar == 1) {
        ProcessLine.RangeFrom = value(0);
        ProcessLine.RangeTo = value(2);
    } else if (ProcessLine.RangeVar == 0) {
        ProcessLine.RangeFrom = value(1);
        ProcessLine.RangeTo = value(3);
    }
    ProcessLine.X1 = static_cast<float>(value(0));
    ProcessLine.Y1 = static_cast<float>(value(1));
    ProcessLine.X2 = static_cast<float>(value(2));
    ProcessLine.Y2 = static_cast<float>(value(3));
    if (kind == ProcessLineKind::ConstantVapourFraction) {
        // The replacement goes into the box, so P1 below and CurveParam in drawLine take 1E-35,
        // while Y1 has already been stored as 0. The ends 0 and 1 are both allowed.
        if (value(1) == 0)
            par[1]->setText(QString::fromLatin1(FractionZero));
        if (value(1) < 0 || value(1) > 1)
            return refuse("Input not valid");
        // A host without a coexistence code would draw its own curve under the isohygric label.
        if (IsohygricLineCode(Diagram.DiagramType) == 0)
            return refuse("Isohygrics are not available in this diagram");
    } else if (ProcessLine.X1 == ProcessLine.X2 && ProcessLine.Y1 == ProcessLine.Y2) {
        return refuse("Input not valid");
    }
    ProcessLine.T1 = value(0);
    ProcessLine.P1 = value(1);
    ProcessLine.ContinueLast = chkEndToBegin->isChecked();
    // These two kinds are not given by a start and end state in T and p, so the request check for
    // state lines is left out.
    if (kind == ProcessLineKind::Straight || kind == ProcessLineKind::ConstantVapourFraction)
        return true;
    const std::string message = CheckProcessLineRequest();
    // refuse shows the message and returns false; an empty message means the request is accepted.
    return message.empty() || refuse(message);
}

void frmInputProzessLinien::cmdDrawPL_Click()
{
    if (!checkInputs())
        return;
    // The readout can select another phase, and through optPhase_Click this reaches
    // ProcessLine.Phase, so it has to run before the drawing.
    cmdVScalc_Click();
    const int kind = ProcessLine.Kind;
    // Clears the end values of an earlier polytrope, so they are not taken for this line.
    if (kind != ProcessLineKind::Polytrope)
        std::fill(PolytropeEnd.begin(), PolytropeEnd.end(), 0.0f);
    if (kind == ProcessLineKind::Polytrope) {
        // A refused or failed polytrope leaves the dialog open with its inputs; the diagram type
        // has not been changed at that point, so nothing needs restoring.
        if (!drawPolytrope())
            return;
    } else {
        drawLine();
    }
    restoreAfterLine();
    cmdClose_Click();
}

// Steps 9 and 10 for every kind but the polytrope: the line's diagram type, then one curve.
void frmInputProzessLinien::drawLine()
{
    switch (ProcessLine.Kind) {
    case ProcessLineKind::Straight: Diagram.DiagramType = 201; break;
    case ProcessLineKind::Isotherm:
        IsoT = static_cast<float>(value(0));
        Diagram.DiagramType = 202;
        break;
    case ProcessLineKind::Isobar:
        IsoP = static_cast<float>(value(1));
        Diagram.DiagramType = 204;
        break;
    // Heterogeneous isochores, isentropes and isenthalpes share type 211; only ProcessLine.Kind
    // still tells them apart.
    case ProcessLineKind::Isochore: Diagram.DiagramType = ProcessLine.Hetero ? 211 : 206; break;
    case ProcessLineKind::Isentrope:
    case ProcessLineKind::Isenthalpe: Diagram.DiagramType = ProcessLine.Hetero ? 211 : 210; break;
    case ProcessLineKind::ParameterInput:
        ShowGraph2DParameterButton();
        // The typed parameter has to be in IsoT or IsoP and in the range before the curve is
        // drawn. The diagram type stays that of the host.
        applyParameterInput();
        break;
    default:
        CurveParam = value(1);
        Diagram.CurveKind = IsohygricCurves;
        // The line code is derived from the host's type, which this assignment overwrites.
        // checkInputs has already refused hosts whose code is 0.
        Diagram.DiagramType = IsohygricLineCode(Diagram.DiagramType);
        break;
    }
    PressGraph2DDraw();
}

// The polytrope through the calculator: false, with the message shown, when it is refused
// or the calculation fails.
bool frmInputProzessLinien::drawPolytrope()
{
    PolytropeExponent = value(4);
    PolytropeMode = optIdealEOS[0]->isChecked() ? 1 : 2;
    // Only an exponent of exactly 1 counts as an isotherm. Its temperature is constant, so a T
    // range would have no extent.
    const bool isotherm = PolytropeExponent == 1.0;
    if (isotherm && ProcessLine.RangeVar == 1)
        return refuse("The condition of polytropic exp. n = 1 (=> isotherm) is in\r\n"
                      "contradiction to your specification of \"T range\" ");
    if (PolytropeKappa < KappaLimit)
        return refuse("not yet a valid kappa available\r\n\r\nInput your value or click on the\r\n"
                      "ComboBox to apply one of the values offered.");
    if (isotherm && ProcessLine.RangeVar == 0 && PolytropeMode == 1 &&
        PressureIndependentIdealGas(Diagram.DiagramType))
        Ui().message("There is only one point drawn because this function is independent on pressure here.", "Note",
                     MsgIcon::Information);
    std::string report;
    int status = 0;
    RunVestran(report, status);
    if (status != VestranStatus::Ok)
        return refuse("Error - polytropic calculation");
    if (PolytropeAsCalc) {
        PolytropeResultText = report + "\r\n";
        // A result window still open shows an earlier calculation: its loading calculates anew.
        Ui().unloadWindow("frmQCalcOut");
        ShowResultWindow();
    } else {
        PressGraph2DExternKurve();
    }
    return true;
}

void frmInputProzessLinien::restoreAfterLine()
{
    Diagram.DiagramType = Diagram.ProcessDiagramType;
    // For the parameter input the new IsoT or IsoP is the result and stays; for the other kinds it
    // was only borrowed for one line.
    if (ProcessLine.Kind != ProcessLineKind::ParameterInput) {
        IsoT = keptIsoT_;
        IsoP = keptIsoP_;
        IsoV = keptIsoV_;
    }
    ProcessLine.Active = false;
}

// Calculates the initial state from T1 and p1 and adjusts the phase options to it. It serves the
// button and also runs before each accepted drawing.
void frmInputProzessLinien::cmdVScalc_Click()
{
    const InitialStateReadout r = ReadInitialState(ProcessLine.Kind, ProcessLine.Hetero, value(0), value(1));
    if (!r.computed)
        return;
    if (r.error) {
        txtVSCalc->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0)"));
        txtVSCalc->setPlainText(QStringLiteral("ERROR"));
        return;
    }
    // The order matters: both phases are released first, then one is selected, and a phase that is
    // ruled out is disabled last, or the release would undo it.
    if (r.enableBothPhases) {
        optPhase[0]->setEnabled(true);
        optPhase[1]->setEnabled(true);
    }
    if (r.selectPhase >= 0)
        optPhase[r.selectPhase]->setChecked(true);
    if (r.disablePhase >= 0)
        optPhase[r.disablePhase]->setEnabled(false);
    if (r.hasText)
        txtVSCalc->setPlainText(Q(r.text));
}

void frmInputProzessLinien::cmdClose_Click()
{
    // Closing by the window frame goes straight to closeEvent and does not store the parameter.
    if (ProcessLine.Kind == ProcessLineKind::ParameterInput)
        applyParameterInput();
    close();
}

void frmInputProzessLinien::cmdHelp_Click()
{
    ShowCalculationHelp(HelpContext);
}

void frmInputProzessLinien::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdClose_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Closes the dialog in favour of a new one. ProcessLine.Active stays as it is, because it already
// belongs to the new request, and the curve kind is put back so that the next Form_Load keeps the
// host's value instead of the working one.
void frmInputProzessLinien::discard()
{
    restoreOnClose_ = false;
    Diagram.CurveKind = keptCurveKind_;
    close();
}

void frmInputProzessLinien::closeEvent(QCloseEvent* event)
{
    RememberToolWindowPosition(this, DialogName);
    if (restoreOnClose_) {
        ProcessLine.Active = false;
        Diagram.CurveKind = keptCurveKind_;
    }
    // The object lives on until its deferred deletion; without this, LoadedInputProzessLinien
    // would still return a closed dialog.
    if (Dialog == this)
        Dialog = nullptr;
    QWidget::closeEvent(event);
}

frmInputProzessLinien& ShowInputProzessLinien()
{
    // The old dialog has to go before the new one loads, since both save and overwrite the same
    // global state.
    if (Dialog)
        Dialog->discard();
    Dialog = new frmInputProzessLinien;
    // Loading comes before placing, because the size is fitted to the rows the kind leaves
    // visible.
    Dialog->Form_Load();
    PlaceToolWindow(Dialog.data(), DialogName);
    Dialog->show();
    Dialog->raise();
    Dialog->activateWindow();
    return *Dialog;
}

frmInputProzessLinien* LoadedInputProzessLinien()
{
    return Dialog.data();
}

void UnloadInputProzessLinien()
{
    // An ordinary close: it ends the active process line and restores the curve kind, but stores
    // no parameter.
    if (Dialog)
        Dialog->close();
}
