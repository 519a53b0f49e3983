// The Alt keys of the mixture and unit tool's windows act in the window with the focus and
// open no menu of the main window: no control of any window and no menu of the menu bar
// carries an "&" letter, no Alt key changes what was typed into a box, and Alt with an arrow
// key in the unit converter moves its input unit, as the arrow alone does.
#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/frmAtomtabelle.h"
#include "mixture_tool/frmCalcMolmasse.h"

#include "FrameTest.h"
#include "TypingBoxes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <functional>
#include <vector>

using namespace Bench9;

namespace {

class AltKeys : public FrameTest {
protected:
    // The texts of the window's controls that carry an Alt key.
    static QStringList altKeyTexts(const QWidget* window)
    {
        QStringList texts;
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (!QKeySequence::mnemonic(button->text()).isEmpty())
                texts << button->text();
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->buddy() && !QKeySequence::mnemonic(label->text()).isEmpty())
                texts << label->text();
        return texts;
    }
    // Counts the openings of every menu of the main window.
    void watchMenus()
    {
        for (QMenu* menu : frame->menuBar()->findChildren<QMenu*>())
            QObject::connect(menu, &QMenu::aboutToShow, [this] { ++menusOpened; });
    }
    static void pressAlt(int key)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier);
        QApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::AltModifier);
        QApplication::sendEvent(focus, &release);
        QCoreApplication::processEvents();
    }

    struct ToolWindow {
        const char* name;
        std::function<QWidget*()> open;
    };
    // Every window of the tool, each with the way the user opens it.
    std::vector<ToolWindow> toolWindows() const
    {
        return {
            {"unit converter",
             [this] {
                 frame->menuItem("mnuUnit")->trigger();
                 return frame->unitWindow();
             }},
            {"molar-mass calculator",
             [this] {
                 frame->menuItem("mnuMolCalc")->trigger();
                 return frame->molarMassWindow();
             }},
            {"table of atoms",
             [this] {
                 frame->menuItem("mnuMolCalc")->trigger();
                 qobject_cast<frmCalcMolmasse*>(frame->molarMassWindow())->cmdAtomtabelle->click();
                 return static_cast<QWidget*>(frmAtomtabelle::openTable());
             }},
            {"mixture window",
             [this] {
                 frame->menuItem("mnuKonz(1)")->trigger();
                 return frame->mixtureWindow();
             }},
            {"recipe window",
             [this] {
                 frame->menuItem("mnuKonz(5)")->trigger();
                 return frame->mixtureWindow();
             }},
            {"record window", [this] { return static_cast<QWidget*>(frame->showRecordWindow()); }},
            {"options",
             [this] {
                 frame->menuItem("mnuOptions")->trigger();
                 return static_cast<QWidget*>(frame->optionsWindow());
             }},
        };
    }

    int menusOpened = 0;
};

TEST_F(AltKeys, NoWindowAndNoMenuCarriesAnAltLetter)
{
    for (const ToolWindow& row : toolWindows()) {
        QWidget* window = row.open();
        ASSERT_NE(window, nullptr) << row.name;
        EXPECT_TRUE(window->isVisible()) << row.name;
        EXPECT_EQ(altKeyTexts(window), QStringList()) << row.name;
    }
    for (const QAction* item : frame->menuBar()->actions())
        EXPECT_TRUE(QKeySequence::mnemonic(item->text()).isEmpty()) << item->text().toStdString();
}

// No Alt key changes the text typed into a box of any window (each kind of box the window
// has): on X11 the key carries its letter, which the box inserted although no control and no
// menu takes the key.
TEST_F(AltKeys, NoAltKeyChangesTheTypedText)
{
    for (const ToolWindow& row : toolWindows()) {
        QWidget* window = row.open();
        ASSERT_NE(window, nullptr) << row.name;
        for (QWidget* box : TypingBoxesOf(window)) {
            if (!box)
                continue;
            TypeOver(box, QStringLiteral("12"));
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus == box || box->isAncestorOf(focus)) << row.name;
            const QString typed = ShownText(box);
            for (char letter = 'A'; letter <= 'Z'; ++letter)
                PressKey(letter, QString(QChar(letter).toLower()), Qt::AltModifier);
            QCoreApplication::processEvents();
            EXPECT_EQ(ShownText(box), typed) << row.name << " " << box->metaObject()->className();
        }
    }
}

TEST_F(AltKeys, AltWithAnArrowMovesTheConverterUnit)
{
    frame->activateWindow();
    frame->menuItem("mnuUnit")->trigger();
    Frmunits* units = frame->unitWindow();
    ASSERT_NE(units, nullptr);
    units->txtQuantInput->setFocus();
    QCoreApplication::processEvents();
    watchMenus();
    const int quantity = CurrentQuantity;
    CurrentUnit[quantity] = 1;
    pressAlt(Qt::Key_Down);
    EXPECT_EQ(CurrentUnit[quantity], 2);
    pressAlt(Qt::Key_Up);
    EXPECT_EQ(CurrentUnit[quantity], 1);
    EXPECT_EQ(menusOpened, 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), units->txtQuantInput);
}

} // namespace
