// Answering the modal dialog a window opens, for the test programs that drive windows: the
// check runs as soon as the event loop shows the dialog.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

// Runs check on the next modal dialog as soon as the event loop shows it; a dialog that the
// check leaves open is cancelled, so that a test cannot hang. A window may run the event
// loop before its dialog appears (a busy machine, a file dialog filling its list): the
// answer waits for the dialog, up to ten seconds, instead of firing into nothing. With
// wanted, modal dialogs it refuses are left to someone else (a message box that the fixture
// closes on its own) and the answer waits for the one it accepts.
inline void AnswerNextModal(std::function<void(QWidget*)> check, std::function<bool(QWidget*)> wanted = {})
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, check, wanted, polls = 2000]() mutable {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if ((!modal || !modal->isVisible() || (wanted && !wanted(modal))) && --polls > 0)
            return;
        timer->stop();
        timer->deleteLater();
        if (!modal) {
            ADD_FAILURE() << "no modal dialog appeared";
            return;
        }
        check(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal.data()); dialog && dialog->isVisible())
            dialog->reject();
    });
    timer->start();
}
