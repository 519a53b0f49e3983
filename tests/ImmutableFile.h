// A file that exists and that nobody may change, not even root: the file system's immutable
// flag (chattr +i) set on a fresh file for the test and taken off again at the end, so that a
// save over it fails where a user's locked file makes it fail. Setting the flag needs the
// right to (root) and a file system that keeps it; without them a test skips itself with
// reason().
#pragma once

#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

class ImmutableFile {
public:
    ImmutableFile(const std::string& name, const std::string& bytes)
        : path_(folder_.path().toStdString() + "/" + name)
    {
        std::ofstream(path_, std::ios::binary) << bytes;
        if (!setImmutable(true))
            reason_ = std::string("cannot make a file immutable: ") + std::strerror(errno);
    }
    ~ImmutableFile() { setImmutable(false); }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;

    bool available() const { return reason_.empty(); }
    const std::string& reason() const { return reason_; }
    const std::string& path() const { return path_; }
    std::string folder() const { return folder_.path().toStdString(); }
    std::string read() const
    {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    bool setImmutable(bool on) const
    {
        const int fd = ::open(path_.c_str(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return done;
    }

    QTemporaryDir folder_;
    std::string path_;
    std::string reason_;
};
