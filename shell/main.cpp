// ORVA_LE: the main program. Its main window's start-up reads the command line (one
// optional project file) and sets up the whole working state.
#include "engine/UserInterface.h"
#include "shell/HelpWindow.h"
#include "shell/QtUserInterface.h"
#include "shell/mdiORVA.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QtUserInterface ui;
    SetUserInterface(&ui);
    InstallHelpWindow();

    int result = 0;
    {
        mdiORVA window(ui);
        QStringList arguments = QApplication::arguments();
        arguments.removeFirst();
        // Shown first, so that the windows a project opens at start-up stand in front of it.
        window.showMaximized();
        window.MDIForm_Load(arguments.join(QLatin1Char(' ')).toStdString());
        result = QApplication::exec();
    }
    SetUserInterface(nullptr);
    return result;
}
