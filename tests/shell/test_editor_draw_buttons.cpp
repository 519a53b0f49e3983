// The substance editor's draw buttons in the main program started on the sample project
// (propane): each press goes through the main window's diagram menus into the 2D window.
// The vapour-pressure curve is checked at the normal boiling point (101.325 kPa at
// 231.04 K, the substance's own data).
#include "MainProgramTestSupport.h"

#include "diagram2d/Diagram.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/frmQGraph2D.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "substance/frmQBankEdit.h"

#include <QAction>
#include <QPushButton>

#include <optional>

namespace {

const std::string RhoTRefusal = "Insertion of this curve is only possible in a rho-T diagram, \n"
                                "not in a p-T diagram.\n\nDelete the existing 2D-diagram.";

enum Button { VaporPressure, IdealGasCp, LiquidDensity, SolidDensity, EnthalpyOfVaporization, LiquidCp, SolidCp };

class EditorDrawButtons : public MainProgram {
protected:
    void SetUp() override
    {
        MainProgram::SetUp();
        start({programFile("Sample.QC6")});
        closeProjectInformation();
        window->menuItem(QStringLiteral("mnuData_EditDatenbank"))->trigger();
        settle();
        editor = LoadedSubstanceEditor();
        ASSERT_NE(editor, nullptr);
    }
    void press(Button b)
    {
        QPushButton* button = editor->drawButtons[b];
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        button->click();
        settle();
    }
    static std::vector<ChartPoint> curve(int n) { return Graph2D->Chart2D1->chart().series(1, n).get().points; }

    frmQBankEdit* editor = nullptr;
};

// y at x on the first segment that spans x.
std::optional<double> YAt(const std::vector<ChartPoint>& line, double x)
{
    for (std::size_t i = 1; i < line.size(); ++i)
        if ((line[i - 1].x - x) * (line[i].x - x) <= 0 && line[i - 1].x != line[i].x)
            return line[i - 1].y + (line[i].y - line[i - 1].y) * (x - line[i - 1].x) / (line[i].x - line[i - 1].x);
    return std::nullopt;
}

} // namespace

TEST_F(EditorDrawButtons, VaporPressureCurveOfTheSampleSubstance)
{
    ASSERT_EQ(CurSubstance.CasNo.substr(0, 7), "74-98-6");
    ASSERT_GT(VpEqNo, 0);
    ASSERT_EQ(Graph2D, nullptr);
    press(VaporPressure);
    ASSERT_NE(Graph2D, nullptr);
    EXPECT_EQ(Diagram.AxisPairCode, "pT");
    EXPECT_EQ(Diagram.CurveKind, 7);
    const auto atTb = YAt(curve(1), 231.04);
    ASSERT_TRUE(atTb.has_value());
    EXPECT_NEAR(*atTb, 101.325, 1.5);
    EXPECT_TRUE(messages.empty());
}

TEST_F(EditorDrawButtons, LiquidDensityOverAPTDiagramIsRefused)
{
    press(VaporPressure);
    ASSERT_NE(Graph2D, nullptr);
    const int type = Diagram.DiagramType;
    press(LiquidDensity);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], RhoTRefusal); // as the message box shows it
    EXPECT_EQ(Diagram.DiagramType, type);
    EXPECT_EQ(Diagram.AxisPairCode, "pT");
}

TEST_F(EditorDrawButtons, LiquidDensityOpensADiagramWithItsValidityLines)
{
    press(LiquidDensity);
    ASSERT_NE(Graph2D, nullptr);
    EXPECT_EQ(Diagram.DiagramType, 300);
    EXPECT_TRUE(Diagram.IsDataDiagram);
    EXPECT_GT(Graph2D->Chart2D1->chart().series(1, 1).pointCount(), 10);
    for (int s : {29, 30}) {
        const SeriesState& line = Graph2D->Chart2D1->chart().series(1, s).get();
        EXPECT_EQ(line.points.size(), 2u) << s;
        EXPECT_EQ(line.lineColor, RgbColor(255, 0, 0)) << s;
    }
    EXPECT_FALSE(Graph2D->cmdDraw->isEnabled());
}

TEST_F(EditorDrawButtons, CorrelatedVaporPressureGoesIntoThePTDiagram)
{
    press(VaporPressure);
    editor->cmdCorrelateKFW->click(); // the correlated constants, as "Recalculate" gives them
    VpEqNo = 6; // Frost-Kalkwarf, van der Waals correlation: no item of its own in the menu
    press(VaporPressure);
    ASSERT_NE(Graph2D, nullptr);
    EXPECT_EQ(Diagram.DiagramType, 313);
    EXPECT_EQ(Diagram.AxisPairCode, "pT");
    EXPECT_GT(Graph2D->Chart2D1->chart().series(1, NextCurve).pointCount(), 10);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(EditorDrawButtons, EnthalpyOfVaporizationReplacesTheOpenDiagram)
{
    press(VaporPressure);
    ASSERT_NE(Graph2D, nullptr);
    press(EnthalpyOfVaporization);
    ASSERT_NE(Graph2D, nullptr);
    EXPECT_EQ(Diagram.DiagramType, 305);
    EXPECT_EQ(Diagram.AxisPairCode, "hT");
    EXPECT_GT(curve(1).size(), 10u);
    EXPECT_EQ(Graph2D->Chart2D1->chart().series(1, 2).pointCount(), 0); // the p-T curve is gone
    EXPECT_TRUE(messages.empty());
}

TEST_F(EditorDrawButtons, IdealGasCpWithoutAFormDrawsNothing)
{
    CpIdForm = 0;
    press(IdealGasCp);
    EXPECT_EQ(Graph2D, nullptr);
    EXPECT_TRUE(messages.empty());
}
