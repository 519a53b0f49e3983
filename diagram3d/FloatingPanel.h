// A panel that floats over the 3D chart and is dragged by its frame: a press on the frame
// (not on a control inside it) shows the panel's outline following the pointer, and the
// release reports where the pointer was let go; the window then decides where the panel goes.
#pragma once

#include <QFrame>

class QLabel;
class QRubberBand;
class QVBoxLayout;

class FloatingPanel : public QFrame {
    Q_OBJECT
public:
    // An empty caption shows no caption line.
    FloatingPanel(const QString& caption, QWidget* parent);

    // Where the controls of the panel go.
    QVBoxLayout* body() const { return body_; }
    QString caption() const;
    // Shows a caption line (a panel made without one gets it now).
    void setCaption(const QString& caption);
    // Takes the size its controls need as they stand now.
    void fitContents();

signals:
    // The frame was grabbed at this point of the panel (pixels).
    void dragStarted(QPoint grab);
    // The frame was let go with the pointer at this point of the panel's parent.
    void dropped(QPoint position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QVBoxLayout* body_ = nullptr;
    QLabel* caption_ = nullptr;
    QRubberBand* outline_ = nullptr;
    QPoint grab_;
    bool dragging_ = false;
};
