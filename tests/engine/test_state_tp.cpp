/*
 * Runs CalcStateTp on propane and checks the phases it reports, their volumes and densities, the
 * equal-area balance, the message and the phase code. The fixture loads propane, Select then picks
 * an equation and computes its constants, and only after that may Solve be called. Solve takes a
 * State and returns the changed copy, so a test can preset outputs and see which ones a call
 * leaves alone. PhaseCode lives outside State and is shared by the tests, so several of them
 * preset it.
 */
#include "engine/CubicEos.h"
#include "engine/EosConstants.h"
#include "engine/EosFlags.h"
#include "engine/StateTp.h"
#include "test_eos_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace eos_test;

namespace {


// All outputs of one CalcStateTp call.
struct State {
    // hasL and hasV are 0 or FlagTrue. Where the equation has three roots, balance decides them:
    // vapour alone at 0.001 or more, liquid alone at -0.001 or less, both in between.
    int hasL = 0, hasV = 0, nRoots = 0, err = 0;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, balance = 0, area1 = 0, area2 = 0;
    std::string msg;
};

State Solve(double T, double p, State s = {})
{
    CalcStateTp(T, p, PhaseCode, s.hasL, s.hasV, s.rhoV, s.rhoL, s.vV, s.vL, s.nRoots, s.balance, s.area1,
                s.area2, s.msg, s.err);
    return s;
}

class StateTpTest : public ::testing::Test {
protected:
    void SetUp() override { SetPropane(); }
    // Run this before Solve and again after each change of equation, because the constants are
    // computed for one equation. It returns void because ASSERT_EQ needs that; a failure there
    // leaves this helper, not the calling test.
    void Select(int eosNo)
    {
        SelectEos(eosNo);
        int err = 0;
        CalcEosConstants(eosNo, err);
        ASSERT_EQ(err, 0);
    }
    // The pressure where the equal-area balance changes sign, by bisection on CalcStateTp.
    double EqualAreaPressure(double T, double lo, double hi)
    {
        // A positive balance means mid is still below saturation, so it becomes the new lower end.
        // 100 halvings of a bracket from 0.8 to 1.2 times the expected pressure go past double
        // precision. Each midpoint has to lie where the equation has three roots.
        for (int i = 0; i < 100; ++i) {
            const double mid = 0.5 * (lo + hi);
            const State s = Solve(T, mid);
            EXPECT_EQ(s.err, 0);
            EXPECT_EQ(s.nRoots, 3);
            (s.balance > 0 ? lo : hi) = mid;
        }
        return 0.5 * (lo + hi);
    }
    const double Tc = 369.83, pc = 4248.0;
};

} // namespace

TEST_F(StateTpTest, EqualAreaSaturationPressuresMatchTheReferenceTable)
{
    for (const SaturationRef& ref : SaturationTable) {
        SCOPED_TRACE(::testing::Message() << "eos " << ref.eosNo << " Tr " << ref.Tr);
        Select(ref.eosNo);
        const double T = ref.Tr * Tc;
        const double p = EqualAreaPressure(T, 0.8 * ref.pr * pc, 1.2 * ref.pr * pc);
        EXPECT_NEAR(p / pc, ref.pr, 1e-7 * ref.pr);

        const State s = Solve(T, ref.pr * pc);
        EXPECT_EQ(s.err, 0);
        EXPECT_LT(std::fabs(s.balance), 0.001);
        EXPECT_EQ(s.hasL, FlagTrue);
        EXPECT_EQ(s.hasV, FlagTrue);
        EXPECT_EQ(s.msg, "3 V solutions of the EOS");
        EXPECT_EQ(PhaseCode, Phase::Subcritical);
        const double toZ = ref.pr * pc / (R * T);
        EXPECT_NEAR(s.vL * toZ, ref.zLiquid, 1e-9);
        EXPECT_NEAR(s.vV * toZ, ref.zVapour, 1e-9);
        EXPECT_NEAR(s.rhoL, M / s.vL, 1e-9);
    }
}

TEST_F(StateTpTest, BelowSaturationVapourAboveItLiquid)
{
    Select(6);
    const double T = 0.8 * Tc, psat = 0.211242818023349 * pc;
    State vapour = Solve(T, 0.9 * psat);
    EXPECT_EQ(vapour.nRoots, 3);
    EXPECT_GE(vapour.balance, 0.001);
    EXPECT_EQ(vapour.hasV, FlagTrue);
    EXPECT_EQ(vapour.hasL, 0);
    EXPECT_GT(vapour.area1, 0);
    State liquid = Solve(T, 1.1 * psat);
    EXPECT_LE(liquid.balance, -0.001);
    EXPECT_EQ(liquid.hasL, FlagTrue);
    EXPECT_EQ(liquid.hasV, 0);
}

// van der Waals at Tr = 0.95: pr = 0.5 and 0.98 have one root (reduced volumes from
// mpmath.polyroots of 3 pr v^3 - (pr + 8 Tr) v^2 + 9 v - 3 = 0).
TEST_F(StateTpTest, SubcriticalSingleRootIsVapourOrLiquidByTheCriticalVolume)
{
    Select(2);
    // The van der Waals critical volume, with Zc = 3/8; dividing by it gives the reduced volumes
    // quoted above.
    const double T = 0.95 * Tc, vc = 3.0 / 8 * R * Tc / pc;
    State before;
    before.rhoL = 11;
    before.vL = 12;
    const State vapour = Solve(T, 0.5 * pc, before);
    EXPECT_EQ(vapour.nRoots, 1);
    EXPECT_EQ(vapour.msg, "one solution of the EOS");
    EXPECT_NEAR(vapour.vV / vc, 4.0362304608059825, 1e-9);
    EXPECT_EQ(vapour.hasV, FlagTrue);
    EXPECT_EQ(vapour.hasL, 0);
    EXPECT_EQ(vapour.rhoL, 11);   // the liquid outputs keep the caller's values
    EXPECT_EQ(vapour.vL, 12);

    before.rhoV = 21;
    const State liquid = Solve(T, 0.98 * pc, before);
    EXPECT_NEAR(liquid.vL / vc, 0.63015616325178925, 1e-9);
    EXPECT_EQ(liquid.hasL, FlagTrue);
    EXPECT_EQ(liquid.hasV, 0);
    EXPECT_EQ(liquid.rhoV, 21);
}

TEST_F(StateTpTest, CriticalPoint)
{
    Select(2);
    const State s = Solve(Tc, pc);
    EXPECT_EQ(s.err, 0);
    EXPECT_EQ(s.nRoots, 1);
    EXPECT_EQ(PhaseCode, Phase::Critical);
    EXPECT_EQ(s.msg, "one solution of the EOS; critical");
    EXPECT_EQ(s.hasL, FlagTrue);
    EXPECT_EQ(s.hasV, FlagTrue);
    // Three roots of the cubic coincide here, and a rounding error moves such a root by roughly
    // the cube root of that error, so the tolerance is 1e-5 instead of 1e-9.
    EXPECT_NEAR(s.vV, 3.0 / 8 * R * Tc / pc, 1e-5);
    EXPECT_EQ(s.vL, s.vV);
}

TEST_F(StateTpTest, SupercriticalSingleRoot)
{
    Select(5);
    PhaseCode = 0;
    const State s = Solve(1.3 * Tc, 2 * pc);
    EXPECT_EQ(s.nRoots, 1);
    EXPECT_EQ(PhaseCode, Phase::Supercritical);
    EXPECT_EQ(s.msg, "one solution of the EOS;supercritical");
    EXPECT_EQ(s.hasL, FlagTrue);
    EXPECT_EQ(s.hasV, FlagTrue);
    EXPECT_EQ(s.vL, s.vV);
    EXPECT_DOUBLE_EQ(s.rhoV, M / s.vV);
}

TEST_F(StateTpTest, PhaseClasses)
{
    Select(6);
    struct Case { double Tr, pr; int code; };
    for (const Case c : {Case{0.9, 1.5, Phase::SupercriticalLiquid}, Case{1.2, 0.5, Phase::SupercriticalVapour},
                         Case{1.0, 1.0, Phase::Critical}, Case{0.9, 0.2, Phase::Subcritical}}) {
        PhaseCode = -7;
        Solve(c.Tr * Tc, c.pr * pc);
        EXPECT_EQ(PhaseCode, c.code) << c.Tr << " " << c.pr;
    }
}

TEST_F(StateTpTest, PressureEqualToPcOnlyInSinglePrecisionKeepsThePhaseCode)
{
    Select(6);
    // The next double below 4248 is about 9e-13 away, while floats there are about 5e-4 apart, so
    // p equals pc as a float but not as a double. The preset code 3 must then survive the call.
    const double p = std::nextafter(pc, 0.0);
    ASSERT_EQ(float(p), float(pc));
    PhaseCode = 3;
    Solve(0.99 * Tc, p);
    EXPECT_EQ(PhaseCode, 3);
}

TEST_F(StateTpTest, VirialModeComputesTheVapourOnly)
{
    Select(14);
    PhaseCode = 2;
    State before;
    // The virial branch yields no equal-area balance, so the preset 5 has to come back, as does
    // phase code 2.
    before.balance = 5;
    const double T = 0.9 * Tc, p = 100;
    const State s = Solve(T, p, before);
    const double B = CalcVirialB(14, T);
    EXPECT_EQ(s.err, 0);
    EXPECT_EQ(s.msg, "EOS for the V-phase only!");
    EXPECT_EQ(s.hasL, 0);
    EXPECT_EQ(s.hasV, FlagTrue);
    EXPECT_EQ(s.vL, 0);
    EXPECT_EQ(s.rhoL, 0);
    EXPECT_EQ(s.nRoots, 0);
    EXPECT_DOUBLE_EQ(s.vV, R * T / p + B);
    EXPECT_DOUBLE_EQ(VirialBLast, B);
    EXPECT_EQ(PhaseCode, 2);
    EXPECT_EQ(s.balance, 5);
}

TEST_F(StateTpTest, ZeroPressureIsAnError)
{
    // Equation 14 takes the virial branch and equation 6 does not; both must refuse p = 0 and
    // return an empty message.
    for (int eosNo : {14, 6}) {
        Select(eosNo);
        const State s = Solve(300, 0);
        EXPECT_EQ(s.err, FlagTrue) << eosNo;
        EXPECT_EQ(s.msg, "") << eosNo;
    }
}

// Callers solve state after state with one string: each text replaces whatever the string
// held before, a longer one, a shorter one or the same.
TEST_F(StateTpTest, OneStringThroughStatesOfEveryKindHoldsEachStatesText)
{
    struct Case {
        int eosNo;
        double T, p;
        const char* text;
    };
    // The second case lies 1e-9 above both Tc and pc, so it gets both suffixes. At 351 K and 850
    // kPa, Tr is 0.949 and pr 0.2, which gives one root and no suffix.
    const Case cases[] = {
        {6, 1.3 * Tc, 2 * pc, "one solution of the EOS;supercritical"},
        {6, Tc * (1 + 1e-9), pc * (1 + 1e-9), "one solution of the EOS;supercritical; critical"},
        {6, 0.9 * Tc, 0.2 * pc, "3 V solutions of the EOS"},
        {6, 0.9 * Tc, 0.2 * pc, "3 V solutions of the EOS"},
        {6, 300, 0, ""},
        {2, Tc, pc, "one solution of the EOS; critical"},
        {14, 0.9 * Tc, 100, "EOS for the V-phase only!"},
        {6, 1.3 * Tc, 2 * pc, "one solution of the EOS;supercritical"},
        {6, 351, 850, "one solution of the EOS"},
        {6, 300, -1, ""},
    };
    State s;
    s.msg = "a text the caller left in its string, longer than every description";
    for (const Case& c : cases) {
        Select(c.eosNo);
        // s goes back in with the text of the previous state, so a text that is appended or only
        // partly overwritten would show up here.
        s = Solve(c.T, c.p, s);
        EXPECT_EQ(s.msg, c.text) << c.eosNo << " " << c.T << " K " << c.p << " kPa";
    }
}
