// The dialog "Input of Virial Coefficient" for equation of state 10: the user types the
// constants of B / (m^3/kmol) = b0 - b1 / T^b2 (T in K), which OK stores in EosConst. The
// model window's apply keeps them for equation 10; every other computation of the
// equation-of-state constants clears them.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

class frmBParInput : public QWidget {
    Q_OBJECT
public:
    explicit frmBParInput(QWidget* parent = nullptr);
    ~frmBParInput() override;

    // Stores the three boxes (leading number, "." as decimal point, none gives 0) and closes.
    void cmdParameter_OK_Click();

    QLineEdit* par[3] = {};
    QPushButton* cmdParameter_OK = nullptr;
    QPushButton* cancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
};

// Shows the dialog, modeless; a dialog already open is brought to the front.
frmBParInput& ShowBParInput();
// The open dialog, or nullptr.
frmBParInput* LoadedBParInput();
