// The message layer of the running program: QMessageBox, QFileDialog, QPrintDialog and
// QDesktopServices, each owned by the given parent window. While it lives, every message box
// and question of the program is as wide as its title.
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
    QPointer<QWidget> parent_;
    BoxTitleFit boxTitles_;
};

} // namespace Bench9
