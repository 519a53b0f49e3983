/*
 * Catches an unmodified F1 press before the widgets see it and turns it into a help request. The
 * filter sits on the application object, so a QApplication must exist before a HelpKey is made.
 * Presses in menus or while a popup is open pass through untouched.
 */
#include "shell/HelpKey.h"

#include "common/HelpContext.h"
#include "shell/HelpService.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

bool IsF1(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Shift+F1 or Ctrl+F1 fails this test and goes on to the widgets.
    return key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier;
}

bool InMenu(const QObject* watched)
{
    return qobject_cast<const QMenu*>(watched) || qobject_cast<const QMenuBar*>(watched)
           || QApplication::activePopupWidget();
}

} // namespace

HelpKey::HelpKey(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsF1(event) || !watched->isWidgetType() || InMenu(watched))
        return false;
    const QWidget* focus = QApplication::focusWidget();
    const int context = HelpContextOf(focus ? focus : static_cast<QWidget*>(watched));
    // The answer may be a message box: it comes after the key has been handled.
    QTimer::singleShot(0, this, [context] { context > 0 ? ShowHelpTopic(context) : ShowHelpStart(); });
    return true;
}
