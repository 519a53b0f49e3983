// Driving the editor windows offscreen as a user does: keys to the focused widget, clicks on
// buttons, Space on a grid's check box, and the grid's cells.
#pragma once

#include "engine/ProgramData.h"
#include "fitting/EditorWidgets.h"
#include "fitting/frmQFitting.h"
#include "fitting/frmQXYEdit.h"
#include "fitting/frmTpRhoEdit.h"
#include "PrintDialogAnswer.h"
#include "shell/ShellTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

// Lets posted events run (focus changes, deferred deletes).
inline void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes the fitting window and the two editors where they are open, their data left as
// unchanged so that no question asks to save them.
inline void CloseDataWindows()
{
    if (frmQFitting* w = LoadedFittingWindow())
        w->close();
    if (frmTpRhoEdit* e = LoadedExpDataEditor()) {
        ExpDataDirty = false;
        e->close();
    }
    if (frmQXYEdit* e = LoadedXYEditor()) {
        e->XYChanged = false;
        e->close();
    }
    Settle();
}

inline void PressKey(int key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    if (QWidget* now = QApplication::focusWidget())
        QApplication::sendEvent(now, &release);
}

// Types text character by character into the widget with the focus.
inline void Type(const QString& text)
{
    for (const QChar c : text)
        PressKey(0, QString(c));
}

inline void PressEnter()
{
    PressKey(Qt::Key_Return, QStringLiteral("\r"));
}

// Gives the widget the focus, as a click into it does.
inline void FocusOn(QWidget* widget)
{
    widget->activateWindow();
    QApplication::setActiveWindow(widget->window());
    widget->setFocus(Qt::MouseFocusReason);
    Settle();
}

// Text of a grid cell as the user sees it.
inline QString CellText(const EditorGridView* grid, int row, int column)
{
    return grid->model()->index(row, column).data(Qt::DisplayRole).toString();
}

inline bool CellChecked(const EditorGridView* grid, int row)
{
    return grid->model()->index(row, 1).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

// Clicks a cell with the left mouse button.
inline void ClickCell(EditorGridView* grid, int row, int column)
{
    FocusOn(grid);
    const QPoint at = grid->visualRect(grid->model()->index(row, column)).center();
    const QPoint global = grid->viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &release);
    Settle();
}

// Marks the block from (row1, column1) to (row2, column2), as a drag of the mouse does.
inline void MarkBlock(EditorGridView* grid, int row1, int column1, int row2, int column2)
{
    FocusOn(grid);
    grid->setCurrentCell(row1, column1);
    const QItemSelection block(grid->model()->index(row1, column1), grid->model()->index(row2, column2));
    grid->selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
}

// count copies of line.
inline QString Repeated(const QString& line, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += line;
    return text;
}

// Answers the next file dialog, which must carry title, with path; an existing file is taken
// without the overwrite question.
inline void ChooseInFileDialog(const std::string& path, const char* title)
{
    AnswerNextModal([path, title](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), title);
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(QString::fromStdString(path));
        static_cast<QDialog*>(dialog)->accept();
    });
}

// Presses a print button and prints into the PDF file pdf through the print dialog.
inline void PrintToPdf(QPushButton* button, const QString& pdf)
{
    AnswerNextPrintDialogWithPdf(pdf);
    button->click();
}
