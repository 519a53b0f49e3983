// A real file system that is full: a small tmpfs mounted on a fresh folder for the test and
// filled up to its last byte, so that a save fails where it fails on a full disk (in the
// final flush, after the first bytes were accepted). Mounting needs root; without it a test
// skips itself with reason().
#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

class FullFileSystem {
public:
    FullFileSystem()
    {
        if (geteuid() != 0) {
            reason_ = "mounting a small file system needs root";
            return;
        }
        if (mount("tmpfs", folder_.path().toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
            reason_ = std::string("cannot mount a small file system: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~FullFileSystem()
    {
        if (mounted_)
            umount2(folder_.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool available() const { return mounted_; }
    const std::string& reason() const { return reason_; }
    std::string file(const std::string& name) const { return folder_.path().toStdString() + "/" + name; }

    // Writes a file with these bytes (before filling).
    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Takes every free byte that is left.
    void fill() const
    {
        std::ofstream filler(file("filler"), std::ios::binary);
        const std::string block(512, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
        filler.clear();
        for (char c = 'x'; filler.put(c) && filler.flush();) {
        }
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    std::string reason_;
};
