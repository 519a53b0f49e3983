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
//
// Panels over the chart: the design panel (surface style, projection, contour sections,
// frames, grid lines, the chart area, mesh lines and grid resolution), the range input, the
// text panel (header, additional text, axis titles) and the output panel (clipboard, image
// file, printer). The menus add and remove the critical-point label, the contour sections
// and their projection, and save and load the chart's design (.oc3). Every control acts on
// the chart at once; the grid resolution waits for "Draw new".
#pragma once

#include "diagram3d/SurfaceChart3D.h"

#include <QWidget>

#include <array>

class FloatingPanel;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;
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

    // Surface style and grid lines (design panel).
    void chkZoned_Click();
    void chkContoured_Click();
    void chkShaded_Click();
    void chkTransparent_Click();
    void chkSolid_Click();
    void chkXMesh_Click();
    void chkYMesh_Click();
    void chkIsothermenHalbe_Click();
    void chkIsochorenHalbe_Click();
    void gridBox_Click(QCheckBox* box);
    void cmdVFarbe_Click();
    void cmdHFarbe_Click();

    // Projection, frames, chart area, grid colour and pattern, resolution (design panel).
    void chkCeilingCont_Click();
    void chkCeilingZon_Click();
    void chk2Dprojection_Click();
    void chkFrame_Click();
    void chkCubeFrame_Click();
    void scrHLChartArea_Change();
    void scrVOChartArea_Change();
    void scrHChartArea_Change();
    void scrVChartArea_Change();
    void cmdGitterFarbe_Click();
    void opt2Gitter_Click(int index);
    void UpDown1_IsoV_Change();
    void UpDown1_IsoT_Change();
    void UpDown1_IsoZ_Change();
    void cmdNewDraw_Click();
    void mnuIXIY_Click();

    // Range input.
    void cmdCoord3_Click();
    void cmdCoord3_OK_Click();
    void cmdCoord3_Esc_Click();

    // Added elements.
    void mnuAddCritPoint_Click();
    void mnuAddIsobars_Click();
    void mnuAddProjection_Click();
    void mnuAddFooter_Click();
    void mnuDelCritPoint_Click();
    void mnuDelIsobars_Click();
    void mnuDelProjection_Click();
    void mnuCoord3_Click();

    // Texts: 1 header, 2 additional text (footer), 3 to 5 the titles of the x, y and z axes.
    void mnuTextDesign_Click(int index);
    void schrift_Change();
    void cmdFont_Click();
    void cmdSchriftVFarbe_Click();
    void cmdSchriftHFarbe_Click();
    void chkTextFrame_Click();
    void HScroll1_Change();
    void VScroll1_Change();
    void cmdSchriftFertig_Click();

    // Output: 1 clipboard, 2 image file, 3 printer; design files.
    void mnuBild_Click(int index);
    void cmbGraphFormat_Click();
    void optSM_Click(int index);
    void cmdPrint_Click();
    void cmdPrint_Esc_Click();
    void mnuSaveOC3_Click();
    void mnuLoadOC3_Click();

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

    // Design panel, tab 0 " Area of Function".
    QCheckBox* chkShaded = nullptr;      // "Shadowing"
    QCheckBox* chkTransparent = nullptr; // "transparent"
    QCheckBox* chkSolid = nullptr;       // "3D-Body"
    QPushButton* cmdVFarbe = nullptr;    // "Forecolor"
    QPushButton* cmdHFarbe = nullptr;    // "Backcolor"
    // Tab 1 "Projection".
    QCheckBox* chkCeilingCont = nullptr;  // "Show Projection Lines"
    QCheckBox* chkCeilingZon = nullptr;   // "Show Color Zones"
    QCheckBox* chk2Dprojection = nullptr; // "2D View"
    // Tab 2 "T-v Isobars".
    QCheckBox* chkContoured = nullptr; // "Show Isobars"
    QCheckBox* chkZoned = nullptr;     // "Show Color Zones"
    QSpinBox* UpDown1_IsoZ = nullptr;  // "Number of Isobars"
    // Tab 3 "Frame".
    QCheckBox* chkFrame = nullptr;     // "ChartArea Frame"
    QCheckBox* chkCubeFrame = nullptr; // "PlotArea Frame"
    // Tab 4 "Grid".
    QCheckBox* ChkXGrid_XY = nullptr;
    QCheckBox* chkXGrid_XZ = nullptr;
    QCheckBox* chkYGrid_XY = nullptr;
    QCheckBox* chkYGrid_YZ = nullptr;
    QCheckBox* chkZGrid_XZ = nullptr;
    QCheckBox* chkZGrid_YZ = nullptr;
    QPushButton* cmdGitterFarbe = nullptr;        // "grid color"
    std::array<QRadioButton*, 2> opt2Gitter{};    // "dotted", "solid"
    // Tab 5 "Plot Area": left and top edge, width and height of the chart area.
    QSpinBox* scrHLChartArea = nullptr;
    QSpinBox* scrVOChartArea = nullptr;
    QSpinBox* scrHChartArea = nullptr;
    QSpinBox* scrVChartArea = nullptr;
    // Tab 6 "x-y lines".
    QCheckBox* chkXMesh = nullptr;            // "T-Mesh Lines"
    QCheckBox* chkIsothermenHalbe = nullptr;  // "only half of the lines visible"
    QCheckBox* chkYMesh = nullptr;            // "V-Mesh Lines"
    QCheckBox* chkIsochorenHalbe = nullptr;
    QSpinBox* UpDown1_IsoV = nullptr;         // "Number of calculated X-lines"
    QSpinBox* UpDown1_IsoT = nullptr;         // "Number of calculated Y-lines"
    std::array<QPushButton*, 2> cmdNewDraw{}; // "Draw new"

    // Range input: coord3[0] to [5] are the boxes 1 to 6 (y min, y max, x min, x max, z min,
    // z max); L4 to L9 their labels.
    std::array<QLineEdit*, 6> coord3{};
    std::array<QLabel*, 6> coordLabels{};
    QPushButton* cmdCoord3_OK = nullptr;  // "Draw new"
    QPushButton* cmdCoord3_Esc = nullptr; // "Cancel"

    // Text panel.
    FloatingPanel* fraSchrift = nullptr;
    QPlainTextEdit* schrift = nullptr;
    QPushButton* cmdFont = nullptr;
    QPushButton* cmdSchriftVFarbe = nullptr; // "Text Color"
    QPushButton* cmdSchriftHFarbe = nullptr; // "Background Color"
    QCheckBox* chkTextFrame = nullptr;       // "Framed"
    QGroupBox* fraTextShift = nullptr;       // "Position"
    QSpinBox* HScroll1 = nullptr;            // left
    QSpinBox* VScroll1 = nullptr;            // top
    QPushButton* cmdSchriftFertig = nullptr; // "Close"

    // Output panel.
    FloatingPanel* fraPrintIt = nullptr;
    QGroupBox* frGraphFormat = nullptr;
    QComboBox* cmbGraphFormat = nullptr;
    QGroupBox* frPrintScaling = nullptr;
    std::array<QRadioButton*, 3> optSM{};    // indexes 2, 3, 4 at [0], [1], [2]
    QLineEdit* txtWidth_in_cm = nullptr;
    QLineEdit* txtHeight_in_cm = nullptr;
    QGroupBox* frPrintPos = nullptr;
    QLineEdit* txtTop_in_cm = nullptr;
    QLineEdit* txtLeft_in_cm = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPrint_Esc = nullptr;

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
    int GridPattern = 0;    // of the axes' grid lines: 2 solid, 4 dotted
    int TextDesignItem = 0; // the text the text panel edits, 1 to 5
    int OutputTarget = 0;   // 1 clipboard, 2 image file, 3 printer
    int ImageFormat = 0;    // picture-format code (Graph3DOutput.h)
    int PrintScaling = 0;   // 2 width given, 3 height given, 5 A4 portrait page

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void buildPanels();
    void buildDesignPanel();
    void buildRangePanel();
    void buildTextPanel();
    void buildOutputPanel();
    void setUpChart(int screenWidth);
    void setRangeLabels();
    void showPanel(FloatingPanel* panel, QPushButton* cancel, QPushButton* enter = nullptr);
    void showRange();
    void setChartAreaBars();
    void keepChartAreaInChart();
    ChartText3D* editedText();
    Axis3D* editedAxis();
    void performOutput();
    void installDragMap(int action);
    void fitScrollBars();
    void scrollBarScroll(QScrollBar* bar);
    void scrollBarChange(QScrollBar* bar);
    QRadioButton* modeButton(int mode) const;

    QWidget* body_ = nullptr;
    QList<QMenu*> menus_;
    QPushButton* cancelButton_ = nullptr;  // pressed by Escape while it is visible
    QPushButton* defaultButton_ = nullptr; // pressed by Enter while it is visible
};

// Shows the 3D window for the request as it stands (loading it); an open one is brought forward.
frmGraph3D& ShowGraph3D();
frmGraph3D* LoadedGraph3D();
