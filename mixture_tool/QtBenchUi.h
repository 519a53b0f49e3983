// The message layer of the running program: QMessageBox, QFileDialog, QPrintDialog and
// QDesktopServices, each owned by the given parent window.
#pragma once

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
};

} // namespace Bench9
