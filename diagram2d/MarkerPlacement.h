// Where the marker lines of the Insert menu go: temperature markers (series 26 to 28),
// pressure markers (29, 30), as the steps that write each slot in order, a later step of the
// same slot overwriting an earlier one. A step that would meet 1/0 or the logarithm of a
// value not above 0 leaves out the coordinate it cannot compute (the line's points and the
// text's coordinate on that axis); no infinity or NaN is placed. Plain functions; no Qt.
#pragma once

#include "diagram2d/ChartState.h"
#include "diagram2d/Diagram.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct MarkerStep {
    int slot = 0;                  // series and chart label
    std::optional<double> lineAt;  // x of a vertical line, y of a horizontal one
    bool vertical = true;
    double from = -1e10, to = 1e10; // the line's extent along the other axis
    std::optional<std::string> text;
    std::optional<double> textX, textY; // data coordinates of the text
    int anchor = 0;                // side of the line: 1 right, 2 left, 16 above, 32 below
    int rotation = 1;              // 1 horizontal, 2 along a vertical line
    int alignment = 1;             // 0 leaves the label's alignment as it was
};

struct MarkerInput {
    std::string axisPairCode; // y letter then x letter
    int diagramType = 0;
    AxisLimits range;         // the current axis range
    double Tc = 0, Ttp = 0, Tb = 0; // K
    double pc = 0, Ptp = 0;         // kPa
    double scaleT = 1, scaleP = 1;
    bool partialCurve = false;      // OptPartialCurve
    double satTemperatureAtIsoP = 0; // K, by the selected vapour-pressure equation (0: none)
    double vaporPressureAtIsoT = 0;  // kPa, the same (0: none)
};

// Text of the third temperature marker: its words follow 22 blanks.
std::string BlankLed(const std::string& words);

std::vector<MarkerStep> TemperatureMarkerSteps(const MarkerInput& in);
std::vector<MarkerStep> PressureMarkerSteps(const MarkerInput& in);

// The critical-volume line (series 32) at v = vcCalc times the volume factor: horizontal in
// the v-T diagram 301, vertical elsewhere.
MarkerStep CriticalVolumeStep(int diagramType, double vcCalc, double volumeFactor, const AxisLimits& range);
// The co-volume line (series 31) at b0 (m^3/kmol) or at the density M / b0; none where the
// type has no rule or b0 is not above 0.
std::optional<MarkerStep> CoVolumeStep(int diagramType, double b0, double molarMass, double volumeFactor,
                                       const AxisLimits& range);

// The critical point (T K, p kPa, molar volume vc, density rhoC) in the axes of a diagram
// type; none where the type has no place for it or a value cannot be formed.
struct CriticalData {
    double Tc = 0, pc = 0, vc = 0, rhoC = 0;
    double scaleT = 1, scaleP = 1, volumeFactor = 1;
};
std::optional<ChartPoint> CriticalPointIn(int diagramType, const CriticalData& c);

// The calculated critical point in diagrams of caloric functions: the functions of the
// liquid root of the equation at (Tc, pc), times the energy factor. Over T (x = Tc) always;
// over p (x = pc), over v (x = vLiquid, the functions at vcCalc) and in the h-s family only
// when the equation gives a critical density (rhoCCalc above 0). cv is taken 0.3 % below the
// volume. None where the type has no rule (the cp diagrams among them) or the equation fails.
struct CriticalFunctions {
    double h = 0, u = 0, s = 0, g = 0, a = 0, cv = 0, eH = 0, eU = 0;
};
struct CaloricCriticalInput {
    double Tc = 0, pc = 0, vcCalc = 0, rhoCCalc = 0;
    double scaleT = 1, scaleP = 1, volumeFactor = 1, energyFactor = 1, ambientT = 0;
    // The liquid volume of the equation at (Tc, pc), and the functions of the liquid at (Tc,
    // pc) with volume v; none when the equation fails.
    std::function<std::optional<double>()> liquidVolume;
    std::function<std::optional<CriticalFunctions>(double v)> functionsAt;
};
std::optional<ChartPoint> CaloricCriticalPointIn(int diagramType, const CaloricCriticalInput& in);
