#include "shell/WorkingWindowFrame.h"

#include "common/WindowPlacement.h"
#include "shell/frmPhantom.h"

#include <QApplication>
#include <QChildEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>

namespace {

// A working window that fills the area keeps its title bar with its buttons: the area would
// otherwise put them into the menu bar, where they take the room of the main menus, and on a
// laptop's screen "Windows..." and "Info/Hilfe..." would go behind the overflow arrow.
class TitleBarWhenMaximized : public QProxyStyle {
public:
    explicit TitleBarWhenMaximized(QObject* owner) : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    {
        setParent(owner);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_Workspace_FillSpaceOnMaximize)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// The subwindow of one working window: it follows the window's showing and hiding, tells it
// when it becomes the active window, and goes when the window goes.
class WorkingSubWindow : public QMdiSubWindow {
public:
    // takesNoRoom: frmPhantom's subwindow (see WorkingWindowFrame::adopt).
    WorkingSubWindow(QWidget* window, bool takesNoRoom) : takesNoRoom_(takesNoRoom)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        // Joining the frame clears the control the window chose to have the keyboard first.
        const QPointer<QWidget> focus = window->focusWidget();
        setWidget(window);
        if (focus)
            focus->setFocus();
        holdsWindow_ = true;
        connect(this, &QMdiSubWindow::aboutToActivate, this, [this] {
            if (takesNoRoom_ && mdiArea())
                mdiArea()->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
            QEvent activate(QEvent::WindowActivate);
            if (widget())
                QCoreApplication::sendEvent(widget(), &activate);
        });
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == widget() && event->type() == QEvent::HideToParent) {
            hide();
            handOverActivation();
        } else if (object == widget() && event->type() == QEvent::ShowToParent)
            show();
        else if (object == widget() && event->type() == QEvent::LayoutRequest)
            FitWorkingWindow(widget());
        return QMdiSubWindow::eventFilter(object, event);
    }

    // The area still fills the main window with frmPhantom when it comes next after a window
    // that filled it and closed: it goes back to taking no room, once the area is through.
    void changeEvent(QEvent* event) override
    {
        QMdiSubWindow::changeEvent(event);
        if (takesNoRoom_ && event->type() == QEvent::WindowStateChange && isMaximized())
            QTimer::singleShot(0, this, [this] {
                if (!isMaximized())
                    return;
                showNormal();
                setGeometry(0, 0, 0, 0);
            });
    }

    void childEvent(QChildEvent* event) override
    {
        QMdiSubWindow::childEvent(event);
        // The window was destroyed (its own closing or an unload): its frame goes with it.
        if (holdsWindow_ && event->type() == QEvent::ChildRemoved && !widget()) {
            holdsWindow_ = false;
            hide();
            handOverActivation();
            deleteLater();
        }
    }

private:
    // A window that hid or went is no longer the active one: the one active before it takes
    // over, once the hiding is over. Not from inside a hide event: the area hides and shows
    // its subwindows itself while it moves the maximized state from one to the next, and an
    // activation from there starts that move again, without end.
    void handOverActivation()
    {
        QMdiArea* area = mdiArea();
        if (!area)
            return;
        QTimer::singleShot(0, area, [area] {
            const QMdiSubWindow* current = area->currentSubWindow();
            if (current && current->isVisible())
                return;
            const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
            for (auto it = history.rbegin(); it != history.rend(); ++it) {
                if ((*it)->isVisible()) {
                    area->setActiveSubWindow(*it);
                    return;
                }
            }
            area->setActiveSubWindow(nullptr);
        });
    }

    bool holdsWindow_ = false;
    const bool takesNoRoom_;
};

} // namespace

WorkingWindowFrame::WorkingWindowFrame(QMdiArea* area, QMenuBar* menuBar)
    : QObject(area), area_(area), menuBar_(menuBar), mainMenus_(menuBar->actions()),
      subWindowStyle_(new TitleBarWhenMaximized(this))
{
    connect(area_, &QMdiArea::subWindowActivated, this, [this] { showMenusOfActiveWindow(); });
}

QMdiSubWindow* WorkingWindowFrame::adopt(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()); sub && sub->mdiArea() == area_)
        return sub;
    const bool phantom = window == phantom_;
    auto* sub = new WorkingSubWindow(window, phantom);
    sub->setStyle(subWindowStyle_);
    area_->addSubWindow(sub);
    if (phantom) {
        // frmPhantom takes no room. Activated while another window fills the main window,
        // the area would fill it with frmPhantom, empty, in that window's place: the area's
        // own handling of the activation (connected by addSubWindow) runs between the
        // subwindow's handler, which keeps the area from maximizing, and this one, which
        // lets it again. The window filling the main window stays so behind.
        connect(sub, &QMdiSubWindow::aboutToActivate, area_,
                [this] { area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, false); });
    }
    return sub;
}

QRect WorkingWindowFrame::area() const
{
    if (!area_->isVisible())
        return {};
    return QRect(QPoint(0, 0), area_->viewport()->size());
}

void WorkingWindowFrame::setMenus(QWidget* window, const QList<QMenu*>& menus)
{
    if (!windowMenus_.count(window))
        connect(window, &QObject::destroyed, this, [this, window] {
            windowMenus_.erase(window);
            showMenusOfActiveWindow();
        });
    QList<QPointer<QMenu>>& kept = windowMenus_[window];
    kept.clear();
    for (QMenu* menu : menus)
        kept.append(menu);
    showMenusOfActiveWindow();
}

void WorkingWindowFrame::showMainMenus()
{
    if (!phantom_)
        phantom_ = new frmPhantom();
    QMdiSubWindow* sub = adopt(phantom_);
    RegisterWorkingWindow(QStringLiteral("frmPhantom"), phantom_);
    sub->setGeometry(0, 0, 0, 0);
    phantom_->show();
    sub->show();
    area_->setActiveSubWindow(sub);
    showMenusOfActiveWindow();
}

QList<QMdiSubWindow*> WorkingWindowFrame::openWindows() const
{
    QList<QMdiSubWindow*> open;
    for (QMdiSubWindow* sub : area_->subWindowList())
        if (!sub->isHidden())
            open.append(sub);
    return open;
}

void WorkingWindowFrame::showMenusOfActiveWindow()
{
    if (closingDown_)
        return;
    // The current window stays current while another top-level window (a message box) is
    // active, so its menus stay too.
    const QMdiSubWindow* current = area_->currentSubWindow();
    QList<QAction*> wanted;
    if (const auto it = windowMenus_.find(current ? current->widget() : nullptr); it != windowMenus_.end())
        for (const QPointer<QMenu>& menu : it->second)
            if (menu)
                wanted.append(menu->menuAction());
    if (wanted.isEmpty())
        wanted = mainMenus_;
    if (menuBar_->actions() == wanted)
        return;
    for (QAction* action : menuBar_->actions())
        menuBar_->removeAction(action);
    menuBar_->addActions(wanted);
}
