/*
 * Estimates substance data from counts of molecule groups typed by the user. JobackMode, read when
 * the window is built, selects formation quantities, the cp polynomial or critical data, and hides
 * the controls of the other two. A calculate button reads the counts, calls the engine, stores the
 * results in JobackKept and shows them formatted. Apply takes its numbers from JobackKept, not
 * from the boxes, and passes them to the open substance editor or, without one, straight into
 * CurSubstance.
 */
#include "substance/frmJOBACK.h"

#include "common/ScreenFit.h"
#include "engine/NumberFormat.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"
#include "common/ShellData.h"
#include "substance/EditorFieldTable.h"
#include "common/NumericBoxFilter.h"
#include "common/WindowPlacement.h"
#include "substance/frmQBankEdit.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cmath>

// Lives outside the window, so results survive its closing. Each calculation overwrites the fields
// of its own mode; the molar mass M is shared by all three.
JobackKeptResults JobackKept;

namespace {

const QString WindowName = QStringLiteral("frmJOBACK");
// A QPointer turns null by itself when the window is deleted, so it cannot dangle.
QPointer<frmJOBACK> Instance;
const QString Dashes = QStringLiteral(" ---");

QString Q(const std::string& text) { return QString::fromStdString(text); }
// The decimal sign is fixed to "." because cmdOmega_Click reads such box texts back with Val.
QString Pattern(float value, const char* pattern) { return Q(Format(value, pattern, '.')); }

struct GroupFrame {
    const char* caption;
    int first, last;
};
// The ranges include both ends and must join up from 0 to 40. Only groups named here get a label
// and a box, while reset and readCounts go through the whole array, so a gap would leave them
// without a box to use.
const std::array<GroupFrame, 6> GroupFrames = {{{"nonring increm. C, H", 0, 9},
                                                {"ring increments C, H", 10, 14},
                                                {"halogen increments", 15, 18},
                                                {"oxygen increments", 19, 28},
                                                {"nitrogen increments", 29, 37},
                                                {"sulfur increments", 38, 40}}};

void StopMessage(const std::string& text)
{
    Ui().message(text, "Execution not possible", MsgIcon::Critical, MsgButtons::Ok, 1);
}

// The group label without the reader's ring mark of groups 10..14.
QString GroupLabel(int group)
{
    QString label = QString::fromUtf8(JobackGroups()[group].label);
    if (group >= 10 && group <= 14)
        label.remove(QStringLiteral(" (ring)"));
    return label;
}

} // namespace

frmJOBACK::frmJOBACK(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(WindowName);
    setAttribute(Qt::WA_DeleteOnClose);
    // Must come before the lines below, which set captions and visibility of the controls made
    // here.
    buildControls();
    RegisterWorkingWindow(WindowName, this);
    // Decides the caption only; cmdApply_Click looks for the editor again at the moment of the
    // click.
    const bool toEditor = LoadedSubstanceEditor() != nullptr;
    cmdApply->setText(toEditor ? QStringLiteral("Transfer to data editor") : QStringLiteral("Apply to database"));
    static const char* const captions[] = {"JOBACK Calculation of Quantities of Formation ",
                                           "JOBACK Calculation of cp=F(T) (Ideal Gas) using Molecule Increments",
                                           "LYDERSEN/JOBACK Calculation of Critical Data"};
    // Any other value falls back to 0, which also keeps the index into captions in range.
    mode_ = JobackMode >= 0 && JobackMode <= 2 ? JobackMode : 0;
    const int mode = mode_;
    setWindowTitle(QString::fromUtf8(captions[mode]));
    // The controls of the other modes are hidden, not left out, so reset can clear every box
    // without asking for the mode.
    fraBildung->setVisible(mode == 0);
    cmdCalcBildung->setVisible(mode == 0);
    fracp->setVisible(mode == 1);
    cmdCalccp->setVisible(mode == 1);
    fraCritData->setVisible(mode == 2);
    cmdCalcCrit->setVisible(mode == 2);
    cmdOmega->setVisible(mode == 2);
    // cmdApply_Click has no branch for critical data, so the button is disabled in that mode.
    cmdApply->setEnabled(mode != 2);
    // Gives the count boxes their starting text " 0" and empties the results.
    cmdReset_Click();
    StatusBar1->showMessage(QStringLiteral(" Example Propan-2-ol (Isopropanol): 2x -CH3, 1x >CH-, 1x -OH (alcohol)"));
}

frmJOBACK::~frmJOBACK()
{
    UnregisterWorkingWindow(WindowName, this);
}

void frmJOBACK::buildControls()
{
    auto* groups = new QGridLayout;
    for (size_t f = 0; f < GroupFrames.size(); ++f) {
        auto* frame = new QGroupBox(QString::fromUtf8(GroupFrames[f].caption), this);
        auto* form = new QFormLayout(frame);
        for (int g = GroupFrames[f].first; g <= GroupFrames[f].last; ++g) {
            lblInkr[g] = new QLabel(GroupLabel(g), frame);
            txtInkr[g] = new QLineEdit(frame);
            txtInkr[g]->setObjectName(QStringLiteral("txtInkr(%1)").arg(g));
            // After the last group the focus returns to group 0. The callback looks up the box
            // when it runs, since the next box does not exist yet while this one is being built.
            const int next = (g + 1) % JobackGroupCount;
            new NumericBoxFilter(txtInkr[g], [this, next] { txtInkr[next]->setFocus(); });
            connect(txtInkr[g], &QLineEdit::textChanged, this, [this, g] { txtInkr_Change(g); });
            form->addRow(lblInkr[g], txtInkr[g]);
        }
        // Three frames to a row: the nitrogen frame, f = 4, lands in row 1, column 1.
        groups->addWidget(frame, static_cast<int>(f) / 3, static_cast<int>(f) % 3);
    }

    // The box starts as a child of the window, but adding it to the form moves it into the group
    // box of that form. It is therefore hidden and shown together with its frame.
    auto resultBox = [this](QFormLayout* form, const char* label, const char* tip, bool editable = false) {
        auto* box = new QLineEdit(this);
        box->setReadOnly(!editable);
        if (tip)
            box->setToolTip(QString::fromUtf8(tip));
        form->addRow(QString::fromUtf8(label), box);
        return box;
    };
    fraBildung = new QGroupBox(QStringLiteral("quantities of formation (id. gas, 298.15 K, norm. press.)"), this);
    auto* formB = new QFormLayout(fraBildung);
    txtResultH = resultBox(formB, "delta(F)h = ", " mol. enthalpy of formation (ideal gas state)");
    txtResultG = resultBox(formB, "delta(F)g =", " mol. GIBBS Function of Formation (ideal gas state) ");
    formB->addRow(new QLabel(QStringLiteral("kJ/kmol"), fraBildung));

    fracp = new QGroupBox(QStringLiteral("temperature coefficients for polynomial"), this);
    auto* formCp = new QFormLayout(fracp);
    formCp->addRow(new QLabel(QStringLiteral("cp(idGas) /kJ/(kmol K) = C0 + C1 T + C2 T^2 + C3 T^3"), fracp));
    const char* const cpLabels[] = {"C0 =", "C1 =", "C2=", "C3 ="};
    for (int k = 0; k < 4; ++k) {
        txtA[k] = resultBox(formCp, cpLabels[k], nullptr);
        txtA[k]->setObjectName(QStringLiteral("txtA%1").arg(k));
    }

    fraCritData = new QGroupBox(QStringLiteral("crit. data, normal boiling temp. T(LV), fusion temp. T(SL)"), this);
    auto* formC = new QFormLayout(fraCritData);
    // T(cr), p(cr) and T(LV) are editable because cmdOmega_Click reads them from the boxes; known
    // values can be typed there without any group count.
    txtTc = resultBox(formC, "T(cr)/K  =", " critical temperature ", true);
    txtpc = resultBox(formC, "p(cr)/(kPa) =", " critical pressure ", true);
    txtVc = resultBox(formC, "V(cr) /(m^3/kmol)=", " critical volume ");
    txtTb = resultBox(formC, "T(LV), NP /K  =", " boiling temperature at normal pressure ", true);
    txtTf = resultBox(formC, "T(SL)/K  =", " freezing point, very approximate guess (average error 23 K) ");
    txtRhoc = resultBox(formC, "rho(cr)/(kg/m^3) =", " critical density ");

    auto* fraMM = new QGroupBox(QStringLiteral(" molar mass calculated using the increments"), this);
    auto* formM = new QFormLayout(fraMM);
    txtMM = resultBox(formM, "M =", nullptr);
    formM->addRow(new QLabel(QStringLiteral("kg/kmol "), fraMM));

    cmdCalcBildung = new QPushButton(QStringLiteral("Calculate"), this);
    cmdCalccp = new QPushButton(QStringLiteral("Calculate"), this);
    cmdCalcCrit = new QPushButton(QStringLiteral("Calculate"), this);
    cmdOmega = new QPushButton(QStringLiteral("Calculate    Acentric Factor "), this);
    cmdOmega->setToolTip(QStringLiteral("...using the given values for T(cr), T(LV),NP and p(cr)  "));
    cmdApply = new QPushButton(this);
    cmdReset = new QPushButton(QStringLiteral("Reset"), this);
    cmdEsc = new QPushButton(QStringLiteral("Close <Esc>"), this);
    cmdEsc->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(cmdCalcBildung, &QPushButton::clicked, this, &frmJOBACK::cmdCalcBildung_Click);
    connect(cmdCalccp, &QPushButton::clicked, this, &frmJOBACK::cmdCalccp_Click);
    connect(cmdCalcCrit, &QPushButton::clicked, this, &frmJOBACK::cmdCalcCrit_Click);
    connect(cmdOmega, &QPushButton::clicked, this, &frmJOBACK::cmdOmega_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmJOBACK::cmdApply_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmJOBACK::cmdReset_Click);
    connect(cmdEsc, &QPushButton::clicked, this, &frmJOBACK::cmdEsc_Click);

    auto* results = new QVBoxLayout;
    // Hidden widgets take no room in the layout, so the column closes up around the controls of
    // the current mode.
    for (QWidget* w : std::initializer_list<QWidget*>{fraBildung, fracp, fraCritData, fraMM, cmdCalcBildung, cmdCalccp,
                                                      cmdCalcCrit, cmdOmega, cmdApply, cmdReset, cmdEsc})
        results->addWidget(w);
    results->addStretch();
    StatusBar1 = new QStatusBar(this);
    auto* middle = new QHBoxLayout;
    middle->addLayout(groups, 1);
    middle->addLayout(results);
    auto* layout = new QVBoxLayout(ScrollingContents(this));
    layout->addLayout(middle);
    layout->addWidget(StatusBar1);
}

// Bold marks the groups in use. The text is evaluated at each change, so the mark goes when the
// count returns to 0.
void frmJOBACK::txtInkr_Change(int index)
{
    QFont font = lblInkr[index]->font();
    font.setBold(Val(txtInkr[index]->text().toStdString()) != 0);
    lblInkr[index]->setFont(font);
}

// Stops at the first count that does not fit and names its group. The counts are then only partly
// filled, so callers must drop them on false.
bool frmJOBACK::readCounts(JobackCounts& counts)
{
    for (int g = 0; g < JobackGroupCount; ++g) {
        if (!JobackCountOf(txtInkr[g]->text().toStdString(), counts[g])) {
            StopMessage("The count of the group " + GroupLabel(g).toStdString() + " lies outside -32768 to 32767.");
            return false;
        }
    }
    return true;
}

bool frmJOBACK::groupPresent(int group) const
{
    // Looks at the text of the box, not at counts already read; an empty box or a negative number
    // means absent.
    return Val(txtInkr[group]->text().toStdString()) > 0;
}

void frmJOBACK::cmdCalcBildung_Click()
{
    JobackCounts n{};
    JobackFormationResult r;
    // When either step fails, the kept results and the displayed texts of the calculation before
    // remain.
    if (!readCounts(n) || !CalcJobackFormation(n, r))
        return;
    JobackKept.H = r.H;
    JobackKept.G = r.G;
    JobackKept.M = r.M;
    // Set anew on each calculation. G is kept in any case; this flag is what holds it back from
    // the display and from cmdApply_Click.
    JobackKept.gibbsWithoutIncrement = groupPresent(JobackGroupNonringNitrogen);
    txtResultH->setText(Pattern(r.H, "#######"));
    txtMM->setText(Pattern(r.M, "#####.000"));
    txtResultG->setText(JobackKept.gibbsWithoutIncrement ? Dashes : Pattern(r.G, "#######"));
}

void frmJOBACK::cmdCalccp_Click()
{
    JobackCounts n{};
    JobackCpResult r;
    if (!readCounts(n) || !CalcJobackCp(n, r))
        return;
    JobackKept.C0 = r.C0;
    JobackKept.C1 = r.C1;
    JobackKept.C2 = r.C2;
    JobackKept.C3 = r.C3;
    JobackKept.M = r.M;
    JobackKept.cpWithoutIncrement = groupPresent(JobackGroupNonringNitrogen);
    // Dashes replace all four coefficients, and the flag makes cmdApply_Click transfer none of
    // them.
    if (JobackKept.cpWithoutIncrement) {
        for (QLineEdit* box : txtA)
            box->setText(Dashes);
        return;
    }
    const std::array<float, 4> C = {r.C0, r.C1, r.C2, r.C3};
    // Str is used in place of a pattern with fixed decimals because small digits count here: C3 is
    // multiplied by T^3, so at 1000 K a change of 1e-9 in it moves cp by 1 kJ/(kmol K).
    for (int k = 0; k < 4; ++k)
        txtA[k]->setText(Q(Str(C[k])));
    txtMM->setText(Pattern(r.M, "#####.000"));
}

// Works in two stages: the group sums give an estimate of the boiling point, the user confirms or
// replaces it, and CompleteJobackCritical finishes r with that temperature. Nothing is kept until
// the second stage has succeeded.
void frmJOBACK::cmdCalcCrit_Click()
{
    JobackCounts n{};
    JobackCriticalResult r;
    if (!readCounts(n) || !CalcJobackCriticalSums(n, r))
        return;
    // Tested before the user is asked for a temperature. The six boxes get dashes and JobackKept
    // is left alone.
    if (groupPresent(JobackGroupImine)) {
        StopMessage("The increment (=NH) is not available for this calculation.");
        for (QLineEdit* box : {txtTc, txtpc, txtVc, txtTb, txtTf, txtRhoc})
            box->setText(Dashes);
        return;
    }
    QString proposal = Pattern(r.TbEstimate, "#####.0");
    proposal.replace(QLatin1Char(','), QLatin1Char('.'));
    std::string answer;
    const std::string prompt = "If an experimental value of the normal boiling point\r\n"
                               "is available, it can be enterd here to improve T(cr);\r\n"
                               "otherwise the value calculated using the increments\r\n"
                               "is displayed for T(cr).\r\n\r\nT(LV),NP /K";
    // Cancelling the input leaves boxes and kept results as they were.
    if (!Ui().inputBox(prompt, "Input of normal boiling temperature T(LV), NP", proposal.toStdString(), answer))
        return;
    // Val expects "." as decimal point; without the replacement "355,4" would lose its decimals.
    for (char& c : answer)
        if (c == ',')
            c = '.';
    const auto Tb = static_cast<float>(Val(answer));
    // An empty answer or one without a leading number also gives 0 and ends the calculation
    // without a message.
    if (Tb == 0)
        return;
    // A non-empty text is the reason for refusing; it is shown and nothing is stored.
    const std::string refusal = CompleteJobackCritical(n, Tb, r);
    if (!refusal.empty()) {
        StopMessage(refusal);
        return;
    }
    JobackKept.Tf = r.Tf;
    JobackKept.pc = r.pc;
    JobackKept.Vc = r.Vc;
    if (r.rhocComputed)
        JobackKept.rhoc = r.rhoc;
    JobackKept.Tc = r.Tc;
    JobackKept.M = r.M;
    if (groupPresent(JobackGroupNonringNitrogen)) {
        txtVc->setText(Dashes);
        txtTf->setText(Dashes);
        return;
    }
    txtTc->setText(Pattern(r.Tc, "#####.0"));
    // Shown in whole kPa, with halves going to the even neighbour: 4762.5 becomes 4762.
    // JobackKept.pc keeps the unrounded value.
    txtpc->setText(Q(Str(static_cast<long long>(RoundHalfEven(r.pc)))).trimmed());
    txtVc->setText(Pattern(r.Vc, "0.####"));
    txtRhoc->setText(Pattern(JobackKept.rhoc, "####.0"));
    txtTf->setText(Pattern(r.Tf, "#####.0"));
    // Shows the temperature really used, which cmdOmega_Click then finds in its box.
    txtTb->setText(Pattern(Tb, "#####.0"));
    txtMM->setText(Pattern(r.M, "#####.000"));
    // Must follow the line that fills txtMM, whose text it quotes.
    txtRhoc->setToolTip(QStringLiteral("critical density calculated from v(cr) using M = ") + txtMM->text() +
                        QStringLiteral(" kg/kmol "));
}

// Works from the displayed or typed texts, not from JobackKept, so rounded values enter the
// formula. The result is only shown in a message and stored nowhere.
void frmJOBACK::cmdOmega_Click()
{
    double omega = 0;
    if (!LeeKeslerOmega(Val(txtTc->text().toStdString()), Val(txtTb->text().toStdString()),
                        Val(txtpc->text().toStdString()), omega))
        return;
    Ui().message("Acentric factor omega\r\nusing the LEE/KESLER method; \r\nT(LV),NP, T(cr) and p(cr)\r\nare needed\r\n\r\n"
                 " omega = " + Format(static_cast<float>(omega), "0.000", '.'),
                 "Acentric factor", MsgIcon::None, MsgButtons::Ok, 1);
}

void frmJOBACK::cmdApply_Click()
{
    frmQBankEdit* editor = LoadedSubstanceEditor();
    // Gives a value to one of two targets: as text to the numbered box of the editor, or directly
    // to the field of CurSubstance when no editor is open.
    auto hand = [editor](int box, float value, float& field) {
        if (editor)
            editor->setBoxText(box, Str(value));
        else
            field = value;
    };
    // A kept value of 0 is taken as not calculated and is skipped, so it cannot overwrite an
    // existing entry. H and G are judged separately: G can be held back while H is transferred.
    if (JobackMode == 0) {
        if (JobackKept.H != 0)
            hand(44, JobackKept.H, CurSubstance.DHf);
        if (JobackKept.G != 0 && !JobackKept.gibbsWithoutIncrement)
            hand(45, JobackKept.G, CurSubstance.DGf);
    } else if (JobackMode == 1) {
        // One test for all four coefficients: the product is 0 as soon as one of them is. With 20,
        // 0.1, -1E-4 and 1E-8 it is -2E-12, and its absolute value passes. The negated comparison
        // also turns away a product that is not a number.
        const float product = JobackKept.C0 * JobackKept.C1 * JobackKept.C2 * JobackKept.C3;
        if (!(std::fabs(product) > 0) || JobackKept.cpWithoutIncrement)
            return;
        const std::array<float, 4> C = {JobackKept.C0, JobackKept.C1, JobackKept.C2, JobackKept.C3};
        // C0 to C3 go to the editor boxes 28 to 31.
        for (int k = 0; k < 4; ++k)
            hand(28 + k, C[k], CurSubstance.CpIdPoly.C[k]);
        // The method has four coefficients, so the fifth is set to zero, and the range of validity
        // becomes 250 to 1000. Boxes 32 to 34 correspond to C[4], TLo and THi; a change must be
        // made in both branches.
        if (editor) {
            editor->setBoxText(32, " 0");
            editor->setBoxText(33, " 250");
            editor->setBoxText(34, " 1000");
        } else {
            CurSubstance.CpIdPoly.C[4] = ZeroMarker;
            CurSubstance.CpIdPoly.TLo = 250;
            CurSubstance.CpIdPoly.THi = 1000;
        }
    }
}

// Clears the window only; JobackKept is not touched. Setting the counts also triggers
// txtInkr_Change, which takes the bold type off the labels.
void frmJOBACK::cmdReset_Click()
{
    for (QLineEdit* box : txtInkr)
        box->setText(QStringLiteral(" 0"));
    for (QLineEdit* box : {txtResultH, txtResultG, txtA[0], txtA[1], txtA[2], txtA[3], txtTc, txtpc, txtVc, txtTb,
                           txtTf, txtRhoc, txtMM})
        box->clear();
    // cmdCalcCrit_Click replaces this tip with one that quotes the molar mass, so it has to be put
    // back.
    txtRhoc->setToolTip(QStringLiteral(" critical density "));
}

void frmJOBACK::cmdEsc_Click()
{
    close();
}

void frmJOBACK::closeEvent(QCloseEvent* event)
{
    StoreWindowPosition(this, WindowName.toStdString());
    // The window is deleted some time after closing; clearing the pointer now makes
    // LoadedJobackWindow return null at once. The comparison spares a pointer that no longer
    // refers to this window.
    if (Instance == this)
        Instance.clear();
    event->accept();
}

frmJOBACK* LoadedJobackWindow()
{
    return Instance.data();
}

void ShowJobackWindow()
{
    // The mode of a window is fixed when it is built, so another mode needs a new window. With the
    // same mode the open window is shown again and keeps its entries.
    if (Instance && Instance->mode() != JobackMode)
        UnloadJobackWindow();
    if (!Instance)
        Instance = new frmJOBACK();
    ShowWorkingWindow(WindowName, Instance, WindowPos[WindowName.toStdString()]);
}

void UnloadJobackWindow()
{
    if (Instance) {
        frmJOBACK* old = Instance.data();
        // The pointer is copied and cleared first, so that closeEvent finds nothing left to clear.
        Instance.clear();
        old->close();
        // Deletes at once and does not wait for the deletion after close, so the destructor has
        // given up the registered name before ShowJobackWindow builds the next window under it.
        delete old;
    }
}
