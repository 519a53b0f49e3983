#include "common/FileDialogs.h"

#include "common/DialogsOnTop.h"

#include <QApplication>
#include <QFileDialog>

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
