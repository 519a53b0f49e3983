/*
 * Finds a visible window that stays on top and uses it twice: as the parent of a new dialog and as
 * the reason to keep that dialog on top as well. The colour and font choosers take the parent at
 * construction, set the flag before exec() shows the dialog, and write the caller's value only
 * after it was accepted.
 */
#include "common/DialogsOnTop.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QWidget>

namespace {

// A window of ours that the window manager keeps above the ordinary ones; pop-up menus and
// tool tips come and go with the mouse and do not count.
bool KeptOnTop(const QWidget* w)
{
    const Qt::WindowType type = w->windowType();
    return w->isWindow() && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
           && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

} // namespace

QWidget* WindowKeptOnTop()
{
    if (QWidget* active = QApplication::activeWindow(); active && KeptOnTop(active))
        return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (KeptOnTop(w))
            return w;
    return nullptr;
}

QWidget* DialogOwner(QWidget* preferred)
{
    // preferred may be a control inside a window, so its window is tested, but preferred itself is
    // returned.
    if (preferred && KeptOnTop(preferred->window()))
        return preferred;
    QWidget* onTop = WindowKeptOnTop();
    return onTop ? onTop : preferred;
}

void KeepAboveWindowsOnTop(QWidget* dialog)
{
    // Qt hides a visible widget when its window flags change, so this has to come before the
    // dialog is shown.
    if (WindowKeptOnTop())
        dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
}

bool ChooseColor(QWidget* parent, QColor& colour)
{
    QColorDialog dialog(colour, DialogOwner(parent));
    KeepAboveWindowsOnTop(&dialog);
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return false;
    colour = dialog.selectedColor();
    return true;
}

bool ChooseFont(QWidget* parent, QFont& font)
{
    QFontDialog dialog(font, DialogOwner(parent));
    KeepAboveWindowsOnTop(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    font = dialog.selectedFont();
    return true;
}
