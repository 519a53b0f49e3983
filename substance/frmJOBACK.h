// The group-contribution window: counts of Joback's 41 groups and one task chosen by
// JobackMode when the window opens (0 formation quantities, 1 ideal-gas cp polynomial,
// 2 critical data with the Lee-Kesler acentric factor). Results of tasks 0 and 1 go to the
// open substance editor's boxes, or straight into CurSubstance.
#pragma once

#include "substance/Joback.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

// The last results of each task; they live for the whole run (Reset clears only the boxes).
struct JobackKeptResults {
    float H = 0, G = 0;
    float C0 = 0, C1 = 0, C2 = 0, C3 = 0;
    float Tc = 0, pc = 0, Vc = 0, Tf = 0, rhoc = 0, M = 0;
    bool gibbsWithoutIncrement = false; // -N= (nonring) present: withheld from Apply
    bool cpWithoutIncrement = false;
};
extern JobackKeptResults JobackKept;

class frmJOBACK : public QWidget {
    Q_OBJECT
public:
    explicit frmJOBACK(QWidget* parent = nullptr);
    ~frmJOBACK() override;

    void cmdCalcBildung_Click();
    void cmdCalccp_Click();
    void cmdCalcCrit_Click();
    void cmdOmega_Click();
    void cmdApply_Click();
    void cmdReset_Click();
    void cmdEsc_Click();
    void txtInkr_Change(int index);
    // The task the window was built for (JobackMode at its opening).
    int mode() const { return mode_; }

    std::array<QLineEdit*, JobackGroupCount> txtInkr{};
    std::array<QLabel*, JobackGroupCount> lblInkr{};
    QGroupBox* fraBildung = nullptr;
    QGroupBox* fracp = nullptr;
    QGroupBox* fraCritData = nullptr;
    QLineEdit* txtResultH = nullptr;
    QLineEdit* txtResultG = nullptr;
    std::array<QLineEdit*, 4> txtA{};
    QLineEdit* txtTc = nullptr;
    QLineEdit* txtpc = nullptr;
    QLineEdit* txtVc = nullptr;
    QLineEdit* txtTb = nullptr;
    QLineEdit* txtTf = nullptr;
    QLineEdit* txtRhoc = nullptr;
    QLineEdit* txtMM = nullptr;
    QPushButton* cmdCalcBildung = nullptr;
    QPushButton* cmdCalccp = nullptr;
    QPushButton* cmdCalcCrit = nullptr;
    QPushButton* cmdOmega = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdEsc = nullptr;
    QStatusBar* StatusBar1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    // The counts of all groups; false (after a message) when one lies outside 16 bits.
    bool readCounts(JobackCounts& counts);
    bool groupPresent(int group) const;
    int mode_ = 0;
};

// Shows the window for JobackMode, building it anew when it is not loaded or was built for
// another task.
void ShowJobackWindow();
void UnloadJobackWindow();
frmJOBACK* LoadedJobackWindow();
