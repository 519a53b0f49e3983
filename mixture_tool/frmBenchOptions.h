// The options window: the start option, restore the last session when the program starts
// (0) or only from the toolbar's "load last session" button (1).
#pragma once

#include <QWidget>

#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace Bench9 {

class frmBenchOptions : public QWidget {
    Q_OBJECT
public:
    // A separate tool window; parent only owns it.
    explicit frmBenchOptions(QWidget* parent = nullptr);

    void optStart_Click(int index);
    void cmdApply_Click();

    QGroupBox* fraStart = nullptr;
    std::array<QRadioButton*, 2> optStart{};
    QPushButton* cmdApply = nullptr;

private:
    void Form_Load();
    void showSelectedBold();
};

} // namespace Bench9
