// The two sets of range boxes of the design dialog: "Apply" on the general page and
// "Execute" on the coordinate page, typed, pasted and confirmed as a user does.
#include "diagram2d/graph2d_test_support.h"

#include "UserInput.h"
#include "curves/StandardRanges.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace graph2d_test;

namespace {

class RangeBoxes : public Graph2DTest {
protected:
    frmQGraph2D& openCoordinatePage()
    {
        frmQGraph2D& w = open();
        openMenu(w, "mnuCoord"); // a menu-bar command
        QApplication::setActiveWindow(&design());
        QApplication::processEvents();
        return w;
    }
};

TEST_F(RangeBoxes, ApplyRefusesEqualLimitsWithItsOwnTextAndRefillsTheBoxes)
{
    Diagram.AxisRange = Diagram.TypedRange = {300, -0.5f, 600, 5000};
    frmQGraph2D& w = open();
    choose(w, "mnuDesignMore");
    frmQGraph2D_Gestaltung& d = design();
    d.tabDesign->setCurrentIndex(5);
    SetBoxes(d.Tabcoord, {"450", "450", "-1", "1"});
    d.cmdTabCoord_OK->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Lower limit has to be smaller than upper limit.");
    EXPECT_EQ(ui.messages[0].title, "INPUT ERROR");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(BoxTexts(d.Tabcoord), (std::array<std::string, 4>{" 300", " 600", "-.5", " 5000"}));
    EXPECT_TRUE(SameRange(Diagram.AxisRange, {300, -0.5f, 600, 5000}));
    EXPECT_DOUBLE_EQ(w.Chart2D1->chart().axisMax(AxisId::X), 600);
    EXPECT_TRUE(d.isVisible());
}

TEST_F(RangeBoxes, ApplyOnAnIsothermalSectionOverPressureSetsTheDefaultPressureRange)
{
    Diagram.DiagramType = 148;
    Diagram.AxisPairCode = "hp";
    frmQGraph2D& w = open();
    choose(w, "mnuDesignMore");
    frmQGraph2D_Gestaltung& d = design();
    SetBoxes(d.Tabcoord, {"100", "900", "-20", "60"});
    d.cmdTabCoord_OK->click();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(SameRange(Diagram.AxisRange, {100, -20, 900, 60}));
    EXPECT_TRUE(SameRange(Diagram.TypedRange, {100, -20, 900, 60}));
    EXPECT_EQ(StandardBereich[StdRange::PMin], 100);
    EXPECT_EQ(StandardBereich[StdRange::PMax], 900);
    EXPECT_DOUBLE_EQ(w.Chart2D1->chart().axisMin(AxisId::Y2), -20);
    EXPECT_TRUE(d.isVisible()); // "Apply" never hides the dialog
    EXPECT_FALSE(d.txtXGridValue->isEnabled()); // the chart's spacings for the new range
}

// "1E39" reads as a Double but is no Single: held as infinity it would pass the comparison
// and reach the axes.
TEST_F(RangeBoxes, ExecuteRefusesANumberBeyondSinglePrecision)
{
    openCoordinatePage();
    frmQGraph2D_Gestaltung& d = design();
    SetBoxes(d.coord, {"0", "1E39", "0", "5000"});
    d.cmdCoord_OK->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "lower limit must be smaller than upper limit!");
    EXPECT_EQ(ui.messages[0].title, "INPUT ERROR");
    EXPECT_TRUE(SameRange(Diagram.AxisRange, {0, 0, 1, 5000}));
    EXPECT_EQ(BoxTexts(d.coord), (std::array<std::string, 4>{" 0", " 1", " 0", " 5000"}));
    EXPECT_TRUE(d.isVisible());
    SetBoxes(d.Tabcoord, {"0", "2", "-1E39", "5000"});
    d.cmdTabCoord_OK->click();
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_TRUE(SameRange(Diagram.AxisRange, {0, 0, 1, 5000}));
}

TEST_F(RangeBoxes, ATypedCommaIsThePointAndAPastedOneEndsTheNumber)
{
    frmQGraph2D& w = openCoordinatePage();
    frmQGraph2D_Gestaltung& d = design();
    TypeInto(d.coord[2], QStringLiteral("1,5"));
    EXPECT_EQ(d.coord[2]->text(), "1.5");
    d.cmdCoord_OK->click();
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMax, 1.5f);
    EXPECT_FALSE(d.isVisible());

    openMenu(w, "mnuCoord");
    QApplication::setActiveWindow(&d);
    QGuiApplication::clipboard()->setText(QStringLiteral("1,5"));
    ClickInto(d.coord[2]);
    PressKey(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    PressKey(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(d.coord[2]->text(), "1,5");
    d.cmdCoord_OK->click();
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMax, 1);
}

// The page opens with the focus in x(min), the dialog active: from there Enter walks x(min),
// x(max), y(min), y(max) and back, without a click into the dialog first.
TEST_F(RangeBoxes, EnterWalksTheFourBoxesInTheirOrder)
{
    frmQGraph2D& w = open();
    QApplication::setActiveWindow(&w);
    openMenu(w, "mnuCoord");
    QApplication::processEvents();
    frmQGraph2D_Gestaltung& d = design();
    ASSERT_EQ(QApplication::focusWidget(), d.coord[1]);
    for (int next : {2, 3, 4, 1}) {
        PressKey(Qt::Key_Return, QStringLiteral("\r"));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), d.coord[next]) << next;
    }
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(d.isVisible());
}

TEST_F(RangeBoxes, EnterInTheLastBoxMovesToTheFirst)
{
    openCoordinatePage();
    frmQGraph2D_Gestaltung& d = design();
    ClickInto(d.coord[4]);
    ASSERT_EQ(QApplication::focusWidget(), d.coord[4]);
    PressKey(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), d.coord[1]);
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
