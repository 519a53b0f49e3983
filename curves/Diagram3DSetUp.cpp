/*
 * Turns the critical data of the current substance into titles and axis ranges for a 3D surface
 * and then opens its window. Graf3D_Zentrale runs the steps in order: units, defaults, ranges,
 * window. Graf3D_Defaults writes ranges by quantity (p, T, v, z), and Graf3D_SetRanges deals them
 * out to the x, y and z axes by kind. Range3DDefaults lives on between calls, so a field that a
 * kind does not set keeps its earlier value.
 */
#include "curves/Diagram3DSetUp.h"

#include "curves/DiagramTypes.h"
#include "curves/DiagramWindowServices.h"
#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <array>
#include <cmath>
#include <exception>

Range3DDefaultValues Range3DDefaults;

namespace {

constexpr int ReducedUnits = 2;              // VolumeUnit
constexpr double NoSubstance = 1e-6;         // K
constexpr double VolumeLimitWithoutRhoC = 3; // upper volume without a critical density in the database
constexpr double LowestSCurvePressure = 0.001;  // kPa, not scaled
constexpr double LowestRealPressure = 500;      // kPa

// One limit of a range: a value that is no finite number leaves the field as it was.
void SetLimit(float& field, double value)
{
    // The bound lies just under the largest float, so a finite double beyond it cannot overflow in
    // the cast; NaN and infinities fail the first test.
    if (std::isfinite(value) && std::fabs(value) <= 3.4e38)
        field = static_cast<float>(value);
}

// T from tMin to tMax times Tc and p from pMin to pMax times pc, in axis units.
void SetTemperatureAndPressure(double tMin, double tMax, double pMin, double pMax, Range3DDefaultValues& d)
{
    const double tc = CurSubstance.Tc * ScaleT, pc = CurSubstance.Pc * ScaleP;
    SetLimit(d.TMin, tMin * tc);
    SetLimit(d.TMax, tMax * tc);
    SetLimit(d.PMin, pMin * pc);
    SetLimit(d.PMax, pMax * pc);
}

// v from 0 to vMax times the database's critical volume M / rho(c), in axis units.
void SetVolume(double vMax, Range3DDefaultValues& d)
{
    // With M = 44, RhoC = 440 and VolumeFactor 1, vc is 0.1 and a vMax of 13 gives an upper limit
    // of 1.3. Without a positive RhoC the quotient is not used.
    const double vc = CurSubstance.M / CurSubstance.RhoC * VolumeFactor;
    SetLimit(d.VMin, 0);
    SetLimit(d.VMax, CurSubstance.RhoC > 0 ? vMax * vc : VolumeLimitWithoutRhoC);
}

std::string PressureTitle()
{
    return VolumeUnit == ReducedUnits ? "p(red)" : "p / kPa";
}

std::string TemperatureTitle()
{
    return VolumeUnit == ReducedUnits ? "T(red)" : "T / K";
}

std::string VolumeTitle()
{
    static const std::array<std::string, 3> titles = {"v / (m^3/kmol)", "v / (m^3/kg)", "v(red)"};
    // The range test guards the array index; an unknown unit gets the molar title.
    return VolumeUnit >= 0 && VolumeUnit <= 2 ? titles[VolumeUnit] : titles[0];
}

// Table entries stand in the order of the kinds, because the kind number minus 4 is the index.
struct CaloricSurface {
    const char* title;
    AxisTitle zTitle;
};

// Kinds 4 to 10.
constexpr CaloricSurface CaloricSurfaces[] = {
    {"Heat capacity cp(p, T)", AxisTitle::Cp},      {"Internal Energy U(p, T)", AxisTitle::U},
    {"Enthalpy  H(p, T)", AxisTitle::H},            {"Entropy S(p, T)", AxisTitle::S},
    {"Gibbs Enthalpy G(p, T)", AxisTitle::G},       {"Exergy of U  E(U)(p, T ", AxisTitle::EU},
    {"Exergy eH(p, T) of H ", AxisTitle::EH},
};

} // namespace

void Graf3D_Defaults(int kind, bool sCurves, Diagram3DTitles& titles, Range3DDefaultValues& defaults)
{
    switch (kind) {
    case SurfaceKind::PressureVT:
        titles = {VolumeTitle(), TemperatureTitle(), PressureTitle(), "Pressure p(v, T)"};
        if (sCurves) {
            SetTemperatureAndPressure(0.93, 1.3, 0, 1.5, defaults);
            // Must follow SetTemperatureAndPressure, which has just put PMin at 0 times pc.
            SetLimit(defaults.PMin, LowestSCurvePressure);
            SetVolume(7, defaults);
        } else {
            SetTemperatureAndPressure(0.75, 1.3, 0, 1.5, defaults);
            SetLimit(defaults.PMin, LowestRealPressure * ScaleP);
            SetVolume(11.5, defaults);
        }
        return;
    case SurfaceKind::VolumePT:
        titles = {PressureTitle(), TemperatureTitle(), VolumeTitle(), "Volume  v(p, T)"};
        SetTemperatureAndPressure(0.7, 1.3, 0.05, 1.6, defaults);
        SetVolume(13, defaults);
        return;
    case SurfaceKind::TemperatureVP:
        titles = {VolumeTitle(), PressureTitle(), TemperatureTitle(), "Temperature T(v, p)"};
        SetTemperatureAndPressure(0.4, 2.0, 0.05, 1.6, defaults);
        SetVolume(13, defaults);
        return;
    default:
        break;
    }
    if (kind < SurfaceKind::HeatCapacity || kind > SurfaceKind::ExergyH)
        return;
    // The check above keeps the index within 0 to 6; kind 6, for example, reads entry 2, the
    // enthalpy.
    const CaloricSurface& surface = CaloricSurfaces[kind - SurfaceKind::HeatCapacity];
    titles = {PressureTitle(), TemperatureTitle(), std::string(AxisTitleText(surface.zTitle, EnergyUnit, VolumeUnit)),
              surface.title};
    SetTemperatureAndPressure(0.75, 1.4, 0, 1.8, defaults);
    // Assigned directly as floats, so the window can recognise these exact values as open limits.
    defaults.ZMin = OpenZMin;
    defaults.ZMax = OpenZMax;
}

void Graf3D_SetRanges()
{
    const Range3DDefaultValues& d = Range3DDefaults;
    switch (Diagram3DKind) {
    // The braces fill Range3DLimits in member order: the x pair, the y pair, then the z pair.
    case SurfaceKind::PressureVT: Range3D = {d.VMin, d.VMax, d.TMin, d.TMax, d.PMin, d.PMax}; break;
    case SurfaceKind::VolumePT: Range3D = {d.PMin, d.PMax, d.TMin, d.TMax, d.VMin, d.VMax}; break;
    case SurfaceKind::TemperatureVP: Range3D = {d.VMin, d.VMax, d.PMin, d.PMax, d.TMin, d.TMax}; break;
    default:
        if (Diagram3DKind >= SurfaceKind::HeatCapacity && Diagram3DKind <= SurfaceKind::ExergyH)
            Range3D = {d.PMin, d.PMax, d.TMin, d.TMax, d.ZMin, d.ZMax};
        break;
    }
}

void Graf3D_Zentrale()
{
    if (CurSubstance.Tc < NoSubstance)
        return;
    // The titles and ranges in the units the window will compute in.
    SetReducedUnits(VolumeUnit, VolumeFactor, UnitLabels[0], UnitLabels[1], UnitLabels[2]);
    // Needs the unit factors set just before, since titles and limits both depend on them.
    Graf3D_Defaults(Diagram3DKind, DrawSCurves3D, Titles3D, Range3DDefaults);
    Graf3D_SetRanges();
    try {
        // Without a registered hook no window opens, but Titles3D and Range3D are already filled.
        if (DiagramWindowHooks.showGraph3D)
            DiagramWindowHooks.showGraph3D();
    } catch (const std::exception& e) {
        Ui().message(std::string("Call from Graf3D_Zentrale") + "\r\n" + e.what(), "ERROR", MsgIcon::Critical);
    }
}
