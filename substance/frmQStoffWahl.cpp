/*
 * Runs the window in which a substance of the open database is picked and confirmed. The list, the
 * number box and the name box are three ways to set SelIndex, a one-based index held outside the
 * class, and each of them updates the other two. Moving the list row runs StoffListe_Click, which
 * reads the record and fills the boxes; a typed number moves the row, and Enter in the name box
 * starts FindSubstance, which works back through the SubstanceChoiceControls methods.
 * StoffOK_Click searches once more, has the substance accepted, hides the window and opens the
 * model window. Form_Load needs the controls that buildControls creates.
 */
#include "substance/frmQStoffWahl.h"

#include "common/HelpContext.h"
#include "common/ScreenFit.h"
#include "engine/DatabaseIndex.h"
#include "engine/ProgramData.h"
#include "engine/UserInterface.h"
#include "common/FilePaths.h"
#include "substance/ModelWindowServices.h"
#include "substance/SubstanceChoice.h"
#include "substance/SubstanceDatabase.h"
#include "substance/SynonymList.h"
#include "common/WindowInstance.h"
#include "common/WindowPlacement.h"
#include "substance/frmQModell.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString WindowName = QStringLiteral("frmQStoffWahl");
// Constructed from WindowName, so it has to stay below it: objects of one source file are
// initialised in the order of their definitions.
WindowInstance<frmQStoffWahl> Instance(WindowName);

constexpr int WidthTwips = 8772;
constexpr int WideWidthTwips = 12000; // version-7 databases show the structure text
constexpr int HeightTwips = 9200;
constexpr int MinimumWidthTwips = 7900;
constexpr int HelpContext = 13030;
constexpr int ToolbarDatabaseEditor = 28;

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Cuts spaces at both ends but leaves tabs and line ends. For "  ab " the first other character is
// at 2 and the last at 3, so two characters are kept; a blank or empty text gives an empty string.
std::string Trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Qt reports the main Return key and the Enter key of the number pad as different keys.
bool IsEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

frmQStoffWahl::frmQStoffWahl(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(WindowName);
    SetHelpContext(this, HelpContext);
    // Closing also deletes the object, so a pointer to the window must not be used after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    RegisterWorkingWindow(WindowName, this);
    Form_Load();
}

frmQStoffWahl::~frmQStoffWahl()
{
    // Covers a window that is destroyed without having been closed; after a normal close this is
    // the second unload for the same window.
    Instance.unload(this);
}

void frmQStoffWahl::buildControls()
{
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* layout = new QVBoxLayout(ScrollingContents(this));

    auto* Label6 = new QLabel(QStringLiteral(" ser. #     Formula                  Name of substance"), this);
    Label6->setFont(fixed);
    layout->addWidget(Label6);
    StoffListe = new QListWidget(this);
    StoffListe->setObjectName(QStringLiteral("StoffListe"));
    StoffListe->setFont(fixed);
    layout->addWidget(StoffListe, 1);

    tex4 = new QLineEdit(this);
    tex4->setObjectName(QStringLiteral("tex4"));
    tex4->setReadOnly(true);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    layout->addWidget(tex4);
    layout->addWidget(Text2);

    auto* fraUnten = new QWidget(this);
    fraUnten->setObjectName(QStringLiteral("fraUnten"));
    auto* grid = new QGridLayout(fraUnten);
    grid->addWidget(new QLabel(QStringLiteral("Input Name of substance/CASRN:"), fraUnten), 0, 0);
    NameCombo = new QComboBox(fraUnten);
    NameCombo->setObjectName(QStringLiteral("NameCombo"));
    NameCombo->setEditable(true);
    // Without this the combo box would add the typed text itself on Enter; the history is filled
    // by addToHistory instead.
    NameCombo->setInsertPolicy(QComboBox::NoInsert);
    grid->addWidget(NameCombo, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("KVT-Syst. No:"), fraUnten), 0, 1);
    Text1 = new QLineEdit(fraUnten);
    Text1->setObjectName(QStringLiteral("Text1"));
    grid->addWidget(Text1, 1, 1);
    StoffOK = new QPushButton(fraUnten);
    StoffOK->setObjectName(QStringLiteral("StoffOK"));
    grid->addWidget(StoffOK, 0, 2, 2, 1);
    layout->addWidget(fraUnten);

    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    layout->addWidget(Label1);

    auto* dbRow = new QHBoxLayout();
    dbRow->addWidget(new QLabel(QStringLiteral(" Database loaded: "), this));
    txtDatenbank = new QLineEdit(this);
    txtDatenbank->setObjectName(QStringLiteral("txtDatenbank"));
    txtDatenbank->setReadOnly(true);
    dbRow->addWidget(txtDatenbank, 1);
    layout->addLayout(dbRow);

    auto* buttons = new QHBoxLayout();
    cmdSynonyme = new QPushButton(QStringLiteral("List of synonyms for this substance"), this);
    ESC = new QPushButton(QStringLiteral("Cancel <Esc>"), this);
    Hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    buttons->addWidget(cmdSynonyme);
    buttons->addWidget(ESC);
    buttons->addWidget(Hilfe);
    layout->addLayout(buttons);

    // Fires for mouse, keyboard and selectListEntry alike. Row -1 means that no row is current, as
    // after clearing the list, and there is no record to show for it.
    connect(StoffListe, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            StoffListe_Click();
    });
    connect(StoffListe, &QListWidget::itemDoubleClicked, this, [this] { StoffOK_Click(); });
    // textChanged also fires when the program writes the box, so a number set by StoffListe_Click
    // or setNumberText runs the look-up too.
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(StoffOK, &QPushButton::clicked, this, [this] { StoffOK_Click(); });
    connect(cmdSynonyme, &QPushButton::clicked, this, [this] { cmdSynonyme_Click(); });
    connect(ESC, &QPushButton::clicked, this, &QWidget::close);
    connect(Hilfe, &QPushButton::clicked, this, [] { ShowHelpContext(HelpContext); });
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { close(); });
    // The filter sees Enter and the arriving focus before the widgets handle them themselves.
    StoffListe->installEventFilter(this);
    Text1->installEventFilter(this);
    // The combo box, not its line edit, has the focus and receives the keys.
    NameCombo->installEventFilter(this);

    setMinimumWidth(TwipsToPixels(MinimumWidthTwips, this));
}

// With a database version other than 6 or 7 the window gets its title and a message, and the list
// stays empty.
void frmQStoffWahl::Form_Load()
{
    resize(TwipsToPixels(DbVersion == 7 ? WideWidthTwips : WidthTwips, this), TwipsToPixels(HeightTwips, this));
    if (DbVersion != 6 && DbVersion != 7) {
        setWindowTitle(Q(SubstanceChoiceCaption()));
        Ui().message("A database must be selected before choosing a substance. \r\n"
                     "=> via icon \"New project\" or via Men\xC3\xBCpunkt \"Daten\" or via menue item \"Data\"",
                     "Execution not possible", MsgIcon::Critical);
        return;
    }
    StoffOK->setText(QStringLiteral("Load data\r\n Continue >").replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Label1->setText(QStringLiteral("confirm with <Enter> key; pressing <Enter> again leads directly to the \"Models\" window"));
    showDatabase(FileNameOfPath(DbVersion == 7 ? DbFileQ07 : DbFileQ06));
    NameCombo->setFocus();
}

// Refills the list, then restores a selection. The boxes are written last, because selecting a row
// overwrites them.
void frmQStoffWahl::showDatabase(const std::string& fileName)
{
    setWindowTitle(Q(SubstanceChoiceCaption()));
    txtDatenbank->setText(Q(fileName));
    {
        // Keeps row changes during the refill away from StoffListe_Click. The block ends before
        // the selection below, which needs the signal to fill the preview.
        const QSignalBlocker block(StoffListe);
        StoffListe->clear();
        for (int i = 1; i <= SubstCount; ++i)
            StoffListe->addItem(Q(SubstanceListEntry(i)));
    }
    // The indices count from 1 and the rows from 0, so CurSubstIndex 5 selects row 4. The first
    // row is taken when SelIndex is 0.
    if (SelIndex > 0) {
        if (CurSubstIndex > 0)
            selectListEntry(CurSubstIndex - 1);
    } else if (StoffListe->count() > 0) {
        selectListEntry(0);
    }
    // SelIndex can stem from a larger database, so it is checked against SubstCount before it
    // indexes the arrays. A changed number also runs Text1_Change, which moves the list to the
    // entry found.
    if (SelIndex > 0 && SelIndex <= SubstCount) {
        NameCombo->setEditText(Q(PrimaryName(SubstNames[SelIndex])));
        Text1->setText(QString::number(SubstNumbers[SelIndex]));
    }
}

int frmQStoffWahl::selectedListEntry()
{
    return StoffListe->currentRow();
}

// An entry outside the list is ignored, which also covers an empty list.
void frmQStoffWahl::selectListEntry(int entry)
{
    if (entry < 0 || entry >= StoffListe->count())
        return;
    // Qt emits no row change for a row that is already current, so the handler has to be called
    // directly.
    if (StoffListe->currentRow() == entry)
        StoffListe_Click(); // choosing the entry again still runs its handling
    else
        StoffListe->setCurrentRow(entry);
}

void frmQStoffWahl::setNumberText(const std::string& text)
{
    Text1->setText(Q(text));
}

// Changes the text alone; a search starts with Enter or StoffOK.
void frmQStoffWahl::setNameText(const std::string& text)
{
    NameCombo->setEditText(Q(text));
}

// Takes over the current row as the selection: row 0 becomes SelIndex 1. It also refreshes the
// preview, the name and the number.
void frmQStoffWahl::StoffListe_Click()
{
    SelIndex = StoffListe->currentRow() + 1;

    SubstanceFileRecord record;
    if (ReadOpenDatabaseRecord(SelIndex, record)) {
        selectedCas_ = record.CasNo;
        if (DbVersion == 7) {
            tex4->setText(Q("CAS-RN:   " + record.CasNo));
            Text2->setText(Q("structure:" + Trimmed(record.Structure)));
        } else {
            tex4->setText(Q(" CAS-RN: " + Trimmed(record.CasNo)));
            Text2->clear();
        }
    }
    NameCombo->setEditText(Q(PrimaryName(SubstNames[SelIndex])));
    Ui().unloadWindow("frmQBankEdit");
    const QString number = QString::number(SubstNumbers[SelIndex]);
    // While a number is being typed, Text1_Change has already moved the list here. Leaving an
    // equal text alone keeps the cursor where the user is typing.
    if (Text1->text() != number)
        Text1->setText(number);
}

void frmQStoffWahl::Text1_Change()
{
    const SerialNumberInput input = ReadSerialNumber(Text1->text().toStdString());
    if (input.kind == SerialNumberInput::Ignored)
        return;
    if (input.kind == SerialNumberInput::Refused) {
        Ui().beep();
        // Clearing runs this method again with an empty text before the return below.
        Text1->clear();
        return;
    }
    const int found = FindSubstanceByNumber(input.number);
    // An unknown number, perhaps one half typed, puts the selection back to the highlighted row.
    // Without a current row this gives -1 + 1 = 0, no selection.
    if (found == 0) {
        SelIndex = StoffListe->currentRow() + 1;
        return;
    }
    SelIndex = found;
    // Written here as well as in StoffListe_Click, which does not run when the found row is
    // already the current one.
    NameCombo->setEditText(Q(PrimaryName(SubstNames[found])));
    StoffListe->setCurrentRow(found - 1);
}

// Two-step confirmation. With entry 3 selected and the name of entry 8 typed, the first Enter
// moves the selection to 8 and marks the text; the second finds 8 again, equal to the remembered
// index, and goes on to StoffOK_Click.
void frmQStoffWahl::NameCombo_Enter()
{
    const std::string text = NameCombo->currentText().toStdString();
    if (text.empty())
        return;
    // Must be read before the search, which is handed SelIndex and may change it.
    const int remembered = SelIndex;
    bool found = false;
    FindSubstance(text, SelIndex, found, this);
    if (found && SelIndex == remembered) {
        StoffOK_Click();
        return;
    }
    // The box is read again because the search can rewrite it through setNameText. The history
    // gets the part before the first semicolon: "A; B" is stored as "A". Names that were not found
    // are stored too.
    addToHistory(NameCombo->currentText().section(QLatin1Char(';'), 0, 0));
    NameCombo->setFocus();
    NameCombo->lineEdit()->selectAll();
}

// Appends at the end and drops from the front, so an eighth entry pushes out the oldest.
void frmQStoffWahl::addToHistory(const QString& text)
{
    const QString shown = NameCombo->currentText();
    NameCombo->addItem(text);
    while (NameCombo->count() > HistoryLimit)
        NameCombo->removeItem(0);
    // Adding the first item or removing the current one changes the edit text, so the text seen
    // before is put back.
    NameCombo->setEditText(shown);
}

// Searches again from the name box, so its text decides even if it was edited after the last
// selection. An empty box, a failed search or a refused substance leaves the window open.
void frmQStoffWahl::StoffOK_Click()
{
    if (NameCombo->currentText().isEmpty())
        return;
    bool found = false;
    FindSubstance(NameCombo->currentText().toStdString(), SelIndex, found, this);
    NameCombo->setEditText(NameCombo->currentText().trimmed());
    if (!found)
        return;

    if (!AcceptSubstance(SelIndex))
        return;
    // Hidden, not closed: the object survives with its list and its search history for the next
    // showing.
    hide();
    ShowModelWindowForNewSubstance();
    SetDefaultIsochore();
    Ui().enableToolbarButton(ToolbarDatabaseEditor, true);
}

void frmQStoffWahl::cmdSynonyme_Click()
{
    bool failed = false; // the list shows what there is to show
    // The CAS number is that of the record StoffListe_Click read last.
    ShowSynonyms(selectedCas_, failed);
}

// Returning true consumes the event; false passes it on to the widget.
bool frmQStoffWahl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == Text1 || watched == NameCombo)) {
        QLineEdit* box = watched == Text1 ? Text1 : NameCombo->lineEdit();
        // Waits until the running event is finished, since a mouse click that brings the focus
        // would set the cursor afterwards and undo the selection. With box as context the call is
        // dropped if the box is gone by then.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
        return false;
    }
    // Qt asks with this event before it fires a shortcut. Accepting it delivers Esc as an ordinary
    // key press, which is handled further down.
    if (event->type() == QEvent::ShortcutOverride && watched == NameCombo
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept(); // Esc in the name box goes to the list, it does not close the window
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == NameCombo) {
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste))
            return false;
        if (key->key() == Qt::Key_Escape) {
            StoffListe->setFocus();
            return true;
        }
        if (IsEnter(key)) {
            NameCombo_Enter();
            return true;
        }
        return false;
    }
    // In these two widgets a single Enter confirms, without the two steps of the name box.
    if ((watched == Text1 || watched == StoffListe) && IsEnter(key)) {
        StoffOK_Click();
        return true;
    }
    return false;
}

void frmQStoffWahl::closeEvent(QCloseEvent* event)
{
    StoreWindowPosition(this, WindowName.toStdString());
    event->accept();
    // The deletion after a close is deferred, so the instance is given up here and not first in
    // the destructor.
    Instance.unload(this);
}

void frmQStoffWahl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Every showing, the first after a confirmed choice hid the window included, starts in
    // the name box, ready for a name typed over the last one.
    NameCombo->setFocus();
    NameCombo->lineEdit()->selectAll();
}

frmQStoffWahl* LoadedSubstanceChoice()
{
    return Instance.get();
}

frmQStoffWahl& ShowSubstanceChoice()
{
    // The window is created without a parent; its deletion on close is what frees it.
    return Instance.showWorkingAtStoredPlace([] { return new frmQStoffWahl(); });
}
