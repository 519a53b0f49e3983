/*
 * Takes paths apart and joins them as plain text, with either separator, and builds the search for
 * files and folders on that. A stored path is first given forward slashes, then tried as it
 * stands, then by its bare name in the given folders; the first existing file wins.
 */
#include "common/FilePaths.h"

#include "engine/SharedProcedures.h"
#include "engine/UserInterface.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

std::size_t lastSeparator(const std::string& path)
{
    return path.find_last_of("\\/");
}

} // namespace

std::string FileNameOfPath(const std::string& path)
{
    const auto pos = lastSeparator(path);
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string FolderOfPath(const std::string& path)
{
    const auto pos = lastSeparator(path);
    // A file directly below the root ("/a.txt") also gives "", just like a bare name.
    return pos == std::string::npos ? std::string() : path.substr(0, pos);
}

bool HasFolderPart(const std::string& path)
{
    return lastSeparator(path) != std::string::npos;
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/' || folder.back() == '\\')
        return folder + name;
    return folder + "/" + name;
}

std::string WithForwardSlashes(const std::string& path)
{
    std::string result = path;
    for (char& c : result)
        if (c == '\\')
            c = '/';
    return result;
}

std::string DataFolder()
{
    const std::string programFolder = Ui().programFolder();
    const QFileInfo info(QString::fromStdString(programFolder));
    if (info.isDir() && info.isWritable())
        return programFolder;
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath creates missing parent folders too and accepts a folder that already exists.
    QDir().mkpath(userFolder);
    return userFolder.toStdString();
}

std::string FindStoredFile(const std::string& storedPath, const std::vector<std::string>& folders)
{
    // "C:\data\run.dat" becomes "C:/data/run.dat" with the name "run.dat", so a path from another
    // machine still yields a name to look for.
    const std::string path = WithForwardSlashes(storedPath);
    const std::string name = FileNameOfPath(path);
    if (name.empty())
        return {};
    if (HasFolderPart(path)) {
        const std::string found = FindFileAnyCase(path);
        if (!found.empty() && FileExists(found))
            return found;
    }
    for (const std::string& folder : folders) {
        // With an empty folder JoinPath would return the bare name, which says nothing about where
        // to search.
        if (folder.empty())
            continue;
        const std::string found = FindFileAnyCase(JoinPath(folder, name));
        if (!found.empty() && FileExists(found))
            return found;
    }
    return {};
}
