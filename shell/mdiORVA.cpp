/*
 * Builds the program's main window from tables of menu and toolbar entries and turns each choice
 * into a handler call. The constructor makes the handler maps, menus, working-window frame,
 * toolbar and status bar; MDIForm_Load then sets up the session, once the window exists. A chosen
 * menu item carries its object name, or its array name and index, to commands_ or arrayCommands_,
 * where the handler is looked up. Some menus also run code just before they open. Closing from the
 * menu or from the window meets in closeEvent, and ended_ makes the shut-down run once.
 */
#include "shell/mdiORVA.h"
#include "shell/SubsystemConnections.h"

#include "engine/ProgramData.h"
#include "engine/SessionReset.h"
#include "engine/SharedProcedures.h"
#include "engine/UserInterface.h"
#include "shell/HelpKey.h"
#include "shell/HelpService.h"
#include "shell/MainMenuHandlers.h"
#include "shell/MainMenuModel.h"
#include "shell/MainStartUp.h"
#include "shell/MainWindowArt.h"
#include "shell/MainWindowDependencies.h"
#include "engine/ModelNames.h"
#include "shell/CommandLineProject.h"
#include "shell/DiagramMenuHandlers.h"
#include "shell/QtUserInterface.h"
#include "shell/WorkingWindowFrame.h"
#include "common/FocusedWindowMnemonics.h"
#include "common/KeyboardAfterClosing.h"
#include "common/TypedTextGuard.h"
#include "common/ShellData.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {

// Key of the dynamic property that links both ends of the F1 help: configureAction stores the
// entry's help number under it and showHelpOfMenu reads it back. An action without the property
// reads as 0, which means no help.
const char* const HelpContextProperty = "helpContext";

QString ToQt(const std::string& text)
{
    return QString::fromStdString(text);
}

// Folders of the help pages: beside the program first, then the installed data folders.
std::vector<std::string> HelpFolderList()
{
    std::vector<std::string> folders = {Ui().programFolder() + "/help"};
    for (const QString& folder :
         QStandardPaths::locateAll(QStandardPaths::AppDataLocation, "help", QStandardPaths::LocateDirectory))
        folders.push_back(folder.toStdString());
    return folders;
}

// Layout of the toolbar-row controls, in twips.
constexpr int LightLeft = 36, LightTop = 40, LightWidth = 300, LightHeight = 340;
// Twips are 1/1440 inch, so 2100 twips make 140 pixels at 96 dpi, and the 300 twips of LightWidth
// make 20.
constexpr int DiagnosisMinimumWidth = 2100;

} // namespace

// The order matters. The window registers with ui_ first, because menuItem and the toolbar
// registration go through it. The menus must exist before connectOpening and groupDiagramItems, at
// the end of buildMenuBar, search for them by object name. ui is held by reference and has to
// outlive the window, as it does in main.
mdiORVA::mdiORVA(QtUserInterface& ui, QWidget* parent) : QMainWindow(parent), ui_(ui)
{
    setObjectName(QStringLiteral("mdiORVA"));
    setWindowTitle(QStringLiteral("ORVA-6   Thermodynamic Calculations of States and Processes for Pure Substances"));
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MDIClient"));
    mdiArea_->setBackground(QBrush(MainBackgroundPicture()));
    setCentralWidget(mdiArea_);

    ui_.setMainWindow(this);
    new FocusedWindowMnemonics(this); // a child window's Alt letters before the menu bar's
    new KeyboardAfterClosing(this); // a closed box or tool window leaves the keyboard somewhere
    new TypedTextGuard(this); // no Alt key and no completion changes a typed text
    connectMenuHandlers();
    buildMenuBar();
    frame_ = new WorkingWindowFrame(mdiArea_, menuBar());
    buildToolbar();
    buildStatusBar();
    new HelpKey(this);
}

// The frame is closed down while the MDI area and the menu bar still exist; Qt deletes these
// children only after this body, in the base class destructors. Afterwards ui_ gives up its
// pointer, since it lives on after the window.
mdiORVA::~mdiORVA()
{
    frame_->closeDown();
    ui_.setMainWindow(nullptr);
}

// ---- Building the window ----

void mdiORVA::keepDisabledUnlessBuilt(QAction* action, Feature feature)
{
    if (FeatureBuilt(feature))
        return;
    // Called after the entry's own enabled state is set, so the missing part wins over a table
    // entry that says enabled.
    action->setEnabled(false);
    // Other code may enable the action later by name or index, so each change is checked and
    // undone at once. The setEnabled(false) here emits changed again, but that second pass finds
    // the action disabled and stops, so there is no endless loop.
    connect(action, &QAction::changed, action, [action, feature] {
        if (!FeatureBuilt(feature) && action->isEnabled())
            action->setEnabled(false);
    });
}

// Used for plain items, for commands of the menu bar and for the action that stands for a submenu
// in its parent. The feature check has to come last, or setEnabled would override it.
void mdiORVA::configureAction(QAction* action, const MenuEntry& entry)
{
    action->setProperty(HelpContextProperty, entry.helpContext);
    action->setEnabled(entry.enabled);
    action->setVisible(entry.visible);
    keepDisabledUnlessBuilt(action, entry.feature);
}

// Calls addEntry for each item, which calls back here for a submenu, so menus nest to whatever
// depth the table has. The object name is what connectOpening later searches for, and the event
// filter lets eventFilter see F1 while this menu is open.
QMenu* mdiORVA::buildMenu(const MenuEntry& entry, QWidget* parent)
{
    auto* menu = new QMenu(ToQt(entry.caption), parent);
    menu->setObjectName(ToQt(entry.name));
    menu->installEventFilter(this);
    for (const MenuEntry& item : entry.items)
        addEntry(menu, item);
    configureAction(menu->menuAction(), entry);
    return menu;
}

// An entry is a separator, a submenu or a command, tested in that order. Only a command gets a
// triggered connection; a submenu that needs code on opening gets it through connectOpening.
void mdiORVA::addEntry(QMenu* menu, const MenuEntry& entry)
{
    if (entry.separator) {
        QAction* separator = menu->addSeparator();
        separator->setObjectName(ToQt(entry.name));
        return;
    }
    if (entry.submenu) {
        menu->addMenu(buildMenu(entry, menu));
        return;
    }
    QAction* action = menu->addAction(ToQt(entry.caption));
    action->setObjectName(ToQt(entry.name));
    configureAction(action, entry);
    // The name, array name and index are copied into the lambda, so it does not depend on the
    // entry's lifetime. An entry with array name "mnuCalc" and index 20 ends in mnuCalc_Click(20);
    // one without an array name is looked up by its object name. A name found in neither map does
    // nothing.
    connect(action, &QAction::triggered, this, [this, name = entry.name, array = entry.arrayName, index = entry.index] {
        if (!array.empty()) {
            if (const auto it = arrayCommands_.find(array); it != arrayCommands_.end())
                it->second(index);
        } else if (const auto it = commands_.find(name); it != commands_.end()) {
            it->second();
        }
    });
}

void mdiORVA::buildMenuBar()
{
    menuBar()->installEventFilter(this);
    // Narrow gaps between the items: all of them stay in sight on a 1280 pixel wide screen at
    // 144 dpi, none behind an overflow arrow.
    menuBar()->setStyleSheet(QStringLiteral("QMenuBar { spacing: 0.2em; }"));
    for (const MenuEntry& entry : MainMenuBar()) {
        if (entry.submenu) {
            menuBar()->addMenu(buildMenu(entry, menuBar()));
            continue;
        }
        // A command of the menu bar itself.
        QAction* action = menuBar()->addAction(ToQt(entry.caption));
        action->setObjectName(ToQt(entry.name));
        configureAction(action, entry);
        // Unlike the lookup in addEntry, at() throws for an unknown name, so a command placed
        // directly on the menu bar must have an entry in commands_.
        connect(action, &QAction::triggered, this, [this, name = entry.name] { commands_.at(name)(); });
    }
    // Editor 1 is kept in popups_[0] and editor 2 in popups_[1]. These menus belong to the window
    // and not to the menu bar, so they appear only when an editor asks for them through
    // gridPopupMenu.
    for (int editor : {1, 2}) {
        const MenuEntry& popup = GridPopupMenu(editor);
        popups_[editor - 1] = buildMenu(popup, this);
    }
    // These handlers run on aboutToShow, so captions, states and lists are brought up to date
    // before the user sees the menu. The numbered names are submenus that are themselves members
    // of an item array, hence the fixed index in the call.
    connectOpening(QStringLiteral("mnuCalcMain"), [this] { mnuCalcMain_Click(); });
    connectOpening(QStringLiteral("mnuCalc(20)"), [] { MainMenu::mnuCalc_Click(20); });
    connectOpening(QStringLiteral("mnuCalc_sub_database(0)"), [] { MainMenu::mnuCalc_sub_database_Click(0); });
    connectOpening(QStringLiteral("mnuWindow"), [this] { fillWindowMenu(); });
    connectOpening(QStringLiteral("mnu2D"), [] { MainMenu::mnu2D_Click(); });
    connectOpening(QStringLiteral("mnuGraf(19)"), [] { MainMenu::mnuGraf_Click(19); });
    connectOpening(QStringLiteral("mnuGraf_sub_database(0)"), [] { MainMenu::mnuGraf_sub_database_Click(0); });
    groupDiagramItems();
}

void mdiORVA::groupDiagramItems()
{
    for (const char* array : {"mnuGraf_sub_cut", "mnuGraf_sub_FuT", "mnuGraf_sub_Fup", "mnuGraf_sub_FuV",
                              "mnuGraf_sub_res_FuT", "mnuGraf_sub_res_Fup", "mnuGraf_sub_HS", "mnuGraf_sub_ES",
                              "mnuGraf_sub_EH", "mnuGraf_sub_proj", "mnuGraf_sub_database",
                              "mnuGraf_sub_sub_database"}) {
        // One group per array, so a choice in one diagram menu leaves the marks in the others
        // alone. Being exclusive, the group unchecks the previous item when another is chosen.
        auto* group = new QActionGroup(this);
        group->setExclusive(true);
        // The bracket ends the array name: "mnuGraf_sub_ES(" matches the numbered items of that
        // array, but not those of an array whose longer name merely starts the same way.
        const QString prefix = QString::fromLatin1(array) + QLatin1Char('(');
        for (QAction* item : menuBar()->findChildren<QAction*>()) {
            // Separators and items that open a submenu are left out, as neither is a choice that
            // could carry a mark.
            if (item->objectName().startsWith(prefix) && !item->isSeparator() && !item->menu()) {
                item->setCheckable(true);
                group->addAction(item);
            }
        }
    }
}

// A menu name that is not found is passed over silently, so a renamed table entry loses its
// opening code without any message. The menu must already be built when this is called.
void mdiORVA::connectOpening(const QString& menuName, std::function<void()> onOpen)
{
    if (QMenu* menu = findChild<QMenu*>(menuName))
        connect(menu, &QMenu::aboutToShow, this, std::move(onOpen));
}

void mdiORVA::buildToolbar()
{
    toolbar_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(32, 32));
    for (const ToolbarEntry& entry : MainToolbar()) {
        if (entry.separator) {
            toolbar_->addSeparator();
            continue;
        }
        // The diagnosis button is a composed widget, not a plain action. The action that addWidget
        // returns is registered under the index, so this place can be switched like the other
        // toolbar buttons.
        if (entry.index == DataDiagnosisToolbarIndex) {
            ui_.setToolbarButton(entry.index, toolbar_->addWidget(buildDataDiagnosis()));
            continue;
        }
        QAction* button = toolbar_->addAction(ToolbarIcon(entry.index), QString());
        button->setObjectName(QStringLiteral("Toolbar1.Button%1").arg(entry.index));
        button->setToolTip(ToQt(entry.toolTip));
        keepDisabledUnlessBuilt(button, entry.feature);
        connect(button, &QAction::triggered, this, [index = entry.index] { MainMenu::Toolbar1_ButtonClick(index); });
        ui_.setToolbarButton(entry.index, button);
    }

    // The first-steps button keeps to the right end of the toolbar row.
    auto* spacer = new QWidget(toolbar_);
    // The empty widget takes up all the spare width of the row and so pushes the button added
    // after it to the right.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar_->addWidget(spacer);
    cmdErstnutzer_ = new QPushButton(QStringLiteral("First steps (german)"), toolbar_);
    cmdErstnutzer_->setObjectName(QStringLiteral("cmdErstnutzer"));
    cmdErstnutzer_->setToolTip(QStringLiteral(" Introduction to ORVA (german only) "));
    connect(cmdErstnutzer_, &QPushButton::clicked, this, [] { MainMenu::cmdErstnutzer_Click(); });
    toolbar_->addWidget(cmdErstnutzer_);
}

QWidget* mdiORVA::buildDataDiagnosis()
{
    const double dpi = logicalDpiX();
    auto* place = new QWidget(toolbar_);
    auto* layout = new QHBoxLayout(place);
    layout->setContentsMargins(0, 0, 0, 0);

    cmdDatenDiagnose_ = new QPushButton(QStringLiteral("     Data Diagnosis"), place);
    cmdDatenDiagnose_->setObjectName(QStringLiteral("cmdDatenDiagnose"));
    cmdDatenDiagnose_->setToolTip(
        QStringLiteral(" \"Traffic lights\" show data situation and resulting calculation possibilities  "));
    cmdDatenDiagnose_->setMinimumWidth(TwipsToPixels(DiagnosisMinimumWidth, dpi));
    // Starts disabled and waits for other code to enable it. The filter installed next takes back
    // such an enabling while Feature::DataSituation is not built.
    cmdDatenDiagnose_->setEnabled(false);
    cmdDatenDiagnose_->installEventFilter(this); // stays disabled while its part is marked as not built
    connect(cmdDatenDiagnose_, &QPushButton::clicked, this, [] { MainMenu::cmdDatenDiagnose_Click(); });
    layout->addWidget(cmdDatenDiagnose_);

    // The light lies over the left end of the button.
    txtAmpel_ = new QLineEdit(cmdDatenDiagnose_);
    txtAmpel_->setObjectName(QStringLiteral("txtAmpel"));
    txtAmpel_->setToolTip(QStringLiteral(" \"Traffic lights\" green - yellow - orange - red  "));
    txtAmpel_->setReadOnly(true);
    txtAmpel_->setFocusPolicy(Qt::NoFocus);
    txtAmpel_->setGeometry(TwipsToPixels(LightLeft, dpi), TwipsToPixels(LightTop, dpi),
                           TwipsToPixels(LightWidth, dpi), TwipsToPixels(LightHeight, dpi));
    // The light covers part of the button and would swallow clicks there; eventFilter turns a
    // press on it into the button's own command.
    txtAmpel_->installEventFilter(this);
    ui_.setDataSituationWidget(txtAmpel_);
    return place;
}

void mdiORVA::buildStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    const int stretch[4] = {3, 3, 3, 3};
    // The equal stretch factors share the width evenly. Panels are numbered 1 to 4 in object names
    // and calls, but 0 to 3 in the array.
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel(QStringLiteral(" "), statusBar());
        panels_[i]->setObjectName(QStringLiteral("StatusBar1.Panel%1").arg(i + 1));
        panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addPermanentWidget(panels_[i], stretch[i]);
    }
}

void mdiORVA::connectMenuHandlers()
{
    using namespace MainMenu;
    // The keys must equal the object names in the menu tables, since the lookup is by text. The
    // entries ending in 1 and 2 belong to the two grid pop-up menus and press the matching button
    // in that editor's window, so the work itself stays in the editor.
    commands_ = {
        {"mnuProjectStatus", mnuProjectStatus_Click},
        {"mnuData_LoadLastSession", mnuData_LoadLastSession_Click},
        {"mnuData_LoadProject", mnuData_LoadProject_Click},
        {"mnuData_SaveProject", mnuData_SaveProject_Click},
        {"mnuData_BatchInput", mnuData_BatchInput_Click},
        {"mnuData_BatchEdit", mnuData_BatchEdit_Click},
        {"mnuData_EditXY", mnuData_EditXY_Click},
        {"mnuData_EditDatenbank", mnuData_EditDatenbank_Click},
        {"mnuData_Fitting", mnuData_Fitting_Click},
        {"mnuData_ParameterEOS", mnuData_ParameterEOS_Click},
        {"mnuData_Joback_CritData", mnuData_Joback_CritData_Click},
        {"mnuData_JOBACK_bildung", mnuData_JOBACK_bildung_Click},
        {"mnuData_JOBACK_cpIdG", mnuData_JOBACK_cpIdG_Click},
        {"mnuShowApp_path", mnuShowApp_path_Click},
        {"mnuData_Exit", [this] { mnuData_Exit_Click(); }},
        {"mnuStoffwahl", mnuStoffwahl_Click},
        {"mnuModel", mnuModel_Click},
        {"mnuFitting", mnuFitting_Click},
        {"mnuBench9", mnuBench9_Click},
        {"mnuOptions", mnuOptions_Click},
        {"mnuHilfe_About", mnuHilfe_About_Click},
        {"mnuHilfeHinweis", mnuHilfeHinweis_Click},
        {"mnuHilfe_Index", mnuHilfe_Index_Click},
        {"mnuHilfe_Tip", mnuHilfe_Tip_Click},
        {"mnuHilfe_ProjektInfo", mnuHilfe_ProjektInfo_Click},
        {"mnuInfo", mnuInfo_Click},
        {"mnuInversionsKurve", mnuInversionsKurve_Click},
        {"mnuCopy1", [this] { pressEditorButton("frmTpRhoEdit", "cmdClipboard"); }},
        {"mnuPaste1", [this] { pressEditorButton("frmTpRhoEdit", "cmdClipEinfuegen"); }},
        {"mnuSubDelNull1", [this] { pressEditorButton("frmTpRhoEdit", "cmdEraseSelected"); }},
        {"mnuSubDelLine1", [this] { pressEditorButton("frmTpRhoEdit", "cmdErase"); }},
        {"mnuCopy2", [this] { pressEditorButton("frmQXYEdit", "cmdClipboard"); }},
        {"mnuPaste2", [this] { pressEditorButton("frmQXYEdit", "cmdClipEinfuegen"); }},
        {"mnuSubDelNull2", [this] { pressEditorButton("frmQXYEdit", "cmdEraseSelected"); }},
        {"mnuSubDelLine2", [this] { pressEditorButton("frmQXYEdit", "cmdErase"); }},
    };
    // One handler serves a whole item array and receives the index of the chosen item.
    arrayCommands_ = {
        {"mnuData_OpenBank", mnuData_OpenBank_Click},
        {"mnuCalc", mnuCalc_Click},
        {"mnuCalc_sub_database", mnuCalc_sub_database_Click},
        {"mnuCalc_sub_sub_database", mnuCalc_sub_sub_database_Click},
        {"mnuGraf_sub_cut", mnuGraf_sub_cut_Click},
        {"mnuGraf_sub_FuT", mnuGraf_sub_FuT_Click},
        {"mnuGraf_sub_Fup", mnuGraf_sub_Fup_Click},
        {"mnuGraf_sub_FuV", mnuGraf_sub_FuV_Click},
        {"mnuGraf_sub_res_FuT", mnuGraf_sub_res_FuT_Click},
        {"mnuGraf_sub_res_Fup", mnuGraf_sub_res_Fup_Click},
        {"mnuGraf_sub_HS", mnuGraf_sub_HS_Click},
        {"mnuGraf_sub_ES", mnuGraf_sub_ES_Click},
        {"mnuGraf_sub_EH", mnuGraf_sub_EH_Click},
        {"mnuGraf_sub_proj", mnuGraf_sub_proj_Click},
        {"mnuGraf_sub_database", mnuGraf_sub_database_Click},
        {"mnuGraf_sub_sub_database", mnuGraf_sub_sub_database_Click},
        {"mnu3DSub", mnu3DSub_Click},
    };
}

// ---- Start-up and shut-down ----

void mdiORVA::MDIForm_Load(const QStringList& arguments)
{
    // Before anything makes the program folder current: a relative path is meant from the
    // folder the program was started in.
    const std::string projectPath = CommandLineProjectPath(arguments);
    SetStartUpFlags();
    for (int panel = 1; panel <= 4; ++panel)
        setStatusPanel(panel, QStringLiteral(" "));
    SetColorScheme(0); // the light shows the button face until a substance is checked
    ResetSession();
    Ui().setMousePointer(PointerDefault);
    FitYColumn = 1;
    FillModelNameTables();
    SetStartUpDefaults();
    SetStartUpCommandStates();
    SetHelpFolders(HelpFolderList());
    ConnectSubsystems(*this);
    // The windows that the command-line project opens already find their places.
    const QScreen* display = screen();
    // The width is handed on in twips: 1920 pixels at 96 dpi are 28800. Without a screen it is 0.
    const int screenWidth =
        display ? PixelsToTwips(display->geometry().width(), display->logicalDotsPerInchX()) : 0;
    SetDefaultWindowPositions(screenWidth);
    frame_->showMainMenus(); // frmPhantom

    LoadCommandLineProject(projectPath);
    // Set after the project has loaded, so it holds whatever the loading left in it.
    CriticalDataOk = true;
    aktualisiereBankAnzeige();
}

// Goes through close() and not straight to endProgram, so that closeEvent can still offer to save.
void mdiORVA::mnuData_Exit_Click()
{
    close();
}

// With ended_ set the question is skipped, so a close event that arrives during or after the
// shut-down passes without asking again.
void mdiORVA::closeEvent(QCloseEvent* event)
{
    // Rows that no file holds are offered for saving first; cancelling keeps the program open.
    if (!ended_ && !OfferToSaveExpData()) {
        event->ignore();
        return;
    }
    endProgram();
    event->accept();
}

void mdiORVA::endProgram()
{
    if (ended_)
        return;
    // Set before the shut-down starts, so that a close event raised by ShutDownSession or quit
    // cannot begin it a second time.
    ended_ = true;
    ShutDownSession();
    // The shut-down asks nothing: the working windows end with the main window, without the
    // questions of their own closing.
    QCoreApplication::quit();
}

// ---- Public procedures ----

void mdiORVA::aktualisiereBankAnzeige()
{
    setStatusPanel(1, ToQt(DatabaseStatusText()));
}

int mdiORVA::iZeilen(const std::string& text)
{
    // The leading :: selects the free function; without it the method would call itself without
    // end.
    return ::iZeilen(text);
}

// A panel number outside 1 to 4 is ignored here, and statusPanel answers it with an empty text.
void mdiORVA::setStatusPanel(int panel, const QString& text)
{
    if (panel >= 1 && panel <= 4)
        panels_[panel - 1]->setText(text);
}

QString mdiORVA::statusPanel(int panel) const
{
    return panel >= 1 && panel <= 4 ? panels_[panel - 1]->text() : QString();
}

// The shared handler runs first; then the caption is made from the current VirialMode at each
// opening, so a change of model shows the next time the menu opens.
void mdiORVA::mnuCalcMain_Click()
{
    MainMenu::mnuCalcMain_Click();
    if (QAction* virialItem = menuItem(QStringLiteral("mnuCalc(18)")))
        virialItem->setText(ToQt(MainMenu::VirialCoefficientCaption(VirialMode)));
}

QAction* mdiORVA::menuItem(const QString& name) const
{
    return ui_.menuItem(name);
}

QMenu* mdiORVA::gridPopupMenu(int editor) const
{
    // Every number other than 2 gives the first editor's menu.
    return popups_[editor == 2 ? 1 : 0];
}

// ---- Menu helpers ----

void mdiORVA::fillWindowMenu()
{
    QMenu* menu = findChild<QMenu*>(QStringLiteral("mnuWindow"));
    // The list is rebuilt at each opening; clear() deletes the old items and with them their
    // connections, so entries for closed windows do not linger.
    menu->clear();
    for (QMdiSubWindow* window : frame_->openWindows()) {
        QAction* item = menu->addAction(window->windowTitle());
        item->setCheckable(true);
        item->setChecked(window == mdiArea_->currentSubWindow());
        // The QPointer becomes null if the working window is deleted before the item is chosen,
        // and the choice then does nothing.
        connect(item, &QAction::triggered, mdiArea_, [this, window = QPointer<QMdiSubWindow>(window)] {
            if (window)
                mdiArea_->setActiveSubWindow(window);
        });
    }
}

// Does nothing when the window or the button is not found. click() has no effect on a disabled
// button, so the pop-up menu obeys the same limits as the editor's own button.
void mdiORVA::pressEditorButton(const char* windowName, const char* buttonName)
{
    QWidget* editor = ui_.window(QString::fromLatin1(windowName));
    if (!editor)
        return;
    if (auto* button = editor->findChild<QAbstractButton*>(QString::fromLatin1(buttonName)))
        button->click();
}

bool mdiORVA::eventFilter(QObject* watched, QEvent* event)
{
    // Disabling here raises another EnabledChange, which fails the isEnabled test and so ends the
    // chain. Returning false lets the button still handle the event itself.
    if (watched == cmdDatenDiagnose_ && event->type() == QEvent::EnabledChange &&
        !FeatureBuilt(Feature::DataSituation) && cmdDatenDiagnose_->isEnabled()) {
        cmdDatenDiagnose_->setEnabled(false);
        return false;
    }
    if (watched == txtAmpel_ && event->type() == QEvent::MouseButtonPress) {
        MainMenu::cmdDatenDiagnose_Click();
        return true;
    }
    // F1 is taken only from a menu or the menu bar, and is consumed even when the item has no help
    // topic.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && (qobject_cast<QMenu*>(widget) || widget == menuBar())) {
            showHelpOfMenu(widget);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// In a menu the highlighted item counts, or the entry that opens the menu when none is
// highlighted; on the bar it is the bar's active item.
void mdiORVA::showHelpOfMenu(QWidget* menuOrBar)
{
    const QAction* active = nullptr;
    if (auto* menu = qobject_cast<QMenu*>(menuOrBar))
        active = menu->activeAction() ? menu->activeAction() : menu->menuAction();
    else
        active = menuBar()->activeAction();
    // With no active item or no help number the context is 0 and the method returns before closing
    // anything, so the menus stay open.
    const int context = active ? active->property(HelpContextProperty).toInt() : 0;
    if (context <= 0)
        return;
    // Nested menus are several pop-ups at once; the loop closes the active one until none is left.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // The help opens after the menus have closed.
    QTimer::singleShot(0, this, [context] { ShowHelpTopic(context); });
}
