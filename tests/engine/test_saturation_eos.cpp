// Saturation by the equation of state: reduced saturation states of the four classic cubics
// against the independent reference table, the equal-area balance over a dense sweep, the
// round trip T -> p -> T on both search branches, the critical and failure edges, and the
// temperature at a given pressure and density.
#include "engine/CubicEos.h"
#include "engine/EosFlags.h"
#include "engine/SaturatedStates.h"
#include "engine/SaturationEos.h"
#include "engine/StateTp.h"
#include "engine/VaporPressure.h"
#include "test_caloric_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace caloric_test;

namespace {

struct Psat {
    double p = 0, balance = 0, area1 = 0, area2 = 0;
    int err = 0;
};
// Besides its return value the call leaves the molar volumes of both phases in the global
// EosRoots, liquid in 1 and vapour in 3. Tests that need them must read them before the next
// solve.
Psat PsatAt(double T)
{
    Psat r;
    r.p = CalcPsatEos(T, r.balance, r.area1, r.area2, r.err);
    return r;
}

struct Tsat {
    double T = 0, balance = 0, area1 = 0, area2 = 0;
    int err = 0;
};
// A start temperature of 0 means that none is given and the search has to find its own.
Tsat TsatAt(double p, double Tstart = 0)
{
    Tsat r;
    r.T = CalcTsatEos(p, r.balance, r.area1, r.area2, Tstart, r.err);
    return r;
}

// Equal-area balance of the equation at (T, p), solved afresh.
double BalanceAt(double T, double p)
{
    // The order matters: the parameters belong to T, the roots are solved with those parameters,
    // and the balance takes only T and p as input, relying on the shared state for the rest.
    CalcEosParamsT(T);
    int nRoots = 0, err = 0;
    SolveCubicEos(T, p, nRoots, err);
    // The equal areas lie between the outer roots and the middle one, so with a single root the
    // balance would mean nothing.
    EXPECT_EQ(nRoots, 3);
    double area1 = 0, area2 = 0;
    return MaxwellBalance(T, p, area1, area2, err);
}

// The locals have no starting values, so the result counts only when err is 0. The caller must set
// err beforehand and check it afterwards.
double SaturatedEnthalpyDifference(double T, int& err)
{
    double hL, hV, uL, uV, sL, sV, gL, gV, aL, aV, eHL, eHV, eUL, eUV, cpL, cpV, cvL, cvV;
    CalcFunctionsSat(T, hL, hV, uL, uV, sL, sV, gL, gV, aL, aV, eHL, eHV, eUL, eUV, cpL, cpV, cvL, cvV, err);
    return hV - hL;
}

constexpr int ClassicCubics[] = {2, 4, 5, 6};

} // namespace

TEST(SaturationEos, ReducedSaturationStatesMatchTheReferenceTable)
{
    for (const CaloricSaturationRef& ref : CaloricSaturationTable) {
        SCOPED_TRACE(::testing::Message() << "eos " << ref.eosNo << " Tr " << ref.Tr);
        SelectPropane(ref.eosNo);
        const double T = ref.Tr * Tc;
        const Psat s = PsatAt(T);
        ASSERT_EQ(s.err, 0);
        EXPECT_LT(std::fabs(s.balance), 1e-5);
        EXPECT_NEAR(s.p / pc, ref.pr, 1e-4 * ref.pr);
        // Multiplying a molar volume by p / (R T) turns it into the compressibility factor listed
        // in the table.
        const double toZ = s.p / (R * T);
        EXPECT_NEAR(EosRoots[1] * toZ, ref.zL, 1e-4 * ref.zL);
        EXPECT_NEAR(EosRoots[3] * toZ, ref.zV, 1e-4 * ref.zV);

        int err = 0;
        const double dhv = SaturatedEnthalpyDifference(T, err);
        ASSERT_EQ(err, 0);
        // Dividing by R Tc makes the enthalpy dimensionless, so the table does not depend on the
        // substance's own constants beyond its reduced form.
        EXPECT_NEAR(dhv / (R * Tc), ref.dhvRTc, 1e-4 * ref.dhvRTc);
    }
}

TEST(SaturationEos, BalanceAtTheReturnedPressureIsBelowTheToleranceOverADenseSweep)
{
    for (int eosNo : ClassicCubics) {
        SelectPropane(eosNo);
        // The bound of 0.9995 lies between the last two grid points, 0.9975 and 1. Accumulated
        // rounding in Tr therefore cannot let the critical point slip into the sweep.
        for (double Tr = 0.45; Tr < 0.9995; Tr += 0.0025) {
            SCOPED_TRACE(::testing::Message() << "eos " << eosNo << " Tr " << Tr);
            const Psat s = PsatAt(Tr * Tc);
            ASSERT_EQ(s.err, 0);
            ASSERT_GT(s.p, 0);
            EXPECT_LT(s.p, pc);
            // The balance is recomputed from new parameters and roots, so it tests the returned
            // pressure and not the figure reported by the solver.
            EXPECT_LT(std::fabs(BalanceAt(Tr * Tc, s.p)), 1e-5);
        }
    }
}

TEST(SaturationEos, SaturationTemperatureOfTheSaturationPressureIsTheTemperature)
{
    for (int eosNo : ClassicCubics) {
        SelectPropane(eosNo);
        // These record that the sweep reached both search methods, which part at p / pc = 0.02.
        // Without them a narrower sweep could leave one untested and still pass.
        bool stepping = false, secant = false;
        for (double Tr = 0.42; Tr < 0.995; Tr += 0.01) {
            SCOPED_TRACE(::testing::Message() << "eos " << eosNo << " Tr " << Tr);
            const double T = Tr * Tc;
            const Psat s = PsatAt(T);
            ASSERT_EQ(s.err, 0);
            (s.p / pc < 0.02 ? stepping : secant) = true;
            const Tsat t = TsatAt(s.p);
            EXPECT_EQ(t.err, 0);
            EXPECT_NEAR(t.T, T, 0.01);
        }
        EXPECT_TRUE(stepping);
        EXPECT_TRUE(secant);
    }
}

TEST(SaturationEos, TsatOnBothSidesOfTheBranchPressure)
{
    SelectPropane(6);
    // One value just below and one just above the switch at 0.02.
    for (double ratio : {0.0199, 0.0201}) {
        const double p = ratio * pc;
        const Tsat t = TsatAt(p);
        ASSERT_EQ(t.err, 0);
        // No exact temperature is known for these pressures, so the found one is turned back into
        // a pressure and compared.
        const Psat s = PsatAt(t.T);
        EXPECT_NEAR(s.p / p, 1, 2e-3) << ratio;   // 0.01 K of Tsat is 1e-3 of p here
    }
}

TEST(SaturationEos, TsatUsesTheStartValue)
{
    SelectPropane(5);
    const double T = 0.85 * Tc;
    const double p = PsatAt(T).p;
    // The start is 3 K too high on purpose: the result must come from convergence and not from
    // echoing the start.
    const Tsat t = TsatAt(p, T + 3);
    EXPECT_EQ(t.err, 0);
    EXPECT_NEAR(t.T, T, 0.01);
}

TEST(SaturationEos, StartFromTheVapourPressureEquationGivesTheSameSaturation)
{
    SelectPropane(6);
    const double T = 0.75 * Tc;
    // Taken before August's coefficients are set, so it serves as the result of the other starting
    // route.
    const double fromCriticalLine = PsatAt(T).p;
    // August through the normal boiling point and the critical point
    CurSubstance.Tb = 231.04f;
    // The same line as 1/Tc - 1/Tb in the denominator, only brought to a common fraction. B is
    // negative again.
    const double B = Tc * CurSubstance.Tb * std::log(pc / 101.325) / (CurSubstance.Tb - Tc);
    CurSubstance.August = {static_cast<float>(std::log(pc) - B / Tc), static_cast<float>(B)};
    VpEqNo = 5;
    bool err = false;
    // If the equation gave no value, the solver could not start from it and the comparison below
    // would prove nothing.
    ASSERT_GT(CalcVaporPressure(T, 5, false, err), 0);
    const Psat s = PsatAt(T);
    EXPECT_EQ(s.err, 0);
    EXPECT_NEAR(s.p / fromCriticalLine, 1, 1e-5);
    // There is no fixture here, so the selection is undone by hand before other tests run.
    VpEqNo = 0;
}

TEST(SaturationEos, CriticalPointAndItsFlags)
{
    SelectPropane(6);
    Psat s;
    s.err = FlagTrue;   // left from an earlier failure
    s.p = CalcPsatEos(Tc, s.balance, s.area1, s.area2, s.err);
    EXPECT_EQ(s.p, pc);
    EXPECT_EQ(s.err, 0);
    // At the critical point liquid and vapour share one volume, taken from the equation's own
    // critical density and stored in both slots.
    const double vc = M / RhoCCalc;
    EXPECT_EQ(EosRoots[1], vc);
    EXPECT_EQ(EosRoots[3], vc);

    Tsat t;
    t.err = FlagTrue;
    // Cleared so that the volumes checked below must come from this call and are not left over
    // from the pressure call above.
    EosRoots.fill(0);
    t.T = CalcTsatEos(pc, t.balance, t.area1, t.area2, 0, t.err);
    EXPECT_EQ(t.T, Tc);
    EXPECT_EQ(t.err, 0);
    EXPECT_EQ(EosRoots[1], vc);
    EXPECT_EQ(EosRoots[3], vc);
}

TEST(SaturationEos, Refusals)
{
    SelectPropane(6);
    Psat above = PsatAt(Tc + 0.5);
    EXPECT_EQ(above.p, 0);
    EXPECT_EQ(above.err, FlagTrue);
    EXPECT_EQ(PsatAt(0).err, FlagTrue);

    Tsat t = TsatAt(pc + 1);
    EXPECT_EQ(t.T, 0);
    EXPECT_EQ(t.err, FlagTrue);
    EXPECT_EQ(TsatAt(0).err, FlagTrue);
    EXPECT_EQ(TsatAt(-5).err, FlagTrue);

    for (int eosNo : {-1, 0, 14, 16}) {
        // For -1 the cubic is set up first and only the number is changed afterwards. The solvers
        // must refuse because of EosNo, even though usable parameters are still in place.
        SelectPropane(eosNo < 0 ? 6 : eosNo);
        EosNo = eosNo;
        SCOPED_TRACE(eosNo);
        const Psat s = PsatAt(0.8 * Tc);
        EXPECT_EQ(s.p, 0);
        EXPECT_EQ(s.err, FlagTrue);
        const Tsat ts = TsatAt(0.3 * pc);
        EXPECT_EQ(ts.T, 0);
        EXPECT_EQ(ts.err, FlagTrue);
    }
}

TEST(SaturationEos, TemperatureOfSingleVapourAndLiquidStates)
{
    SelectPropane(6);
    struct Case { double T, p; bool liquid; };
    // At 420 K and 6000 kPa the state is above both critical values, and its density is expected
    // in the vapour slot.
    for (const Case c : {Case{350, 1000, false}, Case{300, 5000, true}, Case{420, 6000, false},
                         Case{250, 50, false}}) {
        SCOPED_TRACE(c.T);
        int hasL = 0, hasV = 0, nRoots = 0, err = 0;
        double rhoV = 0, rhoL = 0, vV = 0, vL = 0, bal = 0, a1 = 0, a2 = 0;
        std::string msg;
        CalcStateTp(c.T, c.p, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, bal, a1, a2, msg, err);
        ASSERT_EQ(err, 0);
        const double rho = c.liquid ? rhoL : rhoV;
        // With a single phase there is no plateau to choose, so both settings of the flag must
        // return the same temperature.
        EXPECT_NEAR(CalcTemperaturePRho(c.p, rho, false), c.T, 1e-5 * c.T);
        EXPECT_NEAR(CalcTemperaturePRho(c.p, rho, true), c.T, 1e-5 * c.T);
    }
}

TEST(SaturationEos, TemperatureInsideTheTwoPhaseRegionIsTheSaturationTemperature)
{
    SelectPropane(6);
    // low pressure: the saturation-temperature search; near pc: Newton on psat(T) = p
    for (double Tr : {0.7, 0.95}) {
        SCOPED_TRACE(Tr);
        const double T = Tr * Tc;
        const Psat s = PsatAt(T);
        ASSERT_EQ(s.err, 0);
        // The geometric mean lies between the liquid and vapour volumes, so the state is inside
        // the two-phase region. It has to be read before another call changes the roots.
        const double vMid = std::sqrt(EosRoots[1] * EosRoots[3]);
        const double rho = M / vMid;
        EXPECT_NEAR(CalcTemperaturePRho(s.p, rho, false), T, 0.01);

        // the S-shaped isotherm: the equation's own temperature at (p, v)
        const double Ts = CalcTemperaturePRho(s.p, rho, true);
        ASSERT_GT(Ts, 0);
        // The gap of more than 1 K shows that the flag selects a different solution and not the
        // same one with small errors.
        EXPECT_GT(std::fabs(Ts - T), 1);
        int err = 0;
        // Putting the temperature back into the equation must return the pressure, which confirms
        // that it lies on the S-shaped curve.
        EXPECT_NEAR(CalcPressureEos(Ts, vMid, err), s.p, 1e-3 * s.p);
    }
}

TEST(SaturationEos, TemperatureAtOrAbovePcIsTheEquationsOwn)
{
    SelectPropane(6);
    const double v = 0.25;   // near the critical volume
    int err = 0;
    const double p = CalcPressureEos(1.05 * Tc, v, err);
    ASSERT_GT(p, pc);
    EXPECT_NEAR(CalcTemperaturePRho(p, M / v, false), 1.05 * Tc, 1e-4 * Tc);
    // Density 0 has no finite volume, and the answer is 0 instead of a temperature.
    EXPECT_EQ(CalcTemperaturePRho(p, 0, false), 0);
}

TEST(SaturationEos, TemperatureInVirialModeSolvesTheVirialEquation)
{
    SelectPropane(16);
    const double T = 320, p = 500;
    // The virial equation gives the volume directly as R T / p + B(T), so a consistent state can
    // be built without iteration and the solver has to recover T from it.
    const double v = R * T / p + CalcVirialB(16, T);
    EXPECT_NEAR(CalcTemperaturePRho(p, M / v, false), T, 0.002);
}
