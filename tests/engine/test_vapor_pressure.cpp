// Vapour-pressure equations: inversion, slopes, the correlated equations 6 to 8, failures
// and range warnings.
#include "RecordingUi.h"

#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/VaporPressure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Ln10 = 2.302585092994046;

// Propane as in the sample data (Poling and Landolt Antoine sets, DIPPR 101 as
// Frost-Kalkwarf, Poling's Wagner set; Perry's critical data and the CRC boiling point).
void LoadPropane()
{
    CurSubstance = SubstanceRecord{};
    CurSubstance.Tb = 231.04f;
    CurSubstance.Tc = 369.83;
    CurSubstance.Pc = 4248;
    CurSubstance.AntoineLo = {5.92828f, 803.997f, 247.04f, 169, 247};
    CurSubstance.AntoineHi = {5.92828f, 803.997f, 247.04f, 248, 270};
    CurSubstance.FrostKalkwarf = {22.6572494f, -1516.816907f, 273.15f, -6.0669f, 0, 0, 0,
                                  4.742061448e-06f, 2, 86, 369};
    CurSubstance.Wagner = {-6.76368f, 1.55481f, -1.5872f, 2.5f, -2.024f, 5, 0, 0, 369.85f, 4247, 86, 369};
    // August's line through (Tb, 101.325 kPa) and (Tc, pc), as the database reader derives it.
    const double B = CurSubstance.Tc * CurSubstance.Tb * std::log(CurSubstance.Pc / 101.325)
                     / (CurSubstance.Tb - CurSubstance.Tc);
    CurSubstance.August = {static_cast<float>(std::log(CurSubstance.Pc) - B / CurSubstance.Tc),
                           static_cast<float>(B)};
    for (int eq : {6, 7, 8})
        EstimateVaporPressureCoefficients(eq, static_cast<float>(CurSubstance.Tc),
                                          static_cast<float>(CurSubstance.Pc), CurSubstance.Tb);
}

class VaporPressure : public ::testing::Test {
protected:
    void SetUp() override { LoadPropane(); }
    void TearDown() override { CurSubstance = SubstanceRecord{}; }
    RecordingUi ui;
};

double Pressure(double T, int eq)
{
    bool err = true;
    const double p = CalcVaporPressure(T, eq, false, err);
    EXPECT_FALSE(err) << "equation " << eq << " at " << T << " K";
    return p;
}

TEST_F(VaporPressure, SaturationTemperatureInvertsEveryEquation)
{
    for (int eq = 1; eq <= 8; ++eq) {
        for (double T : {200.0, 240.0, 300.0, 350.0}) {
            const double p = Pressure(T, eq);
            EXPECT_NEAR(CalcSatTemperature(p, eq, false), T, 1e-6 * T) << "equation " << eq;
        }
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(VaporPressure, SlopeIsTheDerivativeOfLnPInOneOverT)
{
    for (int eq = 1; eq <= 8; ++eq) {
        for (double T : {220.0, 320.0}) {
            const double h = 1e-4 / T; // step in 1/T
            const double numeric = (std::log(Pressure(1 / (1 / T + h), eq)) - std::log(Pressure(1 / (1 / T - h), eq)))
                                   / (2 * h);
            bool err = true;
            const float slope = CalcVpSlope(T, eq, err);
            EXPECT_FALSE(err);
            EXPECT_LT(slope, 0);
            EXPECT_NEAR(slope, numeric, 2e-5 * std::fabs(numeric)) << "equation " << eq << " at " << T << " K";
        }
    }
}

TEST_F(VaporPressure, AugustSlopeIsTheLineThroughBoilingAndCriticalPoint)
{
    // ln(pc / 101.325) / (1/Tc - 1/Tb) by hand for propane: 3.7337... / (-0.0015236...) K
    const double byHand = std::log(4248 / 101.325) / (1 / 369.83 - 1 / 231.04f);
    bool err = true;
    EXPECT_NEAR(CalcVpSlope(150, 5, err), byHand, 1e-6 * std::fabs(byHand));
    EXPECT_FALSE(err);
    EXPECT_EQ(CalcVpSlope(150, 5, err), CalcVpSlope(350, 5, err));
}

TEST_F(VaporPressure, CorrelatedEquationsPassThroughBoilingAndCriticalPoint)
{
    for (int eq : {6, 7, 8}) {
        EXPECT_NEAR(Pressure(CurSubstance.Tb, eq), 101.325, 1e-5 * 101.325) << "equation " << eq;
        EXPECT_NEAR(Pressure(CurSubstance.Tc, eq), CurSubstance.Pc, 1e-5 * CurSubstance.Pc) << "equation " << eq;
    }
}

TEST_F(VaporPressure, CorrelatedConstantsFollowTheCubicEquations)
{
    const double Tc = CurSubstance.Tc, pc = CurSubstance.Pc;
    // E p / T^Fs is the attraction term a p / (R^2 T^Fs ln 10) at the critical point:
    // van der Waals a = 27 R^2 Tc^2 / (64 pc), Redlich-Kwong a = 0.42748 R^2 Tc^2.5 / pc.
    const FrostKalkwarfBlock& vdw = CurSubstance.FrostKalkwarfVdW;
    EXPECT_NEAR(vdw.E, 27.0 / 64 * Tc * Tc / pc / Ln10, 1e-5 * vdw.E);
    EXPECT_EQ(vdw.F, 2.0f);
    EXPECT_EQ(vdw.C, 0.0f);
    EXPECT_NEAR(vdw.D, 1.8 * vdw.B / Tc + 2.67, 1e-5);
    const FrostKalkwarfBlock& rk = CurSubstance.FrostKalkwarfRK;
    EXPECT_NEAR(rk.E, 0.42748 * std::pow(Tc, 2.5) / pc / Ln10, 1e-5 * rk.E);
    EXPECT_EQ(rk.F, 2.5f);
    // Thompson's C = 18 - 0.19 Tb in degrees Celsius, stored on the kelvin scale.
    EXPECT_NEAR(CurSubstance.AntoineThompson.C, 18 - 0.19 * 231.04 + 273.15, 1e-4);
}

TEST_F(VaporPressure, CorrelationNeedsBoilingAndCriticalTemperature)
{
    const SubstanceRecord before = CurSubstance;
    for (int eq : {6, 7, 8}) {
        EstimateVaporPressureCoefficients(eq, 369.83f, 4248, 0);
        EstimateVaporPressureCoefficients(eq, 0, 4248, 231.04f);
    }
    EXPECT_EQ(CurSubstance.FrostKalkwarfVdW.A, before.FrostKalkwarfVdW.A);
    EXPECT_EQ(CurSubstance.FrostKalkwarfRK.B, before.FrostKalkwarfRK.B);
    EXPECT_EQ(CurSubstance.AntoineThompson.C, before.AntoineThompson.C);
    EstimateVaporPressureCoefficients(3, 400, 5000, 300); // not a correlated equation
    EXPECT_EQ(CurSubstance.FrostKalkwarf.A, before.FrostKalkwarf.A);
}

TEST_F(VaporPressure, CorrelationThroughAnUndefinedLineIsRefused)
{
    struct Case {
        float Tc, pc, Tb;
    };
    // No critical pressure (log10 of 0 or of a negative number), or a boiling point at the
    // critical temperature (the line through both points has no slope).
    const Case cases[] = {{369.83f, 0, 231.04f}, {369.83f, -5, 231.04f}, {369.83f, 4248, 369.83f}};
    const SubstanceRecord before = CurSubstance;
    for (const Case& c : cases) {
        for (int eq : {6, 7, 8}) {
            EXPECT_FALSE(EstimateVaporPressureCoefficients(eq, c.Tc, c.pc, c.Tb))
                << "equation " << eq << " pc " << c.pc << " Tb " << c.Tb;
            for (const FrostKalkwarfBlock* b : {&CurSubstance.FrostKalkwarfVdW, &CurSubstance.FrostKalkwarfRK}) {
                const FrostKalkwarfBlock& old = b == &CurSubstance.FrostKalkwarfVdW ? before.FrostKalkwarfVdW
                                                                                     : before.FrostKalkwarfRK;
                EXPECT_EQ(b->A, old.A);
                EXPECT_EQ(b->B, old.B);
                EXPECT_EQ(b->D, old.D);
                EXPECT_EQ(b->E, old.E);
            }
            EXPECT_EQ(CurSubstance.AntoineThompson.A, before.AntoineThompson.A);
            EXPECT_EQ(CurSubstance.AntoineThompson.B, before.AntoineThompson.B);
            EXPECT_EQ(CurSubstance.AntoineThompson.C, before.AntoineThompson.C);
        }
    }
    for (int eq : {6, 7, 8})
        EXPECT_TRUE(EstimateVaporPressureCoefficients(eq, 369.83f, 4248, 231.04f));
    EXPECT_TRUE(ui.messages.empty()); // the callers that act for the user tell why
}

TEST_F(VaporPressure, ImplicitFrostKalkwarfSatisfiesItsEquation)
{
    // A database block with the implicit term: C and F stored 273.15 and 2 off.
    CurSubstance.FrostKalkwarf = CurSubstance.FrostKalkwarfVdW;
    CurSubstance.FrostKalkwarf.C += 273.15f;
    CurSubstance.FrostKalkwarf.F -= 2;
    const FrostKalkwarfBlock& b = CurSubstance.FrostKalkwarfVdW;
    for (double T : {200.0, 300.0}) {
        const double p = Pressure(T, 3);
        const double rhs = b.A + b.B / T + b.D * std::log10(T) + b.E * p / (T * T);
        EXPECT_NEAR(std::log10(p), rhs, 1e-6);
        EXPECT_NEAR(p, Pressure(T, 6), 1e-4 * p);
    }
}

TEST_F(VaporPressure, ExplicitFrostKalkwarfNeedsNoIteration)
{
    // E = 0: log10 p = A + B / (T + Cs) + D log10 T + G T + H T^I evaluated directly.
    const FrostKalkwarfBlock& b = CurSubstance.FrostKalkwarf;
    const double T = 250;
    const double byHand = std::pow(10.0, b.A + b.B / (T + (b.C - 273.15)) + b.D * std::log10(T)
                                             + b.H * std::pow(T, b.I));
    EXPECT_NEAR(Pressure(T, 3), byHand, 1e-12 * byHand);
}

TEST_F(VaporPressure, FailuresGiveZeroWithTheFlag)
{
    bool err = false;
    EXPECT_EQ(CalcVaporPressure(0, 1, true, err), 0);
    EXPECT_TRUE(err);
    EXPECT_EQ(CalcVaporPressure(300, 9, false, err), 0);
    EXPECT_TRUE(err);
    EXPECT_EQ(CalcVaporPressure(300, 0, false, err), 0);
    EXPECT_TRUE(err);
    // Wagner at and above Tc*.
    EXPECT_EQ(CalcVaporPressure(369.85, 4, false, err), 0);
    EXPECT_TRUE(err);
    EXPECT_EQ(CalcVpSlope(400, 4, err), 0);
    EXPECT_TRUE(err);
    // Pressure far below 1e-35 kPa.
    EXPECT_EQ(CalcVaporPressure(30, 1, false, err), 0);
    EXPECT_TRUE(err);
    // A later success clears the flag.
    EXPECT_GT(CalcVaporPressure(300, 1, false, err), 0);
    EXPECT_FALSE(err);
    err = true;
    CalcVpSlope(300, 9, err);
    EXPECT_FALSE(err);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(VaporPressure, FrostKalkwarfWithoutSolutionEnds)
{
    // log10 p = 3 + 0.5 p - log10 p has no root: the iteration must stop and fail.
    CurSubstance.FrostKalkwarfVdW = {3, 0, 0, 0, 0.5f * 90000, 2, 0, 0, 0, 0, 0};
    bool err = false;
    EXPECT_EQ(CalcVaporPressure(300, 6, false, err), 0);
    EXPECT_TRUE(err);
    EXPECT_EQ(CalcSatTemperature(1000, 6, false), 0);
    EXPECT_EQ(CalcVpSlope(300, 6, err), 0);
    EXPECT_TRUE(err);
}

TEST_F(VaporPressure, SaturationTemperatureFailures)
{
    // At pc the equation is inverted; above it there is no result.
    EXPECT_GT(CalcSatTemperature(CurSubstance.Pc, 1, false), 0);
    EXPECT_EQ(CalcSatTemperature(CurSubstance.Pc * (1 + 1e-9), 1, false), 0);
    EXPECT_EQ(CalcSatTemperature(0, 1, false), 0);
    EXPECT_EQ(CalcSatTemperature(-5, 4, false), 0);
    EXPECT_EQ(CalcSatTemperature(100, 9, false), 0);
    // Beyond Antoine's asymptote 10^A the other branch of the hyperbola gives a temperature
    // (log10 p = 86: t + C = 803.997 / (5.92828 - 86) = -10.04, T = 16.07 K) that does not
    // give p back.
    CurSubstance.Pc = 1e90;
    EXPECT_EQ(CalcSatTemperature(1e86, 1, false), 0);
    CurSubstance.Pc = 4248;
    // Wagner above its own critical pressure has no temperature below Tc*.
    CurSubstance.Wagner.pcStar = 1000;
    EXPECT_EQ(CalcSatTemperature(2000, 4, false), 0);
}

TEST_F(VaporPressure, WagnerStartsWithoutBoilingPoint)
{
    const double p = Pressure(300, 4);
    CurSubstance.Tb = 0;
    EXPECT_NEAR(CalcSatTemperature(p, 4, false), 300, 1e-6 * 300);
}

// ---- Range warnings ----

const char* const Title = "Warning concerning vapor pressure equation";

TEST_F(VaporPressure, PressureWarningBeyondTenKelvins)
{
    CurSubstance.AntoineLo.TLo = 180;
    CurSubstance.AntoineLo.THi = 240;
    struct Case {
        double T;
        const char* text; // nullptr: no warning
    };
    const Case cases[] = {
        {169.6, nullptr}, // -10.4 rounds to -10
        {169.5, nullptr}, // -10.5 rounds half to even: -10
        {169.4, " Temperature-11 K outside parameter validity\r\n(cf. Data/Parameters vapor pressure equ.)"},
        {250.4, nullptr},
        {250.5, nullptr},
        {251.5, " Temperature12 K outside parameter validity\r\n(cf. Data/Parameters vapor pressure equ.)"},
        // The general number format, not hundreds of digits.
        {1e300, " Temperature1E+300 K outside parameter validity\r\n(cf. Data/Parameters vapor pressure equ.)"},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        bool err = false;
        EXPECT_GT(CalcVaporPressure(c.T, 1, true, err), 0);
        if (c.text == nullptr) {
            EXPECT_TRUE(ui.messages.empty()) << c.T;
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u) << c.T;
        EXPECT_EQ(ui.messages[0].text, c.text);
        EXPECT_EQ(ui.messages[0].title, Title);
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
    }
    // Only when the caller asks.
    ui.messages.clear();
    bool err = false;
    CalcVaporPressure(100, 1, false, err);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(VaporPressure, WhichLimitsEachEquationTests)
{
    bool err = false;
    auto warns = [&](double T, int eq) {
        ui.messages.clear();
        CalcVaporPressure(T, eq, true, err);
        return !ui.messages.empty();
    };
    // Antoine with an upper limit of 0 warns above 10.5 K.
    CurSubstance.AntoineHi.TLo = 0;
    CurSubstance.AntoineHi.THi = 0;
    EXPECT_TRUE(warns(150, 2));
    // Frost-Kalkwarf and Wagner without limits never warn; with limits they do.
    CurSubstance.FrostKalkwarf.TLo = CurSubstance.FrostKalkwarf.THi = 0;
    EXPECT_FALSE(warns(50, 3));
    CurSubstance.FrostKalkwarf.TLo = 100;
    CurSubstance.FrostKalkwarf.THi = 300;
    EXPECT_TRUE(warns(50, 3));
    EXPECT_FALSE(warns(95, 3));
    EXPECT_TRUE(warns(311, 3));
    CurSubstance.Wagner.TLo = 0;
    EXPECT_FALSE(warns(50, 4));
    CurSubstance.Wagner.TLo = 100;
    EXPECT_TRUE(warns(85, 4));
    // August only below Tb; the correlated equations never.
    EXPECT_TRUE(warns(220, 5));
    EXPECT_FALSE(warns(221, 5));
    EXPECT_FALSE(warns(360, 5));
    for (int eq : {6, 7, 8})
        EXPECT_FALSE(warns(100, eq));
}

TEST_F(VaporPressure, SaturationTemperatureWarningBeyondFiveKelvins)
{
    CurSubstance.AntoineLo.TLo = 200;
    CurSubstance.AntoineLo.THi = 240;
    auto textAt = [&](double T) {
        const double p = Pressure(T, 1);
        ui.messages.clear();
        EXPECT_NEAR(CalcSatTemperature(p, 1, true), T, 1e-6 * T);
        return ui.messages.empty() ? std::string() : ui.messages[0].text;
    };
    EXPECT_EQ(textAt(194.6), "");
    EXPECT_EQ(textAt(194.4), "Temperature -6 K outside parameter validity\r\n(cf. Data/Parameters vapor pressure equ.)");
    EXPECT_EQ(textAt(245.4), "");
    EXPECT_EQ(textAt(245.6), "Temperature 6 K outside parameter validity\r\n(cf. Data/Parameters vapor pressure equ.)");
    EXPECT_EQ(ui.messages[0].title, Title);
    ui.messages.clear();
    CalcSatTemperature(Pressure(150, 1), 1, false);
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
