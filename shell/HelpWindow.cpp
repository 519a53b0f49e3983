/*
 * Shows help pages in a single text browser, built on the first request and given a new source on
 * later ones. InstallHelpWindow must run before help is requested, as it hands ShowPage and
 * CloseAll to the help service.
 */
#include "shell/HelpWindow.h"

#include "common/ScreenFit.h"
#include "shell/HelpService.h"

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace {

QPointer<QTextBrowser> helpWindow;

void ShowPage(const std::string& pagePath)
{
    if (!helpWindow) {
        helpWindow = new QTextBrowser;
        // Closing deletes the window; the QPointer then turns null, and the next ShowPage builds a
        // new one.
        helpWindow->setAttribute(Qt::WA_DeleteOnClose);
        helpWindow->setObjectName(QStringLiteral("HelpWindow"));
        helpWindow->setWindowTitle(QStringLiteral("ORVA Help"));
        helpWindow->setOpenExternalLinks(true);
        helpWindow->resize(ScaledPixels(800, helpWindow), ScaledPixels(600, helpWindow));
        KeepOnScreen(helpWindow);
    }
    helpWindow->setSource(QUrl::fromLocalFile(QString::fromStdString(pagePath)));
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
}

void CloseAll()
{
    if (helpWindow)
        helpWindow->close();
}

} // namespace

void InstallHelpWindow()
{
    SetHelpViewer({ShowPage, CloseAll});
}
