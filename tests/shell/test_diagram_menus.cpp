// The items of the "&2D Graph..." and "&3D Graph..." menus chosen in the main window: the
// request each writes, its check mark, the refusals and the S-curve question. The set-ups
// that the items end with are recorded in place of the diagram windows.
#include "RecordingUi.h"
#include "ShellTestSupport.h"

#include "curves/CurveData.h"
#include "curves/Diagram3DRequest.h"
#include "diagram2d/Diagram.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "shell/DiagramMenuHandlers.h"
#include "shell/QtUserInterface.h"
#include "shell/mdiORVA.h"

#include <QAction>
#include <QMenu>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The part of a request that the tests compare. It is filled by position as type, kind, axes, e.g.
// {1, 1, "pv"}, so the field order has to stay. The defaulted == compares the three fields
// together, which lets one EXPECT_EQ check a whole request.
struct Recorded {
    int type, kind;
    std::string axes;
    bool operator==(const Recorded&) const = default;
};

// Works on a real main window, so the menu items run their own handlers. The tests then read what
// the handlers left in setUps, setUps3D, the recorder and the program's globals.
class DiagramMenus : public ::testing::Test {
protected:
    // The window is built and loaded first, under qtUi. The recorder, the start values and the
    // replaced set-ups follow, so that nothing the loading does is counted by a test.
    void SetUp() override
    {
        previous = SetUserInterface(&qtUi);
        qtUi.setProgramFolder(folder.dir.path());
        window = std::make_unique<mdiORVA>(qtUi);
        window->MDIForm_Load({QStringLiteral("ORVA_LE")});
        // Messages and menu states from here on are recorded.
        recording = std::make_unique<RecordingUi>();
        // Start values with which the items of the request table pass without a message. A refusal
        // test changes one of them, so that the refusal can be put down to that value.
        VirialMode = false;
        GlobalConcept = false;
        CpIdForm = 1;
        CpAvailable = {true, true, true, true};
        Diagram = DiagramInfo{};
        // Kept before the replacement below, because TearDown has to put the real set-ups back.
        saved2D = MainMenu::DiagramSetUp2D;
        saved3D = MainMenu::DiagramSetUp3D;
        // Copies the three fields at the moment of the call, since the request comes by reference
        // and the next item may write to the same object. The lambda holds the fixture's address,
        // so it must not stay installed after the test.
        MainMenu::DiagramSetUp2D = [this](DiagramInfo& request) {
            setUps.push_back({request.DiagramType, request.CurveKind, request.AxisPairCode});
        };
        // This set-up gets no request, so the calls are just counted; which surface was asked for
        // is read from Diagram3DKind.
        MainMenu::DiagramSetUp3D = [this] { ++setUps3D; };
    }
    // The replaced set-ups go first because they point into this fixture. The recorder and the
    // window follow, and the earlier user interface is installed again before qtUi, a member, is
    // destroyed.
    void TearDown() override
    {
        MainMenu::DiagramSetUp2D = saved2D;
        MainMenu::DiagramSetUp3D = saved3D;
        recording.reset();
        window.reset();
        SetUserInterface(previous);
        Diagram = DiagramInfo{};
        // These globals outlive the test. They get fixed values here, not the ones that SetUp
        // found.
        DrawSCurves3D = false;
        GlobalConcept = true;
    }

    QAction* item(const std::string& name) const
    {
        QAction* action = window->menuItem(QString::fromStdString(name));
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // The name in the message tells which item is missing.
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    // Runs the item's handler without opening its menu, so what a menu does on aboutToShow does
    // not happen here; tests that need it call openMenu first or afterwards.
    void choose(const std::string& name) { item(name)->trigger(); }
    // Opens a menu as the user's click on it does.
    void openMenu(const char* name)
    {
        // The menu is found by its object name and only its signal is sent, so no popup appears. A
        // failed ASSERT leaves this helper, not the test that called it.
        QMenu* menu = window->findChild<QMenu*>(QString::fromLatin1(name));
        ASSERT_NE(menu, nullptr) << name;
        emit menu->aboutToShow();
    }

    // The folder and qtUi are declared before the window, so they are destroyed after it and the
    // window never outlives the interface it was built with.
    TempFolder folder;
    QtUserInterface qtUi;
    std::unique_ptr<RecordingUi> recording;
    UserInterface* previous = nullptr;
    std::unique_ptr<mdiORVA> window;
    std::function<void(DiagramInfo&)> saved2D;
    std::function<void()> saved3D;
    std::vector<Recorded> setUps;
    int setUps3D = 0;
};

// Chooses the items one after another in the same window and compares each request in full. The
// state is not reset between rows, so a row can depend on the rows above it.
TEST_F(DiagramMenus, EveryItemWritesItsRequest)
{
    struct Row {
        const char* item;
        Recorded expected;
    };
    // The order of the rows matters. By the note at the loop, mnuGraf_sub_proj(7) gets its kind 5
    // from the items chosen before it; moved to just after mnuGraf_sub_res_Fup(4) it would carry
    // that item's kind 1.
    const Row table[] = {
        {"mnuGraf_sub_cut(1)", {1, 1, "pv"}},     {"mnuGraf_sub_cut(2)", {26, 1, "rp"}},
        {"mnuGraf_sub_cut(3)", {2, 1, "qp"}},     {"mnuGraf_sub_cut(5)", {3, 2, "Tv"}},
        {"mnuGraf_sub_cut(6)", {4, 2, "Tr"}},     {"mnuGraf_sub_cut(8)", {5, 3, "pT"}},
        {"mnuGraf_sub_FuT(1)", {34, 2, "0T"}},    {"mnuGraf_sub_FuT(3)", {19, 2, "cT"}},
        {"mnuGraf_sub_FuT(4)", {14, 2, "hT"}},    {"mnuGraf_sub_FuT(5)", {15, 2, "hT"}},
        {"mnuGraf_sub_FuT(6)", {16, 2, "sT"}},    {"mnuGraf_sub_FuT(7)", {17, 2, "hT"}},
        {"mnuGraf_sub_FuT(8)", {25, 2, "hT"}},    {"mnuGraf_sub_FuT(9)", {20, 2, "hT"}},
        {"mnuGraf_sub_FuT(10)", {18, 2, "hT"}},   {"mnuGraf_sub_FuT(12)", {185, 3, "cT"}},
        {"mnuGraf_sub_FuT(13)", {184, 3, "sT"}},  {"mnuGraf_sub_FuT(14)", {183, 3, "hT"}},
        {"mnuGraf_sub_FuT(15)", {182, 3, "hT"}},  {"mnuGraf_sub_FuT(16)", {181, 3, "hT"}},
        {"mnuGraf_sub_FuT(17)", {180, 3, "hT"}},  {"mnuGraf_sub_Fup(1)", {154, 1, "cp"}},
        {"mnuGraf_sub_Fup(2)", {149, 1, "hp"}},   {"mnuGraf_sub_Fup(3)", {150, 1, "hp"}},
        {"mnuGraf_sub_Fup(4)", {151, 1, "sp"}},   {"mnuGraf_sub_Fup(5)", {152, 1, "hp"}},
        {"mnuGraf_sub_Fup(6)", {148, 1, "hp"}},   {"mnuGraf_sub_Fup(7)", {155, 1, "hp"}},
        {"mnuGraf_sub_Fup(8)", {153, 1, "hp"}},   {"mnuGraf_sub_FuV(1)", {158, 1, "sv"}},
        {"mnuGraf_sub_FuV(2)", {157, 1, "hv"}},   {"mnuGraf_sub_FuV(3)", {156, 1, "hv"}},
        {"mnuGraf_sub_FuV(5)", {159, 1, "cv"}},   {"mnuGraf_sub_res_FuT(1)", {31, 2, "hT"}},
        {"mnuGraf_sub_res_FuT(2)", {30, 2, "sT"}}, {"mnuGraf_sub_res_FuT(3)", {32, 2, "hT"}},
        {"mnuGraf_sub_res_FuT(4)", {33, 2, "cT"}}, {"mnuGraf_sub_res_Fup(1)", {41, 1, "hp"}},
        {"mnuGraf_sub_res_Fup(2)", {40, 1, "sp"}}, {"mnuGraf_sub_res_Fup(3)", {42, 1, "hp"}},
        {"mnuGraf_sub_res_Fup(4)", {43, 1, "cp"}}, {"mnuGraf_sub_proj(0)", {6, 5, "pv"}},
        {"mnuGraf_sub_proj(1)", {106, 5, "qp"}},  {"mnuGraf_sub_proj(2)", {27, 5, "rp"}},
        {"mnuGraf_sub_proj(3)", {12, 5, "Tr"}},   {"mnuGraf_sub_proj(4)", {8, 5, "rT"}},
        {"mnuGraf_sub_proj(5)", {7, 5, "Tv"}},    {"mnuGraf_sub_proj(7)", {9, 5, "pT"}},
        {"mnuGraf_sub_proj(8)", {10, 5, "0T"}},   {"mnuGraf_sub_proj(9)", {11, 5, "0T"}},
        {"mnuGraf_sub_proj(11)", {13, 5, "hT"}},  {"mnuInversionsKurve", {105, 5, "pT"}},
        {"mnuGraf_sub_database(1)", {300, 7, "rT"}}, {"mnuGraf_sub_database(2)", {301, 7, "vT"}},
        {"mnuGraf_sub_database(3)", {310, 7, "rT"}}, {"mnuGraf_sub_database(4)", {305, 7, "hT"}},
        {"mnuGraf_sub_database(5)", {302, 7, "cT"}}, {"mnuGraf_sub_database(6)", {311, 7, "cT"}},
        {"mnuGraf_sub_database(7)", {303, 7, "cT"}}, {"mnuGraf_sub_database(8)", {304, 7, "cT"}},
        {"mnuGraf_sub_sub_database(0)", {306, 7, "pT"}}, {"mnuGraf_sub_sub_database(1)", {307, 7, "pT"}},
        {"mnuGraf_sub_sub_database(2)", {308, 7, "pT"}}, {"mnuGraf_sub_sub_database(3)", {309, 7, "pT"}},
    };
    // The phase-equilibrium items 7 and later keep the kind of the item chosen before them.
    for (const Row& row : table) {
        // Emptied for each row, so that a size of 1 proves this item led to exactly one set-up.
        // The ASSERT also guards the access to setUps[0].
        setUps.clear();
        choose(row.item);
        ASSERT_EQ(setUps.size(), 1u) << row.item;
        EXPECT_EQ(setUps[0], row.expected) << row.item;
    }
    EXPECT_TRUE(recording->messages.empty());
}

TEST_F(DiagramMenus, EnthalpyEntropyItemsAskForProcessLines)
{
    // The h-s family takes the parameters of its lines in the process-line dialog.
    for (const char* name : {"mnuGraf(11)", "mnuGraf(12)", "mnuGraf(13)", "mnuGraf_sub_HS(1)", "mnuGraf_sub_EH(2)"})
        EXPECT_TRUE(item(name)->isEnabled()) << name;
    // The handler is called directly with index 2; the menu items are checked above just for being
    // enabled. Besides the request it must leave ProcessLine.Kind at ParameterInput, which is how
    // the dialog for the line parameters is asked for.
    MainMenu::mnuGraf_sub_HS_Click(2);
    ASSERT_EQ(setUps.size(), 1u);
    EXPECT_EQ(setUps[0], (Recorded{24, 2, "hs"}));
    EXPECT_EQ(ProcessLine.Kind, ProcessLineKind::ParameterInput);
}

// The substance editor's draw button reaches the correlated vapour-pressure equations, which
// have no menu items.
TEST_F(DiagramMenus, EditorOnlyVaporPressureEquations)
{
    // Indexes 4 to 7 map to consecutive types: 4 reads expected[0], which is 312, and 7 reads
    // expected[3], which is 315.
    const int expected[] = {312, 313, 314, 315};
    for (int index = 4; index <= 7; ++index) {
        setUps.clear();
        // The parent entry is run before the sub-entry, as on the way through the menu. The size
        // of 1 below shows that the two calls together make one set-up, not two.
        MainMenu::mnuGraf_sub_database_Click(0);
        MainMenu::mnuGraf_sub_sub_database_Click(index);
        ASSERT_EQ(setUps.size(), 1u);
        EXPECT_EQ(setUps[0], (Recorded{expected[index - 4], 7, "pT"}));
    }
}

TEST_F(DiagramMenus, ChosenItemIsCheckedAlone)
{
    // Two items of the same menu in a row: the second choice has to clear the first one's mark.
    // The third check looks at an item of another submenu that was never chosen.
    choose("mnuGraf_sub_cut(1)");
    choose("mnuGraf_sub_cut(3)");
    EXPECT_TRUE(item("mnuGraf_sub_cut(3)")->isChecked());
    EXPECT_FALSE(item("mnuGraf_sub_cut(1)")->isChecked());
    EXPECT_FALSE(item("mnuGraf_sub_FuT(5)")->isChecked());
}

TEST_F(DiagramMenus, VirialEquationRefusesCoexistenceCurves)
{
    // Virial mode stops mnuGraf_sub_proj(3) with a message and without a set-up, but not every
    // item of that submenu: mnuGraf_sub_proj(8) still gets through. As setUps was empty until
    // then, its single entry comes from item 8.
    VirialMode = true;
    choose("mnuGraf_sub_proj(3)");
    EXPECT_TRUE(setUps.empty());
    ASSERT_EQ(recording->messages.size(), 1u);
    EXPECT_EQ(recording->messages[0].text, "Phase equlilibria calculations are only possible using a cubic EOS");
    choose("mnuGraf_sub_proj(8)");
    EXPECT_EQ(setUps.size(), 1u);
}

TEST_F(DiagramMenus, GlobalConceptRefusesTheSlopeDiagram)
{
    // SetUp turns this off, and with it off the same item yields {11, 5, "0T"} in the request
    // table; so this flag alone makes the difference.
    GlobalConcept = true;
    choose("mnuGraf_sub_proj(9)");
    EXPECT_TRUE(setUps.empty());
    ASSERT_EQ(recording->messages.size(), 1u);
    EXPECT_EQ(recording->messages[0].text,
              "only possible for vapor press. equations according to \"Models\"/PARTIAL concept,\r\n"
              "not for the vapor press. calculation using CEOS (GLOBAL concept)\r\n\r\n"
              "change to PARTIAL concept under \"Models\"");
}

TEST_F(DiagramMenus, HeatCapacityNeedsIdealGasParameters)
{
    // A form number of 0 stands for no ideal-gas parameters. With the 1 from SetUp the same item
    // writes {19, 2, "cT"}.
    CpIdForm = 0;
    choose("mnuGraf_sub_FuT(3)");
    EXPECT_TRUE(setUps.empty());
    ASSERT_EQ(recording->messages.size(), 1u);
    EXPECT_EQ(recording->messages[0].text, "No cp(idGas) parameters available");
}

TEST_F(DiagramMenus, MissingHeatCapacityCorrelationsAreRefused)
{
    // The flags belong to mnuGraf_sub_database(5) to (8) in order, so the third one, false here,
    // blocks item 7.
    CpAvailable = {true, true, false, true};
    choose("mnuGraf_sub_database(7)");
    EXPECT_TRUE(setUps.empty());
    ASSERT_EQ(recording->messages.size(), 1u);
    EXPECT_EQ(recording->messages[0].text, "for this substance no function cp(L)=Fu(T)available ");
}

TEST_F(DiagramMenus, OpeningDatabaseFunctionsEnablesWhatTheDataAllow)
{
    // Starts from a blank record and fills in a few fields, so that items without data have to
    // come out disabled.
    CurSubstance = SubstanceRecord{};
    CurSubstance.RhoL.A = 500;
    CurSubstance.CpL.TLo = 100;
    CurSubstance.Wagner = {};
    CurSubstance.Wagner.TLo = 100;
    CurSubstance.Wagner.THi = 300;
    // Flag i decides item 5 + i: false, true, true, false gives items 5 off, 6 on, 7 on and 8 off
    // in the table below.
    CpAvailable = {false, true, true, false};
    // Opening alone already writes to the request: this menu sets the axes to "pT", and the
    // submenu opened further down sets the curve kind to 7, before any item is chosen.
    openMenu("mnuGraf(19)");
    EXPECT_EQ(Diagram.AxisPairCode, "pT");
    const std::vector<std::tuple<int, bool>> expected = {{1, true},  {2, true},  {3, false}, {4, false},
                                                         {5, false}, {6, true},  {7, true},  {8, false}};
    for (auto [index, on] : expected)
        EXPECT_EQ(recording->menuItems["mnuGraf_sub_database(" + std::to_string(index) + ")"], on) << index;
    openMenu("mnuGraf_sub_database(0)");
    EXPECT_EQ(Diagram.CurveKind, 7);
    EXPECT_FALSE(recording->menuItems["mnuGraf_sub_sub_database(0)"]);
    EXPECT_TRUE(recording->menuItems["mnuGraf_sub_sub_database(1)"]);
    // TearDown does not reset the substance, so the test clears it for those that follow.
    CurSubstance = SubstanceRecord{};
}

// The set-up compares a request's axes with those of the diagram asked for before: opening
// the menu keeps the axis code of the last request for it.
TEST_F(DiagramMenus, OpeningTheMenuRemembersTheLastAxes)
{
    // The item leaves "pv" in AxisPairCode. Opening the menu has to copy it to PrevAxisPairCode
    // and also clear the data-diagram mark, the process-line kind and the 3D kind, so that nothing
    // of an earlier choice reaches the next request.
    choose("mnuGraf_sub_cut(1)");
    openMenu("mnu2D");
    EXPECT_EQ(Diagram.PrevAxisPairCode, "pv");
    EXPECT_FALSE(Diagram.IsDataDiagram);
    EXPECT_EQ(ProcessLine.Kind, 0);
    EXPECT_EQ(Diagram3DKind, 0);
}

TEST_F(DiagramMenus, ResidualItemsMarkTheRequest)
{
    // SetUp leaves this flag alone and an earlier test may have set it. Cleared here, it can be
    // true afterwards only through the item.
    ResidualDiagram = false;
    choose("mnuGraf_sub_res_Fup(2)");
    EXPECT_TRUE(ResidualDiagram);
}

TEST_F(DiagramMenus, CubicEquationAsksForSCurves)
{
    // The answer and the flag run in opposite directions: No to "physically real" means S-curves,
    // so DrawSCurves3D becomes true, and Yes makes it false. Items 0 and 2 give the kinds 1 and 3.
    recording->answers = {MsgAnswer::No};
    choose("mnu3DSub(0)");
    EXPECT_EQ(setUps3D, 1);
    EXPECT_EQ(Diagram3DKind, 1);
    EXPECT_TRUE(DrawSCurves3D);
    ASSERT_EQ(recording->messages.size(), 1u);
    EXPECT_EQ(recording->messages[0].text, "Draw physically real behaviour?\r\n\r\n(No = Draw S-shaped curves in the undercritical region)");

    recording->answers = {MsgAnswer::Yes};
    choose("mnu3DSub(2)");
    EXPECT_EQ(Diagram3DKind, 3);
    EXPECT_FALSE(DrawSCurves3D);
}

TEST_F(DiagramMenus, OtherSurfacesAndVirialEquationsAskNothing)
{
    // Item 4 gives kind 4, not 5: index plus one holds for items 0 to 2 but not here. Neither item
    // 4 nor item 1 asks about S-curves, and item 0 stops asking once virial mode is on.
    choose("mnu3DSub(4)");
    EXPECT_EQ(Diagram3DKind, 4);
    choose("mnu3DSub(1)");
    EXPECT_EQ(Diagram3DKind, 2);
    VirialMode = true;
    choose("mnu3DSub(0)");
    EXPECT_EQ(setUps3D, 3);
    EXPECT_TRUE(recording->messages.empty());
}

} // namespace

// ---- The main program on the sample project ----

#include "MainProgramTestSupport.h"
#include "UserInput.h"
#include "curves/frmTpVSInputBox.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/frmQGraph2D.h"
#include "diagram3d/frmGraph3D.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>

namespace {

class DiagramMenusOnTheSampleProject : public MainProgram {
protected:
    void TearDown() override
    {
        // A test that fails halfway can leave the parameter box open, so it is unloaded before the
        // base class takes the main program down.
        UnloadTpVSInputBox();
        MainProgram::TearDown();
    }

    // A menu of the menu bar opened with the mouse; false when the bar does not show it.
    bool openFromMenuBar(QMenu* menu) const
    {
        QMenuBar* bar = window->menuBar();
        // The bar does not hold the same menus at all times: with a surface open the main menus
        // are gone until "&Main Menu" is run. Without this check the click would land on an empty
        // rectangle.
        if (!bar->actions().contains(menu->menuAction()))
            return false;
        const QPoint at = bar->actionGeometry(menu->menuAction()).center();
        click(bar, at);
        // Also false when the click ran something but left no popup of this menu open, so a caller
        // that just wants the click ignores the result.
        return QApplication::activePopupWidget() == menu;
    }
    // An item of a main-window menu picked with the mouse from the menu bar.
    void pick(const char* menuName, const char* itemName) const
    {
        auto* menu = window->findChild<QMenu*>(QString::fromLatin1(menuName));
        // The popup must be open before the item's rectangle is asked for. A failure here ends
        // pick alone; the caller has to look at HasFatalFailure.
        ASSERT_TRUE(openFromMenuBar(menu)) << menuName;
        QAction* item = window->menuItem(QString::fromLatin1(itemName));
        click(menu, menu->actionGeometry(item).center());
    }
    // The texts of the "Windows..." menu, which is closed again.
    QStringList windowsListed() const
    {
        // Cannot use ASSERT, as it returns a list. If the menu does not open, the list holds an
        // explanatory text instead, which a search for "3D Diagramm" does not match, so the
        // caller's count is 0.
        auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuWindow"));
        if (!openFromMenuBar(menu))
            return {QStringLiteral("(\"Windows...\" is not in the menu bar)")};
        QStringList listed;
        for (const QAction* item : menu->actions())
            listed << item->text();
        menu->close();
        settle();
        return listed;
    }
    static void click(QWidget* widget, const QPoint& at)
    {
        // Press and release are sent straight to the widget. The left button is in the button
        // state at the press and no longer at the release, as Qt reports a real click.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        }
        settle();
    }
};

// With a surface open, its "&Main Menu" brings the main menus back, and the next item of
// "&3D Graph..." closes that window and opens the surface asked for, every time; the
// "Windows..." menu lists the one 3D window.
TEST_F(DiagramMenusOnTheSampleProject, EachSurfaceAskedForTakesThePlaceOfTheOpenOne)
{
    start({programFile("Sample.QC6")});
    closeProjectInformation();
    struct Surface {
        const char* item;
        int kind;
        const char* title;
    };
    // The last row repeats the first, which shows that a surface replaced earlier can be opened
    // again.
    const Surface surfaces[] = {{"mnu3DSub(6)", SurfaceKind::Enthalpy, "Enthalpy  H(p, T) for "},
                                {"mnu3DSub(7)", SurfaceKind::Entropy, "Entropy S(p, T) for "},
                                {"mnu3DSub(8)", SurfaceKind::Gibbs, "Gibbs Enthalpy G(p, T) for "},
                                {"mnu3DSub(6)", SurfaceKind::Enthalpy, "Enthalpy  H(p, T) for "}};
    for (const Surface& surface : surfaces) {
        SCOPED_TRACE(surface.title);
        pick("mnu3D", surface.item);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(Diagram3DKind, surface.kind);
        // Fetched anew in each round, because the window of the round before has been closed and
        // its pointer must not be used again.
        frmGraph3D* graph = LoadedGraph3D();
        ASSERT_NE(graph, nullptr);
        ASSERT_NE(frameOf("frmGraph3D"), nullptr);
        EXPECT_TRUE(frameOf("frmGraph3D")->isVisible());
        EXPECT_TRUE(graph->Chart3D1->settings().header.text.startsWith(QString::fromLatin1(surface.title)))
            << graph->Chart3D1->settings().header.text.toStdString();

        // The menu is a child of the 3D window, yet it is clicked in the main window's menu bar,
        // where it stands while the surface is open.
        auto* mainMenu = graph->findChild<QMenu*>(QStringLiteral("mnuHaupt"));
        ASSERT_NE(mainMenu, nullptr);
        openFromMenuBar(mainMenu); // runs "&Main Menu"
        EXPECT_EQ(windowsListed().filter(QStringLiteral("3D Diagramm")).size(), 1);
    }
    // The text after << is evaluated only if the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(DiagramMenusOnTheSampleProject, IsothermItemAsksThePropaneTemperature)
{
    start({programFile("Sample.QC6")});
    closeProjectInformation();
    ASSERT_EQ(CurSubstance.CasNo, "74-98-6"); // propane
    EXPECT_TRUE(window->menuItem(QStringLiteral("mnu2D"))->isEnabled());
    EXPECT_TRUE(window->menuItem(QStringLiteral("mnu3D"))->isEnabled());

    emit window->findChild<QMenu*>(QStringLiteral("mnu2D"))->aboutToShow();
    window->menuItem(QStringLiteral("mnuGraf_sub_cut(1)"))->trigger();
    settle();
    frmTpVSInputBox* box = LoadedTpVSInputBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Diagram.DiagramTitle, "p - v (isothermal section)");
    EXPECT_EQ(box->lblText0->text(), "T/K = ");
    EXPECT_TRUE(box->txtOben->text().startsWith(" for intersection curve ( CEOS Peng / Robinson)"));
    // Typing 300 and pressing Return has to store the value in IsoT and close the box, all without
    // a message.
    TypeInto(box->rText, QStringLiteral("300"));
    PressKey(Qt::Key_Return, QStringLiteral("\r"));
    settle();
    EXPECT_EQ(LoadedTpVSInputBox(), nullptr);
    EXPECT_FLOAT_EQ(IsoT, 300);
    EXPECT_TRUE(messages.empty());
}

// The sample project keeps no iso values (0). "Draw curve" pressed before the parameter box has
// a value draws no line at 0 K or 0 kPa: it says the value is missing, and the box still takes it.
struct IsoLineCase {
    const char* name;
    // The isobar case lists two items, so that its diagram is not the first after loading and no
    // pressure is proposed.
    std::vector<const char*> items; // the 2D menu items chosen, the last one drawn
    const char* refusal;
    const char* value;
};

class IsoLineWithoutItsValue : public DiagramMenusOnTheSampleProject,
                               public ::testing::WithParamInterface<IsoLineCase> {};

TEST_P(IsoLineWithoutItsValue, DrawingIsRefusedUntilTheBoxHasTheValue)
{
    const IsoLineCase& line = GetParam();
    start({programFile("Sample.QC6")});
    closeProjectInformation();
    // Both values must really be 0 at the start; otherwise drawing would have no reason to be
    // refused.
    ASSERT_EQ(IsoT, 0);
    ASSERT_EQ(IsoP, 0);
    for (const char* item : line.items) {
        emit window->findChild<QMenu*>(QStringLiteral("mnu2D"))->aboutToShow();
        window->menuItem(QString::fromLatin1(item))->trigger();
        settle();
    }
    ASSERT_NE(Graph2D, nullptr);
    ClickInto(Graph2D->cmdDraw);
    settle();
    EXPECT_EQ(CurveCount, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), line.refusal);

    // The refusal must leave the box open. Return in it then draws the curve by itself: CurveCount
    // goes from 0 to 1 without a second press of the draw button.
    frmTpVSInputBox* box = LoadedTpVSInputBox();
    ASSERT_NE(box, nullptr);
    TypeInto(box->rText, QString::fromLatin1(line.value));
    PressKey(Qt::Key_Return, QStringLiteral("\r"));
    settle();
    EXPECT_EQ(CurveCount, 1);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    SampleProject, IsoLineWithoutItsValue,
    ::testing::Values(IsoLineCase{"Isotherm", {"mnuGraf_sub_cut(1)"}, " The default temperature must be greater than zero! ",
                                  "300"},
                      // the first diagram after loading proposes pc for an isobar, a later one does not
                      IsoLineCase{"IsobarAfterAnIsotherm", {"mnuGraf_sub_cut(1)", "mnuGraf_sub_cut(5)"},
                                  " The default pressure must be greater than zero! ", "1000"}),
    [](const ::testing::TestParamInfo<IsoLineCase>& info) { return std::string(info.param.name); });

} // namespace
