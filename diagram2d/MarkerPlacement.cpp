/*
 * Works out where the marker lines, their captions and the critical point go in a diagram, and
 * returns them as plain data for a caller to draw. The axis-pair code or the diagram type decides
 * which quantity lies on which axis, and thus whether a line is vertical or horizontal. Values are
 * scaled to diagram units first and then, where the axis needs it, turned into a reciprocal or
 * logarithm. A coordinate without a finite result is left unset instead of being passed on as
 * infinity or NaN.
 */
#include "diagram2d/MarkerPlacement.h"

#include "diagram2d/ChartState.h"

#include <cmath>

namespace {

// Both constants are half-lengths in axis units: a line runs from -far to +far across the other
// axis, so it does not depend on the current range.
constexpr double FarT = 1e10;      // lines at a temperature or in the T markers
constexpr double FarOther = 1e6;   // lines at 1/T and every pressure line
constexpr int First = 1, Second = 2;

double SixthUp(float low, float high)
{
    // Both limits are widened to double before subtracting, so a range spanning nearly all Single
    // values does not overflow. Limits 300 and 600 give 350.
    return static_cast<double>(low) + (static_cast<double>(high) - low) / 6;
}

std::optional<double> Finite(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> Reciprocal(double value)
{
    // Zero has no reciprocal, and a tiny value whose reciprocal overflows is dropped by Finite.
    // Callers thus get an empty position for either.
    return value != 0 ? Finite(1 / value) : std::nullopt;
}

std::optional<double> Logarithm(double value)
{
    // This is the natural logarithm. The test also fails for NaN, so zero, negative and NaN values
    // all come back empty.
    return value > 0 ? Finite(std::log(value)) : std::nullopt;
}

// A vertical line at x with its text turned along it, one sixth up the y range.
MarkerStep Vertical(int slot, std::optional<double> x, double far, const std::string& text, int anchor, int alignment,
                    const AxisLimits& r)
{
    MarkerStep s;
    s.slot = slot;
    s.lineAt = x;
    s.vertical = true;
    s.from = -far;
    s.to = far;
    s.text = text;
    s.textX = x;
    s.textY = SixthUp(r.YMin, r.YMax);
    s.anchor = anchor;
    s.rotation = TextRotation::QuarterTurn;
    s.alignment = alignment;
    return s;
}

// A horizontal line at y with its text unturned, one sixth along the x range.
MarkerStep Horizontal(int slot, std::optional<double> y, double far, const std::string& text, int anchor,
                      int alignment, const AxisLimits& r)
{
    MarkerStep s;
    s.slot = slot;
    s.lineAt = y;
    s.vertical = false;
    s.from = -far;
    s.to = far;
    s.text = text;
    s.textX = SixthUp(r.XMin, r.XMax);
    s.textY = y;
    s.anchor = anchor;
    s.rotation = TextRotation::Horizontal;
    s.alignment = alignment;
    return s;
}

bool EndsWith(const std::string& code, char letter)
{
    return !code.empty() && code.back() == letter;
}

bool StartsWith(const std::string& code, char letter)
{
    return !code.empty() && code.front() == letter;
}

} // namespace

std::string BlankLed(const std::string& words)
{
    return std::string(22, ' ') + words;
}

std::vector<MarkerStep> TemperatureMarkerSteps(const MarkerInput& in)
{
    using namespace LabelAnchor;
    const AxisLimits& r = in.range;
    const std::string normal = BlankLed("T(LV) at normal pressure");
    std::vector<MarkerStep> steps;
    // In an axis-pair code the last letter belongs to x and the first to y. "pT" therefore gives
    // vertical temperature lines, and "Tv" horizontal ones.
    if (EndsWith(in.axisPairCode, 'T')) {
        const auto at = [&](double T) { return Finite(in.scaleT * T); };
        steps.push_back(Vertical(26, at(in.Tc), FarT, "T(cr)", Left, First, r));
        steps.push_back(Vertical(27, at(in.Ttp), FarT, "T(Trip.P.)", Right, Second, r));
        // Slot 28 serves two purposes: for a partial curve it marks the saturation temperature at
        // the chosen pressure, otherwise the normal boiling temperature. Only this vertical form
        // makes the distinction.
        if (in.partialCurve)
            steps.push_back(Vertical(28, at(in.satTemperatureAtIsoP), FarT, BlankLed("T(LV) at p"), Right, Second, r));
        else
            steps.push_back(Vertical(28, at(in.Tb), FarT, normal, Right, Second, r));
    }
    if (StartsWith(in.axisPairCode, 'T')) {
        const auto at = [&](double T) { return Finite(in.scaleT * T); };
        steps.push_back(Horizontal(26, at(in.Tc), FarT, "T(cr)", Below, First, r));
        steps.push_back(Horizontal(27, at(in.Ttp), FarT, "T(Trip.P.)", Above, First, r));
        steps.push_back(Horizontal(28, at(in.Tb), FarT, normal, Above, First, r));
    }
    // x is 1/T in the vapour-pressure diagrams over 1/T and in the ln p chart of the fitting window.
    const bool lnPDiagram = (in.diagramType == 10 || in.diagramType == 11) && in.Tb > 0 && in.Tc > 0 && in.Ttp > 0;
    // The code "0T" also ends in T, so its list holds slots 26 to 28 at T first and the same slots
    // at 1/T after them. Keep that order, since a caller working through the list meets the
    // reciprocal positions last.
    if (lnPDiagram || in.axisPairCode == "0T") {
        const auto at = [&](double T) { return Reciprocal(in.scaleT * T); };
        // Taking 1/T reverses the order along x: Tc 500 falls at 0.002 and Ttp 250 at 0.004. The
        // anchors of these two captions are accordingly swapped against the lines over T.
        steps.push_back(Vertical(26, at(in.Tc), FarOther, "T(cr)", Right, First, r));
        steps.push_back(Vertical(27, at(in.Ttp), FarOther, "T(Trip.P.)", Left, Second, r));
        if (in.Tb > 0)
            steps.push_back(Vertical(28, at(in.Tb), FarOther, normal, Right, Second, r));
    }
    return steps;
}

std::vector<MarkerStep> PressureMarkerSteps(const MarkerInput& in)
{
    using namespace LabelAnchor;
    const AxisLimits& r = in.range;
    std::vector<MarkerStep> steps;
    if (EndsWith(in.axisPairCode, 'p')) {
        if (in.pc > 0)
            steps.push_back(Vertical(29, Finite(in.scaleP * in.pc), FarOther, "p(cr)", Left, First, r));
        const double pv = in.scaleP * in.vaporPressureAtIsoT;
        // Slot 30 is returned even when neither pressure below applies; it then has no line
        // position, no caption and no text x. A full curve uses the triple-point pressure, a
        // partial one the vapour pressure at the chosen temperature.
        MarkerStep third = Vertical(30, std::nullopt, FarOther, "", Right, Second, r);
        third.text.reset();
        third.textX.reset();
        if (!in.partialCurve && in.Ptp > 0) {
            third.lineAt = third.textX = Finite(in.scaleP * in.Ptp);
            third.text = "p(SLV)";
        } else if (in.partialCurve && pv > 0) {
            third.lineAt = third.textX = Finite(pv);
            third.text = "p(LV) at T ";
        }
        steps.push_back(third);
    }
    if (StartsWith(in.axisPairCode, 'p')) {
        steps.push_back(Horizontal(29, Finite(in.scaleP * in.pc), FarOther, "p(cr)", Below, First, r));
        steps.push_back(Horizontal(30, Finite(in.scaleP * in.Ptp), FarOther, "p(SLV)", Above, First, r));
    }
    // Type 10 plots ln p, so the scaled pressure is converted before it is placed: 1000 becomes
    // about 6.91. A critical pressure of zero still yields a step for slot 29, but without a
    // position, while slot 30 is omitted when Ptp is not positive.
    if (in.diagramType == 10) {
        steps.push_back(Horizontal(29, Logarithm(in.scaleP * in.pc), FarOther, "p(cr)", Below, First, r));
        if (in.Ptp > 0)
            steps.push_back(Horizontal(30, Logarithm(in.scaleP * in.Ptp), FarOther, "p(SLV)", Above, Second, r));
    }
    return steps;
}

MarkerStep CriticalVolumeStep(int diagramType, double vcCalc, double volumeFactor, const AxisLimits& range)
{
    constexpr double Far = 1e8;
    const std::optional<double> v = Finite(vcCalc * volumeFactor);
    // Type 301 has volume on y and so takes a horizontal line; every other type passed in is
    // treated as having volume on x. The caller must pass only types for which that holds.
    if (diagramType == 301) {
        MarkerStep s = Horizontal(32, v, Far, "v(crit)", LabelAnchor::Below, First, range);
        s.alignment = 0; // left as it was
        return s;
    }
    return Vertical(32, v, Far, "v(crit)", LabelAnchor::Right, Second, range);
}

std::optional<MarkerStep> CoVolumeStep(int diagramType, double b0, double molarMass, double volumeFactor,
                                       const AxisLimits& range)
{
    constexpr double Far = 1e8;
    // Written as a negation so that NaN is refused along with zero and negative values. It also
    // keeps the division below from dividing by zero.
    if (!(b0 > 0))
        return std::nullopt;
    const std::optional<double> rhoB = Finite(molarMass / b0);
    // Types 4 and 8 have density axes, so the co-volume appears there as molarMass / b0: 28 and
    // 0.04 give 700. The remaining types use volumeFactor * b0. The accepted types are those for
    // which ActivationStatesFor can set mnuMarkB, so the two lists belong together.
    switch (diagramType) {
    case 8: {
        MarkerStep s = Horizontal(31, rhoB, Far, "v = b", LabelAnchor::Below, First, range);
        s.from = 0; // T from 0 to 10000 K
        s.to = 10000;
        s.alignment = 0;
        return s;
    }
    case 4:
        return Vertical(31, rhoB, Far, "v = b", LabelAnchor::Right, Second, range);
    case 1: case 3: case 6: case 7: case 156: case 157: case 158: case 159: case 160:
        return Vertical(31, Finite(volumeFactor * b0), Far, "v = b", LabelAnchor::Right, Second, range);
    default:
        return std::nullopt;
    }
}

std::optional<ChartPoint> CriticalPointIn(int diagramType, const CriticalData& c)
{
    // Temperature, pressure and volume are converted to diagram units here, while rhoC is used as
    // given. For types 2 and 106 the y value is the product of scaled pressure and volume,
    // matching their pressure-times-volume axis.
    const double T = c.scaleT * c.Tc, p = c.scaleP * c.pc, v = c.volumeFactor * c.vc;
    std::optional<double> x, y;
    switch (diagramType) {
    case 1: case 6: x = v; y = p; break;
    case 2: case 106: x = p; y = c.scaleP * c.pc * c.vc * c.volumeFactor; break;
    case 26: case 27: x = p; y = c.rhoC; break;
    case 3: case 7: x = v; y = T; break;
    case 4: case 12: x = c.rhoC; y = T; break;
    case 5: case 9: case 306: case 307: case 308: case 309: case 312: case 313: case 314: case 315: x = T; y = p; break;
    case 8: case 300: case 310: x = T; y = c.rhoC; break;
    case 301: x = T; y = v; break;
    case 10: x = Reciprocal(T); y = Logarithm(p); break;
    default: return std::nullopt;
    }
    // Covers both an empty result from Reciprocal or Logarithm and an overflow in the scaling. A
    // point is returned only when both coordinates are usable.
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y))
        return std::nullopt;
    return ChartPoint{*x, *y};
}

namespace {

enum class Axes { OverT, OverP, OverV, EnthalpyOverEntropy, ExergyOverAmbientEntropy, ExergyOverEnthalpy };
// One row of the type table: the quantity on x, a pointer to the member of CriticalFunctions that
// gives y, and whether the functions are evaluated slightly below the volume.
struct CaloricRule {
    Axes axes;
    double CriticalFunctions::*y;
    bool cvBelowVolume;
};

// Types sharing a row get the same point. A new caloric type needs only an entry here, unless it
// brings an x quantity that Axes does not yet have.
std::optional<CaloricRule> CaloricRuleOf(int type)
{
    using F = CriticalFunctions;
    const auto rule = [](Axes axes, double F::*y, bool cv = false) { return std::optional<CaloricRule>({axes, y, cv}); };
    switch (type) {
    case 14: case 183: return rule(Axes::OverT, &F::u);
    case 15: case 90: return rule(Axes::OverT, &F::h);
    case 16: case 91: case 184: return rule(Axes::OverT, &F::s);
    case 17: case 93: return rule(Axes::OverT, &F::g);
    case 18: case 94: case 180: return rule(Axes::OverT, &F::eH);
    case 20: case 95: case 181: return rule(Axes::OverT, &F::eU);
    case 97: case 182: return rule(Axes::OverT, &F::a);
    case 185: return rule(Axes::OverT, &F::cv, true);
    case 148: return rule(Axes::OverP, &F::a);
    case 149: return rule(Axes::OverP, &F::u);
    case 70: case 150: return rule(Axes::OverP, &F::h);
    case 71: case 151: return rule(Axes::OverP, &F::s);
    case 73: case 152: return rule(Axes::OverP, &F::g);
    case 74: case 153: return rule(Axes::OverP, &F::eH);
    case 75: case 155: return rule(Axes::OverP, &F::eU);
    case 156: return rule(Axes::OverV, &F::a);
    case 157: return rule(Axes::OverV, &F::u);
    case 158: return rule(Axes::OverV, &F::s);
    case 159: return rule(Axes::OverV, &F::cv, true);
    case 160: return rule(Axes::OverV, &F::eU);
    case 24: case 107: case 120: return rule(Axes::EnthalpyOverEntropy, &F::h);
    case 23: case 109: case 121: return rule(Axes::ExergyOverAmbientEntropy, &F::eH);
    case 21: case 22: case 96: return rule(Axes::ExergyOverEnthalpy, &F::eH);
    default: return std::nullopt;
    }
}

} // namespace

std::optional<ChartPoint> CaloricCriticalPointIn(int diagramType, const CaloricCriticalInput& in)
{
    const std::optional<CaloricRule> rule = CaloricRuleOf(diagramType);
    // A positive rhoCCalc is required for every x quantity except temperature. Both callbacks are
    // tested before use because calling an empty std::function throws.
    if (!rule || (rule->axes != Axes::OverT && !(in.rhoCCalc > 0)) || !in.liquidVolume || !in.functionsAt)
        return std::nullopt;
    // The liquid volume must be found before the state functions can be evaluated. The volume
    // diagrams need it too, so a failure here ends the calculation for every type.
    const std::optional<double> vLiquid = in.liquidVolume();
    if (!vLiquid)
        return std::nullopt;
    // For the cv types the volume is lowered by 0.3 percent before the functions are evaluated, so
    // 0.1 becomes 0.0997. The other types use the volume unchanged.
    const double v = (rule->axes == Axes::OverV ? in.vcCalc : *vLiquid) * (rule->cvBelowVolume ? 0.997 : 1);
    const std::optional<CriticalFunctions> f = in.functionsAt(v);
    if (!f)
        return std::nullopt;
    const double e = in.energyFactor;
    double x = 0;
    switch (rule->axes) {
    case Axes::OverT: x = in.scaleT * in.Tc; break;
    case Axes::OverP: x = in.scaleP * in.pc; break;
    case Axes::OverV: x = in.volumeFactor * *vLiquid; break;
    case Axes::EnthalpyOverEntropy: x = f->s * e; break;
    // Entropy is multiplied by the ambient temperature, which turns x into an energy. With
    // ambientT 300, entropy 2 and energyFactor 1, x is 600.
    case Axes::ExergyOverAmbientEntropy: x = in.ambientT * f->s * e; break;
    case Axes::ExergyOverEnthalpy: x = f->h * e; break;
    }
    // The member pointer from the rule selects the y function. energyFactor applies to all of
    // them, entropy and cv included, just as it does to an entropy or enthalpy on x.
    const double y = (*f).*(rule->y) * e;
    if (!std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    return ChartPoint{x, y};
}
