/*
 * Lets the user pick a substance database of one of two formats and makes it the current one.
 * OpenDatabaseDialog runs the dialog and passes the chosen path to OpenChosenDatabase, which loads
 * it and then updates the shared database settings. Those settings are written here only after a
 * successful load, and every other outcome reports failed = true.
 */
#include "substance/OpenDatabaseDialog.h"

#include "engine/DatabaseIndex.h"
#include "engine/ProgramData.h"
#include "engine/UserInterface.h"
#include "substance/SubstanceDatabase.h"
#include "substance/SubstanceFileRecord.h"

#include <QApplication>
#include <QFileDialog>

#include <filesystem>
#include <memory>

namespace {

QString extensionOf(int version)
{
    // Any version other than DbVersionQ06 is treated as Q07, as in the choice of the remembered
    // file below.
    return version == DbVersionQ06 ? QStringLiteral("Q06") : QStringLiteral("Q07");
}

std::string fileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

QFileDialog* CreateOpenDatabaseDialog(int version, QWidget* parent)
{
    const QString ext = extensionOf(version);
    // The caller must delete the dialog when parent is null; otherwise the parent deletes it at
    // the latest.
    auto* dialog = new QFileDialog(parent);
    dialog->setWindowTitle(QStringLiteral("Database *.%1 laden (%2)").arg(ext, QString::fromStdString(LastDbPath)));
    dialog->setNameFilter(QStringLiteral("Database (*.%1 *.%2)").arg(ext, ext.toLower()));
    dialog->setDefaultSuffix(ext);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setDirectory(QString::fromStdString(Ui().programFolder()));
    const std::string& previous = version == DbVersionQ06 ? DbFileQ06 : DbFileQ07;
    if (!previous.empty())
        dialog->selectFile(QString::fromStdString(previous));
    return dialog;
}

void OpenChosenDatabase(int version, const std::string& name, bool& failed)
{
    failed = false;
    if (name.empty()) {
        failed = true;
        return;
    }
    bool notFound = false;
    LoadDatabaseFile(version, name, notFound, failed);
    // DbLoaded still describes the state before this call, so it tells whether an earlier database
    // remains to work with or the program has none.
    if (failed || notFound) {
        if (DbLoaded)
            Ui().message("Database " + name + "not found in the ORVA directory or empty resp.\r\n"
                         "Already loaded database will be used further.",
                         "WARNING", MsgIcon::Exclamation);
        else
            Ui().message("Database " + name + " not found or empty resp.", "Execution not possible", MsgIcon::Critical);
        failed = true;
        return;
    }
    DbLoaded = true;
    DbVersion = version;
    (version == DbVersionQ06 ? DbFileQ06 : DbFileQ07) = name;
    if (DatabaseHooks.showDatabaseFileName)
        DatabaseHooks.showDatabaseFileName(fileNameOf(name));
    const bool hasFolder = name.find_first_of("/\\") != std::string::npos;
    // A bare file name is completed with the program folder, while a name containing a slash or
    // backslash is kept as given.
    LastDbPath = hasFolder ? name : (std::filesystem::path(Ui().programFolder()) / name).string();
}

void OpenDatabaseDialog(int& version, bool& failed)
{
    // Set first so that a cancelled dialog, an empty selection or a refusal by ExpDataMayGo counts
    // as failed.
    failed = true;
    // Deleting the dialog at scope end also removes it from its parent, so it is not deleted
    // twice.
    std::unique_ptr<QFileDialog> dialog(CreateOpenDatabaseDialog(version, QApplication::activeWindow()));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    // Asked only once a file has been accepted, and before the load replaces anything.
    if (!ExpDataMayGo())
        return;
    OpenChosenDatabase(version, dialog->selectedFiles().constFirst().toStdString(), failed);
}
