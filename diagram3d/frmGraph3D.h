// The 3D window " 3D Diagramm, <substance>": one surface of a state function of the current
// substance (the 3D request of curves/Diagram3DRequest.h), computed when the window loads and
// drawn by the surface chart Chart3D1, which the user rotates, shifts, enlarges and zooms with
// the mouse or the two scroll bars along the chart. There is at most one 3D window; it is a
// working window of the main window with menus of its own.
//
// The view: "Rotate", "Shift" and "Enlarge" choose what a left-button drag (and the scroll
// bars) do; "Zoom" arms one rubber-band zoom, after which the previous mode returns; "Reset"
// brings back the opening view. The tilt stays between 0 and 120 degrees and the view never
// rolls. A right click opens the design panel; the panels are dragged by their frames.
#pragma once

#include "diagram3d/SurfaceChart3D.h"

#include <QWidget>

class FloatingPanel;
class QAction;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

class frmGraph3D : public QWidget {
    Q_OBJECT
public:
    explicit frmGraph3D(QWidget* parent = nullptr);
    ~frmGraph3D() override;

    // Places and shows the window, sets up the chart, computes and draws the surface.
    void Form_Load();
    void Form_Resize();
    // Axis limits, grid lines, titles and grid colour from the request.
    void InitGraph3D();
    // Computes the surface anew with the current interval counts and hands it to the chart.
    void DrawSurface3D();

    void mnuHaupt_Click();
    void mnuDiagramLook_Click();
    void cmdCloseTab_Click();
    void cmd3DHelp_Click();

    // View manipulation.
    void OptionSpin_Click();
    void OptionMove_Click();
    void OptionScale_Click();
    void SetRotateActionMap();
    void ClearActionMap();
    void CenterScrollBars(bool horizontal, bool vertical);
    void cmdZoom3D_Click();
    void cmdReset_Click();
    void HScroll_Scroll();
    void HScroll_Change();
    void VScroll_Scroll();
    void VScroll_Change();
    void Chart3D1_Event20(double& elevation, double& roll);
    void Chart3D1_MouseDown(Qt::MouseButton button);
    void Chart3D1_MouseUp();
    // A floating panel dropped on the chart at (x, y), twips of the chart.
    void Chart3D1_DragDrop(FloatingPanel* source, int x, int y);

    SurfaceChart3D* Chart3D1 = nullptr;
    QRadioButton* OptionSpin = nullptr;  // "Rotate"
    QRadioButton* OptionMove = nullptr;  // "Shift"
    QRadioButton* OptionScale = nullptr; // "Enlarge"
    QPushButton* cmdZoom3D = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdCoord3 = nullptr;    // "Coordinates"
    QPushButton* cmd3DHelp = nullptr;    // "Hilfe"
    QScrollBar* HScroll = nullptr;       // along the chart's bottom
    QScrollBar* VScroll = nullptr;       // along its right edge
    FloatingPanel* fraTabs3 = nullptr;   // the design panel
    QTabWidget* tab3DDesign = nullptr;
    QPushButton* cmdCloseTab = nullptr;
    FloatingPanel* fraCoord3Input = nullptr; // the range input

    // Menu items by name ("mnuBild(1)", "mnuDiagramLook", "mnuHaupt", ...).
    QAction* menuItem(const QString& name) const;
    QList<QMenu*> menus() const { return menus_; }

    // Grid intervals of the surface in x and y.
    int XIntervals = 65;
    int YIntervals = 50;
    // The opening view, whole degrees.
    int ResetRotation = 0, ResetRoll = 0, ResetElevation = 0;
    // What a drag and the scroll bars do: a ChartAction code (4 rotate, 5 enlarge, 6 shift, 7 zoom).
    int MouseMode = 0;
    bool ZoomActive = false;
    int ModeBeforeZoom = 1; // 1 rotate, 2 shift, 3 enlarge
    int LastHScrollPos = 0, LastVScrollPos = 0;
    bool HScrollDragging = false, VScrollDragging = false;
    float PanelGrabX = 0, PanelGrabY = 0; // twips inside the grabbed panel

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void buildPanels();
    void setUpChart(int screenWidth);
    void installDragMap(int action);
    void fitScrollBars();
    void scrollBarScroll(QScrollBar* bar);
    void scrollBarChange(QScrollBar* bar);
    QRadioButton* modeButton(int mode) const;

    QWidget* body_ = nullptr;
    QList<QMenu*> menus_;
    QPushButton* cancelButton_ = nullptr; // pressed by Escape while it is visible
};

// Shows the 3D window for the request as it stands (loading it); an open one is brought forward.
frmGraph3D& ShowGraph3D();
frmGraph3D* LoadedGraph3D();
