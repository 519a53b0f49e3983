// Key presses sent to a widget the way the window system delivers them (through the
// application, so that event filters see them).
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

inline void pressKey(QWidget* widget, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

inline void typeText(QWidget* widget, const QString& text)
{
    for (QChar c : text)
        pressKey(widget, c.toUpper().unicode(), QString(c));
}

inline void pressEnter(QWidget* widget)
{
    pressKey(widget, Qt::Key_Return, "\r");
}
