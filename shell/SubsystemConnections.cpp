#include "shell/SubsystemConnections.h"

#include "curves/CurveGenerator.h"
#include "curves/StandardRanges.h"
#include "diagram2d/Graph2DServices.h"
#include "diagram2d_design/frmQGraph2D_Gestaltung.h"
#include "diagram3d/Graph3DServices.h"
#include "engine/ProgramData.h"
#include "engine/UserInterface.h"
#include "shell/HelpService.h"
#include "shell/InfoServices.h"
#include "shell/mdiORVA.h"
#include "substance/ModelWindowHooks.h"
#include "substance/ModelWindowServices.h"
#include "substance/SubstanceDatabase.h"
#include "substance/frmQBankEdit.h"
#include "substance/frmReferenz.h"

#include <QAction>
#include <QMdiArea>
#include <QPointer>

void ConnectSubsystems(mdiORVA& mainWindow)
{
    // The hooks outlive a main window that is closed and made anew (tests do so): they act
    // on the window only while it exists.
    QPointer<mdiORVA> window(&mainWindow);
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
    InitModelWindowHooks();
    InitSubstanceEditorHooks();

    auto showMainMenu = [window] {
        if (!window)
            return;
        window->mdiArea()->setActiveSubWindow(nullptr); // the main window's own menus return
        window->activateWindow();
        window->raise();
    };
    Graph3DHooks.showHelp = ShowHelpTopic;
    Graph3DHooks.showMainMenu = showMainMenu;
    Graph2DHooks.showMainMenu = showMainMenu;
    Graph2DHooks.calcCurve = CalcCurve;
    ConnectGraph2DDesign();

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
}
