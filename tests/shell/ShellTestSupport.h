// Helpers of the shell tests: answering the next modal dialog and a temporary program
// folder.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

// Runs check on the next modal dialog once the event loop shows it; a dialog that the check
// leaves open is cancelled, so that a test cannot hang. The dialog is awaited rather than
// looked for on the first turn of the event loop: on a loaded machine that turn may come
// before the dialog is visible, and the dialog then waited for an answer that never came.
inline void AnswerNextModal(std::function<void(QWidget*)> check)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, check, deadline] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        const bool shown = modal && modal->isVisible();
        if (!shown && std::chrono::steady_clock::now() < deadline)
            return;
        poll->stop();
        poll->deleteLater();
        ASSERT_TRUE(shown) << "no modal dialog appeared";
        check(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal.data()); dialog && dialog->isVisible())
            dialog->reject();
    });
    poll->start(5);
}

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
