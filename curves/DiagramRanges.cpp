#include "curves/DiagramRanges.h"

#include "curves/StandardRanges.h"
#include "engine/DatabaseCorrelations.h"
#include "engine/HeatCapacity.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/VaporPressure.h"

#include <cmath>

namespace {

using namespace StdRange;

struct Bounds {
    float min = 0;
    float max = 0;
};

constexpr float Margin = 0.05f;              // share of a database function's range added on each side
constexpr double StoredLimit = 1e-37;        // a coefficient or validity limit at most this counts as 0
constexpr float NoSecondCoefficient = 1e-6f; // the third density coefficient C at most this: no fallback range
constexpr float FallbackHalfWidth = 10;      // K around C when a density correlation has no range
constexpr float EqualDensitySpread = 10;     // kg/m^3 added and taken off equal end densities
constexpr Bounds SolidDensityFallback{0, 2000};
constexpr Bounds ConstantCpFallback{0, 200};

Bounds Validity(int16_t tLow, int16_t tHigh)
{
    return {static_cast<float>(tLow), static_cast<float>(tHigh)};
}

// x over the validity range of a density correlation with coefficients B and C, y from its
// values at the ends: the colder end is the denser one; equal values there give equalValues
// where it is not empty. Without a stored range (and with a positive C) the range is
// C +- 10 K, and equal values there are spread by 10 kg/m^3.
void DensityRanges(Bounds validity, float b, float c, const std::function<double(double)>& density,
                   Bounds equalValues, Bounds& x, Bounds& y)
{
    auto f = [&](float T) { return static_cast<float>(density(T)); };
    const bool rangeStored = validity.min >= StoredLimit || validity.max >= StoredLimit;
    if (rangeStored || std::fabs(b) <= StoredLimit || c <= NoSecondCoefficient) {
        x = validity;
        y = {f(validity.max), f(validity.min)};
        if (y.min == y.max && equalValues.max > equalValues.min)
            y = equalValues;
        return;
    }
    x = {c - FallbackHalfWidth, c + FallbackHalfWidth};
    y = {f(x.max), f(x.min)};
    if (y.min == y.max)
        y = {y.min - EqualDensitySpread, y.max + EqualDensitySpread};
}

// A heat-capacity correlation: y from its values at the ends of its validity range.
void HeatCapacityRanges(Bounds validity, const std::function<double(double)>& cp, Bounds equalValues, Bounds& x,
                        Bounds& y)
{
    const auto factor = static_cast<float>(EnergyFactor);
    x = validity;
    y = {static_cast<float>(cp(validity.min)) * factor, static_cast<float>(cp(validity.max)) * factor};
    if (y.min == y.max && equalValues.max > equalValues.min)
        y = equalValues;
}

struct VaporPressureRule {
    int eqNo;         // equation number of CalcVaporPressure
    Bounds validity;  // K
    float upperShift; // K below the upper limit at which the upper value is taken
};

VaporPressureRule VaporPressureRuleOf(int code)
{
    const SubstanceRecord& s = CurSubstance;
    const Bounds frostKalkwarf = Validity(s.FrostKalkwarf.TLo, s.FrostKalkwarf.THi);
    const Bounds antoineLow = Validity(s.AntoineLo.TLo, s.AntoineLo.THi);
    switch (code) {
    case 306: return {3, frostKalkwarf, 1};
    case 307: return {4, Validity(s.Wagner.TLo, s.Wagner.THi), 1};
    case 308: return {1, antoineLow, 0};
    case 309: return {2, Validity(s.AntoineHi.TLo, s.AntoineHi.THi), 0};
    case 312: return {5, {s.Tb, static_cast<float>(s.Tc)}, 0};
    case 313: return {6, frostKalkwarf, 0};
    case 314: return {7, frostKalkwarf, 0};
    default: return {8, antoineLow, 0}; // 315
    }
}

// x and y of a database-function code (300 to 315) in kelvins and axis units, before the
// ordering and the margins.
void DatabaseFunctionRanges(int code, const DatabaseCorrelationValues& f, Bounds& x, Bounds& y)
{
    const SubstanceRecord& s = CurSubstance;
    const Bounds noFallback{0, 0};
    switch (code) {
    case 300:
        DensityRanges(Validity(s.RhoL.TLo, s.RhoL.THi), s.RhoL.B, s.RhoL.C, f.rhoLiquid, noFallback, x, y);
        return;
    case 310:
        DensityRanges(Validity(s.RhoS.TLo, s.RhoS.THi), s.RhoS.V[1], s.RhoS.V[2], f.rhoSolid, SolidDensityFallback,
                      x, y);
        return;
    case 301: {
        // Liquid volume M / rho(L): an infinite value (rho(L) = 0) is caught by the caller.
        const double factor = s.M * VolumeFactor;
        x = Validity(s.RhoL.TLo, s.RhoL.THi);
        y = {static_cast<float>(factor / f.rhoLiquid(x.min)), static_cast<float>(factor / f.rhoLiquid(x.max))};
        return;
    }
    case 302:
    case 311: {
        const bool polynomial = code == 302;
        const CpBlock& block = polynomial ? s.CpIdPoly : s.CpIdSinh;
        const int form = polynomial ? CpIdFormPolynomial : CpIdFormSinhCosh;
        HeatCapacityRanges(Validity(block.TLo, block.THi), [&](double T) { return f.cpIdealGas(T, form); },
                           noFallback, x, y);
        return;
    }
    case 303: HeatCapacityRanges(Validity(s.CpL.TLo, s.CpL.THi), f.cpLiquid, ConstantCpFallback, x, y); return;
    case 304: HeatCapacityRanges(Validity(s.CpS.TLo, s.CpS.THi), f.cpSolid, ConstantCpFallback, x, y); return;
    case 305: {
        const auto factor = static_cast<float>(EnergyFactor);
        x = Validity(s.Dhv.TLo, s.Dhv.THi);
        y = {static_cast<float>(f.enthalpyOfVaporization(x.max)) * factor,
             static_cast<float>(f.enthalpyOfVaporization(x.min)) * factor};
        return;
    }
    default: {
        const VaporPressureRule rule = VaporPressureRuleOf(code);
        auto p = [&](float T) { return static_cast<float>(f.vaporPressure(T, rule.eqNo) * ScaleP); };
        x = rule.validity;
        y = {p(rule.validity.min), p(rule.validity.max - rule.upperShift)};
        return;
    }
    }
}

bool IsDatabaseFunction(int code)
{
    return code >= 300 && code <= 315;
}

// x and y of the codes whose axes carry default ranges; x keeps the temperature range and y
// its value for a code without a rule.
void DefaultRanges(int code, const std::array<float, 44>& r, Bounds& x, Bounds& y)
{
    auto range = [&r](int minPos, int maxPos) { return Bounds{r[minPos], r[maxPos]}; };
    const Bounds T = range(TMin, TMax), p = range(PMin, PMax), v = range(VMin, VMax), rho = range(RhoMin, RhoMax),
                 h = range(HMin, HMax), s = range(SMin, SMax), cp = range(CpMin, CpMax), ex = range(ExMin, ExMax),
                 a = range(AMin, AMax), residualT = range(TMin, TMaxResidual);
    x = T;
    switch (code) {
    case 1: case 6: x = v; y = p; break;
    case 105: x = {0, r[InvCurveTMax]}; y = {0, r[InvCurvePMax]}; break;
    case 2: case 106: x = p; y = range(PvMin, PvMax); break;
    case 26: case 27: x = p; y = rho; break;
    case 3: case 7: x = v; y = T; break;
    case 4: case 12: x = rho; y = T; break;
    case 5: case 9: y = p; break;
    case 8: y = rho; break;
    case 10: x = range(InvTMin, InvTMax); y = range(LnPMin, LnPMax); break;
    case 11: x = range(InvTMin, InvTMax); y = range(SlopeMin, SlopeMax); break;
    case 13: y = range(DhvMin, DhvMax); break;
    case 19: case 92: case 185: y = cp; break;
    case 154: case 43: x = p; y = cp; break;
    case 14: case 15: case 17: case 90: case 93: case 94: case 95: case 182: case 183: y = h; break;
    case 25: y = a; break;
    case 148: x = p; y = a; break;
    case 149: case 150: case 152: x = p; y = h; break;
    case 156: case 157: case 160: x = v; y = h; break;
    case 158: x = v; y = s; break;
    case 159: x = v; y = cp; break;
    case 16: case 91: case 184: y = s; break;
    case 151: x = p; y = s; break;
    case 18: case 20: case 181: y = ex; break;
    case 180: y = {ex.min, ex.max / 1.5f}; break;
    case 153: case 155: x = p; y = ex; break;
    case 30: x = residualT; y = range(ResSMin, ResSMax); break;
    case 31: case 32: x = residualT; y = range(ResHMin, ResHMax); break;
    case 33: x = residualT; y = cp; break;
    case 34: x = residualT; y = range(JtMin, JtMax); break;
    case 40: x = p; y = range(ResSMin, ResSMax); break;
    case 41: case 42: x = p; y = range(ResHMin, ResHMax); break;
    case 24: case 107: case 120: x = s; y = h; break;
    case 21: case 22: case 23: case 109: case 121: x = h; y = h; break;
    default: break;
    }
}

} // namespace

const DatabaseCorrelationValues& EngineCorrelationValues()
{
    static const DatabaseCorrelationValues values{
        [](double T) {
            bool err = false;
            return static_cast<double>(CalcRhoLiquidDb(static_cast<float>(T), false, err));
        },
        [](double T) {
            bool err = false;
            return static_cast<double>(CalcRhoSolidDb(static_cast<float>(T), false, err));
        },
        [](double T, int form) {
            bool err = false;
            return static_cast<double>(CpIdealGasDb(T, form, err));
        },
        [](double T) { return static_cast<double>(CpLiquidDb(T)); },
        [](double T) { return static_cast<double>(CpSolidDb(T)); },
        [](double T) {
            bool err = false;
            return static_cast<double>(EnthalpyOfVaporizationDb(T, err));
        },
        [](double T, int eqNo) {
            bool err = false;
            return CalcVaporPressure(T, eqNo, false, err);
        },
    };
    return values;
}

bool SetDiagramRanges(const std::array<float, 44>& standardRanges, DiagramInfo& diagram,
                      const DatabaseCorrelationValues& correlations)
{
    const int code = diagram.DiagramType;
    Bounds x;
    Bounds y{diagram.AxisRange.YMin, diagram.AxisRange.YMax};
    if (IsDatabaseFunction(code))
        DatabaseFunctionRanges(code, correlations, x, y);
    else
        DefaultRanges(code, standardRanges, x, y);

    // The larger value becomes the maximum and the minimum drops to 0.
    if (y.min > y.max)
        y = {0, y.min};
    if (IsDatabaseFunction(code)) {
        const float dx = Margin * (x.max - x.min);
        const float dy = Margin * (y.max - y.min);
        x = {(x.min - dx) * ScaleT, (x.max + dx) * ScaleT};
        y = {y.min - dy, y.max + dy};
    }

    if (!std::isfinite(x.min) || !std::isfinite(x.max) || !std::isfinite(y.min) || !std::isfinite(y.max))
        return false;
    diagram.AxisRange = {x.min, y.min, x.max, y.max};
    diagram.TypedRange = diagram.AxisRange;
    return true;
}
