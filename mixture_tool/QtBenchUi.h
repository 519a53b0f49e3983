// The message layer of the running program: QMessageBox, QFileDialog, QPrintDialog and
// QDesktopServices. Each dialog belongs to the window the user asked from (the record window,
// the main window with its tool windows), so that the window system gives that window the
// keyboard back when the dialog closes; the given parent owns those asked for while no window
// of the program is active (at start-up). While it lives, every message box and question of
// the program is as wide as its title.
#pragma once

#include "common/TitleBarWidth.h"
#include "mixture_tool/BenchUi.h"

#include <QPointer>
#include <QWidget>

namespace Bench9 {

class QtBenchUi : public BenchUi {
public:
    void setParent(QWidget* parent) { parent_ = parent; }

    MsgAnswer message(const std::string& text, const std::string& title, MsgIcon icon,
                      MsgButtons buttons, int defaultButton) override;
    std::optional<std::string> fileDialog(const FileRequest& request) override;
    bool printDialog(QPrinter& printer, const std::string& title) override;
    void openUrl(const std::string& address) override;

private:
    QWidget* owner();

    QPointer<QWidget> parent_;
    QPointer<QWidget> lastOwner_; // the window the last dialog belonged to
    BoxTitleFit boxTitles_;
};

} // namespace Bench9
