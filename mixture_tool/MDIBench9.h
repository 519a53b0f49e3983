// The main window of the mixture and unit tool: a frame of fixed width whose tool windows
// (unit converter, molar-mass calculator, mixture window) open inside it, with the menus,
// the toolbar for sessions, the information box, start-up (defaults, tables, record header,
// the last session by the start option) and the exit, which saves the last session.
#pragma once

#include "mixture_tool/Frmunits.h"
#include "mixture_tool/frmBenchOptions.h"
#include "mixture_tool/frmDruckblatt.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;

namespace Bench9 {

constexpr int VersionMajor = 1, VersionMinor = 0, VersionRevision = 0;

// True while frm is an open window: created, not closed.
bool IsFormLoaded(const QWidget* frm);

class MDIBench9 : public QMainWindow {
    Q_OBJECT
public:
    // Builds the molar-mass calculator or the mixture window for the frame (the mixture
    // window for the current MixtureKind). Until one is registered, its menu items stay
    // disabled. Register before the frame is created.
    using ToolFactory = std::function<QWidget*(MDIBench9& frame)>;
    static void setMolarMassWindowFactory(ToolFactory factory);
    static void setMixtureWindowFactory(ToolFactory factory);

    // Runs the start-up with programFolder as the program folder (no trailing separator).
    explicit MDIBench9(const QString& programFolder, QWidget* parent = nullptr);

    void mnuUnit_Click();
    void mnuKonz_Click(int index);
    void mnuMolCalc_Click();
    void mnuOptions_Click();
    void mnuHomePage_Click();
    void mnuVersion_Click();
    void Toolbar1_ButtonClick(int index);
    void cmdExit_Click();
    void Picture1_Click();
    void ExitBench9();

    void SaveProject(const std::string& path);
    void LoadProject(const std::string& path);
    void SelectForLoadProject();
    void SaveProjectAsDialog();

    // The record window, shown (and loaded first when it is not open); the mixture window's
    // "Show result record" button uses it.
    frmDruckblatt* showRecordWindow();
    // The open windows, or nullptr.
    Frmunits* unitWindow() const { return loaded(units_); }
    QWidget* molarMassWindow() const { return loaded(molarMass_); }
    QWidget* mixtureWindow() const { return loaded(mixture_); }
    frmDruckblatt* recordWindow() const { return loaded(record_); }
    frmBenchOptions* optionsWindow() const { return loaded(options_); }

    // Menu items by name ("mnuUnit", "mnuKonz(5)", "mnuVersion", ...) and toolbar buttons by
    // position 1..6.
    QAction* menuItem(const std::string& name) const;
    QAction* toolbarButton(int position) const;
    QMdiArea* mdiArea() const { return mdiArea_; }

    QPushButton* cmdExit = nullptr;
    QLabel* Picture1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MDIForm_Load(const QString& programFolder);
    void MDIForm_Resize();
    void createMenus();
    void createToolbar();
    void showToolWindow(QPointer<QWidget>& window, const ToolFactory& factory);
    void showUnitWindow();
    void fitIntoArea(QMdiSubWindow* frame);
    QList<QMdiSubWindow*> cutWindows() const;
    void makeRoomFor(QMdiSubWindow* frame);
    void closeWindow(QWidget* window);
    std::optional<std::string> askSessionFile(bool save);

    template <typename W>
    static W* loaded(const QPointer<W>& window)
    {
        return IsFormLoaded(window) ? window.data() : nullptr;
    }

    QMdiArea* mdiArea_ = nullptr;
    std::map<std::string, QAction*> menuItems_;
    std::array<QAction*, 7> toolbarButtons_{};  // positions 1..6
    QPointer<Frmunits> units_;
    QPointer<QWidget> molarMass_;
    QPointer<QWidget> mixture_;
    QPointer<frmDruckblatt> record_;
    QPointer<frmBenchOptions> options_;
    bool exiting_ = false;
    int extraWidth_ = 0;  // pixels the frame grows for a tool window wider than designed
};

} // namespace Bench9
