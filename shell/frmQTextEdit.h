// The text viewer: an information box above a read-only text box in a fixed-width font and
// a close button. Mode 0 (TextViewMode) shows a list (synonyms, spline coefficients) in a
// working window of the main window and opens where the user left it in this run; mode 1
// shows the project information in a modal dialog of the main window, always at the top of
// the frame's middle. The window is made tall and wide enough for the whole text; where the
// frame cuts it, the text scrolls.
//
// Callers go through ShowTextViewer (shell/TextViewer.h).
#pragma once

#include "shell/TextViewer.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class frmQTextEdit : public QWidget {
    Q_OBJECT
public:
    // Form_Load for the current TextViewMode.
    explicit frmQTextEdit(QWidget* parent = nullptr);

    // Fills the boxes and sizes the window for the text.
    void setContent(const TextViewContent& content);

    void Form_Resize();
    void cmdClose_Click();
    // The project information (mode 1) stands where a working window at its position would
    // stand in the main window's frame, inside the frame.
    void placeOverFrame();

    QPlainTextEdit* txtEditInfo;
    QPlainTextEdit* txtEditText;
    QPushButton* cmdClose;

protected:
    // Form_QueryUnload: the close button, Esc and the close box all end here.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The window's height beside the text box's (twips): above it and below it.
    int aroundText() const;

    int mode_ = 0;
    int textTop_ = 80; // twips
    // Twips the text box stands below the caller's place, to leave the information whole.
    int lowered_ = 0;
};
