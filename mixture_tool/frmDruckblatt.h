// The record window: shows the record of results as editable text (every edit changes
// ProtocolText at once), prints it, saves it as a .TXT file, copies it or its marked part to
// the clipboard prepared for a spreadsheet, and deletes it.
#pragma once

#include <QWidget>

#include <array>

class QPlainTextEdit;
class QPushButton;

namespace Bench9 {

class frmDruckblatt : public QWidget {
    Q_OBJECT
public:
    // A separate window; parent only owns it.
    explicit frmDruckblatt(QWidget* parent = nullptr);

    void Form_Resize();
    void Text1_Change();
    void cmdClose_Click();
    void cmdPrint_Click();
    void cmdFile_Click();
    void cmdCtrlC_Click();
    void cmdDeleteList_Click();
    void SaveResultText();
    // Shows ProtocolText again, after a writer appended to it.
    void showRecord();

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdFile = nullptr;
    QPushButton* cmdCtrlC = nullptr;
    QPushButton* cmdDeleteList = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    std::array<QPushButton*, 5> buttons() const;
};

} // namespace Bench9
