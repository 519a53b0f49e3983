// Where the parts of the chart go: separate grid, tick and number spacings, axes through 0,
// number placement, automatic margins that leave room for numbers and titles, header,
// legend and label places, automatic or written.
#include "diagram2d/Chart2DView.h"
#include "diagram2d/ChartLayout.h"
#include "diagram2d/WidgetColor.h"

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
    chart.axis(AxisId::Y).setSpacing(AxisSpacing::Number, 1); // every decade (automatic adds 2 and 5)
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

// A marker text near the lower end of its line, turned along it and led by blanks (the
// "T(LV) at normal pressure" of the temperature markers), stays inside the plot area.
void ShowMarkerText(ChartModel& chart, double x, double y)
{
    ChartLabel label = chart.label(28);
    label.setAttachMode(LabelAttach::DataCoordinates);
    label.setAttachData(x, y);
    label.setText(std::string(22, ' ') + "T(LV) at normal pressure");
    label.setRotation(TextRotation::QuarterTurn);
    label.setAnchor(LabelAnchor::Right);
    label.setOffset(4);
    label.setBackColor(ColorWhite);
    label.setShown(true);
}

TEST_F(ChartLayoutTest, AMarkerTextStaysInsideThePlotAreaWithoutItsLeadingBlanks)
{
    chart.axis(AxisId::X).setTitle("T / K");
    ShowMarkerText(chart, 0, -2 + 4.0 / 6);
    const ChartLayout l = layout();
    const LabelLayout& marker = l.labels[27];
    ASSERT_TRUE(marker.drawn);
    EXPECT_TRUE(l.dataRect.contains(marker.box));
    EXPECT_LT(marker.box.bottom(), l.axes[0].line);
    EXPECT_FALSE(marker.box.intersects(l.axes[0].titleRect));
    EXPECT_EQ(marker.text.lines, QStringList{"T(LV) at normal pressure"});
    EXPECT_DOUBLE_EQ(marker.box.height(), marker.text.size.width()); // the blanks carry no background

    ShowMarkerText(chart, 0, 5); // above the range after a zoom: down its line to the edge
    EXPECT_TRUE(layout().dataRect.contains(layout().labels[27].box));
    ShowMarkerText(chart, 3, 0); // its line is outside: no text
    EXPECT_FALSE(layout().labels[27].drawn);
}

TEST_F(ChartLayoutTest, CurveLabelsStayOnTheirCurvesInsideThePlotApartAndOffTheLegend)
{
    for (int n = 1; n <= 4; ++n) {
        chart.series(1, n).setPoints({{-1, -1}, {0.5, 0.5 + 0.01 * n}, {1.9, 1}});
        ChartLabel label = chart.label(n);
        label.setAttachPoint(n, 2);
        label.setText(std::to_string(n) + "(L)");
        label.setAnchor(LabelAnchor::Right | LabelAnchor::Above);
        label.setOffset(5);
        label.setShown(true);
    }
    chart.series(1, 5).setPoints({{0, 0}, {1, 2.5}}); // point 2 above the plot: at point 1
    chart.label(5).setAttachPoint(5, 2);
    chart.label(5).setText("5");
    chart.label(5).setShown(true);
    chart.series(1, 7).setPoints({{3, 0}, {1, 2.5}}); // no point inside: no label
    chart.label(7).setAttachPoint(7, 1);
    chart.label(7).setText("7");
    chart.label(7).setShown(true);
    chart.series(1, 6).setPoints({{1.95, 1.95}}); // at the upper right corner
    chart.label(6).setAttachPoint(6, 1);
    chart.label(6).setText("6 (V)");
    chart.label(6).setAnchor(LabelAnchor::Right | LabelAnchor::Above);
    chart.label(6).setShown(true);
    // The legend over the upper right corner, where label 6 would stand.
    chart.series(1, 6).setLegendText("C.6 (V)");
    chart.legend().setShown(true);
    const QRectF plot = layout().dataRect;
    chart.legend().setLeft(static_cast<int>(plot.right()) - 60);
    chart.legend().setTop(static_cast<int>(plot.top()) + 2);
    const ChartLayout l = layout();
    ASSERT_TRUE(l.legendRect.contains(QPointF(plot.right() - 30, plot.top() + 10)));
    EXPECT_FALSE(l.labels[5].box.intersects(l.legendRect));
    EXPECT_FALSE(l.labels[6].drawn);
    EXPECT_EQ(l.labels[4].point, l.dataRect.center());
    for (int n : {1, 2, 3, 4, 5, 6}) {
        const LabelLayout& label = l.labels[n - 1];
        ASSERT_TRUE(label.drawn) << n;
        EXPECT_TRUE(l.dataRect.contains(label.box)) << n;
        for (int m : {1, 2, 3, 4, 5, 6})
            if (m < n) {
                EXPECT_FALSE(label.box.intersects(l.labels[m - 1].box)) << n << " on " << m;
            }
    }
}

// Four entries of a horizontal legend that starts right of the middle wrap into rows that end
// inside the chart.
TEST_F(ChartLayoutTest, AHorizontalLegendWrapsIntoRowsWithinTheChart)
{
    for (int n = 1; n <= 4; ++n) {
        chart.series(1, n).setPoints({{0, 0}});
        chart.series(1, n).setLegendText("C." + std::to_string(n) + "  p-V intersection, T = 300.0 K , Peng-Robinson");
    }
    chart.legend().setShown(true);
    chart.legend().setOrientation(LegendOrientation::Horizontal);
    chart.legend().setLeft(420);
    chart.legend().setTop(40);
    const ChartLayout l = layout();
    ASSERT_EQ(l.legend.size(), 4u);
    EXPECT_LE(l.legendRect.right(), Size.width() - ChartMetrics::EdgeMargin);
    for (const LegendEntry& entry : l.legend)
        EXPECT_TRUE(l.legendRect.contains(entry.textRect)) << entry.number;
    EXPECT_GT(l.legend[3].textRect.top(), l.legend[0].textRect.bottom()); // a later row
}

// The numbers an automatic logarithmic axis shows: decades, and 2 and 5 between them where
// they fit; the window's x axis of 1000 to 7000 showed 2000, 4000 and 6000.
TEST_F(ChartLayoutTest, AutomaticLogarithmicNumbersAreDecadesWithTwoAndFiveWhereTheyFit)
{
    ChartAxis x = chart.axis(AxisId::X);
    x.setLogarithmic(true);
    x.setDataMin(1000);
    x.setDataMax(7000);
    EXPECT_EQ(Values(layout().axes[0].numbers), (std::vector<double>{1000, 2000, 5000}));
    x.setDataMin(0.001);
    x.setDataMax(1000);
    EXPECT_EQ(Values(ComputeChartLayout(chart, QSize(1600, 600), Dpi).axes[0].numbers),
              (std::vector<double>{0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100,
                                   200, 500, 1000}));
    EXPECT_EQ(Values(ComputeChartLayout(chart, QSize(400, 600), Dpi).axes[0].numbers),
              (std::vector<double>{0.001, 0.01, 0.1, 1, 10, 100, 1000}));
    x.setSpacing(AxisSpacing::Number, 3); // a typed spacing: every third decade
    EXPECT_EQ(Values(layout().axes[0].numbers), (std::vector<double>{0.001, 1, 1000}));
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

// Pixels outside the plot area's frame that showing label `number` changes: none when the
// label keeps inside (its frame lines are the axis lines).
int ChangedOutsideThePlot(Chart2DView& view, int number)
{
    ChartModel& chart = view.chart();
    chart.label(number).setShown(false);
    QApplication::processEvents();
    const QImage without = view.grab().toImage();
    chart.label(number).setShown(true);
    QApplication::processEvents();
    const QImage with = view.grab().toImage();
    const QRectF inside = QRectF(view.plotAreaRect()).adjusted(1, 1, -1, -1);
    int changed = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (!inside.contains(x + 0.5, y + 0.5) && with.pixel(x, y) != without.pixel(x, y))
                ++changed;
    return changed;
}

class ChartTextsOnScreen : public ::testing::Test {
protected:
    Chart2DView view;

    void SetUp() override
    {
        view.resize(600, 400);
        view.show();
        for (AxisId id : {AxisId::X, AxisId::Y}) {
            view.chart().axis(id).setDataMin(-2);
            view.chart().axis(id).setDataMax(2);
        }
    }
};

// Painted: the white box of a marker text low on its line covered the x axis and its title.
TEST_F(ChartTextsOnScreen, AMarkerTextLeavesTheAxisAndItsTitleAsTheyWere)
{
    ChartModel& chart = view.chart();
    chart.axis(AxisId::X).setTitle("T / K");
    ShowMarkerText(chart, 0, -2 + 4.0 / 6);
    EXPECT_EQ(ChangedOutsideThePlot(view, 28), 0);
}

// Painted: a curve label whose point lay above the shown range printed over the header.
TEST_F(ChartTextsOnScreen, ACurveLabelOutsideTheRangeLeavesTheHeaderAsItWas)
{
    ChartModel& chart = view.chart();
    chart.header().setText("log p-h diagram");
    chart.series(1, 3).setPoints({{-1, -1}, {0.5, 2.3}});
    chart.label(3).setAttachPoint(3, 2);
    chart.label(3).setText("3");
    chart.label(3).setAnchor(LabelAnchor::Right | LabelAnchor::Above);
    chart.label(3).setOffset(5);
    EXPECT_EQ(ChangedOutsideThePlot(view, 3), 0);
}

// Painted: the samples of all four entries of a wrapped horizontal legend lie on the picture.
TEST_F(ChartTextsOnScreen, EveryEntryOfAHorizontalLegendIsOnThePicture)
{
    view.resize(800, 500);
    ChartModel& chart = view.chart();
    chart.setBatchUpdate(true);
    const ChartColor colours[] = {RgbColor(255, 0, 0), RgbColor(0, 160, 0), RgbColor(0, 0, 255), RgbColor(200, 0, 200)};
    for (int n = 1; n <= 4; ++n) {
        chart.series(1, n).setPoints({{0, 0}, {1, 1}});
        chart.series(1, n).setLineColor(colours[n - 1]);
        chart.series(1, n).setLineWidth(3);
        chart.series(1, n).setLegendText("C." + std::to_string(n) + "  p-V intersection, T = 300.0 K , Peng-Robinson");
    }
    chart.legend().setShown(true);
    chart.legend().setOrientation(LegendOrientation::Horizontal);
    chart.legend().setLeft(420);
    chart.legend().setTop(40);
    chart.setBatchUpdate(false);
    QApplication::processEvents();
    const QImage image = view.grab().toImage();
    const ChartLayout l = ComputeChartLayout(chart, view.size(), view.logicalDpiY());
    ASSERT_EQ(l.legend.size(), 4u);
    for (const LegendEntry& entry : l.legend) {
        const QPoint at = entry.sample.center().toPoint();
        ASSERT_TRUE(image.rect().contains(at)) << entry.number;
        EXPECT_EQ(image.pixelColor(at), ToQColor(colours[entry.number - 1])) << entry.number;
    }
}

} // namespace
