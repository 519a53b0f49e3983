// The 3D surface chart: a widget that draws its SurfaceChart3DSettings (SurfaceChartPainter)
// and changes the view as its mouse action map says.
//
// Changing the settings: settings() hands them out for change and asks for a redraw once
// control returns to the event loop; every redraw paints the settings as they are then.
// While the batch-update switch is on, the chart keeps showing its last picture until the
// switch goes off (switching it on again while it is on changes nothing; the first off
// redraws once).
//
// Mouse: a left-button press, a move with the left button held, the release and Escape
// with the button held run the actions their map entries name (ChartActions.h);
// callAction runs an action at a point without the mouse. mouseDown and mouseUp report
// every button; while a view is rotated, viewChanging may correct the proposed elevation
// and roll before the chart takes them.
#pragma once

#include "diagram3d/ChartActions.h"
#include "diagram3d/SurfaceChart3DSettings.h"

#include <QImage>
#include <QWidget>

#include <functional>

class SurfaceChart3D : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceChart3D(QWidget* parent = nullptr);

    const SurfaceChart3DSettings& settings() const { return settings_; }
    SurfaceChart3DSettings& settings();

    void setBatchUpdate(bool on);
    bool batchUpdate() const { return batchUpdate_; }
    // How often the chart has been drawn anew (each redraw paints the whole chart once).
    int drawCount() const { return drawCount_; }

    // The range an axis spans as drawn (limits, or the data where a flag is automatic).
    AxisRange axisRange(int axis) const;
    // Where a point of the data appears, in chart pixels.
    QPointF projectData(double x, double y, double z) const;
    // The chart as an image of its size.
    QImage image() const;

    void clearActionMap() { actionMap_.clear(); }
    void addAction(const MouseActionEntry& entry) { actionMap_.push_back(entry); }
    const std::vector<MouseActionEntry>& actionMap() const { return actionMap_; }
    // Runs an action code at (x, y) in chart pixels; false for an unknown code.
    bool callAction(int code, int x, int y);

    std::function<void(double& elevation, double& roll)> viewChanging;

    // Degrees of rotation or elevation per pixel of a drag, and the drag that doubles the scale.
    static constexpr double DegreesPerPixel = 1;
    static constexpr double PixelsPerDoubling = 100;
    // The view's scale stays within these.
    static constexpr double SmallestScale = 0.05, LargestScale = 50;

signals:
    void mouseDown(Qt::MouseButton button, QPoint position);
    void mouseUp(Qt::MouseButton button, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void changed();
    bool runMapped(int message, int state, int key, QPoint position);
    void modify(int action, QPoint position);
    void zoomInto(const QRectF& rect);

    SurfaceChart3DSettings settings_;
    bool batchUpdate_ = false;
    QImage picture_;
    int drawCount_ = 0;

    std::vector<MouseActionEntry> actionMap_;
    bool leftHeld_ = false;
    bool modifying_ = false;
    QPoint start_;
    View3D startView_;
    bool zooming_ = false;
    QPoint zoomStart_, zoomEnd_;
};
