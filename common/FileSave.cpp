#include "common/FileSave.h"

#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

std::string SaveFailure(const std::string& path, const std::string& step, const std::string& reason)
{
    return "The file " + path + " cannot be saved.\r\n" + step + ": " + reason;
}

namespace {

// An existing file that may not be replaced is found before anything is written. The system
// is asked directly: QFileInfo takes a file it may not write (an immutable one) for missing,
// and QSaveFile's own refusal gives no reason.
bool replaceable(const std::string& path, std::string& error)
{
    struct stat existing {};
    if (::stat(path.c_str(), &existing) != 0)
        return true; // a new file: its folder answers when it is created
    if (!S_ISREG(existing.st_mode)) {
        error = SaveFailure(path, "The name is taken", "it is not a file");
        return false;
    }
    if (::access(path.c_str(), W_OK) != 0) {
        error = SaveFailure(path, "The existing file cannot be replaced", std::strerror(errno));
        return false;
    }
    return true;
}

// The system takes part of a write without an error when only that part fits (a file size
// limit): the rest is written again, so that the write that fails gives its reason.
bool writeAll(QSaveFile& file, const QByteArray& bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 taken = file.write(bytes.constData() + written, bytes.size() - written);
        if (taken <= 0)
            return false;
        written += taken;
    }
    return true;
}

} // namespace

bool SaveFileBytes(const std::string& path, const QByteArray& bytes, std::string& error)
{
    if (!replaceable(path, error))
        return false;
    QSaveFile file(QString::fromStdString(path));
    // Unbuffered: every write reaches the system at once, so a short one is seen by writeAll.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = SaveFailure(path, "No file can be created in its folder", file.errorString().toStdString());
        return false;
    }
    // A failed flush must not reach commit(), which would put the short file in place.
    if (!writeAll(file, bytes) || !file.flush()) {
        error = SaveFailure(path, "Writing failed", file.errorString().toStdString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = SaveFailure(path, "The written file cannot take the old one's place", file.errorString().toStdString());
        return false;
    }
    return true;
}

bool SaveFileBytes(const std::string& path, const std::string& bytes, std::string& error)
{
    return SaveFileBytes(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), error);
}
