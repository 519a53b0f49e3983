// Reference-point proposal and the critical-data summary: the exact texts with and without
// each optional value, and the values behind them.
#include "engine/EosFlags.h"
#include "engine/NumberFormat.h"
#include "engine/ReferencePointProposal.h"
#include "test_caloric_support.h"
#include "RecordingUi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace caloric_test;

namespace {

// The name is padded with trailing blanks to a fixed width. The expected texts show it without
// that padding, so the proposal has to trim it.
const std::string PengRobinsonName = "CEOS Peng / Robinson               ";
// Both lines hold only while Tb is the 231.04 K assigned in SetUp. A test that changes Tb needs
// its own text.
const char* const TbLines = " T(ref)/K           = 231.04 (normal boiling T)\r\n"
                            " p(LV)(ref)/kPa     = 101.325 (normal pressure)\r\n";

// The numbers are float to match the arguments of ProposeRefPoint, which is why the tests can
// compare them exactly with literals such as 231.04f.
struct Proposal {
    float T = 0, p = 0, rhoV = 0, rhoL = 0;
    std::string text;
    int err = 0;
};
// The argument is a private copy that ProposeRefPoint updates in place. Values preset by the
// caller therefore go in as input, and whatever is not overwritten comes back unchanged.
Proposal Propose(Proposal in = {})
{
    ProposeRefPoint(in.T, in.p, in.rhoV, in.rhoL, in.text, in.err, PengRobinsonName);
    return in;
}

class RefPoint : public ::testing::Test {
protected:
    void SetUp() override
    {
        SelectPropane(6);
        // Assigned after SelectPropane so that this value is the one in force. Tests that need no
        // boiling point set it to 0 afterwards.
        CurSubstance.Tb = 231.04f;
        // VpEqNo is a global, and 0 stands for no vapour-pressure equation. It is reset here
        // because a test may select one.
        VpEqNo = 0;
        VpEqCode = "";
    }
    void TearDown() override { VpEqCode = ""; }
    RecordingUi ui;
};

} // namespace

TEST_F(RefPoint, NormalBoilingPointWithDatabaseDensityAndEquationOfState)
{
    // The nonzero range in the last two slots goes with the full database equation. The same array
    // with zeros there is read as a straight line or a single point in the tests below.
    CurSubstance.RhoL = {700, -1, 0, 0, 0, 0, 0, 0, 85, 360};   // rho = 700 - T within 85..360 K
    const Proposal r = Propose();
    EXPECT_EQ(r.err, 0);
    EXPECT_EQ(r.T, 231.04f);
    EXPECT_EQ(r.p, 101.325f);
    // 700 - 231.04 = 468.96, and 231.04 K lies inside the 85..360 K range.
    EXPECT_FLOAT_EQ(r.rhoL, 468.96f);
    // Peng-Robinson vapour at (Tb, 101.325 kPa), caloric_reference.py
    EXPECT_NEAR(r.rhoV, 2.40619597045894, 1e-6);
    // The vapour density is formatted from the returned number, so this checks only that text and
    // value agree. The value itself is pinned by the comparison above.
    EXPECT_EQ(r.text, std::string(TbLines) + " rho(L)(ref)/kg/m^3 = 468.96 (from database equ. rho(T))\r\n"
                          + " rho(V)(ref)/kg/m^3 =" + Str(r.rhoV) + "  (from  CEOS Peng / Robinson)");
}

TEST_F(RefPoint, StraightLineDensityAndPitzerCurlVapour)
{
    CurSubstance.RhoL = {580, -1.25f, 240, 0, 0, 0, 0, 0, 0, 0};   // 580 kg/m^3 at 240 K, slope -1.25
    EosNo = -1;   // no equation of state: the virial equation of Pitzer and Curl
    const Proposal r = Propose();
    EXPECT_EQ(r.err, 0);
    // Tr is formed from the float boiling point widened to double, as the exact comparison of rhoV
    // below depends on the same rounding of the input.
    const double Tb = 231.04f, Tr = Tb / Tc, omega = CurSubstance.Omega;
    const double B0 = 0.1445 - 0.33 / Tr - 0.1385 / (Tr * Tr) - 0.0121 / std::pow(Tr, 3);
    const double B1 = 0.073 + 0.46 / Tr - 0.5 / (Tr * Tr) - 0.097 / std::pow(Tr, 3) - 0.0073 / std::pow(Tr, 8);
    // B0 and B1 are dimensionless. The factor R Tc / pc turns them into a molar volume that can be
    // added to R T / p.
    const double B = (B0 + omega * B1) * R * Tc / pc;
    // VirialBLast is shared state left behind by the proposal, so no other virial calculation may
    // run between the call and this check.
    EXPECT_NEAR(VirialBLast, B, 1e-12);
    // Density is M / v with v = R T / p + B. B is negative at this temperature, so the vapour is
    // denser than the ideal gas. The cast comes last because only the result is float.
    const float rhoV = static_cast<float>(M / (R * Tb / double(101.325f) + B));
    EXPECT_EQ(r.rhoV, rhoV);
    // 580 - 1.25 * (231.04 - 240) = 580 + 11.2 = 591.2, the figure in the text.
    EXPECT_EQ(r.rhoL, 580 - 1.25f * (231.04f - 240));
    EXPECT_EQ(r.text, std::string(TbLines) + " rho(L)(ref)/kg/m^3 = 591.2 (calculated from drho/dT)\r\n"
                          + " rho(V)(ref)/kg/m^3 =" + Str(rhoV) + " (using Virial-EOS, PITZER/CURL)");
}

TEST_F(RefPoint, SinglePointOfTheDensityWithTheVapourPressureEquation)
{
    // Without a boiling point the temperature of the density point, 240 K, becomes the reference
    // temperature.
    CurSubstance.Tb = 0;
    // A zero slope marks a single density point, which is valid at its own temperature only.
    CurSubstance.RhoL = {580, 0, 240, 0, 0, 0, 0, 0, 0, 0};
    CurSubstance.August = {15.5f, -2400};
    // With no equation of state and a zero Omega the vapour is expected from the ideal gas instead
    // of the virial equation of the previous test.
    CurSubstance.Omega = 0;
    EosNo = -1;
    VpEqNo = 5;
    VpEqCode = "AUG";
    const Proposal r = Propose();
    EXPECT_EQ(r.err, 0);
    EXPECT_EQ(r.T, 240);
    EXPECT_EQ(r.rhoL, 580);
    // ln p = 15.5 - 2400 / 240 = 5.5, so p is about 244.7 kPa.
    const float p = static_cast<float>(std::exp(15.5 - 2400.0 / 240));
    EXPECT_EQ(r.p, p);
    const float rhoV = static_cast<float>(M * double(p) / (R * 240));   // the ideal gas
    EXPECT_EQ(r.rhoV, rhoV);
    EXPECT_EQ(r.text, "T(ref)/K         = 240 (database: single point for density) rho(L)(ref)/kg/m^3 = 580"
                      " (database: single point at T(ref))\r\n\r\n pLV(ref)/kPa     ="
                          + Str(p) + "  (at T(ref) with  AUG-equation)\r\n rho(V)(ref)/kg/m^3 =" + Str(rhoV)
                          + " (using idealgas EOS)");

    // without a vapour-pressure equation there is no pressure
    VpEqNo = 0;
    // The temperature is still known from the density point, but without a pressure no vapour
    // density can follow. The call reports an error and leaves that line out of the text.
    const Proposal none = Propose();
    EXPECT_EQ(none.err, FlagTrue);
    EXPECT_EQ(none.p, 0);
    EXPECT_EQ(none.text.find("rho(V)"), std::string::npos);
}

TEST_F(RefPoint, NoDensityDataKeepsTheCallersLiquidDensity)
{
    Proposal in;
    // A recognisable preset shows that missing density data neither clears the caller's value nor
    // counts as an error.
    in.rhoL = 123;
    const Proposal r = Propose(in);
    EXPECT_EQ(r.err, 0);
    EXPECT_EQ(r.T, 231.04f);
    EXPECT_EQ(r.rhoL, 123);
    // Only the opening is compared, because the vapour part follows it.
    EXPECT_EQ(r.text.substr(0, std::string(TbLines).size()), TbLines);
    EXPECT_EQ(r.text.find("rho(L)"), std::string::npos);

    CurSubstance.Tb = 0;   // no boiling point and no density point: nothing to propose
    // Even on failure the two opening lines are written, with the missing temperature shown as 0.
    const Proposal nothing = Propose();
    EXPECT_EQ(nothing.err, FlagTrue);
    EXPECT_EQ(nothing.text, " T(ref)/K           = 0 (normal boiling T)\r\n"
                            " p(LV)(ref)/kPa     = 101.325 (normal pressure)\r\n");
}

TEST(CriticalData, SummaryWithAndWithoutEachValue)
{
    RecordingUi ui;
    ui.separator = ',';   // a decimal-comma locale changes nothing
    eos_test::SetPropane();
    // This name has leading blanks and the next one has blanks on both sides. The expected texts
    // drop the leading blanks of the first but keep the two in front of Chen-correlation.
    const std::string vpName = "                    Wagner (KVT equ.)";
    const std::string dhvName = "  Chen-correlation                 ";
    CalcType = 1;
    GlobalConcept = true;
    VcExp = 0;
    VcCalc = 0;
    // The fraction is cut off, not rounded: 4248.7 appears as 4248.
    CurSubstance.Pc = 4248.7;
    EXPECT_EQ(CriticalDataText(vpName, dhvName), " T(cr)/K = 369.83; p(cr)/kPa =4248 ");
    EXPECT_EQ(ModelSummary, "");

    CurSubstance.Tc = 190;
    VcExp = 0.2;
    // Printed with four decimals as 0.2035, while the whole number 190 above keeps a bare decimal
    // point.
    VcCalc = 0.20345678;
    EXPECT_EQ(CriticalDataText(vpName, dhvName),
              " T(cr)/K = 190.; p(cr)/kPa =4248; v(cr, exp)/m^3/kmol= 0.2; v(cr, calc)= 0.2035 ");

    CurSubstance.Tc = 0;
    CurSubstance.Pc = 0;
    VcExp = 0;
    VcCalc = 0;
    // A zero counts as absent for each of the four values, and a single blank is what remains.
    EXPECT_EQ(CriticalDataText(vpName, dhvName), " ");

    CalcType = 4;
    GlobalConcept = false;
    EXPECT_EQ(CriticalDataText(vpName, dhvName), "Wagner (KVT equ.); ");
    // The stored summary gets the same name but without the blank that ends the returned text.
    EXPECT_EQ(ModelSummary, "Wagner (KVT equ.);");
    GlobalConcept = true;
    // For calculation type 4 the global concept suppresses the model name. Type 7 below shows its
    // name with the flag still set.
    EXPECT_EQ(CriticalDataText(vpName, dhvName), " ");
    CalcType = 7;
    EXPECT_EQ(CriticalDataText(vpName, dhvName), "  Chen-correlation; ");
    // These are globals without a fixture to restore them, so the test resets them itself.
    CalcType = 0;
    ModelSummary.clear();
}
