// Mouse and key events sent to a widget the way the window system delivers them.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace mouse {

// Builds Qt mouse and key events by hand and passes them on with sendEvent, which runs the
// widget's handlers before it returns, so a test can check the effect on its next line. press,
// move, release and drag all go through here.
inline void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

inline void press(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonPress, at, button, button);
}

inline void move(QWidget* w, QPoint at, Qt::MouseButtons held = Qt::LeftButton)
{
    // A move is caused by no button; the ones held down are passed separately, which is how a
    // widget recognises dragging.
    send(w, QEvent::MouseMove, at, Qt::NoButton, held);
}

inline void release(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

inline void drag(QWidget* w, QPoint from, QPoint to)
{
    press(w, from);
    move(w, to);
    release(w, to);
}

inline void key(QWidget* w, int key)
{
    QKeyEvent pressEvent(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &pressEvent);
    QKeyEvent releaseEvent(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &releaseEvent);
}

} // namespace mouse
