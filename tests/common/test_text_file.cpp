// Saving through a temporary file: a file system that takes no more bytes makes the save
// fail with a reason, and the old file stays as it was.
#include "common/TextFile.h"

#include "FullFileSystem.h"
#include "ImmutableFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <string>

namespace {

// An unreadable or missing file also gives an empty array, so a comparison with non-empty text
// fails for a lost file just as for a changed one.
QByteArray Read(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs call while a file may grow to at most limit bytes.
template <class Call>
bool WithFileLimit(rlim_t limit, Call call)
{
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Growing a file past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process.
    // Ignored, the signal lets the write return an error that the save can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The hard limit stays as it was, because an unprivileged process that lowered it could not
    // raise it again.
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool result = call();
    // The limit goes back before the handler, so no write can meet the small limit while the
    // signal would end the test run.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    return result;
}

TEST(SaveFile, AFullFileSystemKeepsTheOldFile)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("project.QC6").toStdString();
    std::string error;
    ASSERT_TRUE(SaveCp1252File(path, "old project\r\n", error)) << error;

    const std::string big(64 * 1024, 'x'); // more than the file may take, less than Qt's buffer
    EXPECT_FALSE(WithFileLimit(1000, [&] { return SaveCp1252File(path, big, error); }));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Read(path), "old project\r\n");

    // The first refusal left its text in error. Without clearing it, the check for a reason below
    // would pass on the old message.
    error.clear();
    EXPECT_FALSE(WithFileLimit(1000, [&] { return SaveFileBytes(path, QByteArray(5000, 'y'), error); }));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Read(path), "old project\r\n");
}

// A failed save says which file, which step and the system's own reason, as strerror gives it.
struct RefusedSave {
    std::string path, step, reason;
};

// Compares the whole message, including the line break between its two parts. The 5000 bytes are
// well over the 1000 byte limit used by one of the callers.
void ExpectRefused(const RefusedSave& save)
{
    std::string error;
    EXPECT_FALSE(SaveFileBytes(save.path, QByteArray(5000, 'y'), error)) << save.path;
    EXPECT_EQ(error, "The file " + save.path + " cannot be saved.\r\n" + save.step + ": " + save.reason);
}

TEST(SaveFile, AFailureNamesTheFileTheStepAndTheSystemsReason)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken"));
    ExpectRefused({folder.filePath("missing/p.QC6").toStdString(), "No file can be created in its folder",
                   "No such file or directory"});
    // The name belongs to a folder here, and the expected reason is the program's own wording, not
    // one from strerror.
    ExpectRefused({folder.filePath("taken").toStdString(), "The name is taken", "it is not a file"});

    const std::string big = folder.filePath("big.QC6").toStdString();
    // The checks sit inside ExpectRefused, so the returned true merely satisfies WithFileLimit and
    // its result is dropped.
    WithFileLimit(1000, [&] {
        ExpectRefused({big, "Writing failed", "File too large"});
        return true;
    });
    // There was no earlier file of this name, so a refused save must not leave a partial one under
    // it.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(big)));

    ImmutableFile locked("locked.QC6", "old project");
    // Where such a file cannot be set up, the test notes the reason in its result and goes on
    // without this part.
    if (locked.available()) {
        ExpectRefused({locked.path(), "The existing file cannot be replaced", "Operation not permitted"});
        EXPECT_EQ(locked.read(), "old project");
    } else {
        RecordProperty("immutable file", locked.reason());
    }

    FullFileSystem disk;
    if (disk.available()) {
        disk.write("kept.QC6", "old project");
        // The old file has to be written before the disk is filled, otherwise there would be no
        // content to keep.
        disk.fill();
        ExpectRefused({disk.file("kept.QC6"), "Writing failed", "No space left on device"});
        EXPECT_EQ(disk.read("kept.QC6"), "old project");
    } else {
        RecordProperty("full file system", disk.reason());
    }
}

TEST(SaveFile, AWholeFileIsReadBackUpToItsLimit)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("a.bin").toStdString();
    std::string error;
    // The explicit length is needed because the data begins with a zero byte, which would end a C
    // string at once.
    ASSERT_TRUE(SaveFileBytes(path, std::string("\0\1\2", 3), error)) << error;
    QByteArray bytes;
    ASSERT_TRUE(ReadFileBytes(path, 3, "too large", bytes, error)) << error;
    EXPECT_EQ(bytes, QByteArray("\0\1\2", 3));
    // The limit is inclusive: three bytes pass with a limit of 3 and fail with 2, and the error is
    // then the caller's own text.
    EXPECT_FALSE(ReadFileBytes(path, 2, "too large", bytes, error));
    EXPECT_EQ(error, "too large");
    EXPECT_FALSE(ReadFileBytes(folder.path().toStdString(), 2, "too large", bytes, error));
    EXPECT_EQ(error, "Not a file");
}

} // namespace
