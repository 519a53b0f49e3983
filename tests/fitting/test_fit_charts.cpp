// The fit charts as data: sample counts, widened ranges, titles, the ln p transformation and
// the samples and points that cannot be charted.
#include "fitting/AkimaSpline.h"
#include "fitting/FitCharts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Builds a setup whose points are all active and numbered from 1, with no parameters set.
FitSetup Points(const std::vector<std::pair<double, double>>& points, int model)
{
    FitSetup fit;
    // The extra element is the unused place 0; the loop below fills places 1 to NPts.
    fit.Pts.assign(points.size() + 1, XYPoint{});
    for (size_t i = 0; i < points.size(); ++i)
        fit.Pts[i + 1] = {static_cast<float>(points[i].first), static_cast<float>(points[i].second), 0, 0};
    fit.NPts = static_cast<int>(points.size());
    fit.FitModel = model;
    return fit;
}

// y = 1 + 2x at x = 1..10, with the polynomial's parameters set to it.
FitSetup StraightLine()
{
    std::vector<std::pair<double, double>> points;
    for (int x = 1; x <= 10; ++x)
        points.push_back({double(x), 1.0 + 2.0 * x});
    FitSetup fit = Points(points, 0);
    // Parameters count from 1 as well: b[1] is the constant term and b[2] the slope.
    fit.b[1] = 1;
    fit.b[2] = 2;
    return fit;
}

// Chart lists carry their length in the x of element 0, with the entries from 1 on. A refused
// chart can have an entirely empty list, which counts as 0.
int Count(const std::vector<XYPoint>& list)
{
    return list.empty() ? 0 : static_cast<int>(list[0].x);
}

} // namespace

TEST(FitCharts, FunctionCurveSampledOverThePointsAtPointsPerCurve)
{
    DiagramInfo d;
    // The x span of 9 widens to 9.9, so 500 points per curve give a step of 0.0198. From 1 to 10
    // that is 454 whole steps, hence 455 samples plus the closing point. The check below allows
    // one more or less for rounding in the step.
    const FitChartData chart = FunctionChart(StraightLine(), 0, 2, 500, d);
    ASSERT_TRUE(chart.Refusal.empty());
    // floor(500 / 1.1) + 2 samples: the step refers to the widened range.
    EXPECT_NEAR(Count(chart.Curve), 456, 1);
    // The list must be exactly one longer than its count, or back() would not be the closing
    // point.
    ASSERT_EQ(chart.Curve.size(), static_cast<size_t>(Count(chart.Curve)) + 1);
    EXPECT_FLOAT_EQ(chart.Curve[1].x, 1);
    EXPECT_FLOAT_EQ(chart.Curve.back().x, 10); // closing point at the largest x
    EXPECT_FLOAT_EQ(chart.Curve.back().y, 21);
    EXPECT_EQ(Count(chart.Points), 10);
    // x 1..10 and y 3..21 widened by 5 % of their spans.
    EXPECT_FLOAT_EQ(d.AxisRange.XMin, 0.55f);
    EXPECT_FLOAT_EQ(d.AxisRange.XMax, 10.45f);
    EXPECT_FLOAT_EQ(d.AxisRange.YMin, 2.1f);
    EXPECT_FLOAT_EQ(d.AxisRange.YMax, 21.9f);
    EXPECT_EQ(d.DiagramTitle, "fitted function y(T)");
    EXPECT_EQ(d.XTitle, "x");
    EXPECT_EQ(d.YTitle, "y");
    EXPECT_EQ(d.AxisPairCode, "00");
    EXPECT_EQ(d.CurveKind, 0);
}

TEST(FitCharts, TitlesFollowModelPageAndSource)
{
    FitSetup fit = StraightLine();
    // Only the model number changes; titles depend on it, while the points and parameters remain
    // those of the line.
    fit.FitModel = 4;
    DiagramInfo d;
    // The third argument tells where the points come from. With 1 the axis takes the name of the
    // model's quantity.
    FunctionChart(fit, 1, 1, 50, d);
    EXPECT_EQ(d.XTitle, "T / K");
    EXPECT_EQ(d.YTitle, "p/ kPa");
    EXPECT_EQ(d.AxisPairCode, "pT");
    FunctionChart(fit, 1, 2, 50, d); // points from the x-y editor: x stays x
    EXPECT_EQ(d.XTitle, "x");
    ResidualChart(fit, 1, d);
    EXPECT_EQ(d.YTitle, "(p(calc) - p(exp)) / kPa");
    EXPECT_EQ(FitChartTitle(16, true), " Wärmekapazität c(p), y(T) = Polynom");
    EXPECT_EQ(FitChartTitle(19, false), "General, y(x) = AKIMA-spline");
}

TEST(FitCharts, InactivePointsAreLeftOut)
{
    FitSetup fit = StraightLine();
    // Switching off the two end points also shortens the curve, because its range is taken from
    // active points only.
    fit.Pts[1].Off = fit.Pts[10].Off = -1;
    DiagramInfo d;
    const FitChartData chart = FunctionChart(fit, 0, 2, 100, d);
    EXPECT_EQ(Count(chart.Points), 8);
    // Active points are moved up without gaps, so entry 1 is now the second point of the setup.
    EXPECT_FLOAT_EQ(chart.Points[1].x, 2);
    EXPECT_FLOAT_EQ(chart.Curve[1].x, 2);
    EXPECT_FLOAT_EQ(chart.Curve.back().x, 9);
}

TEST(FitCharts, ZeroWidthRangesGetFivePercentOfTheValue)
{
    // One x value 4 and one y value 50: 3.8 .. 4.2 and 47.5 .. 52.5; the curve has two points at 4.
    FitSetup fit = Points({{4, 50}, {4, 50}}, 0);
    // A constant of 50 keeps the curve at the points' own y value, so the y range has zero width
    // too.
    fit.b[1] = 50;
    DiagramInfo d;
    const FitChartData chart = FunctionChart(fit, 0, 2, 500, d);
    EXPECT_FLOAT_EQ(d.AxisRange.XMin, 3.8f);
    EXPECT_FLOAT_EQ(d.AxisRange.XMax, 4.2f);
    EXPECT_FLOAT_EQ(d.AxisRange.YMin, 47.5f);
    EXPECT_FLOAT_EQ(d.AxisRange.YMax, 52.5f);
    // With no distance to cover there are no whole steps, leaving the first sample and the closing
    // point, both at x = 4.
    ASSERT_EQ(Count(chart.Curve), 2);
    EXPECT_FLOAT_EQ(chart.Curve[2].x, 4);

    float low = 0, high = 0;
    // Five percent of zero would still leave no width, so a range at 0 becomes -1 to 1.
    WidenRange(0, 0, low, high);
    EXPECT_EQ(low, -1);
    EXPECT_EQ(high, 1);
    // The margin is 5 % of the span of 100, which puts 5 on each side.
    WidenRange(300, 400, low, high);
    EXPECT_FLOAT_EQ(low, 295);
    EXPECT_FLOAT_EQ(high, 405);
}

TEST(FitCharts, ResidualsOfAnExactFitSpanPlusMinusOnePointOhFive)
{
    DiagramInfo d;
    const FitChartData chart = ResidualChart(StraightLine(), 2, d);
    ASSERT_EQ(Count(chart.Points), 10);
    // Exact comparison works here because 1 + 2x is a small whole number that floating point holds
    // without rounding.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(chart.Points[i].y, 0.0f);
    // Residuals that are all 0 do not get the plain -1 to 1 of WidenRange; each limit lies a
    // further 5 % out.
    EXPECT_FLOAT_EQ(d.AxisRange.YMin, -1.05f);
    EXPECT_FLOAT_EQ(d.AxisRange.YMax, 1.05f);
    EXPECT_EQ(d.DiagramTitle, "residuals of the fitting, absolute");
    // The curve of a residual chart has one entry for each point here, not a sampled line.
    EXPECT_EQ(Count(chart.Curve), 10);
}

TEST(FitCharts, LnpChartPlacesPointsAtOneOverTAndLnP)
{
    FitSetup fit = Points({{400, 100}}, 4);
    DiagramInfo d;
    const FitChartData chart = LnpChart(fit, 500, d);
    ASSERT_TRUE(chart.Refusal.empty());
    ASSERT_EQ(Count(chart.Points), 1);
    EXPECT_FLOAT_EQ(chart.Points[1].x, 0.0025f);
    EXPECT_NEAR(chart.Points[1].y, 4.605170, 1e-6); // ln 100
    EXPECT_EQ(d.AxisPairCode, "0T");
    EXPECT_EQ(d.XTitle, "1/ (T/K)");
    // A single T widens by 5 % of 1/T instead of leaving a zero step.
    EXPECT_FLOAT_EQ(d.AxisRange.XMin, 0.002375f);
    // One twentieth of 0.0025 is 0.000125, taken off below and added above.
    EXPECT_FLOAT_EQ(d.AxisRange.XMax, 0.002625f);
}

TEST(FitCharts, LnpChartRefusesPressuresNotAboveZero)
{
    DiagramInfo d;
    // A negative pressure has no logarithm either and is refused with the same text, although that
    // speaks only of zero values.
    for (double p : {0.0, -10.0}) {
        const FitChartData chart = LnpChart(Points({{300, 50}, {350, p}}, 4), 500, d);
        EXPECT_EQ(chart.Refusal, "T- and p-column may not contain zero values!") << p;
        EXPECT_TRUE(chart.Curve.empty());
    }
    // T = 0 is refused as well, since the x axis needs 1/T.
    EXPECT_EQ(LnpChart(Points({{0, 50}, {350, 20}}, 4), 500, d).Refusal,
              "T- and p-column may not contain zero values!");
}

TEST(FitCharts, SamplesTheFunctionCannotGiveAreLeftOut)
{
    // The combined expression with ln x cannot be computed at x <= 0.
    FitSetup fit = Points({{-5, 1}, {-1, 2}, {1, 3}, {5, 4}}, 1);
    fit.b[1] = 1;
    // b[7] is the factor of ln x, so the function is y = 1 + ln x and has no value for the two
    // points at x = -5 and -1.
    fit.b[7] = 1;
    DiagramInfo d;
    const FitChartData chart = FunctionChart(fit, 0, 2, 100, d);
    // Around half of the range from -5 to 5 can be computed. The lower bound keeps the loop below
    // from passing on an empty curve.
    ASSERT_GT(Count(chart.Curve), 10);
    for (int i = 1; i <= Count(chart.Curve); ++i)
        EXPECT_GT(chart.Curve[i].x, 0.0f) << i;
    const FitChartData residuals = ResidualChart(fit, 2, d);
    // Only the points at x = 1 and 5 have a calculated value to compare with.
    EXPECT_EQ(Count(residuals.Points), 2);
}

TEST(FitCharts, AChartWithoutActivePointsIsRefused)
{
    FitSetup fit = StraightLine();
    for (int i = 1; i <= fit.NPts; ++i)
        fit.Pts[i].Off = -1;
    DiagramInfo d;
    // All three charts give the same refusal text when every point is switched off.
    EXPECT_EQ(FunctionChart(fit, 0, 2, 500, d).Refusal, "at least one active point required!");
    EXPECT_EQ(ResidualChart(fit, 2, d).Refusal, "at least one active point required!");
    EXPECT_EQ(LnpChart(fit, 500, d).Refusal, "at least one active point required!");
}

TEST(FitCharts, DerivativeOfTheSplineWithoutClosingPoint)
{
    // Spline through y = x^2 at x = 1..10: the derivative 2x, sampled up to the last step.
    std::vector<std::pair<double, double>> points;
    for (int x = 1; x <= 10; ++x)
        points.push_back({double(x), double(x * x)});
    FitSetup fit = Points(points, 19);
    SplineX.assign(16, 0.0);
    SplineY.assign(16, 0.0);
    SplineCoef = {std::vector<double>(16), std::vector<double>(16), std::vector<double>(16), std::vector<double>(16)};
    // Here too element 0 holds the number of points, and the data start at 1.
    SplineX[0] = 10;
    for (int i = 1; i <= 10; ++i) {
        SplineX[i] = i;
        SplineY[i] = i * i;
    }
    // The spline has to be built before the chart is asked for: DerivativeChart receives only the
    // setup, and the coefficients are in these globals.
    BuildAkimaSpline(10, 0, SplineX, SplineY, SplineCoef);
    // Starting from 0 makes the later check for 1 show that DerivativeChart itself switches the
    // mode.
    SplineEvalMode = 0;
    DiagramInfo d;
    const FitChartData chart = DerivativeChart(fit, 500, d);
    EXPECT_EQ(SplineEvalMode, 1);
    // The step is the same 0.0198 as for the function curve, but no sample is added at the largest
    // x.
    EXPECT_NEAR(Count(chart.Curve), 454, 1);
    EXPECT_TRUE(chart.Points.empty());
    // The middle sample is compared with a wide tolerance, because the spline only approximates
    // the parabola between its points.
    EXPECT_NEAR(chart.Curve[Count(chart.Curve) / 2].y, 2 * chart.Curve[Count(chart.Curve) / 2].x, 0.5);
    EXPECT_EQ(d.DiagramTitle, "spline curve, 1st derivative y'=(dy/dx)");
    // The chart leaves the global mode at 1, so it is put back for tests that evaluate the spline
    // itself.
    SplineEvalMode = 0;
}
