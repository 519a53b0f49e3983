#include "mixture_tool/MDIBench9.h"

#include "common/KeyboardAfterClosing.h"
#include "common/TypedTextGuard.h"
#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/BenchUi.h"
#include "mixture_tool/CaptionFit.h"
#include "mixture_tool/ElementTable.h"
#include "mixture_tool/ResultRecord.h"
#include "mixture_tool/SessionFile.h"
#include "mixture_tool/ToolPage.h"
#include "mixture_tool/Twips.h"
#include "mixture_tool/UnitTables.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWindow>

namespace Bench9 {

namespace {

constexpr int StartWidth = 9000, StartHeight = 9800, FixedWidth = 8976;
constexpr int ExitButtonMargin = 90;
constexpr int LoadLastSessionButton = 3, LoadSessionButton = 5, SaveSessionButton = 6;
constexpr int SeparatorMenuIndex = 4;
constexpr int MixtureMenuItems = 6;
const char* const SessionSaveErrorTitle = "error while saving the configuration of the actual session";
const char* const SessionLoadErrorTitle = "error while loading a session";

MDIBench9::ToolFactory& molarMassFactory()
{
    static MDIBench9::ToolFactory factory;
    return factory;
}

MDIBench9::ToolFactory& mixtureFactory()
{
    static MDIBench9::ToolFactory factory;
    return factory;
}

// Mixture kind of a menu index: the separator at 4 shifts the recipes to kinds 4 and 5.
int mixtureKindOf(int menuIndex)
{
    return menuIndex > SeparatorMenuIndex ? menuIndex - 1 : menuIndex;
}

std::string withDefaultSuffix(const std::string& path, const char* suffix)
{
    return QFileInfo(QString::fromStdString(path)).suffix().isEmpty() ? path + "." + suffix : path;
}

} // namespace

bool IsFormLoaded(const QWidget* frm)
{
    if (!frm || frm->isHidden())
        return false;
    auto* frame = qobject_cast<const QMdiSubWindow*>(frm->parentWidget());
    return !frame || !frame->isHidden();
}

void MDIBench9::setMolarMassWindowFactory(ToolFactory factory)
{
    molarMassFactory() = std::move(factory);
}

void MDIBench9::setMixtureWindowFactory(ToolFactory factory)
{
    mixtureFactory() = std::move(factory);
}

MDIBench9::MDIBench9(const QString& programFolder, QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle("Bench9 - Tool for the chemical bench");
    mdiArea_ = new QMdiArea(this);
    setCentralWidget(mdiArea_);
    mdiArea_->viewport()->installEventFilter(this); // its resizing keeps the tool windows inside
    new TypedTextGuard(this); // no Alt key and no completion changes a typed text
    new KeyboardAfterClosing(this); // a closed message or dialog leaves the keyboard where it was
    createMenus();
    createToolbar();
    statusBar();
    MDIForm_Load(programFolder);
}

void MDIBench9::createMenus()
{
    auto add = [this](QMenu* menu, const std::string& name, const char* caption, auto handler) {
        QAction* item = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
        connect(item, &QAction::triggered, this, handler);
        menuItems_[name] = item;
        return item;
    };
    add(nullptr, "mnuUnit", "Units", [this] { mnuUnit_Click(); });

    QMenu* mixtures = menuBar()->addMenu("Mixtures");
    menuItems_["mnuKonzentration"] = mixtures->menuAction();
    const char* captions[MixtureMenuItems + 1] = {
        "",
        "mole fractions => mass fractions",
        "mass fractions => mole fractions",
        "weighed portions => mole/mass fractions",
        "-",
        "mass fractions and volume => portions to be weighed (\"recipe\")",
        "mole fractions and volume => portions to be weighed (\"recipe\")"};
    for (int index = 1; index <= MixtureMenuItems; ++index) {
        std::string name = "mnuKonz(" + std::to_string(index) + ")";
        if (index == SeparatorMenuIndex) {
            menuItems_[name] = mixtures->addSeparator();
            continue;
        }
        add(mixtures, name, captions[index], [this, index] { mnuKonz_Click(index); })
            ->setEnabled(bool(mixtureFactory()));
    }

    add(nullptr, "mnuMolCalc", "Molar Masses", [this] { mnuMolCalc_Click(); })->setEnabled(bool(molarMassFactory()));
    add(nullptr, "mnuOptions", "Options", [this] { mnuOptions_Click(); });

    QMenu* info = menuBar()->addMenu("Info");
    menuItems_["mnuInfo"] = info->menuAction();
    add(info, "mnuHomePage", "go to Homepage / Update", [this] { mnuHomePage_Click(); })
        ->setEnabled(std::string(BENCH9_HOMEPAGE).size() > 0);
    add(info, "mnuVersion", "Copyright / Version", [this] { mnuVersion_Click(); });
}

void MDIBench9::createToolbar()
{
    QToolBar* toolbar = addToolBar("Toolbar1");
    toolbar->setObjectName("Toolbar1");
    toolbar->setMovable(false);
    auto button = [this, toolbar](int position, QStyle::StandardPixmap icon, const char* tip) {
        QAction* action = toolbar->addAction(style()->standardIcon(icon), "");
        action->setToolTip(tip);
        connect(action, &QAction::triggered, this, [this, position] { Toolbar1_ButtonClick(position); });
        toolbarButtons_[position] = action;
    };
    toolbarButtons_[1] = toolbar->addSeparator();
    toolbarButtons_[2] = toolbar->addSeparator();
    button(LoadLastSessionButton, QStyle::SP_BrowserReload, " load last session ");
    toolbarButtons_[4] = toolbar->addSeparator();
    button(LoadSessionButton, QStyle::SP_DialogOpenButton, " load a saved session ");
    button(SaveSessionButton, QStyle::SP_DialogSaveButton, " save actual session as ...");

    auto* spacer = new QWidget(toolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar->addWidget(spacer);
    Picture1 = new QLabel(toolbar);
    Picture1->setPixmap(style()->standardIcon(QStyle::SP_DialogCloseButton).pixmap(toolbar->iconSize()));
    Picture1->setToolTip(" Exit program Bench9_E ");
    Picture1->installEventFilter(this);
    toolbar->addWidget(Picture1);
    cmdExit = new QPushButton("Close Bench9_E", toolbar);
    cmdExit->setToolTip(" Programm Bench9 beenden ");
    connect(cmdExit, &QPushButton::clicked, this, &MDIBench9::cmdExit_Click);
    cmdExit->setMinimumWidth(CaptionWidth(cmdExit, cmdExit->text()));
    toolbar->addWidget(cmdExit);
    // The exit button ends a little inside the frame's right edge.
    auto* margin = new QWidget(toolbar);
    margin->setFixedWidth(Twips(ExitButtonMargin));
    toolbar->addWidget(margin);
}

void MDIBench9::MDIForm_Load(const QString& programFolder)
{
    resize(Twips(StartWidth), Twips(StartHeight));
    move(x(), 0);
    MDIForm_Resize();
    KeepOnScreen(this); // a screen lower than the design: the frame as high as the screen
    DecimalComma = QLocale().toString(0.75).contains(',');
    LiesGroessenTabelle();
    FillAtomTable();
    SetStartValues(programFolder.toStdString());
    SchreibProtKopf();
    showUnitWindow();

    OptionsOnlyLoad = true;
    LoadProject(LastSessionPath);
    OptionsOnlyLoad = false;
    if (RestoreOption == 0)
        LoadProject(LastSessionPath);
}

void MDIBench9::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
}

void MDIBench9::MDIForm_Resize()
{
    // Only the height can change; a minimised or maximised frame keeps what the system gives.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        setFixedWidth(Twips(FixedWidth) + extraWidth_);
}

QAction* MDIBench9::menuItem(const std::string& name) const
{
    auto item = menuItems_.find(name);
    return item == menuItems_.end() ? nullptr : item->second;
}

QAction* MDIBench9::toolbarButton(int position) const
{
    return position >= 1 && position <= 6 ? toolbarButtons_[position] : nullptr;
}

void MDIBench9::closeWindow(QWidget* window)
{
    if (!IsFormLoaded(window))
        return;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        frame->close();
    else
        window->close();
}

void MDIBench9::showToolWindow(QPointer<QWidget>& window, const ToolFactory& factory)
{
    if (IsFormLoaded(window)) {
        mdiArea_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
        window->setFocus();
        return;
    }
    QWidget* created = factory ? factory(*this) : nullptr;
    if (!created)
        return;
    window = created;
    QMdiSubWindow* frame = mdiArea_->addSubWindow(created);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    fitIntoArea(frame);
    created->setFocus();
}

void MDIBench9::showUnitWindow()
{
    if (IsFormLoaded(units_)) {
        mdiArea_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(units_->parentWidget()));
        return;
    }
    units_ = new Frmunits;
    QMdiSubWindow* frame = mdiArea_->addSubWindow(
        units_, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->move(Twips(20), Twips(40));
    frame->show();
    fitIntoArea(frame);
}

// A tool window lies inside the area: lower where the area is lower than the window (it then
// scrolls), and the frame widens for a window that grew for its captions or for its scroll
// bar, so that it never reaches past the frame's right edge.
void MDIBench9::fitIntoArea(QMdiSubWindow* frame)
{
    if (!frame->isMaximized() && !frame->isMinimized())
        frame->resize(WantedFrameSize(frame));
    makeRoomFor(frame);
    KeepInsideArea(frame);
}

void MDIBench9::makeRoomFor(QMdiSubWindow* frame)
{
    // A frame resized between its creation and its first appearance loses its place to the
    // window system (its title bar above the screen): the tool window then fits the area as it
    // is, moved or scrolled.
    if (windowHandle() && !windowHandle()->isExposed())
        return;
    // The area spans the frame's width (inside its own border) also before it is laid out.
    const int areaWidth = width() - 2 * mdiArea_->frameWidth();
    const int pastTheEdge = frame->geometry().right() + 1 - areaWidth;
    if (pastTheEdge <= 0)
        return;
    extraWidth_ += pastTheEdge;
    MDIForm_Resize();
}

void MDIBench9::mnuUnit_Click()
{
    ToolMode = ToolUnits;
    showUnitWindow();
}

void MDIBench9::mnuKonz_Click(int index)
{
    if (index < 1 || index > MixtureMenuItems || index == SeparatorMenuIndex)
        return;
    ToolMode = ToolMixtureBase + index;
    MixtureKind = mixtureKindOf(index);
    closeWindow(mixture_);
    showToolWindow(mixture_, mixtureFactory());
    AddKindTitle();
    // An open record window shows the title at once, so that an edit there cannot drop it.
    if (frmDruckblatt* record = recordWindow())
        record->showRecord();
}

void MDIBench9::mnuMolCalc_Click()
{
    ToolMode = ToolMolarMass;
    showToolWindow(molarMass_, molarMassFactory());
}

void MDIBench9::mnuOptions_Click()
{
    if (!IsFormLoaded(options_))
        options_ = new frmBenchOptions(this);
    options_->show();
    options_->raise();
}

frmDruckblatt* MDIBench9::showRecordWindow()
{
    if (!IsFormLoaded(record_))
        record_ = new frmDruckblatt(this);
    record_->show();
    KeepOnScreen(record_);
    record_->raise();
    return record_;
}

void MDIBench9::mnuHomePage_Click()
{
    Messages().openUrl(BENCH9_HOMEPAGE);
}

void MDIBench9::mnuVersion_Click()
{
    std::string version = std::to_string(VersionMajor) + "." + std::to_string(VersionMinor) + "." +
                          std::to_string(VersionRevision);
    std::string text = "\n" + std::string(BENCH9_AUTHOR) + "\n" + BENCH9_RIGHTS_HOLDER + "\n\nVersion " + version +
                       "\n\nhomepage / update:\n" + BENCH9_HOMEPAGE + " \n\n";
    Messages().message(text, "Bench tool Bench9_E", MsgIcon::Information);
}

void MDIBench9::Toolbar1_ButtonClick(int index)
{
    switch (index) {
    case LoadLastSessionButton: LoadProject(LastSessionPath); break;
    case LoadSessionButton: SelectForLoadProject(); break;
    case SaveSessionButton: SaveProjectAsDialog(); break;
    default: break;
    }
}

void MDIBench9::cmdExit_Click()
{
    close();
}

void MDIBench9::Picture1_Click()
{
    cmdExit_Click();
}

// The tool windows that reach past the area. A window that fits stays as it is, since a
// resize clears the unit converter's results.
QList<QMdiSubWindow*> MDIBench9::cutWindows() const
{
    QList<QMdiSubWindow*> cut;
    for (QMdiSubWindow* frame : mdiArea_->subWindowList())
        if (!mdiArea_->viewport()->rect().contains(frame->geometry()))
            cut.append(frame);
    return cut;
}

void MDIBench9::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The tool windows that the start-up opened in the hidden frame took their size and place
    // only now, as the frame shows them; the frame cannot widen for them yet (makeRoomFor).
    for (QMdiSubWindow* frame : cutWindows())
        KeepInsideArea(frame);
}

bool MDIBench9::eventFilter(QObject* watched, QEvent* event)
{
    // A lower or narrower area: the windows it cuts fit into it again.
    if (watched == mdiArea_->viewport() && event->type() == QEvent::Resize)
        for (QMdiSubWindow* frame : cutWindows())
            fitIntoArea(frame);
    if (watched == Picture1 && event->type() == QEvent::MouseButtonRelease) {
        Picture1_Click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MDIBench9::closeEvent(QCloseEvent* event)
{
    if (!exiting_) {
        exiting_ = true;
        ExitBench9();
    }
    event->accept();
}

void MDIBench9::ExitBench9()
{
    SaveProject(LastSessionPath);
    closeWindow(record_);
    closeWindow(options_);
    QCoreApplication::quit();
}

void MDIBench9::SaveProject(const std::string& path)
{
    if (!IsFormLoaded(molarMass_) && !IsFormLoaded(mixture_))
        ToolMode = IsFormLoaded(units_) ? ToolUnits : ToolNone;
    std::string error = WriteSessionFile(path);
    if (!error.empty())
        Messages().message(error, SessionSaveErrorTitle, MsgIcon::Critical);
}

void MDIBench9::LoadProject(const std::string& path)
{
    SessionReport report = ReadSessionFile(path, OptionsOnlyLoad);
    // The start option alone is read quietly: the whole read that follows when it stays 0
    // tells what is wrong with the file.
    if (OptionsOnlyLoad)
        return;
    if (std::string text = SessionReadMessage(path, report); !text.empty())
        Messages().message(text, SessionLoadErrorTitle, MsgIcon::Exclamation);
    // A refused file leaves the windows as they are: reopening the tool would drop what its
    // boxes show.
    if (report.readable && !report.complete)
        return;
    if (ToolMode == ToolNone) {
        closeWindow(units_);
    } else if (ToolMode == ToolUnits) {
        closeWindow(units_);
        mnuUnit_Click();
    } else if (ToolMode == ToolMolarMass) {
        closeWindow(units_);
        mnuMolCalc_Click();
    } else if (ToolMode > ToolMolarMass) {
        closeWindow(units_);
        mnuKonz_Click(ToolMode - ToolMixtureBase);
    }
}

std::optional<std::string> MDIBench9::askSessionFile(bool save)
{
    FileRequest request;
    request.save = save;
    request.title = save ? "save project as ..." : "Load project";
    request.folder = SessionFolder;
    request.fileName = SessionFileName;
    request.filter = "Bench9_E project file (*.BN2 *.bn2)";
    request.defaultSuffix = "BN2";
    std::optional<std::string> chosen = Messages().fileDialog(request);
    if (!chosen)
        return std::nullopt;
    SessionFileName = withDefaultSuffix(*chosen, "BN2");
    SessionFolder = QFileInfo(QString::fromStdString(SessionFileName)).absolutePath().toStdString() + "/";
    return SessionFileName;
}

void MDIBench9::SaveProjectAsDialog()
{
    if (std::optional<std::string> path = askSessionFile(true))
        SaveProject(*path);
}

void MDIBench9::SelectForLoadProject()
{
    if (std::optional<std::string> path = askSessionFile(false))
        LoadProject(*path);
}

} // namespace Bench9
