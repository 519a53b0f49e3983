// The working windows of the main program: where they stand, how they join the main
// window's frame and how the engine finds them by class name.
//
// A working window (model window, editors, result, diagram and fitting windows, ...) is a
// child window of the main window's frame while the main program runs: ShowWorkingWindow
// puts it there, places it at its remembered position, kept inside the frame, and
// registers it under its class name (Ui().isWindowLoaded, Ui().unloadWindow). Without a main
// window (the windows' own tests) it stays a top-level window. The main program connects
// these services to its frame at start-up through WorkingWindowHooks; this folder never
// includes the shell.
//
// Positions are in twips (1440 per inch; 15 per pixel at 96 dpi) and are those of the
// window's frame (title bar included).
#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <map>
#include <string>

class QMenu;
class QWidget;

// ---- Remembered window positions ----
// Each window's loading places it there and its closing stores its last rectangle back; the
// values live only while the program runs. Width and height are 0 where a window keeps its
// own size.
struct WindowPosition {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};
// Keyed by window class name; the text viewer and the 2D window keep a second position
// under the keys below.
extern std::map<std::string, WindowPosition> WindowPos;
inline constexpr const char* TextViewProjectInfoKey = "frmQTextEdit.ProjectInfo"; // TextViewMode 1
inline constexpr const char* Graph2DFromDataKey = "frmQGraph2D.Data"; // opened from editors or fitting

// Sets every position to its start value; screenWidth is the screen's width in twips.
void SetDefaultWindowPositions(int screenWidth);

// rect moved, then shrunk, so that it lies inside area (an empty area leaves it).
QRect KeptInside(QRect rect, const QRect& area);

// ---- Twips ----
// Twips and pixels at dotsPerInch logical dots per inch, rounded to the nearest.
int TwipsToPixels(int twips, double dotsPerInch);
int PixelsToTwips(int pixels, double dotsPerInch);
// The same at the logical dpi of the screen a widget is on.
int TwipsToPixels(int twips, const QWidget* widget);
int PixelsToTwips(int pixels, const QWidget* widget);

// ---- Working windows ----
// Shows window as the working window name: joins the main window's frame (once; later calls
// reuse its place there), registers it, places its frame with the top-left corner at pos
// (Left, Top) and of pos's width and height where they are not 0, else of the window's own
// size (never less than its controls need), moved and then shrunk where needed so that the
// whole frame lies inside the frame area (the screen for a window on its own; a window whose
// controls scroll shrinks to any area: common/ScreenFit.h), shows it and makes it the active
// window. A stored rectangle comes back exactly as it was stored: windows do not creep. While
// another working window fills the frame area (maximized), the window fills it too; that
// rectangle is where it goes when restored. A window that is open already is only made the
// active window, where the user left it.
void ShowWorkingWindow(const QString& name, QWidget* window, const WindowPosition& pos);
// A shown working window whose contents changed what they need: its frame grows to that
// where it is smaller, and stays inside the frame area (moved, then shrunk). The frame calls
// it; a window whose controls scroll (common/ScreenFit.h) shrinks to any area.
void FitWorkingWindow(QWidget* window);
// The area a working window keeps inside (the frame area, or the available part of the
// screen for a window on its own) and, in the same pixel coordinates, the window's frame
// (widget == window) or one of its controls.
QRect WorkingArea(const QWidget* window);
QRect RectInWorkingArea(const QWidget* window, const QWidget* widget);
// The same for rect, a rectangle in the coordinates of window or one of its controls.
QRect RectInWorkingArea(const QWidget* window, const QWidget* widget, const QRect& rect);
// Moves the frame of window to topLeft, in the coordinates of WorkingArea.
void MoveWorkingWindow(QWidget* window, const QPoint& topLeft);
// The frame rectangle of a working window in twips, as ShowWorkingWindow takes it back.
WindowPosition WorkingWindowRect(const QWidget* window);
// Stores where the window's frame stands into WindowPos[key] (its closing calls it): Left
// and Top, and Width and Height where the entry keeps a size (one of them not 0); windows
// without a size in their entry open at their own size each time.
void StoreWindowPosition(const QWidget* window, const std::string& key);
// The menus that stand in the main window's menu bar while window is the active working
// window (the 2D and 3D windows); the main window's own menus return when another window
// becomes active. A top-level window (no main window) shows them in a menu bar of its own.
void SetWorkingWindowMenus(QWidget* window, const QList<QMenu*>& menus);
// A menu-bar item without a submenu ("to Main Menu", "Coordinate range"): opening it runs the
// command and closes it at once.
QMenu* WorkingWindowCommand(const QString& name, const QString& title, QWidget* parent, std::function<void()> command);

// "to Main Menu" of a window with menus of its own: the menu-less child frmPhantom becomes
// the active window, which brings the main window's own menus back; the calling window
// stays open behind it.
void ShowMainMenus();

// A working window learns that it became the active window from a QEvent::WindowActivate,
// in the frame as well as on its own (its Form_Activate).

// Registration under a class name alone (windows that ShowWorkingWindow does not place).
void RegisterWorkingWindow(const QString& name, QWidget* window);
void UnregisterWorkingWindow(const QString& name, QWidget* window);

// What the main program provides; unset hooks leave windows top-level and unregistered.
struct WorkingWindowServices {
    // Makes window a child of the frame (reusing its place when it has one); returns the
    // widget that stands for it in the frame, or nullptr when there is no frame.
    std::function<QWidget*(QWidget* window)> adopt;
    // The frame area in the coordinates of the adopted windows' parent; an empty rectangle
    // while the frame is not on the screen (nothing is kept inside then).
    std::function<QRect()> frameArea;
    std::function<void(QWidget* window, const QList<QMenu*>& menus)> setMenus;
    std::function<void(const QString& name, QWidget* window)> registerWindow;
    std::function<void(const QString& name, QWidget* window)> unregisterWindow;
    // Activates the menu-less child that brings the main menus back (ShowMainMenus).
    std::function<void()> showMainMenus;
};
extern WorkingWindowServices WorkingWindowHooks;
