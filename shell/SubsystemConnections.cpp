#include "shell/SubsystemConnections.h"

#include "calculation/CalculationServices.h"
#include "curves/StandardRanges.h"
#include "diagram3d/Graph3DServices.h"
#include "engine/ProgramData.h"
#include "engine/UserInterface.h"
#include "fitting/DataEditorServices.h"
#include "shell/HelpService.h"
#include "shell/InfoServices.h"
#include "common/WindowPlacement.h"
#include "shell/ProjectDependencies.h"
#include "shell/WorkingWindowFrame.h"
#include "shell/ProjectDialogs.h"
#include "shell/mdiORVA.h"
#include "substance/ModelWindowServices.h"
#include "substance/SubstanceDatabase.h"
#include "substance/frmQBankEdit.h"
#include "substance/frmQModell.h"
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
    WorkingWindowHooks.adopt = [window](QWidget* working) -> QWidget* {
        return window ? window->workingWindows().adopt(working) : nullptr;
    };
    WorkingWindowHooks.frameArea = [window] { return window ? window->workingWindows().area() : QRect(); };
    WorkingWindowHooks.setMenus = [window](QWidget* working, const QList<QMenu*>& menus) {
        if (window)
            window->workingWindows().setMenus(working, menus);
    };
    WorkingWindowHooks.showMainMenus = [window] {
        if (window)
            window->workingWindows().showMainMenus();
    };

    auto setPanel = [window](int panel, const std::string& text) {
        if (window)
            window->setStatusPanel(panel, QString::fromStdString(text));
    };
    DatabaseHooks.refreshDatabaseDisplay = [window] {
        if (window)
            window->aktualisiereBankAnzeige();
    };
    DatabaseHooks.showSubstanceName = [setPanel](const std::string& name) { setPanel(2, name); };

    ModelServices.setStatusPanel = setPanel;
    ModelServices.showHelp = ShowHelpTopic;
    InitSubstanceEditorHooks();
    // A loaded project brings new data: the model window is built anew before it applies.
    ProjectDeps().applyModelChoice = [] { ShowModelWindowAndApply(true); };

    Graph3DHooks.showHelp = ShowHelpTopic;

    DataEditorHooks.loadOrJoinExperData = LoadOrJoinExperData;
    DataEditorHooks.saveExperDataFile = [] {
        bool cancelled = false;
        SaveExperDataFile(cancelled);
        return !cancelled;
    };
    DataEditorHooks.showHelp = ShowHelpTopic;
    DataEditorHooks.showGridPopup = [window](int editor, const QPoint& at) {
        if (window)
            window->gridPopupMenu(editor)->popup(at);
    };

    ConnectInformationServices();
    InfoServices& info = InfoDeps();
    info.eosName = [](int eosNo) {
        return eosNo >= 0 && eosNo < static_cast<int>(EosNames.size()) ? EosNames[eosNo] : std::string();
    };
    info.diagramMenuEnabled = [window] {
        const QAction* item = window ? window->menuItem(QStringLiteral("mnu2D")) : nullptr;
        return item && item->isEnabled();
    };
    info.initStandardRanges = [](bool recomputeAll) {
        KeepStandardRanges = recomputeAll;
        InitStandardBereich(StandardBereich);
    };
    info.setCalcMenuItems = [window](const std::vector<CalcMenuItemState>& items) {
        for (const CalcMenuItemState& state : items) {
            QAction* item = window ? window->menuItem(QStringLiteral("mnuCalc(%1)").arg(state.index)) : nullptr;
            if (!item)
                continue;
            if (state.caption)
                item->setText(QString::fromStdString(*state.caption));
            if (state.visible)
                item->setVisible(*state.visible);
            if (state.enabled)
                Ui().enableMenuItem(item->objectName().toStdString(), *state.enabled);
        }
    };
    info.showReferenceWindow = [] { ShowReferenceState(); };
    info.showHelp = ShowHelpTopic;

    CalculationHooks.showHelp = ShowHelpTopic;
}
