// A user at the keyboard and mouse of the offscreen test windows: clicks that give a box
// the focus, keys pressed in whatever has the focus, and text typed over a box's contents.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

// A click at a place of a widget: its window becomes the active one and the widget gets the
// focus when its focus policy takes clicks, as the window system's click does.
inline void ClickAt(QWidget* widget, QPointF at)
{
    widget->window()->activateWindow();
    QCoreApplication::processEvents();
    if (widget->focusPolicy() & Qt::ClickFocus)
        widget->setFocus(Qt::MouseFocusReason);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// A click into the middle of a widget.
inline void ClickInto(QWidget* widget)
{
    ClickAt(widget, QPointF(widget->width() / 2.0, widget->height() / 2.0));
}

// A key pressed in the widget that has the focus.
inline void PressKey(int key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Clicks into the box, selects all of its text (Ctrl+A) and types
// text over it.
inline void TypeInto(QLineEdit* box, const QString& text)
{
    ClickInto(box);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);
    PressKey(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    for (QChar c : text)
        PressKey(c.toUpper().unicode(), QString(c));
}
