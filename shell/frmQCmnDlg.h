// The program's own modal file dialog for projects (*.QC6) and experimental-data files
// (*.BAQ): folder and file lists of one folder, a name box that also takes a pattern, a
// folder or the path of a file elsewhere, and a preview of the selected file (date, comment,
// substance, database, data) whose comment can be edited for the next save of that file.
//
// The preview never opens a database: it reads the project's database index aside. It shows
// a file's texts readable (a damaged file's bytes as "?", cut short) and changes no program
// value: a comment edited there belongs to the previewed file and is kept only for that file.
#pragma once

#include <QDialog>

#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;

// A comment edited in the preview, with the file it belongs to ("" when none was edited).
struct EditedComment {
    std::string file;
    std::string text;
    // comment takes the edited text when its file is currentFile: the file just loaded, or
    // the current one still when nothing was loaded.
    void keepFor(const std::string& currentFile, std::string& comment) const;
};

class frmQCmnDlg : public QDialog {
    Q_OBJECT
public:
    explicit frmQCmnDlg(QWidget* parent = nullptr);

    // Sets caption, pattern ("*.*" when empty), start folder (when it exists) and the name box
    // for one showing (the name of path in capitals, else the pattern).
    void prepare(const std::string& path, const std::string& folder, const std::string& pattern,
                 const std::string& caption);

    // Set only by accepting a file; cleared by prepare.
    bool okFlag() const { return okFlag_; }
    std::string shownFolder() const;
    std::string selectedFileName() const;
    // The file accepted by OK or a double click.
    std::string acceptedFileName() const { return acceptedFileName_; }
    // The window's close box was used: the caller releases the dialog.
    bool unloadRequested() const { return unloadRequested_; }
    // The comment edited for the file previewed last.
    const EditedComment& editedComment() const { return editedComment_; }

    // Handlers of the controls.
    void Form_Activate();
    void cmdOpenOK_Click();
    void cmdOpenCancel_Click();
    void cmdReturn_Click();
    void dirOpenList_Change(const QString& folder);
    void filOpenList_Click();
    void filOpenList_DblClick();
    void filOpenList_KeyDown(int key);
    void Text2_Change(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillLists();
    void setPattern(const QString& pattern);
    void clearPreview();
    void previewDataFile(const std::string& fullPath);
    void previewProject(const std::string& fullPath);
    bool selectFile(const QString& name);
    void acceptFile(const QString& name);
    // The existing file that a typed name, a path relative to the shown folder or an absolute
    // path means (the name's exact letter case first); "" for none.
    QString existingFileTyped(const QString& typed) const;
    void showError(const std::string& text);
    std::string selectedFullPath() const;

    QString folder_;
    QString pattern_ = QStringLiteral("*.*");
    bool okFlag_ = false;
    std::string acceptedFileName_;
    bool unloadRequested_ = false;
    EditedComment editedComment_;

    QListWidget* dirOpenList;
    QListWidget* filOpenList;
    QLabel* lblOpenPath;
    QLabel* Label1;
    QLabel* lblOpenFile;
    QLineEdit* txtOpenFile;
    QPushButton* cmdOpenOK;
    QPushButton* cmdOpenCancel;
    QPushButton* cmdReturn;
    QGroupBox* fraViewStoff;
    QLineEdit* txtDatum;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QStatusBar* StatusBar1;
};

// Shows the dialog modally for opening a file. On OK folder, fileName and path (folder + "/" +
// fileName) receive the choice and cancelled is false; on cancel they stay and cancelled is
// true. edited receives the comment edited in the preview, for the caller to keep with its
// file. The dialog keeps its folder and pattern between calls until its close box is used;
// its preview starts empty at every call.
void ShowOwnFileDialog(std::string& path, std::string& fileName, std::string& folder, const std::string& pattern,
                       const std::string& caption, bool& cancelled, EditedComment& edited);
