// The substance data editor " View / Edit Substance Data ": the 131 boxes DD of the field
// table on six pages, the correlation buttons, the triple-point-pressure source, the
// Joback openers, the synonym list and the private database file. Nothing typed reaches
// CurSubstance until "Apply changes" (or the private-file label) applies the boxes.
#pragma once

#include "substance/AugustThompson.h"
#include "substance/EditorFieldTable.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;

class frmQBankEdit : public QWidget {
    Q_OBJECT
public:
    explicit frmQBankEdit(QWidget* parent = nullptr);
    ~frmQBankEdit() override;

    // The texts of all boxes, and one box's text (as the user or a button put it there).
    EditorTexts texts() const;
    void setBoxText(int index, const std::string& text);

    // Handlers, named as the rest of the program knows them.
    void Form_Activate();
    void DD_Change(int index);
    void OK_Click();
    void ESC_Click();
    // False when a box was refused (the boxes keep their texts then).
    bool ApplyEditedData();
    void RefreshModelStatus();
    void cmdCorrelateAugust_Click();
    void cmdCorrelateAntoine_Click();
    void cmdCorrelateKFW_Click();
    void cmdCorrelateKFR_Click();
    void optpSL_Click(int index);
    void cmdSynonyme_Click();
    void Hilfe_Click();
    void cmdApplyJOBACKcp_Click();
    void cmdJOBACKBildung_Click();
    void cmdJOBACKCrit_Click();
    void WriteDataBaseQ07_Click();
    void WritePrivateDatabase(int version);

    bool FieldsChanged = false;
    AugustPair August;
    ThompsonAntoine Thompson;

    std::array<QLineEdit*, EditorBoxCount> DD{};
    QTabWidget* SSTab1 = nullptr;
    std::array<QGroupBox*, 9> frapLV{}; // 1..8 by vapour-pressure equation
    std::array<QGroupBox*, 4> Rahmen6{};
    QLabel* Label22 = nullptr;
    QLabel* Label30 = nullptr;
    QLabel* Label31 = nullptr;
    QLabel* Label46 = nullptr;
    QLabel* Label47 = nullptr;
    QLabel* Label54 = nullptr;
    QLabel* Label74 = nullptr;
    QLabel* Label76 = nullptr;
    QLabel* Label77 = nullptr;
    QLabel* WriteDataBaseQ07 = nullptr;
    QStatusBar* StatusBar3 = nullptr;
    std::array<QRadioButton*, 2> optpSL{};
    QPushButton* OK = nullptr;
    QPushButton* ESC = nullptr;
    QPushButton* Hilfe = nullptr;
    QPushButton* cmdSynonyme = nullptr;
    QPushButton* cmdCorrelateAugust = nullptr;
    QPushButton* cmdCorrelateAntoine = nullptr;
    QPushButton* cmdCorrelateKFW = nullptr;
    QPushButton* cmdCorrelateKFR = nullptr;
    QPushButton* cmdApplyJOBACKcp = nullptr;
    QPushButton* cmdJOBACKBildung = nullptr;
    QPushButton* cmdJOBACKCrit = nullptr;
    // "Draw (active) curve" of the vapour pressure, ideal-gas cp, liquid and solid density,
    // enthalpy of vaporisation, liquid and solid cp (the order of EditorDraw); enabled when
    // the main program has connected them to its diagram menus.
    std::array<QPushButton*, 7> drawButtons{};

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void fillBoxes();
    void showCorrelatedFrostKalkwarf(int eqNo);
    void openJoback(int mode);
    bool confirmDiscard();
    void storePosition();
    // Brings the box's page to the front and gives the box the focus, its text selected.
    void showBox(int index);
    bool loading_ = false;
    bool closingConfirmed_ = false;
};

// The loaded editor, or nullptr.
frmQBankEdit* LoadedSubstanceEditor();
// Shows the editor without modality, loading it when needed.
void ShowSubstanceEditor();
// Unloads the loaded editor (without asking) and shows it anew on page (0-based tab).
void ReshowSubstanceEditor(int page);
// Points the model window's editor hooks at this window.
void InitSubstanceEditorHooks();

// The save dialog of the private database file: true with the chosen path, false on Cancel.
// Tests replace it.
extern std::function<bool(int version, std::string& path)> ChoosePrivateDatabaseFile;
