// The 2D diagram window " 2D-Diagram, <substance>": the chart Chart2D1 with up to 24 curves
// (series 1..24 of chart group 1), 12 point sets (group 2), the hidden range series 25 and
// the marker series 26..39; the top row "Draw curve", "Color", the colour swatch, "Zoom",
// "Reset", the parameter button and "x <=> y"; the status bar with the colour box; the mouse
// read-out labels; and the menus "  &Image ...", "Coordinate range", "Insert", "&Delete ...",
// "&Design ..." and "to Main Menu". There is at most one such window; it is a working window
// of the main window with menus of its own, and owns its design dialog (Graph2DDesign).
//
// "Draw curve" computes one curve of the request `Diagram` with the curve generator (through
// Graph2DHooks.calcCurve), reports the generator's outcome, adds the points as a new curve
// and keeps their two extra state quantities in CurveStore. Other windows call the public
// handlers below by their names, as pressing a button or choosing a menu item would.
//
// The items that open a window of another subsystem (the process-line dialog, the point
// editor) have a command only when the main program has connected that window
// (Graph2DServices.h); an item without a command stays disabled whatever the rules say.
#pragma once

#include "curves/CurveData.h"
#include "diagram2d/Chart2DView.h"
#include "diagram2d/XYPoint.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class Graph2DDesignControls;
struct Graph2DLayout;
struct MarkerStep;
struct Graph2DLayoutInput;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;

class frmQGraph2D : public QWidget {
    Q_OBJECT
public:
    explicit frmQGraph2D(QWidget* parent = nullptr);
    ~frmQGraph2D() override;

    // ---- Lifecycle ----
    // Builds the empty diagram for the request, shows the window and, when DiagramKept is
    // set, draws the first curve.
    void Form_Load();
    // Remembers the window rectangle and the legend position, closes the input dialogs.
    void Form_QueryUnload();
    // Releases Graph2D and Graph2DDesign and unloads the design dialog.
    void Form_Unload();
    // Menu states and the parameter caption from the current program state.
    void Form_Activate();
    void Form_Resize();
    // What closing and loading again do, without destroying the window: safe inside the
    // window's own handlers (the fitting window calls it while "Draw curve" runs).
    void resetInPlace();

    // ---- Axis ranges ----
    void ApplyAxisRanges();
    void ApplyCoordinateRangeInput();
    // A confirmed range becomes the default range of its temperature or pressure axis.
    void UpdateStandardRanges();
    // The design dialog's scaling switch on this chart: 0 automatic, 1 manual.
    void ApplyAxisScaling(int index);
    void mnuCoord_Click();
    // The current range Diagram.AxisRange into range boxes 1..4 (x min, x max, y min, y max).
    void fillRangeBoxes(const std::array<QLineEdit*, 5>& boxes) const;

    // ---- Curves ----
    void cmdDraw_Click();
    // Takes the lowest free curve number for a list whose element 0 holds the point count in
    // x; failed at the limit (after its warning).
    void AddCurveSeries(int& curveNo, const CurvePointList& points, bool& failed);
    void AddCurveSeries(int& curveNo, const std::vector<XYPoint>& points, bool& failed);
    // Writes the points into curve series curveNo; allOutside when 3 or more points and none
    // inside Diagram.AxisRange (bounds included).
    void SetSeriesData(int curveNo, const CurvePointList& points, bool& allOutside);
    void SetSeriesData(int curveNo, const std::vector<XYPoint>& points, bool& allOutside);
    // True when NO legend text exists: every curve legend text and every point-set legend box
    // of the design dialog is empty.
    bool LegendTextPresent() const;
    // From now on, and after every resize, the legend stands where it covers no data (the
    // fitting window's charts, whose few points the usual legend place would hide).
    void KeepLegendClearOfData();

    // ---- Handed-over curves and point sets, measured points ----
    // Draw XYPoints as a new curve or a new point set (Diagram.HandOverSource, .PointSourceKind
    // and a polytrope's ProcessLine decide the legend).
    void cmdExternKurve_Click();
    void cmdExternPoints_Click();
    // Writes point set pointSetNo (1..12) from XYPoints (fromHandOver) or from the measured
    // rows ExpData converted for the diagram type, T and P being the isotherm and isobar of a
    // section; true when a measured row was taken.
    bool ZeigePunkte(int pointSetNo, bool fromHandOver, float T, float P, float V);
    // The measured rows as a new point set.
    void mnuAddPunkte_Click();
    // Marker lines with their texts at Tc, Ttp, Tb (series 26..28) and pc, Ptp (29, 30).
    void mnuMarkT_Click();
    void mnuMarkP_Click();
    // Marker lines at the critical volume (series 32) and the co-volume b0 (31) of the
    // equation of state.
    void mnuMarkV_Click();
    void mnuMarkB_Click();
    // One symbol at the critical point of the data set (series 33) or of the equation of state
    // (34); hidden where the diagram has no place for it.
    void mnuMarkCritPointEx_Click();
    void mnuMarkCritPointCalc_Click();
    void MarkCalculatedCriticalPoint();
    // Reference curves of the equation of state, each drawn by "Draw curve" with the request
    // changed for that press only; the isohygric line opens the process-line dialog.
    void mnuMarkKoex_Click();
    void mnuMarkIsohygre_Click();
    void mnuMarkInversion_Click();
    void mnuMarkSKurve_Click();
    void mnuMarkKonnode_Click();
    void mnuMarkHalbierende_Click();

    // ---- Insert menu and small commands ----
    void mnuInsert_Click();
    void mnuAddProcessLine_Click(int index);
    // Opens the x-y point editor for this diagram (Diagram.PointSourceKind 1).
    void mnuManuXY_Click();
    void mnuAddLabels_Click();
    void cmdZInput_Click();
    void cmdFarbVorwahl_Click();
    void cmdFarbe_Click();
    void mnuHaupt_Click();
    // Two red vertical lines (series 29 and 30) at the validity temperatures tLow and tHigh, K.
    void MarkTGrenzen(float tLow, float tHigh);
    // The line y = 0 over the x range in series 28.
    void Marky0();

    // ---- Delete menu ----
    void mnuDelete_Click();
    void mnuDelTotal_Click();
    void mnuSubDelKurv_Click(int index);     // 0 all, 1..24 one curve
    void mnuSubDelPointSet_Click(int index); // 0 all, 1..12 one point set
    void mnuDelMarkTP_Click();
    void mnuDelMarkLabels_Click();
    void mnuDelCritPointEx_Click();
    void mnuDelCritPointCalc_Click();
    void mnuDelLegend_Click();
    void mnuDelLabels_Click();
    void cmdEscGraph_Click();

    // ---- Design and image menus ----
    void mnuDesign_Click();
    void mnuBildSenden_Click();
    void mnuDesignMore_Click();
    void mnuKurvenDesign_Click();
    void mnuPunktDesign_Click();
    // Opens the text page for 1 header, 2 additional text, 3 X-axis and 4 Y-axis annotation;
    // 5 opens the curve page.
    void mnuTextDesign_Click(int index);
    void mnuAddText_Click();
    // Shows the legend, or refuses when no legend text exists.
    void mnuAddLegend_Click();

    // ---- Mouse on the chart (pixel positions are chart pixels) ----
    // Names the curve or measured point under the pointer, or the hint of a right click there.
    void Chart2D1_MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pixel);
    // Right: the design page of what was clicked. Left (not while the zoom is armed): deletes
    // the picked curve point and measured point after a question each.
    void Chart2D1_MouseDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint pixel);
    // A left-button release reads the shown axis bounds into Diagram.AxisRange and disarms the zoom.
    void Chart2D1_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pixel);
    void DeleteMeasuredPoint(int series, int point);
    void DeleteCurvePoint(int series, int point);

    // ---- Zoom and axis swap ----
    void cmdZoom_Click();
    void cmdZoomReset_Click();
    void cmdChangeXY_Click();
    bool zoomArmed() const { return zoomArmed_; }

    // ---- Image menu: pictures and diagram files ----
    void mnuBild_Click(int index); // 1 clipboard, 2 image file, 3 printer
    void mnuSaveOC2_Click();
    void mnuLoadOC2_Click();

    // ---- Controls ----
    Chart2DView* Chart2D1 = nullptr;
    QStatusBar* StatusBar2 = nullptr;
    QLabel* statusPanel1 = nullptr;          // panel 1 of StatusBar2
    QLineEdit* txtFarbeStatusbar2 = nullptr; // colour box on the status bar
    QPushButton* cmdDraw = nullptr;          // "Draw curve"
    QPushButton* cmdFarbe = nullptr;         // "Color"
    QPushButton* cmdFarbVorwahl = nullptr;   // swatch of NextCurveColor
    QPushButton* cmdZoom = nullptr;
    QPushButton* cmdZoomReset = nullptr;
    QPushButton* cmdZInput = nullptr;        // parameter of the next isoline
    QPushButton* cmdChangeXY = nullptr;      // "x <=> y"
    QPushButton* cmdEscGraph = nullptr;      // never visible; Esc presses it
    QLabel* lblMausPosNr = nullptr;
    QLabel* lblMausPosX = nullptr;
    QLabel* lblMausPosY = nullptr;
    QLabel* lblMausPosZ = nullptr;
    QLabel* lblMausPosZ1 = nullptr;
    QLabel* lblMausPosCol = nullptr;

    // Menu items by name ("mnuSubDelKurv(3)", "mnuMarkT", ...); menus by their names too.
    QAction* menuItem(const QString& name) const;
    // Enables or disables a menu item by name; an item without a command stays disabled.
    void enableItem(const QString& name, bool enabled);
    QList<QMenu*> menus() const { return menus_; }
    std::array<QAction*, 25> mnuSubDelKurv{};     // 0 "all", 1..24
    std::array<QAction*, 13> mnuSubDelPointSet{}; // 0 "all", 1..12
    std::array<QAction*, 7> mnuAddProcessLine{};

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    template <class Point>
    void addCurveSeries(int& curveNo, const std::vector<Point>& points, bool& failed);
    template <class Point>
    void setSeriesData(int curveNo, const std::vector<Point>& points, bool& allOutside);

    void buildControls();
    void buildMenus();
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> handler = {});
    void setUpChart(int screenWidth);
    void setUpCurveSlots();
    // Curve n in the style every new curve starts with, on the chart and on its design page.
    void applyNewCurveStyle(int n);
    void setUpPointSetSlots();
    void setUpFrameAndAxes(const Graph2DLayout& layout, float textSize);
    void setUpLabels(bool largeScreen);
    void setUpLegendAndTexts(float textSize);
    Graph2DLayoutInput layoutInput() const;
    void setUpDesign();
    void applyRunColours();
    void applyInsertItems();
    void showPointSetEntries(int pointSetNo);
    // Dashed marker lines of two points in series first..last with their labels shown.
    void showMarkerLines(int first, int last, ChartColor colour);
    // The same in NextCurveColor for the Insert menu's markers, with their Delete items.
    void setUpMarkerSlots(int first, int last);
    void placeCriticalPoint(int series, int shape, const std::optional<ChartPoint>& at);
    void applyMarkerSteps(const std::vector<MarkerStep>& steps);
    void placeTopRow();
    bool drawOneBranch();
    void clearStatus();
    int screenWidthPixels() const;
    void showCurvePoint(int series, int point);
    void showMeasuredPoint(int series, int point);
    void showHint(const char* middle, const char* last, Qt::CursorShape pointer);
    void readOut(QPoint pixel);
    void flowReadout();
    void setPointImage(bool curvePoint);
    void showSwapState();
    void showSwapStateIn(Graph2DDesignControls& design);
    void rebuildFromChart();
    void placeLegendClearOfData();

    QWidget* body_ = nullptr;
    QList<QMenu*> menus_;
    bool loaded_ = false;
    bool inFittingHandOver_ = false;
    bool zoomArmed_ = false;
    bool legendClearOfData_ = false;
};

// Shows the 2D window for the request as it stands (loading it); an open one is brought forward.
frmQGraph2D& ShowGraph2D();
// The loaded window, or nullptr.
extern frmQGraph2D* Graph2D;
