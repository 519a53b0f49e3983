/*
 * Joins the subsystems by filling their hook tables with functions of other subsystems, so that a
 * diagram, editor or calculation can reach a window without knowing its class. ConnectSubsystems
 * does the wiring for one main window and ends with ConnectCalculationServices, which needs no
 * main window. Most of the work happens later, when a hook is called: the lambdas then look at the
 * current state, such as whether the 2D window exists. Calling ConnectSubsystems again overwrites
 * the hooks, which then serve the newer window.
 */
#include "shell/SubsystemConnections.h"

#include "calculation/CalculationServices.h"
#include "curves/CurveGenerator.h"
#include "curves/DiagramSetUp.h"
#include "curves/DiagramWindowServices.h"
#include "curves/StandardRanges.h"
#include "curves/TargetStateSolver.h"
#include "curves/frmInputProzessLinien.h"
#include "curves/frmTpVSInputBox.h"
#include "diagram2d/Graph2DServices.h"
#include "diagram2d/WidgetColor.h"
#include "diagram2d/frmQGraph2D.h"
#include "diagram2d_design/frmQGraph2D_Gestaltung.h"
#include "diagram3d/Graph3DServices.h"
#include "diagram3d/frmGraph3D.h"
#include "engine/ProgramData.h"
#include "engine/UserInterface.h"
#include "fitting/DataEditorServices.h"
#include "fitting/frmQFitting.h"
#include "fitting/frmQXYEdit.h"
#include "fitting/frmTpRhoEdit.h"
#include "shell/HelpService.h"
#include "shell/InfoServices.h"
#include "common/WindowPlacement.h"
#include "shell/ProjectDependencies.h"
#include "shell/WorkingWindowFrame.h"
#include "shell/ProjectDialogs.h"
#include "shell/RecordFile.h"
#include "shell/DiagramMenuHandlers.h"
#include "shell/TextViewer.h"
#include "shell/mdiORVA.h"
#include "substance/EditorDrawButtons.h"
#include "substance/ModelWindowServices.h"
#include "substance/SubstanceDatabase.h"
#include "substance/frmQBankEdit.h"
#include "substance/frmQModell.h"
#include "substance/frmQStoffWahl.h"
#include "substance/frmReferenz.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

void ConnectSubsystems(mdiORVA& mainWindow)
{
    // The hooks outlive a main window that is closed and made anew (tests do so): they act
    // on the window only while it exists.
    QPointer<mdiORVA> window(&mainWindow);
    // Gives nullptr once the main window is gone, so a caller must be ready to get no frame. The
    // return type is spelled out so that the hook yields a plain QWidget pointer.
    WorkingWindowHooks.adopt = [window](QWidget* working) -> QWidget* {
        return window ? window->workingWindows().adopt(working) : nullptr;
    };
    // Without a main window the area is a null rectangle, which callers must not take for a real
    // size.
    WorkingWindowHooks.frameArea = [window] { return window ? window->workingWindows().area() : QRect(); };
    WorkingWindowHooks.setMenus = [window](QWidget* working, const QList<QMenu*>& menus) {
        if (window)
            window->workingWindows().setMenus(working, menus);
    };
    WorkingWindowHooks.showMainMenus = [window] {
        if (window)
            window->workingWindows().showMainMenus();
    };

    // Copied into the hooks below, each copy with its own guarded pointer, so it stays valid after
    // this function returns. A text for a main window that is gone is dropped.
    auto setPanel = [window](int panel, const std::string& text) {
        if (window)
            window->setStatusPanel(panel, QString::fromStdString(text));
    };
    DatabaseHooks.refreshDatabaseDisplay = [window] {
        if (window)
            window->aktualisiereBankAnzeige();
    };
    DatabaseHooks.showSubstanceName = [setPanel](const std::string& name) { setPanel(2, name); };
    // The name goes to the substance choice if that window is loaded; otherwise nothing is shown
    // or kept here.
    DatabaseHooks.showDatabaseFileName = [](const std::string& name) {
        if (frmQStoffWahl* choice = LoadedSubstanceChoice())
            choice->showDatabase(name);
    };

    ModelServices.setStatusPanel = setPanel;
    ModelServices.showHelp = ShowHelpTopic;
    InitSubstanceEditorHooks();
    // A loaded project brings new data: the model window is built anew before it applies.
    ProjectDeps().applyModelChoice = [] { ShowModelWindowAndApply(true); };

    Graph3DHooks.showHelp = ShowHelpTopic;
    // A new equation of state: the curve-parameter box and the 2D window follow it.
    ModelServices.refreshCurveParameterBox = RefreshCurveParameterBox;
    DiagramWindowHooks.showGraph3D = [] { ShowGraph3D(); };
    DiagramWindowHooks.graph2DLoaded = [] { return Graph2D != nullptr; };
    DiagramWindowHooks.showGraph2D = [] { ShowGraph2D(); };
    // The window is unloaded by its registered name. In QtUserInterface a window that refuses to
    // close stays loaded, so ask graph2DLoaded afterwards instead of assuming it is gone.
    DiagramWindowHooks.unloadGraph2D = [] { Ui().unloadWindow("frmQGraph2D"); };
    // This hook and those below that test Graph2D do nothing without the 2D window and do not
    // create it. A caller that needs the effect must call showGraph2D first.
    DiagramWindowHooks.pressDraw = [] {
        if (Graph2D)
            Graph2D->cmdDraw_Click();
    };
    DiagramWindowHooks.enableDraw = [](bool enabled) {
        if (Graph2D)
            Graph2D->cmdDraw->setEnabled(enabled);
    };
    DiagramWindowHooks.markTGrenzen = [](float tLow, float tHigh) {
        if (Graph2D)
            Graph2D->MarkTGrenzen(tLow, tHigh);
    };
    DiagramWindowHooks.clearColourBox = [] {
        if (Graph2D)
            SetBackColor(Graph2D->txtFarbeStatusbar2, -1);
    };
    DiagramWindowHooks.setParameterCaption = [](const std::string& caption) {
        if (Graph2D)
            Graph2D->cmdZInput->setText(QString::fromStdString(caption));
    };
    DiagramWindowHooks.showParameterButton = [] {
        if (Graph2D)
            Graph2D->cmdZInput->setVisible(true);
    };
    DiagramWindowHooks.pressExternKurve = [] {
        if (Graph2D)
            Graph2D->cmdExternKurve_Click();
    };
    Graph2DHooks.showParameterBox = [] { ShowTpVSInputBox(); };
    Graph2DHooks.unloadParameterBox = UnloadTpVSInputBox;
    Graph2DHooks.showProcessLineDialog = [] { ShowInputProzessLinien(); };
    Graph2DHooks.unloadProcessLineDialog = UnloadInputProzessLinien;
    Graph2DHooks.showPointEditor = ShowXYEditor;

    // Every way that drops the rows or closes their editor offers to save what no file holds.
    DatabaseHooks.offerToSaveExpData = OfferToSaveExpData;
    ProjectDeps().offerToSaveExpData = OfferToSaveExpData;
    DataEditorHooks.loadOrJoinExperData = LoadOrJoinExperData;
    // SaveExperDataFile reports through its reference argument, the hook through its result, with
    // the sense reversed: true means that the user did not cancel.
    DataEditorHooks.saveExperDataFile = [] {
        bool cancelled = false;
        SaveExperDataFile(cancelled);
        return !cancelled;
    };
    DataEditorHooks.showHelp = ShowHelpTopic;
    // Copies field by field: a field added to ListView reaches the viewer only if it is copied
    // here too. What is not set keeps the default of TextViewContent.
    DataEditorHooks.showList = [](const ListView& list) {
        TextViewContent content;
        content.caption = list.caption;
        content.info = list.info;
        content.infoVisible = true;
        content.text = list.text;
        content.textTop = list.textTop;
        content.windowHeight = list.windowHeight;
        content.windowWidth = list.windowWidth;
        ShowTextViewer(content);
    };
    // popup returns at once, without waiting for a choice, so the caller goes on while the menu is
    // still open. The position is in global screen coordinates, as QMenu expects.
    DataEditorHooks.showGridPopup = [window](int editor, const QPoint& at) {
        if (window)
            window->gridPopupMenu(editor)->popup(at);
    };
    // The substance editor's draw buttons draw through the diagram menus.
    EditorDrawHooks.graph2DLoaded = [] { return Graph2D != nullptr; };
    EditorDrawHooks.unloadGraph2D = [] { Ui().unloadWindow("frmQGraph2D"); };
    // The test comes first because ShowGraph2D is also the way to open the window: asking for the
    // focus must not bring up a diagram that is not there.
    EditorDrawHooks.focusGraph2D = [] {
        if (Graph2D)
            ShowGraph2D().setFocus();
    };
    EditorDrawHooks.databaseFunction = MainMenu::mnuGraf_sub_database_Click;
    EditorDrawHooks.databaseVaporPressure = MainMenu::mnuGraf_sub_sub_database_Click;
    Graph2DHooks.showMainMenu = ShowMainMenus;
    Graph2DHooks.calcCurve = CalcCurve;
    Graph2DHooks.fittingGraphFunction = [] {
        if (frmQFitting* fitting = LoadedFittingWindow())
            fitting->GraphFunctionFromDiagram();
    };
    ConnectGraph2DDesign();

    ConnectInformationServices();
    // Must stay a reference, as a copy would take the assignments below with it. They follow
    // ConnectInformationServices, so they win where both set the same field.
    InfoServices& info = InfoDeps();
    // A number outside the table gives an empty name instead of reading past its end: with 5
    // names, 0 to 4 are valid.
    info.eosName = [](int eosNo) {
        return eosNo >= 0 && eosNo < static_cast<int>(EosNames.size()) ? EosNames[eosNo] : std::string();
    };
    // A missing window or menu counts as disabled.
    info.diagramMenuEnabled = [window] {
        const QAction* item = window ? window->menuItem(QStringLiteral("mnu2D")) : nullptr;
        return item && item->isEnabled();
    };
    info.initStandardRanges = [](bool recomputeAll) {
        KeepStandardRanges = recomputeAll;
        InitStandardBereich(StandardBereich);
    };
    // Items are found by object name, index 3 as "mnuCalc(3)", and an index without an item is
    // skipped. Caption, visibility and enabling are each optional: one that is not set leaves the
    // item as it is.
    info.setCalcMenuItems = [window](const std::vector<CalcMenuItemState>& items) {
        for (const CalcMenuItemState& state : items) {
            QAction* item = window ? window->menuItem(QStringLiteral("mnuCalc(%1)").arg(state.index)) : nullptr;
            if (!item)
                continue;
            if (state.caption)
                item->setText(QString::fromStdString(*state.caption));
            if (state.visible)
                item->setVisible(*state.visible);
            // Enabling goes by name through the user interface, unlike caption and visibility, so
            // the object name must stay the one under which the interface finds the item.
            if (state.enabled)
                Ui().enableMenuItem(item->objectName().toStdString(), *state.enabled);
        }
    };
    info.showReferenceWindow = [] { ShowReferenceState(); };
    info.showHelp = ShowHelpTopic;

    CalculationHooks.showHelp = ShowHelpTopic;
    // Diagram is read when the hook is called, so the drawing follows the choice made by then, not
    // the one at connection time.
    CalculationHooks.drawDiagram = [] { Graf2D_Zentrale(Diagram); };
    CalculationHooks.showProcessLineDialog = [] { ShowInputProzessLinien(); };
    ConnectCalculationServices();
}

// Sets the calculation hooks that do without a main window, so it can also be called on its own.
void ConnectCalculationServices()
{
    CalculationHooks.writeRecordFile = WriteRecordFile;
    CalculationHooks.makeCsvFileName = MakeCsvFileName;
    // result and errorFlag are passed on as references; taken by value, the solver's answer and
    // its error would never reach the caller.
    CalculationHooks.solveStateForTarget = [](int mode, int function, double target, int phase, double& result,
                                              int& errorFlag) {
        SolveStateForTarget(mode, function, target, phase, result, errorFlag);
    };
    CalculationHooks.showXYEditor = [] { ShowXYEditor(); };
}
