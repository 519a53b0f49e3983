/*
 * Lets the user drag an outline while the panel itself stays put. The press stores the grab point
 * and shows the outline, moves shift only the outline, and the release hides it and emits the drop
 * point. Nothing here moves the panel; that is left to whoever receives dropped.
 */
#include "diagram3d/FloatingPanel.h"

#include "common/ScreenFit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRubberBand>
#include <QVBoxLayout>

FloatingPanel::FloatingPanel(const QString& caption, QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    setCursor(Qt::SizeAllCursor);
    body_ = new QVBoxLayout(this);
    body_->setContentsMargins(ScaledPixels(6, this), ScaledPixels(8, this), ScaledPixels(6, this), ScaledPixels(6, this));
    if (!caption.isEmpty())
        setCaption(caption);
    // A child of the panel's parent, so it can leave the panel's area and uses the same
    // coordinates as geometry().
    outline_ = new QRubberBand(QRubberBand::Rectangle, parent);
}

QString FloatingPanel::caption() const
{
    return caption_ ? caption_->text() : QString();
}

void FloatingPanel::setCaption(const QString& caption)
{
    // The label is made once; later calls change only its text.
    if (!caption_) {
        caption_ = new QLabel(this);
        caption_->setAttribute(Qt::WA_TransparentForMouseEvents); // a press on it grabs the frame
        QFont bold = caption_->font();
        bold.setBold(true);
        caption_->setFont(bold);
        body_->insertWidget(0, caption_);
        body_->setContentsMargins(ScaledPixels(6, this), ScaledPixels(4, this), ScaledPixels(6, this),
                                  ScaledPixels(6, this));
    }
    caption_->setText(caption);
}

void FloatingPanel::fitContents()
{
    // The inner frames' layouts learn their new sizes from their pending layout requests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Recomputes the layout first, so that sizeHint() is not a stale size.
    body_->activate();
    resize(sizeHint());
}

void FloatingPanel::mousePressEvent(QMouseEvent* event)
{
    dragging_ = true;
    grab_ = event->position().toPoint();
    outline_->setGeometry(geometry());
    outline_->show();
    outline_->raise();
    emit dragStarted(grab_);
}

void FloatingPanel::mouseMoveEvent(QMouseEvent* event)
{
    // Subtracting the grab point keeps the outline under the pointer. With the panel at (100, 50),
    // grabbed at (10, 5) and the pointer now at (40, 25), the outline goes to (130, 70).
    if (dragging_)
        outline_->move(mapToParent(event->position().toPoint()) - grab_);
}

void FloatingPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release without a press before it reports no drop.
    if (!dragging_)
        return;
    dragging_ = false;
    outline_->hide();
    emit dropped(mapToParent(event->position().toPoint()));
}
