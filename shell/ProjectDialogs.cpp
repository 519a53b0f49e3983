#include "shell/ProjectDialogs.h"

#include "engine/ProgramData.h"
#include "engine/UserInterface.h"
#include "shell/ExpDataFile.h"
#include "shell/ProjectDependencies.h"
#include "common/FileDialogs.h"
#include "common/FilePaths.h"
#include "shell/ProjectFile.h"
#include "shell/frmQCmnDlg.h"

#include <QFileInfo>

namespace {

constexpr int DataEditorButton = 22;

} // namespace

void SaveProjectAs()
{
    // The loaded project's own path: its name joined to another folder would write a second
    // file there, or overwrite a project of the same name.
    const std::string proposed = HasFolderPart(ProjectFileName) ? WithForwardSlashes(ProjectFileName)
                                                                : JoinPath(ProjectPath, ProjectFileName);
    const std::string chosen = ChooseSaveFile("Save Present Project as ...", proposed,
                                              QStringLiteral("ORVA-project file (*.QC6 *.qc6)"),
                                              QStringLiteral("QC6"), true);
    // The project takes the new name only when it was written under it.
    if (chosen.empty() || !SaveProjectFile(chosen))
        return;
    ProjectFileName = chosen;
    ProjectFileTitle = FileNameOfPath(chosen);
    ProjectPath = FolderOfPath(chosen);
}

void LoadProjectDialog(bool& ok)
{
    ok = false;
    bool cancelled = true;
    std::string path = ProjectFileName, name = ProjectFileTitle, folder = ProjectPath;
    EditedComment edited;
    ShowOwnFileDialog(path, name, folder, "*.QC6", "Load a project (*.QC6)", cancelled, edited);
    // The project replaces the rows and closes their editor: rows no file holds are offered
    // for saving first.
    if (!cancelled && !path.empty() && ProjectDeps().offerToSaveExpData()) {
        ProjectPath = folder;
        LoadProjectFile(path, ProjectExpDataFile, DbVersion, ok);
    }
    // A project that failed to load leaves the current one, its name and its comment in place.
    if (ok) {
        ProjectFileName = path;
        ProjectFileTitle = name;
    }
    edited.keepFor(ProjectFileName, ProjectComment);
    if (!ok)
        return;

    if (ProjectExpDataFile.empty()) {
        if (ExpDataCount >= 1
            && Ui().message("(This project contains no exper. data (i.e. a file *.BAQ))\r\n\r\n"
                            "Do you want to preserve the loaded exper. data?",
                            "exper. data", MsgIcon::Question, MsgButtons::YesNo)
                == MsgAnswer::No) {
            ExpDataCount = 0;
            ExpDataFile.clear();
            ExpDataSubstance.clear();
            Ui().enableToolbarButton(DataEditorButton, false);
        }
    } else if (!QString::fromStdString(ProjectExpDataFile).toUpper().endsWith(QLatin1String("BAQ"))) {
        Ui().message("file is not of the type .BAQ and cannot be loaded", "Execution not possible", MsgIcon::Critical);
        ExpDataSubstance.clear();
    } else {
        bool loaded = false;
        LadeBatchFile(ResolveProjectDataFile(ProjectExpDataFile, ProjectFileName), loaded, false);
        Ui().enableToolbarButton(DataEditorButton, ExpDataCount >= 1);
    }
}

void SaveExperDataFile(bool& cancelled)
{
    const std::string chosen = ChooseSaveFile("Save exper. data as text file *.BAQ", ExpDataFile,
                                              QStringLiteral("ORVA-specific file (*.BAQ *.baq)"),
                                              QStringLiteral("BAQ"), false);
    if (chosen.empty()) {
        cancelled = true;
        return;
    }
    // A refused overwrite or a failed write saved nothing: the caller keeps the data marked.
    if (QFileInfo::exists(QString::fromStdString(chosen))
        && Ui().message("such a file is already existing\r\nOverwright?", "WARNING", MsgIcon::Question,
                        MsgButtons::YesNo)
            != MsgAnswer::Yes) {
        cancelled = true;
        return;
    }
    ExpDataFile = chosen;
    ExpDataFileTitle = FileNameOfPath(chosen);
    ExpDataPath = FolderOfPath(chosen);
    if (!WriteExperDataFile(chosen))
        cancelled = true;
}

void LoadOrJoinExperData(bool join, bool& ok, bool& cancelled)
{
    ok = false;
    const std::string caption = join ? "Join data from a file (with preview)" : "Load data file (with preview)";
    // ExpDataFile, the target of the next save, changes only with rows actually loaded.
    std::string path = ExpDataFile;
    EditedComment edited;
    ShowOwnFileDialog(path, ExpDataFileTitle, ExpDataPath, "*.BAQ", caption, cancelled, edited);
    if (!cancelled) {
        LadeBatchFile(path, ok, join);
        Ui().enableToolbarButton(DataEditorButton, ExpDataCount >= 1);
    }
    edited.keepFor(ExpDataFile, ExpDataComment);
}
