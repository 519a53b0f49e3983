/*
 * Prefers the executable's folder and falls back to the per-user one; the QCoreApplication object
 * must exist first, because applicationDirPath depends on it.
 */
#include "mixture_tool/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Bench9 {

QString ChooseProgramFolder()
{
    QString executableFolder = QCoreApplication::applicationDirPath();
    if (QFileInfo(executableFolder).isWritable())
        return executableFolder;
    QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataFolder);
    return dataFolder;
}

} // namespace Bench9
