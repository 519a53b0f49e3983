/*
 * Shows the surface chart and lets mouse and keys change its view. An event is reduced to a
 * message, a state and a key, runMapped looks these up in the action map, and callAction carries
 * out the action found. View changes go through settings(), which schedules a repaint, and
 * paintEvent then renders into picture_ and copies that to the screen. A drag needs Begin before
 * Rotate, Enlarge or Shift, and a zoom needs ZoomBegin before ZoomFinish; without them these
 * actions leave the view alone.
 */
#include "diagram3d/SurfaceChart3D.h"

#include "diagram3d/SurfaceChartPainter.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Applies to the width and the height separately, so a click or a thin sliver does not zoom.
constexpr int SmallestZoomRectangle = 3; // pixels; a smaller rectangle zooms nothing

// The Windows MK_ flags of the buttons and modifiers an event holds.
int ButtonState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // The flags add up: the left button with Shift gives 5.
    int state = 0;
    if (buttons & Qt::LeftButton)
        state |= 1;
    if (buttons & Qt::RightButton)
        state |= 2;
    if (modifiers & Qt::ShiftModifier)
        state |= 4;
    if (modifiers & Qt::ControlModifier)
        state |= 8;
    if (buttons & Qt::MiddleButton)
        state |= 16;
    return state;
}

} // namespace

SurfaceChart3D::SurfaceChart3D(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    // Qt no longer clears the background, so paintEvent has to cover the widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

SurfaceChart3DSettings& SurfaceChart3D::settings()
{
    // Asking before the caller has written is fine, since update() only queues the repaint. A
    // caller that keeps the reference and writes after that repaint must call settings() again.
    changed();
    return settings_;
}

void SurfaceChart3D::changed()
{
    if (!batchUpdate_)
        update();
}

void SurfaceChart3D::setBatchUpdate(bool on)
{
    if (on) {
        batchUpdate_ = true;
    } else if (batchUpdate_) {
        // Cleared first, as changed() asks for nothing while the switch is on.
        batchUpdate_ = false;
        changed();
    }
}

AxisRange SurfaceChart3D::axisRange(int axis) const
{
    // Worked out from the current settings, which during a batch may be ahead of the picture on
    // screen.
    return SurfaceChartPainter(settings_).axisRange(axis);
}

QPointF SurfaceChart3D::projectData(double x, double y, double z) const
{
    return SurfaceChartPainter(settings_).projectData(x, y, z);
}

QImage SurfaceChart3D::image() const
{
    // Painted afresh at one image pixel per chart pixel, without touching picture_ or drawCount_,
    // and without the zoom rectangle.
    QImage picture(size(), QImage::Format_RGB32);
    QPainter painter(&picture);
    SurfaceChartPainter(settings_).paint(painter, size());
    return picture;
}

void SurfaceChart3D::paintEvent(QPaintEvent*)
{
    // While a batch of changes is under way the last complete picture stands.
    if (!batchUpdate_) {
        const qreal ratio = devicePixelRatioF();
        // Rendered in device pixels: a chart 500 wide at ratio 2 gets an image 1000 wide. Setting
        // the ratio on the image lets the painter go on working in chart pixels.
        picture_ = QImage(size() * ratio, QImage::Format_RGB32);
        picture_.setDevicePixelRatio(ratio);
        QPainter painter(&picture_);
        SurfaceChartPainter(settings_).paint(painter, size());
        ++drawCount_;
    }
    QPainter painter(this);
    // No picture exists yet when a batch began before the first paint.
    if (picture_.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(0, 0, picture_);
    // Drawn on the widget and not into picture_, so the rectangle vanishes with the next repaint
    // after zooming_ is cleared.
    if (zooming_) {
        painter.setPen(QPen(Qt::black, 0, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(zoomStart_, zoomEnd_).normalized());
    }
}

bool SurfaceChart3D::runMapped(int message, int state, int key, QPoint position)
{
    for (const MouseActionEntry& entry : actionMap_)
        if (entry.message == message && (entry.state & state) == entry.state && entry.key == key) {
            callAction(entry.action, position.x(), position.y());
            return true;
        }
    return false;
}

void SurfaceChart3D::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint at = event->position().toPoint();
    // Remembered for keyPressEvent, because key events do not report mouse buttons.
    leftHeld_ = leftHeld_ || event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton)
        runMapped(MouseMessage::LeftButtonDown, ButtonState(event->buttons(), event->modifiers()), 0, at);
    // Sent after the mapped action, so listeners find its effect already in the settings.
    emit mouseDown(event->button(), at);
}

void SurfaceChart3D::mouseMoveEvent(QMouseEvent* event)
{
    runMapped(MouseMessage::MouseMove, ButtonState(event->buttons(), event->modifiers()), 0,
              event->position().toPoint());
}

void SurfaceChart3D::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    leftHeld_ = leftHeld_ && event->button() != Qt::LeftButton;
    // At a release buttons() no longer includes the released button, so an entry for this message
    // that demands the left-button flag does not match.
    if (event->button() == Qt::LeftButton)
        runMapped(MouseMessage::LeftButtonUp, ButtonState(event->buttons(), event->modifiers()), 0, at);
    emit mouseUp(event->button(), at);
}

void SurfaceChart3D::keyPressEvent(QKeyEvent* event)
{
    const int state = ButtonState(leftHeld_ ? Qt::LeftButton : Qt::NoButton, event->modifiers());
    const QPoint at = mapFromGlobal(QCursor::pos());
    if (event->key() == Qt::Key_Escape && runMapped(MouseMessage::KeyDown, state, EscapeKey, at))
        return;
    // Keys without a matching entry take Qt's default course, which passes them on to the parent
    // widget.
    QWidget::keyPressEvent(event);
}

bool SurfaceChart3D::callAction(int code, int x, int y)
{
    using namespace ChartAction;
    const QPoint at(x, y);
    switch (code) {
    case Begin:
        modifying_ = true;
        start_ = at;
        // The view kept here is both the base of every drag step and what Cancel restores.
        startView_ = settings_.view;
        return true;
    case End:
        modifying_ = false;
        return true;
    case Cancel:
        if (modifying_)
            settings().view = startView_;
        modifying_ = false;
        return true;
    case Rotate:
    case Enlarge:
    case Shift:
        if (modifying_)
            modify(code, at);
        return true;
    case ZoomBegin:
        zooming_ = true;
        zoomStart_ = zoomEnd_ = at;
        // Calls update() directly, so the rectangle follows the mouse even during a batch.
        update();
        return true;
    case ZoomFollow:
        zoomEnd_ = at;
        update();
        return true;
    case ZoomFinish:
        // Uses the point of this call, not the last ZoomFollow; normalized() allows a drag in any
        // direction.
        if (zooming_)
            zoomInto(QRectF(QPointF(zoomStart_), QPointF(at)).normalized());
        zooming_ = false;
        update();
        return true;
    case ZoomCancel:
        zooming_ = false;
        update();
        return true;
    case Reset: {
        // The angles keep their values; only scale and shift go back.
        View3D& view = settings().view;
        view.scale = 1;
        view.shiftX = view.shiftY = 0;
        return true;
    }
    default:
        return false;
    }
}

void SurfaceChart3D::modify(int action, QPoint position)
{
    // Each step starts from startView_ with the whole drag so far, so steps do not accumulate and
    // dragging back to the start restores the view.
    const QPoint drag = position - start_;
    View3D view = startView_;
    if (action == ChartAction::Rotate) {
        view.rotation += drag.x() * DegreesPerPixel;
        view.elevation += drag.y() * DegreesPerPixel;
        // Runs before the view is stored, so the values it corrects are the ones drawn.
        if (viewChanging)
            viewChanging(view.elevation, view.roll);
    } else if (action == ChartAction::Enlarge) {
        // Upward drags have negative y: 100 pixels up gives exp2(1), twice the scale, and 100 down
        // gives half.
        view.scale = std::clamp(view.scale * std::exp2(-drag.y() / PixelsPerDoubling), SmallestScale, LargestScale);
    } else {
        view.shiftX += drag.x();
        view.shiftY += drag.y();
    }
    settings().view = view;
}

void SurfaceChart3D::zoomInto(const QRectF& rect)
{
    if (rect.width() < SmallestZoomRectangle || rect.height() < SmallestZoomRectangle)
        return;
    View3D& view = settings().view;
    const QRectF area = settings_.chartArea.rect;
    // The smaller ratio keeps the whole rectangle in view.
    const double factor = std::min(area.width() / rect.width(), area.height() / rect.height());
    const double scale = std::clamp(view.scale * factor, SmallestScale, LargestScale);
    // Differs from factor when the scale meets its limit. It must be taken before view.scale is
    // overwritten, as view refers to the stored settings.
    const double applied = scale / view.scale;
    // The rectangle's centre moves to the centre of the chart area.
    const QPointF offset = rect.center() - area.center() - QPointF(view.shiftX, view.shiftY);
    view.scale = scale;
    // From scale 1 without shift, in an area of 500 x 300 at the origin, a rectangle of 100 x 60
    // centred at (350, 180) has factor 5 and offset (100, 30), so the shift becomes (-500, -150).
    view.shiftX = -applied * offset.x();
    view.shiftY = -applied * offset.y();
}
