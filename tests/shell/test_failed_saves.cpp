// A project that cannot be saved where the user asked: the message names the file and the
// system's reason, the old file stays, and the project keeps the name of the file it came
// from, as nothing was written under the new one. (The first save of a run shows a tip
// before the file dialog.)
#include "ImmutableFile.h"
#include "MainProgramTestSupport.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>

namespace {

class FailedProjectSave : public MainProgram {
protected:
    // Data -> "Save current project as *.QC6" with path typed into the file dialog, replacing
    // a file when the dialog asks, and the proposed comment kept with Enter.
    void saveAs(const QString& path)
    {
        boxSeen = [this](QMessageBox* box) {
            if (box->text().contains(QStringLiteral("already exists")))
                answers.push_front(QMessageBox::Yes);
        };
        AnswerNextModal(
            [path](QWidget* modal) {
                auto* box = qobject_cast<QLineEdit*>(modal->focusWidget());
                ASSERT_NE(box, nullptr);
                ClickInto(box);
                PressKey(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
                for (const QChar c : path)
                    PressKey(c.unicode(), QString(c));
                AnswerNextModal(
                    [](QWidget* comment) {
                        ClickInto(comment->findChild<QLineEdit*>());
                        PressKey(Qt::Key_Return, QStringLiteral("\r"));
                    },
                                [](QWidget* modal) { return qobject_cast<QInputDialog*>(modal) != nullptr; });
                PressKey(Qt::Key_Return, QStringLiteral("\r"));
            },
            [](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; });
        choose("mnuData_SaveProject");
    }
    // The file the next "Save current project" proposes; the dialog is cancelled.
    std::string proposedFile()
    {
        std::string proposed;
        AnswerNextModal([&proposed](QWidget* modal) {
            proposed = static_cast<QFileDialog*>(modal)->selectedFiles().value(0).toStdString();
        });
        choose("mnuData_SaveProject");
        return proposed;
    }
};

TEST_F(FailedProjectSave, InAFolderThatDoesNotExistNamesTheFileAndKeepsTheProjectsName)
{
    start({programFile("Sample.QC6")});
    closeProjectInformation();
    messages.clear();
    const QString target = folder.dir.filePath(QStringLiteral("missing/New.QC6"));
    saveAs(target);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "The file " + target.toStdString() +
                               " cannot be saved.\nNo file can be created in its folder: No such file or directory");
    EXPECT_EQ(proposedFile(), programFile("Sample.QC6").toStdString());
}

TEST_F(FailedProjectSave, OverALockedFileNamesTheFileAndKeepsIt)
{
    ImmutableFile locked("Locked.QC6", "old project");
    if (!locked.available())
        GTEST_SKIP() << locked.reason();
    start({programFile("Sample.QC6")});
    closeProjectInformation();
    messages.clear();
    saveAs(QString::fromStdString(locked.path()));
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages.end()[-2].find("Locked.QC6 already exists."), 0u) << messages.end()[-2];
    EXPECT_EQ(messages.back(), "The file " + locked.path() +
                               " cannot be saved.\nThe existing file cannot be replaced: Operation not permitted");
    EXPECT_EQ(locked.read(), "old project");
    EXPECT_EQ(proposedFile(), programFile("Sample.QC6").toStdString());
}

} // namespace
