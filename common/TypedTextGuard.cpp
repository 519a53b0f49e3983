#include "common/TypedTextGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

namespace {

// An Alt key (AltGr, which types characters, comes as Ctrl+Alt on some systems) whose text
// a box would insert.
bool TypesTextWithAlt(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers mods = key.modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    return mods == Qt::AltModifier && !key.text().isEmpty() && key.text().front().isPrint();
}

} // namespace

TypedTextGuard::TypedTextGuard(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool TypedTextGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (TypesTextWithAlt(*key) && !QApplication::activePopupWidget()) {
            key->accept(); // it reaches no parent either
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QComboBox*>(watched); box && box->completer())
            box->setCompleter(nullptr); // its line edit, which owns the completer, deletes it
    }
    return false;
}
