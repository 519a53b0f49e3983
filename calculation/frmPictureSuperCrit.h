// The picture window "Overview "supercritical states"": a sketch of the supercritical
// states of a pure substance in the p-T plane, drawn at its natural size from the top left
// corner, with a close button. It stands directly left of the result window, which opens and
// closes it with "Info Pict."; the result window's closing and every new batch calculation
// close it too.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

class frmPictureSuperCrit : public QWidget {
    Q_OBJECT
public:
    explicit frmPictureSuperCrit(QWidget* parent = nullptr);
    ~frmPictureSuperCrit() override;

    QLabel* picture = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void placeCloseButton(int twipsAboveBottom);
};

// "Info Pict.": closes the loaded picture window, else shows it left of resultWindow.
void TogglePictureSuperCrit(const QWidget* resultWindow);
frmPictureSuperCrit* LoadedPictureSuperCrit();
