// The table of atoms: every record of the element table with its atomic number, symbol,
// German name and molar mass in kg/kmol, in a fixed-width text. A separate window, built
// anew from the element table each time it opens; one at a time.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace Bench9 {

class frmAtomtabelle : public QWidget {
    Q_OBJECT
public:
    // Shows the table window beside owner, loading it first when it is not open.
    static frmAtomtabelle* showTable(QWidget* owner);
    // The open table window, or nullptr.
    static frmAtomtabelle* openTable();

    explicit frmAtomtabelle(QWidget* parent = nullptr);

    void Form_Resize();
    void cmdClose_Click();

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
};

} // namespace Bench9
