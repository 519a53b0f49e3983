// The program's help: topics by context number, each a page "<number>.html" in a help
// folder (the start page "index.html"); F1 on a menu item, the help buttons and the help
// menu open them. A topic without a page is reported with a message.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Folders searched for help pages, in order (the program folder's "help" first).
void SetHelpFolders(std::vector<std::string> folders);
const std::vector<std::string>& HelpFolders();

// Path of the page of context number context (0: the start page); "" when there is none.
// File names are matched whatever their letter case.
std::string HelpPagePath(int context);

// Shows the topic of context number context, or says that it is not available.
void ShowHelpTopic(int context);
// Shows the start page of the help.
void ShowHelpStart();
// Closes every help window of the program.
void CloseAllHelpWindows();

// What shows pages: the main program installs its help window; without a viewer, pages
// that exist are silently not shown.
struct HelpViewer {
    std::function<void(const std::string& pagePath)> show;
    std::function<void()> closeAll;
};
void SetHelpViewer(HelpViewer viewer);
