// The text viewer: an information box above a read-only text box in a fixed-width font and
// a close button. Mode 0 (TextViewMode) shows a list (synonyms, spline coefficients) and
// remembers where the user left the window for the run; mode 1 shows the project
// information, always at the top of the screen's middle.
//
// Callers go through ShowTextViewer (shell/TextViewer.h).
#pragma once

#include "shell/TextViewer.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class frmQTextEdit : public QDialog {
    Q_OBJECT
public:
    // Form_Load for the current TextViewMode.
    explicit frmQTextEdit(QWidget* parent = nullptr);

    // Fills the boxes and sizes the window; a window taller than the screen is cut to it.
    void setContent(const TextViewContent& content);

    void Form_Resize();
    void cmdClose_Click();

    QPlainTextEdit* txtEditInfo;
    QPlainTextEdit* txtEditText;
    QPushButton* cmdClose;

public slots:
    // Form_QueryUnload: the close button, Esc and the close box all end here.
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int mode_ = 0;
    int textTop_ = 80; // twips
};
