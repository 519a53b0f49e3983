// The legend, the curve labels and the marker texts of the design dialog, read from the chart.
#include "diagram2d/graph2d_test_support.h"
#include "design_test_support.h"

#include "diagram2d/WidgetColor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace graph2d_test;

namespace {

// True only if every box has the given state. With false it therefore means that all are clear,
// which is stricter than negating the call with true.
bool AllLegendBoxes(const frmQGraph2D_Gestaltung& d, bool ticked)
{
    for (const QCheckBox* box : d.chkLegend1)
        if (box->isChecked() != ticked)
            return false;
    return d.chkLegend->isChecked() == ticked;
}

TEST_F(Graph2DTest, InsertLegendNeedsALegendText)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    const LegendState& legend = w.Chart2D1->chart().state().legend;
    EXPECT_TRUE(legend.shown);
    EXPECT_TRUE(AllLegendBoxes(d, true));
    // The legend is hidden first because it is shown at the start; only then does the menu item
    // have something to insert.
    choose(w, "mnuDelLegend");
    EXPECT_FALSE(legend.shown);
    EXPECT_TRUE(AllLegendBoxes(d, false));
    choose(w, "mnuAddLegend");
    // The count is asserted before element 0 is read, and it shows that the refusal gives one
    // message, not several.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "No legend text given\r\n\r\n=> design curve\r\n=> design points");
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(legend.shown);

    // A text in one points field is enough, no curve needs one. The count of messages staying at 1
    // proves that the second attempt raised no new message.
    d.txtLegPoints[2]->setText(QStringLiteral("m"));
    choose(w, "mnuAddLegend");
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(legend.shown);
    EXPECT_TRUE(AllLegendBoxes(d, true));
    // The two menu items are opposites: with the legend shown only removing is possible, with it
    // hidden only inserting.
    EXPECT_FALSE(w.menuItem(QStringLiteral("mnuAddLegend"))->isEnabled());
    EXPECT_TRUE(w.menuItem(QStringLiteral("mnuDelLegend"))->isEnabled());
}

TEST_F(Graph2DTest, ClearingOneLegendVisibleBoxHidesTheWholeLegend)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    // These boxes count from 0, while txtLegend and the curves count from 1, so index 6 belongs to
    // curve 7.
    d.chkLegend1[6]->click(); // curve 7
    EXPECT_FALSE(w.Chart2D1->chart().state().legend.shown);
    EXPECT_TRUE(AllLegendBoxes(d, false));
    EXPECT_TRUE(w.menuItem(QStringLiteral("mnuAddLegend"))->isEnabled());
    EXPECT_FALSE(w.menuItem(QStringLiteral("mnuDelLegend"))->isEnabled());
    // The box brings the legend back although this test has entered no legend text; the condition
    // tested above belongs to the menu item.
    d.chkLegend->click();
    EXPECT_TRUE(w.Chart2D1->chart().state().legend.shown);
    EXPECT_TRUE(AllLegendBoxes(d, true));
}

TEST_F(Graph2DTest, LegendTextsOrientationAndFrame)
{
    frmQGraph2D& w = open();
    // Drawing comes first so that curve 1 exists as a series that can take the text.
    w.cmdDraw->click();
    frmQGraph2D_Gestaltung& d = design();
    ChartModel& c = w.Chart2D1->chart();
    d.txtLegend[1]->setText(QString());
    EXPECT_EQ(c.series(1, 1).get().legendText, "");
    // The blanks at both ends must survive, so the text is passed on without trimming.
    d.txtLegend[1]->setText(QStringLiteral(" T = 300 K "));
    EXPECT_EQ(c.series(1, 1).get().legendText, " T = 300 K ");
    // The button index is not the chart's code: button 0 gives orientation 2 and button 1 gives 1.
    d.optLegOrient[0]->click();
    EXPECT_EQ(c.state().legend.orientation, 2);
    d.optLegOrient[1]->click();
    EXPECT_EQ(c.state().legend.orientation, 1);
    // The frame is on at the start, so the first click removes it and the second brings back
    // border 4.
    d.chkLegFrame->click();
    EXPECT_EQ(c.state().legend.border, 0);
    d.chkLegFrame->click();
    EXPECT_EQ(c.state().legend.border, 4);
}

TEST_F(Graph2DTest, LegendColoursAndFont)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    const LegendState& legend = w.Chart2D1->chart().state().legend;
    d.chkLegTransparent->click();
    EXPECT_EQ(legend.backColor, ColorTransparent);
    // The dialog starts from white although the legend is transparent at this moment, so its
    // preset is not the legend's current back colour.
    ChooseColour(QColor(255, 255, 255), QColor(200, 255, 200));
    d.cmdLegBColor->click();
    EXPECT_EQ(legend.backColor, RgbColor(200, 255, 200));
    // A chosen colour shows at once while the box stays ticked. Unticking it below must then keep
    // that colour and not return to white.
    EXPECT_TRUE(d.chkLegTransparent->isChecked());
    EXPECT_EQ(Colors2D[7], RgbColor(200, 255, 200));
    d.chkLegTransparent->click();
    EXPECT_EQ(legend.backColor, RgbColor(200, 255, 200));

    QFont chosen = QApplication::font();
    chosen.setPointSize(12);
    chosen.setItalic(true);
    // The font dialog returns font and colour together, and both go to the legend; swatch and
    // Colors2D[8] are left out.
    ChooseFont(chosen, RgbColor(0, 0, 255));
    d.cmdLegFont->click();
    EXPECT_EQ(legend.font.size, 12);
    EXPECT_TRUE(legend.font.italic);
    EXPECT_EQ(legend.textColor, RgbColor(0, 0, 255));
    EXPECT_EQ(BackColor(d.cmdLegFColor), ColorBlack); // the swatch keeps its colour
    EXPECT_EQ(Colors2D[8], ColorBlack);

    CancelNextDialog();
    d.cmdLegFColor->click();
    EXPECT_EQ(legend.textColor, RgbColor(0, 0, 255));
}

TEST_F(Graph2DTest, LabelBarRunsAlongItsCurve)
{
    // The number of points is set before the curve is drawn, since the range of the bar follows
    // the length of the curve.
    generator.points = 500;
    frmQGraph2D& w = open();
    w.cmdDraw->click();
    QScrollBar* bar = design().scrShiftLab[1];
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 500);
    EXPECT_EQ(bar->singleStep(), 3);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    // Bars count from 1 and labels from 0, so bar 1 moves labels[0]. Its value is the point number
    // itself: the maximum 500 is the last point and one step back gives 497.
    EXPECT_EQ(w.Chart2D1->chart().state().labels[0].point, 500);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(w.Chart2D1->chart().state().labels[0].point, 497);
    // A curve number without a curve: the bar has one position and nothing fails.
    design().scrShiftLab[5]->setValue(40);
    EXPECT_EQ(design().scrShiftLab[5]->maximum(), 1);
}

TEST_F(Graph2DTest, CurveLabelsShownHiddenFramedAndTexts)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    const ChartState& s = w.Chart2D1->chart().state();
    EXPECT_EQ(s.labels[4].text, " 5");
    // Text field 5 writes to labels[4] as soon as its content changes, without a draw.
    d.txtLabel[5]->setText(QStringLiteral("five"));
    EXPECT_EQ(s.labels[4].text, "five");

    d.chkLabelNotVisible->click();
    for (int n = 1; n <= MaxCurves; ++n) {
        EXPECT_FALSE(s.labels[n - 1].shown) << n;
        EXPECT_FALSE(d.chkEinzelLabelSichtbar[n]->isChecked()) << n;
    }
    EXPECT_FALSE(w.menuItem(QStringLiteral("mnuDelLabels"))->isEnabled());
    // Clearing the box shows all labels again but does not tick the single boxes, so these and the
    // labels differ from here on.
    d.chkLabelNotVisible->click();
    EXPECT_TRUE(s.labels[23].shown);
    EXPECT_FALSE(d.chkEinzelLabelSichtbar[24]->isChecked());
    EXPECT_TRUE(w.menuItem(QStringLiteral("mnuDelLabels"))->isEnabled());

    // Box 5 is still clear although its label is shown, so the first click ticks it and the label
    // stays; only the second click hides it.
    d.chkEinzelLabelSichtbar[5]->click();
    EXPECT_TRUE(s.labels[4].shown);
    d.chkEinzelLabelSichtbar[5]->click();
    EXPECT_FALSE(s.labels[4].shown);
    EXPECT_FALSE(w.menuItem(QStringLiteral("mnuDelLabels"))->isEnabled()); // follows the label last switched

    d.chkLabelFrame->click();
    // The first and the last curve label stand for all 24.
    EXPECT_EQ(s.labels[0].border, 4);
    EXPECT_EQ(s.labels[23].border, 4);
    d.chkLabelFrame->click();
    EXPECT_EQ(s.labels[11].border, 0);
}

TEST_F(Graph2DTest, LabelColoursAndFontGoToAll24Labels)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    const ChartState& s = w.Chart2D1->chart().state();
    // Labels 1 to 24 belong to the curves. Index 25 is label 26, the first marker text, which the
    // button must not reach.
    ChooseColour(QColor(0, 0, 0), QColor(90, 0, 0));
    d.cmdLabelFColor->click();
    EXPECT_EQ(s.labels[0].textColor, RgbColor(90, 0, 0));
    EXPECT_EQ(s.labels[23].textColor, RgbColor(90, 0, 0));
    EXPECT_EQ(s.labels[25].textColor, NextCurveColor); // marker texts keep theirs
    EXPECT_EQ(BackColor(d.cmdLabelFColor), RgbColor(90, 0, 0));

    QFont chosen = QApplication::font();
    chosen.setPointSize(13);
    // The choice is filled through a pointer while the click below runs, so it has to live until
    // that click has returned.
    FontChoice seen;
    ChooseFont(chosen, RgbColor(0, 90, 0), &seen);
    d.cmdFontLabel->click();
    EXPECT_EQ(seen.font.size, 9); // label 1's font
    EXPECT_EQ(s.labels[17].font.size, 13);
    EXPECT_EQ(s.labels[17].textColor, RgbColor(0, 90, 0));
    // The colour from the font dialog reaches the labels but not the button, which keeps the
    // colour chosen with it before.
    EXPECT_EQ(BackColor(d.cmdLabelFColor), RgbColor(90, 0, 0));
    EXPECT_FALSE(w.Chart2D1->chart().batchUpdate());
}

TEST_F(Graph2DTest, MarkerTextsOnOrBesideTheirLines)
{
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    ChartModel& c = w.Chart2D1->chart();
    // The rotations are set by hand because they decide the anchor when the texts go back beside
    // their lines: rotation 1 gives anchor 16 and rotation 2 gives anchor 1.
    c.label(27).setRotation(1);
    c.label(28).setRotation(2);
    // The first click puts the texts of labels 26 to 39 on their lines, which is anchor 0 whatever
    // their rotation.
    d.chkMarkerText->click();
    for (int n = 26; n <= 39; ++n)
        EXPECT_EQ(c.label(n).get().anchor, 0) << n;
    d.chkMarkerText->click();
    EXPECT_EQ(c.label(27).get().anchor, 16);
    EXPECT_EQ(c.label(28).get().anchor, 1);

    QFont chosen = QApplication::font();
    chosen.setPointSize(7);
    ChooseFont(chosen, RgbColor(1, 1, 1));
    d.cmdMarkerSchrift->click();
    EXPECT_EQ(c.label(39).get().font.size, 7);
    // Label 24 is the last curve label and keeps size 9, so the marker font stays within the
    // marker labels.
    EXPECT_EQ(c.label(24).get().font.size, 9);
}

} // namespace
