// The axis arithmetic: drawable ranges, the spacing the chart chooses, the values of grid
// lines, ticks and numbers, the pixel mapping and the nearest point. Expected values are
// worked out by hand.
#include "diagram2d/ChartScale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(DrawableRange, OrdersWidensAndKeepsLogarithmicAxesPositive)
{
    struct Case {
        double min, max;
        bool log;
        double lower, upper;
    };
    const Case cases[] = {
        {100, 0, false, 0, 100},      // either order
        {5, 5, false, 4.5, 5.5},      // equal limits: a tenth either side
        {0, 0, false, -1, 1},         // equal at 0: one either side
        {-5, 10, true, 0.01, 10},     // log from a thousandth of the upper limit
        {-5, -1, true, 1, 10},        // nothing positive
        {1, 1000, true, 1, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << " " << c.max << " " << c.log);
        const AxisRange range = DrawableRange(c.min, c.max, c.log);
        EXPECT_DOUBLE_EQ(range.lower, c.lower);
        EXPECT_DOUBLE_EQ(range.upper, c.upper);
    }
}

// The plotting library draws only ranges within +-1E+250 that are wider than 1E-280.
TEST(DrawableRange, ExtremeLimitsGiveARangeThePlotCanDraw)
{
    const AxisRange huge = DrawableRange(-1E+300, 1E+308, false);
    EXPECT_LE(huge.upper - huge.lower, 1E+250);
    const AxisRange tiny = DrawableRange(1E-290, 1.0000001E-290, false);
    EXPECT_GT(tiny.upper - tiny.lower, 1E-280);
    const AxisRange tinyLog = DrawableRange(1E-290, 1E-289, true);
    EXPECT_GT(tinyLog.upper - tinyLog.lower, 1E-280);
    const AxisRange hugeLog = DrawableRange(1E+300, 1E+300, true);
    EXPECT_LT(hugeLog.upper, 1E+250);
    EXPECT_GT(hugeLog.lower, 0);
}

TEST(AutomaticSpacing, OneTwoOrFiveTimesAPowerOfTenForAboutFiveSteps)
{
    EXPECT_DOUBLE_EQ(AutomaticSpacing({0, 100}, false), 20);   // 100 / 5 = 20
    EXPECT_DOUBLE_EQ(AutomaticSpacing({0, 7}, false), 2);      // 1.4 -> 2
    EXPECT_DOUBLE_EQ(AutomaticSpacing({250, 400}, false), 50); // 30 -> 50
    EXPECT_DOUBLE_EQ(AutomaticSpacing({0, 0.003}, false), 0.001);
    EXPECT_DOUBLE_EQ(AutomaticSpacing({1, 1000}, true), 1);    // decades
    EXPECT_DOUBLE_EQ(AutomaticSpacing({1E-30, 1E30}, true), 6); // 60 decades in steps of 6
}

TEST(SpacedValues, StepsFromTheFirstMultipleWithAnExactZero)
{
    const std::vector<double> values = SpacedValues({-0.3, 0.3}, 0.1, false);
    ASSERT_EQ(values.size(), 7u);
    EXPECT_EQ(values[3], 0.0);
    EXPECT_NEAR(values.front(), -0.3, 1E-15);
    EXPECT_NEAR(values.back(), 0.3, 1E-15);
    EXPECT_EQ(SpacedValues({0, 100}, 20, false), (std::vector<double>{0, 20, 40, 60, 80, 100}));
}

TEST(SpacedValues, NeverMoreThanTheLineLimit)
{
    for (double spacing : {1E-12, 0.0, -1.0, 1E-300}) {
        SCOPED_TRACE(spacing);
        const auto values = SpacedValues({0, 100}, spacing, false);
        EXPECT_LE(values.size(), static_cast<std::size_t>(MaxAxisLines + 1));
        EXPECT_EQ(values.size(), 6u); // drawn as automatic: 0, 20, ..., 100
    }
    const auto dense = SpacedValues({0, 100}, 0.1, false);
    EXPECT_EQ(dense.size(), 1001u);
}

TEST(SpacedValues, DecadesOnALogarithmicAxis)
{
    EXPECT_EQ(SpacedValues({0.01, 10}, 1, true), (std::vector<double>{0.01, 0.1, 1, 10}));
    EXPECT_EQ(SpacedValues({1, 1E6}, 2, true), (std::vector<double>{1, 100, 1E4, 1E6}));
    // Within one decade the values step linearly: 2, 4, 6, 8.
    EXPECT_EQ(SpacedValues({2, 8}, 1, true), (std::vector<double>{2, 4, 6, 8}));
}

TEST(LogarithmicNumbers, DecadesWithTwoAndFiveOrLinearStepsWithinADecade)
{
    EXPECT_EQ(LogarithmicNumbers({1000, 7000}, true), (std::vector<double>{1000, 2000, 5000}));
    EXPECT_EQ(LogarithmicNumbers({800, 7000}, true), (std::vector<double>{1000, 2000, 5000}));
    EXPECT_EQ(LogarithmicNumbers({1500, 9000}, true), (std::vector<double>{2000, 5000})); // a zoom without a decade
    EXPECT_EQ(LogarithmicNumbers({0.01, 1}, true), (std::vector<double>{0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1}));
    EXPECT_EQ(LogarithmicNumbers({0.01, 1}, false), (std::vector<double>{0.01, 0.1, 1}));
    EXPECT_EQ(LogarithmicNumbers({2200, 2800}, true), (std::vector<double>{2200, 2400, 2600, 2800}));
    // A limit kept in single precision still has its decade.
    EXPECT_EQ(LogarithmicNumbers({static_cast<float>(0.001), 0.1}, true).front(), 0.001);
    // Beyond ten decades every second one, without steps between.
    EXPECT_EQ(LogarithmicNumbers({1, 1E12}, true).size(), 7u);
}

TEST(AxisScale, MapsLinearAndLogarithmicValuesBothWays)
{
    const AxisScale linear{{0, 100}, false, 50, 450};
    EXPECT_DOUBLE_EQ(linear.toPixel(25), 150);
    EXPECT_DOUBLE_EQ(linear.toValue(150), 25);
    const AxisScale vertical{{0, 10}, false, 399, 99}; // pixels grow downwards
    EXPECT_DOUBLE_EQ(vertical.toPixel(10), 99);
    const AxisScale log{{1, 100}, true, 0, 200};
    EXPECT_NEAR(log.toPixel(10), 100, 1E-9);
    EXPECT_NEAR(log.toValue(100), 10, 1E-9);
    EXPECT_LT(log.toPixel(0), -1000); // not drawable: far outside
}

TEST(FindNearestPoint, ShownSeriesOnlyHolesSkippedDistanceInPixels)
{
    const AxisScale x{{0, 100}, false, 0, 100};
    const AxisScale y{{0, 100}, false, 100, 0};
    GroupState group;
    group.series.resize(3);
    group.series[0].points = {{10, 90}, {50, 50}};                  // pixels (10, 10), (50, 50)
    group.series[1].points = {{52, 50}};                            // hidden, nearer
    group.series[1].display = SeriesDisplay::Hidden;
    group.series[2].points = {{53, HoleValue}, {30, 70}};           // hole, then (30, 30)
    const NearestPoint found = FindNearestPoint(group, 53, 54, x, y);
    EXPECT_EQ(found.series, 1);
    EXPECT_EQ(found.point, 2);
    EXPECT_DOUBLE_EQ(found.distance, 5); // 3-4-5
    const NearestPoint other = FindNearestPoint(group, 30, 34, x, y);
    EXPECT_EQ(other.series, 3);
    EXPECT_EQ(other.point, 2);
    EXPECT_DOUBLE_EQ(other.distance, 4);
    EXPECT_EQ(FindNearestPoint(GroupState{}, 0, 0, x, y).series, -1);
}

TEST(FindDataExtent, ShownAndHiddenSeriesOfBothGroups)
{
    ChartState chart = FreshChartState();
    chart.groups[0].series[0].points = {{1, 5}, {2, -3}};
    chart.groups[1].series[4].points = {{-7, 0}};
    chart.groups[1].series[4].display = SeriesDisplay::Hidden;
    chart.groups[1].series[5].points = {{100, 100}};
    chart.groups[1].series[5].display = SeriesDisplay::Excluded;
    const DataExtent extent = FindDataExtent(chart);
    ASSERT_TRUE(extent.found);
    EXPECT_EQ(extent.xMin, -7);
    EXPECT_EQ(extent.xMax, 2);
    EXPECT_EQ(extent.yMin, -3);
    EXPECT_EQ(extent.yMax, 5);
    EXPECT_FALSE(FindDataExtent(FreshChartState()).found);
}

} // namespace
