#include "diagram3d/FloatingPanel.h"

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
    body_->setContentsMargins(6, caption.isEmpty() ? 8 : 4, 6, 6);
    if (!caption.isEmpty()) {
        auto* title = new QLabel(caption, this);
        title->setAttribute(Qt::WA_TransparentForMouseEvents); // a press on it grabs the frame
        body_->addWidget(title);
    }
    outline_ = new QRubberBand(QRubberBand::Rectangle, parent);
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
    if (dragging_)
        outline_->move(mapToParent(event->position().toPoint()) - grab_);
}

void FloatingPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    dragging_ = false;
    outline_->hide();
    emit dropped(mapToParent(event->position().toPoint()));
}
