/*
 * Carries out the program's messages, file choices, print set-up and link opening with Qt's own
 * dialogs. Each dialog call first asks owner() for a parent window, runs modally and blocks until
 * the user answers, then translates the outcome into the program's types: a MsgAnswer, an optional
 * path or a bool. The only state shared between the calls is the fallback parent and the window
 * remembered from the last dialog, both held in QPointers that become null when their widget is
 * destroyed.
 */
#include "mixture_tool/QtBenchUi.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

namespace Bench9 {

namespace {

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonAnswer {
    QMessageBox::StandardButton button;
    MsgAnswer answer;
};

// The order is part of the contract: message() counts defaultButton along this list from 1, and
// the cancelling button of each multi-button set stands last.
std::vector<ButtonAnswer> buttonsOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return {{QMessageBox::Ok, MsgAnswer::Ok}};
    case MsgButtons::OkCancel: return {{QMessageBox::Ok, MsgAnswer::Ok}, {QMessageBox::Cancel, MsgAnswer::Cancel}};
    case MsgButtons::YesNo: return {{QMessageBox::Yes, MsgAnswer::Yes}, {QMessageBox::No, MsgAnswer::No}};
    case MsgButtons::YesNoCancel:
        return {{QMessageBox::Yes, MsgAnswer::Yes}, {QMessageBox::No, MsgAnswer::No},
                {QMessageBox::Cancel, MsgAnswer::Cancel}};
    }
    return {{QMessageBox::Ok, MsgAnswer::Ok}};
}

} // namespace

// A dialog asked for while another one is open belongs to that one. Right after a dialog has
// closed no window is active yet: the next one (the printer dialog after its advice) belongs
// to the same window as the one before.
QWidget* QtBenchUi::owner()
{
    // The open dialog is returned without being remembered, since it may be gone by the next
    // request.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // With no visible active window the remembered one stays in use while it is visible; after
    // that parent_ takes over, which may be null and then leaves the dialog without a parent.
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        lastOwner_ = active;
    else if (!lastOwner_ || !lastOwner_->isVisible())
        lastOwner_ = parent_;
    return lastOwner_;
}

MsgAnswer QtBenchUi::message(const std::string& text, const std::string& title, MsgIcon icon,
                             MsgButtons buttons, int defaultButton)
{
    // NoButton keeps the constructor from adding a button of its own before the loop adds the
    // chosen set.
    QMessageBox box(qtIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::NoButton, owner());
    std::vector<ButtonAnswer> choices = buttonsOf(buttons);
    for (const ButtonAnswer& choice : choices)
        box.addButton(choice.button);
    // Positions outside the list fall back to the first button: for YesNo, 2 preselects No, while
    // 0 or 3 preselects Yes.
    bool inRange = defaultButton >= 1 && defaultButton <= int(choices.size());
    box.setDefaultButton(choices[inRange ? defaultButton - 1 : 0].button);
    auto clicked = QMessageBox::StandardButton(box.exec());
    for (const ButtonAnswer& choice : choices)
        if (choice.button == clicked)
            return choice.answer;
    // Closing the box with Esc or its close box counts as its cancelling button.
    return buttons == MsgButtons::Ok ? MsgAnswer::Ok : DefaultAnswer(buttons, int(choices.size()));
}

std::optional<std::string> QtBenchUi::fileDialog(const FileRequest& request)
{
    QFileDialog dialog(owner(), QString::fromStdString(request.title), QString::fromStdString(request.folder),
                       QString::fromStdString(request.filter));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet; opening is limited to existing files.
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
    if (!request.fileName.empty())
        dialog.selectFile(QString::fromStdString(request.fileName));
    // Cancelling and an empty selection both come back as nullopt, so a returned path always stems
    // from an accepted dialog.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

// The dialog writes the user's choices into the caller's printer, which is then ready for
// PrintRecord. Selection and page range are switched off because PrintRecord prints the whole
// text; collating matches its loop, which finishes one full copy before the next.
bool QtBenchUi::printDialog(QPrinter& printer, const std::string& title)
{
    QPrintDialog dialog(&printer, owner());
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    printer.setCollateCopies(true);
    return dialog.exec() == QDialog::Accepted;
}

void QtBenchUi::openUrl(const std::string& address)
{
    // fromUserInput also accepts an address without a scheme and completes it.
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(address)));
}

} // namespace Bench9
