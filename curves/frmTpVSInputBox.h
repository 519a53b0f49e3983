// The curve-parameter box "Parameter Input": the user types the temperature of the next
// isotherm, the pressure of the next isobar or the volume of the next isochore of the 2D
// diagram (by Diagram.CurveKind 1, 2, 3), in the axis units. "Draw curve and close" (and
// Enter) checks and stores it in IsoT, IsoP or IsoV and draws the curve in the 2D window;
// "Apply and Close" only stores it; "Close" (and Esc) stores nothing. A refused value leaves
// the box open with a red note.
//
// One modeless box that stays on top of all windows; it opens at the place where it was
// last closed, counted from the top left of the main window's working area.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// True while the box proposes the critical value, so that the proposal may follow a new
// equation of state (RefreshCurveParameterBox).
extern bool InputBoxFlag;

class frmTpVSInputBox : public QWidget {
    Q_OBJECT
public:
    explicit frmTpVSInputBox(QWidget* parent = nullptr);
    ~frmTpVSInputBox() override;

    // Texts, proposal and notes for the curve kind of the request; apply-only cleared.
    void Form_Load();
    void cmdOKAndDraw_Click();
    void cmdOK_Click();
    void cmdAbbrechen_Click();

    QLabel* txtOben = nullptr;      // " for intersection curve ( <equation of state>)"
    QLabel* lblText0 = nullptr;     // "T/K = ", "p/kPa = ", "V/<unit> = ", ...
    QLineEdit* rText = nullptr;     // the value
    QLabel* txtHinweis = nullptr;   // note; red refusals
    QLabel* txtbHinweis1 = nullptr; // covolume hint of the isochore
    QLabel* txtbHinweis2 = nullptr;
    QPushButton* cmdOKAndDraw = nullptr; // "Draw curve and close"
    QPushButton* cmdOK = nullptr;        // "Apply and Close" ("Continue >" for tie lines)
    QPushButton* cmdAbbrechen = nullptr; // "Close"

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void loadIsochore();
    void loadIsobar();
    void loadIsotherm();
    void showNote(const QString& text, bool bold);
    void refuse(const QString& text);
    bool acceptIsochore(float x);
    bool acceptIsobar(float x);
    bool acceptIsotherm(float x);
    void closeAfterAccepting();

    bool applyOnly_ = false;
};

// Shows the box (loading it when it is not loaded) and brings it to the front.
frmTpVSInputBox& ShowTpVSInputBox();
// The loaded box, or nullptr.
frmTpVSInputBox* LoadedTpVSInputBox();
// Closes the loaded box without storing.
void UnloadTpVSInputBox();
// After a new equation of state: a loaded box is loaded anew (its texts name the new
// equation), and an isochore still proposed at the critical volume proposes the new one,
// in the box and on the 2D window's parameter button (IsoV changes only when confirmed).
void RefreshCurveParameterBox();
