// The window with the focus owns its Alt keys: in every working window and dialog of the main
// program, each Alt key the window carries (a control's "&" letter, or a menu the window puts
// into the menu bar) acts on that window when pressed in it, and no menu of the main window
// opens (Alt+C in the direct input opened the main Calculation menu, whose opening unloads
// the dialog: the typed state was lost); and no Alt key changes the text typed into a box.
#include "TypingBoxes.h"
#include "WorkingWindowsTestSupport.h"

#include "calculation/frmCalcIn.h"
#include "calculation/frmKessel.h"
#include "diagram2d_design/frmQGraph2D_Gestaltung.h"
#include "diagram3d/frmGraph3D.h"
#include "fitting/frmQFitting.h"
#include "substance/frmQStoffWahl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The letter of the "&" in a text ('\0' for none).
QChar AltLetter(const QString& text)
{
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? QChar() : QChar(key[0].key()).toUpper();
}

// The menus of the main window itself (not those a 2D or 3D window lends the menu bar).
QList<QMenu*> MainWindowMenus(QMainWindow& window)
{
    return window.menuBar()->findChildren<QMenu*>();
}

// True when object belongs to window (its parent chain reaches it, across menus' windows).
bool BelongsTo(const QObject* object, const QWidget* window)
{
    for (; object; object = object->parent())
        if (object == window)
            return true;
    return false;
}

class AltKeys : public WorkingWindowUser, public ::testing::WithParamInterface<const char*> {
protected:
    // The controls of w on the screen that carry an Alt key, by letter (first one wins).
    std::map<QChar, QWidget*> controlsWithAltKeys(QWidget* w) const
    {
        std::map<QChar, QWidget*> controls;
        for (QWidget* control : w->findChildren<QWidget*>()) {
            if (!control->isVisible() || control->window() != w->window())
                continue;
            QChar letter;
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                letter = AltLetter(button->text());
            else if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy())
                letter = AltLetter(label->text());
            if (!letter.isNull())
                controls.emplace(letter, control);
        }
        return controls;
    }
    // The menus w puts into the menu bar, by letter.
    std::multimap<QChar, QMenu*> ownMenus(QWidget* w) const
    {
        std::multimap<QChar, QMenu*> menus;
        for (QAction* item : window->menuBar()->actions())
            if (item->menu() && BelongsTo(item->menu(), w) && !AltLetter(item->text()).isNull())
                menus.emplace(AltLetter(item->text()), item->menu());
        return menus;
    }
    QString altKeysOf(QWidget* w) const
    {
        QString letters;
        for (const auto& [letter, control] : controlsWithAltKeys(w))
            letters += letter;
        for (const auto& [letter, menu] : ownMenus(w))
            if (!letters.contains(letter))
                letters += letter;
        std::sort(letters.begin(), letters.end());
        return letters;
    }
    // The keyboard inside w, as a click into it gives it.
    static void focusInto(QWidget* w)
    {
        w->window()->activateWindow();
        settle();
        if (QWidget* focus = QApplication::focusWidget(); focus && (focus == w || w->isAncestorOf(focus)))
            return;
        for (QWidget* control : w->findChildren<QWidget*>()) {
            if (control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
                ClickInto(control);
                return;
            }
        }
        w->setFocus(Qt::MouseFocusReason);
    }

    // Presses Alt+letter in w: the control that carries it acts (a button is pressed, a
    // label's box gets the keyboard) or one of w's own menus opens, and no menu of the main
    // window opens.
    void expectAltKeyActsInWindow(QWidget* w, QChar letter)
    {
        const std::string what = w->objectName().toStdString() + " Alt+" + QString(letter).toStdString();
        focusInto(w);
        ASSERT_TRUE(QApplication::focusWidget()) << what;
        int mainMenusOpened = 0, ownMenusOpened = 0, pressed = 0;
        QList<QMetaObject::Connection> watches;
        for (QMenu* menu : MainWindowMenus(*window))
            watches << QObject::connect(menu, &QMenu::aboutToShow, [&mainMenusOpened] { ++mainMenusOpened; });
        const auto menus = ownMenus(w);
        for (auto [it, end] = menus.equal_range(letter); it != end; ++it)
            watches << QObject::connect(it->second, &QMenu::aboutToShow, [&ownMenusOpened] { ++ownMenusOpened; });
        const auto controls = controlsWithAltKeys(w);
        const auto control = controls.find(letter);
        QLabel* label = control == controls.end() ? nullptr : qobject_cast<QLabel*>(control->second);
        if (auto* button = control == controls.end() ? nullptr : qobject_cast<QAbstractButton*>(control->second))
            watches << QObject::connect(button, &QAbstractButton::pressed, [&pressed] { ++pressed; });

        PressKey(letter.unicode(), QString(letter.toLower()), Qt::AltModifier);
        settle();
        for (const QMetaObject::Connection& watch : watches)
            QObject::disconnect(watch);
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();

        EXPECT_EQ(mainMenusOpened, 0) << what;
        if (label)
            EXPECT_EQ(QApplication::focusWidget(), label->buddy()) << what;
        else if (control != controls.end())
            EXPECT_EQ(pressed, 1) << what;
        else
            EXPECT_EQ(ownMenusOpened, 1) << what;
    }

    struct Row {
        std::function<void()> open;
        std::function<QWidget*()> get;
        const char* altKeys; // every Alt key the window carries, in alphabetical order
    };
    std::function<QWidget*()> registered(const char* name) const
    {
        return [this, name] { return ui.window(QString::fromLatin1(name)); };
    }
    std::function<void()> menuItem(const char* name) const
    {
        return [this, name] { choose(name); };
    }
    std::function<void()> toolbarButton(int index) const
    {
        return [this, index] {
            window->findChild<QAction*>(QStringLiteral("Toolbar1.Button%1").arg(index))->trigger();
            settle();
        };
    }
    // The tank input's values calculated into the tank view.
    void calculateTank()
    {
        startTank();
        frmParinput* input = LoadedDirectInput();
        ASSERT_NE(input, nullptr);
        for (const auto& [field, value] : {std::pair{0, "1"}, {1, "100"}, {3, "290"}})
            TypeInto(input->par[field], QString::fromLatin1(value));
        press(input->cmdParameter_OK);
    }

    std::map<std::string, Row> rows()
    {
        auto result = [this](QPushButton* (frmQCalcOut::*button)) {
            return [this, button] {
                calculateState();
                press(LoadedResultWindow()->*button);
            };
        };
        return {
            {"ModelWindow", {[] {}, registered("frmQModell"), ""}},
            {"SubstanceChoice", {menuItem("mnuStoffwahl"), registered("frmQStoffWahl"), "H"}},
            {"SubstanceEditor", {menuItem("mnuData_EditDatenbank"), registered("frmQBankEdit"), ""}},
            {"GroupContributions", {menuItem("mnuData_JOBACK_bildung"), registered("frmJOBACK"), ""}},
            {"ReferenceState", {toolbarButton(11), registered("frmReferenz"), ""}},
            {"VirialParameters",
             {[this] {
                  chooseEntry(loaded<frmQModell>("frmQModell")->EOSKombi, QStringLiteral("VIRIAL-EOS manual input"));
              },
              registered("frmBParInput"), "P"}},
            {"ProjectInformation", {menuItem("mnuProjectStatus"), registered("frmQTextEdit"), ""}},
            {"XYEditor", {menuItem("mnuData_EditXY"), registered("frmQXYEdit"), ""}},
            {"ExpDataEditor", {toolbarButton(20), registered("frmTpRhoEdit"), ""}},
            {"Fitting",
             {[this] {
                  closeModelWindow();
                  choose("mnuFitting");
              },
              [] { return LoadedFittingWindow(); }, ""}},
            {"Graph2D", {[this] { drawIsotherm(); }, [] { return Graph2D; }, "DI"}},
            {"CurveParameterBox",
             {[this] {
                  emit window->findChild<QMenu*>(QStringLiteral("mnu2D"))->aboutToShow();
                  choose("mnuGraf_sub_cut(1)");
              },
              [] { return LoadedTpVSInputBox(); }, ""}},
            {"ProcessLineDialog",
             {[this] {
                  drawIsotherm();
                  chooseIn2D("mnuInsert", "mnuAddProcessLine(6)");
              },
              [] { return LoadedInputProzessLinien(); }, ""}},
            {"DesignDialog",
             {[this] {
                  drawIsotherm();
                  chooseIn2D("mnuDesign", "mnuDesignMore");
              },
              [] { return Graph2DDesign ? Graph2DDesign->dialogWindow() : nullptr; }, ""}},
            {"Graph3D", {menuItem("mnu3DSub(0)"), [] { return LoadedGraph3D(); }, "DIMO"}},
            {"Graph3DImageOutput",
             {[this] {
                  choose("mnu3DSub(0)");
                  LoadedGraph3D()->menuItem(QStringLiteral("mnuBild(1)"))->trigger();
                  settle();
              },
              [] { return LoadedGraph3D(); }, "DEIMO"}},
            {"Graph3DHeaderText", // its boxes: the text and the spin boxes of its place
             {[this] {
                  choose("mnu3DSub(0)");
                  LoadedGraph3D()->menuItem(QStringLiteral("mnuTextDesign(1)"))->trigger();
                  settle();
              },
              [] { return LoadedGraph3D(); }, "DIMO"}},
            {"DirectInput", {[this] { startStateCalculation(); }, [] { return LoadedDirectInput(); }, "C"}},
            {"ResultWindow", {[this] { calculateState(); }, [] { return LoadedResultWindow(); }, ""}},
            {"ConceptDialog",
             {[this] {
                  answers.push_back(QMessageBox::Yes); // a VLE
                  emit window->findChild<QMenu*>(QStringLiteral("mnuCalcMain"))->aboutToShow();
                  choose("mnuCalc(2)");
              },
              [] { return LoadedConceptDialog(); }, ""}},
            {"TankInput", {[this] { startTank(); }, [] { return LoadedDirectInput(); }, ""}},
            {"TankView", {[this] { calculateTank(); }, [] { return LoadedTankView(); }, ""}},
            {"IsoCalculator",
             {[this] {
                  startCalculation("mnuCalc(11)"); // thermodynamic functions
                  typeStateAndCalculate();
                  press(LoadedResultWindow()->cmdIsoCalc);
              },
              registered("frmIsoCalc"), ""}},
            {"CubicDiagnosis", {result(&frmQCalcOut::cmdCEOSDiagnose), registered("frmCEOSDiagnose"), ""}},
            {"SupercriticalPicture",
             {result(&frmQCalcOut::cmdInfoSuperCrit), registered("frmPictureSuperCrit"), ""}},
        };
    }
};

TEST_P(AltKeys, EachAltKeyOfTheWindowActsThere)
{
    startOnTheSample();
    const Row row = rows().at(GetParam());
    row.open();
    ASSERT_FALSE(HasFatalFailure());
    QWidget* w = row.get();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    ASSERT_EQ(altKeysOf(w), QString::fromLatin1(row.altKeys)) << GetParam();
    for (QChar letter : QString::fromLatin1(row.altKeys)) {
        if (!row.get() || !row.get()->isVisible()) { // the last key closed the window
            row.open();
            ASSERT_FALSE(HasFatalFailure());
        }
        expectAltKeyActsInWindow(row.get(), letter);
    }
    EXPECT_TRUE(window->isVisible());
}

// With text typed into a box of the window (each kind of box it has: line edit, editable combo
// box, spin box), no Alt key changes that text: not the window's own, not W, which the main
// menu bar carries, and not E and Q, which nothing else claims (a number box takes an "e").
// (Alt+H in the substance choice showed the help note and put an "h" into the typed name.)
TEST_P(AltKeys, NoAltKeyChangesTheTypedText)
{
    startOnTheSample();
    const Row row = rows().at(GetParam());
    row.open();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(row.get(), nullptr);
    for (size_t kind = 0; kind < 3; ++kind) {
        if (!TypingBoxesOf(row.get())[kind])
            continue;
        for (QChar letter : QString::fromLatin1(row.altKeys) + QStringLiteral("EQW")) {
            if (!row.get() || !row.get()->isVisible()) { // the last key closed the window
                row.open();
                ASSERT_FALSE(HasFatalFailure());
            }
            const QPointer<QWidget> box = TypingBoxesOf(row.get())[kind];
            ASSERT_NE(box.data(), nullptr) << GetParam() << " " << kind;
            const std::string what = std::string(GetParam()) + " " + box->metaObject()->className() + " Alt+"
                                     + QString(letter).toStdString();
            TypeOver(box, QStringLiteral("12"));
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus == box || box->isAncestorOf(focus)) << what;
            const QString typed = ShownText(box);

            PressKey(letter.unicode(), QString(letter.toLower()), Qt::AltModifier);
            settle();
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            if (box) { // else the key closed the window
                EXPECT_EQ(ShownText(box), typed) << what;
            }
        }
    }
}

// After a window opens the keys reach a control (its own, or that of the input dialog that
// stays for the next input), never the area that scrolls a window's controls: the new
// experimental-data editor dropped the keys typed into it at once.
TEST_P(AltKeys, TheKeysReachAControlOnceTheWindowIsOpen)
{
    startOnTheSample();
    rows().at(GetParam()).open();
    ASSERT_FALSE(HasFatalFailure());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << GetParam();
    EXPECT_EQ(qobject_cast<QScrollArea*>(focus), nullptr) << GetParam() << ": " << focus->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, AltKeys,
    ::testing::Values("ModelWindow", "SubstanceChoice", "SubstanceEditor", "GroupContributions", "ReferenceState",
                      "VirialParameters", "ProjectInformation", "XYEditor", "ExpDataEditor", "Fitting", "Graph2D",
                      "CurveParameterBox", "ProcessLineDialog", "DesignDialog", "Graph3D", "Graph3DImageOutput",
                      "Graph3DHeaderText", "DirectInput", "ResultWindow", "ConceptDialog", "TankInput", "TankView",
                      "IsoCalculator", "CubicDiagnosis", "SupercriticalPicture"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The steps of the report: the typed state is calculated by Alt+C, the dialog stays for the
// next input, and the main window's Calculation menu stays shut.
TEST_F(AltKeys, AltCCalculatesTheTypedStateInTheDirectInput)
{
    startOnTheSample();
    startStateCalculation();
    frmParinput* input = LoadedDirectInput();
    TypeInto(input->par[0], QStringLiteral("310"));
    PressKey(Qt::Key_Tab, QStringLiteral("\t"));
    ASSERT_EQ(QApplication::focusWidget(), input->par[1]);
    for (QChar c : QStringLiteral("1500"))
        PressKey(c.unicode(), QString(c));
    PressKey(Qt::Key_C, QStringLiteral("c"), Qt::AltModifier);
    settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_EQ(LoadedDirectInput(), input);
    ASSERT_NE(LoadedResultWindow(), nullptr);
    EXPECT_EQ(ExpData[0].T, 310);
    EXPECT_EQ(ExpData[0].P, 1500);
}

// Where the focused window claims no letter, the main menu's Alt keys still act; a letter a
// window claims through a label reaches the label's box. (A test window in the frame whose
// controls carry the letters of the Data and Models menus.)
TEST_F(AltKeys, OnlyTheLettersAWindowClaimsAreKeptFromTheMenuBar)
{
    startOnTheSample();
    auto* child = new QWidget;
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->setObjectName(QStringLiteral("frmTestChild"));
    auto* layout = new QVBoxLayout(child);
    auto* label = new QLabel(QStringLiteral("&Data:"), child);
    auto* box = new QLineEdit(child);
    label->setBuddy(box);
    auto* button = new QPushButton(QStringLiteral("&Models"), child);
    auto* other = new QLineEdit(child);
    for (QWidget* control : {static_cast<QWidget*>(label), static_cast<QWidget*>(box), static_cast<QWidget*>(button),
                             static_cast<QWidget*>(other)})
        layout->addWidget(control);
    ShowWorkingWindow(QStringLiteral("frmTestChild"), child, {0, 0});
    settle();
    ASSERT_EQ(altKeysOf(child), "DM");
    other->setFocus();
    expectAltKeyActsInWindow(child, QLatin1Char('D'));
    expectAltKeyActsInWindow(child, QLatin1Char('M'));

    // A disabled control keeps its letter from the menu bar, and does nothing.
    button->setEnabled(false);
    int pressed = 0;
    QObject::connect(button, &QAbstractButton::pressed, [&pressed] { ++pressed; });
    other->setFocus();
    PressKey(Qt::Key_M, QStringLiteral("m"), Qt::AltModifier);
    settle();
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // Alt+W, which the window does not carry, opens the main window's Windows menu.
    PressKey(Qt::Key_W, QStringLiteral("w"), Qt::AltModifier);
    settle();
    EXPECT_EQ(QApplication::activePopupWidget(), window->findChild<QMenu*>(QStringLiteral("mnuWindow")));
    QApplication::activePopupWidget()->close();
    child->close();
    settle();
}

} // namespace
