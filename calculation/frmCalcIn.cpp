/*
 * Lets the user choose how liquid and vapour are calculated, both from the equation of state or
 * the liquid separately, and with which reference point. Form_Load sets the defaults by running
 * the same click handlers a user would trigger, and situationText then adapts them to the
 * calculation type and the selected equation. Each choice is written at once into shared globals
 * such as GlobalCalculation, PartialRhoLSource and RefPoint. OK_Click checks the reference point,
 * closes the dialog and leads on to the diagram, the result window or the direct input.
 */
#include "calculation/frmCalcIn.h"

#include "calculation/CalculationData.h"
#include "calculation/CalculationServices.h"
#include "calculation/DialogGeometry.h"
#include "calculation/frmParinput.h"
#include "calculation/frmQCalcOut.h"
#include "calculation/WindowInstance.h"
#include "common/ScreenFit.h"
#include "common/WindowPlacement.h"
#include "engine/DatabaseCorrelations.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/ReferencePointProposal.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

WindowInstance<frmCalcIn> Instance(QStringLiteral("frmCalcIn"));

constexpr int GlobalHelpContext = 3060, BensonHelpContext = 3100;
// Values of ParInputMode, which tells the direct-input window what to ask for. Calculation types
// are shifted by 100, so type 3 becomes 103 and cannot collide with 4 or 33.
constexpr int ModeReferencePoint = 4, ModeTank = 33, ModeDirectFirst = 100;
constexpr int TankPartial = 10;
constexpr int BensonMethod = 6; // DhvMethod: vapour-pressure equation and Benson's liquid density
constexpr double NoLimit = 1e-6; // K: a validity limit at or below this is missing

// Places of the controls, twips.
constexpr int DialogWidth = 8000, DialogHeight = 7032;
constexpr int SituationHeight = 1100;
constexpr int ButtonWidth = 1800, ButtonHeight = 420;

const char* const CrLf = "\r\n";
const QColor LightGreen(192, 255, 192);

QString Text(const std::string& text)
{
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The name without the blanks around it: for "  AB " first is 2 and the last non-blank is 3, so
// two characters are taken. A blank name or a number outside the table gives an empty string.
std::string EosName()
{
    if (EosNo < 0 || EosNo >= static_cast<int>(EosNames.size()))
        return "";
    const std::string& name = EosNames[static_cast<std::size_t>(EosNo)];
    const auto first = name.find_first_not_of(' ');
    return first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(' ') - first + 1);
}

bool RhoLimitsPresent()
{
    return CurSubstance.RhoL.TLo > NoLimit && CurSubstance.RhoL.THi > NoLimit;
}

QRadioButton* Option(const char* caption, const QString& name, QWidget* parent, QButtonGroup* group, int id)
{
    auto* option = new QRadioButton(QString::fromLatin1(caption), parent);
    option->setObjectName(name);
    group->addButton(option, id);
    return option;
}

} // namespace

frmCalcIn::frmCalcIn(bool forDiagram, QWidget* parent) : QDialog(parent), forDiagram_(forDiagram)
{
    setObjectName(Instance.name());
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Preparation of the PARTIAL calculation"));
    buildControls();
    ScrollingContents(this);
    Form_Load();
}

frmCalcIn::~frmCalcIn()
{
    Instance.unload(this);
}

void frmCalcIn::buildControls()
{
    GlobalSit = new QLabel(this);
    GlobalSit->setObjectName(QStringLiteral("GlobalSit"));
    GlobalSit->setFont(QFont(QStringLiteral("Arial"), 9));
    GlobalSit->setWordWrap(true);
    GlobalSit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTwipsGeometry(GlobalSit, 120, 60, 7700, SituationHeight);

    R1 = new QGroupBox(QStringLiteral("Mode of Calculation"), this);
    R1->setObjectName(QStringLiteral("R1"));
    SetTwipsGeometry(R1, 120, 1200, 7750, 1750);
    // Separate button groups keep mode, density source and reference choice independent: choosing
    // in one does not clear the others.
    auto* mode = new QButtonGroup(this);
    opt_glob[0] = Option("GLOBAL calculation", QStringLiteral("opt_glob0"), R1, mode, 0);
    opt_glob[1] = Option("PARTIAL calculation", QStringLiteral("opt_glob1"), R1, mode, 1);
    SetTwipsGeometry(opt_glob[0], 200, 280, 4000, 320);
    SetTwipsGeometry(opt_glob[1], 200, 600, 4000, 320);
    GlobHilfe = new QPushButton(QStringLiteral("Hilfe"), R1);
    GlobHilfe->setObjectName(QStringLiteral("GlobHilfe"));
    SetTwipsGeometry(GlobHilfe, 6500, 250, 1000, 380);

    Frame1 = new QGroupBox(R1);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    SetTwipsGeometry(Frame1, 450, 950, 7100, 700);
    auto* source = new QButtonGroup(this);
    optPartialBenson[0] = Option("rho(L) using database equ. rho(T)", QStringLiteral("optPartialBenson0"), Frame1,
                                 source, 0);
    optPartialBenson[1] =
        Option("rho(L) using BENSON's method", QStringLiteral("optPartialBenson1"), Frame1, source, 1);
    SetTwipsGeometry(optPartialBenson[0], 100, 50, 3500, 300);
    SetTwipsGeometry(optPartialBenson[1], 100, 360, 3500, 300);
    lblRhoLimits = new QLabel(Frame1);
    lblRhoLimits->setObjectName(QStringLiteral("lblRhoLimits"));
    SetTwipsGeometry(lblRhoLimits, 3700, 60, 3300, 280);

    RefRahmen = new QGroupBox(QStringLiteral("Reference  point for BENSON's method"), this);
    RefRahmen->setObjectName(QStringLiteral("RefRahmen"));
    SetTwipsGeometry(RefRahmen, 50, 3000, DialogWidth - 100, 2950);
    Bz1 = new QLabel(QStringLiteral("Select one of these options:"), RefRahmen);
    Bz1->setObjectName(QStringLiteral("Bz1"));
    SetTwipsGeometry(Bz1, 150, 280, 4000, 280);
    BENSON_HELP = new QPushButton(QStringLiteral("Hilfe"), RefRahmen);
    BENSON_HELP->setObjectName(QStringLiteral("BENSON_HELP"));
    SetTwipsGeometry(BENSON_HELP, 6700, 220, 1000, 380);
    auto* reference = new QButtonGroup(this);
    Ref_opt[0] = Option("Proposed reference data", QStringLiteral("Ref_opt0"), RefRahmen, reference, 0);
    Ref_opt[1] = Option("BENSON's approximation for RhoL(ref) at the normal boiling point",
                        QStringLiteral("Ref_opt1"), RefRahmen, reference, 1);
    Ref_opt[2] = Option("Manual input of reference data", QStringLiteral("Ref_opt2"), RefRahmen, reference, 2);
    // The third option is kept narrow: it ends at 150 + 3500 = 3650 twips, which leaves room for
    // the Input button at 3800 on the same row.
    for (int i = 0; i < 3; ++i)
        SetTwipsGeometry(Ref_opt[i], 150, 560 + 300 * i, i == 2 ? 3500 : 6400, 300);
    RefInput = new QPushButton(QStringLiteral("Input"), RefRahmen);
    RefInput->setObjectName(QStringLiteral("RefInput"));
    SetTwipsGeometry(RefInput, 3800, 1120, 1100, 360);
    RefVorschlag = new QLabel(QStringLiteral("Proposal for refererence point according to the situation:"), RefRahmen);
    RefVorschlag->setObjectName(QStringLiteral("RefVorschlag"));
    QFont courier(QStringLiteral("Courier New"), 8);
    // The style hint makes Qt fall back on another fixed-width font where Courier New is absent,
    // so the columns of the proposal stay aligned.
    courier.setStyleHint(QFont::TypeWriter);
    RefVorschlag->setFont(courier);
    RefVorschlag->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTwipsGeometry(RefVorschlag, 50, 1500, DialogWidth - 200, 1400);

    ESC = new QPushButton(QStringLiteral("Cancel <Esc>"), this);
    ESC->setObjectName(QStringLiteral("ESC"));
    SetTwipsGeometry(ESC, 120, 6050, ButtonWidth, ButtonHeight);
    OK = new QPushButton(QStringLiteral("Continue >"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setDefault(true);
    SetBackground(OK, LightGreen);
    SetTwipsGeometry(OK, DialogWidth - 120 - ButtonWidth, 6050, ButtonWidth, ButtonHeight);

    // The handlers hang on clicked, not toggled, so setChecked moves a mark without running them;
    // code that wants the handler too calls select.
    for (int i = 0; i < 2; ++i) {
        connect(opt_glob[i], &QRadioButton::clicked, this, [this, i] { opt_glob_Click(i); });
        connect(optPartialBenson[i], &QRadioButton::clicked, this, [this, i] { optPartialBenson_Click(i); });
    }
    for (int i = 0; i < 3; ++i)
        connect(Ref_opt[i], &QRadioButton::clicked, this, [this, i] { Ref_opt_Click(i); });
    connect(RefInput, &QPushButton::clicked, this, [this] { RefInput_Click(); });
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(ESC, &QPushButton::clicked, this, [this] { ESC_Click(); });
    connect(GlobHilfe, &QPushButton::clicked, this, [] { ShowCalculationHelp(GlobalHelpContext); });
    connect(BENSON_HELP, &QPushButton::clicked, this, [] { ShowCalculationHelp(BensonHelpContext); });

    // These marks come without their handlers. The PARTIAL mark matters later: situationText calls
    // opt_glob_Click(1) directly, which does not move the mark.
    opt_glob[1]->setChecked(true);
    Ref_opt[2]->setChecked(true);
}

// Marks an option and runs its handler, as choosing it does.
void frmCalcIn::select(QRadioButton* option)
{
    option->setChecked(true);
    emit option->clicked(true);
}

void frmCalcIn::Form_Load()
{
    SetDialogSizeTwips(this, DialogWidth, DialogHeight);
    setWindowTitle(QStringLiteral("Selection of GLOBAL or PARTIAL calculation for the VLE"));

    RefPointValid = false;
    ParInputMode = ModeReferencePoint;
    // Must be cleared before the proposal is selected below, which fills it; the other way round
    // the proposed values would be lost.
    RefPoint = {0, 0, 0, 0};
    R1->setVisible(true);
    select(Ref_opt[0]);
    if (VirialMode)
        GlobalCalculation = false;
    select(optPartialBenson[0]);
    // The text is held back and set after the call, because the handlers run inside situationText
    // write their own text into GlobalSit.
    const std::string text = situationText();
    GlobalSit->setText(Text(text));
    // The tank calculation has type 10 and so took the first branch of situationText, which chose
    // PARTIAL; disabling GLOBAL keeps it that way.
    opt_glob[0]->setEnabled(CalcType != TankPartial);
}

// The situation of the calculation in a few sentences; sets up the options on the way.
std::string frmCalcIn::situationText()
{
    // The cases are tried in order and the first match returns, so for types from 6 up neither
    // VirialMode nor GlobalConcept is looked at.
    if (CalcType >= 6 || DhvMethod == BensonMethod) {
        opt_glob_Click(1);
        GlobHilfe->hide();
        return "The calculation of the L-density (or the molar L-volume, resp.) is done "
               "using BENSON's method. In this case a second reference point "
               "(additional to the critical point) is needed.";
    }
    if (VirialMode) {
        GlobalCalculation = false;
        const std::string text =
            CalcType == 3 && VleAssumed
                ? std::string("Assumption: The values given exactly describe the phase equilibrium L-V.") + CrLf +
                      "The V-density is calculated by means of the EOS, the L-density  "
                : std::string("The selected EOS can only be used for the calculation of the V-phase.") + CrLf +
                      "The L-density is calculated using BENSON's method, "
                      "p(LV) or T(LV) using the present vapor press. equation (\"PARTIAL calculation\").";
        opt_glob_Click(1);
        return text;
    }
    opt_glob_Click(1);
    if (CalcType == 3 && VleAssumed)
        return std::string("Assumption: The values given exactly describe the phase equlibrium.") + CrLf +
               "In this case, the PARTIAL calculation should be selected: By Means of EOS"
               "the V-density is calculated, by means of the BENSON method the L-density.";
    if (GlobalConcept) {
        // Needs select and not just the handler, because the mark has to move from PARTIAL to
        // GLOBAL as well.
        select(opt_glob[0]);
        return "The selected EOS allows the calculation of both equilibrium phases L and V "
               "(\"GLOBAL calculation\"). However, its application can be limited to the V-phase "
               "(\"PARTIAL calculation\"); the L-phase is then calculated using the "
               "BENSON method or the database equation rho(L) = Fu(T), p(LV) or T(LV) using a vapor press. equ.";
    }
    showAsNotice();
    return std::string("The equilibrium calculation L - V is performed with the present vapor press. equation") +
           CrLf + CrLf + "(PARTIAL calculation concept)";
}

// The PARTIAL concept leaves nothing to choose: the dialog only tells so.
void frmCalcIn::showAsNotice()
{
    RefRahmen->hide();
    R1->hide();
    ESC->hide();
    const int height = 2 * SituationHeight;
    SetDialogSizeTwips(this, DialogWidth, height);
    notice_ = true;
    SetTwipsGeometry(GlobalSit, 120, 50, 7700, SituationHeight);
    // Placed relative to its own size: a button 120 pixels wide starts 144 pixels from the right
    // edge, which leaves a gap of 24.
    OK->move(TwipsToPixels(DialogWidth, this) - OK->width() * 6 / 5,
             TwipsToPixels(height, this) - OK->height() * 5 / 2);
    setWindowTitle(QStringLiteral("Situation of Calculation"));
}

void frmCalcIn::opt_glob_Click(int index)
{
    // The user's click has already moved the mark to GLOBAL, so after the message select puts it
    // back. That calls this method again with index 1, which skips this branch and sets PARTIAL.
    if (index == 0 && VirialMode) {
        Ui().message("GLOBAL calculation is only possible with a cubic EOS (=> window \"Models\")",
                     "Execution not possible", MsgIcon::Critical);
        select(opt_glob[1]);
        return;
    }
    const bool partial = index != 0;
    GlobalCalculation = !partial;
    // Both modes switch the reference-point controls off; they are switched on when Benson's
    // method is chosen in optPartialBenson_Click. RefInput is left out, as its state follows
    // Ref_opt_Click.
    for (QWidget* control : {static_cast<QWidget*>(RefRahmen), static_cast<QWidget*>(RefVorschlag),
                             static_cast<QWidget*>(Ref_opt[0]), static_cast<QWidget*>(Ref_opt[1]),
                             static_cast<QWidget*>(Ref_opt[2]), static_cast<QWidget*>(BENSON_HELP),
                             static_cast<QWidget*>(Bz1)})
        control->setEnabled(false);
    optPartialBenson[0]->setEnabled(partial);
    optPartialBenson[1]->setEnabled(partial && RhoLimitsPresent());

    lblRhoLimits->setVisible(partial);
    if (partial) {
        lblRhoLimits->setEnabled(RhoLimitsPresent());
        lblRhoLimits->setText(RhoLimitsPresent() ? QStringLiteral("valid in the range T/K = %1...%2")
                                                       .arg(CurSubstance.RhoL.TLo)
                                                       .arg(CurSubstance.RhoL.THi)
                                                 : QStringLiteral("(no database function available)"));
        GlobalSit->setText(QStringLiteral("PARTIAL calculation: L-density using ") +
                           (PartialRhoLSource ? QStringLiteral("BENSON's method (Mathias/Cailletet),  ")
                                              : QStringLiteral(" database equation rho(L)= Fu(T), ")) +
                           QStringLiteral("V density calc. using EOS. For the calculation of p(LV) or T(LV) the "
                                          "cubic EOS is used."));
    } else {
        GlobalSit->setText(
            QStringLiteral("GLOBAL calculation: L and V density as well as p(LV) or T(LV) using a cubic EOS."));
    }
}

void frmCalcIn::optPartialBenson_Click(int index)
{
    const bool benson = index == 1;
    PartialRhoLSource = benson;
    // Each control is named because Qt keeps a child that was disabled by its own call disabled
    // when only the surrounding box is enabled again.
    for (QWidget* control : {static_cast<QWidget*>(RefRahmen), static_cast<QWidget*>(RefVorschlag),
                             static_cast<QWidget*>(Bz1), static_cast<QWidget*>(Ref_opt[0]),
                             static_cast<QWidget*>(Ref_opt[1]), static_cast<QWidget*>(Ref_opt[2]),
                             static_cast<QWidget*>(BENSON_HELP)})
        control->setEnabled(benson);
    GlobalSit->setText(benson ? QStringLiteral("The L-density is calculated by means of BENSON's method.")
                              : QStringLiteral("The L-density is calculated by means of the database equation "
                                               "rho(L) = Fu(T)."));
}

void frmCalcIn::Ref_opt_Click(int index)
{
    // Off by default, so that each path but the manual one, the early return included, leaves the
    // button disabled.
    RefInput->setEnabled(false);
    if (index == 0) {
        std::string text;
        int err = 0;
        // RefPoint holds T, p(LV), rho(L) and rho(V) in places 0 to 3. The call takes the vapour
        // density before the liquid density, hence 3 before 2; swapping them would exchange the
        // densities.
        ProposeRefPoint(RefPoint[0], RefPoint[1], RefPoint[3], RefPoint[2], text, err, EosName());
        if (err != 0)
            return;
        RefVorschlag->setText(Text("Proposal for the reference point according to the situation:" +
                                   std::string(CrLf) + text));
        // The values now come from the proposal, so an open window for typing them in is closed.
        UnloadDirectInput();
    } else if (index == 1) {
        RefPoint[0] = CurSubstance.Tb;
        RefPoint[1] = static_cast<float>(NormalPressure);
        RefPoint[2] = BensonRhoL(NormalPressure, CurSubstance.Pc, CurSubstance.RhoC);
        const std::string lines[] = {
            "Reference point calculated using BENSON's formula for rho(L):",
            " T(ref)/K           = " + Format(RefPoint[0], "####.#", '.') + " (normal boiling temp.)",
            " p(LV)(ref)/kPa     = 101.325  (normal pressure)",
            " rho(L)(ref)/kg/m^3 = " + Format(RefPoint[2], "####.#", '.') + " (BENSON's approximation)",
            " rho(V)(ref)/kg/m^3 = " + Format(RefPoint[3], "##.###", '.') + " (" + EosName() + ")",
        };
        std::string text;
        for (const std::string& line : lines)
            text += (text.empty() ? "" : CrLf) + line;
        RefVorschlag->setText(Text(text));
        UnloadDirectInput();
    } else {
        RefInput->setEnabled(true);
        // Must be set before the Input button is used, because RefInput_Click opens the window
        // without naming a mode.
        ParInputMode = ModeReferencePoint;
    }
}

void frmCalcIn::RefInput_Click()
{
    ShowDirectInput();
}

void frmCalcIn::OK_Click()
{
    // One zero makes the product zero, so a single test finds whether a value is missing: 300 K,
    // 100 kPa, 800 and 2 kg/m^3 give 4.8e7 and count as valid, whereas with rho(V) = 0
    // RefPointValid keeps the false from Form_Load.
    const float product = RefPoint[0] * RefPoint[1] * RefPoint[2] * RefPoint[3];
    if (product > 1e-6f)
        RefPointValid = true;
    close();
    // Removes the input window before the mode changes, so that ShowDirectInput below starts anew
    // for the calculation's own values.
    UnloadDirectInput();
    // Members can still be read after close(): WA_DeleteOnClose deletes the dialog later, from the
    // event loop.
    if (forDiagram_) {
        if (CalculationHooks.drawDiagram)
            CalculationHooks.drawDiagram();
        return;
    }
    if (CalcType != TankPartial)
        ShowResultWindow();
    if (!UseDataSetInput) {
        // The tank has its own mode; the other types get their number plus 100, so type 3 asks in
        // mode 103.
        ParInputMode = CalcType == TankPartial ? ModeTank : CalcType + ModeDirectFirst;
        ShowDirectInput();
    }
}

void frmCalcIn::ESC_Click()
{
    close();
    UnloadDirectInput();
}

void frmCalcIn::reject()
{
    // Escape in a QDialog arrives here, so the key does the same as the Cancel button, also in the
    // notice where that button is hidden.
    ESC_Click();
}

// Does not hand the event to QDialog, whose own handler calls reject; that would lead through
// ESC_Click back into close().
void frmCalcIn::closeEvent(QCloseEvent* event)
{
    StoreWindowPosition(this, Instance.key());
    // The reference-point input belongs to this dialog and goes with it.
    if (const frmParinput* input = LoadedDirectInput(); input && input->mode() == ModeReferencePoint)
        UnloadDirectInput();
    Instance.unload(this);
    event->accept();
}

namespace {

void Show(bool forDiagram)
{
    // A dialog already open is closed and not reused, because its purpose and situation are fixed
    // in the constructor. Its closeEvent runs within close(), so Instance is free before the new
    // one is loaded.
    if (frmCalcIn* old = Instance.get())
        old->close();
    auto* dialog = new frmCalcIn(forDiagram);
    Instance.load(dialog);
    // The notice stands in the middle, the dialog where it was last closed.
    Instance.showAt(dialog->isNotice() ? CentredPosition(dialog) : Instance.remembered());
}

} // namespace

void ShowConceptDialog()
{
    Show(false);
}

void ShowConceptDialogForDiagram()
{
    // With true, OK leads to the diagram hook and skips the result window and the direct input.
    Show(true);
}

frmCalcIn* LoadedConceptDialog()
{
    return Instance.get();
}
