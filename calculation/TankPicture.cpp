#include "calculation/TankPicture.h"

#include "engine/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double StartHeight = 10.001; // twips
constexpr double StartStep = 10;       // twips
constexpr double StepShrink = -0.1;    // reversal: a tenth of the step, the other way
constexpr double SmallestStep = 0.1;   // twips: the search ends at this step
constexpr int MaxSteps = 3000;

constexpr double FullLevel = 99.85;     // % above which the tank counts as full
constexpr double AlarmLevel = 99.999;   // % from which the pressure label warns
constexpr double LargestSegment = 49.8; // % of the cross-section the surface search takes
constexpr double SmallestSegment = 1e-6;
constexpr float LowPressure = 100;      // kPa: up to here three decimals

// Twice the area of the segment of height h in a circle of radius r minus twice the
// wanted area; the chord of the segment into chord.
double SegmentResidual(double target, double r, double h, double& chord)
{
    const double alpha = ArcCosine(1 - h / r); // half the angle of the segment
    chord = 2 * r * std::sin(alpha);
    const double twiceArea = 2 * alpha * r * r - (r - h) * chord;
    return target - twiceArea;
}

std::string PressureText(float pressure, const std::string& status)
{
    if (status == "ERROR1")
        return " Error: v < B";
    if (status == "ERROR2")
        return "cf. help \"Tank\"";
    if (pressure == 0)
        return "Error";
    return Format(pressure, pressure <= LowPressure ? "###0.0## kPa" : "######0.0# kPa", '.');
}

} // namespace

double ArcCosine(double x)
{
    const double shifted = x + 1e-12; // keeps the division defined at x = 0
    if (!(shifted > 0))
        return 0;
    // At x = 1 the shift would take the root below zero.
    return std::atan(std::sqrt(std::max(0.0, 1 - shifted * shifted)) / shifted);
}

bool SolveFillHeight(double level, double r, bool upper, double centreX, double centreY, TankChord& chord)
{
    const double target = 2 * std::numbers::pi * r * r * level / 100;
    double h = StartHeight, step = StartStep, c = 0;
    double residual = SegmentResidual(target, r, h, c);
    double ratio = 1 / residual;
    for (int n = 1;; ++n) {
        if (n > MaxSteps)
            return false;
        if (!(ratio > 0)) {
            step *= StepShrink;
            if (std::fabs(step) <= SmallestStep)
                break;
        }
        h += step;
        const double previous = residual;
        residual = SegmentResidual(target, r, h, c);
        ratio = previous / residual;
    }
    chord.h = h;
    chord.x1 = static_cast<int>(std::lround(centreX - c / 2));
    chord.x2 = static_cast<int>(std::lround(centreX + c / 2));
    chord.y = static_cast<int>(std::lround(upper ? centreY - r + h : centreY + r - h));
    return true;
}

TankPicturePlan PlanTankPicture(float pressure, double level, const std::string& status, float T, double Tc)
{
    TankPicturePlan plan;
    const bool failed = status == "ERROR1" || status == "ERROR2";
    float shown = 0;
    double working = level;
    if (failed)
        working = 100;
    else
        shown = pressure;
    plan.pressureAlarm = failed || working >= AlarmLevel;
    plan.pressureText = PressureText(shown, status);

    if (pressure < 0) {
        plan.full = true;
    } else {
        if (T < Tc)
            plan.fillText = "Filling level " + Format(std::max(working, 0.0), "##0.0#", '.') + "vol.-%";
        if (working > 50) {
            plan.full = working > FullLevel;
            plan.upper = true;
            working = 100 - working;
        }
        working = std::clamp(working, SmallestSegment, LargestSegment);
    }
    plan.workingLevel = working;
    plan.supercritical = static_cast<float>(Tc) <= T;
    return plan;
}
