/*
 * Draws the straight line that joins saturated liquid and saturated vapour in a diagram. The
 * diagram type selects a family, which says what fixes the saturation state, where the two volumes
 * come from and which quantities lie on the axes. The saturated pair is found first, then each
 * phase is converted to diagram coordinates, and the curve is filled with evenly spaced points
 * between the two ends. The equation's roots, the isochore entry point and the energy factor are
 * shared globals, so the saturation step has to run before the coordinates are formed. A nonzero
 * error code stops the sequence, and no points are appended.
 */
#include "curves/TieLines.h"

#include "curves/CaloricState.h"
#include "curves/CurveCases.h"
#include "curves/CurveData.h"
#include "curves/DiagramTypes.h"
#include "diagram2d/Diagram.h"
#include "engine/EosDerivatives.h"
#include "engine/EosFlags.h"
#include "engine/ProgramData.h"
#include "engine/StateProperties.h"
#include "engine/StateTp.h"
#include "engine/Substance.h"

#include <optional>
#include <string>

namespace {

// What fixes the saturation state. ByCurveKind is replaced by temperature or pressure in
// SaturationOf when the curve is an isotherm or isobar.
enum class Given { Temperature, Pressure, IsochoreEntry, ByCurveKind };
// Roots takes the volumes from EosRoots as they stand after the saturation step; StateSolve
// calculates them anew at the saturation T and p.
enum class Volumes { Roots, StateSolve };
// Named ordinate over abscissa. The caloric axes and EnergyPair need the full caloric evaluation
// in EndOf; the others are formed directly or from residual functions.
enum class Axes {
    PressureOverVolume, AmagatOverPressure, DensityOverPressure, TemperatureOverVolume, TemperatureOverDensity,
    ResidualOverT, ResidualOverP, CaloricOverT, CaloricOverP, CaloricOverV, EnergyPair
};

// vapourFirst decides which phase becomes end 1. shareX and shareY mark a coordinate that both
// phases have in common because it is the saturation T or p; its step is then set to exactly 0.
struct Family {
    Given given;
    Volumes volumes;
    bool vapourFirst;
    Axes axes;
    bool shareX, shareY;
};

// The code ranges do not overlap, so the order of the tests is free. Code 25 is listed apart from
// 14 to 20 because 21 to 24 belong to the energy pairs.
std::optional<Family> FamilyOf(int code)
{
    using G = Given;
    using V = Volumes;
    using A = Axes;
    if (code == 1) return Family{G::Temperature, V::Roots, false, A::PressureOverVolume, false, true};
    if (code == 2) return Family{G::Temperature, V::Roots, true, A::AmagatOverPressure, true, false};
    if (code == 26) return Family{G::Temperature, V::Roots, true, A::DensityOverPressure, true, false};
    if (code == 3) return Family{G::Pressure, V::Roots, false, A::TemperatureOverVolume, false, true};
    if (code == 4) return Family{G::Pressure, V::Roots, false, A::TemperatureOverDensity, false, true};
    if (code >= 30 && code <= 33) return Family{G::Pressure, V::StateSolve, true, A::ResidualOverT, true, false};
    if (code >= 40 && code <= 43) return Family{G::Temperature, V::StateSolve, true, A::ResidualOverP, true, false};
    if ((code >= 14 && code <= 20) || code == 25)
        return Family{G::Pressure, V::StateSolve, false, A::CaloricOverT, true, false};
    if (code >= 148 && code <= 155) return Family{G::Temperature, V::StateSolve, true, A::CaloricOverP, true, false};
    if (code >= 156 && code <= 160) return Family{G::Temperature, V::Roots, false, A::CaloricOverV, false, false};
    if (code >= 180 && code <= 185) return Family{G::IsochoreEntry, V::StateSolve, false, A::CaloricOverT, true, false};
    if (code == 21 || code == 22 || code == 23 || code == 24 || code == 107 || code == 109)
        return Family{G::ByCurveKind, V::Roots, false, A::EnergyPair, false, false};
    return std::nullopt;
}

// Both sides are rounded to single precision first, so a temperature that differs from Tc only
// beyond that precision counts as critical. With Tc = 500, a T of 499.99999 rounds to 500 and is
// rejected.
bool TemperatureInRange(double T)
{
    const float t = static_cast<float>(T);
    return t < static_cast<float>(CurSubstance.Tc) && t != 0;
}

bool PressureInRange(double p)
{
    const float q = static_cast<float>(p);
    return q < static_cast<float>(CurSubstance.Pc) && q != 0;
}

// The window is one millionth of VcCalc to either side: for VcCalc = 0.1 it runs from 0.0999999 to
// 0.1000001, ends excluded.
bool AtCriticalVolume(double v)
{
    const float lower = static_cast<float>(0.999999 * VcCalc);
    const float upper = static_cast<float>(1.000001 * VcCalc);
    const float vs = static_cast<float>(v);
    return lower < vs && vs < upper;
}

// The saturated state of the tie line: temperature, pressure and the two volumes.
struct SaturatedPair {
    double T = 0, p = 0, vLiquid = 0, vVapour = 0;
};

// The liquid and vapour volumes at (T, p) from the phase decision of the equation.
bool SolveState(SaturatedPair& s, int& err)
{
    int hasL = 0, hasV = 0, nRoots = 0;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, balance = 0, area1 = 0, area2 = 0;
    std::string msg;
    CalcStateTp(s.T, s.p, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, balance, area1, area2, msg, err);
    if (err != 0)
        return false;
    // A tie line needs both phases, so a missing volume is a failure even when the engine reported
    // no error. The pair is written only after this test.
    if (vL <= 0 || vV <= 0) {
        err = FlagTrue;
        return false;
    }
    s.vLiquid = vL;
    s.vVapour = vV;
    return true;
}

// The saturation state of the family; false with err set when it cannot be found.
bool SaturationOf(const Family& f, double T, double p, SaturatedPair& s, int& err)
{
    Given given = f.given;
    if (given == Given::ByCurveKind) {
        // The isotherm's or isobar's own value replaces the argument, which is ignored in these
        // two cases.
        if (Diagram.CurveKind == 1) {
            given = Given::Temperature;
            T = IsoT;
        } else if (Diagram.CurveKind == 2) {
            given = Given::Pressure;
            p = IsoP;
        } else {
            // For other curve kinds the caller's T and p are taken as the saturation state,
            // without a range test or a saturation solve.
            s = {T, p, EosRoots[1], EosRoots[3]};
            return true;
        }
    }
    switch (given) {
    case Given::Temperature:
        if (!TemperatureInRange(T)) {
            err = FlagTrue;
            return false;
        }
        s.T = T;
        s.p = SaturationPressure(T, err);
        break;
    case Given::Pressure:
        if (!PressureInRange(p)) {
            err = FlagTrue;
            return false;
        }
        s.p = p;
        s.T = SaturationTemperature(p, 0, err);
        // The temperature is known only now, and EndOf multiplies by EnergyFactor later, so the
        // factor has to be set here.
        if (err == 0)
            SetEnergyFactorFor(s.T);
        break;
    case Given::IsochoreEntry:
        // Only this family receives the caller's error code on entry; an earlier failure means the
        // entry point cannot be used.
        if (err != 0)
            return false;
        // At the critical volume the two phases coincide, and an entry temperature of 0 is treated
        // as having no entry point.
        if (AtCriticalVolume(IsoV) || IsochoreEntryT == 0) {
            err = FlagTrue;
            return false;
        }
        s.T = IsochoreEntryT;
        s.p = IsochoreEntryP;
        SetEnergyFactorFor(s.T);
        return SolveState(s, err);
    case Given::ByCurveKind:
        break;
    }
    if (err != 0)
        return false;
    if (f.volumes == Volumes::StateSolve)
        return SolveState(s, err);
    // Index 1 is the liquid and index 3 the vapour. The roots must still be those of the
    // saturation call above, so nothing that solves the equation again may come in between.
    s.vLiquid = EosRoots[1];
    s.vVapour = EosRoots[3];
    return true;
}

// Residual function of one phase, kJ/kmol or kJ/(kmol K): R times the engine's value / R.
double ResidualValue(Quantity q, const SaturatedPair& sat, double v, int phase)
{
    Deriv1Array deriv1{};
    Deriv2Array deriv2{};
    CalcStateProperties(phase, sat.T, sat.p, v, deriv1, deriv2, CurveStateRows);
    const auto& row = CurveStateRows[phase];
    const double sRes = row[3], hRes = row[4], cpRes = row[6]; // s/R, h/R in K, cp/R
    switch (q) {
    case Quantity::DeltaS: return R_GAS * sRes;
    case Quantity::DeltaH: return R_GAS * hRes;
    // Built from the two stored values: h/R = -300 K and s/R = -0.5 at T = 400 K give -300 + 200 =
    // -100 K, times R.
    case Quantity::DeltaG: return R_GAS * (hRes - sat.T * sRes);
    case Quantity::DeltaCp: return R_GAS * cpRes;
    default: return 0;
    }
}

struct End {
    double x = 0, y = 0;
};

// The diagram coordinates of the end of one phase (0 liquid, 1 vapour).
bool EndOf(const Family& f, const DiagramTypeInfo& type, const SaturatedPair& sat, int phase, End& e, int& err)
{
    const double v = phase == 0 ? sat.vLiquid : sat.vVapour;
    const double M = CurSubstance.M;
    switch (f.axes) {
    case Axes::PressureOverVolume: e = {VolumeFactor * v, ScaleP * sat.p}; return true;
    case Axes::AmagatOverPressure: e = {ScaleP * sat.p, ScaleP * sat.p * VolumeFactor * v}; return true;
    case Axes::DensityOverPressure: e = {ScaleP * sat.p, M / v}; return true;
    case Axes::TemperatureOverVolume: e = {VolumeFactor * v, ScaleT * sat.T}; return true;
    case Axes::TemperatureOverDensity: e = {M / v, ScaleT * sat.T}; return true;
    case Axes::ResidualOverT: e = {sat.T, ResidualValue(type.y, sat, v, phase) * EnergyFactor}; return true;
    case Axes::ResidualOverP: e = {sat.p, ResidualValue(type.y, sat, v, phase) * EnergyFactor}; return true;
    default: break;
    }
    CaloricFunctions fn;
    // One evaluation serves both coordinates, so in an energy pair x and y belong to the same
    // state.
    if (!EvaluateCaloric(sat.T, sat.p, v, phase, fn)) {
        err = FlagTrue;
        return false;
    }
    const double y = CaloricValue(type.y, fn) * EnergyFactor;
    switch (f.axes) {
    case Axes::CaloricOverT: e = {ScaleT * sat.T, y}; break;
    case Axes::CaloricOverP: e = {ScaleP * sat.p, y}; break;
    case Axes::CaloricOverV: e = {VolumeFactor * v, y}; break;
    default: e = {CaloricValue(type.x, fn) * EnergyFactor, y}; break;
    }
    return true;
}

} // namespace

bool HasTieLineFamily(int diagramType)
{
    return FamilyOf(diagramType).has_value();
}

// The caller should check HasTieLineFamily first: for a diagram without a family this returns with
// errorFlag and all outputs untouched. On success errorFlag is not written either, so a code
// present on entry remains.
void TieLineEndStates(double T, double p, double& stepX, double& stepY, float& endX1, float& endY1, float& endX2,
                      float& endY2, int& errorFlag)
{
    const std::optional<Family> family = FamilyOf(Diagram.DiagramType);
    const DiagramTypeInfo* type = FindDiagramType(Diagram.DiagramType);
    if (!family || type == nullptr)
        return;
    // Keeps a specific error code if there is one and otherwise sets FlagTrue. The x ends become
    // 0, while the y ends and the steps keep their values.
    const auto fail = [&] {
        if (errorFlag == 0)
            errorFlag = FlagTrue;
        endX1 = endX2 = 0;
    };
    int err = family->given == Given::IsochoreEntry ? errorFlag : 0;
    SaturatedPair sat;
    if (!SaturationOf(*family, T, p, sat, err)) {
        errorFlag = err;
        fail();
        return;
    }
    // Values of the liquid first: the exergies solve the ambient state, the volumes are kept.
    End liquid, vapour;
    if (!EndOf(*family, *type, sat, 0, liquid, err) || !EndOf(*family, *type, sat, 1, vapour, err)) {
        errorFlag = err;
        fail();
        return;
    }
    const End& first = family->vapourFirst ? vapour : liquid;
    const End& second = family->vapourFirst ? liquid : vapour;
    endX1 = static_cast<float>(first.x);
    endY1 = static_cast<float>(first.y);
    endX2 = static_cast<float>(second.x);
    endY2 = static_cast<float>(second.y);
    // The 51 points of TieLineCurve span 50 intervals: ends at 1 and 6 give a step of 0.1, and the
    // last point is 1 + 50 * 0.1 = 6. The rounded ends are used so that the steps fit the values
    // returned.
    stepX = family->shareX ? 0 : (static_cast<double>(endX2) - endX1) / 50;
    stepY = family->shareY ? 0 : (static_cast<double>(endY2) - endY1) / 50;
}

void TieLineCurve(CurveBuilder& c)
{
    const int kind = c.diagram.CurveKind;
    // Only isotherms, isobars and isochores have a tie line, and only the diagrams with a
    // tie-line family can place one; anything else would draw stale end points.
    if ((kind != 1 && kind != 2 && kind != 3) || !HasTieLineFamily(c.diagram.DiagramType)) {
        c.status = CurveStatusCode::NoTieLine;
        return;
    }
    double dX = 0, dY = 0;
    // The entry point goes in as T and p because an isochore may be drawn in a diagram whose
    // family starts from a given temperature or pressure, such as type 1.
    if (kind == 3)
        TieLineEndStates(IsochoreEntryT, IsochoreEntryP, dX, dY, TieX1, TieY1, TieX2, TieY2, c.engineErr);
    else
        TieLineEndStates(c.T, c.p, dX, dY, TieX1, TieY1, TieX2, TieY2, c.engineErr);
    if (c.engineErr != 0) {
        c.status = CurveStatusCode::NoTieLine;
        return;
    }
    // One value holds for the whole line, since T and p are constant along it; an isochore is
    // marked by its entry pressure and therefore shares the isobar's section marker below.
    const double marker = kind == 1 ? c.T : kind == 2 ? c.p : IsochoreEntryP;
    for (int i = 1; i <= 51; ++i)
        c.append(TieX1 + (i - 1) * dX, TieY1 + (i - 1) * dY, marker, 0, RangeTest::None);
    c.sectionMarker = kind == 1 ? SectionMarker::Temperature : SectionMarker::Pressure;
    // The points were appended with RangeTest::None, so the flag is cleared by hand before the
    // check is called.
    c.allOutside = false;
    c.allOutsideCheck();
}
