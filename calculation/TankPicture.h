// What the tank view pictures, decided without a window: the liquid surface in the circular
// cross-section of a horizontal cylinder, and from the tank result (TankPressure,
// TankFillLevel, TankStatus, TankTemperature) the texts, colours and fill of the picture.
// Lengths are in twips of the drawing area (origin top left, y downwards).
#pragma once

#include <string>

// The arc cosine of x for x in 0..1 by the arc tangent of sqrt(1 - x'^2) / x', x' = x + 1e-12
// (the root taken as 0 where x' exceeds 1); 0 when x' is not above 0.
double ArcCosine(double x);

// The liquid surface of a tank of radius r (twips) whose centre is (centreX, centreY) and
// which is filled to level % of its cross-section: the chord (x1, y) - (x2, y) that cuts a
// segment of that area off the bottom (off the top with upper). The height h of the segment
// is searched from 10 twips in steps of 10 twips, reversed and shortened tenfold at each
// change of sign of the area residual, and ends at the second reversal (within about one
// twip). Outputs are rounded to whole twips. Returns false (outputs unchanged) after 3000
// steps without that end.
struct TankChord {
    int x1 = 0, x2 = 0, y = 0;
    double h = 0; // height of the segment, twips
};
bool SolveFillHeight(double level, double r, bool upper, double centreX, double centreY, TankChord& chord);

// The result of a tank calculation as the tank view shows it.
struct TankPicturePlan {
    std::string pressureText;  // the pressure label
    bool pressureAlarm = false; // the label light red with white text (else black with yellow)
    std::string fillText;      // "Filling level 30.0vol.-%", or empty
    bool supercritical = false; // the whole cross-section in one colour
    bool full = false;         // the whole cross-section liquid
    bool upper = false;        // the segment of workingLevel is the vapour at the top
    double workingLevel = 0;   // % of the cross-section in the segment; 100: no surface
};
// pressure kPa, level % of the tank volume, status of the batch calculation, T the tank
// temperature and Tc the critical temperature (K).
TankPicturePlan PlanTankPicture(float pressure, double level, const std::string& status, float T, double Tc);
