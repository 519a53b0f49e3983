// The design dialog " 2D Diagram design" of the 2D diagram window: a separate window without
// owner that stays on top of all windows while shown, with six stacked pages (general,
// curves, point sets, texts, output, coordinates) of which exactly one is visible; the
// dialog is sized to that page. The diagram window creates it hidden when it loads, reaches
// it through Graph2DDesign and unloads it with itself; the dialog works on the window's
// chart through Graph2D. The user's close box only hides it.
//
// Sizes and places are twips: page 2 (4575 x 5500) makes the dialog 4645 x 5840, each page's
// width + 70 by its height + 340. The first page shown after loading places the dialog at a
// fifth of the screen's free height (/ 2.4) from the top and (/ 4.5) from the left.
#pragma once

#include "common/WindowPlacement.h"
#include "diagram2d/Graph2DDesignControls.h"
#include "diagram2d_design/DesignDialogs.h"

#include <QDialog>

struct ColourPattern;

class frmQGraph2D_Gestaltung : public QDialog, public Graph2DDesignControls {
    Q_OBJECT
public:
    frmQGraph2D_Gestaltung();
    ~frmQGraph2D_Gestaltung() override;

    QWidget* dialogWindow() override { return this; }
    void FormGST_Show(int page) override;
    void FormGST_Hide(bool hideForm) override;
    void optScaling_Click(int index) override;
    void ScaleAxes(ChartModel& chart, int index) override;
    void ShowScalingOf(ChartModel& chart) override;
    void setCancelButton(QPushButton* button) override;
    int shownPage() const override { return ShownPage; }

    // The user picks a curve tab: its description and colour go to the diagram's status bar.
    void TabKurven_Click(int previousTab);

    // The two sets of range boxes: "Execute" on the coordinate page (hides the dialog when the
    // range is valid), "Apply" on the general page. A valid range becomes the typed and the
    // shown range and, by diagram type, a default range; both end with the automatic scaling.
    void cmdCoord_OK_Click();
    void cmdTabCoord_OK_Click();
    // Diagram.AxisRange onto the chart of Graph2D.
    void ApplyAxisLimits();

    // ---- Axis scaling ----
    // A spacing box changed: its value (a comma read as the point) becomes the spacing of its
    // axis; a tick box then applies the number box of its axis again.
    void txtSpacing_Change(QLineEdit* box);
    void cmdXLog_Click();
    void cmdYLog_Click();
    void opt1Gitter_Click(int index);
    void opt2Gitter_Click(int index);
    void optStandardOrigin_Click(int index);

    // ---- Texts: header, additional text (the footer), axis titles (TextDesignTarget 1..4) ----
    void cmdHeaderDesign_Click();
    void cmdZusatzzeileDesign_Click();
    // Ctrl+Enter in the text box: a line break (CR) at the caret, which then goes to the end.
    void schrift_Change();
    void HScroll1_Change();
    void VScroll1_Change();
    void chkTextFrame_Click();
    void cmdSchriftHFarbe_Click();
    void cmdFont_Click();

    // ---- Legend, curve labels (chart labels 1..24) and marker texts (26..39) ----
    void chkLegend_Click();
    void chkLegend1_Click(int index); // 0..23
    void txtLegend_Change(int n);
    void txtLegPoints_Change(int n);
    void optLegOrient_Click(int index);
    void chkLegFrame_Click();
    void chkLegTransparent_Click();
    void cmdLegBColor_Click();
    void cmdLegFColor_Click();
    void cmdLegFont_Click();
    void scrLegH_Change();
    void scrlegV_Change();
    void cmdLegendInfo_Click();
    void chkEinzelLabelSichtbar_Click(int n);
    void txtLabel_Change(int n);
    void scrShiftLab_Change(int n);
    void chkLabelNotVisible_Click();
    void chkLabelFrame_Click();
    void cmdLabelFColor_Click();
    void cmdLabelBColor_Click();
    void cmdFontLabel_Click();
    void chkMarkerText_Click();
    void cmdMarkerSchrift_Click();

    // ---- Colours, frames, margins and the ready-made colour patterns ----
    void cmdColorPlotArea_Click();
    void cmdRandCol_out_Click();
    void cmdRandCol_in_Click();
    void cmdDiaAxColor_Click();
    void cmdGitterFarbe_Click();
    void chkDiaFrame_Click();
    void optFrameType_Click(int index);
    void UpDownRBreite_Change();
    void chkAutoRand_Click();
    void scrHL_Change();
    void scrHO_Change();
    void scrHR_Change();
    void scrHU_Change();
    void cmdFullBlack_Click();
    void cmdRandColGrau_Click();
    void cmdFullWhite_Click();
    void cmdPlotAreaColGrey_Click();

    // ---- Curve and point-set styles (curve n is series n of group 1, point set n of group 2) ----
    void cmbKStil_Click(int n);
    void cmbPunktStil_Click(int n);
    void cmdKurvenFarbe_Click(int n);
    void cmdPunktFarbe_Click(int n);
    void UpDown1_KBreite_Change(int n);
    void UpDown1_PointSize_Change(int n);
    // Delete the curve or point set whose tab is selected.
    void cmdDelKurv_Click();
    void cmdDelPointSet_Click();
    // How single points are deleted with the mouse.
    void cmdMsgDelPoint_Click();
    void cmdDelSinglePoint_Click();

    // ---- Output page and curve export ----
    void cmbGraphFormat_Click();
    void optSM_Click(int index); // 4 width given, 3 height given
    // "Execute": the picture to the target the Image menu chose last.
    void cmdPrint_Click();
    // The curve of the selected tab as a point file, or as text on the clipboard.
    void cmdSaveCurveAsXY_Click();
    void cmdClipboard_Click();

    // Place and size of the dialog as its pages set them (left, top, width, height in twips).
    const WindowPosition& rectTwips() const { return rect_; }

    int ShownPage = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void reject() override;

private:
    void Form_Load();
    void SizeToPage(QWidget* frame);
    void fitPage(QWidget* frame, int page);
    void applyRect(const QWidget* page);
    void buildGeneralPage();
    void buildCurvePage();
    void buildPointSetPage();
    void buildTextPage();
    void buildOutputPage();
    void buildCoordinatePage();
    void confirmRange(const std::array<QLineEdit*, 5>& boxes, bool hideWhenValid, const char* refusal);
    void filterRangeBoxes(const std::array<QLineEdit*, 5>& boxes);
    void connectStyleControls();
    void connectScalingControls();
    std::array<QLineEdit*, 6> spacingBoxes() const;
    void selectScaling(bool manual);
    void showScaling(const ChartModel& chart, bool manual);
    void connectTextControls();
    void connectLegendControls();
    void connectColourControls();
    void labelsFont(int first, int last);
    void labelsColor(QPushButton* swatch, bool text);
    void margin(QScrollBar* bar, int min, int max, int side);
    void legendColor(QPushButton* swatch, int member, bool text);
    void areaColor(QPushButton* button, int member);
    void applyColourPattern(const ColourPattern& pattern);
    void connectOutputControls();

    QGroupBox* fraOrigin_ = nullptr;
    QGroupBox* frRandBreite_ = nullptr;
    FontChoice lastFont_; // what the text page's font dialog held last
    WindowPosition rect_;
    QPushButton* cancelButton_ = nullptr;
    bool placing_ = false;
    int previousCurveTab_ = 0;
};

// The last grid choice (entry of opt1Gitter, 0 to 3) for the program run.
extern int GridLines;

// Lets the diagram window create this dialog (Graph2DHooks.createDesignDialog); the main
// program calls it at start-up.
void ConnectGraph2DDesign();
