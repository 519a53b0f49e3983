// The extended output of CalcBatch. Hand values: the ideal gas has alpha = beta = 1/T,
// chi = 1/p and a Joule-Thomson coefficient of 0; van der Waals has
// (dp/dv)_T = -R T / (v - b)^2 + 2 a / v^3.
#include "test_saturation_fixture.h"

#include "engine/EosFlags.h"

#include <cmath>

namespace {

using batch_test::SelectIdealGas;
using batch_test::SelectVanDerWaals;
using batch_test::SetConstantCp;

using batch_test::NumberAfter;
using batch_test::Outputs;
using batch_test::SaturationTest;

class ExtendedOutputTest : public SaturationTest {
protected:
    // The line of the report that begins with `lead`.
    std::string LineStarting(const std::string& lead) const
    {
        const auto at = Report().find("\r\n" + lead);
        EXPECT_NE(at, std::string::npos) << lead;
        if (at == std::string::npos)
            return "";
        return Report().substr(at + 2, Report().find("\r\n", at + 2) - at - 2);
    }
};

TEST_F(ExtendedOutputTest, IdealGasCoefficients)
{
    SelectIdealGas();
    ExtendedOutputMode = 4;
    batch_test::SetInputRow(300, 100);
    const Outputs o = Run(3);
    EXPECT_TRUE(o.computed);
    EXPECT_NEAR(StateValues[31], 1.0 / 300, 1e-12); // alpha(V)
    EXPECT_NEAR(StateValues[32], 0.01, 1e-12);      // chi(V)
    EXPECT_NEAR(StateValues[33], 1.0 / 300, 1e-12); // beta(V)
    EXPECT_NEAR(StateValues[34], 0, 1e-12);         // Joule-Thomson
    EXPECT_EQ(StateValues[35], 0);                  // no liquid
    const std::string alpha = LineStarting(DerivLabels[6]);
    EXPECT_EQ(alpha, DerivLabels[6] + " : " + std::string(13 + 18, ' ') + "3.3333E-03");
    EXPECT_EQ(alpha.find("3.3333E-03"), 48u); // column 49
    EXPECT_EQ(ResultRows[0].ExtT, 300);
    EXPECT_EQ(ResultRows[0].ExtP, 100);
    EXPECT_NEAR(ResultRows[0].Mech[1][2], 0.01f, 1e-9);
    EXPECT_FALSE(ReportHas("point of inflection")); // no block D without a cubic
}

TEST_F(ExtendedOutputTest, LevelsChooseTheBlocks)
{
    const char* A = "diff. Joule-Thomson coefficients; fugacity coeff.; residual functions";
    const char* B = "Mechanical coefficients";
    const char* C = "derivatives with respect to T, p, v(molar)";
    const char* D = "1st point of inflection p-v isoth.: v = ";
    struct Case {
        int level;
        bool a, b, c, d;
    };
    for (const Case k : {Case{1, false, false, false, false}, Case{2, true, true, false, false},
                         Case{3, false, false, true, true}, Case{4, true, true, true, true}}) {
        SCOPED_TRACE(k.level);
        ExtendedOutputMode = k.level;
        batch_test::SetInputRow(135.621, 1000); // van der Waals vapour below Tc
        Run(3);
        EXPECT_EQ(ReportHas(A), k.a);
        EXPECT_EQ(ReportHas(B), k.b);
        EXPECT_EQ(ReportHas(C), k.c);
        EXPECT_EQ(ReportHas(D), k.d);
        EXPECT_EQ(ResultRows[0].ExtT != 0, k.level > 1);
        if (k.level == 4) {
            EXPECT_LT(Report().find(B), Report().find(C));
        }
    }
}

TEST_F(ExtendedOutputTest, VanDerWaalsPressureDerivative)
{
    ExtendedOutputMode = 3;
    const double T = 135.621;
    batch_test::SetInputRow(T, 1000);
    Run(3);
    ASSERT_EQ(ResultRows[0].Phase, " V ");
    const double Tc = CurSubstance.Tc, pc = CurSubstance.Pc;
    const double a = 27.0 / 64 * R_GAS * R_GAS * Tc * Tc / pc, b = R_GAS * Tc / (8 * pc);
    // The vapour volume at 1000 kPa: Newton on the van der Waals equation from the ideal gas.
    double v = R_GAS * T / 1000;
    for (int i = 0; i < 50; ++i) {
        const double f = R_GAS * T / (v - b) - a / (v * v) - 1000;
        const double df = -R_GAS * T / ((v - b) * (v - b)) + 2 * a / (v * v * v);
        v -= f / df;
    }
    const double dpdv = -R_GAS * T / ((v - b) * (v - b)) + 2 * a / (v * v * v);
    EXPECT_NEAR(ResultRows[0].Derivs[1][1], dpdv, 1e-5 * std::abs(dpdv));
    const std::string row = LineStarting(DerivLabels[0]);
    EXPECT_NEAR(Val(row.substr(48)), dpdv, 1e-4 * std::abs(dpdv));
    EXPECT_TRUE(ReportHas("derivatives with respect to T, p, v(molar)\r\n"));
}

TEST_F(ExtendedOutputTest, NotForTheEnthalpyOfVaporization)
{
    ExtendedOutputMode = 4;
    DhvMethod = 7;
    batch_test::SetInputRow(135.621, 0);
    Run(6);
    EXPECT_FALSE(ReportHas("Mechanical coefficients"));
    EXPECT_EQ(ResultRows[0].ExtT, 0);
}

} // namespace
