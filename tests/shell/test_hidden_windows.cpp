// Nothing the program asks or reports lies hidden behind another of its windows, on the
// sample project (propane, Peng-Robinson): message boxes and the colour dialog stand above
// the dialogs kept on top (the process-line dialog, the 2D diagram's design dialog), each a
// window above them by its place (a dialog of the window kept on top) and by being kept on
// top itself, shown and active; the project information at start-up is a modal dialog of the
// main window above the model window.
#include "MainProgramTestSupport.h"
#include "UserInput.h"

#include "curves/CurveData.h"
#include "curves/frmInputProzessLinien.h"
#include "curves/frmTpVSInputBox.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/frmQGraph2D.h"
#include "diagram2d_design/frmQGraph2D_Gestaltung.h"
#include "shell/frmQTextEdit.h"

#include <QColorDialog>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <map>

namespace {

// How a dialog stood the moment it became the active window.
struct Standing {
    bool visible = false;
    bool keptOnTop = false;   // kept on top itself
    bool overWindow = false;  // a dialog of the watched window (or of one of its dialogs)
};

Standing StandingOf(const QWidget* dialog, const QWidget* underneath)
{
    Standing s;
    s.visible = dialog->isVisible();
    s.keptOnTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    for (const QWidget* w = dialog->parentWidget(); w; w = w->parentWidget())
        s.overWindow = s.overWindow || w == underneath;
    return s;
}

// Records every message box that becomes the active window, by its text, with how it stood
// over the window kept on top.
class ActivatedBoxes : public QObject {
public:
    explicit ActivatedBoxes(const QWidget* underneath) : underneath_(underneath) { qApp->installEventFilter(this); }
    std::map<std::string, Standing> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* box = qobject_cast<QMessageBox*>(watched); box && event->type() == QEvent::WindowActivate)
            seen.emplace(box->text().toStdString(), StandingOf(box, underneath_));
        return false;
    }

private:
    const QWidget* underneath_;
};

class HiddenWindows : public MainProgram {
protected:
    void TearDown() override
    {
        MainProgram::TearDown();
        ProcessLine = ProcessLineInfo{};
    }
    // An item of a menu of the 2D window, opened as the user's click does.
    static void chooseInDiagram(const char* menu, const char* item)
    {
        ASSERT_NE(Graph2D, nullptr);
        emit Graph2D->findChild<QMenu*>(QString::fromLatin1(menu))->aboutToShow();
        auto* action = Graph2D->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        settle();
    }
    // The isothermal p-v diagram of the sample, its curve-parameter box closed.
    void openPvDiagram()
    {
        start({programFile("Sample.QC6")});
        closeProjectInformation();
        choose("mnuGraf_sub_cut(1)");
        ASSERT_NE(Graph2D, nullptr);
        UnloadTpVSInputBox();
        settle();
    }
};

// VESTRAN_1 is not in the program folder: "Draw" in the polytrope's dialog reports it, and the
// box that follows the first one's OK stands above the dialog as well, although no window is
// active in between.
TEST_F(HiddenWindows, MessagesOfAProcessLineStandAboveItsDialog)
{
    openPvDiagram();
    chooseInDiagram("mnuInsert", "mnuAddProcessLine(6)"); // Process line: Polytropic
    frmInputProzessLinien* dialog = LoadedInputProzessLinien();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    TypeInto(dialog->par[0], QStringLiteral("300"));
    TypeInto(dialog->par[1], QStringLiteral("100"));
    dialog->optTp[1]->click();
    TypeInto(dialog->par[3], QStringLiteral("500"));
    ClickInto(dialog->cmbKappa);
    dialog->cmbKappa->setEditText(QStringLiteral("1.13"));

    ActivatedBoxes boxes(dialog);
    dialog->cmdDrawPL->click();
    settle();

    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0], "File VESTRAN_1.EXE not found in in ORVA directory");
    for (const std::string& text : messages) {
        const auto box = boxes.seen.find(text);
        ASSERT_NE(box, boxes.seen.end()) << "never active: " << text;
        EXPECT_TRUE(box->second.visible) << text;
        EXPECT_TRUE(box->second.keptOnTop) << text;
        EXPECT_TRUE(box->second.overWindow) << text;
    }
}

// The colour dialog asked for while the design dialog shows, from the design dialog's own
// colour button and from the diagram's "Color" button, opens above the design dialog.
TEST_F(HiddenWindows, ColourDialogsStandAboveTheDesignDialog)
{
    openPvDiagram();
    chooseInDiagram("mnuDesign", "mnuDesignMore");
    auto* design = dynamic_cast<frmQGraph2D_Gestaltung*>(Graph2DDesign);
    ASSERT_NE(design, nullptr);
    ASSERT_TRUE(design->isVisible());
    ASSERT_TRUE(design->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    const std::pair<const char*, QPushButton*> buttons[] = {
        {"plot-area colour of the design dialog", design->cmdColorPlotArea},
        {"curve colour of the diagram", Graph2D->cmdFarbe},
    };
    for (const auto& [name, button] : buttons) {
        Standing colours;
        bool active = false;
        AnswerNextModal(
            [&](QWidget* modal) {
                ASSERT_NE(qobject_cast<QColorDialog*>(modal), nullptr) << name;
                colours = StandingOf(modal, design);
                active = QApplication::activeWindow() == modal;
            },
            [](QWidget* modal) { return qobject_cast<QColorDialog*>(modal) && modal->isActiveWindow(); });
        ClickInto(button);
        settle();
        EXPECT_TRUE(colours.visible) << name;
        EXPECT_TRUE(active) << name;
        EXPECT_TRUE(colours.keptOnTop) << name;
        EXPECT_TRUE(colours.overWindow) << name;
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// The curve-parameter box (kept on top) refuses to draw without a temperature; once its
// message is answered, the box has the keyboard again: the temperature typed next lands in
// it and Enter draws the isotherm. The window manager gives the focus to no window when a
// box over a window kept on top closes.
TEST_F(HiddenWindows, TheKeyboardGoesBackToTheBoxAMessageCameFrom)
{
    start({programFile("Sample.QC6")});
    closeProjectInformation();
    choose("mnuGraf_sub_cut(1)");
    frmTpVSInputBox* box = LoadedTpVSInputBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_EQ(QApplication::focusWidget(), box->rText);
    const int before = CurveCount;
    PressKey(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    PressKey(Qt::Key_Delete);
    PressKey(Qt::Key_Return, QStringLiteral("\r"));
    settle();
    ASSERT_EQ(messages, std::vector<std::string>{" The default temperature must be greater than zero! "});
    settle();

    EXPECT_EQ(QApplication::activeWindow(), box);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), box);
    for (const QChar c : QStringLiteral("300"))
        PressKey(c.unicode(), QString(c));
    PressKey(Qt::Key_Return, QStringLiteral("\r"));
    settle();
    EXPECT_EQ(CurveCount, before + 1);
}

// Started on a project, the program shows the model window and then the project information
// over it, modal and owned by the main window; Esc closes it. The menu item shows it the same
// way, at the same place each time.
TEST_F(HiddenWindows, ProjectInformationIsAModalDialogOfTheMainWindow)
{
    start({programFile("Sample.QC6")});
    ASSERT_NE(frameOf("frmQModell"), nullptr);
    EXPECT_TRUE(frameOf("frmQModell")->isVisible());
    QRect first;
    for (int showing = 1; showing <= 3; ++showing) {
        QWidget* info = projectInformation();
        ASSERT_NE(info, nullptr) << showing;
        EXPECT_EQ(info->windowTitle(), " Info Project");
        EXPECT_EQ(info->parentWidget(), window.get());
        EXPECT_EQ(info->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(QApplication::activeModalWidget(), info);
        EXPECT_EQ(QApplication::activeWindow(), info);
        if (showing == 1)
            first = info->frameGeometry();
        EXPECT_EQ(info->frameGeometry(), first) << showing;

        PressKey(Qt::Key_Escape);
        settle();
        EXPECT_EQ(projectInformation(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        choose("mnuProjectStatus");
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace
