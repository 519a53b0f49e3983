// Equation-of-state derivatives: the analytic parameter and p-v-T derivatives of every
// equation form against central differences of the equation itself, their identities, the
// ideal gas by hand, and the guards.
#include "engine/CubicEos.h"
#include "engine/EosDerivatives.h"
#include "engine/StateTp.h"
#include "test_caloric_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace caloric_test;

namespace {

// First and second temperature derivatives of the equation's parameters. The g pair belongs to a /
// (R T), which RegisterAt returns under index 4; the others belong to the registers a to d.
struct ParamDerivs {
    double aT, aTT, bT, bTT, cT, cTT, dT, dTT, gT, gTT;
    bool ok;
};
// The registers are moved to T first and stay there after the return, so a caller can compare the
// result with EosA or use EosB at the same temperature. ok is false when T allows no derivatives,
// as at T = 0.
ParamDerivs ParamDerivsAt(double T)
{
    CalcEosParamsT(T);
    ParamDerivs d{};
    d.ok = EosParamDerivativesT(T, d.aT, d.aTT, d.bT, d.bTT, d.cT, d.cTT, d.dT, d.dTT, d.gT, d.gTT);
    return d;
}

// Both arrays are indexed by phase row, then by derivative. In d1 the slots are 1 dp/dv, 2 dp/dT,
// 3 dv/dp, 4 dv/dT, 5 dT/dv and 6 dT/dp; in d2 the tests read 1, 4 and 5, the second derivatives
// of the same pairs. BT and BTT are the temperature derivatives of the virial coefficient B.
struct Pvt {
    Deriv1Array d1{};
    Deriv2Array d2{};
    double BT = 0, BTT = 0;
    bool ok = false;
};
// v must be the volume that belongs to T and p, since it is passed on and not solved for here. ok
// carries the result of PvtDerivatives alone.
Pvt PvtAt(int ph, double T, double p, double v)
{
    const ParamDerivs k = ParamDerivsAt(T);
    Pvt r;
    r.ok = PvtDerivatives(ph, T, p, v, r.d1, r.d2, r.BT, r.BTT, k.aT, k.aTT, k.bT, k.bTT, k.cT, k.cTT, k.dT, k.dTT);
    return r;
}

// First and second central differences of f at x with step h.
double D1(const std::function<double(double)>& f, double x, double h)
{
    return (f(x + h) - f(x - h)) / (2 * h);
}
double D2(const std::function<double(double)>& f, double x, double h)
{
    // Rounding noise in f is divided by h * h, so callers take a larger step here than for D1.
    return (f(x + h) - 2 * f(x) + f(x - h)) / (h * h);
}

// A reported error fails the test without stopping it; the returned pressure still enters the
// difference.
double Pressure(double T, double v)
{
    int err = 0;
    const double p = CalcPressureEos(T, v, err);
    EXPECT_EQ(err, 0);
    return p;
}

// Volume of the phase at (T, p) by the equation.
double Volume(double T, double p, bool liquid)
{
    int hasL = 0, hasV = 0, nRoots = 0, err = 0;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, bal = 0, a1 = 0, a2 = 0;
    std::string msg;
    CalcStateTp(T, p, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, bal, a1, a2, msg, err);
    EXPECT_EQ(err, 0);
    return liquid ? vL : vV;
}

// The tolerance is a fraction of the expected value, so an expected zero would demand exact
// equality.
void ExpectRelative(double actual, double expected, double tolerance, const char* what)
{
    EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << what;
}

// The a, b, c, d registers at T.
double RegisterAt(int which, double T)
{
    CalcEosParamsT(T);
    // The order must match the arrays first and second in the parameter test, which use the same
    // index.
    const double values[] = {EosA, EosB, EosC, EosD, EosA / (R * T)};
    return values[which];
}

} // namespace

TEST(EosDerivatives, ParameterDerivativesMatchCentralDifferences)
{
    for (int eosNo : {2, 3, 4, 5, 6, 7, 8}) {
        for (double Tr : {0.6, 0.95, 1.3}) {
            SCOPED_TRACE(::testing::Message() << "eos " << eosNo << " Tr " << Tr);
            SelectPropane(eosNo);
            const double T = Tr * Tc;
            const ParamDerivs k = ParamDerivsAt(T);
            ASSERT_TRUE(k.ok);
            const double first[] = {k.aT, k.bT, k.cT, k.dT, k.gT};
            const double second[] = {k.aTT, k.bTT, k.cTT, k.dTT, k.gTT};
            for (int which = 0; which < 5; ++which) {
                const auto f = [which](double t) { return RegisterAt(which, t); };
                // A derivative is of the order of value / T, which sets the tolerance. The small
                // addend keeps it above zero where a register is zero, as c is for equation 2.
                const double scale = std::fabs(RegisterAt(which, T)) / T + 1e-12;
                EXPECT_NEAR(first[which], D1(f, T, 1e-3), 1e-7 * scale) << "first " << which;
                // With h = 1e-2, rounding of about 1e-16 of the value grows to 1e-12 after
                // division by h * h. At T = 300 that is about 1e-7 of value / T^2, well inside
                // 1e-5; the step 1e-3 would bring it close to the limit.
                EXPECT_NEAR(second[which], D2(f, T, 1e-2), 1e-5 * scale / T) << "second " << which;
            }
        }
    }
}

TEST(EosDerivatives, SpecialValuesOfTheParameterDerivatives)
{
    SelectPropane(6);   // Soave form at Tc: aT = -a0 m / Tc
    ParamDerivs k = ParamDerivsAt(Tc);
    // The slope of a0 (1 + m (1 - sqrt(T / Tc)))^2 is -a0 m (1 + m (1 - sqrt(T / Tc))) / sqrt(T
    // Tc). At Tc the bracket is 1 and the root is Tc.
    EXPECT_NEAR(k.aT, -EosConst[EosPos::A0] * EosConst[EosPos::AExp] / Tc, 1e-12 * EosConst[EosPos::A0] / Tc);

    SelectPropane(2);   // power law with exponent 1: aTT = 0
    EosConst[EosPos::AExp] = 1;
    k = ParamDerivsAt(300);
    EXPECT_EQ(k.aTT, 0);
    // With a = a0 T the slope is a0, which is a / T; EosA still stands at 300 from the call above.
    EXPECT_DOUBLE_EQ(k.aT, EosA / 300);

    SelectPropane(7);   // b, c, d of equation 7 do not depend on T
    k = ParamDerivsAt(300);
    EXPECT_EQ(k.bT, 0);
    EXPECT_EQ(k.cT, 0);
    EXPECT_EQ(k.dTT, 0);

    SelectPropane(8);   // equation 8 at Tc: zero slopes, non-zero curvature
    // Clearing the stored value makes the check below prove that the derivative call writes it
    // again.
    const double u = QeParams[QePos::U];
    QeParams[QePos::U] = 0;
    k = ParamDerivsAt(Tc);
    EXPECT_DOUBLE_EQ(QeParams[QePos::U], u);   // stored as the constants calculation does
    EXPECT_EQ(k.bT, 0);
    EXPECT_EQ(k.cT, 0);
    EXPECT_EQ(k.dT, 0);
    EXPECT_LT(k.bTT, 0);
    EXPECT_NE(k.cTT, 0);
    EXPECT_NE(k.dTT, 0);

    EXPECT_FALSE(ParamDerivsAt(0).ok);
}

TEST(EosDerivatives, CubicPvtDerivativesMatchCentralDifferencesOfThePressure)
{
    struct Case { double T, p; bool liquid; };
    for (int eosNo : {2, 3, 4, 5, 6, 7, 8}) {
        // The cases are a gas below the critical temperature, a compressed liquid, and a state
        // above the critical temperature, where the vapour row is used.
        for (const Case c : {Case{350, 1000, false}, Case{300, 5000, true}, Case{420, 6000, false}}) {
            SCOPED_TRACE(::testing::Message() << "eos " << eosNo << " T " << c.T);
            SelectPropane(eosNo);
            const double v = Volume(c.T, c.p, c.liquid);
            const int ph = c.liquid ? PhaseRowLiquid : PhaseRowVapour;
            const Pvt r = PvtAt(ph, c.T, c.p, v);
            ASSERT_TRUE(r.ok);
            const auto& d1 = r.d1[ph];
            const auto& d2 = r.d2[ph];
            const auto pOfV = [&](double x) { return Pressure(c.T, x); };
            const auto pOfT = [&](double t) { return Pressure(t, v); };
            const auto vOfT = [&](double t) { return Volume(t, c.p, c.liquid); };
            ExpectRelative(d1[1], D1(pOfV, v, 1e-5 * v), 1e-6, "dp/dv");
            ExpectRelative(d1[2], D1(pOfT, c.T, 1e-3), 1e-6, "dp/dT");
            // The volume comes from solving the equation, so its differences carry solver noise
            // and get a wider tolerance than those of the pressure. The second difference below
            // also takes a step of 0.05 K for this reason.
            ExpectRelative(d1[4], D1(vOfT, c.T, 1e-3), 1e-5, "dv/dT");
            ExpectRelative(d2[1], D2(pOfV, v, 1e-4 * v), 1e-4, "d2p/dv2");
            ExpectRelative(d2[4], D2(vOfT, c.T, 0.05), 1e-3, "d2v/dT2");
            // reciprocals and the inverse function's curvature
            EXPECT_DOUBLE_EQ(d1[3] * d1[1], 1);
            EXPECT_DOUBLE_EQ(d1[4] * d1[5], 1);
            EXPECT_DOUBLE_EQ(d1[6] * d1[2], 1);
            // For an inverse function T'' = -v'' / v'^3. With v = T^2 at T = 1, v' = 2 and v'' = 2
            // give -2 / 8 = -0.25, the curvature of sqrt(v) at 1.
            ExpectRelative(d2[5], -d2[4] / std::pow(d1[4], 3), 1e-9, "d2T/dv2");
        }
    }
}

TEST(EosDerivatives, VirialFormsMatchCentralDifferences)
{
    for (int eosNo : {10, 13, 15, 16}) {
        SCOPED_TRACE(eosNo);
        SelectPropane(eosNo);
        if (eosNo == 10) {   // B = b0 - b1 / T^n, a manual entry
            // At 330 K these give B = 0.12 - 25000 / 108900, about -0.11.
            EosConst[EosPos::B0] = 0.12;
            EosConst[EosPos::VirialB1] = 2.5e4;
            EosConst[EosPos::VirialB2] = 2;
        }
        const double T = 330, p = 800;
        const double v = Volume(T, p, false);
        const Pvt r = PvtAt(PhaseRowVapour, T, p, v);
        ASSERT_TRUE(r.ok);
        const auto B = [eosNo](double t) { return CalcVirialB(eosNo, t); };
        const double scale = std::fabs(B(T)) / T;
        EXPECT_NEAR(r.BT, D1(B, T, 1e-3), 1e-7 * scale);
        EXPECT_NEAR(r.BTT, D2(B, T, 1e-2), 1e-5 * scale / T);

        // The differences above evaluated B at shifted temperatures, so the shared state is
        // brought back to T before the pressures are compared.
        CalcVirialB(eosNo, T);
        VirialBLast = B(T);
        const auto& d1 = r.d1[PhaseRowVapour];
        const auto pOfV = [&](double x) { return Pressure(T, x); };
        const auto pOfT = [&](double t) { return Pressure(t, v); };
        ExpectRelative(d1[1], D1(pOfV, v, 1e-5 * v), 1e-6, "dp/dv");
        ExpectRelative(d1[2], D1(pOfT, T, 1e-3), 1e-6, "dp/dT");
        // From p = R T / (v - B) follows v = R T / p + B, so the slope is R / p + B' and the
        // curvature is B'' alone.
        EXPECT_DOUBLE_EQ(d1[4], R / p + r.BT);
        EXPECT_DOUBLE_EQ(d1[4] * d1[5], 1);
        ExpectRelative(r.d2[PhaseRowVapour][1], D2(pOfV, v, 1e-4 * v), 1e-4, "d2p/dv2");
        EXPECT_DOUBLE_EQ(r.d2[PhaseRowVapour][4], r.BTT);
    }
}

TEST(EosDerivatives, IdealGasByHand)
{
    SelectPropane(0);
    const double T = 300, p = 200, v = R * T / p;
    VirialBLast = 0;
    // Selecting B for equation 0 also clears the registers a to d.
    CalcVirialB(0, T);
    Pvt r = PvtAt(PhaseRowVapour, T, p, v);
    ASSERT_TRUE(r.ok);
    const auto& d1 = r.d1[PhaseRowVapour];
    const auto& d2 = r.d2[PhaseRowVapour];
    EXPECT_EQ(r.BT, 0);
    EXPECT_EQ(r.BTT, 0);
    // dp/dv = -R T / v^2, and v = R T / p turns it into -p^2 / (R T).
    EXPECT_DOUBLE_EQ(d1[1], -p * p / (R * T));
    EXPECT_DOUBLE_EQ(d1[2], p / T);
    EXPECT_DOUBLE_EQ(d1[4], R / p);
    EXPECT_EQ(d2[4], 0);
    EXPECT_EQ(d2[5], 0);

    // alpha = 1/T, chi = 1/p, beta = 1/T; the other phase row stays as it was
    MechArray mech{};
    mech[PhaseRowLiquid][1] = 7;
    // alpha is (dv/dT) / v, chi is -(dv/dp) / v and beta is (dp/dT) / p, so they come out as
    // 1/300, 1/200 and 1/300 here.
    ASSERT_TRUE(MechanicalCoefficients(PhaseRowVapour, p, v, r.d1, mech));
    EXPECT_DOUBLE_EQ(mech[PhaseRowVapour][1], 1 / T);
    EXPECT_DOUBLE_EQ(mech[PhaseRowVapour][2], 1 / p);
    EXPECT_DOUBLE_EQ(mech[PhaseRowVapour][3], 1 / T);
    EXPECT_EQ(mech[PhaseRowLiquid][1], 7);
}

TEST(EosDerivatives, CovolumeGuardLeavesTheArraysAsTheyWere)
{
    SelectPropane(6);
    const double T = 300;
    CalcEosParamsT(T);
    Pvt r;
    // The value 7 marks each slot, so a single write before the guard would show.
    r.d1[PhaseRowLiquid].fill(7);
    r.d2[PhaseRowLiquid].fill(7);
    const ParamDerivs k = ParamDerivsAt(T);
    // The volume lies only 1e-12 above b, where R T / (v - b) is huge. EosB is still the value at
    // T because ParamDerivsAt left the registers there.
    EXPECT_FALSE(PvtDerivatives(PhaseRowLiquid, T, 100, EosB + 1e-12, r.d1, r.d2, r.BT, r.BTT, k.aT, k.aTT, k.bT,
                                k.bTT, k.cT, k.cTT, k.dT, k.dTT));
    for (double x : r.d1[PhaseRowLiquid])
        EXPECT_EQ(x, 7);
    for (double x : r.d2[PhaseRowLiquid])
        EXPECT_EQ(x, 7);
}

TEST(EosDerivatives, AValueThatCannotBeFormedEndsTheProcedureThere)
{
    // virial form at p = 0: (dp/dv)_T = 0, so (dv/dp)_T and everything after it is not formed
    SelectPropane(16);
    const double T = 300, v = 5;
    VirialBLast = CalcVirialB(16, T);
    Pvt r;
    r.d1[PhaseRowVapour].fill(7);
    const ParamDerivs k = ParamDerivsAt(T);
    EXPECT_FALSE(PvtDerivatives(PhaseRowVapour, T, 0, v, r.d1, r.d2, r.BT, r.BTT, k.aT, k.aTT, k.bT, k.bTT, k.cT,
                                k.cTT, k.dT, k.dTT));
    const auto& d1 = r.d1[PhaseRowVapour];
    // Slots 1 and 2 are written before the reciprocal of slot 1 fails; slots 3 and 6 keep the
    // marker.
    EXPECT_EQ(d1[1], 0);
    EXPECT_GT(d1[2], 0);
    EXPECT_EQ(d1[3], 7);
    EXPECT_EQ(d1[6], 7);

    MechArray mech{};
    mech[PhaseRowVapour].fill(7);
    // A zero volume cannot divide dv/dT, so not even the first coefficient is written.
    EXPECT_FALSE(MechanicalCoefficients(PhaseRowVapour, 100, 0, r.d1, mech));
    EXPECT_EQ(mech[PhaseRowVapour][1], 7);
}
