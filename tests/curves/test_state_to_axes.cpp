// Placing a process-line state on the host diagram's axes, and the lever rule of the
// two-phase lines. Expected values are worked out by hand from the state below and the
// unit factors.
#include "curves/CurveData.h"
#include "curves/StateToAxes.h"
#include "diagram2d/Diagram.h"
#include "engine/ProgramData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every quantity distinct, so that a wrong column shows.
ProcessState SampleState()
{
    ProcessState s;
    s.T = 300;
    s.p = 1000;
    s.v = 0.5;
    s.rho = 60;
    s.u = 11;
    s.h = 12;
    s.s = 13;
    s.g = 14;
    s.cv = 15;
    s.cp = 16;
    s.eU = 17;
    s.eH = 18;
    s.a = 19;
    return s;
}
constexpr double SampleAmbientT = 290;

class StateToAxesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProcessLine = ProcessLineInfo{};
        Diagram = DiagramInfo{};
        ScaleT = 0.5f;
        ScaleP = 0.25f;
        VolumeFactor = 3;
        EnergyFactor = 2;
    }
    void TearDown() override
    {
        ProcessLine = ProcessLineInfo{};
        Diagram = DiagramInfo{};
        ScaleT = ScaleP = 1;
        VolumeFactor = EnergyFactor = 1;
    }
};

struct Row {
    int code;
    double y, x;
    int section;
};

// With the factors above: T 150, p 250, v 1.5, rho 60, p v 375, u 22, h 24, s 26, g 28,
// cv 30, cp 32, eU 34, eH 36, a 38, T0 s = 13 x 290 x 2 = 7540.
const std::vector<Row> Table = {
    {1, 250, 1.5, -1},   {6, 250, 1.5, -1},   {2, 375, 250, -1},   {106, 375, 250, -1}, {26, 60, 250, -1},
    {27, 60, 250, -1},   {3, 150, 1.5, -2},   {7, 150, 1.5, -2},   {4, 150, 60, -2},    {8, 60, 150, -2},
    {5, 250, 150, -3},   {9, 250, 150, -3},   {15, 24, 150, -2},   {90, 24, 150, -2},   {16, 26, 150, -2},
    {91, 26, 150, -2},   {184, 26, 150, -2},  {17, 28, 150, -2},   {93, 28, 150, -2},   {18, 36, 150, -2},
    {94, 36, 150, -2},   {19, 32, 150, -2},   {92, 32, 150, -2},   {20, 34, 150, -2},   {181, 34, 150, -2},
    {25, 38, 150, -2},   {182, 38, 150, -2},  {183, 22, 150, -2},  {185, 30, 150, -2},  {150, 24, 250, -1},
    {151, 26, 250, -1},  {152, 28, 250, -1},  {153, 36, 250, -1},  {154, 32, 250, -1},  {155, 34, 250, -1},
    {156, 38, 1.5, -2},  {157, 22, 1.5, -2},  {158, 26, 1.5, -2},  {159, 30, 1.5, -2},  {160, 34, 1.5, -2},
    {21, 36, 24, 7},     {22, 36, 24, 7},     {24, 24, 26, 7},     {107, 24, 26, 7},    {23, 36, 7540, 7},
    {109, 36, 7540, 7},
};

} // namespace

TEST_F(StateToAxesTest, EveryHostTypeGetsItsAxesAndSection)
{
    for (const Row& row : Table) {
        SCOPED_TRACE(row.code);
        ProcessLine.DiagramCode = static_cast<int16_t>(row.code);
        double y = -1, x = -1;
        int section = 7; // the h-s family keeps the caller's code for curve kind 0
        EXPECT_TRUE(HasAxesMapping(row.code));
        EXPECT_TRUE(MapStateToAxes(SampleState(), SampleAmbientT, y, x, section));
        EXPECT_DOUBLE_EQ(y, row.y);
        EXPECT_DOUBLE_EQ(x, row.x);
        EXPECT_EQ(section, row.section);
    }
}

TEST_F(StateToAxesTest, ReducedAmagatDiagramGivesReducedProductOverReducedPressure)
{
    const double pc = 5000, vc = 0.2;
    ScaleP = static_cast<float>(1 / pc);
    VolumeFactor = 1 / vc;
    ProcessLine.DiagramCode = 2;
    ProcessState s = SampleState();
    s.p = 2500;
    s.v = 0.3;
    double y = 0, x = 0;
    int section = 0;
    ASSERT_TRUE(MapStateToAxes(s, SampleAmbientT, y, x, section));
    const double pr = static_cast<double>(static_cast<float>(1 / pc)) * 2500; // the factor is a single
    EXPECT_DOUBLE_EQ(x, pr);
    EXPECT_NEAR(y, 0.5 * 1.5, 1e-7);
}

TEST_F(StateToAxesTest, EnthalpyEntropyFamilyTakesItsSectionFromTheCurveKind)
{
    ProcessLine.DiagramCode = 107;
    const std::vector<std::pair<int, int>> kinds = {{1, -2}, {2, -1}, {0, 5}};
    for (const auto& [kind, expected] : kinds) {
        Diagram.CurveKind = kind;
        double y = 0, x = 0;
        int section = 5;
        MapStateToAxes(SampleState(), SampleAmbientT, y, x, section);
        EXPECT_EQ(section, expected) << "curve kind " << kind;
    }
}

TEST_F(StateToAxesTest, HeterogeneousLineAlwaysCarriesTheVapourFraction)
{
    ProcessLine.Hetero = true;
    for (int code : {1, 5, 16, 107, 12}) {
        ProcessLine.DiagramCode = static_cast<int16_t>(code);
        double y = 0, x = 0;
        int section = 0;
        MapStateToAxes(SampleState(), SampleAmbientT, y, x, section);
        EXPECT_EQ(section, -4) << code;
    }
}

TEST_F(StateToAxesTest, HostsWithoutRowAreReportedAndWriteNothing)
{
    for (int code : {95, 12, 14, 148, 149, 180, 201, 0}) {
        SCOPED_TRACE(code);
        ProcessLine.DiagramCode = static_cast<int16_t>(code);
        double y = -7, x = -8;
        int section = -9;
        EXPECT_FALSE(HasAxesMapping(code));
        EXPECT_FALSE(MapStateToAxes(SampleState(), SampleAmbientT, y, x, section));
        EXPECT_EQ(y, -7);
        EXPECT_EQ(x, -8);
        EXPECT_EQ(section, -9);
    }
}

namespace {

constexpr int Liquid = 1, Vapour = 2, Mixture = 3; // the columns of a two-phase table

TwoPhaseTable TableWithRow(int row, double liquid, double vapour, double fixed)
{
    TwoPhaseTable t{};
    t[row][Liquid] = liquid;
    t[row][Vapour] = vapour;
    t[row][Mixture] = fixed;
    return t;
}

} // namespace

TEST(VaporQualityTest, LeverRuleGivesTheFractionAndTheMixtureOfEveryRow)
{
    TwoPhaseTable t = TableWithRow(1, 0.1, 10.1, 2.6);
    t[2][Liquid] = 100;
    t[2][Vapour] = 300;
    double quality = 0;
    int status = 42;
    VaporQualityFromVolumes(1, t, quality, status);
    EXPECT_DOUBLE_EQ(quality, 0.25);
    EXPECT_DOUBLE_EQ(t[2][Mixture], 150);
    EXPECT_DOUBLE_EQ(t[1][Mixture], 2.6);
    EXPECT_EQ(status, 42); // written only on failure
}

TEST(VaporQualityTest, CoincidingPhasesGiveFractionOneOrTheSecondStatus)
{
    // Fixed row agrees with both phases: fraction 1; rows that agree get their value.
    TwoPhaseTable t = TableWithRow(2, 50, 50, 50);
    t[1][Liquid] = t[1][Vapour] = 0.3;
    double quality = 0;
    int status = 0;
    VaporQualityFromVolumes(2, t, quality, status);
    EXPECT_EQ(quality, 1);
    EXPECT_EQ(status, 0);
    EXPECT_DOUBLE_EQ(t[1][Mixture], 0.3);

    // A later row whose phases differ cannot lie on such a tie line.
    t[5][Liquid] = 1;
    t[5][Vapour] = 2;
    t[5][Mixture] = -99;
    VaporQualityFromVolumes(2, t, quality, status);
    EXPECT_EQ(status, VaporQualityStatus::NotOnTieLine);
    EXPECT_DOUBLE_EQ(t[4][Mixture], 0);   // rows before it written
    EXPECT_DOUBLE_EQ(t[5][Mixture], -99); // that row not
}

TEST(VaporQualityTest, CoincidingPhasesWithAnotherFixedValueHaveNoFraction)
{
    TwoPhaseTable t = TableWithRow(3, 4, 4, 5);
    t[1][Liquid] = 1;
    t[1][Vapour] = 2;
    double quality = 0.5;
    int status = 0;
    VaporQualityFromVolumes(3, t, quality, status);
    EXPECT_EQ(status, VaporQualityStatus::NoFraction);
    EXPECT_EQ(quality, 0);
    EXPECT_EQ(t[1][Mixture], 0);
}
