#include "mixture_tool/ToolPage.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace Bench9 {

namespace {

// The scroll area of a tool window: it asks for its page's whole size.
class ToolPageArea : public QScrollArea {
public:
    explicit ToolPageArea(QWidget* window) : QScrollArea(window)
    {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus); // the keys stay with the window's controls
        setWidget(new QWidget);
        // The control that gets the focus (Enter moves it on) scrolls into view.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && widget()->isAncestorOf(now))
                ensureWidgetVisible(now);
        });
    }
    QSize sizeHint() const override { return widget()->size(); }
};

int scrollBarExtent(const QWidget* widget)
{
    return widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, widget);
}

// rect moved, then shrunk, so that it lies inside area.
QRect keptInside(QRect rect, const QRect& area)
{
    rect.setWidth(std::min(rect.width(), area.width()));
    rect.setHeight(std::min(rect.height(), area.height()));
    rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() + 1 - rect.width()));
    rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() + 1 - rect.height()));
    return rect;
}

// The area a tool window's frame must lie in; empty before the main window is on the screen.
QRect areaOf(const QMdiSubWindow* frame)
{
    const QMdiArea* mdiArea = frame->mdiArea();
    return mdiArea && mdiArea->isVisible() ? mdiArea->viewport()->rect() : QRect();
}

} // namespace

QWidget* AddToolPage(QWidget* window)
{
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* area = new ToolPageArea(window);
    layout->addWidget(area);
    return area->widget();
}

void SetPageSize(QWidget* window, QSize size)
{
    auto* area = window->findChild<ToolPageArea*>(QString(), Qt::FindDirectChildrenOnly);
    area->widget()->setFixedSize(size);
    area->updateGeometry(); // the window's layout asks for the new size, not the one it kept
    // No larger than the page, with the room of the scroll bars of a lower or narrower area.
    const int bar = scrollBarExtent(window);
    window->setMaximumSize(size + QSize(bar, bar));
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        frame->adjustSize();
        KeepInsideArea(frame);
    } else {
        window->resize(size);
    }
}

void ShowInPage(QWidget* control)
{
    for (QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* area = dynamic_cast<ToolPageArea*>(parent)) {
            area->ensureWidgetVisible(control);
            return;
        }
}

QSize WantedFrameSize(const QMdiSubWindow* frame)
{
    QSize size = frame->sizeHint();
    if (size.height() > areaOf(frame).height() && !areaOf(frame).isEmpty())
        size.rwidth() += scrollBarExtent(frame); // the page scrolls up and down
    return size;
}

void KeepInsideArea(QMdiSubWindow* frame)
{
    const QRect area = areaOf(frame);
    if (area.isEmpty() || frame->isMaximized() || frame->isMinimized())
        return;
    frame->setGeometry(keptInside(QRect(frame->pos(), WantedFrameSize(frame)), area));
}

int DecorationHeight(const QWidget* window)
{
    const int reported = window->frameGeometry().height() - window->height();
    if (reported > 0)
        return reported;
    // About a title bar of the window's font and two borders.
    return 2 * window->fontMetrics().height() + 2 * window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

void KeepOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QSize decoration(window->frameGeometry().width() - window->width(), DecorationHeight(window));
    const QRect frame = keptInside(QRect(window->pos(), window->size() + decoration), free);
    window->resize(frame.size() - decoration);
    window->move(frame.topLeft());
}

} // namespace Bench9
