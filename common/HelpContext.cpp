/*
 * Keeps help topics as a dynamic property of widgets and looks them up through the parents.
 */
#include "common/HelpContext.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* HelpContextProperty = "helpContext";

} // namespace

void SetHelpContext(QWidget* widget, int context)
{
    widget->setProperty(HelpContextProperty, context);
}

int HelpContextOf(const QWidget* widget)
{
    // A property that was never set reads as 0, so the climb goes on; it ends after the window
    // itself.
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (const int context = w->property(HelpContextProperty).toInt(); context > 0)
            return context;
    return 0;
}
