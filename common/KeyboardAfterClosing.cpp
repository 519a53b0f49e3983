#include "common/KeyboardAfterClosing.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

namespace {

// Windows whose hiding is the user's own business: menus, tips and splash screens come and go
// with the mouse and never had the keyboard in the first place.
bool TakesTheKeyboard(const QWidget* w)
{
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen && type != Qt::Desktop;
}

// Kept by a window: the control that had the keyboard before the window took it.
class KeyboardCameFrom : public QObject {
public:
    explicit KeyboardCameFrom(QWidget* window) : QObject(window) { setObjectName(Name); }
    static KeyboardCameFrom* of(const QWidget* window)
    {
        return window->findChild<KeyboardCameFrom*>(Name, Qt::FindDirectChildrenOnly);
    }
    static constexpr const char* Name = "keyboardCameFrom";
    QPointer<QWidget> control;
};

bool Shown(const QWidget* w)
{
    return w && w->isVisible();
}

// The working window (subwindow of the main window) that w lies in; nullptr for none.
QMdiSubWindow* WorkingWindowOf(QWidget* w)
{
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && sub->mdiArea())
            return sub;
    return nullptr;
}

// The keyboard to the window of w and, with focusIt, to w itself. Where w lies in a working
// window, that one becomes the active working window again, unless another has become active
// since: then the keyboard stays with that one.
void GiveKeyboard(QWidget* w, bool focusIt)
{
    w->activateWindow();
    if (QMdiSubWindow* sub = WorkingWindowOf(w)) {
        const QList<QMdiSubWindow*> history = sub->mdiArea()->subWindowList(QMdiArea::ActivationHistoryOrder);
        if (history.isEmpty() || history.constLast() != sub)
            return;
        sub->mdiArea()->setActiveSubWindow(sub);
    }
    if (focusIt)
        w->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace

KeyboardAfterClosing::KeyboardAfterClosing(QWidget* mainWindow) : QObject(mainWindow), mainWindow_(mainWindow)
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
}

// A window that takes the keyboard from a control of another window still shown remembers
// it; a window that gets it back from a window that has gone keeps what it remembered. A menu
// bar holds the keyboard only while its menus are walked with the keys, and gives it back.
void KeyboardAfterClosing::focusMoved(QWidget* now)
{
    if (!now || qobject_cast<QMenuBar*>(now))
        return;
    QWidget* window = now->window();
    if (Shown(lastFocus_) && lastFocus_->window() != window && TakesTheKeyboard(window)) {
        KeyboardCameFrom* record = KeyboardCameFrom::of(window);
        if (!record)
            record = new KeyboardCameFrom(window);
        record->control = lastFocus_;
    }
    lastFocus_ = now;
}

bool KeyboardAfterClosing::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Hide || !watched->isWidgetType())
        return false;
    auto* hidden = static_cast<QWidget*>(watched);
    if (!hidden->isWindow() || !TakesTheKeyboard(hidden))
        return false;
    const QWidget* active = QApplication::activeWindow();
    if (active && active != hidden)
        return false; // another window has the keyboard already
    const KeyboardCameFrom* record = KeyboardCameFrom::of(hidden);
    const QPointer<QWidget> cameFrom = record ? record->control.data() : nullptr;
    const QPointer<QWidget> owner = hidden->parentWidget();
    const QPointer<QWidget> gone = hidden;
    QTimer::singleShot(0, this, [cameFrom, owner, gone, this] {
        const QWidget* now = QApplication::activeWindow();
        if ((now && now != gone) || QApplication::activePopupWidget())
            return;
        // A modal dialog still open keeps the keyboard; else the control it came from, else
        // the owner, else the main window.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != gone)
            GiveKeyboard(modal, false);
        else if (Shown(cameFrom) && cameFrom->window() != gone)
            GiveKeyboard(cameFrom, true);
        else if (Shown(owner))
            GiveKeyboard(owner, false);
        else if (Shown(mainWindow_))
            GiveKeyboard(mainWindow_, false);
    });
    return false;
}
