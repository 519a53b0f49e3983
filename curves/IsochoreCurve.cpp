// The isochore of the p - T diagram (code 5): p(T, v) of the equation above the saturation
// curve, the vapour pressure of the equation where the isochore lies in the two-phase
// region. The sweep runs from high to low temperature.
#include "curves/CurveCases.h"

#include "engine/CubicEos.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"

#include <cmath>

void IsochorePTCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Volume;
    const double v = c.v;
    const bool criticalIsochore = std::fabs(v - VcCalc) < std::fabs(VcCalc / 1000);
    const bool liquidSide = static_cast<float>(VcCalc) > static_cast<float>(v);
    const bool vapourSide = static_cast<float>(VcCalc) < static_cast<float>(v);
    bool twoPhase = false; // once the vapour-side isochore met the dew line
    const double xMin = c.range().XMin;

    c.sweep(c.range().XMax, xMin - 0.8 * c.stepX, -c.stepX, [&](double& x) {
        if (x < xMin)
            x = xMin;
        const double T = x / ScaleT;
        SetEnergyFactorFor(T);
        if (static_cast<float>(T) < CurSubstance.Ttp && OptCurveTpRestricted && EosNo > 0)
            return false;
        int satErr = 0;
        const double ps = SaturationPressure(T, satErr); // 0 above Tc
        double p = 0;
        int err = 0;
        if (criticalIsochore) {
            if (T >= CurSubstance.Tc) {
                p = CalcPressureEos(T, v, err);
            } else {
                p = ps;
                err = satErr;
            }
        } else {
            p = CalcPressureEos(T, v, err);
            if (ps > 0) {
                if ((liquidSide && p < ps) || (vapourSide && p > ps)) {
                    p = ps;
                    twoPhase = true;
                } else if (vapourSide && twoPhase) {
                    p = ps;
                }
            }
        }
        if (err == 0 && p > 1e-6)
            c.append(T * ScaleT, p * ScaleP, v);
        return true;
    });
}
