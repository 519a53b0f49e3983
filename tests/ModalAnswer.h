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
// check leaves open is cancelled, so that a test cannot hang.
inline void AnswerNextModal(std::function<void(QWidget*)> check)
{
    QTimer::singleShot(0, [check] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        check(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal.data()); dialog && dialog->isVisible())
            dialog->reject();
    });
}
