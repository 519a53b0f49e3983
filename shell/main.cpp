// ORVA_LE: the main program. Its main window's start-up reads the command line (one
// optional project file) and sets up the whole working state.
#include "engine/UserInterface.h"
#include "shell/HelpWindow.h"
#include "shell/QtUserInterface.h"
#include "shell/mdiORVA.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QtUserInterface ui;
    SetUserInterface(&ui);
    InstallHelpWindow();

    int result = 0;
    {
        mdiORVA window(ui);
        // Shown first, at the size it is maximised to, so that the windows a project opens at
        // start-up find their places in the frame.
        if (const QScreen* screen = window.screen())
            window.setGeometry(screen->availableGeometry());
        window.showMaximized();
        window.MDIForm_Load(QApplication::arguments());
        result = QApplication::exec();
    }
    SetUserInterface(nullptr);
    return result;
}
