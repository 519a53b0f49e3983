/*
 * Runs the program's main window in a test process and checks its captions, menus, enabled
 * commands, dialogs and shutdown. The database state lives in globals, so a test begins by putting
 * them into the "nothing loaded" state and installing its own user interface with a temporary
 * program folder. Features are marked as built or not first, then start() makes the window, and
 * only then can menu items and widgets be looked up by object name. Clean-up runs the other way
 * round: the window goes first, then the feature marks and the former user interface are put back.
 */
#include "ShellTestSupport.h"

#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "shell/BuiltFeatures.h"
#include "shell/MainStartUp.h"
#include "shell/MainWindowDependencies.h"
#include "shell/QtUserInterface.h"
#include "shell/mdiORVA.h"

#include <QAction>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>

#include <memory>

namespace {

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The call hands back the interface that was installed before, which TearDown needs to
        // reinstall.
        previous = SetUserInterface(&ui);
        ui.setProgramFolder(folder.dir.path());
        // These globals outlive a test. Without the reset, a test that ends with DbVersion at 7
        // would hand an open database to the next one.
        DbVersion = 0;
        DbFileQ06.clear();
        DbFileQ07.clear();
        DbFileShown.clear();
        DbLoaded = false;
        DbFileShown.clear();
        VirialMode = false;
    }
    void TearDown() override
    {
        // The window was built on ui, so it is destroyed while ui is still the installed interface
        // and the feature marks are still those it was made with.
        window.reset();
        for (auto [feature, built] : standIns)
            SetFeatureBuilt(feature, built);
        SetUserInterface(previous);
    }
    // Marks a part as built (or not) before the window is made; restored after the test.
    void standIn(Feature feature, bool built = true)
    {
        // The old value is read before it is overwritten. Mark a feature once per test: TearDown
        // replays the entries in call order, so the last entry for a feature decides what remains.
        standIns.emplace_back(feature, FeatureBuilt(feature));
        SetFeatureBuilt(feature, built);
    }
    mdiORVA& start()
    {
        window = std::make_unique<mdiORVA>(ui);
        window->MDIForm_Load({QStringLiteral("ORVA_LE")});
        return *window;
    }
    // A missing item counts as disabled but also records a failure, so EXPECT_FALSE(enabled(...))
    // cannot pass on a misspelt name.
    bool enabled(const char* name) const
    {
        QAction* item = window->menuItem(QString::fromLatin1(name));
        EXPECT_NE(item, nullptr) << name;
        return item && item->isEnabled();
    }
    // Index 15 looks up "Toolbar1.Button15". The result is null when there is no such button, and
    // the callers use it unchecked.
    QAction* toolbarButton(int index) const
    {
        return window->findChild<QAction*>(QStringLiteral("Toolbar1.Button%1").arg(index));
    }
    // Separators become "-", so one list comparison covers both order and grouping. A submenu
    // shows up as its title alone; its entries need a call with its own name.
    QStringList captions(const QString& menuName) const
    {
        QStringList list;
        for (QAction* a : window->findChild<QMenu*>(menuName)->actions())
            list << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return list;
    }

    QtUserInterface ui;
    UserInterface* previous = nullptr;
    TempFolder folder;
    std::unique_ptr<mdiORVA> window;
    std::vector<std::pair<Feature, bool>> standIns;
};

} // namespace

TEST_F(MainWindow, CaptionAndStatusAfterStartUp)
{
    start();
    EXPECT_EQ(window->windowTitle(),
              "ORVA-6   Thermodynamic Calculations of States and Processes for Pure Substances");
    EXPECT_EQ(window->statusPanel(1), " Database loaded: (none)");
    for (int panel = 2; panel <= 4; ++panel)
        EXPECT_EQ(window->statusPanel(panel), " ");
    // SetUp does not touch EosNo or CriticalDataOk, so both checks rest on what start-up leaves in
    // them.
    EXPECT_EQ(EosNo, -1);
    EXPECT_TRUE(CriticalDataOk);
}

TEST_F(MainWindow, MenuBarInOrder)
{
    start();
    QStringList top;
    for (QAction* a : window->menuBar()->actions())
        top << a->text();
    // text() keeps the & that marks the shortcut letter, and leading blanks count too.
    EXPECT_EQ(top, QStringList({"   &Data...", "Select a substance", "&Models", "&2D Graph...", "&3D Graph...",
                                "&Calculation...", "Fitting", "Unit Converter", "&Options", "&Windows...",
                                "&Info/Hilfe..."}));
}

TEST_F(MainWindow, DataMenuInOrder)
{
    start();
    // The match is exact, including runs of blanks inside and after a caption, so tidying a
    // caption in the window means changing it here as well.
    EXPECT_EQ(captions("mnuData"),
              QStringList({"Open database *.Q07 / new project", "-", "Open database *.Q06", "-", "Project info", "-",
                           "Load last session", "Load a project *.QC6", "-", "Save current project as *.QC6", "-",
                           "Editor for exper. Data T-p-rho-delta(LV)h       NEW (Inputn |L oad *.BAQ)                    ",
                           "Editor for exper. Data T-p-rho-delta(LV)h      (View | Edit)", "-",
                           "Editor for X-Y Data (Input | Load *.XY | Edit | Draw) ", "Editor for *.Q07/*.Q06 database",
                           "-", "Fitting Tool", "-", "Parameters of EOS; calculated critical molar volume", "-",
                           "Data prediction using group contribution methods ", "-",
                           "Show present working directory for ORVA", "-",
                           "E&xit                                            Alt+F4"}));
    EXPECT_EQ(captions("mnuJOBACK"),
              QStringList({"critical data according to LYDERSEN/JOBACK, azentr. factor, normal boiling T",
                           "Quantities of formation (ideal gas state), JOBACK method",
                           "Heat capacities (ideal gas state), JOBACK method "}));
    EXPECT_EQ(captions("mnuHilfe"),
              QStringList({"About the Program (german)", "-", "Note on german HTML Help", "Hilfe zur Hilfe, Hilfeindex",
                           "Show Tips (german only)", "-", "Project info", "-", "Information about ORVA"}));
}

TEST_F(MainWindow, CalculationMenuInOrder)
{
    start();
    EXPECT_EQ(captions("mnuCalcMain"),
              QStringList({"T, rho    => p, State L/V     + Functions", "T, rho(L) => p, State L/V     + Functions",
                           "T, p         => rho, State L/V + Functions", "p, rho     => T, State L/V     + Functions",
                           "-", "L-V Equilibrium: T => p(LV), [rho(L), rho(V)] + Functions",
                           "L-V Equilibrium: p => T(LV), [rho(L), rho(V)] + Functions", "-",
                           "Heat of vaporization: T => del(LV)h", "Heat of vaporization: p => del(LV)h", "-",
                           "Thermodynamic Functions: T, p => H, U, S, G, A, Cp, ...", "-", "Polytropic process", "-",
                           "Tank (T, m, v => p, v(L)/v(V)),\"GLOBAL method\" ",
                           "Tank (T, m, v => p, v(L)/v(V)),\"PARTIAL method\" ", "-",
                           "T => Virial coefficient B, Parameters of the CEOS", "-", "Database functions Fu(T)"}));
    // actions() also returns hidden items, so this entry is in the list above although the user
    // does not see it. The index counts from 0 and includes separators: 1 is "T, rho(L) => p", 18
    // the virial entry.
    EXPECT_FALSE(window->menuItem("mnuCalc(1)")->isVisible());
    EXPECT_EQ(captions("mnuCalc_sub_database(0)"),
              QStringList({"extended Frost-Kalkwarf equation", "Wagner equation", "Antoine equation (Lo-p)",
                           "Antoine equation (Hi-p)"}));
}

TEST_F(MainWindow, CalculationMenuCaptionFollowsTheEquation)
{
    start();
    // The long caption is already there after start-up, so the test switches to the short one
    // first and then back. The click handler is called after each change because it is what brings
    // the caption up to date.
    VirialMode = true;
    window->mnuCalcMain_Click();
    EXPECT_EQ(window->menuItem("mnuCalc(18)")->text(), "T => Virial coefficient B");
    VirialMode = false;
    window->mnuCalcMain_Click();
    EXPECT_EQ(window->menuItem("mnuCalc(18)")->text(), "T => Virial coefficient B, Parameters of the CEOS");
}

TEST_F(MainWindow, DiagramMenusCarryTheirCaptions)
{
    start();
    EXPECT_EQ(window->menuItem("mnuGraf_sub_cut(3)")->text(), "isothermal pv - p");
    // The padding is written as a count, 50 blanks here and 52 for entry 3, because the closing
    // quote sits at the far end of the caption.
    EXPECT_EQ(window->menuItem("mnuGraf_sub_proj(1)")->text(),
              QString("pv vs. p     coexistance curve V-L)") + QString(50, ' ') + "\"");
    EXPECT_EQ(window->menuItem("mnuGraf_sub_proj(3)")->text(),
              QString("T vs. rho   coexistence curve V-L") + QString(52, ' ') + "\"   ");
    EXPECT_EQ(window->menuItem("mnu3DSub(10)")->text(), "Exergy of H           EH(p, T)");
    EXPECT_EQ(window->menuItem("mnuInversionsKurve")->text(), "Joule-Thomson effect, inversion curve T-p ");
}

TEST_F(MainWindow, CommandsThatNeedADatabaseStartDisabled)
{
    start();
    for (const char* item : {"mnuStoffwahl", "mnuModel", "mnu2D", "mnu3D", "mnuCalcMain", "mnuOptions", "mnuFitting",
                             "mnuData_SaveProject", "mnuData_EditDatenbank", "mnuData_BatchInput", "mnuData_BatchEdit",
                             "mnuData_ParameterEOS"})
        EXPECT_FALSE(enabled(item)) << item;
    for (int button : {8, 11, 15, 20, 22, 28, 32})
        EXPECT_FALSE(toolbarButton(button)->isEnabled()) << button;
    EXPECT_FALSE(window->findChild<QPushButton*>("cmdDatenDiagnose")->isEnabled());
    // The counter-check: the ways to open a database stay enabled, so a window with everything
    // disabled would fail.
    EXPECT_TRUE(enabled("mnuData_OpenBank(0)"));
    EXPECT_TRUE(enabled("mnuBench9"));
    EXPECT_TRUE(toolbarButton(2)->isEnabled());
}

TEST_F(MainWindow, ToolbarTips)
{
    start();
    EXPECT_EQ(toolbarButton(2)->toolTip(), " new project ");
    EXPECT_EQ(toolbarButton(15)->toolTip(), " Tank calc., GLOBAL or PART. concept acc. \"Models\"    ");
    EXPECT_EQ(toolbarButton(26)->toolTip(), "  X-Y Editor ");
    auto* diagnosis = window->findChild<QPushButton*>("cmdDatenDiagnose");
    EXPECT_EQ(diagnosis->text(), "     Data Diagnosis");
    EXPECT_EQ(window->findChild<QLineEdit*>("txtAmpel")->toolTip(), " \"Traffic lights\" green - yellow - orange - red  ");
    EXPECT_EQ(window->findChild<QPushButton*>("cmdErstnutzer")->text(), "First steps (german)");
}

TEST_F(MainWindow, OpeningTheSampleDatabaseEnablesTheSubstanceChoice)
{
    // Without this mark, the substance choice could stay disabled for lack of the feature,
    // whatever the database does.
    standIn(Feature::SubstanceChoice);
    start();
    // The bundled sample database, where the build made it.
    std::string sample = std::string(ORVA_BINARY_DIR) + "/SUBSTANC.Q07";
    // If the build made no sample, 1900 zero bytes under the same name take its place. The checks
    // below look at the version, the file name and the commands, not at any substance.
    if (!std::filesystem::exists(sample)) {
        folder.write("SUBSTANC.Q07", std::string(950 * 2, '\0'));
        sample = folder.file("SUBSTANC.Q07");
    }
    // Set up before the trigger, because the file dialog is modal and trigger() does not return
    // until it is answered. A failed ASSERT in here leaves only the lambda, not the test.
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(sample));
        // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    window->menuItem("mnuData_OpenBank(0)")->trigger();

    EXPECT_EQ(DbVersion, 7);
    EXPECT_EQ(window->statusPanel(1), " Database loaded: SUBSTANC.Q07");
    EXPECT_TRUE(enabled("mnuStoffwahl"));
    // An open database only unlocks choosing a substance; models and calculations stay locked at
    // this stage.
    EXPECT_FALSE(enabled("mnuModel"));
    EXPECT_FALSE(enabled("mnuCalcMain"));
    EXPECT_FALSE(toolbarButton(15)->isEnabled());
}

TEST_F(MainWindow, CommandsOfPartsNotBuiltStayDisabled)
{
    standIn(Feature::SubstanceChoice, false);
    standIn(Feature::ExpDataEditor, false);
    standIn(Feature::DataSituation, false);
    start();
    // All three calls ask for enabling, and the missing feature must win over each of them.
    Ui().enableMenuItem("mnuStoffwahl", true);
    Ui().enableToolbarButton(20, true);
    Ui().enableControl("cmdDatenDiagnose", true);
    EXPECT_FALSE(enabled("mnuStoffwahl"));
    EXPECT_FALSE(toolbarButton(20)->isEnabled());
    EXPECT_FALSE(window->findChild<QPushButton*>("cmdDatenDiagnose")->isEnabled());
}

TEST_F(MainWindow, ALoadedProjectEnablesTheCommandsOfBuiltParts)
{
    standIn(Feature::Projects);
    standIn(Feature::DataSituation);
    standIn(Feature::SubstanceChoice, false);
    start();
    // Called directly, without loading a project, so only the enabling itself is tested.
    EnableProjectCommands();
    EXPECT_TRUE(enabled("mnuData_SaveProject"));
    EXPECT_TRUE(toolbarButton(8)->isEnabled());
    EXPECT_TRUE(window->findChild<QPushButton*>("cmdDatenDiagnose")->isEnabled());
    EXPECT_FALSE(enabled("mnuStoffwahl")); // the substance choice is not built here
}

TEST_F(MainWindow, F1OnAMenuItemOpensItsHelpTopic)
{
    start();
    QMenu* data = window->findChild<QMenu*>("mnuData");
    // popup() returns at once, whereas exec() would block here until the menu closed.
    data->popup(QPoint(0, 0));
    // The highlighted item decides which help topic F1 asks for.
    data->setActiveAction(window->menuItem("mnuData_Exit"));
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(data, &f1);
    // The help opens once the menu has closed; its message is answered then.
    std::string shown;
    AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->text().toStdString();
    });
    // At most ten rounds of event handling, ending as soon as the text has been caught. If no
    // message comes, shown stays empty and the check below fails instead of the test hanging.
    for (int i = 0; i < 10 && shown.empty(); ++i)
        QApplication::processEvents();
    EXPECT_EQ(shown, "Help topic 10070 is not available.");
    EXPECT_FALSE(data->isVisible());
}

TEST_F(MainWindow, PopUpItemsPressTheEditorsButtons)
{
    standIn(Feature::ExpDataEditor);
    start();
    // A bare widget plays the editor: the pop-up item finds its target through the registered
    // window name and the button's object name, so no real editor is needed.
    QWidget editor;
    auto* copy = new QPushButton(&editor);
    copy->setObjectName("cmdClipboard");
    int pressed = 0;
    QObject::connect(copy, &QPushButton::clicked, [&] { ++pressed; });
    ui.registerWindow("frmTpRhoEdit", &editor);

    QMenu* popup = window->gridPopupMenu(1);
    QStringList items;
    for (QAction* a : popup->actions())
        items << a->text();
    EXPECT_EQ(items, QStringList({"copy", "paste", "delete"}));
    window->menuItem("mnuCopy1")->trigger();
    EXPECT_EQ(pressed, 1);
    // editor is a local and dies before ui does, so its registration has to be removed here.
    ui.unregisterWindow("frmTpRhoEdit");
}

TEST_F(MainWindow, ExitWithoutDatabaseLeavesNoLastSession)
{
    start();
    folder.write("EMPTY.CSV", "");
    RecordFileName = folder.file("EMPTY.CSV");
    // Shown first, so that being invisible afterwards proves that the exit command closed the
    // window.
    window->show();
    window->mnuData_Exit_Click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(folder.exists(LastSessionFileName));
    // The record file was created with no content, and leaving the program removes it.
    EXPECT_FALSE(folder.exists("EMPTY.CSV"));
}

TEST_F(MainWindow, ClosingTheWindowSavesTheLastSessionOfAnOpenDatabase)
{
    start();
    DbVersion = 7;
    // Only the name is set and no such file is written; the version and the name are enough for
    // the session to be saved.
    DbFileQ07 = folder.file("SUBSTANC.Q07");
    window->show();
    // Closes the window itself instead of using the Exit command, so this way out must save the
    // session too.
    window->close();
    EXPECT_TRUE(folder.exists(LastSessionFileName));
}

TEST_F(MainWindow, TrafficLightShowsTheDataSituation)
{
    start();
    SetColorScheme(1);
    // Base is the background colour of a line edit, so the light is the field's fill; scheme 1
    // gives green.
    EXPECT_EQ(window->findChild<QLineEdit*>("txtAmpel")->palette().color(QPalette::Base), QColor(50, 255, 50));
}
