#include "shell/QtUserInterface.h"

#include "common/DialogsOnTop.h"
#include "common/ScreenFit.h"
#include "common/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace {

QString ToQt(const std::string& text)
{
    return QString::fromStdString(text);
}

// Message texts separate their lines with CR LF; the box wants plain line feeds.
QString MessageText(const std::string& text)
{
    return ToQt(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QMessageBox::Icon BoxIcon(MsgIcon icon)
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

struct BoxButton {
    QMessageBox::StandardButton button;
    MsgAnswer answer;
};

// The buttons of a box in the order the caller counts them for its default button.
std::vector<BoxButton> BoxButtons(MsgButtons buttons)
{
    const BoxButton ok{QMessageBox::Ok, MsgAnswer::Ok}, cancel{QMessageBox::Cancel, MsgAnswer::Cancel},
        abort{QMessageBox::Abort, MsgAnswer::Abort}, retry{QMessageBox::Retry, MsgAnswer::Retry},
        ignore{QMessageBox::Ignore, MsgAnswer::Ignore}, yes{QMessageBox::Yes, MsgAnswer::Yes},
        no{QMessageBox::No, MsgAnswer::No};
    switch (buttons) {
    case MsgButtons::Ok: return {ok};
    case MsgButtons::OkCancel: return {ok, cancel};
    case MsgButtons::AbortRetryIgnore: return {abort, retry, ignore};
    case MsgButtons::YesNoCancel: return {yes, no, cancel};
    case MsgButtons::YesNo: return {yes, no};
    case MsgButtons::RetryCancel: return {retry, cancel};
    }
    return {ok};
}

// Mouse-pointer codes of the program and the cursor shapes they stand for.
struct PointerShape {
    int code;
    Qt::CursorShape shape;
};
constexpr PointerShape PointerShapes[] = {
    {1, Qt::ArrowCursor},     {2, Qt::CrossCursor},    {3, Qt::IBeamCursor},
    {5, Qt::SizeAllCursor},   {6, Qt::SizeBDiagCursor}, {7, Qt::SizeVerCursor},
    {8, Qt::SizeFDiagCursor}, {9, Qt::SizeHorCursor},  {10, Qt::UpArrowCursor},
    {PointerHourglass, Qt::WaitCursor}, {12, Qt::ForbiddenCursor}, {13, Qt::BusyCursor},
};

// Whether object lies in a working window of the main window's frame: the main window's own
// menu items and controls are looked up outside them, as working windows may reuse names.
bool InWorkingWindow(const QObject* object, const QObject* mainWindow)
{
    for (const QObject* p = object->parent(); p && p != mainWindow; p = p->parent())
        if (qobject_cast<const QMdiArea*>(p))
            return true;
    return false;
}

template <class T>
T* OwnChild(const QWidget* mainWindow, const QString& name)
{
    for (T* child : mainWindow->findChildren<T*>(name))
        if (!InWorkingWindow(child, mainWindow))
            return child;
    return nullptr;
}

// The text an input box proposes (a project's comment, kept by pressing Enter) shows whole
// where the screen has room, so that the user sees what Enter keeps.
void ShowProposedTextWhole(QInputDialog& dialog)
{
    auto* box = dialog.findChild<QLineEdit*>();
    if (!box)
        return;
    const int room = dialog.screen()->availableGeometry().width() * 3 / 4;
    box->setMinimumWidth(std::min(ValueBoxWidth(box, dialog.textValue()), room));
}

} // namespace

QtUserInterface::QtUserInterface()
{
    WorkingWindowHooks.registerWindow = [this](const QString& name, QWidget* window) { registerWindow(name, window); };
    WorkingWindowHooks.unregisterWindow = [this](const QString& name, QWidget* window) {
        if (this->window(name) == window)
            unregisterWindow(name);
    };
}

QtUserInterface::~QtUserInterface()
{
    WorkingWindowHooks.registerWindow = nullptr;
    WorkingWindowHooks.unregisterWindow = nullptr;
}

void QtUserInterface::registerWindow(const QString& windowName, QWidget* window)
{
    windows_[windowName] = window;
}

void QtUserInterface::unregisterWindow(const QString& windowName)
{
    windows_.erase(windowName);
}

QWidget* QtUserInterface::window(const QString& windowName) const
{
    const auto it = windows_.find(windowName);
    return it == windows_.end() ? nullptr : it->second.data();
}

void QtUserInterface::setMainWindow(QWidget* mainWindow)
{
    mainWindow_ = mainWindow;
}

void QtUserInterface::setToolbarButton(int index, QAction* action)
{
    toolbarButtons_[index] = action;
}

void QtUserInterface::setDataSituationWidget(QWidget* widget)
{
    dataSituationWidget_ = widget;
}

void QtUserInterface::setProgramFolder(const QString& folder)
{
    programFolder_ = folder;
}

QWidget* QtUserInterface::dialogParent() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // A message asked for in a window of its own (a dialog kept on top) goes over that window.
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    // Right after another box has closed no window is active yet: the box goes over a window
    // kept on top rather than over the main window behind it.
    if (QWidget* onTop = WindowKeptOnTop())
        return onTop;
    return mainWindow_.data();
}

MsgAnswer QtUserInterface::message(const std::string& text, const std::string& title, MsgIcon icon,
                                   MsgButtons buttons, int defaultButton)
{
    QMessageBox box(BoxIcon(icon), ToQt(title), MessageText(text), QMessageBox::NoButton, dialogParent());
    KeepAboveWindowsOnTop(&box);
    const std::vector<BoxButton> list = BoxButtons(buttons);
    for (const BoxButton& b : list)
        box.addButton(b.button);
    const int n = static_cast<int>(list.size());
    box.setDefaultButton(list[(defaultButton >= 1 && defaultButton <= n) ? defaultButton - 1 : 0].button);

    const auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const BoxButton& b : list)
        if (b.button == chosen)
            return b.answer;
    return DefaultAnswer(buttons, defaultButton);
}

bool QtUserInterface::inputBox(const std::string& prompt, const std::string& title,
                               const std::string& defaultText, std::string& answer)
{
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(ToQt(title));
    dialog.setLabelText(MessageText(prompt));
    dialog.setTextValue(ToQt(defaultText));
    ShowProposedTextWhole(dialog);
    KeepAboveWindowsOnTop(&dialog);
    KeepOnScreen(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    answer = dialog.textValue().toStdString();
    return true;
}

void QtUserInterface::beep()
{
    QApplication::beep();
}

bool QtUserInterface::isWindowLoaded(const std::string& windowName)
{
    return window(ToQt(windowName)) != nullptr;
}

void QtUserInterface::unloadWindow(const std::string& windowName)
{
    const QString name = ToQt(windowName);
    QWidget* w = window(name);
    if (w && !w->close())
        return; // a window that refuses to close stays loaded
    windows_.erase(name);
    // A window that must start fresh is recreated on its next use, so the old one goes.
    if (w && !w->testAttribute(Qt::WA_DeleteOnClose))
        w->deleteLater();
}

QAction* QtUserInterface::menuItem(const QString& name) const
{
    if (!mainWindow_)
        return nullptr;
    // A menu of the menu bar is switched through its own action.
    if (auto* menu = OwnChild<QMenu>(mainWindow_, name))
        return menu->menuAction();
    return OwnChild<QAction>(mainWindow_, name);
}

void QtUserInterface::enableMenuItem(const std::string& name, bool enabled)
{
    if (QAction* item = menuItem(ToQt(name)))
        item->setEnabled(enabled);
}

void QtUserInterface::enableControl(const std::string& name, bool enabled)
{
    if (!mainWindow_)
        return;
    if (auto* control = OwnChild<QWidget>(mainWindow_, ToQt(name)))
        control->setEnabled(enabled);
}

void QtUserInterface::enableToolbarButton(int index, bool enabled)
{
    const auto it = toolbarButtons_.find(index);
    if (it != toolbarButtons_.end() && it->second)
        it->second->setEnabled(enabled);
}

void QtUserInterface::setDataSituationColor(int red, int green, int blue)
{
    if (!dataSituationWidget_)
        return;
    const QColor color = red < 0 ? QApplication::palette().color(QPalette::Button) : QColor(red, green, blue);
    QPalette palette = dataSituationWidget_->palette();
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Window, color);
    dataSituationWidget_->setAutoFillBackground(true);
    dataSituationWidget_->setPalette(palette);
}

int QtUserInterface::mousePointer()
{
    const QCursor* cursor = QApplication::overrideCursor();
    if (!cursor)
        return PointerDefault;
    for (const PointerShape& p : PointerShapes)
        if (p.shape == cursor->shape())
            return p.code;
    return PointerDefault;
}

void QtUserInterface::setMousePointer(int pointer)
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    for (const PointerShape& p : PointerShapes) {
        if (p.code == pointer) {
            QApplication::setOverrideCursor(QCursor(p.shape));
            return;
        }
    }
}

std::string QtUserInterface::programFolder()
{
    return (programFolder_.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder_).toStdString();
}

char QtUserInterface::decimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point == QStringLiteral(",") ? ',' : '.';
}
