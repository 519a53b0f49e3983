/*
 * Turns a help context number into a page file and hands its path to the installed viewer.
 * SetHelpFolders and SetHelpViewer fill the two file-wide variables that the other functions read,
 * so both must run before a topic can appear. Show looks for the page first and reports a missing
 * one, whether or not a viewer is set.
 */
#include "shell/HelpService.h"

#include "engine/SharedProcedures.h"
#include "engine/UserInterface.h"

#include <filesystem>

namespace {

std::vector<std::string> helpFolders;
HelpViewer helpViewer;

constexpr const char* StartPage = "index.html";

std::string PageName(int context)
{
    // Context 0 gives index.html, 10380 gives 10380.html.
    return context == 0 ? StartPage : std::to_string(context) + ".html";
}

void Show(int context)
{
    const std::string page = HelpPagePath(context);
    if (page.empty()) {
        const std::string text = context == 0 ? std::string("The start page of the help is not available.")
                                              : "Help topic " + std::to_string(context) + " is not available.";
        Ui().message(text, "Note", MsgIcon::Information);
        return;
    }
    if (helpViewer.show)
        helpViewer.show(page);
}

} // namespace

void SetHelpFolders(std::vector<std::string> folders)
{
    helpFolders = std::move(folders);
}

const std::vector<std::string>& HelpFolders()
{
    return helpFolders;
}

std::string HelpPagePath(int context)
{
    if (context < 0)
        return {};
    for (const std::string& folder : helpFolders) {
        // An empty folder name would make the lookup relative to the working directory, so it is
        // skipped.
        if (folder.empty())
            continue;
        const std::string found = FindFileAnyCase((std::filesystem::path(folder) / PageName(context)).string());
        std::error_code ec;
        if (!found.empty() && std::filesystem::is_regular_file(found, ec))
            return found;
    }
    return {};
}

void ShowHelpTopic(int context)
{
    Show(context);
}

void ShowHelpStart()
{
    Show(0);
}

void CloseAllHelpWindows()
{
    if (helpViewer.closeAll)
        helpViewer.closeAll();
}

void SetHelpViewer(HelpViewer viewer)
{
    helpViewer = std::move(viewer);
}
