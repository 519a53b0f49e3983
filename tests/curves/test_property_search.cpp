// The inversion-point searches: the scan's stepping and ends with a recording fake
// coefficient, and the Newton iteration on the van der Waals inversion curve, whose closed
// form is p/pc = 24 sqrt(3 T/Tc) - 12 T/Tc - 27 (9 at 3 Tc).
#include "curve_test_support.h"
#include "curves/PropertySearch.h"

#include <cmath>
#include <vector>

using namespace curve_test;

namespace {

// A coefficient mu = T - root (or p - root) that records where it was evaluated.
struct FakeCoefficient {
    double root;
    // Temperatures in the order of evaluation, repeats included; the tests read the scan's path
    // from it.
    std::vector<double> at;

    // The callback captures this, so the fake must outlive the scan that uses it. It ignores the
    // pressure and reports err = 0 each time, so a failing scan cannot be blamed on the
    // coefficient.
    JouleThomsonAt overT()
    {
        return [this](double T, double, int& phase, double& v, int& err) {
            at.push_back(T);
            phase = 1;
            v = 1;
            err = 0;
            return T - root;
        };
    }
    // Counts neighbouring evaluations on opposite sides of the root. An evaluation exactly on the
    // root gives a product of 0 and is not counted.
    int signChanges() const
    {
        int n = 0;
        for (size_t i = 1; i < at.size(); ++i)
            n += (at[i] - root) * (at[i - 1] - root) < 0;
        return n;
    }
};

class PropertySearchTest : public ::testing::Test {
protected:
    void SetUp() override { SetVanDerWaals(); }
    RecordingUi ui;
    int phase = -1;
    bool error = false;
};

} // namespace

TEST_F(PropertySearchTest, ScanStartsTwoStepsBackAndConvergesOnTheSignChange)
{
    FakeCoefficient mu{403.2174, {}};
    // A variable, not a literal, because the scan takes the step by reference and may change it.
    double dT = -10;
    const auto T = ScanForPropertyBracket(1000, 400, dT, 1000, 100, phase, error, mu.overT());
    ASSERT_TRUE(T.has_value());
    EXPECT_FALSE(error);
    ASSERT_GE(mu.at.size(), 3u);
    // Two steps back from 400 is 400 - 2 * (-10) = 420. The coefficient is still positive at 410
    // and negative at 400, so the third evaluation brackets 403.2174.
    EXPECT_DOUBLE_EQ(mu.at[0], 420);
    EXPECT_DOUBLE_EQ(mu.at[1], 410);
    EXPECT_DOUBLE_EQ(mu.at[2], 400);
    EXPECT_NEAR(*T, 403.2174, 0.001);
}

TEST_F(PropertySearchTest, ScanFromFiveKelvinReturnsAfterFourReversals)
{
    FakeCoefficient mu{333.3333, {}};
    double dT = 5;
    const auto T = ScanForPropertyBracket(1000, 300, dT, 1000, 100, phase, error, mu.overT());
    ASSERT_TRUE(T.has_value());
    EXPECT_EQ(mu.signChanges(), 4);
    // The result is the last temperature evaluated, not a value interpolated between two of them.
    EXPECT_DOUBLE_EQ(*T, mu.at.back());
    // The four reversals shrink the step by 10^4 in total: 5 / 10000 = 0.0005. Its sign depends on
    // the last direction, hence fabs.
    EXPECT_NEAR(std::fabs(dT), 0.0005, 1e-12);
}

TEST_F(PropertySearchTest, ScanEnds)
{
    {
        SCOPED_TRACE("a coefficient of exactly 0 at a step is the root");
        // 390 is on the grid 420, 410, 400, 390, so the difference is exactly 0 and EXPECT_EQ is
        // justified.
        FakeCoefficient mu{390, {}};
        double dT = -10;
        const auto T = ScanForPropertyBracket(1000, 400, dT, 1000, 100, phase, error, mu.overT());
        ASSERT_TRUE(T.has_value());
        EXPECT_EQ(*T, 390);
        EXPECT_FALSE(error);
        EXPECT_TRUE(ui.messages.empty());
    }
    {
        SCOPED_TRACE("leaving the range before a sign change fails");
        // The root at 300 lies below the lower limit of 350, so the coefficient stays positive;
        // without a reversal the step keeps its value.
        FakeCoefficient mu{300, {}};
        double dT = -10;
        EXPECT_FALSE(ScanForPropertyBracket(1000, 400, dT, 1000, 350, phase, error, mu.overT()).has_value());
        EXPECT_TRUE(error);
        EXPECT_EQ(dT, -10);
    }
    {
        SCOPED_TRACE("a first coefficient of 0 fails");
        // 420 is the first temperature evaluated, where no earlier sign exists to compare with.
        FakeCoefficient mu{420, {}};
        double dT = -10;
        EXPECT_FALSE(ScanForPropertyBracket(1000, 400, dT, 1000, 100, phase, error, mu.overT()).has_value());
        EXPECT_TRUE(error);
    }
}

TEST_F(PropertySearchTest, NewtonFindsTheVanDerWaalsInversionPressure)
{
    CpIdForm = 1;
    CurSubstance.CpIdPoly.C = {29.1f, 0, 0, 0, 0};
    CurSubstance.CpIdPoly.TLo = 100;
    // The range has to include 3 Tc = 900 K.
    CurSubstance.CpIdPoly.THi = 2000;
    double v = 0;
    // Starts at 5 pc, well away from the solution at 9 pc, so the iteration has to move.
    const float p = NewtonSolveForProperty(3 * Tc, 5 * pc, v, error);
    EXPECT_FALSE(error);
    EXPECT_NEAR(p / (9 * pc), 1, 0.01);
    EXPECT_GT(v, 0);
}

TEST_F(PropertySearchTest, NewtonFailsWithoutAPositivePressureOrASlope)
{
    double v = 0;
    EXPECT_EQ(NewtonSolveForProperty(3 * Tc, 0, v, error), 0);
    EXPECT_TRUE(error);
    // A constant coefficient has slope 0, which leaves Newton's step undefined.
    const JouleThomsonAt flat = [](double, double, int&, double&, int& err) {
        err = 0;
        return 1.0;
    };
    EXPECT_EQ(NewtonSolveForProperty(3 * Tc, 100, v, error, flat), 0);
    EXPECT_TRUE(error);
}
