/*
 * Shows the result of a calculation in a window with the report, the given values and the extended
 * output options, and passes it on to a printer, a list file or a record. The constructor builds
 * the controls, then Form_Load resets the shared globals, fits title and controls to CalcType and
 * runs the first calculation. Stepping to another data row or ticking an extended output box
 * calculates again through calculate, which runs the batch and then copies the global CalcOutView
 * into the widgets. Closing writes pending records first, stores the window position and gives up
 * the registration in Instance.
 */
#include "calculation/frmQCalcOut.h"

#include "calculation/CalcBatch.h"
#include "calculation/CalculationData.h"
#include "calculation/CalculationServices.h"
#include "calculation/ResultView.h"
#include "calculation/ProtocolRecords.h"
#include "calculation/ResultListOutput.h"
#include "calculation/frmCEOSDiagnose.h"
#include "calculation/frmIsoCalc.h"
#include "calculation/frmKessel.h"
#include "calculation/frmParinput.h"
#include "calculation/frmPictureSuperCrit.h"
#include "calculation/WindowInstance.h"
#include "common/HelpContext.h"
#include "common/FileDialogs.h"
#include "common/ScreenFit.h"
#include "common/WindowPlacement.h"
#include "engine/ProgramData.h"
#include "engine/ReferencePointProposal.h"
#include "engine/UserInterface.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Registration of the one result window. ShowResultWindow, LoadedResultWindow, closeEvent and the
// destructor go through it, and its name serves as the object name too.
WindowInstance<frmQCalcOut> Instance(QStringLiteral("frmQCalcOut"));

// Used twice: attached to the window as its help context and opened directly by cmdIsoHelp.
constexpr int HelpContext = 15380;
constexpr int WidthTwips = 13800, HeightTwips = 9300;
constexpr int PolytropeHeightCut = 1700; // twips: the polytrope report has no input frames
// CalcType values of the two tank calculations. Form_Load sends both past prepareTitle and hides
// the record frame for them.
constexpr int TankGlobal = 9, TankPartial = 10;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// Both ends belong to the range: OneOf(24, 14, 24) is true, OneOf(25, 14, 24) is not.
bool OneOf(int type, int first, int last)
{
    return type >= first && type <= last;
}

// A negative red part marks a colour that was left to the system; green and blue are then not
// looked at and the caller's default is taken.
QColor ToColour(const RgbColour& colour, const QColor& systemColour)
{
    return colour.red < 0 ? systemColour : QColor(colour.red, colour.green, colour.blue);
}

// The palette is copied from the label and only its text role changed, so the other roles stay as
// they are. A view without a colour of its own gives black text, which also clears a colour left
// from the result before.
void ShowLabel(QLabel* label, const ViewLabel& view)
{
    label->setText(Text(view.caption()));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToColour(view.colour, QColor(0, 0, 0)));
    label->setPalette(palette);
    label->setToolTip(Text(view.toolTip));
    label->setVisible(view.visible);
}

// A template because the report box and the one-line box share no base class that has
// setPlainText; ResultLine supplies that name for the line edit.
template <class Box>
void ShowTextBox(Box* box, const ViewTextBox& view)
{
    // CR LF pairs become single LF characters, so that each line end counts once in the box.
    box->setPlainText(Text(view.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, ToColour(view.colour, QColor(0, 0, 0)));
    palette.setColor(QPalette::Base, ToColour(view.background, QColor(255, 255, 255)));
    box->setPalette(palette);
    box->setVisible(view.visible);
}

// A one-line text box that takes its text like the report box.
class ResultLine : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    void setPlainText(const QString& text)
    {
        // setText leaves the cursor at the end, and a long text would then show its tail; going
        // back to position 0 brings its beginning into sight.
        setText(text);
        setCursorPosition(0);
    }
};

std::string CriticalDataLine()
{
    // An index outside the table gives an empty name instead of reading past the table: with five
    // names, -1 and 5 both give "".
    auto name = [](const auto& table, int index) {
        return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(index)]
                                                                     : std::string();
    };
    return CriticalDataText(name(VpEqNames, VpEqNo), name(DhvMethodNames, DhvMethod));
}

// The title of the calculation types that show one; the database functions have none.
std::string TitleOfType(int type)
{
    // Types 4, 5 and 8 get the kind of calculation appended in prepareTitle, so type 4 may end as
    // " T => p(LV) (GLOBAL calculation)".
    switch (type) {
    case 1: return " T, rho(V)  => p";
    case 2: return " T, rho(L)  => p";
    case 3: return " T, p => rho";
    case 4: return " T => p(LV)";
    case 5: return " p => T(LV)";
    case 6: return "T => Enthalpy of Vaporization according to \"Models\"";
    case 7: return "p => Enthalpy of Vaporization according to \"Models\"";
    case 8: return " thermodynamic functions Fu(T)";
    case 11: return "Comparison of Virial Coefficients";
    case 12: return "Polytropic process";
    case 13: return " p, rho => T";
    default: return "";
    }
}

// A row number outside ExpData counts as not switched off, so callers may ask before they have
// checked their own limits.
bool RowOff(int row)
{
    return row >= 0 && row < static_cast<int>(ExpData.size()) && ExpData[static_cast<std::size_t>(row)].Off;
}

} // namespace

frmQCalcOut::frmQCalcOut(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(Instance.name());
    SetHelpContext(this, HelpContext);
    // The object is deleted after it closes, so a pointer to it must not be kept beyond that;
    // LoadedResultWindow gives the current one.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    // Must come after buildControls: it writes into the controls and ends with a complete
    // calculation shown in them.
    Form_Load();
}

frmQCalcOut::~frmQCalcOut()
{
    // Covers a destruction that no close event came before; after a normal close the registration
    // is already gone.
    Instance.unload(this);
}

// Creates, arranges and connects the controls but sets no calculation state; that is left to
// Form_Load. The left column holds the report with the extended options below it, the right column
// the given values, the satellite buttons and the result output, and the record frame runs across
// both.
void frmQCalcOut::buildControls()
{
    // Returns the widget in its own type, so that creating, naming and assigning it fit in one
    // expression.
    auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    // Controls created with this as parent move to the widget that carries the grid once the
    // layout takes them in.
    auto* grid = new QGridLayout(ScrollingContents(this));

    statusZeile = named(new QLabel(this), "statusZeile");
    grid->addWidget(statusZeile, 0, 0, 1, 2);

    auto* headings = new QHBoxLayout;
    lblLphase = named(new QLabel(QStringLiteral(" L-phase"), this), "lblLphase");
    lblGleich = named(new QLabel(QStringLiteral("identical with"), this), "lblGleich");
    lblVphase = named(new QLabel(QStringLiteral("V-phase"), this), "lblVphase");
    headings->addWidget(lblLphase);
    headings->addStretch();
    headings->addWidget(lblGleich);
    headings->addStretch();
    headings->addWidget(lblVphase);
    headings->addStretch();
    auto* report = new QVBoxLayout;
    report->addLayout(headings);

    Liste = named(new QPlainTextEdit(this), "Liste");
    Liste->setReadOnly(true);
    // Unwrapped lines in a fixed-pitch font keep the columns of the report aligned; a line that is
    // too long scrolls sideways.
    Liste->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont courier(QStringLiteral("Courier New"));
    // The style hint and the fixed pitch steer the choice of a substitute where Courier New is not
    // installed.
    courier.setStyleHint(QFont::TypeWriter);
    courier.setFixedPitch(true);
    Liste->setFont(courier);
    report->addWidget(Liste, 1);
    co1 = named(new QLabel(this), "co1");
    co1->setWordWrap(true);
    report->addWidget(co1);
    txtco2 = named(new ResultLine(this), "txtco2");
    txtco2->setReadOnly(true);
    report->addWidget(txtco2);
    grid->addLayout(report, 1, 0);

    fraBatchVorgabe = named(new QGroupBox(QStringLiteral("Specificated value(s)"), this), "fraBatchVorgabe");
    auto* given = new QGridLayout(fraBatchVorgabe);
    par1 = named(new QLabel(QStringLiteral("T ="), fraBatchVorgabe), "par1");
    par2 = named(new QLabel(QStringLiteral("P ="), fraBatchVorgabe), "par2");
    par1->setWordWrap(true);
    par2->setWordWrap(true);
    cmdRueck = named(new QPushButton(QStringLiteral("Set backward"), fraBatchVorgabe), "cmdRueck");
    cmdVor = named(new QPushButton(QStringLiteral("Set forward"), fraBatchVorgabe), "cmdVor");
    cmdCalc_OK = named(new QPushButton(fraBatchVorgabe), "cmdCalc_OK");
    given->addWidget(par1, 0, 0, 1, 2);
    given->addWidget(par2, 1, 0, 1, 2);
    given->addWidget(cmdRueck, 2, 0);
    given->addWidget(cmdVor, 2, 1);
    given->addWidget(cmdCalc_OK, 3, 0, 1, 2);
    auto* side = new QVBoxLayout;
    side->addWidget(fraBatchVorgabe);

    fraCalcErweitert = named(new QGroupBox(QStringLiteral("Extended calculation"), this), "fraCalcErweitert");
    auto* extended = new QVBoxLayout(fraCalcErweitert);
    chkUHS = named(new QCheckBox(QStringLiteral("thermod. functions h, s, g, u, a ..."), fraCalcErweitert), "chkUHS");
    // Two lines, so that the window fits a small screen without scrolling sideways.
    ResPlus[1] = named(new QCheckBox(QStringLiteral("diff. Joule-Thomson coefficients, fugacity coefficients,\n"
                                                    "mechanical coefficients, residual functions"),
                                     fraCalcErweitert),
                       "ResPlus1");
    ResPlus[2] = named(new QCheckBox(QStringLiteral("derivatives with respect to T, p, v"), fraCalcErweitert),
                       "ResPlus2");
    // ResPlus is used from index 1 on, which matches the weights that ResPlus_Click gives the two
    // boxes.
    for (QCheckBox* box : {chkUHS, ResPlus[1], ResPlus[2]})
        extended->addWidget(box);
    grid->addWidget(fraCalcErweitert, 2, 0);

    fraResultOutput = named(new QGroupBox(QStringLiteral("Result output"), this), "fraResultOutput");
    auto* output = new QGridLayout(fraResultOutput);
    auto* targets = new QButtonGroup(this);
    const char* captions[3] = {"none", " Printer", "File"};
    for (int i = 0; i < 3; ++i) {
        optResultPrint[i] = new QRadioButton(QString::fromLatin1(captions[i]), fraResultOutput);
        optResultPrint[i]->setObjectName(QStringLiteral("optResultPrint%1").arg(i));
        targets->addButton(optResultPrint[i], i);
        output->addWidget(optResultPrint[i], 0, i);
        // The index is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(optResultPrint[i], &QRadioButton::clicked, this, [this, i] { optResultPrint_Click(i); });
    }
    chkFuncPrint = named(new QCheckBox(QStringLiteral("with extended calculation"), fraResultOutput), "chkFuncPrint");
    output->addWidget(chkFuncPrint, 1, 0, 1, 3);
    grid->addWidget(fraResultOutput, 2, 1);

    auto* satellites = new QGridLayout;
    cmdIsoCalc = named(new QPushButton(QStringLiteral("\"Iso Calculator\""), this), "cmdIsoCalc");
    cmdIsoCalc->setToolTip(QStringLiteral(" Calculation of isentropic, isenthalpic, ... points  "));
    cmdIsoHelp = named(new QPushButton(QStringLiteral("Hilfe  \"Iso Calculator\""), this), "cmdIsoHelp");
    cmdCEOSDiagnose = named(new QPushButton(QStringLiteral("Diagnosis of cubic EOS"), this), "cmdCEOSDiagnose");
    cmdCEOSDiagnose->setToolTip(QStringLiteral(" ...gives an interpretation of the solutions of the CEOS "));
    cmdInfoSuperCrit = named(new QPushButton(QStringLiteral("Info Pict."), this), "cmdInfoSuperCrit");
    cmdInfoSuperCrit->setToolTip(QStringLiteral(" Picture \"supercritical states\" on/off "));
    cmdShowManuInput = named(new QPushButton(QStringLiteral("X-Y Editor"), this), "cmdShowManuInput");
    cmdShowManuInput->setToolTip(QStringLiteral(" ... to insert points of this table in a 2D-diagram "));
    satellites->addWidget(cmdIsoCalc, 0, 0);
    satellites->addWidget(cmdIsoHelp, 0, 1);
    satellites->addWidget(cmdCEOSDiagnose, 1, 0);
    satellites->addWidget(cmdInfoSuperCrit, 1, 1);
    satellites->addWidget(cmdShowManuInput, 2, 0);
    side->addLayout(satellites);
    side->addStretch();
    grid->addLayout(side, 1, 1);

    fraProtokoll = named(new QGroupBox(QStringLiteral("Write a record of the result"), this), "fraProtokoll");
    auto* record = new QGridLayout(fraProtokoll);
    cmdProtokoll = named(new QPushButton(QStringLiteral("Write"), fraProtokoll), "cmdProtokoll");
    cmdProtokoll->setToolTip(QStringLiteral(" recording of the current calculation "));
    cmdOpenNew = named(
        new QPushButton(QStringLiteral("Close file / Open new file and paste record in clipboard"), fraProtokoll),
        "cmdOpenNew");
    cmdOpenNew->setToolTip(QStringLiteral(" Attention: The old clipboard content will be deleted "));
    lblProtText2 = named(new QLabel(fraProtokoll), "lblProtText2");
    record->addWidget(cmdProtokoll, 0, 0);
    record->addWidget(new QLabel(QStringLiteral("as EXCEL compatible file and to the clipboard"), fraProtokoll), 0, 1);
    record->addWidget(cmdOpenNew, 1, 0, 1, 2);
    record->addWidget(new QLabel(QStringLiteral("File opened:"), fraProtokoll), 2, 0);
    record->addWidget(lblProtText2, 2, 1);
    grid->addWidget(fraProtokoll, 3, 0, 1, 2);

    // Spare room goes to column 0 and row 1, where the report stands; the other parts keep the
    // size they need.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);

    // The handlers hang on clicked, which a click sends but setChecked does not. Code that sets a
    // box or radio button itself therefore triggers no calculation and must bring the dependent
    // state up to date on its own.
    connect(cmdRueck, &QPushButton::clicked, this, [this] { cmdRueck_Click(); });
    connect(cmdVor, &QPushButton::clicked, this, [this] { cmdVor_Click(); });
    connect(cmdCalc_OK, &QPushButton::clicked, this, [this] { cmdCalc_OK_Click(); });
    connect(chkUHS, &QCheckBox::clicked, this, [this] { chkUHS_Click(); });
    connect(ResPlus[1], &QCheckBox::clicked, this, [this] { ResPlus_Click(); });
    connect(ResPlus[2], &QCheckBox::clicked, this, [this] { ResPlus_Click(); });
    connect(chkFuncPrint, &QCheckBox::clicked, this, [this] { chkFuncPrint_Click(); });
    connect(cmdIsoCalc, &QPushButton::clicked, this, [this] { cmdIsoCalc_Click(); });
    connect(cmdCEOSDiagnose, &QPushButton::clicked, this, [this] { cmdCEOSDiagnose_Click(); });
    connect(cmdInfoSuperCrit, &QPushButton::clicked, this, [this] { cmdInfoSuperCrit_Click(); });
    connect(cmdShowManuInput, &QPushButton::clicked, this, [this] { cmdShowManuInput_Click(); });
    connect(cmdProtokoll, &QPushButton::clicked, this, [this] { cmdProtokoll_Click(); });
    connect(cmdOpenNew, &QPushButton::clicked, this, [this] { cmdOpenNew_Click(); });
    connect(cmdIsoHelp, &QPushButton::clicked, this, [] { ShowCalculationHelp(HelpContext); });
}

// Sets the state for a new window. The order matters: CalcOutView is reset before its parts are
// hidden, and the calculation runs last, when the row, the title and the options are settled.
void frmQCalcOut::Form_Load()
{
    FunctionsRequested = false;
    // The view is global and outlives the window; without the reset a part hidden for the last
    // calculation type would stay hidden for this one.
    CalcOutView = ResultView{};
    CalcOutView.lblGleich.setCaption("");
    lblProtText2->setText(Text(RecordFileName));
    // The enabled state of this button also tells closeEvent that records still wait to be
    // written, so a record pending from an earlier window counts here too.
    cmdOpenNew->setEnabled(RecordPending);
    chkFuncPrint->setEnabled(false);
    fraResultOutput->setVisible(true);
    optResultPrint[0]->setChecked(true);
    cmdCalc_OK->setText(QStringLiteral("Exit (+ data output)"));
    // Direct input has a single state, so there is no row to step to and no result list to put
    // out. With "none" still chosen, the button goes straight to closing.
    if (!UseDataSetInput) {
        cmdCalc_OK->setText(QStringLiteral("Close"));
        cmdCalc_OK->setToolTip(QStringLiteral("...Input and Output "));
        cmdVor->setEnabled(false);
        cmdRueck->setEnabled(false);
        fraResultOutput->setVisible(false);
    }
    cmdIsoCalc->setEnabled(false);
    // Types 4 and 5 do without this box: their GLOBAL calculation requests the functions by itself
    // in prepareTitle.
    chkUHS->setVisible(CalcType == TankGlobal || CalcType < 4);
    if (CalcType == TankGlobal || CalcType == TankPartial)
        CalcOutView.fraProtokoll.visible = false;
    // This frame has no counterpart among the parts that ShowCalcOutView applies, so it is hidden
    // directly and stays hidden through later calculations.
    if (CalcType == 11 || OneOf(CalcType, 14, 24))
        fraResultOutput->setVisible(false);

    int height = HeightTwips;
    if (CalcType == TankGlobal || CalcType == TankPartial) {
        std::string caption = "Phases and Pressure in a Tank";
        if (GlobalCalculation)
            caption += " (GLOBAL calculation)";
        else
            caption += std::string(" (PARTIAL calculation, rho(L)) ") +
                       (PartialRhoLSource ? " acc. BENSON's method)" : " from database)");
        setWindowTitle(Text(caption));
        EnsureResultRows();
    } else {
        // The polytrope window is 9300 - 1700 = 7600 twips high.
        if (CalcType == 12)
            height -= PolytropeHeightCut;
        prepareTitle();
    }
    resize(TwipsToPixels(WidthTwips, this), TwipsToPixels(height, this));
    // The first run hands over the title as its status text; the later runs from the controls hand
    // over an empty one.
    calculate(CalcTitle);
    // Called by hand so that the button for the iso calculator is right before the first
    // activation event arrives.
    Form_Activate();
}

// Loading steps of the calculation types other than the tanks: a fresh table of row
// results, the title, the extended output and the first active row.
void frmQCalcOut::prepareTitle()
{
    ResultRow notCalculated;
    ClearResultRecord(notCalculated);
    // Index 0 belongs to the direct input and 1 to ExpDataCount to the data set, hence the extra
    // record: five data rows need six. A negative count is taken as 0 and still leaves the record
    // for row 0.
    ResultRows.assign(static_cast<std::size_t>(std::max(ExpDataCount, 0)) + 1, notCalculated);

    CalcTitle = TitleOfType(CalcType);
    if (CalcType == 4 || CalcType == 5)
        CalcTitle += GlobalCalculation ? " (GLOBAL calculation)" : " (PARTIAL calculation)";
    else if (CalcType == 8)
        CalcTitle += " (GLOBAL calculation)";
    setWindowTitle(Text("Result of the Calculation: " + CalcTitle));

    // setChecked does not run ResPlus_Click, so the mode is put back to 1, its value for two
    // unticked boxes, by hand.
    ResPlus[1]->setChecked(false);
    ResPlus[2]->setChecked(false);
    ExtendedOutputMode = 1;
    if (CalcType == 6 || CalcType == 7 || CalcType == 11 || OneOf(CalcType, 14, 24)) {
        // Hidden through the view, because ShowCalcOutView sets the visibility of this frame from
        // there and would undo a direct hide.
        CalcOutView.fraCalcErweitert.visible = false;
    } else if (CalcType == 4 || CalcType == 5) {
        if (GlobalCalculation) {
            FunctionsRequested = true;
        } else {
            // The options stay in sight but cannot be used, and FunctionsRequested keeps the false
            // from Form_Load.
            for (QWidget* control : {static_cast<QWidget*>(fraCalcErweitert), static_cast<QWidget*>(ResPlus[1]),
                                     static_cast<QWidget*>(ResPlus[2]), static_cast<QWidget*>(chkUHS)})
                control->setEnabled(false);
        }
    }

    if (UseDataSetInput) {
        // The data set may have shrunk since the row was current (rows deleted, a smaller
        // set loaded): a row beyond it would read past the data.
        CurDataRow = std::clamp(CurDataRow, 0, ExpDataCount);
        // Starts at the first row that is switched on: with rows 1 and 2 off, row 3 becomes
        // current. If none is on, the clamped row from before stays.
        for (int row = 1; row <= ExpDataCount; ++row) {
            if (!RowOff(row)) {
                CurDataRow = row;
                break;
            }
        }
        fraBatchVorgabe->setTitle(QStringLiteral("Specificated value(s) from data point #%1").arg(CurDataRow));
    } else {
        // Row 0 is where the direct-input dialog stores its state.
        CurDataRow = 0;
        fraBatchVorgabe->setTitle(QStringLiteral("Specificated value(s) from direct input"));
    }
}

// The one way in which this window calculates. The batch has to run before the view is shown,
// otherwise the widgets would repeat the previous result.
void frmQCalcOut::calculate(std::string status)
{
    RunCalcBatch(CurDataRow, std::move(status));
    ShowCalcOutView();
}

// Copies CalcOutView into the widgets without calculating. The direct-input dialog relies on this:
// it runs the batch itself and then calls this method on the window.
void frmQCalcOut::ShowCalcOutView()
{
    const ResultView& view = CalcOutView;
    // The models may have changed since the last calculation: the line names those of this one.
    statusZeile->setText(Text(CriticalDataLine()));
    ShowLabel(par1, view.par1);
    ShowLabel(par2, view.par2);
    ShowLabel(lblLphase, view.lblLphase);
    ShowLabel(lblVphase, view.lblVphase);
    ShowLabel(lblGleich, view.lblGleich);
    ShowLabel(co1, view.co1);
    // The view also carries size and weight for this remark, which ShowLabel does not handle.
    QFont remark(QStringLiteral("Arial"));
    remark.setPointSize(view.co1.fontSize);
    remark.setBold(view.co1.bold);
    co1->setFont(remark);
    // The cast holds because buildControls creates txtco2 as a ResultLine; it must stay one, as
    // setPlainText is not part of QLineEdit.
    ShowTextBox(static_cast<ResultLine*>(txtco2), view.txtco2);
    ShowTextBox(Liste, view.Liste);
    fraBatchVorgabe->setVisible(view.fraBatchVorgabe.visible);
    fraCalcErweitert->setVisible(view.fraCalcErweitert.visible);
    fraProtokoll->setVisible(view.fraProtokoll.visible);
    cmdIsoCalc->setVisible(view.cmdIsoCalc.visible);
    cmdInfoSuperCrit->setVisible(view.cmdInfoSuperCrit.visible);
    cmdCEOSDiagnose->setVisible(view.cmdCEOSDiagnose.visible);
    cmdCEOSDiagnose->setEnabled(view.cmdCEOSDiagnose.enabled);
    QPalette diagnosis = cmdCEOSDiagnose->palette();
    // A view without a background takes the window's own button colour, which removes a highlight
    // left by an earlier result.
    diagnosis.setColor(QPalette::Button, ToColour(view.cmdCEOSDiagnose.background, palette().color(QPalette::Button)));
    cmdCEOSDiagnose->setPalette(diagnosis);
    cmdInfoSuperCrit->setEnabled(view.cmdInfoSuperCrit.enabled);
}

// Moves the current row by +1 or -1 and calculates it. At an end of the data set it beeps and
// returns without a calculation, so the report shown stays.
void frmQCalcOut::stepTo(int direction)
{
    // Going backward ends at row 1, because row 0 is the direct input and not part of the data
    // set.
    const int limit = direction > 0 ? ExpDataCount : 1;
    auto beyond = [&] { return direction > 0 ? CurDataRow > limit : CurDataRow < limit; };
    CurDataRow += direction;
    // With five rows and row 5 current, a forward step gives 6, which is beyond the limit: the row
    // goes back to 5.
    if (beyond()) {
        Ui().beep();
        CurDataRow = limit;
        return;
    }
    // One step skips at most one switched-off row.
    if (RowOff(CurDataRow)) {
        // From row 2 with row 3 switched off, a forward step arrives at row 4.
        CurDataRow += direction;
        if (beyond()) {
            Ui().beep();
            CurDataRow = limit;
            return;
        }
    }
    fraBatchVorgabe->setTitle(QStringLiteral("Specificated values from data point %1").arg(CurDataRow));
    calculate("");
}

void frmQCalcOut::cmdVor_Click()
{
    stepTo(+1);
}

void frmQCalcOut::cmdRueck_Click()
{
    stepTo(-1);
}

void frmQCalcOut::chkUHS_Click()
{
    FunctionsRequested = chkUHS->isChecked();
    calculate("");
}

void frmQCalcOut::ResPlus_Click()
{
    // The boxes add 1 and 2 to a base of 1: none ticked gives 1, the first alone 2, the second
    // alone 3, both 4.
    ExtendedOutputMode = 1 + (ResPlus[1]->isChecked() ? 1 : 0) + (ResPlus[2]->isChecked() ? 2 : 0);
    // Extended values can go into a list only for types below 6, with at least one extended option
    // ticked and a target other than "none". optResultPrint_Click applies the same rule when the
    // target changes, so the two must be kept in step.
    chkFuncPrint->setEnabled(CalcType < 6 && ExtendedOutputMode > 1 && !optResultPrint[0]->isChecked());
    calculate("");
}

void frmQCalcOut::optResultPrint_Click(int index)
{
    chkFuncPrint->setEnabled(false);
    // Choosing "none" also removes the tick; a change between printer and file keeps it.
    if (index == 0)
        chkFuncPrint->setChecked(false);
    else if (CalcType < 6)
        chkFuncPrint->setEnabled(ExtendedOutputMode > 1);
}

void frmQCalcOut::chkFuncPrint_Click()
{
    ListWithFunctions = chkFuncPrint->isChecked();
}

// Puts out the list if a target is chosen, then closes this window and those that belong to the
// calculation. A cancelled or failed output returns early, before anything is closed.
void frmQCalcOut::cmdCalc_OK_Click()
{
    ListWithFunctions = false;
    if (!optResultPrint[0]->isChecked()) {
        ListWithFunctions = chkFuncPrint->isChecked();
        // PrintResult and ResultFile only ever set this flag to true, so it has to start as false.
        bool failed = false;
        if (optResultPrint[1]->isChecked()) {
            PrintResult(ListWithFunctions, GlobalCalculation, CalcTitle, failed);
        } else if (optResultPrint[2]->isChecked()) {
            const std::string name = ChooseSaveFile("Save ORVA result-list as ...", "",
                                                    QStringLiteral("Result file (*.LST *.lst)"), QStringLiteral("LST"),
                                                    true);
            if (name.empty())
                return;
            ResultFile(name, ListWithFunctions, GlobalCalculation, CalcTitle, failed);
        }
        // A list that could not be written stays in the open window for another try.
        if (failed)
            return;
        optResultPrint[0]->setChecked(true);
        // setChecked sends no clicked signal, so the handler is called here to untick and disable
        // chkFuncPrint.
        optResultPrint_Click(0);
    }
    // closeEvent runs within this call, so pending records are dealt with before the other windows
    // go. Deletion waits for the event loop, and this method can finish.
    close();
    // Closes the dialog through its closeEvent, not through its own "End calculation", so it does
    // not try to close this window in return.
    UnloadDirectInput();
    Ui().unloadWindow("frmReferenz");
    if (frmKessel* tank = LoadedTankView())
        tank->close();
    Ui().unloadWindow("frmIsoCalc");
    Ui().unloadWindow("frmQXYEdit");
}

void frmQCalcOut::PrintResult(bool withFunctions, bool globalCalculation, const std::string& title, bool& failed)
{
    // The printer object is shared by all calls, so choices made in the dialog carry over to the
    // next print; the number of copies is the exception and starts at 1 each time.
    QPrinter& printer = ResultListPrinter();
    printer.setCopyCount(1);
    QPrintDialog dialog(&printer, this);
    // The list is printed as a whole, so the dialog offers neither a selection nor a page range.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) {
        // A cancelled dialog counts as a failure, which makes cmdCalc_OK_Click keep the window
        // open.
        failed = true;
        return;
    }
    if (!PrintResultList(printer, CurrentResultList(title, withFunctions, globalCalculation)))
        failed = true;
}

void frmQCalcOut::ResultFile(std::string fileName, bool withFunctions, bool globalCalculation,
                             const std::string& title, bool& failed)
{
    if (!WriteResultFile(fileName, CurrentResultList(title, withFunctions, globalCalculation)))
        failed = true;
}

void frmQCalcOut::cmdIsoCalc_Click()
{
    // Checked again at the click, because the boxes of an open input dialog may have changed since
    // Form_Activate enabled the button.
    if (IsoCalculatorInputMissing()) {
        Ui().message("not yet a T|p value available!", "Execution not possible", MsgIcon::Critical);
        return;
    }
    ShowIsoCalculator();
}

void frmQCalcOut::cmdCEOSDiagnose_Click()
{
    ShowCeosDiagnosis();
}

void frmQCalcOut::cmdInfoSuperCrit_Click()
{
    TogglePictureSuperCrit(this);
}

void frmQCalcOut::cmdShowManuInput_Click()
{
    ShowPointEditor();
}

void frmQCalcOut::cmdProtokoll_Click()
{
    AddProtocolRecord();
    // Marks a record as waiting: closeEvent looks at this button to decide whether the record file
    // must be closed first.
    cmdOpenNew->setEnabled(true);
}

void frmQCalcOut::cmdOpenNew_Click()
{
    // On false the button stays enabled, so the record still counts as pending.
    if (!CloseRecordFile())
        return;
    cmdOpenNew->setEnabled(false);
    lblProtText2->setText(Text(RecordFileName));
}

// Enables the iso calculator for type 8 when row 0 has a temperature and a pressure. One product
// tests both: 300 * 0 gives 0 and keeps the button off. The test for an empty ExpData comes first,
// since row 0 may not exist.
void frmQCalcOut::Form_Activate()
{
    const bool rowZeroGiven = !ExpData.empty() && ExpData[0].T * ExpData[0].P > 0;
    cmdIsoCalc->setEnabled(CalcType == 8 && rowZeroGiven);
}

bool frmQCalcOut::event(QEvent* event)
{
    // Row 0 may have been changed in the input dialog while this window was in the background, so
    // the button is judged anew at each activation. The event still goes on to QWidget for its
    // normal handling.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void frmQCalcOut::closeEvent(QCloseEvent* event)
{
    // Pending records reach the file before the window goes.
    if (cmdOpenNew->isEnabled())
        cmdOpenNew_Click();
    // The position is stored while the window is still registered and has its geometry.
    StoreWindowPosition(this, Instance.key());
    Ui().unloadWindow("frmPictureSuperCrit");
    // Deletion follows only later; giving up the registration now keeps LoadedResultWindow from
    // returning a window that is closing.
    Instance.unload(this);
    event->accept();
}

// Form_Load runs only when a window is constructed. A caller with a new result therefore calls
// ShowCalcOutView on the returned window, so that one already open shows it as well.
frmQCalcOut& ShowResultWindow()
{
    return Instance.showWorking([] { return new frmQCalcOut(); });
}

frmQCalcOut* LoadedResultWindow()
{
    return Instance.get();
}

QPrinter& ResultListPrinter()
{
    // Created at the first call, when the Qt application is already running, and kept until the
    // program ends.
    static QPrinter printer;
    return printer;
}

// An open input dialog takes precedence over row 0, since its boxes may hold values that have not
// been calculated yet. For a direct calculation, boxes 0 and 1 are T and p.
bool IsoCalculatorInputMissing()
{
    if (const frmParinput* dialog = LoadedDirectInput()) {
        auto zero = [](const QLineEdit* box) { return box->text().trimmed() == QStringLiteral("0"); };
        return zero(dialog->par[0]) || zero(dialog->par[1]);
    }
    return ExpData.empty() || ExpData[0].T == 0 || ExpData[0].P == 0;
}
