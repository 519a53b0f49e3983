/*
 * Turns the program's arguments into a project path, loads that project and then the experimental
 * data it names. The project file has to be read first, because it supplies ProjectExpDataFile,
 * which is then resolved against the project's own folder. The menus, the current folder, the
 * model choice and the information window follow only after a successful load.
 */
#include "shell/CommandLineProject.h"

#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "engine/UserInterface.h"
#include "shell/ExpDataFile.h"
#include "shell/MainStartUp.h"
#include "shell/ProjectDependencies.h"
#include "shell/ProjectFile.h"

#include <QFileInfo>

namespace {

constexpr int DataEditorButton = 22;

bool endsWithBaq(const std::string& name)
{
    return QString::fromStdString(name).toUpper().endsWith(QLatin1String("BAQ"));
}

} // namespace

std::string CommandLineProjectPath(const QStringList& arguments)
{
    // A path with blanks that arrives in pieces is put together again: "C:/My" and "Data/a.prj"
    // give "C:/My Data/a.prj".
    QString path = arguments.mid(1).join(QLatin1Char(' '));
    path.remove(QLatin1Char('"'));
    path = path.trimmed();
    if (!path.isEmpty() && QFileInfo(path).isRelative() && QFileInfo(path).isFile())
        path = QFileInfo(path).absoluteFilePath();
    return path.toStdString();
}

void LoadExpDataOfProject(const std::string& name, const std::string& projectPath)
{
    if (name.empty())
        return;
    if (!endsWithBaq(name)) {
        Ui().message("file is not of the type .BAQ and cannot be loaded", "Execution not possible", MsgIcon::Critical);
        ExpDataFile.clear();
        ExpDataSubstance.clear();
        return;
    }
    bool ok = false;
    // The last argument, false, replaces the present rows instead of appending to them.
    LadeBatchFile(ResolveProjectDataFile(name, projectPath), ok, false);
    if (ok) {
        Ui().enableToolbarButton(DataEditorButton, ExpDataCount >= 1);
        Ui().enableMenuItem("mnuData_BatchEdit", ExpDataCount >= 1);
    }
}

bool LoadCommandLineProject(const std::string& projectPath)
{
    ProjectFileName = projectPath;
    if (ProjectFileName.empty())
        return false;
    bool ok = false;
    LoadProjectFile(ProjectFileName, ProjectExpDataFile, DbVersion, ok);
    if (!ok)
        return false;
    // Refused or unreadable experimental data do not undo the project load; the result is still
    // true.
    LoadExpDataOfProject(ProjectExpDataFile, ResolveProjectPath(ProjectFileName));
    DataChanged = true;
    EnableProjectCommands();
    GoAppDirectory();
    ProjectDeps().applyModelChoice();
    ProjectDeps().showProjectInformation();
    return true;
}
