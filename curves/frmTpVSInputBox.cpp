/*
 * Converts between the stored curve parameters and the axis units shown in the box. Form_Load
 * picks a loader by Diagram.CurveKind, which multiplies IsoT, IsoP or IsoV by ScaleT, ScaleP or
 * VolumeFactor; the matching accept method divides the typed number by the same factor before
 * storing it. Both OK buttons meet in cmdOKAndDraw_Click, and an accepted value goes on to
 * closeAfterAccepting, which closes the box and hands over to the 2D window through the global
 * DiagramKept. The box deletes itself on closing, so the free functions at the end reach it
 * through a guarded pointer and build a new one when needed.
 */
#include "curves/frmTpVSInputBox.h"

#include "common/NumericBoxFilter.h"
#include "common/WindowPlacement.h"
#include "curves/CurveData.h"
#include "curves/DiagramWindowServices.h"
#include "curves/ToolWindowPlace.h"
#include "diagram2d/Diagram.h"
#include "engine/EosConstants.h"
#include "engine/ModelNames.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/QeParameters.h"
#include "engine/SharedProcedures.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

// Set by the loaders and left alone by closing, so RefreshCurveParameterBox can still move the 2D
// caption to a new critical volume when no box is open.
bool InputBoxFlag = false;

namespace {

const char* const BoxName = "frmTpVSInputBox";
const char* const CrLf = "\r\n";
constexpr int ReducedUnits = 2; // VolumeUnit
// Values of Diagram.CurveKind. The switches name Isochore and Isobar only; any other value is
// handled as an isotherm.
constexpr int Isotherm = 1, Isobar = 2, Isochore = 3;
constexpr int QeFirst = 7, QeSecond = 8; // the two Dorak / Qe equations of state
constexpr double QeHintTemperature = 298.15; // K at which the hint gives b of equation 7

// Accepted values, in axis units.
constexpr float VolumeLow = 0.001f, VolumeHigh = 100000;
constexpr float PressureLow = 0.001f, PressureHigh = 1000000;
constexpr float TemperatureLow = 0.9f, TemperatureHigh = 1000000;
constexpr double CloseToCovolume = 1.03; // v below this times b0 gets a warning

const char* const OutOfRange = "this input is not within valid range!";

// Empties itself when the widget is deleted; closeEvent clears it earlier, because deletion on
// close is deferred.
QPointer<frmTpVSInputBox> Box;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string Masked(double value, const char* mask)
{
    return Format(value, mask, '.');
}

// Strips blanks at both ends but not tabs; a text of blanks alone gives an empty string. For " ab
// " the first kept index is 1 and the last is 2, so 2 - 1 + 1 = 2 characters remain.
std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string VolumeLabel()
{
    return UnitLabels[2];
}

bool Reduced()
{
    return VolumeUnit == ReducedUnits;
}

// In the units of IsoV, not of the axis: multiply by VolumeFactor before showing it beside a typed
// volume.
double Covolume()
{
    return EosConst[EosPos::B0];
}

void RefreshUnits()
{
    SetReducedUnits(VolumeUnit, VolumeFactor, UnitLabels[0], UnitLabels[1], UnitLabels[2]);
}

// Energy per unit of the caloric axes at the isotherm's temperature.
double EnergyFactorAt(double T)
{
    // Case 2 alone depends on T, which is why acceptIsotherm has to recompute EnergyFactor after
    // storing a new temperature.
    switch (EnergyUnit) {
    case 1: return 1 / R_GAS;
    case 2: return 1 / (R_GAS * T);
    case 3: return 1 / CurSubstance.M;
    default: return 1;
    }
}

} // namespace

frmTpVSInputBox::frmTpVSInputBox(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QString::fromLatin1(BoxName));
    // Closing destroys the box, so a pointer to it must not be kept across a return to the event
    // loop.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Parameter Input"));

    txtOben = new QLabel(this);
    txtOben->setObjectName(QStringLiteral("txtOben"));
    lblText0 = new QLabel(this);
    lblText0->setObjectName(QStringLiteral("lblText0"));
    rText = new QLineEdit(this);
    rText->setObjectName(QStringLiteral("rText"));
    new NumericBoxFilter(rText, [this] { cmdOKAndDraw_Click(); });
    txtHinweis = new QLabel(this);
    txtHinweis->setObjectName(QStringLiteral("txtHinweis"));
    txtbHinweis1 = new QLabel(this);
    txtbHinweis1->setObjectName(QStringLiteral("txtbHinweis1"));
    txtbHinweis2 = new QLabel(this);
    txtbHinweis2->setObjectName(QStringLiteral("txtbHinweis2"));

    cmdOKAndDraw = new QPushButton(QStringLiteral("Draw curve and close"), this);
    cmdOKAndDraw->setObjectName(QStringLiteral("cmdOKAndDraw"));
    cmdOKAndDraw->setToolTip(QStringLiteral(" to the diagram sheet; draw curve automatically  "));
    cmdOKAndDraw->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192)"));
    cmdOK = new QPushButton(QStringLiteral("Apply and Close"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setToolTip(QStringLiteral(" make your changes before drawing the curve, e.g. curve color"));
    cmdAbbrechen = new QPushButton(QStringLiteral("Close"), this);
    cmdAbbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    for (QPushButton* button : {cmdOKAndDraw, cmdOK, cmdAbbrechen})
        button->setAutoDefault(false);
    connect(cmdOKAndDraw, &QPushButton::clicked, this, [this] { cmdOKAndDraw_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdAbbrechen, &QPushButton::clicked, this, [this] { cmdAbbrechen_Click(); });

    auto* input = new QHBoxLayout;
    input->addWidget(lblText0);
    input->addWidget(rText, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOKAndDraw);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdAbbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtOben);
    layout->addLayout(input);
    layout->addWidget(txtHinweis);
    layout->addWidget(txtbHinweis1);
    layout->addWidget(txtbHinweis2);
    layout->addLayout(buttons);

    // Has to come last: it writes to the labels, the edit field and the buttons created above.
    Form_Load();
}

frmTpVSInputBox::~frmTpVSInputBox() = default;

// Also runs on a box that is already open, so it first undoes what an earlier load may have left:
// the hidden draw button, the "Continue >" caption, the covolume hints and a red note.
void frmTpVSInputBox::Form_Load()
{
    InputBoxFlag = false;
    applyOnly_ = false;
    cmdOKAndDraw->setVisible(true);
    cmdOK->setText(QStringLiteral("Apply and Close"));
    txtbHinweis1->clear();
    txtbHinweis2->clear();
    txtbHinweis1->setVisible(false);
    txtbHinweis2->setVisible(false);
    showNote(QString(), false);
    switch (Diagram.CurveKind) {
    case Isochore: loadIsochore(); break;
    case Isobar: loadIsobar(); break;
    default: loadIsotherm(); break;
    }
    // A negative EosNo would index before the table, so the first name is used instead.
    txtOben->setText(Q(" for intersection curve ( " + Trimmed(EosNames[EosNo >= 0 ? EosNo : 0]) + ")"));
}

void frmTpVSInputBox::loadIsochore()
{
    // No covolume hint in virial mode, where acceptIsochore skips the test against b as well, nor
    // for the second Qe equation.
    if (!VirialMode && EosNo != QeSecond) {
        double b = Covolume();
        // For this equation b comes from QeParamsAtT at the fixed hint temperature and replaces
        // the constant B0 in the text.
        if (EosNo == QeFirst) {
            double a = 0, c = 0, d = 0;
            QeParamsAtT(QeHintTemperature, QeParams, a, b, c, d);
        }
        txtbHinweis1->setText(QStringLiteral("Note: v has to be greater than the EOS parameter b"));
        txtbHinweis2->setText(Q(" (b = " + Str(static_cast<float>(b * VolumeFactor)) + VolumeLabel() + ")"));
        txtbHinweis1->setVisible(true);
        txtbHinweis2->setVisible(true);
    }
    RefreshUnits();
    QString note;
    // Compared in stored units, so the result does not depend on the volume unit chosen for the
    // axis.
    InputBoxFlag = std::fabs(IsoV - VcCalc) < 0.0001;
    if (InputBoxFlag)
        note = Reduced() ? QStringLiteral("first default volume is V(cr, red) = 1")
                         : Q("first default volume is V(cr)/" + VolumeLabel());
    setWindowTitle(Reduced() ? QStringLiteral("Input as reduced volume v(red)=V/V(cr)")
                             : Q(" default volume in " + VolumeLabel()));
    lblText0->setText(Q("V/" + VolumeLabel() + " = "));
    rText->setText(Q(Str(static_cast<float>(IsoV * VolumeFactor))));
    showNote(note, InputBoxFlag);
}

void frmTpVSInputBox::loadIsobar()
{
    const auto pc = static_cast<float>(CurSubstance.Pc);
    // A tie line joins two coexisting phases, which merge at the critical point, so a proposal of
    // exactly pc is lowered by 5 %. With pc = 4000 kPa, IsoP becomes 4000 - 200 = 3800; the test
    // below then finds a difference of 200, and the critical-pressure note stays away. IsoP
    // changes here at loading, before the user confirms.
    if (TieLineRequest && IsoP == pc)
        IsoP = pc - pc / 20;
    InputBoxFlag = std::fabs(IsoP - CurSubstance.Pc) < 0.001;
    QString note;
    if (InputBoxFlag)
        note = Reduced() ? QStringLiteral("first default pressure is p(red) = 1")
                         : QStringLiteral("first default pressure is p(cr)/kPa");
    setWindowTitle(Reduced() ? QStringLiteral(" default value as reduced pressure p(red)")
                             : QStringLiteral("pressure in kPa"));
    lblText0->setText(Reduced() ? QStringLiteral("p(red) = ") : QStringLiteral("p/kPa = "));
    rText->setText(Q(Masked(ScaleP * IsoP, "#####0.0###")));
    if (TieLineRequest) {
        cmdOKAndDraw->setVisible(false);
        cmdOK->setText(QStringLiteral("Continue >"));
    }
    showNote(note, InputBoxFlag);
}

void frmTpVSInputBox::loadIsotherm()
{
    // The tolerance absorbs rounding of the stored temperature: with Tc = 304.13, an IsoT of
    // 304.1305 still counts as critical, while 304.2 does not.
    InputBoxFlag = std::fabs(IsoT - CurSubstance.Tc) < 0.001;
    QString note;
    if (InputBoxFlag)
        note = Reduced() ? QStringLiteral("First default temperature is T(red) = 1")
                         : QStringLiteral("First default temperature is T(cr)/K");
    setWindowTitle(Reduced() ? QStringLiteral(" default parameter = reduced temperature T(red) ")
                             : QStringLiteral("temperature unit is K"));
    lblText0->setText(Reduced() ? QStringLiteral("T(red) = ") : QStringLiteral("T/K = "));
    rText->setText(Q(Masked(ScaleT * IsoT, "#####0.0##")));
    showNote(note, InputBoxFlag);
}

// Clearing the style sheet removes the red colour that refuse sets; without it the next ordinary
// note would appear in red.
void frmTpVSInputBox::showNote(const QString& text, bool bold)
{
    txtHinweis->setText(text);
    txtHinweis->setStyleSheet(QString());
    QFont font = txtHinweis->font();
    font.setBold(bold);
    txtHinweis->setFont(font);
}

// Only writes the note. The box stays open because the accept method then returns false.
void frmTpVSInputBox::refuse(const QString& text)
{
    txtHinweis->setText(text);
    txtHinweis->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
}

bool frmTpVSInputBox::acceptIsochore(float x)
{
    const double b0 = Covolume();
    // Compared as stored: a typed b0 is refused whatever its last digit.
    if (static_cast<float>(x / VolumeFactor) <= static_cast<float>(b0) && !VirialMode) {
        refuse(QStringLiteral("Input v <= b not possible!"));
        return false;
    }
    // The limits apply to the typed axis value x, not to the stored volume; the lower one is
    // excluded, the upper one included.
    const bool accepted = x > VolumeLow && x <= VolumeHigh;
    if (accepted) {
        IsoV = static_cast<float>(x / VolumeFactor);
        // A warning, not a refusal: the value is already stored and the method still returns true.
        // With b0 = 0.04 the limit is 0.0412, so 0.041 is stored with a warning and 0.042 without
        // one.
        if (!VirialMode && IsoV < CloseToCovolume * b0)
            Ui().message(std::string("v close to b") + CrLf + "possibly there are problems during calculation",
                         "WARNING", MsgIcon::Exclamation);
    } else {
        refuse(QString::fromLatin1(OutOfRange));
        txtbHinweis1->setVisible(true);
        txtbHinweis2->setVisible(true);
    }
    // Built from IsoV rather than x, so after a range refusal the 2D caption shows the volume
    // still in force.
    const std::string v = Masked(IsoV * VolumeFactor, "####0.00###");
    if (Graph2DLoaded())
        SetGraph2DParameterCaption(Reduced() ? "v(red.) = " + v : "v = " + v + VolumeLabel());
    RefreshUnits();
    return accepted;
}

bool frmTpVSInputBox::acceptIsobar(float x)
{
    // Zero and negative values get a message box instead of the red note, and leave IsoP and the
    // caption untouched.
    if (x <= 0) {
        Ui().message(IsoPressureNotPositive, "Execution not possible", MsgIcon::Critical);
        return false;
    }
    const bool accepted = x > PressureLow * ScaleP && x <= PressureHigh;
    if (accepted)
        IsoP = x / ScaleP;
    else
        refuse(QString::fromLatin1(OutOfRange));
    // A pressure asked for a tie line does not replace the parameter shown on the 2D window.
    if (Graph2DLoaded() && !TieLineRequest)
        SetGraph2DParameterCaption(Reduced() ? "p(red) = " + Masked(IsoP * ScaleP, "######0.00##")
                                             : "p = " + Masked(IsoP, "######0.00##") + " kPa");
    return accepted;
}

bool frmTpVSInputBox::acceptIsotherm(float x)
{
    if (x <= 0) {
        Ui().message(IsoTemperatureNotPositive, "Execution not possible", MsgIcon::Critical);
        return false;
    }
    // The negated form also refuses a value that is not a number. With ScaleT = 1, an input of 0.9
    // is refused and 1 is accepted.
    if (!(x > TemperatureLow * ScaleT && x <= TemperatureHigh)) {
        refuse(QString::fromLatin1(OutOfRange));
        return false;
    }
    IsoT = x / ScaleT;
    if (Graph2DLoaded())
        SetGraph2DParameterCaption(Reduced() ? " T(red) = " + Masked(IsoT * ScaleT, "######0.00")
                                             : " T = " + Masked(IsoT, "#######.00#") + " K");
    // Uses the new IsoT, so it must follow the assignment above.
    EnergyFactor = EnergyFactorAt(IsoT);
    return true;
}

void frmTpVSInputBox::cmdOKAndDraw_Click()
{
    const auto x = static_cast<float>(Val(rText->text().toStdString()));
    // Removes the note of the previous attempt before the new value is judged.
    showNote(QString(), false);
    bool accepted = false;
    switch (Diagram.CurveKind) {
    case Isochore: accepted = acceptIsochore(x); break;
    case Isobar: accepted = acceptIsobar(x); break;
    default: accepted = acceptIsotherm(x); break;
    }
    if (accepted)
        closeAfterAccepting();
}

// The value is stored: the box closes and, unless it was only applied, the 2D window draws
// the curve.
void frmTpVSInputBox::closeAfterAccepting()
{
    // Must be read before close(), since closeEvent resets applyOnly_.
    DiagramKept = !applyOnly_;
    // Deletion is deferred to the event loop, so this method can finish, but the code below uses
    // globals and locals instead of members.
    close();
    // A window that is not loaded draws the curve itself when it loads (DiagramKept).
    const bool drawByPress = Graph2DLoaded();
    // Comes after the Graph2DLoaded query, which would otherwise no longer tell whether the window
    // had been open before. The window is shown even when the value was only applied.
    ShowGraph2DWindow();
    if (DiagramKept && drawByPress)
        PressGraph2DDraw();
    DiagramKept = false;
}

void frmTpVSInputBox::cmdOK_Click()
{
    applyOnly_ = true;
    cmdOKAndDraw_Click();
}

void frmTpVSInputBox::cmdAbbrechen_Click()
{
    close();
}

void frmTpVSInputBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    rText->setFocus();
}

void frmTpVSInputBox::keyPressEvent(QKeyEvent* event)
{
    // A plain QWidget, unlike QDialog, does not close on Escape by itself.
    if (event->key() == Qt::Key_Escape) {
        cmdAbbrechen_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The common end of closing by button, Esc, title bar, UnloadTpVSInputBox or an accepted value, so
// the position is remembered in every one of these cases.
void frmTpVSInputBox::closeEvent(QCloseEvent* event)
{
    RememberToolWindowPosition(this, BoxName);
    applyOnly_ = false;
    if (Box == this)
        Box = nullptr; // the next opening makes a fresh box
    QWidget::closeEvent(event);
}

frmTpVSInputBox& ShowTpVSInputBox()
{
    if (!Box) {
        // Has no parent; the delete-on-close attribute set in the constructor frees it. The
        // constructor also loads the texts, whereas a box already open is merely brought forward
        // with its present contents.
        Box = new frmTpVSInputBox;
        PlaceToolWindow(Box.data(), BoxName);
    }
    Box->show();
    Box->raise();
    Box->activateWindow();
    return *Box;
}

frmTpVSInputBox* LoadedTpVSInputBox()
{
    return Box.data();
}

void UnloadTpVSInputBox()
{
    if (Box)
        Box->close();
}

void RefreshCurveParameterBox()
{
    // Saved first because Form_Load resets InputBoxFlag and then compares the old IsoV with the
    // new VcCalc. If both were 0.1 and VcCalc is now 0.12, the reload shows 0.1 and clears the
    // flag; the steps below put 0.12 (times VolumeFactor) in the field while IsoV stays 0.1.
    const bool followCritical = InputBoxFlag && Diagram.CurveKind == Isochore;
    frmTpVSInputBox* box = LoadedTpVSInputBox();
    if (box)
        box->Form_Load();
    if (!followCritical)
        return;
    // The proposal moves to the new critical volume; the user still confirms it.
    const double proposal = VcCalc * VolumeFactor;
    if (box) {
        box->rText->setText(Q(Str(static_cast<float>(proposal))));
        // Raised again so that the proposal also follows a further change of the equation of
        // state.
        InputBoxFlag = true;
    }
    if (Graph2DLoaded())
        SetGraph2DParameterCaption("v = " + Masked(proposal, "####0.00###") + VolumeLabel());
}
