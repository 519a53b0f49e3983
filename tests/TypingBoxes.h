// The boxes of a window that take typed text (a line edit, an editable combo box, a spin box)
// and their texts as the user sees them, for the checks that keys leave typed text alone.
#pragma once

#include "UserInput.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

#include <array>

inline QString ShownText(const QWidget* box)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(box))
        return spin->text();
    const auto* edit = qobject_cast<const QLineEdit*>(box);
    return edit ? edit->text() : QString();
}

// The first box of each kind on the screen in window (not in windows of its own that it
// owns): its line edit, its editable combo box and its spin box, nullptr for a kind it lacks.
inline std::array<QWidget*, 3> TypingBoxesOf(QWidget* window)
{
    auto kindOf = [](QWidget* w) {
        const QWidget* holder = w->parentWidget();
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !edit->isReadOnly()
            && !qobject_cast<const QComboBox*>(holder) && !qobject_cast<const QAbstractSpinBox*>(holder))
            return 0;
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
            return 1;
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w); spin && !spin->isReadOnly())
            return 2;
        return -1;
    };
    std::array<QWidget*, 3> first{};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const int kind = kindOf(w);
        if (kind >= 0 && !first[kind] && w->isVisible() && w->isEnabled() && w->window() == window->window())
            first[kind] = w;
    }
    return first;
}

// Clicks into the box and types text over what it holds.
inline void TypeOver(QWidget* box, const QString& text)
{
    ClickInto(box);
    QCoreApplication::processEvents();
    PressKey(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    for (QChar c : text)
        PressKey(c.toUpper().unicode(), QString(c));
}
