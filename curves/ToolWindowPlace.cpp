/*
 * Converts between a dialog's place on the screen in pixels and the twips offset kept in
 * WindowPos; both directions measure from the main window's central widget, so a remembered place
 * follows the main window when that moves.
 */
#include "curves/ToolWindowPlace.h"

#include "common/ScreenFit.h"
#include "common/WindowPlacement.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

namespace {

// The top left of the main window's working area on the screen.
QPoint WorkingAreaOrigin()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<QMainWindow*>(top);
        if (main && main->isVisible() && main->centralWidget())
            return main->centralWidget()->mapToGlobal(QPoint(0, 0));
    }
    // Without a visible main window, offsets count from the global origin (0, 0).
    return {};
}

} // namespace

void PlaceToolWindow(QWidget* dialog, const char* name)
{
    KeepOnScreen(dialog);
    const WindowPosition& at = WindowPos[name];
    dialog->adjustSize();
    dialog->move(WorkingAreaOrigin() + QPoint(TwipsToPixels(at.Left, dialog), TwipsToPixels(at.Top, dialog)));
}

void RememberToolWindowPosition(const QWidget* dialog, const char* name)
{
    const QPoint at = dialog->pos() - WorkingAreaOrigin();
    WindowPosition& remembered = WindowPos[name];
    remembered.Left = PixelsToTwips(at.x(), dialog);
    remembered.Top = PixelsToTwips(at.y(), dialog);
}
