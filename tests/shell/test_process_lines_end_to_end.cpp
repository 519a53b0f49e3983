// Process lines in the main program started on the sample project (propane, Peng-Robinson),
// with our VESTRAN_1 beside it: the calculation menu's "Polytropic process" and the process
// lines of a p-v diagram, reached through the real menus and dialogs. The ideal-gas
// polytrope n = 1.1 from 300 K, 100 kPa to 500 kPa ends at T2 = 300 * 5^(0.1/1.1) =
// 347.2674 K and v2 = R T2 / p2 (tests/tools/process_line_reference.py).
#include "MainProgramTestSupport.h"
#include "UserInput.h"

#include "calculation/frmQCalcOut.h"
#include "curves/CurveData.h"
#include "curves/frmInputProzessLinien.h"
#include "diagram2d/Diagram.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/frmQGraph2D.h"
#include "engine/ProgramData.h"

#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr double T2 = 347.267373531196; // K
constexpr double P2 = 500;              // kPa
constexpr double V2 = 8.31451 * T2 / P2; // m^3/kmol

class ProcessLinesOnTheSample : public MainProgram {
protected:
    void SetUp() override
    {
        MainProgram::SetUp();
        ResidualDiagram = false;
        QFile::link(QStringLiteral(ORVA_BINARY_DIR "/VESTRAN_1"), programFile("VESTRAN_1"));
        start({programFile("Sample.QC6")});
        closeProjectInformation();
    }
    void TearDown() override
    {
        MainProgram::TearDown();
        ProcessLine = ProcessLineInfo{};
        PolytropeKappa = 0;
        PolytropeAsCalc = false;
        PolytropeExponent = 1;
        PolytropeMode = 1;
    }

    // An item of the 2D window's Insert menu, opened as the user's click does.
    static void insert(const char* item)
    {
        ASSERT_NE(Graph2D, nullptr);
        auto* menu = Graph2D->findChild<QMenu*>(QStringLiteral("mnuInsert"));
        ASSERT_NE(menu, nullptr);
        emit menu->aboutToShow();
        auto* action = Graph2D->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        settle();
    }
    static frmInputProzessLinien& dialog()
    {
        frmInputProzessLinien* d = LoadedInputProzessLinien();
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // The polytrope n = 1.1 of the ideal gas from 300 K, 100 kPa to 500 kPa, kappa typed.
    static void typePolytrope(frmInputProzessLinien& d)
    {
        TypeInto(d.par[0], QStringLiteral("300"));
        TypeInto(d.par[1], QStringLiteral("100"));
        d.optTp[1]->click();
        TypeInto(d.par[3], QStringLiteral("500"));
        TypeInto(d.par[4], QStringLiteral("1.1"));
        d.optIdealEOS[0]->click();
        ClickInto(d.cmbKappa);
        d.cmbKappa->setEditText(QStringLiteral("1.13"));
    }
};

TEST_F(ProcessLinesOnTheSample, PolytropicProcessReportsInTheResultWindow)
{
    choose("mnuCalc(13)");
    frmInputProzessLinien& d = dialog();
    EXPECT_EQ(d.windowTitle(), "Calculation of a Polytropic Process");
    EXPECT_EQ(d.cmdDrawPL->text(), "Calculate");
    EXPECT_FALSE(d.fraPhase->isVisibleTo(&d));
    typePolytrope(d);
    d.cmdDrawPL->click();
    settle();

    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(LoadedInputProzessLinien(), nullptr);
    auto* result = qobject_cast<frmQCalcOut*>(ui.window(QStringLiteral("frmQCalcOut")));
    ASSERT_NE(result, nullptr);
    const QString report = result->Liste->toPlainText();
    EXPECT_TRUE(report.contains(QStringLiteral("Results of the polytropic calculation 1 -> 2"))) << report.toStdString();
    EXPECT_NEAR(PolytropeEnd[1], T2, 0.05);
    EXPECT_NEAR(PolytropeEnd[2], P2, 0.01);
    EXPECT_NE(PolytropeResultText.find("\r\n"), std::string::npos);
}

// A residual-function diagram has no process lines; a diagram asked for after it has them
// again (the residual request stayed and disabled them until the program was restarted).
TEST_F(ProcessLinesOnTheSample, ADiagramAfterAResidualDiagramHasItsProcessLines)
{
    const auto processLinesEnabled = [] {
        auto* menu = Graph2D->findChild<QMenu*>(QStringLiteral("mnuInsert"));
        emit menu->aboutToShow();
        return Graph2D->findChild<QAction*>(QStringLiteral("mnuAddProcessLine(6)"))->isEnabled();
    };
    choose("mnuGraf_sub_res_FuT(1)"); // residual enthalpy over T
    ASSERT_NE(Graph2D, nullptr);
    EXPECT_FALSE(processLinesEnabled());
    choose("mnuGraf_sub_cut(1)"); // isothermal p - v
    ASSERT_NE(Graph2D, nullptr);
    EXPECT_TRUE(processLinesEnabled());
}

TEST_F(ProcessLinesOnTheSample, PolytropeIsDrawnIntoThePvDiagram)
{
    choose("mnuGraf_sub_cut(1)"); // isothermal p - v
    ASSERT_NE(Graph2D, nullptr);
    const int diagramType = Diagram.DiagramType;
    const int before = CurveCount;
    insert("mnuAddProcessLine(6)");
    frmInputProzessLinien& d = dialog();
    EXPECT_EQ(d.windowTitle(), "Insert a polytropic line (for additional inform. => \"Calculation\")");
    typePolytrope(d);
    d.cmdDrawPL->click();
    settle();

    // The polytrope runs at larger volumes than the diagram's default range shows.
    EXPECT_EQ(messages, std::vector<std::string>{"Curve is not within range of the coordinates\n\n"
                                                 "Do enlarge the range of coordinates."});
    ASSERT_EQ(CurveCount, before + 1);
    ChartSeries line = Graph2D->Chart2D1->chart().series(1, CurveCount);
    const int last = line.pointCount();
    ASSERT_GT(last, 2);
    EXPECT_NEAR(line.x(last), V2 * VolumeFactor, 1e-3 * V2 * VolumeFactor);
    EXPECT_NEAR(line.y(last), P2 * ScaleP, 1e-3 * P2 * ScaleP);
    EXPECT_EQ(Diagram.DiagramType, diagramType);
    EXPECT_FALSE(ProcessLine.Active);
}

TEST_F(ProcessLinesOnTheSample, IsothermLineLeavesTheDiagramRequestAsItWas)
{
    choose("mnuGraf_sub_cut(1)");
    ASSERT_NE(Graph2D, nullptr);
    const DiagramInfo request = Diagram;
    const int before = CurveCount;
    insert("mnuAddProcessLine(1)");
    frmInputProzessLinien& d = dialog();
    EXPECT_EQ(d.windowTitle(), "Insert an isotherm");
    const float isoT = IsoT, isoP = IsoP, isoV = IsoV; // an unset one is critical from here on
    TypeInto(d.par[0], QStringLiteral("350"));
    TypeInto(d.par[1], QStringLiteral("100"));
    TypeInto(d.par[3], QStringLiteral("1000"));
    d.cmdDrawPL->click();
    settle();

    EXPECT_EQ(LoadedInputProzessLinien(), nullptr);
    EXPECT_EQ(CurveCount, before + 1);
    EXPECT_EQ(Diagram.DiagramType, request.DiagramType);
    EXPECT_EQ(Diagram.CurveKind, request.CurveKind);
    EXPECT_EQ(IsoT, isoT);
    EXPECT_EQ(IsoP, isoP);
    EXPECT_EQ(IsoV, isoV);
    // The 2D window draws its own isotherm again.
    Graph2D->cmdDraw->click();
    settle();
    EXPECT_EQ(CurveCount, before + 2);
}

TEST_F(ProcessLinesOnTheSample, EnthalpyEntropyDiagramTakesItsParameterInTheDialog)
{
    choose("mnuGraf_sub_HS(1)"); // isothermal h - s
    ASSERT_NE(Graph2D, nullptr);
    frmInputProzessLinien& d = dialog();
    EXPECT_EQ(d.windowTitle(), "Parameter Input");
    EXPECT_TRUE(d.par[0]->font().bold());
    const int before = CurveCount;
    TypeInto(d.par[0], QStringLiteral("320"));
    d.cmdDrawPL->click();
    settle();
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(CurveCount, before + 1);
    EXPECT_FLOAT_EQ(IsoT, 320);
    // The keyboard is back in the diagram, which shows its own parameter caption.
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    EXPECT_EQ(Graph2D->cmdZInput->text(), " T = 320.00 K");
    EXPECT_EQ(LoadedInputProzessLinien(), nullptr);
}

TEST_F(ProcessLinesOnTheSample, IsohygricLineInTheLiquidVapourDiagram)
{
    choose("mnuGraf_sub_cut(1)");
    ASSERT_NE(Graph2D, nullptr);
    const int before = CurveCount;
    insert("mnuMarkIsohygre");
    frmInputProzessLinien& d = dialog();
    EXPECT_EQ(d.windowTitle(), "Insert a line of constant vapor fraction eta(V)");
    TypeInto(d.par[1], QStringLiteral(".5"));
    d.cmdDrawPL->click();
    settle();
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(CurveCount, before + 1);
    EXPECT_DOUBLE_EQ(CurveParam, 0.5);
    EXPECT_EQ(ProcessLine.Kind, 0);
}

} // namespace
