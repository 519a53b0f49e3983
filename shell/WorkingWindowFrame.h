// The main window's frame of working windows (the services behind common/WindowPlacement.h):
// each working window stands in a subwindow of the MDI area, made when the window first
// joins and gone with it; closing the subwindow closes the window (its own closing runs);
// hiding the window hides its subwindow; a subwindow that fills the area keeps its title bar
// (its buttons stay out of the menu bar). The menu bar shows the menus of the active working
// window when it has menus of its own and the main window's menus otherwise; frmPhantom is
// the menu-less child whose activation brings the main menus back.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <map>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QStyle;
class QWidget;

class WorkingWindowFrame : public QObject {
    Q_OBJECT
public:
    // menuBar holds the main window's own menus when the frame is made.
    WorkingWindowFrame(QMdiArea* area, QMenuBar* menuBar);

    // The subwindow that holds window, made on its first call.
    QMdiSubWindow* adopt(QWidget* window);
    // The area the subwindows must lie in (viewport coordinates); empty while the main
    // window is not shown.
    QRect area() const;
    // The menus window puts into the menu bar while it is active (none: the main menus).
    void setMenus(QWidget* window, const QList<QMenu*>& menus);
    // Shows frmPhantom (made when there is none) and makes it the active window.
    void showMainMenus();
    // The subwindows on the screen, in the order they were opened.
    QList<QMdiSubWindow*> openWindows() const;
    // The main window is going: the windows destroyed with it change no menus, as the area
    // and the menu bar are half gone by then.
    void closeDown() { closingDown_ = true; }

private:
    void showMenusOfActiveWindow();

    QMdiArea* area_;
    QMenuBar* menuBar_;
    QList<QAction*> mainMenus_;
    QStyle* subWindowStyle_; // of every subwindow
    std::map<const QWidget*, QList<QPointer<QMenu>>> windowMenus_;
    QPointer<QWidget> phantom_;
    bool closingDown_ = false;
};
