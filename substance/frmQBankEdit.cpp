/*
 * Runs the window in which the current substance's data are viewed and edited. CurSubstance is
 * turned into box texts when the window loads. Typing changes just those texts, until
 * ApplyEditedData passes them to the shared routine of the same name and the window is built anew
 * from the result. Some actions bypass that path: choosing the source of the triple-point pressure
 * writes to CurSubstance at once. The vapour-pressure and cp settings are shared with the Models
 * window, so their highlighting is redone whenever this window is activated. The controls must
 * exist before the data are loaded, and FieldsChanged is cleared last, because filling the boxes
 * sets it.
 */
#include "substance/frmQBankEdit.h"

#include "engine/DatabaseIndex.h"
#include "engine/EosConstants.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/UserInterface.h"
#include "engine/VaporPressure.h"
#include "common/FilePaths.h"
#include "common/HelpContext.h"
#include "common/ShellData.h"
#include "substance/ApplyEditedData.h"
#include "substance/EditorDrawButtons.h"
#include "substance/ModelWindowServices.h"
#include "common/NumericBoxFilter.h"
#include "common/PageScrollArea.h"
#include "common/ScreenFit.h"
#include "substance/PrivateDatabaseFile.h"
#include "substance/SubstanceDatabase.h"
#include "substance/SynonymList.h"
#include "common/WindowPlacement.h"
#include "substance/frmJOBACK.h"
#include "substance/frmQModell.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>

namespace {

// The editor's own help topic ("Hilfe"), which F1 opens where the focused box has none.
constexpr int GeneralHelpContext = 1020;

// Serves as object name, as key in the list of working windows and as key of the stored position,
// so these uses must keep the same text.
const QString WindowName = QStringLiteral("frmQBankEdit");
// The one editor in use, or null. QPointer turns null by itself when the window is destroyed, but
// closing and reshowing clear it earlier, because a window with WA_DeleteOnClose is deleted some
// time after close() returns.
QPointer<frmQBankEdit> Instance;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Reads what stands in the box at this moment, not the value in CurSubstance, so the Recalculate
// buttons work with edits that have not been applied yet.
float BoxNumber(const frmQBankEdit& w, int index)
{
    return static_cast<float>(EditorBoxValue(w.DD[index]->text().toStdString()));
}

// A typed comma becomes a point in the text boxes too; every other key passes.
class CommaToPointFilter : public QObject {
public:
    // The filter is a child of its box and is destroyed with it, so the caller need not keep the
    // pointer.
    explicit CommaToPointFilter(QLineEdit* box) : QObject(box), box_(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Compares the typed text rather than a key code, so a comma counts whichever key produced
        // it.
        if (watched == box_ && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->text() == QStringLiteral(",")) {
            // insert() replaces a selection just as typing would. Returning true then swallows the
            // key press, otherwise the comma would follow the point.
            box_->insert(QStringLiteral("."));
            return true;
        }
        // The selection is postponed until the event loop runs again, because a mouse click that
        // gives the focus also places the cursor afterwards and would undo it. Naming the box as
        // context drops the call if the box is destroyed first.
        if (watched == box_ && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, box_, [box = box_] { box->selectAll(); });
        return false;
    }

private:
    QLineEdit* box_;
};

// Builds the style of a frame from a title colour and a weight. For example (0, 0, 255, true)
// gives a blue title and bold type, which Form_Activate uses for the active frame.
QString ColourStyle(int r, int g, int b, bool bold)
{
    return QStringLiteral("QGroupBox::title { color: rgb(%1, %2, %3); } QGroupBox { font-weight: %4; }")
        .arg(r)
        .arg(g)
        .arg(b)
        .arg(bold ? QStringLiteral("bold") : QStringLiteral("normal"));
}

// Frame captions and the fixed texts of the pages.
const char* const CpIdGasTexts[] = {
    "mol. idealgas heat capacities", "variants of polynomials",
    "(1) Abs(C4) < 1: cp = C0 + C1*T + C2*T^2 + C3*T^3 + C4*T^4    (normal polynomial)",
    "(2) Abs(C4) > 1: cp = C0 + C1*T + C2*T^2 + C3*T^3 + C4*T^(-2) (SHOMATE/KNACKE)",
    "DIPPR-sinh/cosh function: ", "cp = C0+ C1*((C2/T)/sinh(C2/T))^2 + C3*((C4/T)/cosh(C4/T))^2"};
const char* const DensityTexts[] = {
    "variants of the rhoL function",
    "case A <> 0:          rhoL =  A + B*T + C*T^2 + D*T^3 + E/(F + T) + G(1-T/Tcr)^1/3  (combin. equation)",
    "case A = 0:           rhoL = B/[C^(1 + X^D)]  mit X = 1 - T/Tcr    (Rackett equ., DIPPR)",
    "case TLo = THi = 0:   rhoL = (A - B*C) + B*T   (reference value A at Tref=C, B=slope) ",
    "variants of the rhoS function", "case TLo>0, THi>0:    rhoS =  A + B*T + C*T^2 + D*T^3  ",
    "case TLo = THi = 0:   rhoS = (A - B*C) + B*T   (reference value A at Tref=C, B=slope) "};
const char* const DhvTexts[] = {"mol. heat of vaporization",
                                "delta(LV)h = A * (1 - Tr)^{beta + C*Tr + D*Tr^2 + E*Tr^3} * exp(-alpha * Tr) ",
                                "with Tr = T/T(cr)"};

// The object name is the control's name in the code, separate from the caption. Without a tip the
// button gets no tooltip.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* tip = nullptr)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    if (tip)
        button->setToolTip(QString::fromUtf8(tip));
    return button;
}

constexpr const char* RecalcTip = " ... after changing critical point or normal boiling T ";
constexpr const char* JobackTip = "...from molecule increments ";

} // namespace

// Held in a replaceable function object so that the file choice can be exchanged. It returns false
// and leaves path untouched when the dialog is cancelled, and sets path just before returning
// true.
std::function<bool(int version, std::string& path)> ChoosePrivateDatabaseFile = [](int version, std::string& path) {
    const QString digit = QString::number(version);
    // The digit ends both the title's extension and the filter, where arg() fills both %1 marks:
    // version 7 gives "*.Q07 *.q07".
    QFileDialog dialog(Instance, QStringLiteral("Save a private database-file *.Q0") + digit +
                                     QStringLiteral(" for the present substance"),
                       Q(Ui().programFolder()),
                       QStringLiteral("database (*.Q0%1 *.q0%1)").arg(digit));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added by the dialog when the user types a name without an extension, so "abc" becomes
    // "abc.Q07" for version 7.
    dialog.setDefaultSuffix(QStringLiteral("Q0") + digit);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = dialog.selectedFiles().first().toStdString();
    return true;
};

// The order matters: buildControls creates the boxes and labels that Form_Load then fills.
// Qt::Window keeps this a window of its own even when a parent is given, and WA_DeleteOnClose
// means that nobody else has to delete it after closing.
frmQBankEdit::frmQBankEdit(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(WindowName);
    SetHelpContext(this, GeneralHelpContext);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(" View / Edit Substance Data "));
    buildControls();
    RegisterWorkingWindow(WindowName, this);
    Form_Load();
}

frmQBankEdit::~frmQBankEdit()
{
    // Passes this along with the name, because after a reshow the old window is destroyed when its
    // successor is already registered under the same name.
    UnregisterWorkingWindow(WindowName, this);
}

// Creates the boxes first, as children of the window, and then hands them to the header grid or to
// the frames' forms, which take over as parents. Frames come before buttons and fixed texts, since
// those are placed into forms made here.
void frmQBankEdit::buildControls()
{
    auto* top = new QGridLayout;
    for (int i = 0; i < EditorBoxCount; ++i) {
        DD[i] = new QLineEdit(this);
        DD[i]->setObjectName(QStringLiteral("DD(%1)").arg(i));
        // A box gets one of the two filters: numeric boxes the NumericBoxFilter, the others the
        // plain comma replacement.
        if (IsFilteredBox(i))
            new NumericBoxFilter(DD[i], {});
        else
            new CommaToPointFilter(DD[i]);
        // textChanged also fires when the program sets a text, so filling the boxes runs DD_Change
        // as well. Code that sets texts without meaning an edit has to clear FieldsChanged
        // afterwards.
        connect(DD[i], &QLineEdit::textChanged, this, [this, i] { DD_Change(i); });
        SetHelpContext(DD[i], EditorFieldOf(i).help);
        // Sizes the box for the longest text its kind of field can show; kinds without such a text
        // keep the default width.
        if (const std::string longest = LongestEditorText(EditorFieldOf(i).kind); !longest.empty())
            FitValueBox(DD[i], QString::fromStdString(longest));
    }
    Label47 = new QLabel(QStringLiteral("Structure"), this);
    top->addWidget(new QLabel(QStringLiteral("Name of subst."), this), 0, 0);
    top->addWidget(DD[83], 0, 1, 1, 3);
    top->addWidget(new QLabel(QStringLiteral("Formula"), this), 1, 0);
    top->addWidget(DD[84], 1, 1);
    top->addWidget(new QLabel(QStringLiteral("CAS-RN"), this), 1, 2);
    top->addWidget(DD[85], 1, 3);
    top->addWidget(Label47, 2, 0);
    top->addWidget(DD[130], 2, 1, 1, 3);

    // Each page scrolls, so that the window fits small screens with every control kept.
    SSTab1 = new QTabWidget(this);
    std::array<QWidget*, 6> pages{};
    std::array<QGridLayout*, 6> pageGrids{};
    for (int p = 0; p < 6; ++p) {
        pages[p] = new QWidget;
        pageGrids[p] = new QGridLayout(pages[p]);
        SSTab1->addTab(new PageScrollArea(pages[p], SSTab1), QString::fromUtf8(EditorPages()[p]));
    }
    // Slot 0 stays null because frame 0 means "in no frame". The arrays have room for frame
    // numbers 1 to 20, so a longer EditorFrames() needs larger arrays here.
    std::array<QGroupBox*, 21> frames{};
    std::array<QFormLayout*, 21> forms{};
    std::array<int, 6> framesOnPage{};
    for (size_t f = 1; f < EditorFrames().size(); ++f) {
        const EditorFrame& frame = EditorFrames()[f];
        const bool caloricBox122 = f == 20;
        // Frame 20 gets no group box of its own but points to frame 3, which this loop has already
        // built because it runs upwards.
        if (caloricBox122) { // the entropy box shares the frame "Caloric data"
            frames[f] = frames[3];
            forms[f] = forms[3];
            continue;
        }
        frames[f] = new QGroupBox(QString::fromUtf8(frame.caption), pages[frame.page]);
        frames[f]->setObjectName(QString::fromUtf8(frame.name));
        forms[f] = new QFormLayout(frames[f]);
        // Frames fill a page three to a row: the fifth frame on a page has n = 4 and lands in row
        // 1, column 1. The fixed texts start at row 5 or below, which leaves room for fifteen
        // frames.
        const int n = framesOnPage[frame.page]++;
        pageGrids[frame.page]->addWidget(frames[f], n / 3, n % 3);
    }
    for (int i = 0; i < EditorBoxCount; ++i) {
        const EditorField& field = EditorFieldOf(i);
        // forms[0] is null, so a field of frame 0 must be skipped here; the name, formula, CAS
        // number and structure boxes are already placed in the header grid.
        if (field.frame == 0)
            continue;
        auto* label = new QLabel(QString::fromUtf8(field.label), frames[field.frame]);
        forms[field.frame]->addRow(label, DD[i]);
        // Box 127 is kept out of sight but still exists, so texts() goes on reading it and its
        // value takes part in loading and applying.
        if (i == 127) {
            label->hide();
            DD[i]->hide();
        }
    }
    // Ties the number of a vapour pressure equation to its frame: equation k sits in frame 3 + k,
    // so equation 6 is frame 9. Form_Activate and the lines below rely on this offset.
    for (int k = 1; k <= 8; ++k)
        frapLV[k] = frames[3 + k];
    // Entries 0 and 1 are frames 12 and 13 for the ideal gas, entries 2 and 3 are frames 18 and 19
    // for liquid and solid.
    for (int k = 0; k < 4; ++k)
        Rahmen6[k] = frames[k < 2 ? 12 + k : 16 + k];

    // Vapour pressure page
    Label22 = new QLabel(pages[1]);
    pageGrids[1]->addWidget(Label22, 10, 0, 1, 3);
    auto* cmdP0 = Button(this, "cmdP0", "Hilfe");
    pageGrids[1]->addWidget(cmdP0, 11, 2);
    connect(cmdP0, &QPushButton::clicked, this, [] { ShowHelpContext(15230); });
    // Adds the note to forms 8 to 11, the frames of the four equations that have a Recalculate
    // button.
    for (int k : {5, 6, 7, 8})
        forms[3 + k]->addRow(new QLabel(QStringLiteral("not editable"), frapLV[k]));
    Label30 = new QLabel(QStringLiteral("van der Waals correl."), frapLV[6]);
    Label31 = new QLabel(QStringLiteral("Redlich/Kwong correl."), frapLV[7]);
    forms[9]->insertRow(0, Label30);
    forms[10]->insertRow(0, Label31);
    cmdCorrelateAugust = Button(frapLV[5], "cmdCorrelateAugust", "Recalculate", RecalcTip);
    cmdCorrelateKFW = Button(frapLV[6], "cmdCorrelateKFW", "Recalculate", RecalcTip);
    cmdCorrelateKFR = Button(frapLV[7], "cmdCorrelateKFR", "Recalculate", RecalcTip);
    cmdCorrelateAntoine = Button(frapLV[8], "cmdCorrelateAntoine", "Recalculate", RecalcTip);
    auto* cmdAntCorrHelp = Button(frapLV[8], "cmdAntCorrHelp", "Hilfe");
    forms[8]->addRow(cmdCorrelateAugust);
    forms[9]->addRow(cmdCorrelateKFW);
    forms[10]->addRow(cmdCorrelateKFR);
    forms[11]->addRow(cmdCorrelateAntoine);
    forms[11]->addRow(cmdAntCorrHelp);
    connect(cmdCorrelateAugust, &QPushButton::clicked, this, &frmQBankEdit::cmdCorrelateAugust_Click);
    connect(cmdCorrelateKFW, &QPushButton::clicked, this, &frmQBankEdit::cmdCorrelateKFW_Click);
    connect(cmdCorrelateKFR, &QPushButton::clicked, this, &frmQBankEdit::cmdCorrelateKFR_Click);
    connect(cmdCorrelateAntoine, &QPushButton::clicked, this, &frmQBankEdit::cmdCorrelateAntoine_Click);
    connect(cmdAntCorrHelp, &QPushButton::clicked, this, [] { ShowHelpContext(59); });

    // Individual data page: the triple-point-pressure source and the Joback openers
    optpSL[0] = new QRadioButton(QStringLiteral(" from database"), frames[1]);
    optpSL[1] = new QRadioButton(QStringLiteral("from set vapor pressure equation"), frames[1]);
    for (int k = 0; k < 2; ++k) {
        optpSL[k]->setObjectName(QStringLiteral("optpSL(%1)").arg(k));
        optpSL[k]->setToolTip(QStringLiteral(" cf. window \"Models\" "));
        forms[1]->addRow(optpSL[k]);
        // Uses clicked and not toggled, because setChecked does not emit clicked. Form_Load must
        // therefore call optpSL_Click itself, and a failed choice can be set back without running
        // the handler again.
        connect(optpSL[k], &QRadioButton::clicked, this, [this, k] { optpSL_Click(k); });
    }
    cmdJOBACKCrit = Button(frames[2], "cmdJOBACKCrit", "JOBACK calculation", JobackTip);
    forms[2]->addRow(cmdJOBACKCrit);
    // Each line is inserted at row 0, so the last one ends up on top: "ideal gas state" stands
    // above "298,15 K, normal pressure".
    for (const char* line : {"298,15 K, normal pressure", "ideal gas state"}) // inserted above the boxes
        forms[3]->insertRow(0, new QLabel(QString::fromUtf8(line), frames[3]));
    cmdJOBACKBildung = Button(frames[3], "cmdJOBACKBildung", "JOBACK calculation", JobackTip);
    forms[3]->addRow(cmdJOBACKBildung);
    connect(cmdJOBACKCrit, &QPushButton::clicked, this, &frmQBankEdit::cmdJOBACKCrit_Click);
    connect(cmdJOBACKBildung, &QPushButton::clicked, this, &frmQBankEdit::cmdJOBACKBildung_Click);

    // Ideal-gas heat capacity page
    cmdApplyJOBACKcp = Button(Rahmen6[0], "cmdApplyJOBACKcp", "JOBACK calculation", JobackTip);
    forms[12]->addRow(cmdApplyJOBACKcp);
    connect(cmdApplyJOBACKcp, &QPushButton::clicked, this, &frmQBankEdit::cmdApplyJOBACKcp_Click);
    auto* cmdCpHelp = Button(this, "cmdCpHelp", "Hilfe");
    connect(cmdCpHelp, &QPushButton::clicked, this, [] { ShowHelpContext(15010); });
    int row = 5;
    for (const char* line : CpIdGasTexts)
        pageGrids[2]->addWidget(new QLabel(QString::fromUtf8(line), pages[2]), row++, 0, 1, 3);
    // row has moved on past the texts: six lines from row 5 fill rows 5 to 10, and the help button
    // takes row 11.
    pageGrids[2]->addWidget(cmdCpHelp, row, 2);

    // Densities page
    row = 5;
    for (const char* line : DensityTexts)
        pageGrids[3]->addWidget(new QLabel(QString::fromUtf8(line), pages[3]), row++, 0, 1, 3);
    auto* cmdRhoHelp = Button(frames[14], "cmdRhoHelp", "Hilfe");
    forms[14]->addRow(cmdRhoHelp);
    connect(cmdRhoHelp, &QPushButton::clicked, this, [] { ShowHelpContext(15300); });
    forms[15]->addRow(Button(frames[15], "Command2", "Hilfe"));

    // Enthalpy of vaporisation page
    row = 5;
    for (const char* line : DhvTexts)
        pageGrids[4]->addWidget(new QLabel(QString::fromUtf8(line), pages[4]), row++, 0, 1, 3);
    auto* cmdHLV = Button(frames[17], "cmdHLV", "Hilfe");
    auto* cmdHLVHelp = Button(frames[16], "cmdHLVHelp", "Hilfe");
    forms[17]->addRow(cmdHLV);
    forms[16]->addRow(cmdHLVHelp);
    connect(cmdHLV, &QPushButton::clicked, this, [] { ShowHelpContext(62); });
    connect(cmdHLVHelp, &QPushButton::clicked, this, [] { ShowHelpContext(15340); });

    // Liquid and solid heat capacity page
    Label54 = new QLabel(pages[5]);
    Label74 = new QLabel(pages[5]);
    Label76 = new QLabel(Rahmen6[2]);
    Label77 = new QLabel(Rahmen6[3]);
    forms[18]->insertRow(0, Label76);
    forms[19]->insertRow(0, Label77);
    row = 5;
    // Captures row by reference, so each call takes the next free row. The grid makes the page the
    // parent of labels created without one.
    auto addCpLine = [&](QWidget* label) { pageGrids[5]->addWidget(label, row++, 0, 1, 3); };
    addCpLine(new QLabel(QStringLiteral("liquid and solid heat capacities cp(T)")));
    addCpLine(new QLabel(QStringLiteral("Variants of cp(T) functions")));
    addCpLine(Label54);
    addCpLine(new QLabel(QStringLiteral("|C4| < 10: cp = C0 + C1*T + C2*T^2 + C3*T^3 + C4*T^4       (type 1, normal polynomial)")));
    addCpLine(new QLabel(QStringLiteral("|C4| > 10: cp = C0 + C1*T + C2*T^2 + C3*T^3 + C4*T^(-2)    (type 2, SHOMATE/KNACKE-Fu.)")));
    addCpLine(Label74);
    addCpLine(new QLabel(QStringLiteral("cp = C0+ C1*((C2/T)/sinh(C2/T))^2 + C3*((C4/T)/cosh(C4/T))^2  (DIPPR function)")));

    // Draw buttons, in the order of EditorDraw; they draw through the main window's menus.
    const std::array<std::pair<const char*, int>, 7> draws = {{{"cmdDrawpLV", 1}, {"cmdDrawcpIdGas", 12},
                                                               {"cmdDrawRhoL", 14}, {"cmdDrawRhoS", 15},
                                                               {"cmdDrawHLV", 17}, {"cmdDrawcpL", 18},
                                                               {"cmdDrawcpS", 19}}};
    // The position in draws is cast to EditorDraw, so an entry moved in the list would draw
    // another curve. The number beside the name is the frame that takes the button.
    for (size_t k = 0; k < draws.size(); ++k) {
        const bool active = k < 2;
        drawButtons[k] = Button(this, draws[k].first, active ? "Draw active curve" : "Draw curve");
        // Checked once, while the window is built: a hook set later does not enable the buttons of
        // an editor that is already open.
        drawButtons[k]->setEnabled(static_cast<bool>(EditorDrawHooks.databaseFunction));
        const auto button = static_cast<EditorDraw>(k);
        connect(drawButtons[k], &QPushButton::clicked, this, [button] { PressEditorDraw(button); });
        // Here 1 stands for the vapour pressure page itself, not for frame 1, because this button
        // draws whichever of the eight equations is set.
        if (draws[k].second == 1)
            pageGrids[1]->addWidget(drawButtons[k], 11, 0);
        else
            forms[draws[k].second]->addRow(drawButtons[k]);
    }
    drawButtons[0]->setToolTip(QStringLiteral(" Vapor pressure function according to the setting under \"Models\" "));
    drawButtons[1]->setToolTip(QStringLiteral(" cp(IdGas) function according setting under \"Models\""));
    drawButtons[4]->setToolTip(QStringLiteral(" always this KVT equ., independent of the setting under \"Models\" "));

    // Right column
    auto* right = new QVBoxLayout;
    Label46 = new QLabel(this);
    Hilfe = Button(this, "Hilfe", "Hilfe");
    cmdSynonyme = Button(this, "cmdSynonyme", "List of synonyms for this substance");
    OK = Button(this, "OK", "Apply changes", "...otherwise no effect on diagrams and calculations ");
    ESC = Button(this, "ESC", "Close <Esc>", " Attention! Any changes without \"Apply\" are lost");
    for (QWidget* w : std::initializer_list<QWidget*>{Label46, Hilfe, cmdSynonyme, OK, ESC})
        right->addWidget(w);
    right->addWidget(new QLabel(QStringLiteral("<F1> Hilfe"), this));
    right->addStretch();
    connect(Hilfe, &QPushButton::clicked, this, &frmQBankEdit::Hilfe_Click);
    connect(cmdSynonyme, &QPushButton::clicked, this, &frmQBankEdit::cmdSynonyme_Click);
    connect(OK, &QPushButton::clicked, this, &frmQBankEdit::OK_Click);
    connect(ESC, &QPushButton::clicked, this, &frmQBankEdit::ESC_Click);

    WriteDataBaseQ07 = new QLabel(
        QStringLiteral("<a href=\"#\">apply changes and write changed data to a Q07-databse file => Click </a>"), this);
    WriteDataBaseQ07->setObjectName(QStringLiteral("WriteDataBaseQ07"));
    WriteDataBaseQ07->setToolTip(QStringLiteral(" this small database *Q07 only contains the present substance  "));
    connect(WriteDataBaseQ07, &QLabel::linkActivated, this, [this] { WriteDataBaseQ07_Click(); });
    StatusBar3 = new QStatusBar(this);
    StatusBar3->setSizeGripEnabled(false);

    auto* middle = new QHBoxLayout;
    middle->addWidget(SSTab1, 1);
    middle->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(WriteDataBaseQ07);
    layout->addWidget(StatusBar3);
}

// Brings the controls in line with the shared state. It runs once per window; showing newly
// applied data is done by building another window in ReshowSubstanceEditor.
void frmQBankEdit::Form_Load()
{
    // While this is set, optpSL_Click leaves box 3 alone, since fillBoxes writes it a few steps
    // later.
    loading_ = true;
    Label47->setVisible(DbVersion > 6);
    DD[130]->setVisible(DbVersion > 6);
    Label46->setText(QStringLiteral("Hint: \n\"<>\" = no value available"));
    CurSubstance.CasNo = FixedWidth(Trimmed(CurSubstance.CasNo), 12);
    // This limit on |C2| separates the two forms of the liquid and solid cp functions. CAS number
    // 7440-59-7 is helium, which gets 500 instead of 100; the labels below and DD_Change use the
    // same value.
    CpFormLimit = Trimmed(CurSubstance.CasNo) == "7440-59-7" ? 500.0f : 100.0f;
    const QString limit = Q(CStr(CpFormLimit, '.'));
    Label54->setText(QStringLiteral("case C0 <> 0 und |C2| < ") + limit + QStringLiteral(":"));
    Label74->setText(QStringLiteral("case C0 <> 0 und |C2| > ") + limit + QStringLiteral(":"));
    // VpEqNo comes from shared state, so it is checked against the list before it is used as an
    // index. Outside the list the label stays empty.
    if (VpEqNo >= 0 && VpEqNo < static_cast<int>(VpEqNames.size())) {
        VpEqNames[VpEqNo] = Trimmed(VpEqNames[VpEqNo]);
        Label22->setText(QStringLiteral("set vapor pressure equation: ") + Q(VpEqNames[VpEqNo]));
    }
    std::string status = "Database loaded: ";
    if (DbVersion == 6 || DbVersion == 7) {
        std::string name = FileNameOfPath(DbVersion == 6 ? DbFileQ06 : DbFileQ07);
        // Takes the character as unsigned char because toupper is undefined for negative values,
        // which a plain char can have in names with umlauts.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
        status += name;
    }
    StatusBar3->showMessage(Q(status));
    optpSL[PtpSourceOpt ? 0 : 1]->setChecked(true);
    // Must run before fillBoxes: it may replace CurSubstance.Ptp, and the boxes are then filled
    // from the new value.
    optpSL_Click(PtpSourceOpt ? 0 : 1);
    fillBoxes();
    loading_ = false;
    // Comes after fillBoxes, whose setText calls have raised the flag through DD_Change. Set
    // earlier, a window just opened would ask about lost changes on closing.
    FieldsChanged = false;
}

// The correlated constants are computed first, because LoadEditorTexts takes them from Thompson
// and CurSubstance along with the stored data.
void frmQBankEdit::fillBoxes()
{
    // Turns a number into the text its box would show and back again, so that the Antoine
    // constants shown on opening rest on the same rounded figures that Recalculate later reads
    // from the boxes.
    const auto shown = [](double v, FieldKind kind) { return static_cast<float>(EditorBoxValue(EditorNumberText(v, kind))); };
    CorrelateThompsonAntoine(shown(CurSubstance.Tb, FieldKind::Single), shown(CurSubstance.Tc, FieldKind::Double),
                             shown(CurSubstance.Pc, FieldKind::Double), Thompson);
    const auto Tc = static_cast<float>(CurSubstance.Tc), pc = static_cast<float>(CurSubstance.Pc);
    EstimateVaporPressureCoefficients(6, Tc, pc, CurSubstance.Tb);
    EstimateVaporPressureCoefficients(7, Tc, pc, CurSubstance.Tb);
    const EditorTexts texts = LoadEditorTexts(CurSubstance, Thompson);
    for (int i = 0; i < EditorBoxCount; ++i) {
        DD[i]->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        DD[i]->setText(Q(texts[i]));
        DD[i]->setReadOnly(IsLockedBox(i));
    }
    // Formula, CAS number and structure go back into CurSubstance at the fixed width of their
    // slots, so these three fields are rewritten merely by opening the editor.
    for (int i : {84, 85, 130})
        *EditorFieldSlot(CurSubstance, i).text = FixedWidth(texts[i], EditorFieldSlot(CurSubstance, i).width);
}

// The array index is the box number. The texts are taken as typed, without checking or conversion,
// and each box must already exist.
EditorTexts frmQBankEdit::texts() const
{
    EditorTexts dd;
    for (int i = 0; i < EditorBoxCount; ++i)
        dd[i] = DD[i]->text().toStdString();
    return dd;
}

void frmQBankEdit::setBoxText(int index, const std::string& text)
{
    DD[index]->setText(Q(text));
}

// The event is passed on after the refresh, because QWidget still has its own work to do on
// activation.
bool frmQBankEdit::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

// Resets everything to grey and disabled first and then marks the current choice, so nothing stays
// marked from an earlier setting. With VpEqNo = 6, frame 6 turns blue and bold, cmdCorrelateKFW is
// enabled and Label30 is marked.
void frmQBankEdit::Form_Activate()
{
    for (int k = 1; k <= 8; ++k)
        frapLV[k]->setStyleSheet(ColourStyle(150, 150, 150, false));
    for (QPushButton* b : {cmdCorrelateAugust, cmdCorrelateKFW, cmdCorrelateKFR, cmdCorrelateAntoine})
        b->setEnabled(false);
    if (VpEqNo >= 1 && VpEqNo <= 8) {
        frapLV[VpEqNo]->setStyleSheet(ColourStyle(0, 0, 255, true));
        // Indexed directly by equation number, hence nine entries. Equations 1 to 4 have no
        // recalculation and hold null, which the test below skips.
        const std::array<QPushButton*, 9> recalculate = {nullptr, nullptr, nullptr, nullptr, nullptr,
                                                         cmdCorrelateAugust, cmdCorrelateKFW, cmdCorrelateKFR,
                                                         cmdCorrelateAntoine};
        if (recalculate[VpEqNo])
            recalculate[VpEqNo]->setEnabled(true);
    }
    for (int k = 0; k < 2; ++k)
        Rahmen6[k]->setStyleSheet(ColourStyle(150, 150, 150, false));
    // The form number counts from 1 and Rahmen6 from 0. Another number leaves both ideal-gas
    // frames grey.
    if (CpIdForm == 1 || CpIdForm == 2)
        Rahmen6[CpIdForm - 1]->setStyleSheet(ColourStyle(0, 0, 255, true));
    const QString plain = QStringLiteral("color: rgb(100, 100, 100); font-weight: normal;");
    const QString marked = QStringLiteral("color: rgb(0, 0, 128); font-weight: bold;");
    Label30->setStyleSheet(VpEqNo == 6 ? marked : plain);
    Label31->setStyleSheet(VpEqNo == 7 ? marked : plain);
}

void frmQBankEdit::DD_Change(int index)
{
    if (!DD[index])
        return;
    FieldsChanged = true;
    // Boxes 108 to 114 are the liquid set and 115 to 121 the solid set. A change in box 110, for
    // instance, has the liquid set judged again from its first box, 108, and renews Label76.
    if (index >= 108 && index <= 121 && DD[121]) {
        const EditorTexts dd = texts();
        if (index <= 114)
            Label76->setText(Q(HeatCapacityTypeLabel(dd, 108, CpFormLimit)));
        else
            Label77->setText(Q(HeatCapacityTypeLabel(dd, 115, CpFormLimit)));
    }
}

// Returns true when closing may go on: at once if nothing was changed, otherwise only if the user
// answers Yes.
bool frmQBankEdit::confirmDiscard()
{
    if (!FieldsChanged)
        return true;
    return Ui().message("The changes to the values are lost here.\r\n\r\nClose anyway?", "WARNING",
                        MsgIcon::Exclamation, MsgButtons::YesNo, 1) == MsgAnswer::Yes;
}

void frmQBankEdit::ESC_Click()
{
    if (!confirmDiscard())
        return;
    // Set before close(), so that closeEvent does not put the same question a second time.
    closingConfirmed_ = true;
    close();
    Ui().unloadWindow("frmQTextEdit");
}

// The close box asks the same question as Esc, so edits are never lost silently.
void frmQBankEdit::closeEvent(QCloseEvent* event)
{
    if (!closingConfirmed_ && !confirmDiscard()) {
        event->ignore();
        return;
    }
    // Reached once closing is certain; a refused close leaves the stored position as it was.
    storePosition();
    // Deletion follows later, so without this ShowSubstanceEditor could bring back a window that
    // is about to vanish. The comparison spares a successor that has already taken the place.
    if (Instance == this)
        Instance.clear();
    event->accept();
}

void frmQBankEdit::storePosition()
{
    StoreWindowPosition(this, WindowName.toStdString());
}

// Gets the keys that the focused control did not use itself. Up and Down walk through the controls
// like Shift+Tab and Tab, and Escape takes the same path as the close button.
void frmQBankEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        ESC_Click();
        return;
    }
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        focusNextPrevChild(event->key() == Qt::Key_Down);
        return;
    }
    QWidget::keyPressEvent(event);
}

// The apply recomputes the August pair from the applied Tb, Tc and pc, so one press applies
// everything; missing August constants need no press of their own.
void frmQBankEdit::OK_Click()
{
    const EosFailureToldOnce once; // the apply and the model applies it sets off
    // Read before anything is applied, because showBox can switch the tab and this window may be
    // replaced before the last line uses the number.
    const int page = SSTab1->currentIndex();
    if (!ApplyEditedData())
        return;
    RefreshModelStatus();
    // The editor is loaded anew from the applied data on the page the user applied from, also
    // when the rebuilt vapour-pressure list has shown it anew on its own page meanwhile.
    ReshowSubstanceEditor(page);
}

// Shared by OK and by the Q07 link. It returns false when the data are refused, and then the boxes
// and FieldsChanged stay as they were.
bool frmQBankEdit::ApplyEditedData()
{
    EditorTexts dd = texts();
    // A refused box takes the focus before the message says why, so that the focus comes
    // back to it when the message closes.
    EditorTexts checked = dd;
    // The check works on a copy, so the real apply below still gets the texts exactly as typed.
    // When no box is at fault the index lies outside the range and showBox does nothing.
    showBox(CheckEditedTexts(checked).box);
    // The leading :: picks the free function; inside the class the bare name would find this
    // member instead.
    if (!::ApplyEditedData(dd))
        return false;
    // The apply may have changed the texts it was given, so boxes 0 to 122 are brought in line
    // with them. FieldsChanged is cleared after the loop because setText raises it.
    for (int i = 0; i <= 122; ++i)
        if (DD[i]->text().toStdString() != dd[i])
            DD[i]->setText(Q(dd[i]));
    FieldsChanged = false;
    return true;
}

void frmQBankEdit::showBox(int index)
{
    if (index < 0 || index >= EditorBoxCount)
        return;
    // Boxes outside the tabs have a negative page and need no switch. The tab is changed before
    // setFocus, since a box on a hidden page cannot take the focus at once.
    if (const int page = EditorFrames()[EditorFieldOf(index).frame].page; page >= 0)
        SSTab1->setCurrentIndex(page);
    DD[index]->setFocus(Qt::OtherFocusReason);
    DD[index]->selectAll();
}

// Does nothing unless the Models window is open. Its lists and texts are renewed first, and its
// own OK handler runs last, on the refreshed state.
void frmQBankEdit::RefreshModelStatus()
{
    frmQModell* model = LoadedModelWindow();
    if (!model)
        return;
    model->AktualisierepKombi();
    model->AktualisiereHLVKombi();
    model->AktualisiereEOSKombi();
    const QString lo = DD[26]->text(), hi = DD[27]->text();
    // Boxes 26 and 27 hold the limits of the validity range, and both reading as 0 counts as "no
    // parameters". With 250 and 400 the second line reads "validity T/K = 250...400".
    if (EditorBoxValue(lo.toStdString()) == 0 && EditorBoxValue(hi.toStdString()) == 0) {
        model->Rx1->setText(QStringLiteral("no parameters available"));
        model->Rx2->setText(QString());
    } else {
        model->Rx1->setText(QStringLiteral("parameters available"));
        model->Rx2->setText(QStringLiteral("validity T/K = ") + lo + QStringLiteral("...") + hi);
    }
    model->cmdOKModell_Click();
}

// Boxes 1, 4 and 5 are the normal boiling temperature, the critical temperature and the critical
// pressure. The constants go to boxes 46 and 47 and are marked as changes through DD_Change.
void frmQBankEdit::cmdCorrelateAugust_Click()
{
    if (!CorrelateAugust(BoxNumber(*this, 1), BoxNumber(*this, 4), BoxNumber(*this, 5), August)) {
        Ui().message("The August constants cannot be correlated:\r\nT(cr) equals the normal boiling temperature "
                     "or p(cr) is not positive.",
                     "Execution not possible", MsgIcon::Critical, MsgButtons::Ok, 1);
    }
    const char separator = Ui().decimalSeparator();
    DD[46]->setText(Q(CStr(August.A, separator)));
    DD[47]->setText(Q(CStr(August.B, separator)));
}

void frmQBankEdit::cmdCorrelateAntoine_Click()
{
    if (!CorrelateThompsonAntoine(BoxNumber(*this, 1), BoxNumber(*this, 4), BoxNumber(*this, 5), Thompson)) {
        Ui().message("The Antoine constants cannot be correlated:\r\nthe normal boiling temperature and p(cr) "
                     "must be positive and T(cr) must differ from the boiling temperature.",
                     "Execution not possible", MsgIcon::Critical, MsgButtons::Ok, 1);
        // Leaves before boxes 48 to 50 are written, so the constants shown so far remain.
        return;
    }
    const char separator = Ui().decimalSeparator();
    DD[48]->setText(Q(CStr(Thompson.A, separator)));
    DD[49]->setText(Q(CStr(Thompson.B, separator)));
    DD[50]->setText(Q(CStr(Thompson.C, separator)));
}

void frmQBankEdit::showCorrelatedFrostKalkwarf(int eqNo)
{
    // The arguments run Tc, pc, Tb here, while the August and Antoine correlations take Tb first.
    // The coefficients are not returned but read back from CurSubstance below.
    if (!EstimateVaporPressureCoefficients(eqNo, BoxNumber(*this, 4), BoxNumber(*this, 5), BoxNumber(*this, 1))) {
        ShowCorrelationRefused();
        return;
    }
    // Each equation owns eleven boxes in a row: 86 to 96 for equation 6 and 97 to 107 for equation
    // 7.
    const int first = eqNo == 6 ? 86 : 97;
    SubstanceRecord& s = CurSubstance;
    for (int i = first; i <= first + 10; ++i) {
        const FieldSlot slot = EditorFieldSlot(s, i);
        const FieldKind kind = EditorFieldOf(i).kind;
        // A slot points to its number through one of three pointers, tried in turn, with dbl taken
        // for granted at the end. The range must therefore hold numeric fields only, as a text
        // field would leave dbl without a target.
        DD[i]->setText(Q(slot.single ? EditorNumberText(*slot.single, kind)
                         : slot.limit ? EditorNumberText(*slot.limit, kind)
                                      : EditorNumberText(*slot.dbl, kind)));
    }
}

void frmQBankEdit::cmdCorrelateKFW_Click() { showCorrelatedFrostKalkwarf(6); }
void frmQBankEdit::cmdCorrelateKFR_Click() { showCorrelatedFrostKalkwarf(7); }

// Sets the source of the triple-point pressure and stores the pressure in CurSubstance straight
// away, without waiting for Apply.
void frmQBankEdit::optpSL_Click(int index)
{
    float p = 0;
    if (index == 0) {
        PtpSourceOpt = true;
        SubstanceFileRecord record;
        // The tests run from left to right, so a record is read only with a version 6 or 7
        // database and a positive index. If there is none, the source is switched but the pressure
        // keeps its present value.
        if ((DbVersion != 6 && DbVersion != 7) || CurSubstIndex <= 0 || !ReadOpenDatabaseRecord(CurSubstIndex, record))
            return;
        p = record.V[93];
    } else {
        bool err = false;
        // Uses the vapour pressure equation now set in the program and the stored triple-point
        // temperature, not the text in its box.
        const double computed = CalcVaporPressure(CurSubstance.Ttp, VpEqNo, true, err);
        if (err) {
            Ui().message("Error calculating vapor pressure", "Execution not possible", MsgIcon::Critical,
                         MsgButtons::Ok, 1);
            // PtpSourceOpt has not been changed yet, so it still names the former source and the
            // matching button is checked again.
            optpSL[PtpSourceOpt ? 0 : 1]->setChecked(true);
            return;
        }
        PtpSourceOpt = false;
        p = static_cast<float>(computed);
    }
    CurSubstance.Ptp = p;
    if (!loading_)
        DD[3]->setText(Q(EditorNumberText(p, FieldKind::Single)));
}

void frmQBankEdit::cmdSynonyme_Click()
{
    bool failed = false; // the list shows what there is to show
    ShowSynonyms(Trimmed(CurSubstance.CasNo), failed);
}

void frmQBankEdit::Hilfe_Click() { ShowHelpContext(GeneralHelpContext); }

// Unloading first forces a fresh window even for the same task, since ShowJobackWindow would
// otherwise keep one that is already open. JobackMode has to be set before the window is shown,
// because it fixes its task on opening.
void frmQBankEdit::openJoback(int mode)
{
    Ui().unloadWindow("frmJOBACK");
    UnloadJobackWindow();
    JobackMode = mode;
    ShowJobackWindow();
}

void frmQBankEdit::cmdApplyJOBACKcp_Click() { openJoback(1); }
void frmQBankEdit::cmdJOBACKBildung_Click() { openJoback(0); }
void frmQBankEdit::cmdJOBACKCrit_Click() { openJoback(2); }

// The file routine is given only a version and a path, not the box texts, so the edits must be
// applied first. Refused data therefore write no file.
void frmQBankEdit::WriteDataBaseQ07_Click()
{
    if (ApplyEditedData())
        WritePrivateDatabase(7);
}

void frmQBankEdit::WritePrivateDatabase(int version)
{
    std::string path;
    // An empty function object would throw when called, so it is tested first. A cancelled dialog
    // ends here as well and writes nothing.
    if (!ChoosePrivateDatabaseFile || !ChoosePrivateDatabaseFile(version, path))
        return;
    WritePrivateDatabaseFile(version, path);
}

// Returns null when no editor is open, also while a closed one is still waiting to be deleted, so
// callers must test the result.
frmQBankEdit* LoadedSubstanceEditor()
{
    return Instance.data();
}

// An editor that is already open is merely shown, with its boxes and unsaved edits untouched;
// ReshowSubstanceEditor is the way to load new data.
void ShowSubstanceEditor()
{
    InitSubstanceEditorHooks();
    if (!Instance)
        Instance = new frmQBankEdit();
    ShowWorkingWindow(WindowName, Instance, WindowPos[WindowName.toStdString()]);
}

void ReshowSubstanceEditor(int page)
{
    if (Instance) {
        frmQBankEdit* old = Instance.data();
        // Cleared before closing, so that ShowSubstanceEditor builds a new window although the old
        // one is still waiting for its deletion.
        Instance.clear();
        // Keeps close() from asking about lost changes, so edits not yet applied are dropped
        // without a question. Callers have to apply them beforehand.
        old->FieldsChanged = false;
        old->close();
    }
    ShowSubstanceEditor();
    // A page outside the tabs, such as -1, leaves the new window on the page it opened with.
    if (page >= 0 && page < Instance->SSTab1->count())
        Instance->SSTab1->setCurrentIndex(page);
}

// Gives the model window's code a way to open the editor through function objects. Running it
// again just sets the same two functions, so ShowSubstanceEditor can call it each time.
void InitSubstanceEditorHooks()
{
    ModelServices.showSubstanceEditor = [] { ShowSubstanceEditor(); };
    ModelServices.reshowSubstanceEditor = [](int page) { ReshowSubstanceEditor(page); };
}
