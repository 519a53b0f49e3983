// The design dialog of the 2D diagram as the diagram window sees it: its page operations and
// its controls, under their own names. The dialog itself (diagram2d_design/
// frmQGraph2D_Gestaltung) fills these fields when it is built and owns the widgets; the
// window reaches it through Graph2DDesign and writes its controls directly. Setting a check
// box, option button, list or text there runs that control's own handler, as a user's change
// would.
//
// Control arrays keep the indexes of their names: cmdKurvenFarbe[n] is the colour button of
// curve n (1..24), chkLegend1[n - 1] its "legend visible" box, coord[1..4] the coordinate
// boxes; element 0 of the 1-based arrays stays empty.
#pragma once

#include "diagram2d/Graph2DData.h"

#include <array>

class ChartModel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;
class QTabWidget;
class QWidget;
class SlotTabs;

class Graph2DDesignControls {
public:
    virtual ~Graph2DDesignControls() = default;

    // The dialog's own window.
    virtual QWidget* dialogWindow() = 0;
    // Shows page 1 to 6 (another number shows the dialog without a page) on top of all windows.
    virtual void FormGST_Show(int page) = 0;
    // Hides the six pages; with hideForm the dialog too.
    virtual void FormGST_Hide(bool hideForm) = 0;
    // Spacing of grid lines, ticks and numbers of "X" and "Y": 0 automatic (the boxes show the
    // chart's values, disabled), 1 manual (the boxes are enabled and applied).
    virtual void optScaling_Click(int index) = 0;
    // The same switch on the given chart (the diagram window's ApplyAxisScaling). Either
    // choice shows its option; the boxes filled by "automatic" leave the spacings automatic.
    virtual void ScaleAxes(ChartModel& chart, int index) = 0;
    // The scaling page as the chart stands, without changing it: "automat." while every
    // spacing of "X" and "Y" is automatic, else "manual"; the boxes show the spacings in use.
    virtual void ShowScalingOf(ChartModel& chart) = 0;
    // The button that Esc presses while the dialog is active.
    virtual void setCancelButton(QPushButton* button) = 0;
    // The page shown last; 0 after loading.
    virtual int shownPage() const = 0;

    // ---- The six pages ----
    QGroupBox* fraTabs = nullptr;       // 1 general
    QGroupBox* fraKurven = nullptr;     // 2 curves
    QGroupBox* fraPunkte = nullptr;     // 3 point sets
    QGroupBox* fraSchrift = nullptr;    // 4 texts
    QGroupBox* fraPrintIt = nullptr;    // 5 output
    QGroupBox* fraCoordInput = nullptr; // 6 coordinates

    // ---- Page 1: the tab strip tabDesign ----
    QTabWidget* tabDesign = nullptr;
    std::array<QRadioButton*, 4> opt1Gitter{};
    std::array<QRadioButton*, 2> opt2Gitter{};
    QPushButton* cmdGitterFarbe = nullptr;
    QCheckBox* chkDiaFrame = nullptr;
    std::array<QRadioButton*, 4> optFrameType{};
    QSpinBox* UpDownRBreite = nullptr;
    QLabel* labRBreite = nullptr;
    QPushButton* cmdColorPlotArea = nullptr;
    QPushButton* cmdRandCol_out = nullptr;
    QPushButton* cmdRandCol_in = nullptr;
    QPushButton* cmdPlotAreaColGrey = nullptr;
    QPushButton* cmdRandColGrau = nullptr;
    QPushButton* cmdFullWhite = nullptr;
    QPushButton* cmdFullBlack = nullptr;
    QCheckBox* chkAutoRand = nullptr;
    QScrollBar* scrHL = nullptr;
    QScrollBar* scrHR = nullptr;
    QScrollBar* scrHO = nullptr;
    QScrollBar* scrHU = nullptr;
    QCheckBox* chkLegend = nullptr;
    QCheckBox* chkLegFrame = nullptr;
    std::array<QRadioButton*, 2> optLegOrient{};
    QScrollBar* scrLegH = nullptr;
    QScrollBar* scrlegV = nullptr;
    QPushButton* cmdLegBColor = nullptr;
    QPushButton* cmdLegFColor = nullptr;
    QCheckBox* chkLegTransparent = nullptr;
    QPushButton* cmdLegFont = nullptr;
    QPushButton* cmdLegendInfo = nullptr;
    std::array<QLineEdit*, 5> Tabcoord{}; // 1..4: x min, x max, y min, y max
    QPushButton* cmdTabCoord_OK = nullptr;
    std::array<QRadioButton*, 2> optScaling{};
    QLineEdit* txtXGridValue = nullptr;
    QLineEdit* txtXTickValue = nullptr;
    QLineEdit* txtXZiffValue = nullptr;
    QLineEdit* txtYGridValue = nullptr;
    QLineEdit* txtYTickValue = nullptr;
    QLineEdit* txtYZiffValue = nullptr;
    std::array<QRadioButton*, 2> optStandardOrigin{};
    std::array<QRadioButton*, 4> optXOrigin{};
    std::array<QRadioButton*, 4> optYOrigin{};
    QLineEdit* txtXOrigin = nullptr;
    QLineEdit* txtYOrigin = nullptr;
    QPushButton* cmdDiaAxColor = nullptr;
    std::array<QRadioButton*, 3> optXZiffern{};
    std::array<QRadioButton*, 3> optYZiffern{};
    QPushButton* cmdLabelBColor = nullptr;
    QPushButton* cmdLabelFColor = nullptr;
    QCheckBox* chkLabelFrame = nullptr;
    QCheckBox* chkLabelNotVisible = nullptr;
    QPushButton* cmdFontLabel = nullptr;
    QPushButton* cmdXLog = nullptr;
    QPushButton* cmdYLog = nullptr;
    QCheckBox* chkMarkerText = nullptr;
    QPushButton* cmdMarkerSchrift = nullptr;
    QPushButton* cmdHeaderDesign = nullptr;
    QPushButton* cmdZusatzzeileDesign = nullptr;
    QPushButton* cmdTabsGST_Close = nullptr;

    // ---- Page 2: one tab of tabKurven per curve slot ----
    SlotTabs* tabKurven = nullptr;
    std::array<QLineEdit*, MaxCurves + 1> txtLegend{};
    std::array<QCheckBox*, MaxCurves> chkLegend1{}; // curve n is element n - 1
    std::array<QPushButton*, MaxCurves + 1> cmdKurvenFarbe{};
    std::array<QComboBox*, MaxCurves + 1> cmbKStil{};
    std::array<QSpinBox*, MaxCurves + 1> UpDown1_KBreite{};
    std::array<QLabel*, MaxCurves + 1> Label39{}; // line width shown
    std::array<QLineEdit*, MaxCurves + 1> txtLabel{};
    std::array<QScrollBar*, MaxCurves + 1> scrShiftLab{};
    std::array<QCheckBox*, MaxCurves + 1> chkEinzelLabelSichtbar{};
    QPushButton* cmdSaveCurveAsXY = nullptr;
    QPushButton* cmdDelKurv = nullptr;
    QPushButton* cmdClipboard = nullptr;
    QPushButton* cmdMsgDelPoint = nullptr;
    QPushButton* cmdKurvenGST_Close = nullptr;

    // ---- Page 3: one tab of tabPunkte per point-set slot ----
    SlotTabs* tabPunkte = nullptr;
    std::array<QLineEdit*, MaxPointSets + 1> txtLegPoints{};
    std::array<QPushButton*, MaxPointSets + 1> cmdPunktFarbe{};
    std::array<QComboBox*, MaxPointSets + 1> cmbPunktStil{};
    std::array<QSpinBox*, MaxPointSets + 1> UpDown1_PointSize{};
    std::array<QLabel*, MaxPointSets + 1> Label56{}; // symbol size shown
    std::array<QLabel*, MaxPointSets + 1> lblNumPoints{};
    QPushButton* cmdDelSinglePoint = nullptr;
    QPushButton* cmdDelPointSet = nullptr;
    QPushButton* cmdPunkteGST_Close = nullptr;

    // ---- Page 4: texts ----
    QLineEdit* schrift = nullptr;
    QGroupBox* fraTextShift = nullptr; // holds the two position bars
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QPushButton* cmdSchriftHFarbe = nullptr;
    QLabel* Label60 = nullptr; // caption of cmdSchriftHFarbe
    QGroupBox* fraYZiff = nullptr;
    QGroupBox* fraYText = nullptr;
    std::array<QRadioButton*, 2> optOrientYAxZiff{};
    std::array<QRadioButton*, 2> optOrientYAxText{};
    QCheckBox* chkTextFrame = nullptr;
    QPushButton* cmdFont = nullptr;
    QPushButton* cmdSchriftGST_Close = nullptr;

    // ---- Page 5: output ----
    QLineEdit* txtLeft_in_cm = nullptr;
    QLineEdit* txtTop_in_cm = nullptr;
    std::array<QRadioButton*, 5> optSM{}; // 3 height given, 4 width given
    QLineEdit* txtWidth_in_cm = nullptr;
    QLineEdit* txtHeight_in_cm = nullptr;
    QComboBox* cmbGraphFormat = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPrintGST_Close = nullptr;

    // ---- Page 6: coordinates ----
    std::array<QLineEdit*, 5> coord{}; // 1..4: x min, x max, y min, y max
    QPushButton* cmdCoord_OK = nullptr;
    QPushButton* cmdCoordGST_Close = nullptr;
};

// The design dialog of the diagram window that loaded last; nullptr while none is loaded.
extern Graph2DDesignControls* Graph2DDesign;
