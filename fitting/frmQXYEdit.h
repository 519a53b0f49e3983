// The x-y point editor " X-Y Data Editor": a list of x-y points typed into two boxes, edited
// in the grid, loaded from and saved to point files (*.XY, *.LRG), pasted and copied, sorted,
// swapped, converted, marked inactive and printed.
//
// "Close <Esc>" only hides the window, which keeps its list; the close box and every unload
// by another window discard it. "Draw" hands the active points to the 2D window as a curve
// or a point set (EditorCharts.cpp).
#pragma once

#include "fitting/XYPointList.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class EditorGridModel;
class EditorGridView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class frmQXYEdit : public QWidget {
    Q_OBJECT
public:
    explicit frmQXYEdit(QWidget* parent = nullptr);
    ~frmQXYEdit() override;

    // Handlers, named as the rest of the program knows them.
    void cmdEsc_Click();
    // The save question; true when the window is to stay open.
    bool XYSaveFrage();
    void FillXYGrid();
    void UpdateXYButtons();
    void Grid_Click();
    void cmdHelp_Click();
    void optInputMode_Click(int index);
    void y_Change(int index);
    void OKinput_Click();
    void EraseSelectedPoints();
    void cmdErase_Click();
    void cmdLoad_Click();
    // Shows the open dialog and reads the file into the list; false when nothing was loaded.
    bool LoadXYFile();
    void cmdSave_Click();
    // Shows the save dialog and writes the active points; true when a file was written.
    bool SaveXYFile();
    void XSort_Click();
    void YSort_Click();
    void cmdChangeXY_Click();
    // Sends the points, sorted by x, to the fitting window and opens it on model 0.
    void cmdFitting_Click();
    // Hands the active points to the 2D window as a curve or a point set; a closed window is
    // opened on a data diagram fitted to them.
    void cmdDrawXY_Click();
    void cmdAus_Click();
    void cmdManip_Click();
    void cmdCloseManip_Click();
    void optManip_Click(int index);
    void cmdExecManip_Click();
    void CopyXYToClipboard();
    void cmdClipEinfuegen_Click();
    void cmdPrint_Click();

    // The point list (elements 1..XYCount) and the window state.
    std::vector<XYPoint> XYList;
    bool EditLineMode = false;
    bool XYChanged = false;
    double InputX = 0, InputY = 0;
    int CurLine = 1;
    int SelectedConversion = 0;

    QGroupBox* R1 = nullptr;
    std::array<QRadioButton*, 2> optInputMode{};
    std::array<QLineEdit*, 2> y{};
    QLabel* lblZeile = nullptr;
    QPushButton* OKinput = nullptr;
    EditorGridView* Grid = nullptr;
    QPushButton* cmdLoad = nullptr;
    QPushButton* cmdClipEinfuegen = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdManip = nullptr;
    QPushButton* XSort = nullptr;
    QPushButton* YSort = nullptr;
    QPushButton* cmdChangeXY = nullptr;
    QPushButton* cmdAus = nullptr;
    QPushButton* cmdErase = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdDrawXY = nullptr;
    std::array<QRadioButton*, 2> optIsPoints{};
    QPushButton* cmdFitting = nullptr;
    QToolButton* Picture2 = nullptr;
    QGroupBox* fraXYComment = nullptr;
    QLineEdit* txtComment = nullptr;
    QPushButton* cmdEsc = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdEraseSelected = nullptr;
    QPushButton* cmdClipboard = nullptr;
    QGroupBox* fraManipulation = nullptr;
    std::array<QRadioButton*, XYConversionCount> optManip{};
    QLabel* lblW = nullptr;
    QLineEdit* txtW = nullptr;
    QPushButton* cmdExecManip = nullptr;
    QPushButton* cmdCloseManip = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    QWidget* buildHeadings();
    QWidget* buildInputArea();
    QWidget* buildButtonColumn();
    void buildConversionPanel();
    void placeConversionPanel();
    void Form_Load();
    void showEmptyList();
    void setLineCaptions(const QString& frame, const QString& label, int line);
    void storeCell(const QModelIndex& index, const QString& text);
    void cellTyped(const QModelIndex& index);
    void sortBy(bool byX);
    void hideWindow();

    std::string fileTitle_;
    EditorGridModel* model_ = nullptr;
};

// The loaded editor (shown or hidden), or nullptr.
frmQXYEdit* LoadedXYEditor();
// Shows the editor (loading it with an empty list when needed) as a working window and gives
// it the focus.
void ShowXYEditor();
