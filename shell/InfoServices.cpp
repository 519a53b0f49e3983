// The hooks as they start: they answer "no name" and "menu disabled" and do nothing until the
// main program connects them at start-up (ConnectSubsystems) or a test sets its own.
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
