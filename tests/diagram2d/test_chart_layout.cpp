// Where the parts of the chart go: separate grid, tick and number spacings, axes through 0,
// number placement, automatic margins that leave room for numbers and titles, header,
// legend and label places, automatic or written.
#include "diagram2d/Chart2DView.h"
#include "diagram2d/ChartLayout.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr double Dpi = 96;
const QSize Size(800, 600);

class ChartLayoutTest : public ::testing::Test {
protected:
    ChartModel chart;

    void SetUp() override
    {
        for (AxisId id : {AxisId::X, AxisId::Y}) {
            chart.axis(id).setDataMin(-2);
            chart.axis(id).setDataMax(2);
        }
    }

    ChartLayout layout() { return ComputeChartLayout(chart, Size, Dpi); }
};

std::vector<double> Values(const std::vector<std::pair<double, QString>>& numbers)
{
    std::vector<double> values;
    for (const auto& number : numbers)
        values.push_back(number.first);
    return values;
}

TEST_F(ChartLayoutTest, GridTicksAndNumbersHaveTheirOwnSpacings)
{
    ChartAxis x = chart.axis(AxisId::X);
    x.setGridPattern(LinePattern::Solid);
    x.setSpacing(AxisSpacing::Grid, 0.5);
    x.setSpacing(AxisSpacing::Tick, 0.25);
    x.setSpacing(AxisSpacing::Number, 1);
    const AxisLayout axis = layout().axes[0];
    EXPECT_EQ(axis.grid.size(), 9u);   // -2, -1.5, ..., 2
    EXPECT_EQ(axis.ticks.size(), 17u); // -2, -1.75, ..., 2
    EXPECT_EQ(Values(axis.numbers), (std::vector<double>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(axis.numbers[0].second, QStringLiteral("-2"));
    EXPECT_TRUE(layout().axes[1].grid.empty()); // no grid pattern on "Y"
}

TEST_F(ChartLayoutTest, NumbersOfALogarithmicAxisStandAtDecades)
{
    chart.axis(AxisId::Y).setDataMin(0.001);
    chart.axis(AxisId::Y).setDataMax(10);
    chart.axis(AxisId::Y).setLogarithmic(true);
    const AxisLayout axis = layout().axes[1];
    EXPECT_EQ(Values(axis.numbers), (std::vector<double>{0.001, 0.01, 0.1, 1, 10}));
    EXPECT_EQ(axis.numbers[0].second, QStringLiteral("0.001"));
}

TEST_F(ChartLayoutTest, AxesCrossAtZeroAtTheMinimumOrAtTheMaximum)
{
    ChartLayout l = layout(); // both origins at the minimum by default
    EXPECT_DOUBLE_EQ(l.axes[0].line, l.dataRect.bottom());
    EXPECT_DOUBLE_EQ(l.axes[1].line, l.dataRect.left());

    chart.axis(AxisId::X).setOrigin(OriginPlacement::AtZero); // "Y" crosses "X" at x = 0
    chart.axis(AxisId::Y).setOrigin(OriginPlacement::AtMaximum);
    l = layout();
    EXPECT_DOUBLE_EQ(l.axes[1].line, l.axes[0].scale.toPixel(0));
    EXPECT_DOUBLE_EQ(l.axes[0].line, l.dataRect.top());

    chart.axis(AxisId::X).setDataMin(1); // 0 outside: at the nearer end
    EXPECT_DOUBLE_EQ(layout().axes[1].line, layout().dataRect.left());
}

TEST_F(ChartLayoutTest, NumbersStandAtTheAxisOrOnEitherSide)
{
    chart.axis(AxisId::Y).setOrigin(OriginPlacement::AtZero);
    chart.axis(AxisId::X).setNumberPlacement(NumberPlacement::AtAxis);
    ChartLayout l = layout();
    EXPECT_GT(l.axes[0].numberEdge, l.axes[0].line);
    EXPECT_LT(l.axes[0].numberEdge, l.plot.bottom());
    chart.axis(AxisId::X).setNumberPlacement(NumberPlacement::MaximumSide);
    chart.axis(AxisId::Y).setNumberPlacement(NumberPlacement::MaximumSide);
    l = layout();
    EXPECT_EQ(l.axes[0].numberSide, -1);
    EXPECT_LT(l.axes[0].numberEdge, l.plot.top());
    EXPECT_GT(l.axes[1].numberEdge, l.plot.right());
}

TEST_F(ChartLayoutTest, AutomaticMarginsLeaveRoomForNumbersAndTitles)
{
    chart.axis(AxisId::X).setTitle("T / K");
    chart.axis(AxisId::Y).setTitle("p / kPa");
    chart.axis(AxisId::Y).setTitleRotation(TextRotation::QuarterTurn);
    const ChartLayout l = layout();
    const QRectF yTitle = l.axes[1].titleRect;
    EXPECT_GE(yTitle.left(), l.chartArea.left());
    EXPECT_LE(yTitle.right() + l.axes[1].numberSize.width(), l.plot.left());
    EXPECT_GT(yTitle.height(), yTitle.width()); // turned a quarter
    const QRectF xTitle = l.axes[0].titleRect;
    EXPECT_GE(xTitle.top(), l.plot.bottom() + l.axes[0].numberSize.height());
    EXPECT_LE(xTitle.bottom(), l.chartArea.bottom() + 1);

    chart.plotArea().setMargin(PlotSide::Left, 150);
    EXPECT_EQ(layout().plot.left(), l.chartArea.left() + 150);
}

TEST_F(ChartLayoutTest, HeaderAndLegendAtTheirPlacesAutomaticOrWritten)
{
    chart.header().setText("first\rsecond");
    chart.series(1, 2).setPoints({{0, 0}});
    chart.series(1, 2).setLegendText("C.2");
    chart.series(1, 3).setLegendText("hidden");
    chart.series(1, 3).setDisplay(SeriesDisplay::Hidden);
    chart.series(2, 1).setLegendText("P.1");
    chart.legend().setShown(true);
    ChartLayout l = layout();
    EXPECT_EQ(l.header.lines.size(), 2);
    EXPECT_NEAR(l.headerRect.center().x(), Size.width() / 2.0, 0.5);
    EXPECT_GT(l.chartArea.top(), l.headerRect.bottom());
    ASSERT_EQ(l.legend.size(), 2u); // the hidden series has no entry
    EXPECT_EQ(l.legend[1].group, 2);
    EXPECT_GT(l.legendRect.left(), l.plot.right());

    chart.header().setLeft(10);
    chart.header().setTop(20);
    chart.legend().setLeft(30);
    chart.legend().setTop(40);
    l = layout();
    EXPECT_EQ(l.headerRect.topLeft(), QPointF(10, 20));
    EXPECT_EQ(l.legendRect.topLeft(), QPointF(30, 40));
    chart.legend().setOrientation(LegendOrientation::Horizontal);
    l = layout();
    EXPECT_GT(l.legend[1].textRect.left(), l.legend[0].textRect.right());
}

TEST_F(ChartLayoutTest, ATurnedLabelStandsUpright)
{
    ChartLabel label = chart.label(26);
    label.setAttachMode(LabelAttach::DataCoordinates);
    label.setAttachData(1, 0);
    label.setText("T(cr)");
    label.setShown(true);
    const QRectF flat = layout().labels[25].box;
    label.setRotation(TextRotation::QuarterTurn);
    const QRectF turned = layout().labels[25].box;
    EXPECT_DOUBLE_EQ(turned.width(), flat.height());
    EXPECT_DOUBLE_EQ(turned.height(), flat.width());
    EXPECT_EQ(turned.center(), flat.center()); // anchor 0: centred on its point
}

// The axis lines as a grab shows them: through 0 with origin placement 1, else at the edge.
TEST(ChartAxesOnScreen, AnAxisThroughZeroIsDrawnThere)
{
    Chart2DView view;
    view.resize(600, 400);
    view.show();
    ChartModel& chart = view.chart();
    chart.setBatchUpdate(true);
    for (AxisId id : {AxisId::X, AxisId::Y}) {
        chart.axis(id).setDataMin(-2);
        chart.axis(id).setDataMax(2);
    }
    chart.chartArea().setForeground(RgbColor(255, 0, 0));
    chart.setBatchUpdate(false);
    QApplication::processEvents();
    const auto red = [&](double x, double y) {
        const QColor c = view.grab().toImage().pixelColor(view.dataToPixel(x, y).toPoint());
        return c.red() > 200 && c.green() < 90;
    };
    EXPECT_FALSE(red(0, 1));
    chart.axis(AxisId::X).setOrigin(OriginPlacement::AtZero);
    chart.axis(AxisId::Y).setOrigin(OriginPlacement::AtZero);
    EXPECT_TRUE(red(0, 1));  // the "Y" axis line at x = 0
    EXPECT_TRUE(red(1, 0));  // the "X" axis line at y = 0
    EXPECT_FALSE(red(1, 1));
}

} // namespace
