/*
 * Turns the choices in the model window into the program-wide model settings (EosNo, VpEqNo,
 * DhvMethod, WatsonExponent, CpIdForm, GlobalConcept) and applies them. Lists are filled from name
 * tables by code, and each list handler finds the code again by looking up the text shown, so
 * preselecting an entry and running its handler has the same effect on the setting as a user's
 * choice. The equation of state leads: it sets VirialMode, may switch the concept and adds or
 * removes the last enthalpy entry, so its list is filled before the enthalpy list and the Watson
 * box comes after both. Applying goes through cmdOKModell_Click, and one choice can reach it more
 * than once. The free functions at the end show, rebuild or unload the single window instance.
 */
#include "substance/frmQModell.h"

#include "common/ScreenFit.h"
#include "engine/EosConstants.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"
#include "substance/ModelApply.h"
#include "substance/ModelSelection.h"
#include "substance/ModelWindowServices.h"
#include "substance/SubstanceChoice.h"
#include "common/WindowInstance.h"
#include "common/WindowPlacement.h"
#include "substance/frmBParInput.h"
#include "substance/frmQStoffWahl.h"

#include <algorithm>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

const QString WindowName = QStringLiteral("frmQModell");
// Must stay below WindowName: objects of one source file are initialised in order of definition,
// and this one takes the name in its constructor.
WindowInstance<frmQModell> Instance(WindowName);

constexpr int WindowWidthTwips = 7536;
// Both method numbers are codes that index DhvMethodNames, not positions in the list on screen.
// The editor pages below are 0-based tab numbers.
constexpr int DhvMethodCeos = 7;
constexpr int DhvMethodWatson = 4;
constexpr int EditorPageVaporPressure = 1;
constexpr int EditorPageIdealGasCp = 2;

const QColor ChosenConceptColor(0, 128, 0);
const QColor MarkerColor(0, 180, 0);

// Each code is used directly as an index into names, so it must lie in 0..N-1. The entries carry
// trimmed names, and the handlers later search for exactly this text.
template <std::size_t N>
void FillList(QComboBox* list, const std::vector<int>& codes, const std::array<std::string, N>& names)
{
    const QSignalBlocker block(list);
    list->clear();
    for (int code : codes)
        list->addItem(QString::fromStdString(TrimmedModelName(names[code])));
}

std::string CurrentText(const QComboBox* list)
{
    return list->currentText().toStdString();
}

// Trimmed the same way as in FillList, so that it compares equal to the text of the list entry.
QString MethodCeosName()
{
    return QString::fromStdString(TrimmedModelName(DhvMethodNames[DhvMethodCeos]));
}

} // namespace

// The controls must exist before Form_load, which writes to them and runs their handlers.
// Construction therefore already changes and applies the model settings.
frmQModell::frmQModell(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(WindowName);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("  Selection of Models "));
    buildControls();
    RegisterWorkingWindow(WindowName, this);
    Form_load();
}

// Also clears the instance when the window is deleted without a close event.
frmQModell::~frmQModell()
{
    Instance.unload(this);
}

void frmQModell::buildControls()
{
    // The widgets are created with the window as parent; adding them to this layout moves them to
    // the widget that ScrollingContents returns.
    auto* layout = new QVBoxLayout(ScrollingContents(this));

    auto* R1 = new QGroupBox(QStringLiteral("Vapor pressure p(LV) or boiling temperature T(LV)"), this);
    R1->setObjectName(QStringLiteral("R1"));
    auto* conceptGrid = new QGridLayout(R1);
    const char* conceptCaptions[2] = {"GLOBAL concept:  cubic equation of state (CEOS)",
                                      "PARTIAL concept:  equation for vapor pressure (EVP)"};
    auto* concepts = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        PriorOpt[i] = new QRadioButton(QString::fromLatin1(conceptCaptions[i]), R1);
        PriorOpt[i]->setObjectName(QStringLiteral("PriorOpt%1").arg(i));
        concepts->addButton(PriorOpt[i], i);
        // clicked comes only from the user or from click(), not from setChecked, so selectConcept
        // has to call the handler itself.
        connect(PriorOpt[i], &QRadioButton::clicked, this, [this, i](bool checked) {
            if (checked)
                PriorOpt_Click(i);
        });
    }
    // txtFlag(1) marks GLOBAL, txtFlag(0) PARTIAL.
    for (int i = 0; i < 2; ++i) {
        txtFlag[i] = new QLabel(QString(QChar(0x2022)), R1);
        txtFlag[i]->setObjectName(QStringLiteral("txtFlag%1").arg(i));
        QFont font = txtFlag[i]->font();
        font.setPointSize(16);
        txtFlag[i]->setFont(font);
        QPalette palette = txtFlag[i]->palette();
        palette.setColor(QPalette::WindowText, MarkerColor);
        txtFlag[i]->setPalette(palette);
    }
    conceptGrid->addWidget(txtFlag[1], 0, 0);
    conceptGrid->addWidget(PriorOpt[0], 0, 1);
    conceptGrid->addWidget(txtFlag[0], 1, 0);
    conceptGrid->addWidget(PriorOpt[1], 1, 1);
    PriorHilfe = new QPushButton(QStringLiteral("Hilfe"), R1);
    conceptGrid->addWidget(PriorHilfe, 0, 2, 2, 1);
    layout->addWidget(R1);

    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    int row = 0;
    // Takes two grid rows from the shared counter: the caption on one, the list and its help
    // button on the next. The order of the calls is thus the order on screen; the first three
    // lists fill rows 0 to 5 and the Watson box lands on row 6.
    auto addList = [&](const char* caption, QComboBox*& list, const char* name, QPushButton*& help) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), this), row++, 0, 1, 2);
        list = new QComboBox(this);
        list->setObjectName(QString::fromLatin1(name));
        help = new QPushButton(QStringLiteral("Hilfe"), this);
        grid->addWidget(list, row, 0);
        grid->addWidget(help, row++, 1);
    };
    addList("Equation of State (EOS)        Fu(T, p, V) = 0", EOSKombi, "EOSKombi", EOSHilfe);
    addList("Vapor pressure equation (EVP)  p(LV) = Fu(T)", pKombi, "pKombi", pHilfe);
    addList("Enthalpy of vaporization  delta(LV)h = Fu(T)", HLVKombi, "HLVKombi", HLVHilfe);

    Bz1 = new QLabel(QStringLiteral("WATSON-exponent:"), this);
    WatsonKombi = new QComboBox(this);
    WatsonKombi->setObjectName(QStringLiteral("WatsonKombi"));
    // Editable, so that an exponent outside the suggestions can be typed; NoInsert keeps typed
    // values out of the suggestion list.
    WatsonKombi->setEditable(true);
    WatsonKombi->setInsertPolicy(QComboBox::NoInsert);
    grid->addWidget(Bz1, row, 0);
    grid->addWidget(WatsonKombi, row++, 1);

    grid->addWidget(new QLabel(QStringLiteral("L Density    rho(L) = Fu(T)"), this), row++, 0, 1, 2);
    Rx1 = new QLabel(QStringLiteral("No parameters available"), this);
    Rx1->setObjectName(QStringLiteral("Rx1"));
    Rx2 = new QLabel(QStringLiteral("TLo ... THi"), this);
    Rx2->setObjectName(QStringLiteral("Rx2"));
    RhoLHilfe = new QPushButton(QStringLiteral("Hilfe"), this);
    grid->addWidget(Rx1, row, 0);
    grid->addWidget(RhoLHilfe, row++, 1);
    grid->addWidget(Rx2, row++, 0);

    addList("Ideal gas heat capacity  cp(IdGas) = Fu(T)", cpKombi, "cpKombi", cpHilfe);
    grid->addWidget(new QLabel(QStringLiteral("calculated using ..."), this), row++, 0);

    auto* buttons = new QHBoxLayout();
    layout->addLayout(buttons);
    buttons->addWidget(new QLabel(QStringLiteral("<F1> Hilfe"), this));
    cmdEditDatenBank = new QPushButton(QStringLiteral("Database Editor\nList of synonyms"), this);
    cmdEditDatenBank->setObjectName(QStringLiteral("cmdEditDatenBank"));
    cmdEsc = new QPushButton(QStringLiteral("Cancel <Esc>"), this);
    cmdEsc->setObjectName(QStringLiteral("cmdEsc"));
    cmdEsc->setToolTip(QStringLiteral(" this window - as the switching center of ORVA - should always remain open "));
    cmdOKModell = new QPushButton(this);
    cmdOKModell->setObjectName(QStringLiteral("cmdOKModell"));
    cmdOKModell->setVisible(false);
    buttons->addWidget(cmdEditDatenBank);
    buttons->addWidget(cmdEsc);

    // activated is emitted for user choices only. A preselection calls EOSKombi_Click directly and
    // so leaves ChosenEosNo alone, which AktualisiereEOSKombi relies on.
    connect(EOSKombi, &QComboBox::activated, this, [this] {
        const EosFailureToldOnce once; // the choice may apply twice
        ChosenEosNo = -1;              // the user's own choice ends any stand-in
        EOSKombi_Click();
    });
    connect(pKombi, &QComboBox::activated, this, [this] { pkombi_click(); });
    connect(HLVKombi, &QComboBox::activated, this, [this] { HLVKombi_Click(); });
    connect(cpKombi, &QComboBox::activated, this, [this] { cpKombi_Click(); });
    // Unlike activated, this signal also fires when the program changes the text, which is why
    // fillWatsonBox blocks signals while it refills the box.
    connect(WatsonKombi, &QComboBox::editTextChanged, this, [this] { WatsonKombi_Change(); });
    connect(WatsonKombi, &QComboBox::activated, this, [this] { WatsonKombi_Change(); });
    connect(cmdOKModell, &QPushButton::clicked, this, [this] { cmdOKModell_Click(); });
    connect(cmdEsc, &QPushButton::clicked, this, [this] { cmdEsc_Click(); });
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { cmdEsc_Click(); });
    connect(cmdEditDatenBank, &QPushButton::clicked, this, [] {
        if (ModelServices.showSubstanceEditor)
            ModelServices.showSubstanceEditor();
    });
    // The help handlers read the model number at the moment of the click, so the page follows the
    // current choice.
    connect(EOSHilfe, &QPushButton::clicked, this, [] { ShowHelpContext(EosHelpContext(EosNo)); });
    connect(pHilfe, &QPushButton::clicked, this, [] { ShowHelpContext(VpEqHelpContext(VpEqNo)); });
    connect(HLVHilfe, &QPushButton::clicked, this, [] { ShowHelpContext(DhvHelpContext(DhvMethod)); });
    connect(RhoLHilfe, &QPushButton::clicked, this, [] { ShowHelpContext(RhoLHelpContext); });
    connect(cpHilfe, &QPushButton::clicked, this, [] { ShowHelpContext(CpHelpContext); });
    connect(PriorHilfe, &QPushButton::clicked, this, [] { ShowHelpContext(ConceptHelpContext); });
}

// Database positions are 1-based and list entries 0-based: CurSubstIndex 7 selects entry 6. With
// CurSubstIndex 0 neither the substance list nor SelIndex is touched.
void frmQModell::Form_load()
{
    // Keeps the preselection of equation 10 from opening the parameter input window while this
    // window is being built.
    IsLoading = true;

    // The substance choice opens on the loaded substance, also after a project was loaded.
    if (frmQStoffWahl* choice = LoadedSubstanceChoice(); choice && CurSubstIndex > 0)
        choice->selectListEntry(CurSubstIndex - 1);
    else if (CurSubstIndex > 0)
        SelIndex = CurSubstIndex;

    showConceptMarkers();
    setWindowTitle(QString::fromStdString(" Calculation Models for " + CurSubstance.Name));
    pKombi->setVisible(true);
    showLiquidDensityState();

    if (VirialMode)
        selectConcept(1);
    // After the virial case option 1 is already checked and GlobalConcept is false, so this call
    // returns at once. Otherwise neither option is checked in a new window, and the call runs the
    // handler once.
    selectConcept(GlobalConcept ? 0 : 1);

    // The order matters from here on: the equation of state settles VirialMode, which decides the
    // enthalpy methods offered, and the enthalpy choice settles DhvMethod, which decides whether
    // the Watson box shows.
    AktualisierepKombi();
    AktualisiereEOSKombi();
    AktualisiereHLVKombi();
    fillWatsonBox();
    fillCpList();
    // Never narrower than its contents: the fonts here are wider than the design assumed.
    resize(std::max(TwipsToPixels(WindowWidthTwips, this), sizeHint().width()), sizeHint().height());
    IsLoading = false;
}

void frmQModell::showConceptMarkers()
{
    const int chosen = GlobalConcept ? 0 : 1;
    txtFlag[0]->setVisible(!GlobalConcept);
    txtFlag[1]->setVisible(GlobalConcept);
    for (int i = 0; i < 2; ++i) {
        QPalette palette = PriorOpt[i]->palette();
        palette.setColor(QPalette::WindowText, i == chosen ? ChosenConceptColor : QColor(Qt::black));
        // Both palette roles are set so that the caption takes the colour whichever of them the
        // widget style draws with.
        palette.setColor(QPalette::ButtonText, i == chosen ? ChosenConceptColor : QColor(Qt::black));
        PriorOpt[i]->setPalette(palette);
        QFont font = PriorOpt[i]->font();
        font.setBold(i == chosen);
        PriorOpt[i]->setFont(font);
    }
}

void frmQModell::showLiquidDensityState()
{
    const RhoLBlock& rhoL = CurSubstance.RhoL;
    // A lower temperature limit of practically zero serves as the mark for missing density
    // parameters.
    if (rhoL.TLo > 1e-6) {
        Rx1->setText(QStringLiteral("Parameters available from database"));
        Rx2->setText(QString::fromStdString("validity T/K = " + Str(rhoL.TLo) + " ..." + Str(rhoL.THi) + " K"));
    } else {
        Rx1->setText(QStringLiteral("Parameters not available"));
        Rx2->clear();
    }
}

// An option that is already checked does not run its handler. Callers that need the settings
// applied in any case must press the apply button themselves, as EOSKombi_Click does at its end.
void frmQModell::selectConcept(int index)
{
    if (PriorOpt[index]->isChecked())
        return;
    {
        const QSignalBlocker block(PriorOpt[index]);
        PriorOpt[index]->setChecked(true);
    }
    PriorOpt_Click(index);
}

// setCurrentIndex does not emit activated, so the handler is called explicitly, and exactly once.
// It reads the list's current text, hence the position must be set first.
void frmQModell::preselect(QComboBox* list, int position, void (frmQModell::*handler)())
{
    {
        const QSignalBlocker block(list);
        list->setCurrentIndex(position);
    }
    (this->*handler)();
}

void frmQModell::AktualisierepKombi()
{
    const std::vector<int> codes = OfferedVpEqCodes(CurSubstance);
    FillList(pKombi, codes, VpEqNames);
    preselect(pKombi, PreselectedPosition(codes, VpEqNo), &frmQModell::pkombi_click);
}

// Keeps the user's wish apart from the equation in use. If 5 was chosen but the substance does not
// allow it, EosNo becomes 0 and ChosenEosNo 5; at the next rebuild 5 is wanted again, and when it
// is offered, EosNo returns to 5 and ChosenEosNo to -1.
void frmQModell::AktualisiereEOSKombi()
{
    const bool noneChosenYet = EosNo == -1;
    if (noneChosenYet) {
        EosNo = DefaultEosNo(CurSubstance);
        ChosenEosNo = -1;
    }
    // While the ideal gas stands in for the chosen equation, the chosen one is wanted back.
    const int wanted = ChosenEosNo >= 0 && EosNo == 0 ? ChosenEosNo : EosNo;
    const std::vector<int> codes = OfferedEosCodes(CurSubstance);
    FillList(EOSKombi, codes, EosNames);
    preselect(EOSKombi, PreselectedPosition(codes, wanted), &frmQModell::EOSKombi_Click);
    // EOSKombi_Click has just written the equation actually selected to EosNo, so a difference
    // means the wanted one could not be had. The warning appears only when ChosenEosNo does not
    // yet hold that wish, so further rebuilds with the same wish stay silent.
    const bool standsIn = EosNo != wanted;
    if (standsIn && ChosenEosNo != wanted && !noneChosenYet)
        Ui().message(EosStandInText(wanted, CurSubstance.Name), "WARNING", MsgIcon::Exclamation);
    ChosenEosNo = standsIn ? wanted : -1;
}

void frmQModell::AktualisiereHLVKombi()
{
    const std::vector<int> codes = OfferedDhvMethods(CurSubstance, VirialMode);
    // Without a database equation the method that needs it cannot stay chosen.
    if (DhvMethod == 1 && codes.front() != 1)
        DhvMethod = 0;
    FillList(HLVKombi, codes, DhvMethodNames);
    preselect(HLVKombi, PreselectedPosition(codes, DhvMethod), &frmQModell::HLVKombi_Click);
}

void frmQModell::fillWatsonBox()
{
    const bool watson = DhvMethod == DhvMethodWatson;
    WatsonKombi->setVisible(watson);
    Bz1->setVisible(watson);
    {
        const QSignalBlocker block(WatsonKombi);
        WatsonKombi->clear();
        for (const std::string& suggestion : WatsonSuggestions(CurSubstance))
            WatsonKombi->addItem(QString::fromStdString(suggestion));
        // A stored exponent below 1e-6 counts as not set; the first suggestion then becomes the
        // text, and the call of WatsonKombi_Change below stores it as the exponent.
        if (WatsonExponent >= 1e-6)
            WatsonKombi->setEditText(QString::fromStdString(WatsonExponentText(WatsonExponent)));
        else
            WatsonKombi->setCurrentIndex(0);
    }
    WatsonKombi_Change();
}

void frmQModell::fillCpList()
{
    const bool polynomial = CpAvailable[0];
    const bool sinhCosh = CpAvailable[1];
    FillList(cpKombi, OfferedCpIdForms(polynomial, sinhCosh), CpIdFormNames);
    // The stored form is corrected to the available data before a position is derived from it.
    // Form 2 stands at position 1 only when the polynomial is offered before it; in the other
    // cases position 0 is taken.
    CpIdForm = CorrectedCpIdForm(CpIdForm, polynomial, sinhCosh);
    preselect(cpKombi, CpIdForm == 2 && polynomial ? 1 : 0, &frmQModell::cpKombi_Click);
}

bool frmQModell::cmdOKModell_Click()
{
    return ApplyModelChoice();
}

// VpEqNo is cleared first, so a text that matches no name, or the entry with code 0, leaves no
// equation chosen. VpEqCode is derived from VpEqNo and must be renewed with it, before the editor
// is shown anew and the choice is applied.
void frmQModell::pkombi_click()
{
    VpEqNo = 0;
    const int code = CodeOfModelName(VpEqNames, CurrentText(pKombi));
    if (code > 0)
        VpEqNo = code;
    VpEqCode = VpEqCodeOf(VpEqNo);
    if (Ui().isWindowLoaded("frmQBankEdit") && ModelServices.reshowSubstanceEditor)
        ModelServices.reshowSubstanceEditor(EditorPageVaporPressure);
    cmdOKModell_Click();
}

// Does not press the apply button; the new form is applied with the next press, for instance when
// the window is left with Esc.
void frmQModell::cpKombi_Click()
{
    const int code = CodeOfModelName(CpIdFormNames, CurrentText(cpKombi));
    if (code >= 0)
        CpIdForm = code;
    if (Ui().isWindowLoaded("frmQBankEdit") && ModelServices.reshowSubstanceEditor)
        ModelServices.reshowSubstanceEditor(EditorPageIdealGasCp);
}

// Like cpKombi_Click it only stores the choice and does not apply it.
void frmQModell::HLVKombi_Click()
{
    // "none" (code 0) is not searched: it leaves the method as it was.
    const int code = CodeOfModelName(DhvMethodNames, CurrentText(HLVKombi), 1);
    if (code > 0)
        DhvMethod = code;
    const bool watson = DhvMethod == DhvMethodWatson;
    WatsonKombi->setVisible(watson);
    Bz1->setVisible(watson);
}

void frmQModell::WatsonKombi_Change()
{
    // Runs on every change of the text, so the exponent also follows half-typed input.
    WatsonExponent = WatsonExponentOfText(WatsonKombi->currentText().toStdString());
}

void frmQModell::PriorOpt_Click(int index)
{
    GlobalConcept = index == 0;
    cmdOKModell_Click();
    // Comes after applying, so the markers show the concept as it stands then.
    showConceptMarkers();
}

void frmQModell::EOSKombi_Click()
{
    // Both values are taken before the branches below change VirialMode and the enthalpy list.
    // While the window is being built the enthalpy list is still empty, and the count of 0 skips
    // the changes to it.
    const bool wasVirial = VirialMode;
    const int enthalpyEntries = HLVKombi->count();

    const int code = CodeOfModelName(EosNames, CurrentText(EOSKombi));
    if (code >= 0) {
        EosNo = code;
        if (IsCubicEos(code)) {
            VirialMode = false;
            // Only the step from a non-cubic to a cubic equation switches to GLOBAL. Going from
            // one cubic equation to another keeps the concept the user has set.
            if (wasVirial) {
                GlobalConcept = true;
                selectConcept(0);
            }
            // The method that uses the cubic equation is kept as the last entry, so comparing that
            // one entry tells whether it is present and prevents a duplicate.
            if (enthalpyEntries > 0 && HLVKombi->itemText(enthalpyEntries - 1) != MethodCeosName()) {
                const QSignalBlocker block(HLVKombi);
                HLVKombi->addItem(MethodCeosName());
            }
        } else {
            VirialMode = true;
            GlobalConcept = false;
            selectConcept(1);
            if (enthalpyEntries > 0 && HLVKombi->itemText(enthalpyEntries - 1) == MethodCeosName()) {
                {
                    const QSignalBlocker block(HLVKombi);
                    HLVKombi->removeItem(enthalpyEntries - 1);
                }
                // The first entry is selected whichever method was selected before, and its
                // handler brings the Watson box in line.
                preselect(HLVKombi, 0, &frmQModell::HLVKombi_Click);
            }
        }
    }
    // Matters when the text matched no name and VirialMode kept its value; after the non-cubic
    // branch option 1 is already checked and nothing happens.
    if (VirialMode)
        selectConcept(1);
    // Needed even after selectConcept, which applies nothing when the option was already checked.
    cmdOKModell_Click();

    if (ModelServices.refreshCurveParameterBox)
        ModelServices.refreshCurveParameterBox();
    if (EosNo == 10 && !IsLoading)
        ShowBParInput();
}

void frmQModell::storePosition()
{
    StoreWindowPosition(this, WindowName.toStdString());
}

// Hides the window instead of closing it, so LoadedModelWindow still returns it and its lists keep
// their state. The press of the apply button also brings in enthalpy, Watson and heat-capacity
// choices, whose handlers do not apply by themselves.
void frmQModell::cmdEsc_Click()
{
    storePosition();
    hide();
    cmdOKModell_Click();
}

void frmQModell::closeEvent(QCloseEvent* event)
{
    storePosition();
    event->accept();
    // Clears the instance at once, because WA_DeleteOnClose destroys the window only later, from
    // the event loop.
    Instance.unload(this);
}

frmQModell* LoadedModelWindow()
{
    return Instance.get();
}

frmQModell& ShowModelWindow()
{
    return Instance.showWorkingAtStoredPlace([] { return new frmQModell(); });
}

void UnloadModelWindow()
{
    if (frmQModell* window = Instance.get()) {
        window->close();
        // close() stores the position but merely schedules the deletion. Deleting here removes the
        // old window before a new one is built, and Qt drops the scheduled deletion along with the
        // object.
        delete window;
    }
}

namespace {

void ShowAndApply(bool rebuild)
{
    const EosFailureToldOnce once; // building the window applies once for each preselection
    if (rebuild)
        UnloadModelWindow();
    // The last press is needed although building has applied already: the enthalpy, Watson and
    // heat-capacity handlers run after the last apply of the building and do not apply themselves.
    ShowModelWindow().cmdOKModell_Click();
}

} // namespace

void ShowModelWindowAndApply(bool rebuild)
{
    if (rebuild)
        ChosenEosNo = -1; // the equation of state loaded is the one chosen
    ShowAndApply(rebuild);
}

// Leaves ChosenEosNo as it is, so an equation that the previous substance did not allow is tried
// again for the new one.
void ShowModelWindowForNewSubstance()
{
    ShowAndApply(true);
}
