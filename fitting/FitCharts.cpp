/*
 * Turns a fit into point lists, axis ranges and titles for plotting. Each chart function collects
 * the active points, sets a refusal and returns early if there are none, then widens the ranges
 * and evaluates the fit through Sample. Because element 0 holds the count, loops over a finished
 * list start at 1. The shared SplineEvalMode is set to 1 by DerivativeChart and to 0 by
 * ResidualChart; FunctionChart and LnpChart work with the mode they find.
 */
#include "fitting/FitCharts.h"

#include "fitting/SingleValues.h"

#include <array>
#include <cmath>

namespace {

constexpr float ExtremeStart = 1e37f;
constexpr float MinTemperature = 1e-6f;
constexpr double Margin = 0.05;          // of the span, on each side
constexpr int DerivativeRangeSteps = 20; // coarse samples for the derivative's y range

const char* const NoActivePoint = "at least one active point required!";
const char* const ZeroValues = "T- and p-column may not contain zero values!";
const char* const NoValue = "The fitted function cannot be computed at any active point.";

// Starts inverted, so the first value replaces both ends; min > max afterwards means that nothing
// was taken. The two tests must stay independent, since the first value has to pass both.
struct Extremes {
    float min = ExtremeStart, max = -ExtremeStart;
    void take(float v)
    {
        if (v > max)
            max = v;
        if (v < min)
            min = v;
    }
};

// Element 0 carries the count.
std::vector<XYPoint> CountedList(std::vector<XYPoint> list)
{
    // The size is read before the insertion, so the count does not include element 0 itself.
    list.insert(list.begin(), XYPoint{static_cast<float>(list.size()), 0, 0, 0});
    return list;
}

// The fitted function at x, or nothing when it cannot be computed.
bool Sample(const FitSetup& fit, double x, float& y)
{
    bool failed = false;
    // y is written even when the evaluation fails, so callers must look at the result before using
    // it.
    y = static_cast<float>(CalcYFromX(fit, x, fit.FitModel, failed));
    return !failed;
}

bool IsVapourPressureModel(int model)
{
    // Reaches one model further than FitSetup::lgForm: model 8 also yields a pressure but has no
    // lg form.
    return model >= 3 && model <= 8;
}

// At least one interval; never more samples than intervals + 1 (a step below the spacing of
// the numbers would otherwise never reach the end).
int Intervals(int pointsPerCurve)
{
    // Zero or negative input becomes 1, which also keeps the step calculation from dividing by
    // zero.
    return pointsPerCurve < 1 ? 1 : pointsPerCurve;
}

const std::array<const char*, 5> PageAxisCodes{"00", "pT", "rT", "hT", "cT"};

struct ModelTitles {
    const char* english;
    const char* german;
};
// Indexed by model number, so the empty pairs of the reserved models 2, 12 and 13 must keep their
// places.
const std::array<ModelTitles, 20> Titles{{
    {"General, y(x) = polynomial", " Allgemein, y(x) = Polynom"},
    {"General, y(x) = combo expression", " Allgemein, y(x) = Kombi-Ausdruck"},
    {"", ""},
    {"Vapor pressure p(LV), y(T) = AUGUST-/DUPRE-RANKINE equation",
     " Dampfdruck p(LV), y(T) = AUGUST-/DUPRE-RANKINE-Gleichung"},
    {"Vapor pressure p(LV), y(T) = ANTOINE equation", " Dampfdruck p(LV), y(T) = ANTOINE-Gleichung"},
    {"Vapor pressure p(LV), y(T) = FROST-KALKWARF equation", " Dampfdruck p(LV), y(T) = FROST-KALKWARF-Gleichung"},
    {"Vapor pressure p(LV), y(T) = FROST-KALKWARF-THODOS equation",
     " Dampfdruck p(LV), y(T) = FROST-KALKWARF-THODOS-Gleichung"},
    {"Vapor pressure p(LV), y(T) = DIPPR equation", " Dampfdruck p(LV), y(T) = DIPPR-Gleichung"},
    {"Vapor pressure p(LV), y(T) = WAGNER equation", " Dampfdruck p(LV), y(T) = WAGNER-Gleichung"},
    {"Liquid density rho_L, y(T) = RACKETT/DIPPR equation",
     " Flüssigkeits-Dichte rho_L, y(T) = RACKETT/DIPPR-Gleichung"},
    {"Liquid density rho_L, y(T) = Kestra equation", " Flüssigkeits-Dichte rho_L, y(T) = Kestra-Gleichung"},
    {"Liquid density rho_L, y(T) = polynomial", " Flüssigkeits-Dichte rho_L, y(T) = Polynom"},
    {"", ""},
    {"", ""},
    {"Vaporization enthalpy delta(LV)h, MAJER equation", " Verdampfungsenthalpie delta(LV)h, MAJER-Gleichung"},
    {"Vaporization enthalpy delta(LV)h, DIPPR equation", " Verdampfungsenthalpie delta(LV)h, DIPPR-Gleichung"},
    {"Heat capacity c(p), y(T) = polynomial", " Wärmekapazität c(p), y(T) = Polynom"},
    {"Heat capacity c(p), y(T) = SHOMATE equation", " Wärmekapazität c(p), y(T) = SHOMATE-Gleichung"},
    {"Heat capacity c(p), y(T) = DIPPR equation", " Wärmekapazität c(p), y(T) = DIPPR-Gleichung"},
    {"General, y(x) = AKIMA-spline", " Allgemein, y(x) = AKIMA-Spline"},
}};

// True, with the refusal, when a counted list holds no point.
bool NoneActive(const std::vector<XYPoint>& list, FitChartData& chart)
{
    // A counted list of n points has n + 1 elements, so size 1 means no point.
    if (list.size() >= 2)
        return false;
    chart.Refusal = NoActivePoint;
    return true;
}

// The extremes of x and y over list elements 1..count, widened into range; the x extremes.
Extremes RangeOf(const std::vector<XYPoint>& list, AxisLimits& range)
{
    // Expects at least one point; otherwise the inverted start values would go into the range. The
    // x extremes are returned unwidened because the curves are drawn only between the outermost
    // points, not into the margins.
    Extremes x, y;
    for (size_t i = 1; i < list.size(); ++i) {
        x.take(list[i].x);
        y.take(list[i].y);
    }
    WidenRange(x.min, x.max, range.XMin, range.XMax);
    WidenRange(y.min, y.max, range.YMin, range.YMax);
    return x;
}

} // namespace

void RangeOfPoints(const std::vector<XYPoint>& list, AxisLimits& range)
{
    RangeOf(list, range);
}

bool LnpPoints(const std::vector<XYPoint>& list, std::vector<XYPoint>& transformed)
{
    // Collected in a local list so that a refusal halfway leaves the caller's list as it was. T =
    // 400 and p = 100 become (0.0025, 4.605).
    std::vector<XYPoint> points;
    for (size_t i = 1; i < list.size(); ++i) {
        const XYPoint& p = list[i];
        if (p.x < MinTemperature || p.y <= 0) // ln p needs p > 0
            return false;
        points.push_back({static_cast<float>(1.0 / p.x), static_cast<float>(std::log(static_cast<double>(p.y))), 0, 0});
    }
    transformed = CountedList(std::move(points));
    return true;
}

std::vector<XYPoint> ActivePointList(const FitSetup& fit)
{
    std::vector<XYPoint> active;
    // Active points are renumbered without gaps, so an index in this list does not match the one
    // in fit.Pts.
    for (int i = 1; i <= fit.pointCount(); ++i)
        if (IsActive(fit.Pts[i]))
            active.push_back({fit.Pts[i].x, fit.Pts[i].y, 0, 0});
    return CountedList(std::move(active));
}

void WidenRange(float min, float max, float& low, float& high)
{
    // Values 300..400 have a span of 100 and become 295..405.
    const double span = static_cast<double>(max) - min;
    low = static_cast<float>(min - Margin * span);
    high = static_cast<float>(max + Margin * span);
    if (low != high)
        return;
    if (low == 0) {
        low = -1;
        high = 1;
    } else {
        // The absolute value keeps low below high for negative numbers too: 200 gives 190..210 and
        // -200 gives -210..-190.
        const double v = low;
        low = static_cast<float>(v - Margin * std::fabs(v));
        high = static_cast<float>(v + Margin * std::fabs(v));
    }
}

std::string FitChartTitle(int model, bool german)
{
    if (model < 0 || model >= static_cast<int>(Titles.size()))
        return {};
    return german ? Titles[model].german : Titles[model].english;
}

FitChartData FunctionChart(const FitSetup& fit, int page, int dataSource, int pointsPerCurve, DiagramInfo& diagram)
{
    FitChartData chart;
    diagram.CurveKind = 0;
    // An unknown page leaves the caller's axis code in place. This and CurveKind are written
    // before the refusal check, so a refused chart changes them as well.
    if (page >= 0 && page < static_cast<int>(PageAxisCodes.size()))
        diagram.AxisPairCode = PageAxisCodes[page];
    chart.Points = ActivePointList(fit);
    if (NoneActive(chart.Points, chart))
        return chart;
    const Extremes x = RangeOf(chart.Points, diagram.AxisRange);
    const AxisLimits& r = diagram.AxisRange;
    const int model = fit.FitModel;
    diagram.DiagramTitle = model == 19 ? "fitted function y(x) (Spline)" : "fitted function y(T)";
    diagram.YTitle = IsVapourPressureModel(model) ? "p/ kPa" : "y";
    diagram.XTitle = model < 3 || dataSource == 2 ? "x" : "T / K";

    const int intervals = Intervals(pointsPerCurve);
    // The step comes from the widened range while sampling covers only the points' range, so fewer
    // samples arise than intervals. For x = 300..400 and 100 intervals, h is 1.1; the loop gives
    // 91 samples up to about 399 and the closing point adds 400.
    const float h = (r.XMax - r.XMin) / static_cast<float>(intervals);
    std::vector<XYPoint> curve;
    float value = 0;
    float at = x.min;
    // A sample that fails is skipped and the loop goes on, so the curve joins its neighbours
    // directly.
    for (int k = 0; at <= x.max && k <= intervals; ++k, at += h)
        if (Sample(fit, at, value))
            curve.push_back({at, value, 0, 0});
    if (Sample(fit, x.max, value)) // the closing point at the largest x
        curve.push_back({x.max, value, 0, 0});
    chart.Curve = CountedList(std::move(curve));
    return chart;
}

FitChartData LnpChart(const FitSetup& fit, int pointsPerCurve, DiagramInfo& diagram)
{
    FitChartData chart;
    diagram.AxisPairCode = "0T";
    const std::vector<XYPoint> active = ActivePointList(fit);
    if (NoneActive(active, chart))
        return chart;
    // One point that cannot be transformed refuses the whole chart; it is not merely left out.
    if (!LnpPoints(active, chart.Points)) {
        chart.Refusal = ZeroValues;
        return chart;
    }
    const Extremes u = RangeOf(chart.Points, diagram.AxisRange);
    const AxisLimits& r = diagram.AxisRange;
    diagram.DiagramTitle = "fitted function ln{p} = f(1/T))";
    diagram.YTitle = "ln (p/kPa)";
    diagram.XTitle = "1/ (T/K)";

    const int intervals = Intervals(pointsPerCurve);
    // Calculated in double because 1/T values are small and close together, and the step is added
    // up many times.
    const double h = (static_cast<double>(r.XMax) - r.XMin) / intervals;
    std::vector<XYPoint> curve;
    // Samples are evenly spaced in 1/T, so the fit is evaluated at the reciprocal. LnpPoints has
    // already refused T below 1e-6, which keeps at above zero; p is tested because the fit itself
    // may give a value without a logarithm.
    auto addSample = [&](double at) {
        float p = 0;
        if (Sample(fit, 1.0 / at, p) && p > 0)
            curve.push_back({static_cast<float>(at), static_cast<float>(std::log(static_cast<double>(p))), 0, 0});
    };
    double at = u.min;
    for (int k = 0; at <= u.max && k <= intervals; ++k, at += h)
        addSample(at);
    // The steps seldom land exactly on the upper end, so it is added separately. If the last step
    // does hit it, the point appears twice.
    addSample(u.max);
    chart.Curve = CountedList(std::move(curve));
    return chart;
}

FitChartData DerivativeChart(const FitSetup& fit, int pointsPerCurve, DiagramInfo& diagram)
{
    FitChartData chart;
    // Must come before the first Sample call, as the coarse pass below already needs derivatives.
    SplineEvalMode = 1;
    const std::vector<XYPoint> active = ActivePointList(fit);
    if (NoneActive(active, chart))
        return chart;
    Extremes x, y;
    for (size_t i = 1; i < active.size(); ++i)
        x.take(active[i].x);
    // The y range must be known before the curve is drawn, and the points' own y values say
    // nothing about the slope. At most 21 samples supply it. If all x are equal the step is 0 and
    // the counter k ends the loop.
    const double coarse = (static_cast<double>(x.max) - x.min) / DerivativeRangeSteps;
    float value = 0;
    double at = x.min;
    for (int k = 0; at <= x.max && k <= DerivativeRangeSteps; ++k, at += coarse)
        if (Sample(fit, at, value))
            y.take(value);
    // Without this the inverted start values would reach WidenRange; two zeros give the range
    // -1..1.
    if (y.min > y.max) // no derivative could be computed
        y.min = y.max = 0;
    AxisLimits& r = diagram.AxisRange;
    WidenRange(x.min, x.max, r.XMin, r.XMax);
    WidenRange(y.min, y.max, r.YMin, r.YMax);
    diagram.DiagramTitle = "spline curve, 1st derivative y'=(dy/dx)";

    const int intervals = Intervals(pointsPerCurve);
    const double h = (static_cast<double>(r.XMax) - r.XMin) / intervals;
    std::vector<XYPoint> curve;
    at = x.min;
    // Stops one step before the largest x and adds no closing point. For x = 0..10 and 11
    // intervals, h is 1 and the samples run from 0 to 9. If all x are equal the curve stays empty.
    for (int k = 0; at <= x.max - h && k <= intervals; ++k, at += h)
        if (Sample(fit, at, value))
            curve.push_back({static_cast<float>(at), value, 0, 0});
    chart.Curve = CountedList(std::move(curve));
    return chart;
}

FitChartData ResidualChart(const FitSetup& fit, int dataSource, DiagramInfo& diagram)
{
    FitChartData chart;
    SplineEvalMode = 0;
    const std::vector<XYPoint> active = ActivePointList(fit);
    if (NoneActive(active, chart))
        return chart;
    std::vector<XYPoint> residuals;
    float largest = 0;
    Extremes x;
    for (size_t i = 1; i < active.size(); ++i) {
        float calc = 0;
        // A point without a computed value is left out of the residuals and of both ranges.
        if (!Sample(fit, active[i].x, calc))
            continue;
        const float r = calc - active[i].y;
        largest = std::max(largest, std::fabs(r));
        x.take(active[i].x);
        residuals.push_back({active[i].x, r, 0, 0});
    }
    // Active points alone are not enough here: if none could be evaluated, the extremes would
    // still hold their start values.
    if (residuals.empty()) {
        chart.Refusal = NoValue;
        return chart;
    }
    // A perfect fit would give a y range of zero height; with 1 it becomes -1.05..1.05.
    if (largest == 0)
        largest = 1;
    AxisLimits& r = diagram.AxisRange;
    WidenRange(x.min, x.max, r.XMin, r.XMax);
    r.YMax = static_cast<float>(largest + Margin * largest);
    // Symmetric limits keep the zero line in the middle: a largest residual of 2 gives -2.1..2.1.
    r.YMin = -r.YMax;
    const int model = fit.FitModel;
    diagram.DiagramTitle = "residuals of the fitting, absolute";
    diagram.YTitle = IsVapourPressureModel(model) ? "(p(calc) - p(exp)) / kPa" : "(y(calc) - y(exp))";
    diagram.XTitle = model < 3 || model == 19 || dataSource == 2 ? "x" : "T / K";
    chart.Points = CountedList(std::move(residuals));
    chart.Curve = chart.Points;
    return chart;
}
