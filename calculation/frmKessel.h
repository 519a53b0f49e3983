// The tank view "Tank Calculation (GLOBAL method) " / "(PARTIAL method)": a horizontal
// cylindrical tank seen end-on on its pedestal, liquid up to the filling level of the last
// tank calculation and vapour above it (one colour above the critical temperature), a
// pressure gauge with the pressure beside it, a legend and the filling level in vol.-%.
// It computes no thermodynamics: it pictures TankPressure, TankFillLevel, TankStatus and
// TankTemperature (TankPicture.h) and draws anew on every showing, activation and resize.
#pragma once

#include "calculation/TankPicture.h"

#include <QImage>
#include <QWidget>

class QLabel;
class QPainter;
class QPushButton;

class frmKessel : public QWidget {
    Q_OBJECT
public:
    explicit frmKessel(QWidget* parent = nullptr);
    ~frmKessel() override;

    // Takes the tank result into the pressure label and the picture, which shows at the next
    // paint event.
    void DrawTank();
    // The picture at the window's size (empty while the window has none).
    QImage picture() const;
    // Where the legend and the pedestal stand in the window: what a window over the tank view
    // leaves in sight at least.
    QRect legendAndPedestal() const;

    QLabel* labP = nullptr;
    QPushButton* cmdKesselHlp = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void paintTank(QPainter& painter) const;

    // The tank result of the last drawing, kept between paints.
    TankPicturePlan plan_;
    bool globalCalculation_ = true;
};

// Shows the tank view as a working window, loading it when needed, and draws it.
frmKessel& ShowTankView();
frmKessel* LoadedTankView();
