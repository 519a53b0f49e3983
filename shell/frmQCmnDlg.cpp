/*
 * Lets the user pick a file in a modal dialog with a folder list, a file list and a preview.
 * ShowOwnFileDialog is the way in: it resets the dialog through prepare, runs it and reads the
 * result back. The lists are filled from the shared folder_ and pattern_, so a change to either
 * must be followed by fillLists. Selecting a file fills the preview and settles whether OK is
 * enabled; acceptFile sets okFlag_ and ends the dialog. The dialog object outlives OK and Cancel,
 * so prepare must clear what the last use left behind.
 */
#include "shell/frmQCmnDlg.h"

#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "engine/UserInterface.h"
#include "shell/ExpDataFile.h"
#include "common/FilePaths.h"
#include "common/ScreenFit.h"
#include "common/TextFile.h"
#include "common/WindowPlacement.h"
#include "shell/ProjectDependencies.h"
#include "shell/ProjectFile.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Where the dialog opens (twips); it remembers its last place for the run.
QPoint rememberedPosition(20, 216);

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// A file's text as the preview shows it: in a box, which scrolls, a long line of it; in a
// label, which would widen the dialog, a short one.
constexpr int BoxCharacters = 160;

QString boxText(const std::string& s)
{
    return qs(ReadableExcerpt(s, BoxCharacters));
}

QString labelText(const std::string& s)
{
    return qs(ReadableExcerpt(s));
}

// A box shows the start of a text too long for it.
void showInBox(QLineEdit* box, const QString& text)
{
    box->setText(text);
    // setText leaves the cursor at the end, which would scroll a long text to its tail.
    box->setCursorPosition(0);
}

// The detour through QString capitalizes letters outside ASCII too; a byte-by-byte conversion
// would miss them in UTF-8.
std::string upperName(const std::string& s)
{
    return QString::fromStdString(s).toUpper().toStdString();
}

// ending must be given in capitals, as only name is converted: "run1.baq" becomes "RUN1.BAQ" and
// matches "BAQ".
bool endsWith(const QString& name, const char* ending)
{
    return name.toUpper().endsWith(QLatin1String(ending));
}

// Empty for a DbVersion other than 6 or 7, which Form_Activate shows as " none".
std::string openDatabasePath()
{
    if (DbVersion == 6)
        return DbFileQ06;
    if (DbVersion == 7)
        return DbFileQ07;
    return {};
}

} // namespace

// Builds the controls and their connections once; what differs from one use to the next is set in
// prepare.
frmQCmnDlg::frmQCmnDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmQCmnDlg"));
    setWindowTitle(QStringLiteral("Standard Dialogs"));
    setModal(true);

    dirOpenList = new QListWidget(this);
    dirOpenList->setObjectName(QStringLiteral("dirOpenList"));
    filOpenList = new QListWidget(this);
    filOpenList->setObjectName(QStringLiteral("filOpenList"));
    // The Delete key pressed in the list arrives in eventFilter, so no list subclass is needed.
    filOpenList->installEventFilter(this);
    lblOpenPath = new QLabel(this);
    lblOpenPath->setObjectName(QStringLiteral("lblOpenPath"));
    Label1 = new QLabel(QStringLiteral("Directory"), this);
    lblOpenFile = new QLabel(QStringLiteral("File"), this);
    txtOpenFile = new QLineEdit(this);
    txtOpenFile->setObjectName(QStringLiteral("txtOpenFile"));
    cmdOpenOK = new QPushButton(QStringLiteral("OK, Load"), this);
    cmdOpenOK->setObjectName(QStringLiteral("cmdOpenOK"));
    // Buttons in a QDialog are auto-default, so Enter in txtOpenFile would press one of them
    // besides emitting returnPressed. With this off on all three, Enter runs cmdOpenOK_Click
    // alone.
    cmdOpenOK->setAutoDefault(false);
    cmdOpenCancel = new QPushButton(QStringLiteral("Cancel <Esc>"), this);
    cmdOpenCancel->setObjectName(QStringLiteral("cmdOpenCancel"));
    cmdOpenCancel->setAutoDefault(false);
    cmdReturn = new QPushButton(QStringLiteral(" Parent Directory "), this);
    cmdReturn->setObjectName(QStringLiteral("cmdReturn"));
    cmdReturn->setAutoDefault(false);

    fraViewStoff = new QGroupBox(QStringLiteral("Project Information"), this);
    fraViewStoff->setObjectName(QStringLiteral("fraViewStoff"));
    txtDatum = new QLineEdit(fraViewStoff);
    txtDatum->setObjectName(QStringLiteral("txtDatum"));
    txtDatum->setReadOnly(true);
    Text1 = new QLineEdit(fraViewStoff);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text2 = new QLineEdit(fraViewStoff);
    Text2->setObjectName(QStringLiteral("Text2"));
    Label2 = new QLabel(QStringLiteral(" file comment (can be changed when saving the project)"), fraViewStoff);
    Label3 = new QLabel(QStringLiteral("substance"), fraViewStoff);
    Label4 = new QLabel(QStringLiteral("database"), fraViewStoff);
    Label5 = new QLabel(fraViewStoff);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label6 = new QLabel(QStringLiteral("exper. data"), fraViewStoff);
    Label7 = new QLabel(fraViewStoff);
    Label7->setObjectName(QStringLiteral("Label7"));
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    auto* preview = new QGridLayout(fraViewStoff);
    preview->addWidget(txtDatum, 0, 0, 1, 2);
    preview->addWidget(Label2, 1, 0, 1, 2);
    preview->addWidget(Text2, 2, 0, 1, 2);
    preview->addWidget(Label3, 3, 0);
    preview->addWidget(Text1, 3, 1);
    preview->addWidget(Label4, 4, 0);
    preview->addWidget(Label5, 4, 1);
    preview->addWidget(Label6, 5, 0);
    preview->addWidget(Label7, 5, 1);

    auto* lists = new QHBoxLayout;
    auto* folderColumn = new QVBoxLayout;
    folderColumn->addWidget(Label1);
    folderColumn->addWidget(dirOpenList);
    folderColumn->addWidget(cmdReturn);
    auto* fileColumn = new QVBoxLayout;
    fileColumn->addWidget(lblOpenFile);
    fileColumn->addWidget(filOpenList);
    lists->addLayout(folderColumn);
    lists->addLayout(fileColumn);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOpenOK);
    buttons->addWidget(cmdOpenCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblOpenPath);
    layout->addLayout(lists, 1);
    layout->addWidget(txtOpenFile);
    layout->addLayout(buttons);
    layout->addWidget(fraViewStoff);
    layout->addWidget(StatusBar1);

    connect(cmdOpenOK, &QPushButton::clicked, this, &frmQCmnDlg::cmdOpenOK_Click);
    connect(cmdOpenCancel, &QPushButton::clicked, this, &frmQCmnDlg::cmdOpenCancel_Click);
    connect(cmdReturn, &QPushButton::clicked, this, &frmQCmnDlg::cmdReturn_Click);
    // The item holds a bare folder name, so it is completed with folder_ before the change.
    connect(dirOpenList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { dirOpenList_Change(QDir(folder_).absoluteFilePath(item->text())); });
    connect(filOpenList, &QListWidget::itemClicked, this, &frmQCmnDlg::filOpenList_Click);
    connect(filOpenList, &QListWidget::itemDoubleClicked, this, &frmQCmnDlg::filOpenList_DblClick);
    // textEdited reports typing only. With textChanged, the preview's own setText and clear would
    // count as an edited comment.
    connect(Text2, &QLineEdit::textEdited, this, &frmQCmnDlg::Text2_Change);
    // A typed name, pattern or folder is taken by OK or Enter.
    connect(txtOpenFile, &QLineEdit::textEdited, this, [this] { cmdOpenOK->setEnabled(true); });
    connect(txtOpenFile, &QLineEdit::returnPressed, this, &frmQCmnDlg::cmdOpenOK_Click);

    // Form_Load
    setMinimumSize(TwipsToPixels(4000, this), TwipsToPixels(6000, this));
    // At 96 dpi this is 493 by 533 pixels (7400 / 15 and 8000 / 15, rounded).
    resize(TwipsToPixels(7400, this), TwipsToPixels(8000, this));
    move(TwipsToPixels(rememberedPosition.x(), this), TwipsToPixels(rememberedPosition.y(), this));
    KeepOnScreen(this);
    cmdOpenOK->setEnabled(false);
    // The folder shown as long as prepare gets none that exists.
    folder_ = QDir::currentPath();
}

// Must run before each exec, as the answers of the previous use would otherwise be read again.
// unloadRequested_ needs no reset: ShowOwnFileDialog deletes a dialog that has it set. Of path,
// only the file name is used; the folder comes from folder.
void frmQCmnDlg::prepare(const std::string& path, const std::string& folder, const std::string& pattern,
                         const std::string& caption)
{
    okFlag_ = false;
    acceptedFileName_.clear();
    editedComment_ = {};
    clearPreview();
    cmdOpenOK->setEnabled(false);
    // Experimental data files have no database row in their preview, so its two labels are hidden
    // for them and shown again for the other patterns.
    const bool dataFiles = QString::fromStdString(pattern).toUpper() == QLatin1String("*.BAQ");
    fraViewStoff->setTitle(dataFiles ? QStringLiteral("File information") : QStringLiteral("Project Information"));
    Label4->setVisible(!dataFiles);
    Label5->setVisible(!dataFiles);
    setWindowTitle(qs(caption));
    // Form_Activate compares the pattern with names in capitals. Files in small letters are still
    // listed, as QDir's name filters ignore case unless told otherwise.
    pattern_ = pattern.empty() ? QStringLiteral("*.*") : qs(pattern).toUpper();
    // An empty or missing folder is passed over, and the dialog stays in the folder it showed
    // last.
    if (!folder.empty() && QFileInfo(qs(WithForwardSlashes(folder))).isDir())
        folder_ = QDir(qs(WithForwardSlashes(folder))).absolutePath();
    fillLists();
    // The name appears in capitals whatever its spelling on disk; existingFileTyped finds the file
    // all the same.
    txtOpenFile->setText(path.empty() ? pattern_ : qs(upperName(FileNameOfPath(path))));
}

std::string frmQCmnDlg::shownFolder() const
{
    return folder_.toStdString();
}

// Empty when no file is selected. A list can have a current item that is not selected, so both are
// asked.
std::string frmQCmnDlg::selectedFileName() const
{
    const QListWidgetItem* item = filOpenList->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

// Callers make sure first that a file is selected; without one there is no file name to join.
std::string frmQCmnDlg::selectedFullPath() const
{
    return JoinPath(shownFolder(), selectedFileName());
}

// Reads the folder afresh, which also drops the selection in both lists. The text in txtOpenFile
// and the preview are left to the caller.
void frmQCmnDlg::fillLists()
{
    const QDir dir(folder_);
    dirOpenList->clear();
    dirOpenList->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    filOpenList->clear();
    // Several patterns may be joined by semicolons: "*.QC6;*.BAQ" lists the files that match
    // either.
    filOpenList->addItems(dir.entryList(pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts), QDir::Files,
                                        QDir::Name | QDir::IgnoreCase));
    lblOpenPath->setText(qs(ShortenPath(folder_.toStdString(), 60)));
}

void frmQCmnDlg::setPattern(const QString& pattern)
{
    pattern_ = pattern.toUpper();
    fillLists();
}

// prepare has filled the lists by the time the dialog is shown, so Form_Activate can select a file
// in them.
void frmQCmnDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

// Reached by closing the window itself; OK and Cancel end the dialog through accept and reject.
// The place is saved here because ShowOwnFileDialog then deletes the dialog, and the next one is
// built at rememberedPosition.
void frmQCmnDlg::closeEvent(QCloseEvent* event)
{
    rememberedPosition = QPoint(PixelsToTwips(x(), this), PixelsToTwips(y(), this));
    unloadRequested_ = true;
    QDialog::closeEvent(event);
}

bool frmQCmnDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == filOpenList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete) {
            filOpenList_KeyDown(key);
            // The key is used up here and does not reach the list.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmQCmnDlg::Form_Activate()
{
    const std::string db = openDatabasePath();
    StatusBar1->showMessage(QStringLiteral("database active: ")
                            + (db.empty() ? QStringLiteral(" none") : qs(upperName(ShortenPath(db, 45)))));
    // The file in use is selected at once when the pattern is exactly one of these two. If it is
    // not in the list, the text set by prepare stays in txtOpenFile.
    std::string preselect;
    if (pattern_ == QLatin1String("*.QC6"))
        preselect = ProjectFileTitle;
    else if (pattern_ == QLatin1String("*.BAQ"))
        preselect = ExpDataFileTitle;
    if (!preselect.empty())
        selectFile(qs(preselect));
}

// Compares without regard to case, and returns false with the selection unchanged when the name is
// not listed.
bool frmQCmnDlg::selectFile(const QString& name)
{
    for (int i = 0; i < filOpenList->count(); ++i) {
        if (filOpenList->item(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
            filOpenList->setCurrentRow(i);
            filOpenList->item(i)->setSelected(true);
            // Selecting from code emits no itemClicked, so the preview has to be started here.
            filOpenList_Click();
            return true;
        }
    }
    return false;
}

void frmQCmnDlg::clearPreview()
{
    txtDatum->clear();
    Text1->clear();
    Text2->clear();
    Label5->clear();
    Label7->clear();
}

void frmQCmnDlg::filOpenList_Click()
{
    const std::string name = selectedFileName();
    if (name.empty())
        return;
    // An edited comment belongs to the file it was typed for and is dropped when a file is
    // selected anew.
    editedComment_ = {};
    txtDatum->clear();
    // Must come before the preview, as previewProject may disable the button again.
    cmdOpenOK->setEnabled(true);
    txtOpenFile->setText(qs(name));
    if (endsWith(qs(name), "BAQ"))
        previewDataFile(selectedFullPath());
    else if (endsWith(qs(name), "QC6"))
        previewProject(selectedFullPath());
}

void frmQCmnDlg::previewDataFile(const std::string& fullPath)
{
    std::string path = fullPath, comment;
    ExpDataHeader header;
    if (!ReadExperDataHeader(path, header, comment))
        return;
    if (!header.date.empty())
        showInBox(txtDatum, boxText(header.date) + QStringLiteral("  "));
    showInBox(Text1, boxText(header.substanceText) + QLatin1Char(' '));
    showInBox(Text2, boxText(comment));
    // A count that the header does not give leaves the label blank instead of showing a number.
    Label7->setText(header.countKnown ? QString::number(header.count) + QStringLiteral(" experimental points")
                                      : QString());
}

// Besides filling the preview, this decides whether the project can be loaded: OK stays enabled
// only in the cases below that allow it.
void frmQCmnDlg::previewProject(const std::string& fullPath)
{
    std::string path = fullPath;
    ProjectPreview preview;
    const bool read = ReadProjectPreview(path, preview);
    // Tested before the read result: a version below 6 shows the text in dbPath, while a failed
    // read with a higher version leaves the preview empty.
    if (preview.dbVersion < 6) {
        cmdOpenOK->setEnabled(false);
        // Clears Label5 as well, so its text can only be set afterwards.
        clearPreview();
        Label5->setText(labelText(preview.dbPath));
        return;
    }
    if (!read) {
        cmdOpenOK->setEnabled(false);
        clearPreview();
        return;
    }
    if (!preview.date.empty())
        showInBox(txtDatum, boxText(preview.date) + QStringLiteral("  "));
    Label5->clear();
    Label7->clear();
    showInBox(Text1, boxText(preview.substanceText) + QLatin1Char(' '));
    showInBox(Text2, boxText(preview.comment));
    const QString dbName = labelText(upperName(FileNameOfPath(preview.dbPath)));
    if (preview.dbFound) {
        // Label5 is kept from file to file, so the red of an earlier project has to be taken back.
        Label5->setStyleSheet(QStringLiteral("color: black; font-weight: normal;"));
        Label5->setText(dbName);
        // With its database found, a project can be loaded only if its substance was found too.
        cmdOpenOK->setEnabled(preview.substFound);
    } else {
        Label5->setStyleSheet(QStringLiteral("color: rgb(255, 50, 50); font-weight: bold;"));
        Label5->setText(QLatin1Char(' ') + dbName + QStringLiteral(" not in the ORVA working directory"));
        // Without the project's own database, OK depends on whether a database is already loaded.
        cmdOpenOK->setEnabled(DbLoaded);
    }
    QString data = preview.expDataName.empty() ? QStringLiteral("(none)") : labelText(preview.expDataName);
    // A name "RUN1" with 12 points gives "RUN1  (12 exper. points)"; with a count of 0 the name
    // stands alone.
    if (preview.expDataCount > 0)
        data += QStringLiteral("  (") + QString::number(preview.expDataCount) + QStringLiteral(" exper. points)");
    Label7->setText(data);
}

// Keeps the full path with the text, so that EditedComment::keepFor can tell later which file the
// comment was typed for. Each change replaces the one before.
void frmQCmnDlg::Text2_Change(const QString& text)
{
    const QString name = qs(selectedFileName());
    if (endsWith(name, "BAQ") || endsWith(name, "QC6"))
        editedComment_ = {selectedFullPath(), text.toStdString()};
}

void frmQCmnDlg::cmdOpenOK_Click()
{
    // A selected folder goes first. Opening it puts the pattern into txtOpenFile, so with "*.QC6"
    // the code below takes the wildcard branch, refills the list and leaves the dialog open.
    if (const QListWidgetItem* folder = dirOpenList->currentItem(); folder && folder->isSelected())
        dirOpenList_Change(QDir(folder_).absoluteFilePath(folder->text()));

    // Read only now, because opening a folder above replaces the text.
    const QString typed = txtOpenFile->text().trimmed();
    if (!typed.isEmpty() && typed == qs(selectedFileName())) {
        filOpenList_DblClick();
    } else {
        const QString remembered = pattern_;
        // A relative entry is completed with folder_; an absolute one stays as typed.
        const QString candidate = QDir(folder_).absoluteFilePath(qs(WithForwardSlashes(typed.toStdString())));
        if (typed.contains(QLatin1Char('?')) || typed.contains(QLatin1Char('*'))) {
            setPattern(typed);
            txtOpenFile->setText(pattern_);
        } else if (!typed.isEmpty() && QFileInfo(candidate).isDir()) {
            dirOpenList_Change(candidate);
        } else if (const QString existing = existingFileTyped(typed); !existing.isEmpty()) {
            const QFileInfo file(existing);
            // The folder must change before the file is accepted, as the caller joins shownFolder
            // with the bare file name.
            dirOpenList_Change(file.absolutePath());
            acceptFile(file.fileName());
        } else {
            // An empty box ends here too. The dialog stays open with okFlag_ still false.
            showError("File not found in the ORVA directory");
            setPattern(remembered);
            txtOpenFile->setText(pattern_);
            txtOpenFile->setFocus();
        }
    }
    // Reached after every branch, so also when only the folder or the pattern changed.
    Ui().unloadWindow("frmQStoffWahl");
}

void frmQCmnDlg::filOpenList_DblClick()
{
    acceptFile(qs(selectedFileName()));
}

// name is a bare file name that belongs to folder_. okFlag_ is set before accept ends exec, since
// the caller reads it right afterwards.
void frmQCmnDlg::acceptFile(const QString& name)
{
    txtOpenFile->setFocus();
    acceptedFileName_ = name.toStdString();
    okFlag_ = true;
    Ui().unloadWindow("frmQStoffWahl");
    accept();
}

// Returns the full path in the spelling found on disk, or an empty string. Typing "run1.qc6" finds
// "RUN1.QC6"; where both exist, the exact spelling wins.
QString frmQCmnDlg::existingFileTyped(const QString& typed) const
{
    if (typed.isEmpty())
        return {};
    // cleanPath resolves ".." in the entry, so the folder searched may lie outside folder_.
    const QFileInfo given(QDir::cleanPath(QDir(folder_).absoluteFilePath(qs(WithForwardSlashes(typed.toStdString())))));
    const QDir folder = given.absoluteDir();
    const QStringList files = folder.entryList(QDir::Files);
    if (files.contains(given.fileName()))
        return given.absoluteFilePath();
    for (const QString& f : files)
        if (f.compare(given.fileName(), Qt::CaseInsensitive) == 0)
            return folder.absoluteFilePath(f);
    return {};
}

void frmQCmnDlg::cmdOpenCancel_Click()
{
    txtOpenFile->setFocus();
    reject();
}

// Asks first, then moves the file to the trash, from where it can be restored.
void frmQCmnDlg::filOpenList_KeyDown(int key)
{
    const std::string name = selectedFileName();
    if (key != Qt::Key_Delete || name.empty())
        return;
    if (Ui().message("File " + name + " really delete?", "Confirm deleting", MsgIcon::Question, MsgButtons::YesNo)
        != MsgAnswer::Yes)
        return;
    if (!QFile::moveToTrash(qs(selectedFullPath())))
        showError("The file " + name + " could not be moved to the trash.");
    // Runs after a failed move as well; the file is then listed again but no longer selected.
    fillLists();
    txtOpenFile->clear();
    clearPreview();
}

void frmQCmnDlg::cmdReturn_Click()
{
    QDir dir(folder_);
    // cdUp fails at the root, and the dialog then stays where it is.
    if (dir.cdUp())
        dirOpenList_Change(dir.absolutePath());
}

// Shared by the folder list, OK and the parent button. A folder may have vanished since it was
// listed, so it is checked first; on failure folder_ and the lists stay unchanged.
void frmQCmnDlg::dirOpenList_Change(const QString& folder)
{
    if (!QFileInfo(folder).isDir()) {
        showError("The folder " + folder.toStdString() + " is not available.");
        txtOpenFile->setFocus();
        return;
    }
    folder_ = QDir(folder).absolutePath();
    fillLists();
    txtOpenFile->setText(pattern_);
}

void frmQCmnDlg::showError(const std::string& text)
{
    Ui().message(text, windowTitle().toStdString(), MsgIcon::Critical);
}

// Replaces comment only if currentFile is the file the text was typed for. QFileInfo compares the
// files, so a relative and an absolute path to the same file match. A comment the user emptied is
// carried over too, as file is tested and not text.
void EditedComment::keepFor(const std::string& currentFile, std::string& comment) const
{
    if (!file.empty() && !currentFile.empty()
        && QFileInfo(qs(file)) == QFileInfo(qs(WithForwardSlashes(currentFile))))
        comment = text;
}

// On cancelling, path, fileName and folder keep the caller's values, but edited is set either way.
void ShowOwnFileDialog(std::string& path, std::string& fileName, std::string& folder, const std::string& pattern,
                       const std::string& caption, bool& cancelled, EditedComment& edited)
{
    // The pointer turns null when the dialog is deleted, and the next call builds a new one.
    static QPointer<frmQCmnDlg> dialog;
    if (!dialog)
        dialog = new frmQCmnDlg;
    dialog->prepare(path, folder, pattern, caption);
    dialog->exec();
    cancelled = !dialog->okFlag();
    edited = dialog->editedComment();
    if (!cancelled) {
        folder = dialog->shownFolder();
        fileName = dialog->acceptedFileName();
        path = JoinPath(folder, fileName);
    }
    // Deleting comes last, after the results have been read. A dialog that is only hidden keeps
    // its folder, size and place for the next call.
    if (dialog->unloadRequested())
        delete dialog;
    else
        dialog->hide();
}
