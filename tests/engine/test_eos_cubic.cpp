#include "engine/CubicEos.h"
#include "engine/EosConstants.h"
#include "engine/EosFlags.h"
#include "test_eos_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace eos_test;

namespace {


class CubicEosTest : public ::testing::Test {
protected:
    void SetUp() override { SetPropane(); }
    void Select(int eosNo)
    {
        SelectEos(eosNo);
        int err = 0;
        CalcEosConstants(eosNo, err);
        ASSERT_EQ(err, 0);
    }
    const double Tc = 369.83, pc = 4248.0;
};

// Registers for a cubic with chosen coefficients at T = 1 K and p = R kPa, where
// R T / p = 1 m^3/kmol exactly.
void SetRegisters(double a, double b, double c, double d)
{
    EosA = a;
    EosB = b;
    EosC = c;
    EosD = d;
}

} // namespace

TEST_F(CubicEosTest, ZRootsMatchTheReferenceTable)
{
    for (const RootsRef& ref : RootsTable) {
        SCOPED_TRACE(ref.eosNo);
        Select(ref.eosNo);
        const double T = ref.Tr * Tc, p = ref.pr * pc;
        CalcEosParamsT(T);
        int nRoots = 0, err = 0;
        SolveCubicEos(T, p, nRoots, err);
        ASSERT_EQ(err, 0);
        ASSERT_EQ(nRoots, 3);
        const double toZ = p / (R * T);
        EXPECT_NEAR(EosRoots[1] * toZ, ref.z1, 1e-9);
        EXPECT_NEAR(EosRoots[2] * toZ, ref.z2, 1e-9);
        EXPECT_NEAR(EosRoots[3] * toZ, ref.z3, 1e-9);
        // The pressure of the equation at the reference volumes is the given pressure.
        for (double z : {ref.z1, ref.z2, ref.z3}) {
            const double p2 = CalcPressureEos(T, z / toZ, err);
            EXPECT_EQ(err, 0);
            EXPECT_NEAR(p2 / p, 1, 1e-9);
        }
    }
}

TEST_F(CubicEosTest, AboveTheCriticalTemperatureThereIsOneRoot)
{
    Select(6);
    CalcEosParamsT(1.2 * Tc);
    int nRoots = 0, err = 0;
    SolveCubicEos(1.2 * Tc, 0.5 * pc, nRoots, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(nRoots, 1);
    EXPECT_GT(EosRoots[1], EosB);
}

TEST_F(CubicEosTest, SoaveAttractionAtTheCriticalTemperatureIsA0)
{
    Select(5);
    CalcEosParamsT(Tc);
    EXPECT_EQ(EosA, EosConst[0]);
    EXPECT_EQ(EosB, EosConst[1]);
    EXPECT_EQ(EosD, EosConst[1]);
    EXPECT_EQ(EosC, 0);
}

namespace {

// The parameters at T from the constants and the critical temperature as they stand, written
// out: a0 (1 + m (1 - sqrt(T / Tc)))^2 or a0 T^m, and b0 T^nb, c0 T^nc, d0 T^nd.
void ExpectParametersOfTheConstants(double T)
{
    const auto& k = EosConst;
    const double alphaRoot = 1 + k[EosPos::AExp] * (1 - std::sqrt(T / CurSubstance.Tc));
    const double a = AlphaType == 2 ? k[EosPos::A0] * alphaRoot * alphaRoot : k[EosPos::A0] * std::pow(T, k[EosPos::AExp]);
    EXPECT_DOUBLE_EQ(EosA, a);
    EXPECT_DOUBLE_EQ(EosB, k[EosPos::B0] * std::pow(T, k[EosPos::BExp]));
    EXPECT_DOUBLE_EQ(EosC, k[EosPos::C0] * std::pow(T, k[EosPos::CExp]));
    EXPECT_DOUBLE_EQ(EosD, k[EosPos::D0] * std::pow(T, k[EosPos::DExp]));
}

} // namespace

// A second call at the same temperature may find the registers holding its values already;
// whatever it reads that changed in between makes it form them again.
TEST_F(CubicEosTest, ParametersFollowEveryChangeAtTheSameTemperature)
{
    struct Change {
        const char* what;
        void (*apply)();
    };
    const Change changes[] = {
        {"nothing", [] {}},
        {"a register written", [] { EosA = 1; }},
        {"all registers written", [] { SetRegisters(1, 2, 3, 4); }},
        {"factor a0", [] { EosConst[EosPos::A0] *= 1.01; }},
        {"Soave slope m", [] { EosConst[EosPos::AExp] *= 0.98; }},
        {"factor b0", [] { EosConst[EosPos::B0] *= 1.02; }},
        {"exponent of b", [] { EosConst[EosPos::BExp] = 0.01; }},
        {"c and d", [] { EosConst[EosPos::C0] = 0.02; EosConst[EosPos::D0] = -0.004; }},
        {"exponents of c and d", [] { EosConst[EosPos::CExp] = 0.1; EosConst[EosPos::DExp] = -0.1; }},
        {"critical temperature", [] { CurSubstance.Tc = 372; }},
        {"power-law alpha", [] { AlphaType = 1; EosConst[EosPos::AExp] = -0.5; }},
    };
    const double T = 300;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        SetPropane();
        Select(6);
        CalcEosParamsT(T);
        change.apply();
        CalcEosParamsT(T);
        ExpectParametersOfTheConstants(T);
    }
}

TEST_F(CubicEosTest, ParametersStayBelowAMicroKelvin)
{
    Select(2);
    SetRegisters(1, 2, 3, 4);
    CalcEosParamsT(5e-7);
    EXPECT_EQ(EosA, 1);
    EXPECT_EQ(EosD, 4);
}

// (v - 1)(v - 2)^2 = v^3 - 5 v^2 + 8 v - 4 with b = 2, c = 0, d = -2, a / p = 2.
TEST_F(CubicEosTest, DoubleRootGivesThreeRootsWithTwoEqual)
{
    SelectEos(2);
    SetRegisters(2 * R, 2, 0, -2);
    int nRoots = 0, err = 0;
    SolveCubicEos(1, R, nRoots, err);
    EXPECT_EQ(err, 0);
    ASSERT_EQ(nRoots, 3);
    EXPECT_DOUBLE_EQ(EosRoots[1], 1);
    EXPECT_DOUBLE_EQ(EosRoots[2], 2);
    EXPECT_DOUBLE_EQ(EosRoots[3], 2);
}

// Roots 1, 2, 3 with b = 2.5: the two smaller lie inside the co-volume.
TEST_F(CubicEosTest, TwoRootsBelowTheCoVolumeLeaveOnlyTheLargest)
{
    SelectEos(2);
    // beta = 3.5; c + d = -2.5, c d = 0.375, a / p = 1.875
    const double root = std::sqrt(2.5 * 2.5 - 4 * 0.375);
    SetRegisters(1.875 * R, 2.5, (-2.5 - root) / 2, (-2.5 + root) / 2);
    int nRoots = 0, err = 0;
    SolveCubicEos(1, R, nRoots, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(nRoots, 1);
    EXPECT_NEAR(EosRoots[1], 3, 1e-9);
}

// v^3 - 2 v + 2 = 0: Newton from 1 cycles 1 -> 0 -> 1 (b = 0.5 makes 2 b = 1 as well).
TEST_F(CubicEosTest, NewtonCyclingFromBothStartsIsAnError)
{
    SelectEos(2);
    // beta = 1.5: c + d = 1.5, c d = -2.125, a / p = 2.375
    const double root = std::sqrt(1.5 * 1.5 + 4 * 2.125);
    SetRegisters(2.375 * R, 0.5, (1.5 - root) / 2, (1.5 + root) / 2);
    EosRoots = {0, 9, 9, 9};
    int nRoots = 5, err = 0;
    SolveCubicEos(1, R, nRoots, err);
    EXPECT_EQ(err, FlagTrue);
    EXPECT_EQ(nRoots, 0);
    EXPECT_EQ(EosRoots[1], 0);
}

TEST_F(CubicEosTest, ZeroPressureIsAnErrorNotACrash)
{
    Select(6);
    CalcEosParamsT(300);
    int nRoots = 0, err = 0;
    SolveCubicEos(300, 0, nRoots, err);
    EXPECT_EQ(err, FlagTrue);
    EXPECT_EQ(nRoots, 0);
}

TEST_F(CubicEosTest, PressureAtTheCoVolumeIsAnError)
{
    Select(2);
    int err = 0;
    CalcEosParamsT(300);
    const double b = EosB;
    EXPECT_EQ(CalcPressureEos(300, b, err), 0);
    EXPECT_EQ(err, FlagTrue);
    EXPECT_GT(CalcPressureEos(300, 10 * b, err), 0);
    EXPECT_EQ(err, 0);
}

TEST_F(CubicEosTest, IdealGasPressureIsRTOverV)
{
    Select(0);
    int err = 0;
    EXPECT_DOUBLE_EQ(CalcPressureEos(300, 2.5, err), R * 300 / 2.5);
    EXPECT_EQ(err, 0);
}

TEST_F(CubicEosTest, VirialCoefficients)
{
    const double T = 0.9 * Tc, RTc_pc = R * Tc / pc;
    // van der Waals virial form: B = b - a / (R T) = R Tc / pc (1/8 - 27 / (64 Tr))
    Select(11);
    EXPECT_NEAR(CalcVirialB(11, T) / RTc_pc, 1.0 / 8 - 27.0 / (64 * 0.9), 1e-13);
    // a cubic equation number has no virial coefficient
    EXPECT_EQ(CalcVirialB(2, T), 0);
    // Pitzer-Curl at Tr = 1 by hand: B0 = 0.1445 - 0.33 - 0.1385 - 0.0121 = -0.3361,
    // B1 = 0.073 + 0.46 - 0.5 - 0.097 - 0.0073 = -0.0713
    Select(16);
    EXPECT_NEAR(CalcVirialB(16, Tc) / RTc_pc, -0.3361 - 0.1523 * 0.0713, 1e-13);
    // ideal gas: B = 0 and the registers are cleared
    Select(0);
    SetRegisters(1, 2, 3, 4);
    EXPECT_EQ(CalcVirialB(0, T), 0);
    EXPECT_EQ(EosA, 0);
    EXPECT_EQ(EosB, 0);
    EXPECT_EQ(EosC, 0);
    EXPECT_EQ(EosD, 0);
    // below a micro-kelvin nothing changes
    SetRegisters(1, 2, 3, 4);
    EXPECT_EQ(CalcVirialB(11, 1e-7), 0);
    EXPECT_EQ(EosA, 1);
}

TEST_F(CubicEosTest, VirialPressureUsesB)
{
    Select(13);
    const double T = 1.1 * Tc, v = 1.0;
    int err = 0;
    const double B = CalcVirialB(13, T);
    EXPECT_NEAR(CalcPressureEos(T, v, err), R * T / (v - B), 1e-9);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(EosB, B);
}
