// The tank view "Tank Calculation (GLOBAL method) " / "(PARTIAL method)": a horizontal
// cylindrical tank seen end-on on its pedestal, liquid up to the filling level of the last
// tank calculation and vapour above it (one colour above the critical temperature), a
// pressure gauge with the pressure beside it, a legend and the filling level in vol.-%.
// It computes no thermodynamics: it pictures TankPressure, TankFillLevel, TankStatus and
// TankTemperature (TankPicture.h) and draws anew on every showing, activation and resize.
#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QPushButton;

class frmKessel : public QWidget {
    Q_OBJECT
public:
    explicit frmKessel(QWidget* parent = nullptr);
    ~frmKessel() override;

    // Draws the whole picture from the tank result.
    void DrawTank();
    const QImage& picture() const { return picture_; }

    QLabel* labP = nullptr;
    QPushButton* cmdKesselHlp = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QImage picture_; // the drawing, kept between paints
};

// Shows the tank view as a working window, loading it when needed, and draws it.
frmKessel& ShowTankView();
frmKessel* LoadedTankView();
