// The chart model without a window: redraw requests of the batch switch and of held groups,
// display states and the automatic axis limits, spacings in use, refused codes and numbers
// outside the chart.
#include "diagram2d/ChartModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Each test starts with a fresh chart and a counter at zero. Writes go through the small handles
// that series(), axis(), label() and group() return, and every redraw the chart asks for adds one
// to renders. The tests then compare the counter, the values read back through the handles, or the
// whole state().
class ChartModelTest : public ::testing::Test {
protected:
    ChartModel chart;
    int renders = 0;

    // Attaching the listener asks for no redraw itself, since tests that expect renders to be 0
    // start right after it. The lambda keeps a pointer to the fixture, which also owns the chart,
    // so both end together.
    void SetUp() override
    {
        chart.setRenderListener([this] { ++renders; });
    }
};

TEST_F(ChartModelTest, BatchIsASwitchThatRedrawsOnceAtTheFirstSwitchOff)
{
    chart.setBatchUpdate(true);
    // Switching on twice does not nest. With a counter instead of a switch, the first switch-off
    // below would leave one level open and renders would stay at 0.
    chart.setBatchUpdate(true);
    chart.series(1, 1).setPointCount(100);
    // Points are numbered from 1 up to the count set before the loop, so i = 100 is the last one.
    // The count and the hundred points make 101 writes that end in a single redraw.
    for (int i = 1; i <= 100; ++i)
        chart.series(1, 1).setPoint(i, i, i * i);
    EXPECT_EQ(renders, 0);
    chart.setBatchUpdate(false);
    EXPECT_EQ(renders, 1);
    // With no batch open and nothing changed, a switch-off asks for no redraw.
    chart.setBatchUpdate(false);
    EXPECT_EQ(renders, 1);
}

TEST_F(ChartModelTest, EveryWriteOutsideABatchRedraws)
{
    chart.header().setText("p-v diagram");
    chart.axis(AxisId::X).setMax(500);
    chart.label(3).setShown(true);
    EXPECT_EQ(renders, 3);
}

TEST_F(ChartModelTest, WritesToAHeldGroupRedrawOnlyAtTheRelease)
{
    // Taking the hold is silent too: renders is still 0 after it and the two writes.
    chart.group(2).setHold(true);
    chart.series(2, 4).setPointCount(2);
    chart.series(2, 4).setPoint(1, 1, 2);
    EXPECT_EQ(renders, 0);
    chart.group(2).setHold(false);
    EXPECT_EQ(renders, 1);
    // Releasing a group that is not held adds no redraw, just as a second batch switch-off does
    // not.
    chart.group(2).setHold(false);
    EXPECT_EQ(renders, 1);
}

TEST_F(ChartModelTest, AHeldGroupOutlastsTheBatch)
{
    chart.setBatchUpdate(true);
    chart.group(1).setHold(true);
    chart.series(1, 7).setPointCount(3);
    // The batch ends while the only changed group is still held, so the switch-off has nothing it
    // may show and the change stays pending until the release.
    chart.setBatchUpdate(false);
    EXPECT_EQ(renders, 0);
    chart.group(1).setHold(false);
    EXPECT_EQ(renders, 1);
}

TEST_F(ChartModelTest, ReleasingAHoldInsideABatchWaitsForTheBatch)
{
    chart.setBatchUpdate(true);
    chart.group(1).setHold(true);
    chart.series(1, 7).setPointCount(3);
    // The reverse order: the release must not redraw inside the batch, yet the change has to be
    // remembered so that the switch-off still draws it.
    chart.group(1).setHold(false);
    EXPECT_EQ(renders, 0);
    chart.setBatchUpdate(false);
    EXPECT_EQ(renders, 1);
}

TEST_F(ChartModelTest, AFreshChartHasTheDiagramWindowsSeriesAndLabels)
{
    EXPECT_EQ(chart.group(1).seriesCount(), 39);
    EXPECT_EQ(chart.group(2).seriesCount(), 12);
    EXPECT_EQ(chart.state().labels.size(), 39u);
    EXPECT_TRUE(chart.state().axes[0].shown);
    EXPECT_TRUE(chart.state().axes[1].shown);
    EXPECT_FALSE(chart.state().axes[2].shown);
}

// Hidden series count for the automatic data extent, excluded ones do not.
TEST_F(ChartModelTest, HiddenSeriesSetTheAutomaticLimitsExcludedOnesDoNot)
{
    chart.series(1, 25).setPoints({{0, 0.001}, {100, 7000}});
    chart.series(1, 25).setDisplay(SeriesDisplay::Hidden);
    // If the excluded point counted, both maxima below would read 1E6 instead of 100 and 7000.
    chart.series(1, 26).setPoints({{1E6, 1E6}});
    chart.series(1, 26).setDisplay(SeriesDisplay::Excluded);

    EXPECT_EQ(chart.axis(AxisId::X).dataMin(), 0);
    EXPECT_EQ(chart.axis(AxisId::X).dataMax(), 100);
    EXPECT_EQ(chart.axis(AxisId::Y).dataMin(), 0.001);
    EXPECT_EQ(chart.axis(AxisId::Y).dataMax(), 7000);
    // min() and max() were never written, so they follow the data extent.
    EXPECT_EQ(chart.axis(AxisId::X).min(), 0);
    EXPECT_EQ(chart.axis(AxisId::Y).max(), 7000);
}

TEST_F(ChartModelTest, HolesAndNonFiniteValuesStayOutOfTheLimits)
{
    // A hole drops out as a whole point: its x of 50 does not count either, which leaves 3 as the
    // largest x.
    chart.series(2, 1).setPoints({{1, 2}, {50, HoleValue}, {3, 4}});
    chart.series(2, 1).setPointCount(4);
    // The NaN is stored as HoleValue, which turns point 4 into a hole. Its y of 1E9 therefore
    // stays out of the Y limit, and 4 remains the maximum.
    chart.series(2, 1).setPoint(4, std::numeric_limits<double>::quiet_NaN(), 1E9);
    EXPECT_EQ(chart.series(2, 1).x(4), HoleValue);
    EXPECT_EQ(chart.axis(AxisId::X).dataMax(), 3);
    EXPECT_EQ(chart.axis(AxisId::Y).dataMax(), 4);
}

TEST_F(ChartModelTest, AddedPointsAreHoles)
{
    chart.series(1, 1).setPointCount(2);
    EXPECT_EQ(chart.series(1, 1).y(2), HoleValue);
    // Handles count points from 1 while the stored vector counts from 0, so points[1] is the point
    // that y(2) reads.
    EXPECT_FALSE(IsDrawablePoint(chart.series(1, 1).get().points[1]));
}

TEST_F(ChartModelTest, WrittenLimitsHoldAndTheZoomResetReturnsToTheDataExtent)
{
    // The handle refers to the chart and holds no copy of the axis: x shows the new limits after
    // chart.resetZoom() without being fetched again.
    ChartAxis x = chart.axis(AxisId::X);
    // An axis has two pairs of limits. The data limits 200 to 500 are what a zoom reset returns
    // to; the shown limits 250 to 300 are the zoom itself.
    x.setDataMin(200);
    x.setDataMax(500);
    x.setMin(250);
    x.setMax(300);
    EXPECT_EQ(x.min(), 250);
    chart.resetZoom();
    EXPECT_EQ(x.min(), 200);
    EXPECT_EQ(x.max(), 500);
    EXPECT_FALSE(x.setMin(std::numeric_limits<double>::infinity()));
}

TEST_F(ChartModelTest, Y2FollowsYUntilItsLimitsAreWritten)
{
    chart.axis(AxisId::Y).setMin(-3);
    chart.axis(AxisId::Y).setMax(8);
    EXPECT_EQ(chart.axis(AxisId::Y2).min(), -3);
    EXPECT_EQ(chart.axis(AxisId::Y2).max(), 8);
    // Writing Y2's maximum ends its tie to Y's 8 for that limit.
    chart.axis(AxisId::Y2).setMax(20);
    EXPECT_EQ(chart.axis(AxisId::Y2).max(), 20);
}

TEST_F(ChartModelTest, AutomaticSpacingIsReadAndAWrittenSpacingClearsTheFlag)
{
    ChartAxis x = chart.axis(AxisId::X);
    x.setMin(0);
    x.setMax(100);
    EXPECT_TRUE(x.isSpacingAutomatic(AxisSpacing::Grid));
    EXPECT_GT(x.spacing(AxisSpacing::Grid), 0);
    // 5 differs from the automatic choice for 0 to 100, which is 100 / 5 = 20, so reading 5 back
    // proves that the written value is in use.
    x.setSpacing(AxisSpacing::Grid, 5);
    EXPECT_FALSE(x.isSpacingAutomatic(AxisSpacing::Grid));
    EXPECT_EQ(x.spacing(AxisSpacing::Grid), 5);
}

TEST_F(ChartModelTest, ClearingTheAutomaticFlagKeepsTheSpacingInUse)
{
    ChartAxis y = chart.axis(AxisId::Y);
    y.setMin(0);
    y.setMax(100);
    // Read while the flag is still set. Clearing the flag has to store this value, otherwise the
    // ticks would jump to whatever number was stored before.
    const double automatic = y.spacing(AxisSpacing::Tick);
    y.setSpacingAutomatic(AxisSpacing::Tick, false);
    EXPECT_FALSE(y.isSpacingAutomatic(AxisSpacing::Tick));
    EXPECT_EQ(y.get().tickSpacing.value, automatic);
    EXPECT_EQ(y.spacing(AxisSpacing::Tick), automatic);
}

// A spacing the chart cannot draw is kept but drawn (and read) as automatic.
TEST_F(ChartModelTest, UnusableSpacingsAreKeptAndDrawnAsAutomatic)
{
    ChartAxis x = chart.axis(AxisId::X);
    x.setMin(0);
    x.setMax(100);
    // Grid and number spacings are independent. A number spacing that fell back to the grid's
    // would read 1 here, not the automatic 20.
    x.setSpacing(AxisSpacing::Grid, 1);
    const double automatic = AutomaticSpacing(chart.drawnRange(AxisId::X), false);
    // Zero and negative steps never advance, 1E-12 would need 1E14 steps to cross 0 to 100, and
    // NaN compares false with everything.
    for (double bad : {0.0, -1.0, 1E-12, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(x.setSpacing(AxisSpacing::Number, bad));
        EXPECT_FALSE(x.isSpacingAutomatic(AxisSpacing::Number));
        EXPECT_EQ(x.spacing(AxisSpacing::Number), automatic);
        // Even the NaN case leaves a finite number in the state, so the stored value need not
        // equal the argument.
        EXPECT_TRUE(std::isfinite(x.get().numberSpacing.value));
    }
}

TEST_F(ChartModelTest, UnknownCodesAndColoursAreRefused)
{
    ChartSeries series = chart.series(1, 2);
    EXPECT_FALSE(series.setLinePattern(6));
    EXPECT_FALSE(series.setSymbolShape(17));
    // 0x1000000 is the first value past the 24 bits of an RGB colour.
    EXPECT_FALSE(series.setLineColor(0x1000000));
    EXPECT_FALSE(series.setLineWidth(-1));
    EXPECT_FALSE(chart.setBorder(2));
    EXPECT_FALSE(chart.axis(AxisId::X).setOrigin(4));
    EXPECT_FALSE(chart.legend().setOrientation(3));
    // A refused write leaves the former value in place and asks for no redraw. The counter is
    // checked before the accepted writes below, which do redraw.
    EXPECT_EQ(series.get().linePattern, LinePattern::Solid);
    EXPECT_EQ(series.get().lineColor, ColorBlack);
    EXPECT_EQ(renders, 0);

    EXPECT_TRUE(series.setLinePattern(LinePattern::ShortDash));
    EXPECT_TRUE(series.setSymbolShape(SymbolShape::DiagonalCross));
    EXPECT_TRUE(chart.legend().setBackColor(ColorTransparent));
}

// Label codes outside the named ones are kept, so that the axis swap can pass them through.
TEST_F(ChartModelTest, LabelAnchorAndRotationKeepAnyCode)
{
    ChartLabel label = chart.label(30);
    label.setAnchor(8);
    label.setRotation(3);
    EXPECT_EQ(label.get().anchor, 8);
    EXPECT_EQ(label.get().rotation, 3);
}

TEST_F(ChartModelTest, NumbersOutsideTheChartAddressNothing)
{
    // The numbers lie just past the ends: 40 after 39 series in group 1, 13 after 12 in group 2,
    // and 0 and 40 around labels 1 to 39. Handles to them can still be made; their setters return
    // false.
    EXPECT_FALSE(chart.series(1, 40).setLineColor(ColorWhite));
    EXPECT_FALSE(chart.series(2, 13).setPointCount(1));
    EXPECT_FALSE(chart.series(3, 1).setDisplay(SeriesDisplay::Hidden));
    EXPECT_FALSE(chart.label(0).setShown(true));
    EXPECT_FALSE(chart.label(40).setText("x"));
    EXPECT_FALSE(chart.group(1).setSeriesCount(40));
    EXPECT_EQ(chart.series(1, 40).pointCount(), 0);
    // Series 1 exists but has no points, and a read past its end gives 0, not HoleValue.
    EXPECT_EQ(chart.series(1, 1).x(5), 0);
    EXPECT_EQ(chart.findSeries(1, 0), nullptr);
    EXPECT_EQ(renders, 0);
}

TEST_F(ChartModelTest, FewerSeriesLeaveTheRestOutsideTheChart)
{
    chart.group(1).setSeriesCount(30);
    // Series 33 is refused while the count is 30 and can be written again once the count is back
    // at 39.
    EXPECT_FALSE(chart.series(1, 33).setPointCount(1));
    chart.group(1).setSeriesCount(39);
    EXPECT_TRUE(chart.series(1, 33).setPointCount(1));
}

TEST_F(ChartModelTest, LongTextsAreCutByCharacters)
{
    std::string text;
    // Five characters over the limit, each two bytes long. A cut by bytes would keep half as many
    // characters; the two checks together show that the limit counts characters and splits none.
    for (int i = 0; i < MaxTextCharacters + 5; ++i)
        text += "\xCF\x81"; // rho, two bytes
    chart.header().setText(text);
    EXPECT_EQ(TextCharacters(chart.state().header.text), static_cast<std::size_t>(MaxTextCharacters));
    EXPECT_EQ(chart.state().header.text.size(), 2u * MaxTextCharacters);
}

TEST_F(ChartModelTest, ALoadedChartReplacesTheWholeStateInOneRedraw)
{
    ChartState loaded = FreshChartState();
    loaded.groups[0].series.resize(30);
    loaded.groups[0].series[4].points = {{1, 2}};
    loaded.header.text = "loaded";
    // Series 35 exists now but not in the loaded group of 30. Its revision must still grow, so it
    // has to be readable for a number outside the chart.
    const auto before = chart.seriesRevision(1, 35);
    chart.setBatchUpdate(true);
    chart.replaceState(loaded);
    EXPECT_EQ(renders, 0);
    chart.setBatchUpdate(false);
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(chart.state(), loaded);
    EXPECT_EQ(chart.group(1).seriesCount(), 30);
    EXPECT_GT(chart.seriesRevision(1, 35), before); // a view drops the series gone
}

TEST_F(ChartModelTest, SeriesRevisionsGrowOnlyWithTheirSeries)
{
    const auto before = chart.seriesRevision(1, 3);
    const auto other = chart.seriesRevision(2, 3);
    chart.series(1, 3).setLineWidth(2);
    EXPECT_GT(chart.seriesRevision(1, 3), before);
    EXPECT_EQ(chart.seriesRevision(2, 3), other);
}

} // namespace
