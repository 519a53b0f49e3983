// The target-state solver: its search against evaluations of known functions, and one
// solve through the batch calculation of an ideal gas, whose isentrope is known in closed
// form: T2 = T1 (p2 / p1)^(R / cp).
#include "RecordingUi.h"
#include "calculation/CalcBatch.h"
#include "calculation/CalculationData.h"
#include "calculation/test_batch_support.h"
#include "curves/TargetStateSolver.h"
#include "engine/ProgramData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Vapour = 1, Liquid = 0;
constexpr int Enthalpy = 1, Entropy = 2;

// An evaluation that writes f(trial value) into one slot of StateValues and records what
// it was asked.
struct FakeBatch {
    bool pressure = true;             // which field of row 0 is the trial value
    int slot = Slot::VapourFirst + Enthalpy;
    std::function<double(double)> f;
    std::function<TargetEvaluation(double)> answerAt = [](double) { return TargetEvaluation{true, true, true}; };
    std::vector<double> trials;
    int loudCalls = 0;

    TargetEvaluator evaluator()
    {
        return [this](bool quiet) {
            const double x = pressure ? ExpData[0].P : ExpData[0].T;
            if (quiet)
                trials.push_back(x);
            else
                ++loudCalls;
            StateValues.fill(0);
            StateValues[slot] = f(x);
            return answerAt(x);
        };
    }
};

class TargetSolverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ExpData.assign(1, ExpDataRec{});
        StateValues.fill(0);
        EnergyFactor = VolumeFactor = 1;
    }
    void TearDown() override
    {
        EnergyFactor = VolumeFactor = 1;
        ExpData.clear();
    }

    double result = -1;
    int err = 99;
};

} // namespace

TEST_F(TargetSolverTest, TargetMetAtTheStartIsTheResult)
{
    FakeBatch fake;
    fake.f = [](double p) { return 2 * p; };
    ExpData[0].P = 10;
    SolveStateForTarget(fake.evaluator(), TargetMode::IteratePressure, Enthalpy, 20, Vapour, result, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(result, 10);
    EXPECT_EQ(ExpData[0].P, 10);
    EXPECT_EQ(fake.trials, std::vector<double>{10});
    EXPECT_EQ(fake.loudCalls, 1); // the final state is shown once
}

// A function that meets the target nowhere: the search ends after its scan of both sides,
// with every trial between 0 and 1e9.
TEST_F(TargetSolverTest, TargetMetNowhereFailsAfterTheScan)
{
    struct Case {
        std::function<double(double)> f;
        double target;
    };
    const std::vector<Case> cases = {{[](double) { return 5.0; }, 7},   // constant
                                     {[](double x) { return x; }, -3},  // only a negative x
                                     {[](double x) { return x; }, 2e9}, // only above 1e9
                                     {[](double x) { return (x - 250) * (x - 250); }, -1}};
    for (const Case& c : cases) {
        FakeBatch fake;
        fake.pressure = false;
        fake.f = c.f;
        ExpData[0].T = 300;
        SolveStateForTarget(fake.evaluator(), 1, Enthalpy, c.target, Vapour, result, err);
        EXPECT_EQ(err, -1);
        EXPECT_EQ(result, 0);
        EXPECT_LE(fake.trials.size(), 33u); // the start and 16 steps to each side
        for (double x : fake.trials)
            EXPECT_TRUE(x > 0 && x <= 1e9) << x;
        EXPECT_EQ(fake.loudCalls, 1);
    }
}

TEST_F(TargetSolverTest, SearchReachesOneBillionAndFarBelowTheStart)
{
    for (const double expected : {1e9, 4e8, 1e-10, 3.3e-12}) {
        FakeBatch fake;
        fake.f = [](double p) { return std::log(p); };
        ExpData[0].P = 100;
        SolveStateForTarget(fake.evaluator(), TargetMode::IteratePressure, Enthalpy, std::log(expected), Vapour,
                            result, err);
        EXPECT_EQ(err, 0) << expected;
        EXPECT_NEAR(result, expected, 1e-9 * expected);
        EXPECT_EQ(ExpData[0].P, result);
    }
}

// A vapour that exists only below 20 kPa, with s = -ln p: from a start in the liquid the search
// finds the vapour, also just below its edge, and none beyond it.
TEST_F(TargetSolverTest, PhaseMissingAtTheStartIsFoundBesideIt)
{
    struct Case {
        double start, target, expected; // expected 0: no vapour has the target value
    };
    const std::vector<Case> cases = {{100, 4.5, 4.5}, {100, 19.99999, 19.99999}, {1000, 1e-3, 1e-3},
                                     {100, 20.00001, 0}, {5, 20.00001, 0}};
    for (const Case& c : cases) {
        FakeBatch fake;
        fake.slot = Slot::VapourFirst + Entropy;
        fake.f = [](double p) { return -std::log(p); };
        fake.answerAt = [](double p) { return TargetEvaluation{true, p >= 20, p <= 20}; };
        ExpData[0].P = c.start;
        SolveStateForTarget(fake.evaluator(), TargetMode::IteratePressure, Entropy, -std::log(c.target), Vapour,
                            result, err);
        if (c.expected == 0) {
            EXPECT_EQ(err, -1) << c.target;
            EXPECT_EQ(result, 0);
        } else {
            EXPECT_EQ(err, 0) << c.target;
            EXPECT_NEAR(result, c.expected, 1e-9 * c.expected);
        }
    }
}

// An exergy-like function with its least value at 305 K meets the target at 250 K and 360 K:
// the search gives the one nearer the start.
TEST_F(TargetSolverTest, TheSolutionNearestTheStartIsFound)
{
    for (const auto& [start, expected] : {std::pair{340.0, 360.0}, {270.0, 250.0}}) {
        FakeBatch fake;
        fake.pressure = false;
        fake.f = [](double T) { return (T - 305) * (T - 305); };
        ExpData[0].T = start;
        SolveStateForTarget(fake.evaluator(), 1, Enthalpy, 55 * 55, Vapour, result, err);
        EXPECT_EQ(err, 0);
        EXPECT_NEAR(result, expected, 1e-9 * expected) << start;
    }
}

TEST_F(TargetSolverTest, LiquidEntropyIsReadFromItsOwnSlot)
{
    FakeBatch fake;
    fake.pressure = false;
    fake.slot = Slot::LiquidFirst + Entropy; // 21
    fake.f = [](double T) { return 3 * T; };
    ExpData[0].T = 250;
    ExpData[0].P = 123;
    SolveStateForTarget(fake.evaluator(), 1, Entropy, 900, Liquid, result, err);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(result, 300, 300 * 1.5e-6);
    EXPECT_EQ(ExpData[0].T, result);
    EXPECT_EQ(ExpData[0].P, 123);
}

TEST_F(TargetSolverTest, MolarBasisDividesByTheFactorTheCalculationApplied)
{
    // The calculation reports h / (R T) with the factor of the trial temperature; the
    // molar target 2 T is met at T = 400.
    FakeBatch fake;
    fake.pressure = false;
    fake.f = [](double T) {
        EnergyFactor = 1 / (8.31451 * T);
        return 2 * T * EnergyFactor;
    };
    ExpData[0].T = 300;
    SolveStateForTarget(fake.evaluator(), 1, Enthalpy, 800, Vapour, result, err, TargetBasis::Molar);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(result, 400, 400 * 1.5e-6);
}

TEST_F(TargetSolverTest, NoStateOrNoPhaseAnywhereFails)
{
    const std::vector<TargetEvaluation> answers = {{false, true, true}, {true, true, false}};
    for (const TargetEvaluation& answer : answers) {
        FakeBatch fake;
        fake.f = [](double p) { return p; };
        fake.answerAt = [answer](double) { return answer; };
        ExpData[0].P = 10;
        SolveStateForTarget(fake.evaluator(), TargetMode::IteratePressure, Enthalpy, 12, Vapour, result, err);
        EXPECT_EQ(err, -1);
        EXPECT_EQ(result, 0);
        EXPECT_LE(fake.trials.size(), 33u);
        EXPECT_EQ(fake.loudCalls, 1);
    }
}

TEST(TargetSolverBatchTest, IdealGasTemperatureOfTheInitialEntropyAtHigherPressure)
{
    RecordingUi ui;
    batch_test::ResetWorkingState();
    batch_test::SetArgon();
    batch_test::SelectIdealGas();
    batch_test::SetConstantCp(29.1f);
    batch_test::SetInputRow(300, 100);
    double p = 0;
    float percent = 0;
    int hasL = 0, hasV = 0, nRoots = 0;
    std::string status;
    ASSERT_TRUE(CalcBatch(8, 0, true, false, p, percent, hasL, hasV, nRoots, StateValues, status));
    const double s1 = StateValues[Slot::VapourFirst + Entropy];
    const int shownRow = 3; // the solver evaluates row 0 whatever row is shown
    CurDataRow = shownRow;

    double result = 0;
    int err = 0;
    ExpData[0].T = 300;
    ExpData[0].P = 500;
    SolveStateForTarget(1, Entropy, s1, Vapour, result, err);
    const double expected = 300 * std::pow(5.0, 8.31451 / 29.1);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(result, expected, 0.01);
    EXPECT_EQ(ExpData[0].T, result);
    EXPECT_NEAR(StateValues[Slot::VapourFirst + Entropy], s1, 1e-5);
    EXPECT_EQ(CurDataRow, shownRow);
    EXPECT_TRUE(ui.messages.empty());
    ExpData.clear();
    ResultRows.clear();
}
