// The set-up of new 2D and 3D diagrams: axis ranges by type code, the completed request
// (titles, units, changed data), the dialogue with an open diagram and the hand-over to
// the diagram windows. The 2D window is a recording stand-in filled into the hook table as
// the main program fills it with the real window. Expected values are worked out by hand
// from round critical data (Tc 500 K, pc 5000 kPa, calculated vc 0.3 m^3/kmol).
#include "RecordingUi.h"
#include "common/ShellData.h"
#include "curves/CurveData.h"
#include "curves/Diagram3DRequest.h"
#include "curves/Diagram3DSetUp.h"
#include "curves/DiagramRanges.h"
#include "curves/DiagramSetUp.h"
#include "curves/DiagramWindowServices.h"
#include "curves/StandardRanges.h"
#include "curves/frmTpVSInputBox.h"
#include "diagram2d/Diagram.h"
#include "engine/ModelNames.h"
#include "engine/ProgramData.h"
#include "engine/SessionReset.h"
#include "engine/Substance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace StdRange;

namespace {

// The 2D tests fill the global request Diagram and enter the set-up at one of three depths:
// SetDiagramRanges for the axis limits, CompleteDiagramRequest for titles, curve kind and changed
// data, or Graf2D_Zentrale for the whole path to the window. The 3D tests set Diagram3DKind, call
// Graf3D_Zentrale and read Range3D and Titles3D. Request, units, substance and ranges are global
// state, so the fixture sets them afresh before each test and clears the window hooks afterwards.
constexpr double Tc = 500, pc = 5000, vc = 0.3, M = 44;

// A stand-in for the 2D diagram window: records what the set-up asks of it.
struct FakeGraph2D {
    // Answers graph2DLoaded. A test sets it to true beforehand to pretend that a diagram is
    // already open.
    bool loaded = false;
    int shows = 0, unloads = 0, presses = 0;
    bool drawnOnLoad = false; // DiagramKept when the window loaded
    bool drawEnabled = true;
    std::vector<float> marks;

    // The hooks capture this object by pointer, so they must be cleared before it is destroyed;
    // the fixture's TearDown does that.
    void install()
    {
        DiagramWindowHooks.graph2DLoaded = [this] { return loaded; };
        DiagramWindowHooks.showGraph2D = [this] {
            ++shows;
            // DiagramKept is sampled only when the window goes from closed to open, as a load
            // event would see it. Showing an open window again leaves the recorded value alone.
            if (!loaded)
                drawnOnLoad = DiagramKept;
            loaded = true;
        };
        DiagramWindowHooks.unloadGraph2D = [this] {
            ++unloads;
            loaded = false;
        };
        DiagramWindowHooks.pressDraw = [this] { ++presses; };
        DiagramWindowHooks.enableDraw = [this](bool enabled) { drawEnabled = enabled; };
        DiagramWindowHooks.markTGrenzen = [this](float low, float high) { marks = {low, high}; };
    }
};

class DiagramSetUp : public ::testing::Test {
protected:
    // ResetSession comes first so that it cannot wipe the values set below, and the substance is
    // complete before InitStandardBereich, because the expected limits are multiples of Tc, pc and
    // vc.
    void SetUp() override
    {
        ResetSession();
        CurSubstance = SubstanceRecord{};
        CurSubstance.Name = "test";
        CurSubstance.Tc = Tc;
        CurSubstance.Pc = pc;
        CurSubstance.M = static_cast<float>(M);
        // 44 / 0.3 = 146.67 kg/m^3, so the density of the record and both critical volumes
        // describe the same critical point.
        CurSubstance.RhoC = M / vc;
        CurSubstance.Ttp = 200;
        VcCalc = vc;
        VcExp = vc;
        RhoCCalc = M / vc;
        EosNo = 6;
        VirialMode = false;
        RefMode = 1;
        VolumeUnit = 0;
        VolumeFactor = 1;
        EnergyUnit = 0;
        EnergyFactor = 1;
        ScaleT = ScaleP = 1;
        CpIdForm = 1;
        KeepStandardRanges = false;
        DataChanged = false;
        OptKeepDiagram = false;
        IsoT = IsoP = IsoV = 0;
        DrawSCurves3D = false;
        Diagram = DiagramInfo{};
        InitStandardBereich(StandardBereich);
        window.install();
    }
    // The isotherm test leaves its input dialogue loaded, and the hooks point into the window
    // member of this fixture; both have to go before the next test starts.
    void TearDown() override
    {
        UnloadTpVSInputBox();
        DiagramWindowHooks = DiagramWindowServices{};
        ResetSession();
    }

    // Sets only these three fields, so a test may prepare PrevAxisPairCode, AxisRange or the title
    // before or after the call. The axis code names y first and x second: "hp" puts enthalpy on y
    // and pressure on x.
    void request(int code, int kind, const char* axes)
    {
        Diagram.DiagramType = code;
        Diagram.CurveKind = kind;
        Diagram.AxisPairCode = axes;
    }

    // Collects the message boxes in messages and replies from answers, so a reply has to be in
    // place before the call that asks.
    RecordingUi ui;
    FakeGraph2D window;
};

// ---- Axis ranges ----

TEST_F(DiagramSetUp, PressureVolumeRangesComeFromTheDefaults)
{
    request(1, 1, "pv");
    ASSERT_TRUE(SetDiagramRanges(StandardBereich, Diagram));
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMin, 0);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMax, 2.1f);    // 7 vc
    EXPECT_FLOAT_EQ(Diagram.AxisRange.YMin, 0.001f);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.YMax, 7000);    // 1.4 pc
    // The typed range receives the same limit as the axis range when the defaults are used.
    EXPECT_FLOAT_EQ(Diagram.TypedRange.YMax, 7000);
}

// The expected values are read from StandardBereich instead of being written as numbers, so this
// checks which entries are picked for which axis.
TEST_F(DiagramSetUp, ResidualEnthalpyOverPressureSpansThePressureRange)
{
    request(41, 1, "hp");
    ASSERT_TRUE(SetDiagramRanges(StandardBereich, Diagram));
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMin, StandardBereich[PMin]);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMax, StandardBereich[PMax]);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.YMin, StandardBereich[ResHMin]);
}

// Correlations that give fixed numbers and record where they were asked.
struct FakeCorrelations {
    std::vector<double> vaporPressureTemperatures;
    // The vapour pressure function keeps a pointer to this object, which therefore has to outlive
    // the returned set. The liquid density of 0 is deliberate: it makes M / rho infinite for the
    // refusal test.
    DatabaseCorrelationValues values()
    {
        DatabaseCorrelationValues v;
        v.rhoLiquid = [](double) { return 0.0; };
        v.rhoSolid = [](double) { return 1000.0; };
        v.cpIdealGas = [](double, int) { return 50.0; };
        v.cpLiquid = [](double) { return 100.0; };
        v.cpSolid = [](double) { return 100.0; };
        v.enthalpyOfVaporization = [](double) { return 0.0; };
        v.vaporPressure = [this](double T, int) {
            vaporPressureTemperatures.push_back(T);
            // Returning the temperature as the pressure lets the y limits show where the
            // correlation was evaluated.
            return T;
        };
        return v;
    }
};

TEST_F(DiagramSetUp, SolidDensityWithEqualEndsSpansZeroTo2000WithMargins)
{
    // Both ends give 1000, so y has no span of its own and is opened to 0 ... 2000 before the
    // margin of 100 is added. The x span is 0, its 5 % is 0 too, and both x limits stay at 100.
    CurSubstance.RhoS.TLo = CurSubstance.RhoS.THi = 100;
    request(310, 7, "rT");
    FakeCorrelations fake;
    ASSERT_TRUE(SetDiagramRanges(StandardBereich, Diagram, fake.values()));
    EXPECT_FLOAT_EQ(Diagram.AxisRange.YMin, -100); // 0 - 5 % of 2000
    EXPECT_FLOAT_EQ(Diagram.AxisRange.YMax, 2100);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMin, 100);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMax, 100);
}

TEST_F(DiagramSetUp, ConstantLiquidHeatCapacitySpansZeroTo200)
{
    // The correlation gives 100 at both ends, which opens y to 0 ... 200; 5 % of that is the
    // margin of 10.
    CurSubstance.CpL.TLo = 200;
    CurSubstance.CpL.THi = 300;
    request(303, 7, "cT");
    FakeCorrelations fake;
    ASSERT_TRUE(SetDiagramRanges(StandardBereich, Diagram, fake.values()));
    EXPECT_FLOAT_EQ(Diagram.AxisRange.YMin, -10);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.YMax, 210);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMin, 195); // 200 - 5 % of 100
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMax, 305);
}

TEST_F(DiagramSetUp, WagnerEquationIsEvaluatedOneKelvinBelowItsUpperLimit)
{
    CurSubstance.Wagner.TLo = 250;
    CurSubstance.Wagner.THi = 450;
    request(307, 7, "pT");
    FakeCorrelations fake;
    ASSERT_TRUE(SetDiagramRanges(StandardBereich, Diagram, fake.values()));
    // Comparing the whole list also fixes the number and order of the evaluations: once at the
    // lower end, then once at 450 - 1.
    EXPECT_EQ(fake.vaporPressureTemperatures, (std::vector<double>{250, 449}));
    // The values run from 250 to 449, so the margin is 5 % of 199 = 9.95 and the upper limit
    // 458.95.
    EXPECT_FLOAT_EQ(Diagram.AxisRange.YMax, 449 + 0.05f * 199);
}

TEST_F(DiagramSetUp, ReducedUnitsScaleTheValidityRangeByTheCriticalTemperature)
{
    CurSubstance.CpL.TLo = 200;
    CurSubstance.CpL.THi = 400;
    // Only the scale factor is changed. The margin is 5 % of 200 K = 10 K, and 190 K and 410 K
    // become 0.38 and 0.82.
    ScaleT = static_cast<float>(1 / Tc);
    request(303, 7, "cT");
    FakeCorrelations fake;
    ASSERT_TRUE(SetDiagramRanges(StandardBereich, Diagram, fake.values()));
    EXPECT_NEAR(Diagram.AxisRange.XMin, 190 / Tc, 1e-6);
    EXPECT_NEAR(Diagram.AxisRange.XMax, 410 / Tc, 1e-6);
}

TEST_F(DiagramSetUp, LiquidVolumeOfAZeroDensityIsRefused)
{
    CurSubstance.RhoL.TLo = 200;
    CurSubstance.RhoL.THi = 300;
    request(301, 7, "vT");
    // Marker values in the order XMin, YMin, XMax, YMax. XMax still being 3 afterwards shows that
    // a refused request does not write the infinite limits.
    Diagram.AxisRange = {1, 2, 3, 4};
    FakeCorrelations fake;
    EXPECT_FALSE(SetDiagramRanges(StandardBereich, Diagram, fake.values()));
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMax, 3);
}

// A liquid-density correlation that gives 0 (no coefficients): M / 0 is no number, and the
// set-up says so instead of drawing into infinite axes; the open diagram stays.
TEST_F(DiagramSetUp, NonFiniteRangeGivesAnErrorAndKeepsTheOpenDiagram)
{
    CurSubstance.RhoL.TLo = 200;
    CurSubstance.RhoL.THi = 300;
    // Keeping is on and the previous axes match the request, so neither the question about units
    // nor a fresh window can interfere; the one message must be the range error.
    OptKeepDiagram = true;
    window.loaded = true;
    request(301, 7, "vT");
    Diagram.PrevAxisPairCode = "vT";
    Diagram.DiagramTitle = "open diagram";
    Graf2D_Zentrale(Diagram);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "ERROR");
    // rfind with start position 0 tests for a prefix, which leaves the rest of the message text
    // free.
    EXPECT_EQ(ui.messages[0].text.rfind("Call from Graf2D_Zentrale\r\n", 0), 0u);
    EXPECT_EQ(window.unloads, 0);
    EXPECT_EQ(window.presses, 0);
    EXPECT_EQ(window.shows, 0);
    EXPECT_EQ(Diagram.DiagramTitle, "open diagram");
}

// ---- The completed request ----

TEST_F(DiagramSetUp, SpecificEnthalpyTitles)
{
    // Unit 3 selects both the word "specific" in the title and kJ/kg on the axis. The blank at the
    // end of the axis title is part of the expected text.
    EnergyUnit = 3;
    request(15, 2, "hT");
    ASSERT_TRUE(CompleteDiagramRequest(Diagram));
    EXPECT_EQ(Diagram.DiagramTitle, "specific Enthalpy H (isobaric section)");
    EXPECT_EQ(Diagram.YTitle, "h / (kJ/kg) ");
    EXPECT_EQ(Diagram.XTitle, "T / K");
}

TEST_F(DiagramSetUp, ReducedPressureVolumeTitles)
{
    VolumeUnit = 2;
    request(1, 1, "pv");
    ASSERT_TRUE(CompleteDiagramRequest(Diagram));
    EXPECT_EQ(Diagram.XTitle, "V(red)");
    EXPECT_EQ(Diagram.YTitle, "p / p(cr)");
}

TEST_F(DiagramSetUp, ReducedResidualEnthalpyOverPressure)
{
    VolumeUnit = 2;
    request(41, 1, "hp");
    ASSERT_TRUE(CompleteDiagramRequest(Diagram));
    EXPECT_EQ(Diagram.XTitle, "p / p(cr)");
}

// The reduced liquid volume keeps the energy unit of every later diagram and calculation.
TEST_F(DiagramSetUp, ReducedLiquidVolumeLeavesTheEnergyUnit)
{
    VolumeUnit = 2;
    EnergyUnit = 3;
    // A linear liquid density around 250 K: rho = 500 - (T - 250) kg/m^3.
    CurSubstance.RhoL.A = 500;
    CurSubstance.RhoL.B = -1;
    CurSubstance.RhoL.C = 250;
    // The coefficients above keep the density away from 0; with none, M / rho would not be finite
    // and the request would be refused before the energy unit could be checked.
    request(301, 7, "vT");
    ASSERT_TRUE(CompleteDiagramRequest(Diagram));
    EXPECT_EQ(Diagram.YTitle, "v / v(cr), calc.");
    EXPECT_EQ(EnergyUnit, 3);
}

TEST_F(DiagramSetUp, ChangedDataStartTheRangesFromTheCriticalPoint)
{
    DataChanged = true;
    // Spoiled on purpose: if the ranges were not rebuilt from the critical data, the 1 would still
    // be there.
    StandardBereich[TMax] = 1;
    StandardBereich[PMax] = 1;
    request(3, 2, "Tv");
    ASSERT_TRUE(CompleteDiagramRequest(Diagram));
    EXPECT_FLOAT_EQ(StandardBereich[TMax], 550);  // 1.1 Tc
    EXPECT_FLOAT_EQ(StandardBereich[PMax], 7500); // 1.5 pc
    EXPECT_FLOAT_EQ(IsoP, 5000);
    // The flag is used up by the request, so later requests do not restart the ranges until the
    // data change again.
    EXPECT_FALSE(DataChanged);
}

TEST_F(DiagramSetUp, IsochoreFallsBackToTwoWithoutCriticalVolumes)
{
    // Both volumes must be 0 to reach the fixed fallback; SetUp gives each of them 0.3.
    VcCalc = 0;
    VcExp = 0;
    request(5, 3, "pT");
    ASSERT_TRUE(CompleteDiagramRequest(Diagram));
    EXPECT_FLOAT_EQ(IsoV, 2.0f);
}

TEST_F(DiagramSetUp, ProjectionsDrawAsCoexistenceCurves)
{
    // The kind passed in is replaced during completion: 1 becomes 5 for code 9, and 5 becomes 6
    // for code 105.
    request(9, 1, "pT");
    ASSERT_TRUE(CompleteDiagramRequest(Diagram));
    EXPECT_EQ(Diagram.CurveKind, 5);
    request(105, 5, "pT");
    ASSERT_TRUE(CompleteDiagramRequest(Diagram));
    EXPECT_EQ(Diagram.CurveKind, 6);
}

TEST_F(DiagramSetUp, NoSubstanceDoesNothing)
{
    // A critical temperature of 0 stands for no loaded substance. The call returns without window,
    // message or dialogue.
    CurSubstance.Tc = 0;
    request(1, 1, "pv");
    Graf2D_Zentrale(Diagram);
    EXPECT_EQ(window.shows, 0);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(LoadedTpVSInputBox(), nullptr);
}

// ---- The open diagram and the windows ----

TEST_F(DiagramSetUp, OtherAxesAskBeforeTheOpenDiagramIsDeleted)
{
    // The question needs all three conditions: keeping is on, a window is open and its axes differ
    // from the requested ones.
    OptKeepDiagram = true;
    window.loaded = true;
    const std::string question = "The units of the diagram axes do not fit together.\r\n\r\nDelete the existing diagram?";

    Diagram.PrevAxisPairCode = "pv";
    request(16, 2, "sT");
    ui.answers = {MsgAnswer::No};
    Graf2D_Zentrale(Diagram);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, question);
    EXPECT_EQ(ui.messages[0].title, "WARNING");
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
    // After No the request takes back the axes of the diagram that stays open, so the next
    // comparison still works.
    EXPECT_EQ(Diagram.AxisPairCode, "pv");
    EXPECT_TRUE(window.loaded);

    // The refusal has overwritten the axis code, so the request must be made again.
    request(16, 2, "sT");
    ui.answers = {MsgAnswer::Yes};
    Graf2D_Zentrale(Diagram);
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_FALSE(window.loaded);
    // Yes only closes the old diagram. No new window and no dialogue open in the same call; the
    // message count of 2 includes the first question.
    EXPECT_EQ(window.shows, 0);
    EXPECT_EQ(LoadedTpVSInputBox(), nullptr);
}

TEST_F(DiagramSetUp, SameAxesDrawIntoTheOpenDiagram)
{
    OptKeepDiagram = true;
    window.loaded = true;
    Diagram.PrevAxisPairCode = "pv";
    request(6, 5, "pv");
    Graf2D_Zentrale(Diagram);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(window.unloads, 0);
    // An open window is drawn into by pressing its draw button, not by loading it again.
    EXPECT_EQ(window.presses, 1);
}

TEST_F(DiagramSetUp, WithoutKeepingEveryRequestStartsAFreshWindow)
{
    window.loaded = true;
    request(6, 5, "pv");
    Graf2D_Zentrale(Diagram);
    // SetUp leaves OptKeepDiagram off, so even matching axes would not save the open window. It is
    // unloaded first, and drawnOnLoad can only turn true through the load that follows.
    EXPECT_EQ(window.unloads, 1);
    EXPECT_TRUE(window.drawnOnLoad);
}

TEST_F(DiagramSetUp, CoexistenceProjectionOpensAndDrawsWithoutADialog)
{
    request(6, 5, "pv");
    Graf2D_Zentrale(Diagram);
    EXPECT_EQ(window.shows, 1);
    EXPECT_TRUE(window.drawnOnLoad);
    EXPECT_TRUE(window.drawEnabled);
    EXPECT_EQ(LoadedTpVSInputBox(), nullptr);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DiagramSetUp, DatabaseFunctionMarksItsValidityAndDisablesDrawing)
{
    CurSubstance.CpL.TLo = 200;
    CurSubstance.CpL.THi = 300;
    CurSubstance.CpL.C = {100, 0, 0, 0, 0};
    request(303, 7, "cT");
    Graf2D_Zentrale(Diagram);
    EXPECT_TRUE(window.drawnOnLoad);
    // The marks are the validity limits themselves, without the 5 % margin that widens the axis to
    // 195 ... 305.
    EXPECT_EQ(window.marks, (std::vector<float>{200, 300}));
    EXPECT_FALSE(window.drawEnabled);
}

TEST_F(DiagramSetUp, IsothermAsksItsTemperatureFirst)
{
    request(1, 1, "pv");
    Graf2D_Zentrale(Diagram);
    EXPECT_EQ(window.shows, 1);
    // The temperature is still unknown when the window loads, so DiagramKept has to be false
    // there; drawing waits for the input dialogue.
    EXPECT_FALSE(window.drawnOnLoad);
    ASSERT_NE(LoadedTpVSInputBox(), nullptr);
    EXPECT_EQ(window.presses, 0);
}

// ---- 3D ----

TEST_F(DiagramSetUp, PressureSurfaceWithoutSCurves)
{
    Diagram3DKind = 1;
    DrawSCurves3D = false;
    int shown = 0;
    // FakeGraph2D does not fill this hook, so the test supplies it. It refers to a local counter
    // and is dropped with the whole table in TearDown.
    DiagramWindowHooks.showGraph3D = [&] { ++shown; };
    Graf3D_Zentrale();
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(Range3D.XMin, 0);     // v
    EXPECT_FLOAT_EQ(Range3D.XMax, 3.45f); // 11.5 vc
    EXPECT_FLOAT_EQ(Range3D.YMin, 375);   // T 0.75 Tc
    EXPECT_FLOAT_EQ(Range3D.YMax, 650);   // 1.3 Tc
    EXPECT_FLOAT_EQ(Range3D.ZMin, 500);   // p in kPa
    EXPECT_FLOAT_EQ(Range3D.ZMax, 7500);  // 1.5 pc
    EXPECT_EQ(Titles3D.SurfaceTitle, "Pressure p(v, T)");
    EXPECT_EQ(Titles3D.XTitle, "v / (m^3/kmol)");
}

TEST_F(DiagramSetUp, PressureSurfaceWithSCurves)
{
    Diagram3DKind = 1;
    // The S-curves narrow the surface around the two-phase region: compared with the test above, T
    // starts at 465 instead of 375, v ends at 2.1 instead of 3.45, and p goes down to 0.001.
    DrawSCurves3D = true;
    Graf3D_Zentrale();
    EXPECT_FLOAT_EQ(Range3D.YMin, 465); // 0.93 Tc
    EXPECT_FLOAT_EQ(Range3D.ZMin, 0.001f);
    EXPECT_FLOAT_EQ(Range3D.XMax, 2.1f); // 7 vc
}

TEST_F(DiagramSetUp, SurfaceWithoutCriticalDensityEndsAtVolumeThree)
{
    // Kind 2 has the volume on z. Its upper limit normally depends on the critical density, and 0
    // would leave nothing to divide by, hence the fixed 3.
    CurSubstance.RhoC = 0;
    Diagram3DKind = 2;
    Graf3D_Zentrale();
    EXPECT_FLOAT_EQ(Range3D.ZMax, 3.0f);
}

TEST_F(DiagramSetUp, CaloricSurfaceTitles)
{
    Diagram3DKind = 9;
    Graf3D_Zentrale();
    EXPECT_EQ(Titles3D.SurfaceTitle, "Exergy of U  E(U)(p, T ");
    EnergyUnit = 3;
    Diagram3DKind = 6;
    Graf3D_Zentrale();
    EXPECT_EQ(Titles3D.ZTitle, "h / (kJ/kg) ");
    // The lower z limit of a caloric surface is the marker OpenZMin and not a multiple of critical
    // data.
    EXPECT_FLOAT_EQ(Range3D.ZMin, OpenZMin);
    EXPECT_FLOAT_EQ(Range3D.XMax, 9000); // 1.8 pc
}

TEST_F(DiagramSetUp, ReducedSurfaceTitles)
{
    VolumeUnit = 2;
    Diagram3DKind = 3;
    Graf3D_Zentrale();
    EXPECT_EQ(Titles3D.XTitle, "v(red)");
    EXPECT_EQ(Titles3D.YTitle, "p(red)");
    EXPECT_EQ(Titles3D.ZTitle, "T(red)");
    // The upper limit of 2 Tc = 1000 K is divided by 500 K. VolumeUnit alone asks for this; ScaleT
    // is still the 1 from SetUp.
    EXPECT_NEAR(Range3D.ZMax, 2.0, 1e-6); // 2 Tc in multiples of Tc
}

} // namespace
