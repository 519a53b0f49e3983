// Ideal-gas parts and reference state: hand calculations, numerical integration of cp
// for every heat-capacity form, the reference modes and the failures.
#include "engine/HeatCapacity.h"
#include "engine/IdealGasParts.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"

#include "test_eos_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

namespace {

using eos_test::R;
constexpr double To = 298.15f; // RefT is single precision

class IdealGasParts : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurSubstance = SubstanceRecord{};
        RefMode = 1;
        RefT = 298.15f;
        RefP = 0;
        RefH = 0;
        RefS = 0;
        CpIdForm = CpIdFormPolynomial;
    }
    void TearDown() override
    {
        SetUp();
        CpIdForm = 0;
    }

    struct Parts {
        double h, s, cp;
        bool err;
    };
    static Parts At(double T, double p, double h = -1, double s = -1)
    {
        Parts r{h, s, -1, false};
        CalcIdealGasParts(T, p, r.h, r.s, r.cp, r.err);
        return r;
    }
};

// Composite Simpson rule with 20000 intervals; for the smooth cp functions here its error
// lies far below 1e-10 relative.
double Integrate(const std::function<double(double)>& f, double a, double b)
{
    const int n = 20000;
    const double step = (b - a) / n;
    double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i)
        sum += (i % 2 ? 4 : 2) * f(a + i * step);
    return sum * step / 3;
}

TEST_F(IdealGasParts, ConstantHeatCapacityByHand)
{
    CurSubstance.CpIdPoly.C = {29.1f, 0, 0, 0, 0};
    const Parts r = At(500, 200);
    ASSERT_FALSE(r.err);
    // h = 29.1 (500 - 298.15) = 5873.835; s = 29.1 ln(500/298.15) - R ln(200/101.325) = 9.391295859889695
    EXPECT_NEAR(r.h, 5873.835, 1e-6 * 5873.835);
    EXPECT_NEAR(r.s, 9.391295859889695, 1e-6 * 9.39);
    EXPECT_NEAR(r.cp, 29.1, 1e-6);
    EXPECT_EQ(RefP, 101.325f); // unset reference pressure taken as normal pressure
}

TEST_F(IdealGasParts, ReferenceValuesAndUserOffsetsAreAdded)
{
    CurSubstance.CpIdPoly.C = {29.1f, 0, 0, 0, 0};
    RefH = 1000;
    RefS = 10;
    const Parts atRef = At(To, RefP == 0 ? 101.325f : RefP);
    EXPECT_NEAR(atRef.h, 1000, 1e-9);
    EXPECT_NEAR(atRef.s, 10, 1e-9);
}

TEST_F(IdealGasParts, DoublingPressureLowersEntropyByRLn2)
{
    CurSubstance.CpIdPoly.C = {29.1f, 0.01f, 0, 0, 0};
    const Parts p1 = At(400, 300), p2 = At(400, 600);
    EXPECT_DOUBLE_EQ(p1.h, p2.h);
    EXPECT_NEAR(p1.s - p2.s, R * std::log(2.0), 1e-12);
    // p <= 0 skips the pressure term.
    EXPECT_NEAR(At(400, 0).s - At(400, RefP).s, 0, 1e-12);
}

TEST_F(IdealGasParts, ReferenceModes)
{
    CurSubstance.CpIdPoly.C = {29.1f, 0, 0, 0, 0};
    CurSubstance.DHf = -74520;
    CurSubstance.DGf = -50490;
    CurSubstance.S0 = 186.27f;

    RefMode = 2;
    RefT = 350;
    RefP = 500;
    Parts r = At(298.15, 101.325);
    EXPECT_EQ(RefT, 298.15f);
    EXPECT_EQ(RefP, 101.325f);
    EXPECT_NEAR(r.h, -74520, 1e-3);
    EXPECT_NEAR(r.s, 186.27, 1e-4);

    RefMode = 10;
    RefT = 350;
    RefP = 500;
    r = At(298.15, 101.325);
    EXPECT_EQ(RefT, 298.15f);
    EXPECT_EQ(RefP, 101.325f);
    EXPECT_NEAR(r.h, -74520, 1e-3);
    EXPECT_NEAR(r.s, -80.59701492537314, 1e-4); // (DHf - DGf) / 298.15

    // Mode 1 keeps the user's reference temperature and pressure.
    RefMode = 1;
    RefT = 350;
    RefP = 500;
    r = At(350, 500);
    EXPECT_NEAR(r.h, 0, 1e-9);
    EXPECT_NEAR(r.s, 0, 1e-9);
    EXPECT_EQ(RefT, 350.0f);
    EXPECT_EQ(RefP, 500.0f);

    double hRef = 7, sRef = 8;
    RefMode = 3; // no such mode: the caller's values stay, only the pressure term applies
    RefStateValues(0, hRef, sRef);
    EXPECT_EQ(hRef, 7);
    EXPECT_EQ(sRef, 8);
}

// Every polynomial branch against the numerical integrals of cp and cp / T.
TEST_F(IdealGasParts, PolynomialFormsMatchNumericalIntegrals)
{
    struct Case {
        std::array<float, 5> C;
        std::function<double(double)> cp; // the branch's formula, written out
    };
    // Water (Poling, Cp/R times R), sulfur dioxide (NIST Shomate), and a C0 = 0 block.
    const std::array<float, 5> water = {36.5423f, -0.0348048f, 1.16819e-4f, -1.30039e-7f, 5.25477e-11f};
    const std::array<float, 5> so2 = {21.43049f, 0.07435094f, -5.775217e-5f, 1.635534e-8f, 86731};
    const std::array<float, 5> noConstant = {0, 29.0f, 0.004f, -1e-6f, -1.5e5f};
    const Case cases[] = {
        {water, [&](double T) { return water[0] + T * (water[1] + T * (water[2] + T * (water[3] + T * water[4]))); }},
        {so2, [&](double T) { return so2[0] + T * (so2[1] + T * (so2[2] + T * so2[3])) + so2[4] / (T * T); }},
        {noConstant,
         [&](double T) { return noConstant[1] + noConstant[2] * T + noConstant[3] * T * T + noConstant[4] / (T * T); }},
    };
    RefP = 101.325f;
    for (const Case& c : cases) {
        CurSubstance.CpIdPoly.C = c.C;
        for (double T : {150.0, 900.0}) {
            const Parts r = At(T, RefP);
            ASSERT_FALSE(r.err);
            const double h = Integrate(c.cp, To, T);
            const double s = Integrate([&](double t) { return c.cp(t) / t; }, To, T);
            EXPECT_NEAR(r.h, h, 1e-9 * std::fabs(h)) << c.C[0] << " at " << T;
            EXPECT_NEAR(r.s, s, 1e-9 * std::fabs(s)) << c.C[0] << " at " << T;
            EXPECT_NEAR(r.cp, c.cp(T), 1e-5 * c.cp(T));
        }
    }
}

TEST_F(IdealGasParts, SinhCoshFormMatchesNumericalIntegrals)
{
    // Methane, DIPPR 107 (Perry 2-156) in kJ/(kmol K).
    const std::array<float, 5> C = {33.298f, 79.933f, 2086.9f, 41.602f, 991.96f};
    CurSubstance.CpIdSinh.C = C;
    CpIdForm = CpIdFormSinhCosh;
    RefP = 101.325f;
    auto cp = [&](double T) {
        const double x = C[2] / T, y = C[4] / T;
        return C[0] + C[1] * std::pow(x / std::sinh(x), 2) + C[3] * std::pow(y / std::cosh(y), 2);
    };
    for (double T : {120.0, 1000.0, 1500.0}) {
        const Parts r = At(T, RefP);
        ASSERT_FALSE(r.err);
        const double h = Integrate(cp, To, T);
        const double s = Integrate([&](double t) { return cp(t) / t; }, To, T);
        EXPECT_NEAR(r.h, h, 1e-8 * std::fabs(h)) << T;
        EXPECT_NEAR(r.s, s, 1e-8 * std::fabs(s)) << T;
        EXPECT_NEAR(r.cp, cp(T), 1e-6 * cp(T));
    }
}

TEST_F(IdealGasParts, Failures)
{
    CurSubstance.CpIdSinh.C = {33.298f, 79.933f, 2086.9f, 41.602f, 991.96f};
    CpIdForm = CpIdFormSinhCosh;
    Parts r = At(0.1, 100, 11, 12);
    EXPECT_TRUE(r.err);
    EXPECT_EQ(r.h, 11);
    EXPECT_EQ(r.s, 12);
    // Far below the form's range the hyperbolic functions overflow.
    r = At(2, 100, 11, 12);
    EXPECT_TRUE(r.err);
    EXPECT_EQ(r.h, 11);

    // The polynomial at T = 0 gives no number.
    CpIdForm = CpIdFormPolynomial;
    CurSubstance.CpIdPoly.C = {29.1f, 0, 0, 0, 0};
    r = At(0, 100, 11, 12);
    EXPECT_TRUE(r.err);
    EXPECT_EQ(r.s, 12);
    EXPECT_TRUE(std::isfinite(r.h));
    // The next good call reports success.
    EXPECT_FALSE(At(300, 100).err);
}

TEST_F(IdealGasParts, WithoutHeatCapacityFormTheReferenceConstantsAreAddedToTheCallersValues)
{
    CpIdForm = CpIdFormNone;
    CurSubstance.DHf = -74520;
    CurSubstance.S0 = 186.3f;
    struct Case {
        int refMode;
        double p;
        double h, s; // expected: caller's 11 and 12 plus RefH = 1000 and RefS = 10
    };
    // The reference values are not integrated into anything without a form: h and s are the
    // caller's values plus RefH and RefS, whatever the mode and the pressure.
    const Case cases[] = {{1, 101.325, 1011, 22}, {2, 500, 1011, 22}, {10, 20, 1011, 22}};
    for (const Case& c : cases) {
        RefMode = c.refMode;
        RefH = 1000;
        RefS = 10;
        const Parts r = At(400, c.p, 11, 12);
        EXPECT_FALSE(r.err) << c.refMode;
        EXPECT_EQ(r.h, c.h) << c.refMode;
        EXPECT_EQ(r.s, c.s) << c.refMode;
        EXPECT_EQ(r.cp, 0) << c.refMode;
    }
}

TEST_F(IdealGasParts, SinhCoshEnthalpyStandsWhenTheEntropyHasNoLogarithm)
{
    // A negative characteristic temperature C2 makes sinh(C2 / T) negative: the entropy has
    // no logarithm, but the enthalpy, an even function of C2, is the integral of cp.
    const std::array<float, 5> C = {33.298f, 79.933f, -2086.9f, 41.602f, 991.96f};
    CurSubstance.CpIdSinh.C = C;
    CpIdForm = CpIdFormSinhCosh;
    RefP = 101.325f;
    RefH = 1000;
    auto cp = [&](double T) {
        const double x = C[2] / T, y = C[4] / T;
        return C[0] + C[1] * std::pow(x / std::sinh(x), 2) + C[3] * std::pow(y / std::cosh(y), 2);
    };
    const Parts r = At(500, RefP, 11, 12);
    EXPECT_TRUE(r.err);
    const double h = Integrate(cp, To, 500); // without RefH: the procedure stops before it
    EXPECT_NEAR(r.h, h, 1e-8 * std::fabs(h));
    EXPECT_EQ(r.s, 12);
}

} // namespace
