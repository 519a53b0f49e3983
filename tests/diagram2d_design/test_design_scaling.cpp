// The scaling, grid and log controls of the design dialog's general page, written into the
// diagram's chart.
#include "diagram2d/graph2d_test_support.h"

#include "diagram2d/ChartLayout.h"
#include "engine/NumberFormat.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace graph2d_test;

namespace {

TEST_F(Graph2DTest, ACommaInASpacingBoxBecomesThePoint)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    // Entry 1 is manual scaling. It comes first because the spacing boxes are disabled while the
    // chart chooses its own spacings.
    d.optScaling[1]->setChecked(true);
    d.txtXGridValue->setText(QStringLiteral("0,5"));
    EXPECT_EQ(d.txtXGridValue->text(), "0.5");
    EXPECT_DOUBLE_EQ(w.Chart2D1->chart().axis(AxisId::X).spacing(AxisSpacing::Grid), 0.5);
    EXPECT_FALSE(w.Chart2D1->chart().axis(AxisId::X).isSpacingAutomatic(AxisSpacing::Grid));
}

TEST_F(Graph2DTest, SpacingBoxesReadTheLeadingNumber)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    // ChartAxis is a handle on the chart's axis, not a snapshot, so y shows the changes made
    // through the box after it was fetched.
    ChartAxis y = w.Chart2D1->chart().axis(AxisId::Y);
    d.txtYGridValue->setText(QStringLiteral("12abc"));
    EXPECT_DOUBLE_EQ(y.get().gridSpacing.value, 12); // grid
    // An emptied box counts as 0; the 12 from before is not kept.
    d.txtYGridValue->setText(QString());
    EXPECT_DOUBLE_EQ(y.get().gridSpacing.value, 0);
}

TEST_F(Graph2DTest, ManualAfterAutomaticKeepsTheChartsValues)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    // The text is taken while scaling is automatic. Switching to manual must then fix this very
    // number as the spacing, so the drawing doesn't jump.
    const QString grid = d.txtXGridValue->text();
    ASSERT_FALSE(grid.isEmpty());
    EXPECT_FALSE(d.txtXGridValue->isEnabled());
    d.optScaling[1]->setChecked(true);
    EXPECT_TRUE(d.txtXGridValue->isEnabled());
    EXPECT_EQ(d.txtXGridValue->text(), grid);
    EXPECT_DOUBLE_EQ(w.Chart2D1->chart().axis(AxisId::X).spacing(AxisSpacing::Grid), Val(grid.toStdString()));
}

TEST_F(Graph2DTest, EditingTheTickBoxAppliesTheNumberBoxAgain)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    d.optScaling[1]->setChecked(true);
    d.txtXZiffValue->setText(QStringLiteral("0.25"));
    ChartAxis x = w.Chart2D1->chart().axis(AxisId::X);
    // Sets the number spacing back to automatic in the chart without the dialog knowing, so the
    // box still says 0.25. The edit of the tick box must write both boxes, which turns automatic
    // off again and restores 0.25.
    x.setSpacingAutomatic(AxisSpacing::Number, true);
    d.txtXTickValue->setText(QStringLiteral("0.05"));
    EXPECT_DOUBLE_EQ(x.get().tickSpacing.value, 0.05);
    EXPECT_FALSE(x.isSpacingAutomatic(AxisSpacing::Number));
    EXPECT_DOUBLE_EQ(x.get().numberSpacing.value, 0.25);
}

// "automat." leaves every spacing to the chart, so a log x axis numbers its decades with 2
// and 5 between them, also after a zoom; the boxes show the chart's choice.
TEST_F(Graph2DTest, AutomaticScalingStaysAutomaticAndALogAxisNumbersItsDecades)
{
    Diagram.AxisRange = Diagram.TypedRange = {800, 0, 7000, 5000};
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    choose(w, "mnuDesignMore");
    d.cmdXLog->click();
    ChartModel& c = w.Chart2D1->chart();
    EXPECT_TRUE(d.optScaling[0]->isChecked());
    for (AxisSpacing kind : {AxisSpacing::Grid, AxisSpacing::Tick, AxisSpacing::Number})
        for (AxisId id : {AxisId::X, AxisId::Y})
            EXPECT_TRUE(c.axis(id).isSpacingAutomatic(kind));
    EXPECT_EQ(d.txtXZiffValue->text(), " 1"); // a decade
    // Computes the layout anew at each call and holds the chart by reference, so the second call
    // sees the limits changed in between.
    const auto numbers = [&] {
        const ChartLayout layout = ComputeChartLayout(c, w.Chart2D1->size(), w.Chart2D1->logicalDpiY());
        std::vector<double> values;
        for (const auto& number : layout.axes[0].numbers)
            values.push_back(number.first);
        return values;
    };
    // Between 800 and 7000 the steps 1, 2 and 5 of each decade leave these three: 500 lies below
    // the range and 10000 above it.
    EXPECT_EQ(numbers(), (std::vector<double>{1000, 2000, 5000}));
    // The limits go straight into the chart, past the dialog. From 1500 to 6000 the label 1000
    // drops out, while 2000 and 5000 stay.
    c.axis(AxisId::X).setMin(1500); // as a zoom sets the shown limits
    c.axis(AxisId::X).setMax(6000);
    EXPECT_EQ(numbers(), (std::vector<double>{2000, 5000}));
}

TEST_F(Graph2DTest, YLogTogglesEachAxisFromItsOwnState)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    ChartModel& c = w.Chart2D1->chart();
    // The two y axes start in different states, so one click must turn Y on and Y2 off. Copying
    // one state to both would fail here.
    c.axis(AxisId::Y2).setLogarithmic(true);
    d.cmdYLog->click();
    EXPECT_TRUE(c.axis(AxisId::Y).get().logarithmic);
    EXPECT_FALSE(c.axis(AxisId::Y2).get().logarithmic);
    EXPECT_FALSE(d.txtYGridValue->isEnabled());
    d.cmdXLog->click();
    EXPECT_TRUE(c.axis(AxisId::X).get().logarithmic);
}

TEST_F(Graph2DTest, GridChoicesAndPattern)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    ChartModel& c = w.Chart2D1->chart();
    d.opt1Gitter[1]->setChecked(true); // y-Grid only
    // Pattern 1 means no grid on that axis. The y axis first gets 4, and 2 once solid is chosen.
    EXPECT_EQ(c.axis(AxisId::X).get().gridPattern, 1);
    EXPECT_EQ(c.axis(AxisId::Y).get().gridPattern, 4);
    d.opt2Gitter[1]->setChecked(true); // solid
    EXPECT_EQ(c.axis(AxisId::Y).get().gridPattern, 2);
    // Without a grid both axes return to 1, whichever line pattern is selected.
    d.opt1Gitter[0]->setChecked(true);
    d.opt2Gitter[0]->setChecked(true);
    EXPECT_EQ(c.axis(AxisId::X).get().gridPattern, 1);
    EXPECT_EQ(c.axis(AxisId::Y).get().gridPattern, 1);
}

TEST_F(Graph2DTest, PlacementAndRotationOptions)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    ChartModel& c = w.Chart2D1->chart();
    d.optStandardOrigin[1]->setChecked(true);
    // Each pair is an option's index and the code it writes, which differ: 0 gives 2, 1 gives 1
    // and 2 gives 3. Index 0 comes last because setChecked on a button already checked emits
    // nothing; by then another option is on, so the change is real.
    for (auto [index, code] : {std::pair{1, 1}, {2, 3}, {0, 2}}) {
        d.optXOrigin[index]->setChecked(true);
        d.optYZiffern[index]->setChecked(true);
        EXPECT_EQ(c.axis(AxisId::X).get().origin, code);
        EXPECT_EQ(c.axis(AxisId::Y).get().numberPlacement, code);
    }
    d.optOrientYAxText[0]->setChecked(true);
    d.optOrientYAxZiff[1]->setChecked(true);
    EXPECT_EQ(c.axis(AxisId::Y).get().titleRotation, 1);
    EXPECT_EQ(c.axis(AxisId::Y).get().numberRotation, 2);
    d.optStandardOrigin[0]->setChecked(true);
    // Going back to the standard origin puts 0 in the box, with the leading blank that these boxes
    // show before a number without a minus sign.
    EXPECT_EQ(d.txtXOrigin->text(), " 0");
}

} // namespace
