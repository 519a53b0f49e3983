// STAND-INS: minimal versions of what the main window uses of other subsystems
// (MainWindowDependencies.h), each to be replaced by the real one when its subsystem is
// joined in. None of them shows a window of its own; the commands that lead to windows
// which are not built stay disabled (BuiltFeatures.h).
#include "shell/MainWindowDependencies.h"

#include "engine/ProgramData.h"
#include "engine/UserInterface.h"

#include <QApplication>
#include <QFileDialog>

#include <filesystem>
#include <fstream>

std::string DbFileQ06;
std::string DbFileQ07;
bool RecordPending = false;
ProcessLineRequest ProcessLine;

namespace {
std::function<void()> refreshDatabaseDisplay;
}

// Stand-in: keeps the display of the loaded database for the stand-in dialog below.
void ConnectDatabaseDisplay(std::function<void()> refresh, std::function<void(const std::string&)>)
{
    refreshDatabaseDisplay = std::move(refresh);
}

// Stand-in: the file dialog of the real one; "loading" only records the chosen file.
void OpenDatabaseDialog(int& version, bool& failed)
{
    failed = true;
    const QString ext = version == 6 ? QStringLiteral("Q06") : QStringLiteral("Q07");
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Database *.%1").arg(ext));
    dialog.setNameFilter(QStringLiteral("Database (*.%1 *.%2)").arg(ext, ext.toLower()));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(QString::fromStdString(Ui().programFolder()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const std::string path = dialog.selectedFiles().constFirst().toStdString();
    (version == 6 ? DbFileQ06 : DbFileQ07) = path;
    DbVersion = version;
    DbLoaded = true;
    failed = false;
    if (refreshDatabaseDisplay)
        refreshDatabaseDisplay();
}

// Stand-in: no constants without the equation-of-state module.
void CalcEosConstants(int, int& err)
{
    err = 0;
}

// Stand-in: no project is loaded.
void LoadProjectFile(const std::string&, std::string& expDataName, int&, bool& ok)
{
    expDataName.clear();
    ok = false;
}

// Stand-in: no project is loaded.
void LoadProjectDialog(bool& ok)
{
    ok = false;
}

// Stand-in: nothing is saved.
void SaveProjectAs() {}

// Stand-in: writes an empty project file, so that the file's presence tells that a save ran.
void SaveProjectFile(const std::string& path)
{
    const bool bare = path.find_first_of("/\\") == std::string::npos;
    const std::filesystem::path full = bare ? std::filesystem::path(Ui().programFolder()) / path : std::filesystem::path(path);
    std::ofstream(full, std::ios::binary | std::ios::trunc);
}

// Stand-in: no rows are read.
void LadeBatchFile(const std::string&, bool& ok, bool)
{
    ok = false;
}

// Stand-in: a fixed name in the program folder.
std::string MakeCsvFileName()
{
    return (std::filesystem::path(Ui().programFolder()) / "ORVARecord.CSV").string();
}

// Stand-in: there is no record to write.
void WriteRecordFile() {}

// Stand-ins of windows that are not built: their commands stay disabled.
void StartCalculation() {}
void ShowSubstanceChoice() {}
void ShowModelWindowAndApply() {}
void ShowSubstanceEditor() {}
void ShowJobackWindow() {}
void ShowExpDataEditor() {}
void ShowXYEditor() {}
void ShowFittingWindow() {}
void ShowOptionsDialog() {}
void ShowReferenceStateWindow() {}
void ShowProjectInformation() {}
void ShowEosParameterReport() {}
void ShowDataSituation() {}
