#include "shell/SubsystemConnections.h"

#include "shell/HelpService.h"
#include "shell/mdiORVA.h"
#include "substance/ModelWindowHooks.h"
#include "substance/ModelWindowServices.h"
#include "substance/SubstanceDatabase.h"

void ConnectSubsystems(mdiORVA& window)
{
    auto setPanel = [&window](int panel, const std::string& text) {
        window.setStatusPanel(panel, QString::fromStdString(text));
    };
    DatabaseHooks.refreshDatabaseDisplay = [&window] { window.aktualisiereBankAnzeige(); };
    DatabaseHooks.showSubstanceName = [setPanel](const std::string& name) { setPanel(2, name); };

    ModelServices.setStatusPanel = setPanel;
    ModelServices.showHelp = ShowHelpTopic;
    InitModelWindowHooks();
}
