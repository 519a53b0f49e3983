#include "common/PageScrollArea.h"

#include <QApplication>
#include <QFocusEvent>
#include <QStyle>

PageScrollArea::PageScrollArea(QWidget* page, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(page);
    // The keys belong to the page's controls: a window opening would give them to the area.
    setFocusPolicy(Qt::NoFocus);
    // The focus arrives at a control of the page as a FocusIn event with its reason.
    qApp->installEventFilter(this);
}

QSize PageScrollArea::sizeHint() const
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return widget()->sizeHint() + QSize(bar, 0);
}

bool PageScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // Scrolled on the press of a click, the page would take the control away from under the
    // pointer before the release: the click would be lost. Tab, Enter and the program's own
    // focus changes bring the control into view.
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
        auto* control = qobject_cast<QWidget*>(watched);
        if (control && widget() && widget()->isAncestorOf(control))
            ensureWidgetVisible(control);
    }
    return QScrollArea::eventFilter(watched, event);
}
