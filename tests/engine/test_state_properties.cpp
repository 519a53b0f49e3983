// Residual and caloric properties of a state: Peng-Robinson states against the independent
// 40-digit reference, residual enthalpy and entropy against numerical integration of the
// equation along the isotherm for every form, the temperature derivatives of ln phi against
// central differences, equal fugacities at saturation, the ideal gas by hand, the cleared
// outputs and the caloric functions with their exergies.
#include "engine/CubicEos.h"
#include "engine/EosFlags.h"
#include "engine/IdealGasParts.h"
#include "engine/SaturationEos.h"
#include "engine/StateProperties.h"
#include "engine/StateTp.h"
#include "test_caloric_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace caloric_test;

namespace {

// The volume of the phase at (T, p); CalcStateTp also leaves B(T) for the virial forms.
double Volume(double T, double p, bool liquid)
{
    int hasL = 0, hasV = 0, nRoots = 0, err = 0;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, bal = 0, a1 = 0, a2 = 0;
    std::string msg;
    CalcStateTp(T, p, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, bal, a1, a2, msg, err);
    EXPECT_EQ(err, 0);
    return liquid ? vL : vV;
}

struct Row {
    Deriv1Array d1{};
    Deriv2Array d2{};
    PropsArray props{};
    const std::array<double, 11>& of(int ph) const { return props[ph]; }
};
Row PropertiesAt(int ph, double T, double p, double v)
{
    Row r;
    CalcStateProperties(ph, T, p, v, r.d1, r.d2, r.props);
    return r;
}

double Pressure(double T, double v)
{
    int err = 0;
    return CalcPressureEos(T, v, err);
}

// Composite Simpson rule of f over [a, b] with n (even) intervals.
double Simpson(const std::function<double(double)>& f, double a, double b, int n)
{
    const double h = (b - a) / n;
    double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i)
        sum += f(a + i * h) * (i % 2 ? 4 : 2);
    return sum * h / 3;
}

// Integral from v = infinity to v of g(v') dv', taken over the molar density rho = 1/v'.
// The integrand tends to a constant as rho -> 0 (g falls off as rho^2); the first 1e-4 of
// the range, where differences of nearly equal pressures are all rounding, is taken as that
// constant.
double IntegralFromInfinity(const std::function<double(double)>& g, double v)
{
    const auto integrand = [&](double rho) { return -g(1 / rho) / (rho * rho); };
    const double rhoEnd = 1 / v, rhoStart = 1e-4 * rhoEnd;
    return rhoStart * integrand(rhoStart) + Simpson(integrand, rhoStart, rhoEnd, 4000);
}

// (h - h_idG) and (s - s_idG) at (T, p, v) from the pressure equation alone:
// u_res = int (T dp/dT - p) dv, h_res = u_res + p v - R T,
// s_res = int (dp/dT - R / v) dv + R ln(p v / (R T)).
struct Residual {
    double h, s;
};
Residual IntegratedResidual(double T, double p, double v)
{
    const double dT = 1e-2;
    const auto pT = [&](double x) { return (Pressure(T + dT, x) - Pressure(T - dT, x)) / (2 * dT); };
    const double uRes = IntegralFromInfinity([&](double x) { return T * pT(x) - Pressure(T, x); }, v);
    const double sInt = IntegralFromInfinity([&](double x) { return pT(x) - R / x; }, v);
    return {uRes + p * v - R * T, sInt + R * std::log(p * v / (R * T))};
}

struct StateCase {
    double T, p;
    bool liquid;
};
constexpr StateCase VapourAndLiquid[] = {{350, 1000, false}, {300, 5000, true}, {420, 3000, false}};

} // namespace

TEST(StateProperties, PengRobinsonStatesMatchTheReference)
{
    SelectPropane(6);
    for (const StateRef& ref : PengRobinsonStates) {
        SCOPED_TRACE(ref.T);
        const double v = Volume(ref.T, ref.p, ref.liquid);
        EXPECT_NEAR(v, ref.v, 1e-9 * ref.v);
        const int ph = ref.liquid ? PhaseRowLiquid : PhaseRowVapour;
        const auto props = PropertiesAt(ph, ref.T, ref.p, v).of(ph);
        EXPECT_NEAR(props[0], ref.lnPhi, 1e-8);
        EXPECT_NEAR(props[4], ref.hResR, 1e-7 * std::fabs(ref.hResR));
        EXPECT_NEAR(props[3], ref.sResR, 1e-7 * std::fabs(ref.sResR));
        EXPECT_NEAR(props[5], ref.T * ref.lnPhi, 1e-6);
        EXPECT_NEAR(props[9], ref.cp, 1e-7 * ref.cp);
        EXPECT_NEAR(props[8], ref.cv, 1e-7 * ref.cv);
        EXPECT_NEAR(props[6], (ref.cp - ConstantCp) / R, 1e-7 * ref.cp);
        EXPECT_NEAR(props[10], ref.w, 1e-7 * ref.w);
        EXPECT_NEAR(props[7], ref.jouleThomson, 1e-7 * std::fabs(ref.jouleThomson));
    }
}

TEST(StateProperties, ResidualEnthalpyAndEntropyMatchIntegrationAlongTheIsotherm)
{
    for (int eosNo : {2, 3, 4, 5, 6, 7, 8, 13, 16}) {
        SelectPropane(eosNo);
        for (const StateCase c : VapourAndLiquid) {
            if (c.liquid && VirialMode)
                continue;
            SCOPED_TRACE(::testing::Message() << "eos " << eosNo << " T " << c.T);
            const double v = Volume(c.T, c.p, c.liquid);
            const int ph = c.liquid ? PhaseRowLiquid : PhaseRowVapour;
            const auto props = PropertiesAt(ph, c.T, c.p, v).of(ph);
            const Residual integrated = IntegratedResidual(c.T, c.p, v);
            EXPECT_NEAR(R * props[4], integrated.h, 1e-5 * std::fabs(integrated.h) + 1e-6);
            EXPECT_NEAR(R * props[3], integrated.s, 1e-5 * std::fabs(integrated.s) + 1e-8);
        }
    }
}

TEST(StateProperties, TemperatureDerivativesOfLnPhiMatchCentralDifferencesAlongTheIsobar)
{
    for (int eosNo : {2, 4, 6, 8, 16}) {
        SelectPropane(eosNo);
        for (const StateCase c : VapourAndLiquid) {
            if (c.liquid && VirialMode)
                continue;
            SCOPED_TRACE(::testing::Message() << "eos " << eosNo << " T " << c.T);
            const int ph = c.liquid ? PhaseRowLiquid : PhaseRowVapour;
            const auto lnPhi = [&](double T) {
                const double v = Volume(T, c.p, c.liquid);
                return PropertiesAt(ph, T, c.p, v).of(ph)[0];
            };
            const auto props = PropertiesAt(ph, c.T, c.p, Volume(c.T, c.p, c.liquid)).of(ph);
            const double h = 0.01;
            const double first = (lnPhi(c.T + h) - lnPhi(c.T - h)) / (2 * h);
            const double second = (lnPhi(c.T + h) - 2 * lnPhi(c.T) + lnPhi(c.T - h)) / (h * h);
            EXPECT_NEAR(props[1], first, 1e-6 * std::fabs(first) + 1e-12);
            EXPECT_NEAR(props[2], second, 1e-3 * std::fabs(second) + 1e-10);
        }
    }
}

TEST(StateProperties, FugacityCoefficientsOfBothPhasesAgreeAtTheSaturationPressure)
{
    for (int eosNo : {2, 3, 4, 5, 6}) {
        SelectPropane(eosNo);
        for (double Tr : {0.6, 0.7, 0.9, 0.98}) {
            SCOPED_TRACE(::testing::Message() << "eos " << eosNo << " Tr " << Tr);
            const double T = Tr * Tc;
            double balance = 0, area1 = 0, area2 = 0;
            int err = 0;
            const double p = CalcPsatEos(T, balance, area1, area2, err);
            ASSERT_EQ(err, 0);
            const double vL = EosRoots[1], vV = EosRoots[3];
            const double lnPhiL = PropertiesAt(PhaseRowLiquid, T, p, vL).of(PhaseRowLiquid)[0];
            const double lnPhiV = PropertiesAt(PhaseRowVapour, T, p, vV).of(PhaseRowVapour)[0];
            EXPECT_NEAR(lnPhiL, lnPhiV, 1e-4);
        }
    }
}

TEST(StateProperties, IdealGasWithConstantHeatCapacityByHand)
{
    SelectPropane(0);
    const double T = 320, p = 150;
    const double v = Volume(T, p, false);
    const auto props = PropertiesAt(PhaseRowVapour, T, p, v).of(PhaseRowVapour);
    for (int col = 0; col <= 6; ++col)
        EXPECT_EQ(props[col], 0) << col;
    const double cp = ConstantCp, cv = cp - R;
    EXPECT_DOUBLE_EQ(props[9], cp);
    EXPECT_DOUBLE_EQ(props[8], cv);
    EXPECT_NEAR(props[7], 0, 1e-15);
    EXPECT_DOUBLE_EQ(props[10], std::sqrt(cp / cv * R * T * 1000 / M));
}

TEST(StateProperties, OutputsNotComputedAtThisStateAreCleared)
{
    SelectPropane(6);
    const double T = 350, p = 1000;
    const double v = Volume(T, p, false);
    Row r;
    r.d1[PhaseRowVapour].fill(7);
    r.d2[PhaseRowVapour].fill(7);
    r.props[PhaseRowVapour].fill(7);
    r.props[PhaseRowLiquid].fill(5);

    CpIdForm = CpIdFormNone;   // no ideal-gas cp: no columns 7 to 10
    CalcStateProperties(PhaseRowVapour, T, p, v, r.d1, r.d2, r.props);
    const auto& props = r.props[PhaseRowVapour];
    EXPECT_LT(props[0], 0);
    EXPECT_NE(props[6], 7);
    for (int col = 7; col <= 10; ++col)
        EXPECT_EQ(props[col], 0) << col;
    EXPECT_EQ(r.d1[PhaseRowVapour][0], 0);
    EXPECT_EQ(r.d2[PhaseRowVapour][2], 0);
    EXPECT_EQ(r.props[PhaseRowLiquid][0], 5);   // the other row is not touched

    // at the covolume nothing can be formed: the whole row is 0
    CpIdForm = CpIdFormPolynomial;
    CalcEosParamsT(T);
    CalcStateProperties(PhaseRowVapour, T, p, EosB, r.d1, r.d2, r.props);
    for (double x : r.props[PhaseRowVapour])
        EXPECT_EQ(x, 0);
    for (double x : r.d1[PhaseRowVapour])
        EXPECT_EQ(x, 0);
}

TEST(StateProperties, NoNonFiniteValueAcrossTheWholeIsotherm)
{
    SelectPropane(6);
    const double T = 0.8 * Tc;
    CalcEosParamsT(T);
    const double b = EosB;
    for (double v = 1.0001 * b; v < 50; v *= 1.05) {
        const double p = Pressure(T, v);
        const Row r = PropertiesAt(PhaseRowLiquid, T, p, v);
        for (double x : r.props[PhaseRowLiquid])
            ASSERT_TRUE(std::isfinite(x)) << v;
        for (double x : r.d1[PhaseRowLiquid])
            ASSERT_TRUE(std::isfinite(x)) << v;
        for (double x : r.d2[PhaseRowLiquid])
            ASSERT_TRUE(std::isfinite(x)) << v;
    }
}

namespace {

struct Functions {
    double h = 0, u = 0, s = 0, g = 0, a = 0, cp = 0, cv = 0, cpIdeal = 0, eH = 0, eU = 0, w = 0;
    int err = 0;
};
Functions FunctionsAt(double T, double p, double v, int ph)
{
    Functions f;
    CalcFunctionsTp(T, p, v, ph, f.h, f.u, f.s, f.g, f.a, f.cp, f.cv, f.cpIdeal, f.eH, f.eU, f.w, f.err);
    return f;
}

} // namespace

TEST(StateProperties, CaloricFunctionsOfAPengRobinsonVapour)
{
    SelectPropane(6);
    const StateRef& ref = PengRobinsonStates[0];
    const double v = Volume(ref.T, ref.p, false);
    const Functions f = FunctionsAt(ref.T, ref.p, v, PhaseRowVapour);
    ASSERT_EQ(f.err, 0);
    // ideal gas with constant cp from 298.15 K and 101.325 kPa, h and s zero there
    const double To = double(298.15f);
    const double hIdG = ConstantCp * (ref.T - To);
    const double sIdG = ConstantCp * std::log(ref.T / To) - R * std::log(ref.p / 101.325);
    EXPECT_NEAR(f.h, hIdG + R * ref.hResR, 1e-6);
    EXPECT_NEAR(f.s, sIdG + R * ref.sResR, 1e-6);
    EXPECT_NEAR(f.u, f.h - ref.p * v, 1e-9);
    EXPECT_NEAR(f.g, f.h - ref.T * f.s, 1e-9);
    EXPECT_NEAR(f.a, f.g - ref.p * v, 1e-9);
    EXPECT_NEAR(f.cp, ref.cp, 1e-6);
    EXPECT_NEAR(f.cv, ref.cv, 1e-6);
    EXPECT_EQ(f.cpIdeal, ConstantCp);
    EXPECT_NEAR(f.w, ref.w, 1e-5);
    EXPECT_GT(f.eH, 0);

    // the saturated volumes asked for after the functions are those the saturation search
    // at T ends with
    double balance = 0, area1 = 0, area2 = 0;
    int err = 0;
    const double T = 300;
    const double vSat = Volume(T, 500, false);
    FunctionsAt(T, 500, vSat, PhaseRowVapour);
    SaturationRootsAt(T);
    const double r1 = EosRoots[1], r3 = EosRoots[3];
    CalcPsatEos(T, balance, area1, area2, err);
    EXPECT_EQ(r1, EosRoots[1]);
    EXPECT_EQ(r3, EosRoots[3]);
}

TEST(StateProperties, ExergiesVanishAtTheAmbientState)
{
    SelectPropane(6);
    const double v = Volume(AmbientT, AmbientP, false);
    const Functions f = FunctionsAt(AmbientT, AmbientP, v, PhaseRowVapour);
    ASSERT_EQ(f.err, 0);
    EXPECT_NEAR(f.eH, 0, 1e-9);
    EXPECT_NEAR(f.eU, 0, 1e-9);
}

TEST(StateProperties, WithoutIdealGasHeatCapacityTheResidualPartsCarryTheReferenceConstants)
{
    SelectPropane(6);
    CpIdForm = CpIdFormNone;
    RefH = 1000;
    RefS = 10;
    const StateRef& ref = PengRobinsonStates[0];
    const double v = Volume(ref.T, ref.p, false);
    Functions f;
    f.cp = f.cv = f.w = 7;
    CalcFunctionsTp(ref.T, ref.p, v, PhaseRowVapour, f.h, f.u, f.s, f.g, f.a, f.cp, f.cv, f.cpIdeal, f.eH, f.eU,
                    f.w, f.err);
    // No ideal-gas part is integrated: h and s are the residual parts plus RefH and RefS, and
    // the quantities that need the ideal-gas heat capacity are not formed.
    ASSERT_EQ(f.err, 0);
    EXPECT_NEAR(f.h, 1000 + R * ref.hResR, 1e-6);
    EXPECT_NEAR(f.s, 10 + R * ref.sResR, 1e-6);
    EXPECT_NEAR(f.g, f.h - ref.T * f.s, 1e-9);
    EXPECT_EQ(f.cpIdeal, 0);
    EXPECT_EQ(f.cp, 0);
    EXPECT_EQ(f.w, 0);
}
