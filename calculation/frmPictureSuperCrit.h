// The picture window "Overview "supercritical states"": a sketch of the supercritical
// states of a pure substance in the p-T plane, with a close button below it. It stands
// directly left of the result window, which opens and closes it with "Info Pict.", where
// the area has the room; else at the nearest place where it covers none of the result
// window's buttons and boxes, its sketch made smaller where that is needed. The result
// window's closing and every new batch calculation close it too.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

class frmPictureSuperCrit : public QWidget {
    Q_OBJECT
public:
    explicit frmPictureSuperCrit(QWidget* parent = nullptr);
    ~frmPictureSuperCrit() override;

    // The window's size for the sketch at size.
    QSize sizeForSketch(const QSize& size) const;

    QLabel* picture = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    // The sketch is drawn to the size the window leaves it.
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

// "Info Pict.": closes the loaded picture window, else shows it beside resultWindow.
void TogglePictureSuperCrit(const QWidget* resultWindow);
frmPictureSuperCrit* LoadedPictureSuperCrit();
