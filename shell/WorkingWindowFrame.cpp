#include "shell/WorkingWindowFrame.h"

#include "common/WindowPlacement.h"
#include "shell/frmPhantom.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

// The subwindow of one working window: it follows the window's showing and hiding, tells it
// when it becomes the active window, and goes when the window goes.
class WorkingSubWindow : public QMdiSubWindow {
public:
    explicit WorkingSubWindow(QWidget* window)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        // Joining the frame clears the control the window chose to have the keyboard first.
        const QPointer<QWidget> focus = window->focusWidget();
        setWidget(window);
        if (focus)
            focus->setFocus();
        holdsWindow_ = true;
        connect(this, &QMdiSubWindow::aboutToActivate, this, [this] {
            QEvent activate(QEvent::WindowActivate);
            if (widget())
                QCoreApplication::sendEvent(widget(), &activate);
        });
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == widget() && event->type() == QEvent::HideToParent)
            hide();
        else if (object == widget() && event->type() == QEvent::ShowToParent)
            show();
        else if (object == widget() && event->type() == QEvent::LayoutRequest)
            FitWorkingWindow(widget());
        return QMdiSubWindow::eventFilter(object, event);
    }

    void childEvent(QChildEvent* event) override
    {
        QMdiSubWindow::childEvent(event);
        // The window was destroyed (its own closing or an unload): its frame goes with it.
        if (holdsWindow_ && event->type() == QEvent::ChildRemoved && !widget()) {
            holdsWindow_ = false;
            hide();
            deleteLater();
        }
    }

    void hideEvent(QHideEvent* event) override
    {
        QMdiSubWindow::hideEvent(event);
        // A hidden window is no longer the active one: the one active before it takes over.
        QMdiArea* area = mdiArea();
        if (!area || (area->currentSubWindow() && area->currentSubWindow() != this))
            return;
        const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = history.rbegin(); it != history.rend(); ++it) {
            if (*it != this && (*it)->isVisible()) {
                area->setActiveSubWindow(*it);
                return;
            }
        }
        area->setActiveSubWindow(nullptr);
    }

private:
    bool holdsWindow_ = false;
};

} // namespace

WorkingWindowFrame::WorkingWindowFrame(QMdiArea* area, QMenuBar* menuBar)
    : QObject(area), area_(area), menuBar_(menuBar), mainMenus_(menuBar->actions())
{
    connect(area_, &QMdiArea::subWindowActivated, this, [this] { showMenusOfActiveWindow(); });
}

QMdiSubWindow* WorkingWindowFrame::adopt(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()); sub && sub->mdiArea() == area_)
        return sub;
    auto* sub = new WorkingSubWindow(window);
    area_->addSubWindow(sub);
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
