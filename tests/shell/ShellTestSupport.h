// Helpers of the shell tests: answering the next modal dialog (tests/ModalAnswer.h) and a
// temporary program folder.
#pragma once

#include "ModalAnswer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// A fresh folder that plays the program folder.
struct TempFolder {
    QTemporaryDir dir;
    std::string path() const { return dir.path().toStdString(); }
    std::string file(const std::string& name) const { return (std::filesystem::path(path()) / name).string(); }
    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }
    void write(const std::string& name, const std::string& content) const
    {
        std::ofstream(file(name), std::ios::binary) << content;
    }
};
