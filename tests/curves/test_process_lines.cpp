// Process lines drawn into an open diagram: the straight line, the iso lines and their
// range loop, the ideal-gas isentrope against its closed form T = T1 (p / p1)^(R / cp), and
// the van der Waals isochore through the two-phase region against the equal-area
// saturation volumes of tests/tools/curves_reference.py.
#include "calculation/test_batch_support.h"
#include "curve_test_support.h"

#include <cmath>

using namespace curve_test;

namespace {

using eos_test::R;
constexpr double IdealCp = 29.1;
constexpr AxisLimits WideRange{0.01f, 0.01f, 1e5f, 1e5f};

class ProcessLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetVanDerWaals();
        batch_test::ResetWorkingState();
        batch_test::SetConstantCp(static_cast<float>(IdealCp));
        ExpData.assign(1, ExpDataRec{});
        ResultRows.assign(1, ResultRow{});
        ProcessLine = ProcessLineInfo{};
        LastLineEndT = LastLineEndP = 0;
    }
    void TearDown() override
    {
        ProcessLine = ProcessLineInfo{};
        EnergyUnit = 0;
        EnergyFactor = 1;
        ExpData.clear();
        ResultRows.clear();
    }

    // The ideal gas with the constant cp of the fixture.
    static void SelectIdealGas()
    {
        batch_test::SelectIdealGas();
        batch_test::SetConstantCp(static_cast<float>(IdealCp));
    }

    static void SetLine(int kind, int hostCode, double from, double to)
    {
        ProcessLine.Kind = static_cast<uint8_t>(kind);
        ProcessLine.DiagramCode = static_cast<int16_t>(hostCode);
        ProcessLine.RangeFrom = from;
        ProcessLine.RangeTo = to;
    }

    RecordingUi ui;
};

// T of the ideal-gas isentrope through (300 K, 100 kPa) at p.
double IsentropeT(double p)
{
    return 300 * std::pow(p / 100, R / IdealCp);
}

} // namespace

TEST_F(ProcessLineTest, StraightLineHasFiftyOneStepsAlongItsLongerSide)
{
    ProcessLine.X1 = 0;
    ProcessLine.Y1 = 0;
    ProcessLine.X2 = 10;
    ProcessLine.Y2 = 1;
    Curve c = Draw(201, 0, WideRange, 300);
    ASSERT_EQ(c.count(), 51);
    for (int i = 1; i <= 51; ++i) {
        EXPECT_NEAR(c[i].x, 0.2 * (i - 1), 1e-5);
        EXPECT_NEAR(c[i].y, c[i].x / 10, 1e-6);
    }
    EXPECT_EQ(c[0].Z1, 0);

    ProcessLine.X2 = 1;
    ProcessLine.Y2 = 10;
    c = Draw(201, 0, WideRange, 300);
    ASSERT_EQ(c.count(), 51);
    EXPECT_NEAR(c[2].y, 0.2, 1e-6);
    EXPECT_NEAR(c[2].x, 0.02, 1e-6);
    EXPECT_FLOAT_EQ(c[51].y, 10);
    EXPECT_EQ(LastLineEndT, 0); // a straight line is no state
}

TEST_F(ProcessLineTest, IsothermRunsOverThePressureRangeInEitherDirection)
{
    SelectIdealGas();
    IsoT = 300;
    SetLine(1, 1, 100, 1000); // p over v
    Curve c = Draw(202, 0, WideRange, IsoT);
    ASSERT_EQ(c.count(), 501);
    EXPECT_FLOAT_EQ(c[1].y, 100);
    EXPECT_FLOAT_EQ(c[501].y, 1000);
    EXPECT_NEAR(c[501].x, R * 300 / 1000, 1e-6);
    EXPECT_EQ(c[0].Z1, -1);
    EXPECT_FLOAT_EQ(c[250].Z1, 300);
    EXPECT_FLOAT_EQ(LastLineEndP, 1000);
    for (int i = 1; i <= c.count(); ++i)
        EXPECT_LE(c[i].y, 1000.0f);

    SetLine(1, 1, 1000, 100);
    c = Draw(202, 0, WideRange, IsoT);
    ASSERT_EQ(c.count(), 501);
    EXPECT_FLOAT_EQ(c[501].y, 100);
    for (int i = 1; i <= c.count(); ++i)
        EXPECT_GE(c[i].y, 100.0f);
    EXPECT_FLOAT_EQ(LastLineEndP, 100);
}

TEST_F(ProcessLineTest, HostWithoutAxesGetsNoPoint)
{
    SelectIdealGas();
    IsoT = 300;
    SetLine(1, 14, 100, 1000);
    const Curve c = Draw(202, 0, WideRange, IsoT);
    EXPECT_EQ(c.count(), 0);
    EXPECT_TRUE(c.allOutside);
    EXPECT_FLOAT_EQ(LastLineEndP, 1000); // the states themselves were computed
}

TEST_F(ProcessLineTest, IsentropeOverPressureFollowsTheIdealGasLaw)
{
    SelectIdealGas();
    IsoT = 350; // the state calculation takes the per-R-T factor at the curve temperature
    for (int energyUnit : {0, 2}) {
        SCOPED_TRACE(energyUnit);
        EnergyUnit = energyUnit;
        SetLine(ProcessLineKind::Isentrope, 3, 100, 500); // T over v: y is T, Z1 is p
        ProcessLine.T1 = 300;
        ProcessLine.P1 = 100;
        const Curve c = Draw(210, 0, WideRange, 300);
        ASSERT_EQ(c.status, 0);
        ASSERT_EQ(c.count(), 626);
        EXPECT_EQ(c[0].Z1, -2);
        EXPECT_FLOAT_EQ(c[626].Z1, 500);
        for (int i = 1; i <= c.count(); ++i)
            ASSERT_NEAR(c[i].y, IsentropeT(c[i].Z1), 0.05) << "point " << i;
        EXPECT_FLOAT_EQ(LastLineEndP, 500);
        EXPECT_NEAR(LastLineEndT, IsentropeT(500), 0.05);
        EXPECT_FLOAT_EQ(static_cast<float>(ExpData[0].P), 500);
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ProcessLineTest, IsentropeOverTemperatureHasTwiceTheValues)
{
    SelectIdealGas();
    SetLine(ProcessLineKind::Isentrope, 5, 300, 400); // p over T: y is p, Z1 is v
    ProcessLine.RangeVar = 1;
    ProcessLine.T1 = 300;
    ProcessLine.P1 = 100;
    const Curve c = Draw(210, 0, WideRange, 300);
    ASSERT_EQ(c.count(), 1251);
    EXPECT_FLOAT_EQ(c[1251].x, 400);
    for (int i = 1; i <= c.count(); i += 50)
        EXPECT_NEAR(c[i].x, IsentropeT(c[i].y), 0.05) << "point " << i;
}

TEST_F(ProcessLineTest, UnsolvableInitialStateGivesNoResult)
{
    SelectIdealGas(); // v = R T / p: no state at p = 0
    for (int type : {206, 210, 211}) {
        SCOPED_TRACE(type);
        SetLine(type == 206 ? ProcessLineKind::Isochore : ProcessLineKind::Isentrope, 1, 300, 400);
        ProcessLine.RangeVar = 1;
        ProcessLine.T1 = 300;
        ProcessLine.P1 = 0;
        const Curve c = Draw(type, 0, WideRange, 300);
        EXPECT_EQ(c.count(), 0);
        EXPECT_EQ(c.status, -2);
        EXPECT_FALSE(c.allOutside);
        EXPECT_EQ(c.message, "no result with these input data");
    }
}

TEST_F(ProcessLineTest, HomogeneousIsochoreKeepsTheInitialVolume)
{
    SelectIdealGas();
    SetLine(ProcessLineKind::Isochore, 1, 300, 600); // p over v
    ProcessLine.RangeVar = 1;
    ProcessLine.T1 = 300;
    ProcessLine.P1 = 100;
    const Curve c = Draw(206, 0, WideRange, 300);
    ASSERT_EQ(c.count(), 501);
    const double v = R * 300 / 100;
    EXPECT_NEAR(c[501].x, v, 1e-5);
    EXPECT_NEAR(c[501].y, 200, 1e-3); // p = R T / v doubles with T
    EXPECT_EQ(c[0].Z1, -1);
    EXPECT_FLOAT_EQ(c[501].Z1, 600);
}

TEST_F(ProcessLineTest, HeterogeneousIsochoreEndsAtTheLeverRuleFraction)
{
    const SaturationRef& at09 = VdwSaturation[0];
    const SaturationRef& at08 = VdwSaturation[1];
    SetLine(ProcessLineKind::Isochore, 1, 0.9 * Tc, 0.8 * Tc);
    ProcessLine.Hetero = true;
    ProcessLine.Phase = 1;
    ProcessLine.T1 = 0.9 * Tc;
    ProcessLine.P1 = at09.pr * pc;
    const Curve c = Draw(211, 0, WideRange, 300);

    ASSERT_EQ(c.count(), 335); // 333 steps of 1.5 range / 500, then RangeTo itself
    EXPECT_EQ(c[0].Z1, -4);
    for (int i = 1; i <= c.count(); ++i) {
        EXPECT_GT(c[i].Z1, -1e-5);
        EXPECT_LT(c[i].Z1, 1.00001);
    }
    const double fraction = (at09.vVapour - at08.vLiquid) / (at08.vVapour - at08.vLiquid); // 0.50107
    EXPECT_NEAR(c[335].Z1, fraction, 1e-3);
    EXPECT_NEAR(c[335].x, at09.vVapour * vc, 1e-3 * vc);      // the volume stays
    EXPECT_NEAR(c[335].y, at08.pr * pc, 1e-3 * at08.pr * pc); // on the saturation pressure
    EXPECT_EQ(LastLineEndT, static_cast<float>(0.8 * Tc));
}

TEST_F(ProcessLineTest, IsenthalpeOverTemperatureOfAnIdealGasHasNoSolution)
{
    // The ideal gas's enthalpy does not change with pressure: the solver fails at once.
    SelectIdealGas();
    SetLine(ProcessLineKind::Isenthalpe, 3, 300, 400);
    ProcessLine.RangeVar = 1;
    ProcessLine.T1 = 300;
    ProcessLine.P1 = 100;
    const Curve c = Draw(210, 0, WideRange, 300);
    EXPECT_EQ(c.count(), 0);
    EXPECT_EQ(c.status, -2);
    EXPECT_EQ(c.message, "no result with these input data");
}

TEST_F(ProcessLineTest, ExpandedVapourIsentropeStopsAtTheDewLine)
{
    const SaturationRef& at09 = VdwSaturation[0];
    SetLine(ProcessLineKind::Isentrope, 3, 0.6 * pc, 0.1 * pc);
    ProcessLine.Phase = 1;
    ProcessLine.T1 = 0.9 * Tc;
    ProcessLine.P1 = 0.95 * at09.pr * pc;
    const Curve c = Draw(210, 0, WideRange, 300);
    EXPECT_EQ(c.status, 5);
    EXPECT_GT(c.count(), 2);
    EXPECT_EQ(c.points.size(), static_cast<size_t>(c.count()) + 1);
}
