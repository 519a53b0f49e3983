// Colours, frames, margins and the ready-made colour patterns of the design dialog, read from
// the chart, the run's colours and a picture of the chart.
#include "diagram2d/graph2d_test_support.h"
#include "design_test_support.h"

#include "diagram2d/WidgetColor.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>

using namespace graph2d_test;

namespace {

constexpr ChartColor White = 16777215, Black = 0, Grey = 16119285, LightGrey = 16514043;

// What one pattern button must leave behind. A gridPattern of 0 switches off the check against
// gridColor too, and members[i] is compared with Colors2D[i + 1].
struct PatternRow {
    const char* button;
    ChartColor background, axes, plotFill;
    int gridPattern; // 0: as before
    ChartColor gridColor;
    std::array<ChartColor, 3> members; // Colors2D 1 to 3
};

TEST_F(Graph2DTest, ColourPatterns)
{
    // In each row the first member equals the plot fill and the other two equal the background, so
    // the run's colours and the chart must agree after the click.
    const PatternRow rows[] = {
        {"cmdFullBlack", Black, White, Black, 4, White, {Black, Black, Black}},
        {"cmdRandColGrau", Grey, Black, White, 0, 0, {White, Grey, Grey}},
        {"cmdFullWhite", White, Black, White, 4, Black, {White, White, White}},
        {"cmdPlotAreaColGrey", White, Black, LightGrey, 4, Black, {LightGrey, White, White}},
    };
    for (const PatternRow& row : rows) {
        SCOPED_TRACE(row.button);
        frmQGraph2D& w = open();
        frmQGraph2D_Gestaltung& d = design();
        d.opt1Gitter[0]->click(); // without grid: the patterns that set the grid show it again
        // This must be a copy: s below refers to the live state, and a reference here would
        // compare the grid after the click with itself.
        const ChartState before = w.Chart2D1->chart().state();
        d.findChild<QPushButton*>(QString::fromLatin1(row.button))->click();
        const ChartState& s = w.Chart2D1->chart().state();
        EXPECT_EQ(s.background, row.background);
        EXPECT_EQ(s.chartArea.background, row.background);
        EXPECT_EQ(s.header.backColor, row.background);
        // The text has to contrast with its ground, so only the black pattern turns it white; the
        // grey one keeps black.
        EXPECT_EQ(s.footer.textColor, row.background == Black ? White : Black);
        EXPECT_EQ(s.chartArea.foreground, row.axes);
        EXPECT_EQ(s.plotArea.fill, row.plotFill);
        for (AxisId id : {AxisId::X, AxisId::Y}) {
            const AxisState& a = s.axes[int(id)];
            // The grey pattern leaves the grid alone, so its values are compared with those taken
            // after the grid was switched off.
            EXPECT_EQ(a.gridPattern, row.gridPattern ? row.gridPattern : before.axes[int(id)].gridPattern);
            EXPECT_EQ(a.gridColor, row.gridPattern ? row.gridColor : before.axes[int(id)].gridColor);
        }
        // The legend keeps black text on white in every pattern, even on the black chart.
        EXPECT_EQ(s.legend.textColor, Black);
        EXPECT_EQ(s.legend.backColor, White);
        EXPECT_EQ((std::array<ChartColor, 3>{Colors2D[1], Colors2D[2], Colors2D[3]}), row.members);
        EXPECT_EQ(Colors2D[6], row.axes);
        EXPECT_EQ(BackColor(d.cmdColorPlotArea), row.members[0]);
        EXPECT_EQ(BackColor(d.cmdRandCol_in), row.members[2]);
        EXPECT_FALSE(w.Chart2D1->chart().batchUpdate());
        w.close();
        // Deferred deletes normally wait for the event loop. Sending them here removes a closed
        // window that waits for its deletion before the next pass opens another; w and d must not
        // be used after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Graph2DTest, TheBlackPatternPaintsTheChartBlack)
{
    frmQGraph2D& w = open();
    design().cmdFullBlack->click();
    // Pending events are handled first so that the picture shows the chart after the pattern and
    // its layout have taken effect.
    QApplication::processEvents();
    const QImage picture = w.Chart2D1->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    // One pixel in from two opposite corners lies outside the plot area, so the outer background
    // is tested and not only the plot fill.
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(picture.width() - 2, picture.height() - 2), QColor(Qt::black));
}

TEST_F(Graph2DTest, ALaterDiagramStartsFromTheColoursChosen)
{
    frmQGraph2D& first = open();
    // The answer has to be set up before the click, because the click opens a modal dialog and
    // returns only when that is closed.
    ChooseColour(QColor(240, 240, 240), QColor(230, 240, 250)); // the button's own colour
    design().cmdColorPlotArea->click();
    EXPECT_EQ(first.Chart2D1->chart().state().plotArea.fill, RgbColor(230, 240, 250));
    first.close();
    // The first window has to be gone before the second opens, so the colour can only come from
    // what the run remembers; first is not used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmQGraph2D& second = open();
    EXPECT_EQ(second.Chart2D1->chart().state().plotArea.fill, RgbColor(230, 240, 250));
    // The button of the new dialog shows the remembered colour too, so swatch and chart start out
    // equal.
    EXPECT_EQ(BackColor(design().cmdColorPlotArea), RgbColor(230, 240, 250));
}

TEST_F(Graph2DTest, AxisAndGridColours)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    // A reference to the live state, so each check below reads the values after the latest click.
    const ChartState& s = w.Chart2D1->chart().state();
    ChooseColour(QColor(0, 0, 0), QColor(0, 0, 128));
    d.cmdDiaAxColor->click();
    EXPECT_EQ(s.chartArea.foreground, RgbColor(0, 0, 128));
    EXPECT_EQ(Colors2D[6], RgbColor(0, 0, 128));
    // The dialog is expected to start from the grid colour of the x axis, but its answer goes to
    // both axes and to Colors2D[5].
    ChooseColour(ToQColor(s.axes[0].gridColor), QColor(128, 128, 128));
    d.cmdGitterFarbe->click();
    EXPECT_EQ(s.axes[0].gridColor, RgbColor(128, 128, 128));
    EXPECT_EQ(s.axes[1].gridColor, RgbColor(128, 128, 128));
    EXPECT_EQ(Colors2D[5], RgbColor(128, 128, 128));
    // A cancelled dialog must change nothing, so the grey chosen before is still there.
    CancelNextDialog();
    d.cmdGitterFarbe->click();
    EXPECT_EQ(s.axes[1].gridColor, RgbColor(128, 128, 128));
}

TEST_F(Graph2DTest, BorderTypeAndWidth)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    const ChartState& s = w.Chart2D1->chart().state();
    EXPECT_FALSE(d.UpDownRBreite->isEnabled());
    // Each pair is button index and border code. Index 0, no border, comes last so that the width
    // controls are seen to go off again after being on. Only the first pair names its type; the
    // others take it from there.
    for (auto [index, code] : {std::pair{1, 1}, {2, 4}, {3, 9}, {0, 0}}) {
        d.optFrameType[index]->click();
        EXPECT_EQ(s.border, code);
        EXPECT_EQ(d.UpDownRBreite->isEnabled(), code != 0);
        EXPECT_EQ(d.labRBreite->isEnabled(), code != 0);
    }
    d.optFrameType[2]->click();
    // Twelve steps are more than the range allows, so the width has to stop at 10, in the label as
    // well as in the chart.
    for (int i = 0; i < 12; ++i)
        d.UpDownRBreite->stepUp();
    EXPECT_EQ(d.labRBreite->text(), "10");
    EXPECT_EQ(s.borderWidth, 10);
    d.chkDiaFrame->click();
    EXPECT_FALSE(s.plotArea.frameShown);
}

TEST_F(Graph2DTest, MarginBarsStopAtTheirLimitsAndAutomaticMarginsReturn)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    // Reading through a reference lets the checks follow the margins while the bars move.
    const PlotAreaState& plot = w.Chart2D1->chart().state().plotArea;
    EXPECT_TRUE(plot.leftMargin.automatic && plot.topMargin.automatic);
    EXPECT_FALSE(d.scrHL->isEnabled());
    d.chkAutoRand->click();
    EXPECT_TRUE(d.scrHL->isEnabled());
    EXPECT_TRUE(plot.topMargin.automatic); // unticking changes no margin
    // The bottom margin alone has a lower limit above 0, so its bar stops at 30.
    const std::pair<QScrollBar*, std::pair<int, int>> bars[] = {
        {d.scrHL, {0, 200}}, {d.scrHO, {0, 100}}, {d.scrHR, {0, 200}}, {d.scrHU, {30, 120}}};
    for (const auto& [bar, limits] : bars) {
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        EXPECT_EQ(bar->value(), limits.second);
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        EXPECT_EQ(bar->value(), limits.first);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    // Each bar went to its minimum and then one step up, so a single step is 3: the left margin
    // goes from 0 to 3 and the bottom one from 30 to 33.
    EXPECT_EQ(plot.leftMargin.value, 3);
    EXPECT_EQ(plot.bottomMargin.value, 33);
    // Moving a bar turns its margin into a fixed one; unticking the box alone had not done that.
    EXPECT_FALSE(plot.bottomMargin.automatic);
    d.chkAutoRand->click();
    EXPECT_TRUE(plot.leftMargin.automatic && plot.topMargin.automatic && plot.rightMargin.automatic
                && plot.bottomMargin.automatic);
    // Going back to automatic margins disables the bar but does not reset it, so it still stands
    // at its last position.
    EXPECT_EQ(d.scrHU->value(), 33);
    EXPECT_FALSE(d.scrHU->isEnabled());
}

} // namespace
