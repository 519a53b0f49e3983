// The experimental-data editor "exper. data ...": six input boxes with their units, the
// grid of the rows ExpData with its inactive check boxes, sending a line (add or edit), the
// choice of the quantity paired with T, *.BAQ files through the main window, the T-y export
// as a point file, printing, clipboard, zeroing, removing and sorting.
//
// ExpData stays the master copy; the grid only shows it. The charts and the hand-over to the
// fitting window need the 2D diagram and fitting windows: their buttons stay disabled until
// those exist.
#pragma once

#include "fitting/ExpDataRows.h"

#include <QWidget>

#include <array>

class EditorGridModel;
class EditorGridView;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmTpRhoEdit : public QWidget {
    Q_OBJECT
public:
    explicit frmTpRhoEdit(QWidget* parent = nullptr);
    ~frmTpRhoEdit() override;

    // Handlers, named as the rest of the program knows them.
    void Form_Activate();
    void y_Change(int index);
    void opt_T_unit_Click(int index);
    void opt_p_Unit_Click(int index);
    void opt_Rho_Unit_Click(int index);
    void txtMol_Change();
    void Grid_Click();
    void OKinput_Click();
    void optInputMode_Click(int index);
    void optFitFunction_Click(int k);
    void cmdAus_Click();
    void Edit_OK_Click();
    void cmdBatchLoad_Click();
    void cmdBatchAdd_Click();
    void cmdBatchSave_Click();
    void cmdSaveXY_Click();
    void cmdPrintTpVListe_Click();
    void cmdClipboard_Click();
    void cmdClipEinfuegen_Click();
    void cmdEraseSelected_Click();
    void cmdErase_Click();
    void TSort_Click();
    // Sorts the rows by T and opens the fitting window on the model of the chosen column.
    void cmdFitting_Click();
    // Charts of the active rows in a fresh 2D window: the chosen quantity over T, and ln p
    // over 1/T (added to an open diagram).
    void cmdGraphFunction_Click();
    void cmdlogGraf_Click();
    void pSort_Click();

    void FillExpGrid();
    void RefreshExpGrid();
    void EnableExpButtons();

    // Window state.
    bool EditLineMode = false;
    int CurrentLine = 1;
    std::array<double, ExpQuantityCount> InputValues{};
    double AmountN = 1.0;
    bool SuppressFitColumnClick = false;

    std::array<QLineEdit*, ExpQuantityCount> y{};
    std::array<QLabel*, ExpQuantityCount> lblT0{};
    std::array<QLabel*, ExpQuantityCount> lblT1{};
    std::array<QLabel*, ExpQuantityCount> Bz2{};
    std::array<QRadioButton*, 2> opt_T_unit{};
    std::array<QRadioButton*, 3> opt_p_Unit{};
    std::array<QRadioButton*, 2> opt_Rho_Unit{};
    std::array<QRadioButton*, 2> optInputMode{};
    std::array<QRadioButton*, 6> optFitFunction{}; // 1..5
    QLabel* Label1 = nullptr;
    QLineEdit* txtMol = nullptr;
    QLabel* lblZeile = nullptr;
    QLabel* lblKreis = nullptr;
    QPushButton* OKinput = nullptr;
    EditorGridView* Grid = nullptr;
    QPushButton* cmdAus = nullptr;
    QGroupBox* fraXYComment = nullptr;
    QLineEdit* txtComment = nullptr;
    QPushButton* Edit_OK = nullptr;
    QPushButton* cmdBatchLoad = nullptr;
    QPushButton* cmdBatchAdd = nullptr;
    QPushButton* cmdBatchSave = nullptr;
    QPushButton* cmdSaveXY = nullptr;
    QPushButton* cmdPrintTpVListe = nullptr;
    QPushButton* cmdClipboard = nullptr;
    QPushButton* cmdClipEinfuegen = nullptr;
    QPushButton* cmdEraseSelected = nullptr;
    QPushButton* cmdErase = nullptr;
    QPushButton* TSort = nullptr;
    QPushButton* pSort = nullptr;
    QPushButton* cmdGraphFunction = nullptr;
    QPushButton* cmdlogGraf = nullptr;
    QPushButton* cmdFitting = nullptr;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    QWidget* buildInputArea();
    QWidget* buildGridArea();
    QWidget* buildButtonColumn();
    void Form_Load();
    void showRow(int row);
    void showQuantity(int quantity, const ExpDataRec& row);
    void showLineLabel();
    void setBoxText(int quantity, double value, bool single);
    void storeCell(const QModelIndex& index, const QString& text);
    void cellTyped(const QModelIndex& index);
    void setCaptionOfData();
    void selectFirstCell();
    void showEmptyList();
    void sortBy(int quantity);
    int chosenColumn() const;
    void enableDataEditItems();

    TemperatureUnit temperatureUnit_ = TemperatureUnit::Kelvin;
    PressureUnit pressureUnit_ = PressureUnit::KPa;
    bool volumeInput_ = false;
    std::array<bool, ExpGridColumns> greenColumns_{};
    EditorGridModel* model_ = nullptr;
};

// Rows changed since their last save exist nowhere else: every way that drops them or
// closes the editor offers to save them first, with the editor's question ("WARNING",
// Yes / No / Cancel; Yes opens the *.BAQ save dialog). False when the user cancels the
// question or the save: the caller then stops and the rows stay.
bool OfferToSaveExpData();

// The loaded editor, or nullptr.
frmTpRhoEdit* LoadedExpDataEditor();
// Shows the editor (loading it when needed) as a working window and activates it.
void ShowExpDataEditor();
