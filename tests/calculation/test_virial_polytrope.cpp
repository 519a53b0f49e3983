// The virial-coefficient comparison (type 11) and the polytropic report (type 12).
// At T = Tc, B pc / (R Tc) = b' - a' with the dimensionless constants (values from
// tests/tools/saturation_reference.py): van der Waals and Berthelot -0.296875; Redlich /
// Kwong and Soave (alpha 1 at Tc) -0.3408399; Peng / Robinson -0.3794395; Pitzer / Curl at
// Tr = 1 -0.3361 - 0.0713 omega.
#include "test_saturation_fixture.h"

#include "curves/CurveData.h"
#include "engine/EosFlags.h"

#include <cstring>

namespace {

using batch_test::SelectIdealGas;
using batch_test::SelectVanDerWaals;
using batch_test::SetConstantCp;

using batch_test::NumberAfter;
using batch_test::Outputs;
using batch_test::SaturationTest;

class VirialTest : public SaturationTest {};

TEST_F(VirialTest, ComparisonAtTheCriticalTemperature)
{
    const double omega = 0.2;
    CurSubstance.Omega = omega;
    const auto constBefore = EosConst;
    const double vcBefore = VcCalc;
    batch_test::SetInputRow(CurSubstance.Tc, 0);
    const Outputs o = Run(11);
    EXPECT_TRUE(o.computed);
    EXPECT_EQ(CalcOutView.par1.caption(), "T = 150.690 K");

    const std::string heading = "Comparison of Virial Coefficients, [B] = m^3/kmol\r\n" + std::string(49, '=') +
                                "\r\n\r\n";
    ASSERT_TRUE(Report().starts_with(heading));
    const double scale = CurSubstance.Pc / (R_GAS * CurSubstance.Tc);
    const double expected[] = {-0.296875, -0.296875, -0.3408399, -0.3408399, -0.3794395, -0.3361 - 0.0713 * omega};
    std::size_t at = heading.size();
    for (int form = 11; form <= 16; ++form) {
        SCOPED_TRACE(form);
        const std::size_t end = Report().find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        const std::string line = Report().substr(at, end - at);
        EXPECT_EQ(line.substr(0, 35), EosNames[form]);
        const double reduced = NumberAfter(line, " {B} = ") * scale;
        EXPECT_NEAR(reduced, expected[form - 11], 1e-5 * std::abs(expected[form - 11]));
        at = end + 2;
    }
    // Nine lines, then the closing block of the selected equation.
    EXPECT_TRUE(Report().substr(at).starts_with("\r\nParamet. of the generalized cub. EOS (CEOS van der Waals):"));
    EXPECT_TRUE(Report().ends_with("\r\n  C = 0\r\n  D = 0"));
    EXPECT_EQ(std::memcmp(&constBefore, &EosConst, sizeof EosConst), 0);
    EXPECT_EQ(std::memcmp(&vcBefore, &VcCalc, sizeof VcCalc), 0);
    // Slot 41: B of the selected equation's virial form (11 for van der Waals).
    EXPECT_NEAR(StateValues[41] * scale, -0.296875, 1e-6);
}

TEST_F(VirialTest, IdealGasHasNoVirialCoefficient)
{
    SelectIdealGas();
    batch_test::SetInputRow(300, 0);
    Run(11);
    EXPECT_EQ(StateValues[41], 0);
}

TEST_F(VirialTest, PolytropeShowsTheCalculatorReport)
{
    PolytropeResultText = "Polytrope n = 1.3\r\nT2 = 400 K\r\n";
    ProcessLine.T1 = 300;
    ProcessLine.P1 = 100;
    SelectIdealGas();
    batch_test::SetInputRow(0, 0);
    ExpData.resize(2);
    ResultRows.resize(2);
    CurDataRow = 1; // data-set input: the polytrope still takes its own initial state
    CalcType = 12;
    Outputs o;
    o.computed = CalcBatch(12, 1, false, false, o.p, o.percent, o.hasL, o.hasV, o.nRoots, StateValues, o.status);
    EXPECT_TRUE(o.computed);
    EXPECT_TRUE(Report().starts_with(PolytropeResultText));
    EXPECT_EQ(StateValues[0], 300);
    EXPECT_EQ(StateValues[1], 100);
    EXPECT_EQ(CalcOutView.par2.caption(), "p = 100.000 kPa");
    EXPECT_EQ(CalcOutView.lblGleich.caption(), "");
    EXPECT_FALSE(CalcOutView.fraBatchVorgabe.visible);
    EXPECT_FALSE(CalcOutView.co1.visible);
    EXPECT_FALSE(CalcOutView.txtco2.visible);
    EXPECT_FALSE(CalcOutView.fraCalcErweitert.visible);
    EXPECT_FALSE(CalcOutView.cmdIsoCalc.visible);
    EXPECT_FALSE(CalcOutView.fraProtokoll.visible);
}

TEST_F(VirialTest, PolytropeWithoutInitialStateShowsAnEmptyReport)
{
    PolytropeResultText = "text\r\n";
    ProcessLine.T1 = 300;
    ProcessLine.P1 = 0;
    batch_test::SetInputRow(0, 0);
    CalcOutView.Liste.text = "old";
    const Outputs o = Run(12);
    EXPECT_FALSE(o.computed);
    EXPECT_EQ(Report(), "");
    EXPECT_EQ(CalcOutView.par1.caption(), "no p in this data set");
}

} // namespace
