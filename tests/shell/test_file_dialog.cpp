// The own file dialog offscreen: matching files of a folder, the preview of a project and a
// data file, typed patterns and names, comment editing, the Delete key, and the whole modal
// call.
#include "shell/frmQCmnDlg.h"

#include "shell/ProjectFile.h"
#include "test_project_fakes.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

QStringList items(const QListWidget* list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text();
    return result;
}

void typeInto(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

void typeName(QLineEdit* box, const QString& text)
{
    box->clear();
    typeInto(box, text);
}

class FileDialogTest : public ProjectEnvironment {
protected:
    void SetUp() override
    {
        ProjectEnvironment::SetUp();
        addDatabase("SUBSTANC.Q07", 7, SampleSubstances());
        writeFile("golden.QC6", fixture("golden.QC6"));
        writeFile("second.qc6", fixture("golden.QC6"));
        writeFile("three.BAQ", fixture("golden3rows.BAQ"));
        writeFile("notes.txt", "x");
        QDir(dir.path()).mkdir("sub");
    }

    template <typename T>
    T* child(const char* name)
    {
        T* w = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void openFor(const char* pattern)
    {
        dialog.prepare("", dir.path().toStdString(), pattern, "Load a project (*.QC6)");
        dialog.show();
    }

    void clickFile(const QString& name)
    {
        auto* files = child<QListWidget>("filOpenList");
        const auto found = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        files->setCurrentItem(found[0]);
        found[0]->setSelected(true);
        dialog.filOpenList_Click();
    }

    frmQCmnDlg dialog;
};

TEST_F(FileDialogTest, ListsOnlyTheMatchingFilesInEitherLetterCase)
{
    openFor("*.QC6");
    EXPECT_EQ(items(child<QListWidget>("filOpenList")), (QStringList{"golden.QC6", "second.qc6"}));
    EXPECT_EQ(items(child<QListWidget>("dirOpenList")), QStringList{"sub"});
    EXPECT_EQ(child<QLineEdit>("txtOpenFile")->text(), "*.QC6");
    EXPECT_FALSE(child<QPushButton>("cmdOpenOK")->isEnabled());
}

TEST_F(FileDialogTest, PreselectedProjectShowsItsPreviewWithoutOpeningItsDatabase)
{
    ProjectFileTitle = "GOLDEN.QC6";
    openFor("*.QC6");
    EXPECT_EQ(child<QLineEdit>("txtOpenFile")->text(), "golden.QC6");
    EXPECT_EQ(child<QLineEdit>("Text2")->text(), "Propan für Übungen");
    EXPECT_EQ(ProjectComment, "") << "only loading the project takes its comment";
    EXPECT_EQ(child<QLineEdit>("txtDatum")->text(), "16.12.26  ");
    EXPECT_EQ(child<QLineEdit>("Text1")->text(), "PROPANE;n-propane  (74-98-6) ");
    EXPECT_EQ(child<QLabel>("Label5")->text(), "SUBSTANC.Q07");
    EXPECT_EQ(child<QLabel>("Label7")->text(), "PROPANE.BAQ  (3 exper. points)");
    EXPECT_TRUE(child<QPushButton>("cmdOpenOK")->isEnabled());
    EXPECT_EQ(databaseOpens, 0);
    EXPECT_FALSE(DbLoaded);
}

TEST_F(FileDialogTest, MissingDatabaseOrSubstanceGovernsTheOkButton)
{
    std::vector<std::string> lines = SplitLines(fixture("golden.QC6"));
    auto withLine = [&lines](std::size_t n, const std::string& text) {
        auto copy = lines;
        copy[n - 1] = text;
        std::string out;
        for (const auto& l : copy)
            out += l + "\r\n";
        return out;
    };
    writeFile("nodb.QC6", withLine(3, "C:\\ORVA\\GONE.Q07"));
    writeFile("nosubst.QC6", withLine(6, "50-00-0"));
    openFor("*.QC6");

    clickFile("nodb.QC6");
    EXPECT_EQ(child<QLabel>("Label5")->text(), " GONE.Q07 not in the ORVA working directory");
    EXPECT_FALSE(child<QPushButton>("cmdOpenOK")->isEnabled()) << "no database is open";
    open(7, path("SUBSTANC.Q07"));
    clickFile("nodb.QC6");
    EXPECT_TRUE(child<QPushButton>("cmdOpenOK")->isEnabled()) << "the open database can be used";

    clickFile("nosubst.QC6");
    EXPECT_FALSE(child<QPushButton>("cmdOpenOK")->isEnabled());
    EXPECT_EQ(child<QLineEdit>("Text1")->text(), "50-00-0 (substance is not available in the present database) ");
}

TEST_F(FileDialogTest, DataFilePreview)
{
    open(7, path("SUBSTANC.Q07"));
    dialog.prepare("", dir.path().toStdString(), "*.BAQ", "Load data file (with preview)");
    dialog.show();
    EXPECT_FALSE(child<QLabel>("Label5")->isVisible());
    clickFile("three.BAQ");
    EXPECT_EQ(child<QLineEdit>("Text2")->text(), "Dampfdruck Propan, Messreihe 1");
    EXPECT_EQ(child<QLineEdit>("Text1")->text(), "PROPANE;n-propane ");
    EXPECT_EQ(child<QLabel>("Label7")->text(), "3 experimental points");
}

TEST_F(FileDialogTest, TypedPatternFiltersAndShowsItInCapitals)
{
    openFor("*.QC6");
    typeName(child<QLineEdit>("txtOpenFile"), "*.txt");
    child<QPushButton>("cmdOpenOK")->click();
    EXPECT_EQ(items(child<QListWidget>("filOpenList")), QStringList{"notes.txt"});
    EXPECT_EQ(child<QLineEdit>("txtOpenFile")->text(), "*.TXT");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FileDialogTest, UnknownNameShowsTheMessageAndRestoresThePattern)
{
    openFor("*.QC6");
    typeName(child<QLineEdit>("txtOpenFile"), "nothere.QC6");
    child<QPushButton>("cmdOpenOK")->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "File not found in the ORVA directory");
    EXPECT_EQ(ui.messages[0].title, "Load a project (*.QC6)");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(child<QLineEdit>("txtOpenFile")->text(), "*.QC6");
    EXPECT_EQ(items(child<QListWidget>("filOpenList")).size(), 2);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.okFlag());
}

TEST_F(FileDialogTest, TypedExistingNameOrFolder)
{
    ui.loadedWindows.insert("frmQStoffWahl");
    openFor("*.QC6");
    typeName(child<QLineEdit>("txtOpenFile"), "sub");
    child<QPushButton>("cmdOpenOK")->click();
    EXPECT_EQ(dialog.shownFolder(), path("sub"));
    EXPECT_TRUE(dialog.isVisible());

    dialog.cmdReturn_Click();
    typeName(child<QLineEdit>("txtOpenFile"), "SECOND.QC6");
    child<QPushButton>("cmdOpenOK")->click();
    EXPECT_TRUE(dialog.okFlag());
    EXPECT_EQ(dialog.acceptedFileName(), "second.qc6");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ui.unloaded, std::vector<std::string>{"frmQStoffWahl"});
}

// The edited comment belongs to the file previewed when it was typed; previewing another
// file drops it.
TEST_F(FileDialogTest, EditedCommentBelongsToItsFile)
{
    openFor("*.QC6");
    clickFile("second.qc6");
    auto* comment = child<QLineEdit>("Text2");
    comment->selectAll();
    typeInto(comment, "alt");
    clickFile("golden.QC6");
    EXPECT_EQ(dialog.editedComment().file, "");
    comment->selectAll();
    typeInto(comment, "neu");
    child<QPushButton>("cmdOpenCancel")->click();
    EXPECT_FALSE(dialog.okFlag());
    EXPECT_EQ(dialog.editedComment().file, path("golden.QC6"));
    EXPECT_EQ(dialog.editedComment().text, "neu");
    EXPECT_EQ(ProjectComment, "");
}

TEST_F(FileDialogTest, DeleteKeyAsksAndActsOnlyOnTheSelectedFile)
{
    // The trash of this test stays inside its folder, whichever trash folder the system picks.
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    const QString savedCurrent = QDir::currentPath();
    QDir(dir.path()).mkdir("trash");
    qputenv("XDG_DATA_HOME", QString(dir.path() + "/trash").toUtf8());
    QDir::setCurrent(dir.path() + "/trash");
    openFor("*.QC6");
    auto* files = child<QListWidget>("filOpenList");
    dialog.filOpenList_KeyDown(Qt::Key_Delete);
    EXPECT_TRUE(ui.messages.empty()) << "nothing selected, nothing asked";

    clickFile("second.qc6");
    ui.answers.push_back(MsgAnswer::No);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(files, &del);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "File second.qc6 really delete?");
    EXPECT_EQ(ui.messages[0].title, "Confirm deleting");
    EXPECT_EQ(readFile("second.qc6"), fixture("golden.QC6"));

    ui.answers.push_back(MsgAnswer::Yes);
    QApplication::sendEvent(files, &del);
    EXPECT_EQ(readFile("golden.QC6"), fixture("golden.QC6"));
    EXPECT_EQ(readFile("second.qc6"), "<missing>");
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(items(files), QStringList{"golden.QC6"});
    EXPECT_EQ(child<QLineEdit>("txtOpenFile")->text(), "");
    EXPECT_EQ(child<QLineEdit>("Text2")->text(), "");
    QDir::setCurrent(savedCurrent);
    if (savedDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedDataHome);
}

TEST_F(FileDialogTest, ModalCallReturnsTheChoiceOrLeavesEverythingOnCancel)
{
    std::string chosenPath = "old", name = "old", folder = dir.path().toStdString();
    bool cancelled = false;
    EditedComment edited;
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<frmQCmnDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->findChild<QPushButton*>("cmdOpenCancel")->click();
    });
    ShowOwnFileDialog(chosenPath, name, folder, "*.QC6", "Load a project (*.QC6)", cancelled, edited);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(chosenPath, "old");
    EXPECT_EQ(name, "old");

    ProjectFileTitle = "golden.QC6";
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<frmQCmnDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->findChild<QPushButton*>("cmdOpenOK")->click();
    });
    ShowOwnFileDialog(chosenPath, name, folder, "*.QC6", "Load a project (*.QC6)", cancelled, edited);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(name, "golden.QC6");
    EXPECT_EQ(folder, dir.path().toStdString());
    EXPECT_EQ(chosenPath, path("golden.QC6"));
}

TEST(FileNameOfPathTest, TextBehindTheLastSeparator)
{
    EXPECT_EQ(FileNameOfPath("C:\\A\\B.QC6"), "B.QC6");
    EXPECT_EQ(FileNameOfPath("B.QC6"), "B.QC6");
    EXPECT_EQ(FileNameOfPath("C:\\A\\"), "");
    EXPECT_EQ(FileNameOfPath("/home/a/B.QC6"), "B.QC6");
}

} // namespace
