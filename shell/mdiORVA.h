// The main window of ORVA_LE: the frame of the working windows (WorkingWindowFrame.h), the
// menu bar with its Windows list, the
// toolbar with the data-diagnosis button, its "traffic light" and the first-steps button,
// the four status panels and the two grid pop-up menus that the data editors open.
//
// It registers itself with the program's user interface, so that the engine and the other
// windows switch its menu items and controls by name and its toolbar buttons by index.
// Commands of a part marked as not built (BuiltFeatures.h) stay disabled.
#pragma once

#include "shell/BuiltFeatures.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <map>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QPushButton;
class QToolBar;
class QtUserInterface;
class WorkingWindowFrame;
struct MenuEntry;

class mdiORVA : public QMainWindow {
    Q_OBJECT
public:
    explicit mdiORVA(QtUserInterface& ui, QWidget* parent = nullptr);
    ~mdiORVA() override;

    // The start-up: defaults, name tables, help, window positions, frmPhantom, the project
    // named on the command line (the program's arguments, its own name first), status text.
    void MDIForm_Load(const QStringList& arguments);

    // Status panel 1 := " Database loaded: " and the file name of the open database.
    void aktualisiereBankAnzeige();
    // Number of lines of a text, for sizing the text viewer.
    static int iZeilen(const std::string& text);

    // Status panels 1 to 4.
    void setStatusPanel(int panel, const QString& text);
    QString statusPanel(int panel) const;

    // Closes the main window: after the question for rows that no file holds (which can
    // cancel it) the shut-down runs and the program ends.
    void mnuData_Exit_Click();
    // Opening the calculation menu: its note, the result windows closed, and the caption of
    // item 18 for the selected equation of state.
    void mnuCalcMain_Click();

    // The action (or the submenu's action) of a menu item by object name ("mnuCalc(18)").
    QAction* menuItem(const QString& name) const;
    // The grid pop-up menu of the experimental-data editor (1) or the x-y point editor (2).
    QMenu* gridPopupMenu(int editor) const;
    QMdiArea* mdiArea() const { return mdiArea_; }
    // The working windows in the MDI area and the menu bar that follows the active one.
    WorkingWindowFrame& workingWindows() const { return *frame_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenuBar();
    QMenu* buildMenu(const MenuEntry& entry, QWidget* parent);
    void addEntry(QMenu* menu, const MenuEntry& entry);
    void configureAction(QAction* action, const MenuEntry& entry);
    void keepDisabledUnlessBuilt(QAction* action, Feature feature);
    void buildToolbar();
    QWidget* buildDataDiagnosis();
    void buildStatusBar();
    void connectMenuHandlers();
    void connectOpening(const QString& menuName, std::function<void()> onOpen);
    // Each item array of the diagram menus marks its last chosen item.
    void groupDiagramItems();
    void fillWindowMenu();
    void pressEditorButton(const char* windowName, const char* buttonName);
    void showHelpOfMenu(QWidget* menuOrBar);
    void endProgram();

    QtUserInterface& ui_;
    QMdiArea* mdiArea_ = nullptr;
    WorkingWindowFrame* frame_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QPushButton* cmdDatenDiagnose_ = nullptr;
    QLineEdit* txtAmpel_ = nullptr;
    QPushButton* cmdErstnutzer_ = nullptr;
    QLabel* panels_[4] = {};
    QMenu* popups_[2] = {};
    std::map<std::string, std::function<void()>> commands_;       // by object name
    std::map<std::string, std::function<void(int)>> arrayCommands_; // by item-array name
    bool ended_ = false;
};
