#include "common/KeyboardAfterClosing.h"

#include <QApplication>
#include <QEvent>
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

} // namespace

KeyboardAfterClosing::KeyboardAfterClosing(QWidget* mainWindow) : QObject(mainWindow), mainWindow_(mainWindow)
{
    qApp->installEventFilter(this);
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
    QWidget* owner = hidden->parentWidget() ? hidden->parentWidget()->window() : mainWindow_.data();
    const QPointer<QWidget> next = owner ? owner : mainWindow_.data();
    const QPointer<QWidget> gone = hidden;
    QTimer::singleShot(0, this, [next, gone, this] {
        const QWidget* now = QApplication::activeWindow();
        if ((now && now != gone) || QApplication::activePopupWidget())
            return;
        // A modal dialog still open keeps the keyboard; else the owner, else the main window.
        QWidget* target = QApplication::activeModalWidget();
        if (!target || target == gone)
            target = next && next->isVisible() ? next.data() : mainWindow_.data();
        if (target && target != gone && target->isVisible())
            target->activateWindow();
    });
    return false;
}
