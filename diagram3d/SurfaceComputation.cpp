/*
 * Fills a grid with the z values of one thermodynamic surface and finds the critical point in the
 * same display units. CalcCurve3D builds the two axes and picks a surface function by kind; that
 * function hands FillGrid a rule for one point, which converts the coordinates to engine units,
 * asks the engine and scales and clips the answer. A point without an answer becomes SurfaceHole.
 * Substance, scale factors and volume roots are shared state outside this code, so they have to be
 * set for the wanted substance beforehand.
 */
#include "diagram3d/SurfaceComputation.h"

#include "curves/CaloricState.h"
#include "engine/CubicEos.h"
#include "engine/ProgramData.h"
#include "engine/SaturationEos.h"
#include "engine/SharedProcedures.h"
#include "engine/Substance.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double SmallestVolume = 1e-5;  // m^3/kmol, in place of v = 0
constexpr double SmallestPressure = 0.1; // kPa, in place of p = 0

float Clipped(double z, const Range3DLimits& range)
{
    const float value = static_cast<float>(z);
    // Tested after narrowing, so a double too large for float also becomes a hole. It has to
    // precede the bounds, since comparisons with NaN are false. With bounds 0 and 100, 130 gives
    // 100.
    if (!std::isfinite(value))
        return SurfaceHole;
    if (value > range.ZMax)
        return range.ZMax;
    if (value < range.ZMin)
        return range.ZMin;
    return value;
}

// Clipping of the caloric kinds: an open bound clips nothing.
float ClippedUnlessOpen(float value, const Range3DLimits& range)
{
    if (!std::isfinite(value))
        return SurfaceHole;
    // OpenZMax and OpenZMin are marker values compared exactly; a bound holding one is never used
    // as a limit.
    if (range.ZMax != OpenZMax && value > range.ZMax)
        return range.ZMax;
    if (range.ZMin != OpenZMin && value < range.ZMin)
        return range.ZMin;
    return value;
}

// The grid's coordinates: the first point at the minimum, the step in single precision.
struct Axis {
    double min;
    float step;
    double at(int index) const { return min + index * static_cast<double>(step); }
};
Axis AxisOf(float min, float max, int intervals)
{
    // `intervals` must not be 0. Going from 0 to 10 in 5 intervals gives a step of 2 and 6 points,
    // which is why the grid has one more point than intervals each way.
    return {min, (max - min) / static_cast<float>(intervals)};
}

// Column by column: y is the temperature wherever a surface has one, so the values the
// engine keeps for the last temperature serve a whole column, and a column is contiguous
// in the grid. Every value depends on its own point alone.
template <typename Value>
void FillGrid(SurfaceGrid& grid, const Axis& x, const Axis& y, Value value)
{
    for (int j = 0; j < grid.columns; ++j)
        for (int i = 0; i < grid.rows; ++i)
            grid.at(i, j) = value(i, x.at(i), j, y.at(j));
}

// The flat two-phase region of one isotherm of a cubic below Tc: the saturation pressure
// and the liquid and vapour volumes there.
struct Isotherm {
    bool twoPhase = false; // a cubic below Tc
    bool failed = false;   // its saturation pressure could not be found
    // Meaningful only when twoPhase is set and failed is not.
    double psat = 0, vLiquid = 0, vVapour = 0;
};

Isotherm IsothermAt(double T)
{
    Isotherm iso;
    iso.twoPhase = !VirialMode && T < CurSubstance.Tc;
    if (!iso.twoPhase)
        return iso;
    double balance = 0, area1 = 0, area2 = 0;
    int err = 0;
    iso.psat = CalcPsatEos(T, balance, area1, area2, err);
    iso.failed = err != 0 || !std::isfinite(iso.psat);
    // CalcPsatEos leaves the roots in the shared EosRoots, so they are copied at once, before
    // another engine call can replace them.
    iso.vLiquid = EosRoots[1];
    iso.vVapour = EosRoots[3];
    return iso;
}

double PressureEos(double T, double v)
{
    int err = 0;
    return CalcPressureEos(T, v, err); // 0 at or below the co-volume, clipped like any value
}

void PressureSurface(SurfaceGrid& grid, const Axis& x, const Axis& y, const Range3DLimits& range, bool sCurves)
{
    // The saturation state depends on T alone: once per temperature.
    std::vector<Isotherm> isotherms(grid.columns);
    // With sCurves the flat region is not wanted, so the saturation search is skipped and the
    // default entries are never read.
    if (!sCurves)
        for (int j = 0; j < grid.columns; ++j)
            isotherms[j] = IsothermAt(y.at(j) / ScaleT);
    FillGrid(grid, x, y, [&](int, double xv, int j, double yv) {
        double v = xv / VolumeFactor;
        const double T = yv / ScaleT;
        // Follows the equation of state through the two-phase region as well, instead of replacing
        // that stretch by the saturation pressure.
        if (sCurves)
            return Clipped(ScaleP * PressureEos(T, v), range);
        if (v == 0)
            v = SmallestVolume;
        const Isotherm& iso = isotherms[j];
        if (!iso.twoPhase)
            return Clipped(ScaleP * PressureEos(T, v), range);
        // Without a saturation pressure the limits of the flat part are unknown, so the whole
        // column becomes holes, including points that might lie outside it.
        if (iso.failed)
            return SurfaceHole;
        // Between the two volumes the pressure stays at psat. With limits 0.1 and 2, v = 1 gives
        // psat and v = 3 gives the equation's own pressure; the limits themselves count as
        // outside.
        const bool outsideTwoPhase = v <= iso.vLiquid || v >= iso.vVapour;
        return Clipped(ScaleP * (outsideTwoPhase ? PressureEos(T, v) : iso.psat), range);
    });
}

void VolumeSurface(SurfaceGrid& grid, const Axis& x, const Axis& y, const Range3DLimits& range)
{
    FillGrid(grid, x, y, [&](int, double xv, int, double yv) {
        double p = xv / ScaleP;
        if (p == 0)
            p = SmallestPressure;
        StatePhase state;
        // Here x is the pressure and y the temperature, the reverse of the argument order.
        if (!SolvePhases(yv / ScaleT, p, state))
            return SurfaceHole;
        return Clipped(VolumeFactor * (state.liquid ? state.vLiquid : state.vVapour), range);
    });
}

void TemperatureSurface(SurfaceGrid& grid, const Axis& x, const Axis& y, const Range3DLimits& range, bool sCurves)
{
    FillGrid(grid, x, y, [&](int, double v, int, double yv) {
        if (v <= 0)
            return SurfaceHole;
        // The displayed volume is the molar one times VolumeFactor; undoing that and dividing M by
        // it gives the mass density. With a factor of 1, M = 18 and v = 0.018 the density is 1000.
        const double rho = CurSubstance.M * VolumeFactor / v;
        const double T = CalcTemperaturePRho(yv / ScaleP, rho, sCurves);
        return T == 0 ? SurfaceHole : Clipped(T * ScaleT, range); // 0: no temperature found
    });
}

Quantity CaloricQuantity(int kind)
{
    switch (kind) {
    case SurfaceKind::HeatCapacity: return Quantity::cp;
    case SurfaceKind::InternalEnergy: return Quantity::u;
    case SurfaceKind::Enthalpy: return Quantity::h;
    case SurfaceKind::Entropy: return Quantity::s;
    case SurfaceKind::Gibbs: return Quantity::g;
    case SurfaceKind::ExergyU: return Quantity::eU;
    // Stands for ExergyH; callers let only kinds from HeatCapacity to ExergyH through.
    default: return Quantity::eH;
    }
}

void CaloricSurface(SurfaceGrid& grid, int kind, const Axis& x, const Axis& y, const Range3DLimits& range)
{
    const Quantity quantity = CaloricQuantity(kind);
    FillGrid(grid, x, y, [&](int, double xv, int, double yv) {
        double p = xv / ScaleP;
        if (p <= 0)
            p = SmallestPressure;
        const double T = yv / ScaleT;
        StatePhase state;
        CaloricFunctions f;
        if (!SolvePhases(T, p, state))
            return SurfaceHole;
        // Index 0 is the liquid and 1 the vapour. It must agree with the volume passed beside it,
        // which is chosen by the same flag.
        const int phaseIndex = state.liquid ? 0 : 1;
        if (!EvaluateCaloric(T, p, state.liquid ? state.vLiquid : state.vVapour, phaseIndex, f))
            return SurfaceHole;
        float z = static_cast<float>(CaloricValue(quantity, f));
        // The cap is in display units, so it is compared after scaling and stored divided by the
        // factor; the multiplication below brings it back. It applies even when ZMax is open.
        if (kind == SurfaceKind::ExergyU && z * EnergyFactor > ExergyDisplayCap)
            z = static_cast<float>(ExergyDisplayCap / EnergyFactor);
        return ClippedUnlessOpen(static_cast<float>(z * EnergyFactor), range);
    });
}

} // namespace

SurfaceGrid CalcCurve3D(int kind, int xIntervals, int yIntervals, const Range3DLimits& range, bool sCurves)
{
    // At least one interval each way keeps AxisOf from dividing by zero; the smallest grid is 2 by
    // 2.
    xIntervals = std::max(xIntervals, 1);
    yIntervals = std::max(yIntervals, 1);
    SurfaceGrid grid(xIntervals + 1, yIntervals + 1);
    const Axis x = AxisOf(range.XMin, range.XMax, xIntervals);
    const Axis y = AxisOf(range.YMin, range.YMax, yIntervals);
    SetReducedUnits(VolumeUnit, VolumeFactor, UnitLabels[0], UnitLabels[1], UnitLabels[2]);
    switch (kind) {
    case SurfaceKind::PressureVT: PressureSurface(grid, x, y, range, sCurves); break;
    case SurfaceKind::VolumePT: VolumeSurface(grid, x, y, range); break;
    case SurfaceKind::TemperatureVP: TemperatureSurface(grid, x, y, range, sCurves); break;
    default:
        // Relies on the caloric kinds being numbered without a break from HeatCapacity to ExergyH.
        // Another kind returns the grid as it was constructed.
        if (kind >= SurfaceKind::HeatCapacity && kind <= SurfaceKind::ExergyH)
            CaloricSurface(grid, kind, x, y, range);
    }
    return grid;
}

// Returns the point in the axis order of the given kind. On false the three outputs are left as
// they were.
bool CriticalPoint3D(int kind, double& x, double& y, double& z)
{
    const double vc = VcCalc * VolumeFactor, Tc = CurSubstance.Tc * ScaleT, pc = CurSubstance.Pc * ScaleP;
    switch (kind) {
    case SurfaceKind::PressureVT:
        x = vc, y = Tc, z = pc;
        return true;
    case SurfaceKind::VolumePT:
        x = pc, y = Tc, z = vc;
        return true;
    case SurfaceKind::TemperatureVP:
        x = vc, y = pc, z = Tc;
        return true;
    default:
        break;
    }
    // Heat capacity is excluded because cp grows without limit at the critical point, so there is
    // no height to mark.
    if (kind <= SurfaceKind::HeatCapacity || kind > SurfaceKind::ExergyH)
        return false;
    CaloricFunctions f;
    // Liquid and vapour coincide at the critical point; the liquid index is used with the single
    // volume VcCalc.
    constexpr int LiquidRow = 0;
    EvaluateCaloric(CurSubstance.Tc, CurSubstance.Pc, VcCalc, LiquidRow, f);
    x = pc;
    y = Tc;
    // Narrowed to float like the surface's values, but neither clipped to a range nor capped.
    z = static_cast<float>(CaloricValue(CaloricQuantity(kind), f)) * EnergyFactor;
    return true;
}
