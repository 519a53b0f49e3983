// What a project's comment is after loading, in the main program: the comment of the file that
// was loaded, whichever way it was loaded, or the one typed over it in the load dialog's
// preview of that very file. The project information shows it, "Save current project"
// proposes it and writes it. The load dialogs start with an empty preview and show a damaged
// file's texts readable.
#include "MainProgramTestSupport.h"
#include "UserInput.h"

#include "fitting/frmTpRhoEdit.h"
#include "shell/frmQCmnDlg.h"
#include "shell/frmQTextEdit.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

const std::string SampleComment = "Sample project: propane, Peng-Robinson equation of state";

// A click on a file of the dialog's list, where the user sees it.
void ClickListedFile(frmQCmnDlg* dialog, const QString& name)
{
    auto* files = dialog->findChild<QListWidget*>(QStringLiteral("filOpenList"));
    const QList<QListWidgetItem*> found = files->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    ClickInto(files);
    const QPoint at = files->visualItemRect(found[0]).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, files->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(files->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, files->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(files->viewport(), &release);
}

// The texts of the dialog's preview frame, of its boxes and labels.
QStringList PreviewTexts(const frmQCmnDlg* dialog)
{
    const auto* frame = dialog->findChild<QGroupBox*>(QStringLiteral("fraViewStoff"));
    QStringList texts;
    for (const QLineEdit* box : frame->findChildren<QLineEdit*>())
        texts << box->text();
    for (const QLabel* label : frame->findChildren<QLabel*>())
        if (!label->objectName().isEmpty()) // the captions have none
            texts << label->text();
    return texts;
}

// Printable lines of at most longest characters.
bool Readable(const QString& text, int longest)
{
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n")));
    return std::all_of(lines.begin(), lines.end(), [longest](const QString& line) {
        return line.size() <= longest && std::all_of(line.begin(), line.end(), [](QChar c) { return c.isPrint(); });
    });
}

// How the user leaves the load dialog after the preview.
enum class Leave { TypedPath, Ok, Cancel };

struct CommentCase {
    const char* what;
    const char* started;  // the project on the command line; "" for none
    const char* clicked;  // the file clicked in the dialog's list
    const char* typedComment; // typed over the preview's comment; "" for none
    Leave leave;
    const char* typedFile;    // its path typed into the name box with Return (Leave::TypedPath)
    const char* expectedComment; // "" for the sample project's own
    const char* expectedFile;    // the project that "Save current project" proposes
};

class LoadedProjectComment : public MainProgram {
protected:
    void SetUp() override
    {
        MainProgram::SetUp();
        writeProjects();
    }
    // Proj.QC6 is the sample project with the comment "my comment"; Broken.QC6 has a volume
    // unit that does not exist, so that it cannot be loaded.
    void writeProjects() const
    {
        QFile sample(QStringLiteral(ORVA_SOURCE_DIR "/data/Sample.QC6"));
        ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = sample.readAll().split('\n');
        QByteArray proj, broken, own;
        for (int i = 0; i < lines.size(); ++i) {
            proj += (i == 1 ? QByteArray("my comment\r") : lines[i]) + (i + 1 < lines.size() ? "\n" : "");
            broken += (i == 10 ? QByteArray("7\r") : lines[i]) + (i + 1 < lines.size() ? "\n" : "");
            own += lines[i] + (i + 1 < lines.size() ? "\n" : "");
        }
        for (const auto& [name, bytes] : {std::pair{"Proj.QC6", proj}, {"Broken.QC6", broken}, {"Sample.QC6", own}}) {
            QFile file(programFile(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
    }

    // Data -> "Load a project" with steps done in the dialog as it shows.
    void inLoadDialog(const std::function<void(frmQCmnDlg*)>& steps)
    {
        AnswerNextModal([&steps](QWidget* modal) { steps(static_cast<frmQCmnDlg*>(modal)); },
                        [](QWidget* modal) { return qobject_cast<frmQCmnDlg*>(modal) != nullptr; });
        choose("mnuData_LoadProject");
    }

    // The comment line of the project information, shown by its menu item.
    std::string informationComment()
    {
        if (projectInformation())
            closeProjectInformation();
        choose("mnuProjectStatus");
        auto* viewer = qobject_cast<frmQTextEdit*>(projectInformation());
        if (!viewer) {
            ADD_FAILURE() << "no project information";
            return {};
        }
        const QString prefix = QStringLiteral("    Project comment: ");
        QString comment;
        for (const QString& line : viewer->txtEditText->toPlainText().split(QLatin1Char('\n')))
            if (line.startsWith(prefix))
                comment = line.mid(prefix.size());
        closeProjectInformation();
        return comment.toStdString();
    }

    // "Save current project" accepted as proposed: the file and comment proposed, and the
    // comment line of the file written.
    struct Saved {
        std::string file, proposedComment, writtenComment;
    };
    Saved saveAsProposed()
    {
        Saved saved;
        AnswerNextModal(
            [&saved](QWidget* modal) {
                auto* dialog = static_cast<QFileDialog*>(modal);
                saved.file = dialog->selectedFiles().value(0).toStdString();
                dialog->setOption(QFileDialog::DontConfirmOverwrite);
                AnswerNextModal([&saved](QWidget* comment) {
                    auto* box = qobject_cast<QInputDialog*>(comment);
                    ASSERT_NE(box, nullptr);
                    saved.proposedComment = box->textValue().toStdString();
                    ClickInto(box->findChild<QLineEdit*>());
                    PressKey(Qt::Key_Return, QStringLiteral("\r"));
                });
                static_cast<QDialog*>(dialog)->accept();
            },
            [](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; });
        choose("mnuData_SaveProject");
        QFile written(QString::fromStdString(saved.file));
        if (written.open(QIODevice::ReadOnly))
            saved.writtenComment = written.readAll().split('\n').value(1).replace("\r", "").toStdString();
        return saved;
    }

    void startOn(const char* project)
    {
        start(*project ? QStringList{programFile(project)} : QStringList{});
        if (projectInformation())
            closeProjectInformation();
    }
    // The program ended and started afresh on the projects as they were.
    void restart()
    {
        window.reset();
        settle();
        ResetProjectState();
        writeProjects();
    }
};

TEST_F(LoadedProjectComment, IsTheLoadedFilesOrTheOneTypedInItsPreview)
{
    const CommentCase cases[] = {
        {"the command line", "Sample.QC6", nullptr, "", Leave::Cancel, "", "", "Sample.QC6"},
        {"a typed path after another project's preview", "", "Proj.QC6", "", Leave::TypedPath, "Sample.QC6", "",
         "Sample.QC6"},
        {"a typed path after an edit of another project's comment", "", "Proj.QC6", "edited here",
         Leave::TypedPath, "Sample.QC6", "", "Sample.QC6"},
        {"the edited comment of the project loaded", "", "Proj.QC6", "edited here", Leave::Ok, "", "edited here",
         "Proj.QC6"},
        {"another project's edited comment, cancelled", "Sample.QC6", "Proj.QC6", "edited here", Leave::Cancel, "",
         "", "Sample.QC6"},
        {"the current project's edited comment, cancelled", "Sample.QC6", "Sample.QC6", "edited here",
         Leave::Cancel, "", "edited here", "Sample.QC6"},
        {"a typed path of a project that cannot be loaded", "Sample.QC6", "Proj.QC6", "", Leave::TypedPath,
         "Broken.QC6", "", "Sample.QC6"},
    };
    for (const CommentCase& c : cases) {
        SCOPED_TRACE(c.what);
        startOn(c.started);
        if (c.clicked) {
            inLoadDialog([this, &c](frmQCmnDlg* dialog) {
                ClickListedFile(dialog, QString::fromLatin1(c.clicked));
                if (*c.typedComment)
                    TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("Text2")), QString::fromLatin1(c.typedComment));
                if (c.leave == Leave::TypedPath) {
                    TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("txtOpenFile")), programFile(c.typedFile));
                    PressKey(Qt::Key_Return, QStringLiteral("\r"));
                } else {
                    ClickInto(dialog->findChild<QPushButton*>(
                        c.leave == Leave::Ok ? QStringLiteral("cmdOpenOK") : QStringLiteral("cmdOpenCancel")));
                }
            });
        }
        const std::string expected = *c.expectedComment ? c.expectedComment : SampleComment;
        EXPECT_EQ(informationComment(), expected);
        const Saved saved = saveAsProposed();
        EXPECT_EQ(saved.file, programFile(c.expectedFile).toStdString());
        EXPECT_EQ(saved.proposedComment, expected);
        EXPECT_EQ(saved.writtenComment, expected);
        restart();
    }
}

// The data-file dialog opened after a project's preview: nothing is chosen, nothing previewed.
TEST_F(LoadedProjectComment, TheDataFileDialogStartsWithAnEmptyPreview)
{
    startOn("Sample.QC6");
    inLoadDialog([](frmQCmnDlg* dialog) {
        ClickListedFile(dialog, QStringLiteral("Proj.QC6"));
        ASSERT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Text2"))->text(), "my comment");
        ClickInto(dialog->findChild<QPushButton*>(QStringLiteral("cmdOpenCancel")));
    });
    choose("mnuData_BatchInput");
    frmTpRhoEdit* editor = LoadedExpDataEditor();
    ASSERT_NE(editor, nullptr);
    QStringList shown;
    AnswerNextModal([&shown](QWidget* modal) { shown = PreviewTexts(static_cast<frmQCmnDlg*>(modal)); },
                    [](QWidget* modal) { return qobject_cast<frmQCmnDlg*>(modal) != nullptr; });
    ClickInto(editor->cmdBatchLoad);
    settle();
    ASSERT_FALSE(shown.isEmpty());
    for (const QString& text : shown)
        EXPECT_TRUE(text.trimmed().isEmpty()) << text.toStdString();
}

// Damaged files (bytes of a binary file on their text lines) clicked in the dialogs: the
// preview and its messages show printable text, cut short, the boxes show the start of their
// text, and the dialog fits the screen.
TEST_F(LoadedProjectComment, ADamagedFilesPreviewIsReadable)
{
    std::string binary;
    for (int i = 0; i < 30; ++i)
        binary += std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x0b\x0c\x0e\x0f\x1b\x7f\x81", 15);
    const struct {
        const char* file;
        std::string content;
    } damaged[] = {
        {"Dates.QC6", binary + "\r\n" + binary + "\r\nSUBSTANC.Q07\r\n\r\n 0 \r\n74-98-6" + binary + "\r\n"},
        {"Database.QC6", "01.01.26\r\nc\r\n" + binary + "\r\n"},
        {"Count.QC6", "01.01.26\r\nc\r\nSUBSTANC.Q07\r\nP.BAQ\r\n" + binary + "\r\n74-98-6\r\n"},
        {"Dates.BAQ", binary + "\r\n" + binary + "\r\n74-98-6     ;PROPANE\r\n1\r\n300\r\n900\r\n0\r\n0\r\n0\r\n0\r\n"},
    };
    for (const auto& d : damaged)
        folder.write(d.file, d.content);
    startOn("Sample.QC6");
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.file);
        messages.clear();
        const bool project = QString::fromLatin1(d.file).endsWith(QLatin1String("QC6"));
        QStringList shown;
        int width = 0;
        bool startsShown = true;
        AnswerNextModal(
            [&d, &shown, &width, &startsShown](QWidget* modal) {
                auto* dialog = static_cast<frmQCmnDlg*>(modal);
                ClickListedFile(dialog, QString::fromLatin1(d.file));
                settle();
                shown = PreviewTexts(dialog);
                for (const QLineEdit* box : dialog->findChild<QGroupBox*>()->findChildren<QLineEdit*>())
                    startsShown = startsShown && box->cursorPosition() == 0;
                width = dialog->frameGeometry().width();
                ClickInto(dialog->findChild<QPushButton*>(QStringLiteral("cmdOpenCancel")));
            },
            [](QWidget* modal) { return qobject_cast<frmQCmnDlg*>(modal) != nullptr; });
        if (project) {
            window->menuItem("mnuData_LoadProject")->trigger();
        } else {
            if (!LoadedExpDataEditor())
                choose("mnuData_BatchInput");
            ClickInto(LoadedExpDataEditor()->cmdBatchLoad);
        }
        settle();
        ASSERT_FALSE(shown.isEmpty());
        for (const QString& text : shown)
            EXPECT_TRUE(Readable(text, 170)) << text.toStdString();
        for (const std::string& message : messages)
            EXPECT_TRUE(Readable(QString::fromStdString(message), 170)) << message;
        EXPECT_TRUE(startsShown);
        EXPECT_LE(width, AreaSize.width());
    }
}

} // namespace
