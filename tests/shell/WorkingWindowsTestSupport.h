// The main program on the sample project (propane) used through its working windows as a
// person does: menu items, visible buttons, keys to whatever has the keyboard, and the
// windows that several tests need, opened the way the menus open them.
#pragma once

#include "MainProgramTestSupport.h"
#include "UserInput.h"

#include "calculation/frmCalcIn.h"
#include "calculation/frmParinput.h"
#include "calculation/frmQCalcOut.h"
#include "curves/CurveData.h"
#include "curves/frmInputProzessLinien.h"
#include "curves/frmTpVSInputBox.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/frmQGraph2D.h"
#include "engine/ProgramData.h"
#include "fitting/FitData.h"
#include "fitting/frmQFitting.h"
#include "fitting/XYPointList.h"
#include "fitting/frmQXYEdit.h"
#include "fitting/frmTpRhoEdit.h"
#include "substance/frmQModell.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

class WorkingWindowUser : public MainProgram {
protected:
    void SetUp() override
    {
        MainProgram::SetUp();
        ResidualDiagram = false; // as a fresh program has it
        FittingState() = {};
        FitPts.clear();
        ExpDataCount = 0;
    }
    void TearDown() override
    {
        ExpDataDirty = false;
        UnloadTpVSInputBox();
        UnloadInputProzessLinien();
        MainProgram::TearDown();
        FittingState() = {};
        ExpDataCount = 0;
    }

    void startOnTheSample()
    {
        start({programFile("Sample.QC6")});
        closeProjectInformation(); // it is modal: nothing else takes keys or clicks before
        window->activateWindow();
        settle();
    }
    static void press(QPushButton* button)
    {
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
        button->click();
        settle();
    }
    // A key as the keyboard delivers it: to an open menu, else to the widget with the focus.
    static void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target =
            QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, code, modifiers);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, code, modifiers);
        QApplication::sendEvent(target, &release);
        settle();
    }

    // The model window's "Cancel <Esc>" applies the models (which enables "Fitting") and
    // hides the window.
    void closeModelWindow() const { press(loaded<frmQModell>("frmQModell")->cmdEsc); }
    // Three rows typed into a new experimental-data editor.
    void typeRows() const
    {
        window->findChild<QAction*>(QStringLiteral("Toolbar1.Button20"))->trigger(); // new data rows
        settle();
        frmTpRhoEdit* editor = LoadedExpDataEditor();
        ASSERT_NE(editor, nullptr);
        for (const auto& [T, p] : {std::pair{"200", "20+"}, {"220", "50+"}, {"240", "100+"}}) {
            TypeInto(editor->y[0], QString::fromLatin1(T));
            TypeInto(editor->y[1], QString::fromLatin1(p));
        }
        ASSERT_EQ(ExpDataCount, 3);
    }
    // Three points typed into the x-y editor.
    static void typePoints()
    {
        frmQXYEdit* editor = LoadedXYEditor();
        ASSERT_NE(editor, nullptr);
        for (const char* x : {"1", "2", "3"}) { // the three points a fit needs
            TypeInto(editor->y[0], QString::fromLatin1(x));
            TypeInto(editor->y[1], QStringLiteral("5+"));
        }
        ASSERT_EQ(XYCount, 3);
    }
    // The p-v isotherm at 300 K from the 2D menu.
    void drawIsotherm() const
    {
        emit window->findChild<QMenu*>(QStringLiteral("mnu2D"))->aboutToShow();
        choose("mnuGraf_sub_cut(1)");
        frmTpVSInputBox* box = LoadedTpVSInputBox();
        ASSERT_NE(box, nullptr);
        TypeInto(box->rText, QStringLiteral("300"));
        PressKey(Qt::Key_Return, QStringLiteral("\r"));
        settle();
        ASSERT_NE(Graph2D, nullptr);
    }
    // An item of a menu that the 2D window puts into the menu bar.
    static void chooseIn2D(const char* menu, const char* item)
    {
        emit Graph2D->findChild<QMenu*>(QString::fromLatin1(menu))->aboutToShow();
        ASSERT_TRUE(Graph2D->menuItem(QString::fromLatin1(item))->isEnabled()) << item;
        Graph2D->menuItem(QString::fromLatin1(item))->trigger();
        settle();
    }
    // Calculation > a tank by the "PARTIAL method": the concept dialog hands over to the tank
    // input.
    void startTank()
    {
        emit window->findChild<QMenu*>(QStringLiteral("mnuCalcMain"))->aboutToShow();
        choose("mnuCalc(16)");
        ASSERT_NE(LoadedConceptDialog(), nullptr);
        press(LoadedConceptDialog()->OK);
    }
    // A calculation menu item that opens the result window and the direct input.
    void startCalculation(const char* item)
    {
        emit window->findChild<QMenu*>(QStringLiteral("mnuCalcMain"))->aboutToShow();
        choose(item);
        ASSERT_NE(LoadedDirectInput(), nullptr);
    }
    // A calculation of the Calculation menu: T and the second value typed into the box that
    // has the keyboard, Enter between them, and Alt+C.
    void calculateTyped(const char* item, const char* T, const char* second)
    {
        startCalculation(item);
        for (const char* value : {T, second}) {
            for (QChar c : QString::fromLatin1(value))
                PressKey(c.unicode(), QString(c));
            if (value == T)
                PressKey(Qt::Key_Return, QStringLiteral("\r"));
        }
        PressKey(Qt::Key_C, QStringLiteral("c"), Qt::AltModifier);
        settle();
        ASSERT_NE(LoadedResultWindow(), nullptr);
    }
    // "T, p => rho", answering No to the question for a VLE.
    void startStateCalculation()
    {
        answers.push_back(QMessageBox::No);
        startCalculation("mnuCalc(2)");
    }
    // 310 K and 1500 kPa typed into the direct input and calculated.
    static void typeStateAndCalculate()
    {
        frmParinput* input = LoadedDirectInput();
        TypeInto(input->par[0], QStringLiteral("310"));
        TypeInto(input->par[1], QStringLiteral("1500"));
        press(input->cmdParameter_OK);
        ASSERT_NE(LoadedResultWindow(), nullptr);
    }
    void calculateState()
    {
        startStateCalculation();
        typeStateAndCalculate();
    }
};
