// The main program's user interface for the engine: message and input boxes, the beep, the
// working windows by class name, the main window's menu items, controls and toolbar
// buttons, the data-situation light, the wait cursor, the program folder and the locale's
// decimal separator.
//
// While the interface lives, every message, question and input box of the program, Qt's own
// among them, is as wide as its title.
//
// Windows register themselves under their class name when they are created; the main
// window registers itself (menu items and controls are found among its children by object
// name), its toolbar buttons by index and its data-situation box.
#pragma once

#include "common/TitleBarWidth.h"
#include "engine/UserInterface.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>

class QAction;

class QtUserInterface final : public UserInterface {
public:
    // Working windows register with the interface while it exists (common/WindowPlacement.h).
    QtUserInterface();
    ~QtUserInterface() override;
    QtUserInterface(const QtUserInterface&) = delete;
    QtUserInterface& operator=(const QtUserInterface&) = delete;

    // A working window under its class name ("frmQGraph2D"); it counts as loaded until it is
    // unloaded or destroyed. Windows should set Qt::WA_DeleteOnClose, so that closing them by
    // their close box unloads them as well.
    void registerWindow(const QString& windowName, QWidget* window);
    void unregisterWindow(const QString& windowName);
    QWidget* window(const QString& windowName) const;

    // The main window: parent of the message boxes, holder of the named menu items and controls.
    void setMainWindow(QWidget* mainWindow);
    QWidget* mainWindow() const { return mainWindow_.data(); }
    // The main window's menu item by object name (a menu by its own action); items of the
    // working windows in its frame do not count.
    QAction* menuItem(const QString& name) const;
    // Toolbar button number index (as the toolbar counts them) of the main window.
    void setToolbarButton(int index, QAction* action);
    // The box whose background shows the data situation.
    void setDataSituationWidget(QWidget* widget);
    // The folder that counts as the program folder; empty (the default) means the folder
    // of the executable.
    void setProgramFolder(const QString& folder);

    MsgAnswer message(const std::string& text, const std::string& title, MsgIcon icon,
                      MsgButtons buttons = MsgButtons::Ok, int defaultButton = 1) override;
    bool inputBox(const std::string& prompt, const std::string& title,
                  const std::string& defaultText, std::string& answer) override;
    void beep() override;

    bool isWindowLoaded(const std::string& windowName) override;
    // Closes the window (its own closing handling runs) and destroys it.
    void unloadWindow(const std::string& windowName) override;

    void enableMenuItem(const std::string& name, bool enabled) override;
    void enableControl(const std::string& name, bool enabled) override;
    void enableToolbarButton(int index, bool enabled) override;
    void setDataSituationColor(int red, int green, int blue) override;

    int mousePointer() override;
    void setMousePointer(int pointer) override;

    std::string programFolder() override;
    char decimalSeparator() override;

private:
    QWidget* dialogParent() const;

    std::map<QString, QPointer<QWidget>> windows_;
    QPointer<QWidget> mainWindow_;
    std::map<int, QPointer<QAction>> toolbarButtons_;
    QPointer<QWidget> dataSituationWidget_;
    QString programFolder_;
    BoxTitleFit boxTitles_;
};
