/*
 * Builds the file dialogs, runs them modally and returns the chosen path as UTF-8 text, empty on
 * cancel. Each chooser sets the mode of its dialog first and then hands it to RunDialog, which
 * sets the on-top flag before showing it. The image chooser goes through the save chooser and may
 * ask a second question.
 */
#include "common/FileDialogs.h"

#include "common/ChartOutputChoices.h"
#include "common/DialogsOnTop.h"
#include "engine/UserInterface.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {

std::string RunDialog(QFileDialog& dialog)
{
    KeepAboveWindowsOnTop(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst().toStdString();
}

} // namespace

std::string ChooseSaveFile(const std::string& title, const std::string& start, const QString& filter,
                           const QString& defaultSuffix, bool confirmOverwrite)
{
    QFileDialog dialog(DialogOwner(QApplication::activeWindow()), QString::fromStdString(title),
                       QString::fromStdString(start), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    // Qt's option switches the question off, hence the negation.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    return RunDialog(dialog);
}

std::string ChooseOpenFile(const std::string& title, const std::string& start, const QString& filter)
{
    QFileDialog dialog(DialogOwner(QApplication::activeWindow()), QString::fromStdString(title),
                       QString::fromStdString(start), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunDialog(dialog);
}

ImageFileName ChooseImageFile(const std::string& start, int code)
{
    const ImageFileDialog setUp = ImageFileDialogOf(code);
    const std::string chosen = ChooseSaveFile("Save Image File", start, setUp.filter, setUp.suffix, true);
    // Covers the cancelled dialog and a path that ends in a separator, which names no file.
    if (QFileInfo(QString::fromStdString(chosen)).fileName().isEmpty())
        return {};
    ImageFileName file = ImageFileNameOf(chosen, code);
    // The dialog asked about overwriting only for the name it returned. When ImageFileNameOf gives
    // a different path, that one may exist too and needs its own question; an answer other than
    // Yes counts as a cancel.
    if (file.path != chosen && QFileInfo::exists(QString::fromStdString(file.path))
        && Ui().message(file.path + " already exists.\r\nDo you want to replace it?", "Save Image File",
                        MsgIcon::Exclamation, MsgButtons::YesNo)
               != MsgAnswer::Yes)
        return {};
    return file;
}
