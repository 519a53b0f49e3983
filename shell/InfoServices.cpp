// STAND-INS until the main window, the curve subsystem and the reference-state window are
// connected: they answer "no name" and "menu disabled" and do nothing.
#include "shell/InfoServices.h"

#include "shell/DataSituation.h"
#include "shell/ProjectDependencies.h"
#include "shell/ProjectInformation.h"
#include "shell/TextViewer.h"
#include "substance/SubstanceDatabase.h"
#include "substance/SynonymList.h"

InfoServices& InfoDeps()
{
    static InfoServices services{
        [](int) { return std::string(); },
        [] { return false; },
        [](bool) {},
        [](const std::vector<CalcMenuItemState>&) {},
        [] {},
        [](int) {},
    };
    return services;
}

namespace {

void showSynonymList(const SynonymListView& list)
{
    TextViewContent view;
    view.mode = 0;
    view.caption = list.caption;
    view.info = list.header;
    view.infoVisible = true;
    view.text = list.list;
    view.textTop = list.listTop;
    view.windowHeight = list.windowHeight;
    ShowTextViewer(view);
}

} // namespace

void ConnectInformationServices()
{
    DatabaseHooks.evaluateDataSituation = EvaluateDataSituation;
    ShowSynonymViewer = showSynonymList;
    ProjectDeps().showProjectInformation = ShowProjectInformation;
}
