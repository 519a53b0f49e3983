// The model window: the switching centre where the user chooses the equation of state, the
// vapour-pressure equation, the enthalpy-of-vaporisation method, the Watson exponent, the
// ideal-gas heat-capacity form and the GLOBAL or PARTIAL concept of the current substance.
//
// Building the window (and each list rebuild) preselects the stored models; every
// preselection runs the list's choice handler at once, and the handlers that apply press
// the hidden apply button cmdOKModell, as a user's choice does.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmQModell : public QWidget {
    Q_OBJECT
public:
    explicit frmQModell(QWidget* parent = nullptr);
    ~frmQModell() override;

    // Rebuilds the vapour-pressure, enthalpy and equation-of-state list for the current
    // substance, with the same preselection as the window's building.
    void AktualisierepKombi();
    void AktualisiereHLVKombi();
    void AktualisiereEOSKombi();

    // The hidden apply button; false when the constants of the equation of state failed.
    bool cmdOKModell_Click();

    // Choice handlers (a list entry, an option or the Watson text was chosen).
    void EOSKombi_Click();
    void pkombi_click();
    void HLVKombi_Click();
    void cpKombi_Click();
    void WatsonKombi_Change();
    void PriorOpt_Click(int index);
    void cmdEsc_Click();

    bool isLoading() const { return IsLoading; }

    // Controls, named as the rest of the program knows them.
    QRadioButton* PriorOpt[2] = {};
    QLabel* txtFlag[2] = {};
    QComboBox* EOSKombi = nullptr;
    QComboBox* pKombi = nullptr;
    QComboBox* HLVKombi = nullptr;
    QComboBox* WatsonKombi = nullptr;
    QComboBox* cpKombi = nullptr;
    QLabel* Bz1 = nullptr;
    QLabel* Rx1 = nullptr;
    QLabel* Rx2 = nullptr;
    QPushButton* cmdEditDatenBank = nullptr;
    QPushButton* cmdEsc = nullptr;
    QPushButton* cmdOKModell = nullptr;
    QPushButton* EOSHilfe = nullptr;
    QPushButton* pHilfe = nullptr;
    QPushButton* HLVHilfe = nullptr;
    QPushButton* RhoLHilfe = nullptr;
    QPushButton* cpHilfe = nullptr;
    QPushButton* PriorHilfe = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void Form_load();
    void showConceptMarkers();
    void showLiquidDensityState();
    void fillWatsonBox();
    void fillCpList();
    // Selects option index when it is not selected, which runs its handler.
    void selectConcept(int index);
    // Selects list position and runs the list's handler, as a preselection does.
    void preselect(QComboBox* list, int position, void (frmQModell::*handler)());
    void storePosition();

    bool IsLoading = false;
};

// The loaded model window, or nullptr.
frmQModell* LoadedModelWindow();
// Shows the model window, building it when it is not loaded.
frmQModell& ShowModelWindow();
// Unloads the model window (it is built anew on its next showing).
void UnloadModelWindow();
// Shows the model window and presses its apply button: what the "Models" menu item does, and
// with rebuild true what the project loaders do: the window is first unloaded, so that it is
// built for the loaded data, and the equation of state loaded is the one chosen.
void ShowModelWindowAndApply(bool rebuild);
// The same for a newly chosen substance: built anew, with the equation of state chosen before
// (the ideal gas stands in for it while the substance's data do not allow it).
void ShowModelWindowForNewSubstance();
