#include "RecordingUi.h"
#include "engine/CubicEos.h"
#include "engine/EosConstants.h"
#include "test_eos_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace eos_test;

namespace {


class EosConstantsTest : public ::testing::Test {
protected:
    void SetUp() override { SetPropane(); }
    RecordingUi ui;
    const double Tc = 369.83, pc = 4248.0, omega = 0.1523;
    const double RTc_pc = R * Tc / pc;
    const double R2Tc2_pc = R * R * Tc * Tc / pc;
};

struct ConstantsCase {
    int eosNo;
    double a0Factor;   // a0 / (R^2 Tc^2 / pc), times Tc^-exponent of a
    double aExp;       // m for the power law (AlphaType 1), unused for Soave
    double b0Factor;   // b0 / (R Tc / pc)
    double cOverB, dOverB;
    int alphaType;
    double zc;         // VcCalc / (R Tc / pc) in cubic mode
};

// Omega values from the closed forms, evaluated independently (eos_reference.txt);
// van der Waals and Berthelot 27/64 and 1/8 by hand.
const ConstantsCase Cases[] = {
    {2, 27.0 / 64, 0, 1.0 / 8, 0, 0, 1, 3.0 / 8},
    {3, 27.0 / 64, -1, 1.0 / 8, 0, 0, 1, 3.0 / 8},
    {4, RK_OmegaA, -0.5, RK_OmegaB, 0, 1, 1, 1.0 / 3},
    {5, RK_OmegaA, 0, RK_OmegaB, 0, 1, 2, 1.0 / 3},
    {6, PR_OmegaA, 0, PR_OmegaB, 1 - std::sqrt(2.0), 1 + std::sqrt(2.0), 2, 0.3074},
};

} // namespace

TEST_F(EosConstantsTest, CubicEquationsAndTheirVirialFormsGetTheClosedFormConstants)
{
    for (const ConstantsCase& k : Cases) {
        for (int eosNo : {k.eosNo, k.eosNo + 9}) {
            SCOPED_TRACE(eosNo);
            SelectEos(eosNo);
            int err = 77;
            CalcEosConstants(eosNo, err);
            EXPECT_EQ(err, 0);
            // a0 carries Tc^-m for the power law: a(Tc) = a0 Tc^m = factor R^2 Tc^2 / pc
            const double aAtTc = k.alphaType == 1 ? EosConst[0] * std::pow(Tc, k.aExp) : EosConst[0];
            EXPECT_NEAR(aAtTc / R2Tc2_pc, k.a0Factor, 1e-14);
            EXPECT_NEAR(EosConst[1] / RTc_pc, k.b0Factor, 1e-14);
            EXPECT_NEAR(EosConst[2], k.cOverB * EosConst[1], 1e-15);
            EXPECT_NEAR(EosConst[3], k.dOverB * EosConst[1], 1e-15);
            EXPECT_EQ(EosConst[5], 0);
            EXPECT_EQ(EosConst[6], 0);
            EXPECT_EQ(EosConst[7], 0);
            EXPECT_EQ(AlphaType, k.alphaType);
            if (k.alphaType == 1) {
                EXPECT_EQ(EosConst[4], k.aExp);
            }
            if (VirialMode) {
                EXPECT_EQ(VcCalc, 0);
                EXPECT_EQ(RhoCCalc, 0);
            } else {
                EXPECT_NEAR(VcCalc, k.zc * RTc_pc, 1e-12);
                EXPECT_NEAR(RhoCCalc, 44.0956f / VcCalc, 1e-9);
            }
        }
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(EosConstantsTest, SoaveSlopesFollowTheAcentricFactor)
{
    SelectEos(5);
    int err = 0;
    CalcEosConstants(5, err);
    EXPECT_NEAR(EosConst[4], 0.48 + 1.574 * omega - 0.176 * omega * omega, 1e-15);
    SelectEos(6);
    CalcEosConstants(6, err);
    EXPECT_NEAR(EosConst[4], 0.37464 + 1.54226 * omega - 0.26992 * omega * omega, 1e-15);
    // (v + c)(v + d) = v^2 + 2 b v - b^2
    const double b = EosConst[1];
    EXPECT_NEAR(EosConst[2] + EosConst[3], 2 * b, 1e-15);
    EXPECT_NEAR(EosConst[2] * EosConst[3], -b * b, 1e-16);
}

TEST_F(EosConstantsTest, IdealGasGivesNoCriticalVolume)
{
    SelectEos(0);
    int err = 5;
    CalcEosConstants(0, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(AlphaType, 1);
    EXPECT_EQ(VcCalc, 0);
    for (double c : EosConst)
        EXPECT_EQ(c, 0);
}

TEST_F(EosConstantsTest, EquationOneKeepsTheTableAndNineAndSixteenClearIt)
{
    SelectEos(1);
    for (std::size_t i = 0; i < EosConst.size(); ++i)
        EosConst[i] = 0.5 + i;
    const auto before = EosConst;
    int err = 0;
    CalcEosConstants(1, err);
    EXPECT_EQ(EosConst, before);
    EXPECT_EQ(VcCalc, 0);
    for (int eosNo : {9, 16}) {
        EosConst = before;
        SelectEos(eosNo);
        EosConst = before;
        CalcEosConstants(eosNo, err);
        for (double c : EosConst)
            EXPECT_EQ(c, 0) << eosNo;
    }
}

// The manual virial constants used to be cleared by every recomputation (and the editor's
// apply recomputes), which turned "VIRIAL-EOS manual input" into an ideal gas.
TEST_F(EosConstantsTest, ManualVirialConstantsSurviveARecomputation)
{
    SelectEos(10);
    EosConst[1] = 0.1;    // b0, m^3/kmol
    EosConst[5] = 50.0;   // b1
    EosConst[9] = 1.0;    // b2: B = b0 - b1 / T
    int err = 0;
    CalcEosConstants(10, err);
    EXPECT_EQ(err, 0);
    EXPECT_DOUBLE_EQ(CalcVirialB(10, 250.0), 0.1 - 50.0 / 250.0);
    EXPECT_EQ(VcCalc, 0);
}

TEST_F(EosConstantsTest, MissingCriticalDataChangesNothing)
{
    SelectEos(6);
    CurSubstance.Tc = 0;
    EosConst.fill(3.0);
    AlphaType = 7;
    VcCalc = 0.2;
    int err = 42;
    CalcEosConstants(6, err);
    EXPECT_EQ(err, 42);
    EXPECT_EQ(AlphaType, 7);
    EXPECT_EQ(VcCalc, 0.2);
    EXPECT_EQ(EosConst[0], 3.0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(EosConstantsTest, SoaveFormOnlyAfterSoaveAndPengRobinson)
{
    for (int eosNo = 0; eosNo <= 16; ++eosNo) {
        if (eosNo == 7 || eosNo == 8)
            continue;   // need the parameter program (test_qe_parameters)
        SelectEos(eosNo);
        int err = 0;
        CalcEosConstants(eosNo, err);
        const bool soave = eosNo == 5 || eosNo == 6 || eosNo == 14 || eosNo == 15;
        EXPECT_EQ(AlphaType, soave ? 2 : 1) << eosNo;
    }
}

TEST_F(EosConstantsTest, OverflowIsReportedAsACalculationError)
{
    SelectEos(2);
    CurSubstance.Tc = 1e200;   // a0 overflows
    int err = 0;
    CalcEosConstants(2, err);
    EXPECT_EQ(err, 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Error - EOS-parameter calculation\r\n\r\n");
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    for (double c : EosConst)
        EXPECT_TRUE(std::isfinite(c));
}
