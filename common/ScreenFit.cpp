#include "common/ScreenFit.h"

#include "common/PageScrollArea.h"
#include "common/TitleBarWidth.h"
#include "common/WindowPlacement.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QVariant>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString ScrollingContentsName = QStringLiteral("scrollingContents");

// The controls of a window, scrolled where the window is smaller than they need. It asks for
// their whole size, and passes each change of what they need on to the window, which may
// then grow.
class ContentsScrollArea : public PageScrollArea {
public:
    explicit ContentsScrollArea(QWidget* window) : PageScrollArea(new QWidget, window)
    {
        setObjectName(ScrollingContentsName);
        widget()->setObjectName(QStringLiteral("scrolledControls"));
    }
    QSize contentsMinimum() const
    {
        QSize minimum = widget()->minimumSizeHint().expandedTo(widget()->minimumSize());
        // Texts that wrap: the height they take at the width the controls have without a
        // vertical scroll bar (before the window first shows, at the width they ask for).
        if (widget()->hasHeightForWidth()) {
            const int across = std::max(isVisible() ? width() : widget()->sizeHint().width(), minimum.width());
            minimum.setHeight(std::max(minimum.height(), widget()->heightForWidth(across)));
        }
        return minimum;
    }
    QSize sizeHint() const override { return widget()->sizeHint().expandedTo(contentsMinimum()); }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::event(event);
    }
};

ContentsScrollArea* ScrollAreaOf(const QWidget* window)
{
    return window->findChild<ContentsScrollArea*>(ScrollingContentsName, Qt::FindDirectChildrenOnly);
}

// Moves, then shrinks, a window of its own into the available part of its screen; it is at
// least as wide as its title, where the screen has the room.
class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(Name);
        window->installEventFilter(this);
    }
    static constexpr const char* Name = "screenKeeper";

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object != window_)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            growToContents();
            widenForTitle();
            keepInside();
            if (!framed())
                placedFrame_ = window_->pos();
            break;
        case QEvent::WindowTitleChange:
            widenForTitle();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            framePlaced();
            keepInside();
            break;
        case QEvent::WindowActivate:
            framePlaced();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool framed() const { return window_->frameGeometry().top() < window_->geometry().top(); }

    void widenForTitle()
    {
        const int decoration = window_->frameGeometry().width() - window_->width();
        const int missing = TitleBarWidth(window_) - decoration - window_->width();
        if (missing > 0)
            window_->resize(window_->width() + missing, window_->height());
    }

    // Showing a window sizes it to at most two thirds of the screen: one whose controls scroll
    // takes all they need, where the screen has the room.
    void growToContents()
    {
        if (ScrollAreaOf(window_))
            window_->resize(window_->size().expandedTo(window_->sizeHint()));
    }

    // A window manager may put the inside of a new window where its frame was placed, the
    // title bar above it (over the main window's toolbar) and the border left of it: once the
    // frame is known, at the first move, resize or activation, it goes back to its place. The
    // frame may come without the inside moving (no Move event): then its activation tells.
    void framePlaced()
    {
        if (!placedFrame_ || !framed())
            return;
        const QPoint placed = *placedFrame_;
        placedFrame_.reset();
        if (window_->pos() != placed)
            window_->move(placed);
    }

    void keepInside()
    {
        const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
        if (!screen || !window_->isVisible())
            return;
        // Before the window manager has framed the window, its title bar is still to come.
        QRect frame = window_->frameGeometry();
        if (!framed())
            frame.setHeight(frame.height() + window_->style()->pixelMetric(QStyle::PM_TitleBarHeight));
        const QRect kept = KeptInside(window_, frame, screen->availableGeometry());
        if (kept == frame)
            return;
        const QSize decoration = frame.size() - window_->size();
        window_->move(kept.topLeft()); // a window's position is that of its frame
        window_->resize(kept.size() - decoration);
    }

    std::optional<QPoint> placedFrame_;
    QWidget* window_;
};

} // namespace

QWidget* ScrollingContents(QWidget* window)
{
    const QList<QWidget*> placed = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    auto* scrolling = new ContentsScrollArea(window);
    QWidget* contents = scrolling->widget();
    for (QWidget* control : placed) {
        if (control->isWindow())
            continue;
        const bool shown = !control->isHidden();
        control->setParent(contents); // keeps its place, but hides it
        control->setVisible(shown);
    }
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrolling);
    return contents;
}

void ScrollWholeWindow(QWidget* window, QWidget* content)
{
    auto* layout = new QVBoxLayout(ScrollingContents(window));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

QSize ContentsMinimum(const QWidget* window)
{
    if (const ContentsScrollArea* scrolling = ScrollAreaOf(window))
        return scrolling->contentsMinimum();
    return window->minimumSizeHint().expandedTo(window->minimumSize());
}

QSize ContentsGrowth(QWidget* window)
{
    const char* const lastSeen = "contentsMinimumSeen";
    const QSize minimum = ContentsMinimum(window);
    const QVariant before = window->property(lastSeen);
    window->setProperty(lastSeen, minimum);
    const QSize missing = (minimum - window->size()).expandedTo(QSize(0, 0));
    if (!ScrollAreaOf(window) || !before.isValid())
        return missing;
    return missing.boundedTo((minimum - before.toSize()).expandedTo(QSize(0, 0)));
}

void SetContentsSize(QWidget* window, const QSize& size)
{
    ContentsScrollArea* scrolling = ScrollAreaOf(window);
    if (!scrolling) {
        window->setFixedSize(size);
        return;
    }
    scrolling->widget()->setFixedSize(size);
    window->resize(size);
}

QRect KeptInside(const QWidget* window, QRect frame, const QRect& area)
{
    if (area.isEmpty())
        return frame;
    if (const ContentsScrollArea* scrolling = ScrollAreaOf(window)) {
        const int bar = scrolling->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrolling);
        const QSize before = frame.size();
        if (before.height() > area.height())
            frame.setWidth(before.width() + bar);
        if (before.width() > area.width())
            frame.setHeight(before.height() + bar);
    }
    return KeptInside(frame, area);
}

std::optional<QRect> NearestFreePlace(const QSize& size, const QPoint& wanted, const QRect& area,
                                      const QList<QRect>& avoid)
{
    // The nearest free place touches the area's edges or those of a rectangle to avoid, or
    // it is the wanted place itself: only those lefts and tops need trying.
    QList<int> lefts{wanted.x(), area.left(), area.right() + 1 - size.width()};
    QList<int> tops{wanted.y(), area.top(), area.bottom() + 1 - size.height()};
    for (const QRect& covered : avoid) {
        lefts << covered.left() - size.width() << covered.right() + 1;
        tops << covered.top() - size.height() << covered.bottom() + 1;
    }
    std::optional<QRect> nearest;
    qint64 nearestDistance = 0;
    for (int left : lefts) {
        for (int top : tops) {
            const QRect place(QPoint(left, top), size);
            if (!area.contains(place) ||
                std::any_of(avoid.begin(), avoid.end(), [&](const QRect& covered) { return covered.intersects(place); }))
                continue;
            const qint64 dx = left - wanted.x(), dy = top - wanted.y();
            if (!nearest || dx * dx + dy * dy < nearestDistance) {
                nearest = place;
                nearestDistance = dx * dx + dy * dy;
            }
        }
    }
    return nearest;
}

void KeepOnScreen(QWidget* window)
{
    if (!window->findChild<QObject*>(QString::fromLatin1(ScreenKeeper::Name), Qt::FindDirectChildrenOnly))
        new ScreenKeeper(window);
}

int ScaledPixels(int pixels, const QWidget* widget)
{
    constexpr int TwipsPerPixelAt96Dpi = 15;
    return TwipsToPixels(pixels * TwipsPerPixelAt96Dpi, widget);
}

int ValueBoxWidth(const QLineEdit* box, const QString& longestText)
{
    // QLineEdit keeps two pixels free on each side of its text, inside the frame and margins.
    constexpr int InnerMargins = 4;
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    const QMargins margins = box->textMargins() + box->contentsMargins();
    return box->fontMetrics().horizontalAdvance(longestText) + 2 * frame + margins.left() + margins.right() +
           InnerMargins + 1;
}

void FitValueBox(QLineEdit* box, const QString& longestText)
{
    box->setMinimumWidth(ValueBoxWidth(box, longestText));
}

void FitListBox(QComboBox* list, const QStringList& entries)
{
    int widest = 0;
    for (const QString& entry : entries)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(entry));
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.frame = list->hasFrame();
    const QSize text(widest, list->fontMetrics().height());
    list->setMinimumWidth(list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, list).width());
}

void FitBoxesToTheirTexts(QWidget* container)
{
    for (QLineEdit* box : container->findChildren<QLineEdit*>()) {
        if (qobject_cast<QAbstractSpinBox*>(box->parentWidget()) || qobject_cast<QComboBox*>(box->parentWidget()))
            continue;
        const int before = box->minimumWidth();
        FitValueBox(box, box->text());
        if (!box->hasFocus())
            box->setCursorPosition(0);
        // The layouts up to container learn the new width now, not after the next events.
        if (box->minimumWidth() != before)
            for (QWidget* widget = box; widget && widget != container; widget = widget->parentWidget())
                widget->updateGeometry();
    }
}
