// The substance-choice window: the substances of the open database with serial number,
// formula and names; a preview of the CAS number and structure of the entry under the
// cursor; search by serial number while typing and by name, CAS number or synonym on
// Enter, with a history of searched names; and the confirmation that loads the substance
// and opens the model window.
#pragma once

#include "engine/SubstanceLookup.h"

#include <QWidget>

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmQStoffWahl : public QWidget, public SubstanceChoiceControls {
    Q_OBJECT
public:
    explicit frmQStoffWahl(QWidget* parent = nullptr);
    ~frmQStoffWahl() override;

    // SubstanceChoiceControls: the look-up moves the list and fills the boxes through these.
    int selectedListEntry() override;
    void selectListEntry(int entry) override;
    void setNumberText(const std::string& text) override;
    void setNameText(const std::string& text) override;

    // Confirms the choice ("Load data / Continue >").
    void StoffOK_Click();
    // Enter in the name box: search, and confirm when it finds the entry already selected.
    void NameCombo_Enter();
    void cmdSynonyme_Click();
    // Another database was opened: its file name (without folder) in the database box and
    // its substances in the list, so that no entry of the old one can be chosen.
    void showDatabase(const std::string& fileName);

    static constexpr int HistoryLimit = 7;

    QListWidget* StoffListe = nullptr;
    QComboBox* NameCombo = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* tex4 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* txtDatenbank = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* StoffOK = nullptr;
    QPushButton* cmdSynonyme = nullptr;
    QPushButton* ESC = nullptr;
    QPushButton* Hilfe = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void StoffListe_Click();
    void Text1_Change();
    void addToHistory(const QString& text);

    std::string selectedCas_;
};

// The loaded choice window, or nullptr.
frmQStoffWahl* LoadedSubstanceChoice();
// Shows the choice window, loading it when needed (mdiORVA.mnuStoffwahl_Click).
frmQStoffWahl& ShowSubstanceChoice();
