// Curves along the saturation line over temperature: vapour pressure (code 9), its
// logarithm (10) and slope (11) over 1/T, and the enthalpy of vaporisation (13). Codes 9
// and 10 take the equation of state's saturation pressure under the GLOBAL concept and the
// selected vapour-pressure equation under the PARTIAL one.
#include "curves/CurveCases.h"

#include "curves/CurvePointSort.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/SaturatedStates.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"
#include "engine/VaporPressure.h"

#include <cmath>
#include <string>
#include <string_view>

namespace {

bool BelowTriplePoint(double T)
{
    // The comparison is strict, so a point exactly at the triple point is kept. With the
    // restriction off the result is false and the curve runs on below it.
    return OptCurveTpRestricted && static_cast<float>(T) < CurSubstance.Ttp;
}

// Vapour pressure at T by the concept of the model choice; err non-zero on failure.
double VaporPressureByConcept(double T, int& err)
{
    // The equation number plays no part under the global concept. The other branch turns its
    // failure flag into -1 so that callers can test err alike for both.
    if (GlobalConcept)
        return SaturationPressure(T, err);
    bool failed = false;
    const double p = CalcVaporPressure(T, VpEqNo, false, failed);
    err = failed ? -1 : 0;
    return p;
}

// 1/T axis: from the critical point (u = 1 / (ScaleT Tc)) up to XMax.
template <typename Body>
void InverseTemperatureSweep(CurveBuilder& c, Body body)
{
    // T falls as u grows: with ScaleT = 1 and Tc = 500 the sweep starts at u = 0.002 and reaches
    // 250 K at 0.004. Once T is below the triple point all further steps are too, so ending the
    // sweep there loses nothing.
    c.sweep(1 / (ScaleT * CurSubstance.Tc), c.range().XMax, c.stepX, [&](double& u) {
        const double T = 1 / (ScaleT * u);
        SetEnergyFactorFor(T);
        if (BelowTriplePoint(T))
            return false;
        // The body returns nothing, so it can leave out a point but cannot end the sweep.
        body(u, T);
        return true;
    });
}

constexpr std::string_view GlobalSlopeRefusal =
    "only possible for vapor press. equations according to \"Models\" (PARTIAL concept),\r\n"
    "not for vapor press. calculation using CEOS (GLOBAL concept)\r\n\r\n"
    "Change to PARTIAL concept under \"Models\"";

// The equations whose slope curve may show an interior maximum worth reporting.
bool ReportsSlopeMaximum(const std::string& vpCode)
{
    constexpr std::string_view codes = "FRO.WAG.KFW.KFR";
    // The length test keeps out an empty code, which find would report as present at position 0,
    // and longer pieces such as "FRO.WAG".
    return vpCode.size() == 3 && codes.find(vpCode) != std::string_view::npos;
}

} // namespace

void VaporPressureCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::None;
    c.sweep(ScaleT * CurSubstance.Tc, c.range().XMin, -c.stepX, [&](double& x) {
        const double T = x / ScaleT;
        SetEnergyFactorFor(T);
        if (BelowTriplePoint(T))
            return false;
        int err = 0;
        const double p = VaporPressureByConcept(T, err);
        if (err == 0 && p > 1e-6)
            c.append(ScaleT * T, ScaleP * p, 0);
        return true;
    });
    // The sweep runs from the critical temperature downward, so the points have to be put in order
    // of x afterwards.
    SortPointsByX(c.count(), c.points);
}

void LnVaporPressureCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::None;
    InverseTemperatureSweep(c, [&](double u, double T) {
        int err = 0;
        const double p = VaporPressureByConcept(T, err);
        // Keeps zero and negative pressures away from the logarithm. The limit applies to the
        // pressure before ScaleP.
        if (err == 0 && p > 0.01)
            c.append(u, std::log(ScaleP * p), 0);
    });
}

void VaporPressureSlopeCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::None;
    // The slope is calculated from a vapour-pressure equation, so the global concept is refused
    // before any point is appended.
    if (GlobalConcept) {
        c.message = std::string(GlobalSlopeRefusal);
        Ui().message(c.message, "Execution not possible", MsgIcon::Critical);
        return;
    }
    float sMax = -37000;
    float uMax = 0;
    InverseTemperatureSweep(c, [&](double u, double T) {
        bool failed = false;
        const float s = CalcVpSlope(T, VpEqNo, failed);
        if (failed)
            return;
        // The strict comparison keeps the first of equal slopes, the one at the highest
        // temperature. uMax stays 0 unless a slope above -37000 is found.
        if (s > sMax) {
            sMax = s;
            uMax = static_cast<float>(u);
        }
        c.append(u, s, 0);
    });
    const AxisLimits& r = c.range();
    const float uLimit = static_cast<float>(r.XMin + 2 * c.stepX / (ScaleT * CurSubstance.Tc));
    const float sLimit = static_cast<float>(r.YMax - 5 * c.stepY);
    // A maximum is reported only if it lies clear of the left and upper limits of the axes;
    // otherwise the message stays as it was.
    if (ReportsSlopeMaximum(c.vpCode) && uMax > uLimit && sMax < sLimit)
        c.message = "Curve maximum at T/K = " + Format(1 / static_cast<double>(uMax), "#####0.0", Ui().decimalSeparator());
}

void EnthalpyOfVaporizationCurve(CurveBuilder& c)
{
    double lastPressure = 0;
    c.sweep(c.range().XMax, c.range().XMin, -c.stepX, [&](double& x) {
        double T = x / ScaleT;
        // The sweep runs downward, so a step above the critical temperature is only skipped; steps
        // that have a value may still follow.
        if (T > CurSubstance.Tc)
            return true;
        SetEnergyFactorFor(T);
        // With the restriction on, the first temperature below the triple point ends the curve;
        // with it off, the point is still calculated and the status records it.
        if (static_cast<float>(T) < CurSubstance.Ttp) {
            if (OptCurveTpRestricted)
                return false;
            c.status = CurveStatusCode::BelowTriplePoint;
        }
        double p = 0, zV = 0, zL = 0, area1 = 0, area2 = 0;
        int devK = 0, nRoots = 0, err = 0;
        std::string methodText, phaseText;
        const double dh = SaturationState(DhvMethod, T, p, VpEqNo, false, zV, zL, devK, nRoots, area1, area2,
                                          methodText, phaseText, err, "", "");
        // Stored even when the calculation fails, so the last step calculated decides the section
        // marker after the sweep.
        lastPressure = p;
        // The pressure serves as the point's marker, with 0 in place of a negative one.
        if (err == 0)
            c.append(ScaleT * T, EnergyFactor * dh, p > 0 ? p : 0);
        return true;
    });
    SortPointsByX(c.count(), c.points);
    // Can be set only now, because it depends on whether the calculation delivered a pressure at
    // all. If the last one is 0, the curve declares no marker although earlier points may carry
    // pressures.
    c.sectionMarker = lastPressure > 0 ? SectionMarker::Pressure : SectionMarker::None;
}
