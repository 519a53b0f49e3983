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

// A number beyond single precision ("1e308" reads as a Double only) is refused with a
// message that names its box, not as limits in the wrong order; the ranges in force stay
// and the boxes show them again. On both pages, typed as a user types.
TEST_F(RangeBoxes, ANumberBeyondSinglePrecisionIsRefusedByItsBox)
{
    const struct {
        bool coordinatePage;
        int box;
        const char* typed;
        const char* label;
    } cases[] = {{true, 4, "1e308", "y(max)"}, {true, 2, "1E39", "x(max)"}, {false, 1, "-1E39", "x(min)"}};
    frmQGraph2D& w = open();
    for (const auto& [coordinatePage, box, typed, label] : cases) {
        ui.messages.clear();
        if (coordinatePage)
            openMenu(w, "mnuCoord"); // a menu-bar command
        else
            choose(w, "mnuDesignMore");
        frmQGraph2D_Gestaltung& d = design();
        QApplication::setActiveWindow(&d);
        QApplication::processEvents();
        const std::array<QLineEdit*, 5>& boxes = coordinatePage ? d.coord : d.Tabcoord;
        if (!coordinatePage)
            d.tabDesign->setCurrentWidget(d.Tabcoord[1]->parentWidget());
        TypeInto(boxes[box], QString::fromLatin1(typed));
        ASSERT_EQ(boxes[box]->text(), QString::fromLatin1(typed));
        ClickInto(coordinatePage ? d.cmdCoord_OK : d.cmdTabCoord_OK);
        ASSERT_EQ(ui.messages.size(), 1u) << typed;
        EXPECT_EQ(ui.messages[0].text, std::string("The value in ") + label
                                           + " is out of range.\r\n\r\nAn axis limit lies between -3.402823E+38"
                                             " and 3.402823E+38.");
        EXPECT_EQ(ui.messages[0].title, "INPUT ERROR");
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(SameRange(Diagram.AxisRange, {0, 0, 1, 5000})) << typed;
        EXPECT_TRUE(SameRange(Diagram.TypedRange, {0, 0, 1, 5000})) << typed;
        EXPECT_DOUBLE_EQ(w.Chart2D1->chart().axisMax(AxisId::Y), 5000) << typed;
        EXPECT_EQ(BoxTexts(boxes), (std::array<std::string, 4>{" 0", " 1", " 0", " 5000"})) << typed;
        EXPECT_TRUE(d.isVisible()) << typed;
    }
}

// While the axes are swapped, the range boxes of both pages still hold the ranges of the
// unswapped axes: the coordinate page's boxes and "Execute" and the tab "Ax. coordinates" are
// out of reach, also in a dialog left open while "x <=> y" is pressed, so that no click puts
// one axis's range on the other. Pressed again, the ranges are back, and so are the boxes.
TEST_F(RangeBoxes, SwappedAxesKeepTheRangeBoxesOutOfReach)
{
    const AxisLimits drawn{0.001f, -80000, 6372, 80000}, swapped{-80000, 0.001f, 80000, 6372};
    Diagram.AxisRange = Diagram.TypedRange = drawn;
    frmQGraph2D& w = open();
    frmQGraph2D_Gestaltung& d = design();
    openMenu(w, "mnuCoord");
    ClickInto(w.cmdChangeXY);
    ASSERT_TRUE(AxesSwapped);
    ASSERT_TRUE(SameRange(Diagram.AxisRange, swapped));
    ASSERT_TRUE(d.isVisible());
    EXPECT_FALSE(d.cmdCoord_OK->isEnabled());
    EXPECT_FALSE(d.coord[1]->isEnabled());
    ClickInto(d.cmdCoord_OK);
    EXPECT_TRUE(SameRange(Diagram.AxisRange, swapped));

    choose(w, "mnuDesignMore");
    const int tab = d.tabDesign->indexOf(d.Tabcoord[1]->parentWidget());
    ASSERT_EQ(d.tabDesign->tabText(tab), "Ax. coordinates");
    EXPECT_FALSE(d.tabDesign->isTabEnabled(tab));
    EXPECT_FALSE(d.cmdTabCoord_OK->isEnabled());
    ClickInto(d.cmdTabCoord_OK);
    PressKey(Qt::Key_Return, QStringLiteral("\r")); // the dialog's default button is "Apply"
    EXPECT_TRUE(SameRange(Diagram.AxisRange, swapped));
    EXPECT_TRUE(SameRange(Diagram.TypedRange, swapped));

    ClickInto(w.cmdChangeXY);
    EXPECT_TRUE(SameRange(Diagram.AxisRange, drawn));
    EXPECT_TRUE(SameRange(Diagram.TypedRange, drawn));
    EXPECT_TRUE(d.tabDesign->isTabEnabled(tab));
    d.tabDesign->setCurrentIndex(tab);
    ClickInto(d.cmdTabCoord_OK);
    EXPECT_TRUE(SameRange(Diagram.AxisRange, drawn));
    EXPECT_DOUBLE_EQ(w.Chart2D1->chart().axisMax(AxisId::X), 6372);
    EXPECT_TRUE(d.cmdCoord_OK->isEnabled());
    EXPECT_TRUE(ui.messages.empty());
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
