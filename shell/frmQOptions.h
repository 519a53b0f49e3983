// The options dialog (modal): separators of the record and point files, how a 2D diagram
// takes a new diagram request, the calculation mode, points per curve, the units of the
// calculated quantities, drawing options and whether projects keep the iso-line values.
// OK applies the settings (shell/OptionsSettings.h) and closes; "Cancel <Esc>" closes.
#pragma once

#include "shell/OptionsSettings.h"

#include <QDialog>

#include <array>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

class frmQOptions : public QDialog {
    Q_OBJECT
public:
    // Form_Load.
    explicit frmQOptions(QWidget* parent = nullptr);

    void cmdOK_Click();
    void cmdClose_Click();
    void cmbSepCSV_Click(int entry);
    void cmbSepXY_Click(int entry);
    void Slider1_punktdichte_Scroll(int position);
    void optMolarSpez_Click();
    void optKurvenMischen_Click();
    void chkUnloadGraph2D_Click();
    void cmdNormierung_Click();

    QComboBox* cmbSepCSV;
    QComboBox* cmbSepXY;
    std::array<QRadioButton*, 2> optKurvenMischen;
    std::array<QRadioButton*, 2> OptCalcMode;
    std::array<QRadioButton*, 2> optMolarSpez;
    QPushButton* cmdNormierung;
    QSlider* Slider1_punktdichte;
    QLabel* Label54;
    QLabel* lblSlideMin;
    QLabel* lblSlideMax;
    QCheckBox* chkUnloadGraph2D;
    QLabel* Label6;
    QCheckBox* chkParSpeichern;
    QCheckBox* chkPartialKurve;
    QCheckBox* chkSKurveOhneKonnode;
    QCheckBox* chkCurveTpRestricted;
    QCheckBox* chkReduziert;
    QPushButton* cmdOK;
    QPushButton* cmdClose;

public slots:
    // Form_QueryUnload: every way of closing ends here.
    void done(int result) override;

private:
    OptionsChoice choiceShown() const;

    std::string csvSeparator_;
    std::string xySeparator_;
    int sliderPosition_ = 0;
};

// mdiORVA.mnuOptions_Click: a fresh options dialog, shown modally.
void ShowOptionsDialog();
