#include "common/FocusedWindowMnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

// The window a widget belongs to: the working window of its subwindow in the main window's
// frame, or its own top-level window.
QWidget* OwningWindow(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub->widget();
        if (w->isWindow())
            return w;
    }
    return nullptr;
}

// The Alt key of a control's text ("&Calculate": Alt+C); empty for controls without one.
QKeySequence AltKeyOf(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return QKeySequence::mnemonic(button->text());
    if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy())
        return QKeySequence::mnemonic(label->text());
    return {};
}

// The first control of window on the screen that carries the Alt key, or nullptr.
QWidget* ControlWithAltKey(QWidget* window, const QKeySequence& key)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isVisible() && OwningWindow(control) == window && AltKeyOf(control) == key)
            return control;
    }
    return nullptr;
}

// What the control's Alt key does: a button is pressed, a label's box gets the focus. The
// press comes after the key has been delivered, as a click does, so that the handler may
// close the window that has the key.
void ActOn(QWidget* control)
{
    if (!control->isEnabled())
        return;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->buddy()->setFocus(Qt::ShortcutFocusReason);
        control = label->buddy();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        QTimer::singleShot(0, button, &QAbstractButton::click);
}

} // namespace

FocusedWindowMnemonics::FocusedWindowMnemonics(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool FocusedWindowMnemonics::eventFilter(QObject* watched, QEvent* event)
{
    // Before a key can act as a shortcut, the widget with the focus is asked whether it
    // wants the key itself; the answer goes up to its parents, hence the check on watched.
    if (event->type() != QEvent::ShortcutOverride || watched != QApplication::focusWidget())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return false;
    QWidget* window = OwningWindow(QApplication::focusWidget());
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key->key())));
    QWidget* control = window ? ControlWithAltKey(window, pressed) : nullptr;
    if (!control)
        return false;
    key->accept(); // no shortcut of another window sees the key
    ActOn(control);
    return true;
}
