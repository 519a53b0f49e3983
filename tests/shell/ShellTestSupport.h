// Helpers of the shell tests: answering the next modal dialog (tests/ModalAnswer.h), choosing
// a file in the program's own file dialog and a temporary program folder.
#pragma once

#include "ModalAnswer.h"

#include "shell/frmQCmnDlg.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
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

// In the next own file dialog: clicks the file name in its list (its preview shows), then
// presses OK; beforeEachClick runs before each of the two.
inline void ChooseInOwnDialog(const char* name, const std::function<void()>& beforeEachClick = [] {})
{
    AnswerNextModal([name, beforeEachClick](QWidget* modal) {
        auto* dialog = qobject_cast<frmQCmnDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* files = dialog->findChild<QListWidget*>("filOpenList");
        const auto found = files->findItems(QString::fromLatin1(name), Qt::MatchFixedString);
        ASSERT_EQ(found.size(), 1);
        files->setCurrentItem(found[0]);
        beforeEachClick();
        dialog->filOpenList_Click();
        beforeEachClick();
        dialog->cmdOpenOK_Click();
    });
}
