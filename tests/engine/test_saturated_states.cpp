// Saturated states: the caloric functions of both saturated phases, the completion of a
// saturation point with the seven enthalpy-of-vaporisation methods and their texts, and
// the points of inflection of a van der Waals isotherm.
#include "engine/CubicEos.h"
#include "engine/EosFlags.h"
#include "engine/SaturatedStates.h"
#include "engine/SaturationEos.h"
#include "engine/StateProperties.h"
#include "engine/StateTp.h"
#include "test_caloric_support.h"
#include "RecordingUi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace caloric_test;

namespace {

// The suffixes L and V are the liquid and vapour sides. The eH and eU values are referred to the
// ambient state, so they depend on AmbientT as well as on T.
struct SatFunctions {
    double hL = 0, hV = 0, uL = 0, uV = 0, sL = 0, sV = 0, gL = 0, gV = 0, aL = 0, aV = 0;
    double eHL = 0, eHV = 0, eUL = 0, eUV = 0, cpL = 0, cpV = 0, cvL = 0, cvV = 0;
    int err = 0;
};
// The outputs are all plain doubles passed by position. A swapped pair would still compile, so the
// order must follow CalcFunctionsSat exactly.
SatFunctions SaturatedAt(double T)
{
    SatFunctions f;
    CalcFunctionsSat(T, f.hL, f.hV, f.uL, f.uV, f.sL, f.sV, f.gL, f.gV, f.aL, f.aV, f.eHL, f.eHV, f.eUL, f.eUV,
                     f.cpL, f.cpV, f.cvL, f.cvV, f.err);
    return f;
}

// Names as the model-name tables hold them (35-character fields).
const std::string PengRobinsonName = "CEOS Peng / Robinson               ";
const std::string AugustName = "August (correlated)                ";

// T and p equal to 0 mean missing and are to be completed. The other odd starting values, such as
// -99 and "(before)", reveal whether the call wrote to a field at all.
struct Saturation {
    double T = 0, p = 0, zV = -1, zL = -1, area1 = 0, area2 = 0;
    int devK = -99, nRoots = -1, err = 0;
    std::string methodText = "(before)", phaseText = "(before)";
    int32_t dhv = 0;
};
// Pass 0 for the value to be found. By default there is no vapour-pressure equation and no range
// warning, so a test has to ask for either explicitly.
Saturation Complete(int method, double T, double p, int vpEqNo = 0, bool warn = false)
{
    Saturation s;
    s.T = T;
    s.p = p;
    s.dhv = SaturationState(method, s.T, s.p, vpEqNo, warn, s.zV, s.zL, s.devK, s.nRoots, s.area1, s.area2,
                            s.methodText, s.phaseText, s.err, PengRobinsonName, AugustName);
    return s;
}

// August's line through the normal boiling point and the critical point.
constexpr float Tb = 231.04f;
// August's equation is ln p = A + B / T. Subtracting it at the two points gives B = ln(pc /
// 101.325) / (1/Tc - 1/Tb), which is negative because Tc lies above Tb.
double AugustSlope()
{
    return std::log(pc / 101.325) / (1 / Tc - 1 / double(Tb));
}

class SaturatedStates : public ::testing::Test {
protected:
    void SetUp() override
    {
        SelectPropane(6);
        CurSubstance.Tb = Tb;
        const double B = AugustSlope();
        // A follows from requiring ln p = ln pc at Tc. Both coefficients are stored as float, so
        // tests recompute pressures from the stored values and not from the slope.
        CurSubstance.August = {static_cast<float>(std::log(pc) - B / Tc), static_cast<float>(B)};
        // Row 0 is a placeholder, and real rows count from 1. With CurDataRow at 0 there is no
        // data point to fall back on.
        ExpData.assign(1, ExpDataRec{});
        ExpDataCount = 0;
        CurDataRow = 0;
    }
    void TearDown() override
    {
        ExpData.clear();
        ExpDataCount = 0;
        CurDataRow = 0;
    }
    void AddDataRow(double T, double p)
    {
        ExpDataRec row;
        row.T = T;
        row.P = p;
        ExpData.push_back(row);
        // The count leaves out the placeholder: after the first added row the vector holds two
        // entries, the count is 1 and row 1 is current.
        ExpDataCount = static_cast<int>(ExpData.size()) - 1;
        CurDataRow = ExpDataCount;
    }
    RecordingUi ui;
};

} // namespace

TEST_F(SaturatedStates, BothPhasesAtASubcriticalTemperature)
{
    for (double Tr : {0.6, 0.8, 0.95}) {
        SCOPED_TRACE(Tr);
        const double T = Tr * Tc;
        const SatFunctions f = SaturatedAt(T);
        ASSERT_EQ(f.err, 0);
        // equal Gibbs energies, the enthalpy of vaporisation of the equation
        EXPECT_NEAR(f.gL, f.gV, 1e-4 * R * T);
        // Equal Gibbs energies g = h - T s mean that the enthalpy step equals T times the entropy
        // step. The tolerance scales with R T because the saturation pressure is found by
        // iteration.
        EXPECT_NEAR(f.hV - f.hL, T * (f.sV - f.sL), 1e-4 * R * T);
        Saturation s = Complete(DhvMethodCode::CubicEos, T, 0);
        // The completed value is rounded to a whole number, so it may differ from the unrounded
        // difference by up to one half.
        EXPECT_LE(std::fabs(s.dhv - (f.hV - f.hL)), 0.5);
        EXPECT_GT(f.cpL, f.cvL);
        EXPECT_GT(f.cpV, f.cvV);
        // no liquid at the ambient state: both phases are referred to the ambient vapour
        EXPECT_NEAR(f.eHL - f.eHV, (f.hL - f.hV) - AmbientT * (f.sL - f.sV), 1e-8);
    }
}

TEST_F(SaturatedStates, CriticalTemperatureGivesOnePhaseAndAboveItAnError)
{
    const SatFunctions f = SaturatedAt(Tc);
    ASSERT_EQ(f.err, 0);
    // At Tc both phases are one state. The comparison is exact, so two separately iterated and
    // merely close results would not pass.
    EXPECT_EQ(f.hL, f.hV);
    EXPECT_EQ(f.sL, f.sV);
    EXPECT_EQ(f.cpL, f.cpV);
    EXPECT_EQ(f.eUL, f.eUV);
    EXPECT_EQ(SaturatedAt(Tc + 1).err, FlagTrue);
}

TEST_F(SaturatedStates, MethodsAndTheirTexts)
{
    WatsonExponent = 0.38f;
    // The reference is 15000 at 250 K. Watson at 300 K gives 15000 * ((369.83 - 300) / (369.83 -
    // 250))^0.38 = 15000 * 0.8145 = 12217.
    CurSubstance.WatsonRef = {15000, 250};
    // The exponent is a polynomial in Tr = 300 / Tc = 0.811: 0.78237 - 0.77319 Tr + 0.39246 Tr^2 =
    // 0.4134. Then 29209 * (1 - Tr)^0.4134 gives 14663. The last two entries are the validity
    // range in K.
    CurSubstance.Dhv = {29209, 0, 0.78237f, -0.77319f, 0.39246f, 0, static_cast<float>(Tc), 100, 360};
    // by hand from the correlations at T = 300 K, p = 1000 kPa
    struct Case { int method; const char* text; int32_t dhv; };
    for (const Case c : {Case{1, "delta(LV)h = Fu(T) (using database equation)", 14663},
                         Case{2, "Chen correlation", 14831},
                         Case{3, "Carruth/Kobayashi correlation", 14465},
                         Case{4, "WATSON correlation, n = .38", 12217}}) {
        SCOPED_TRACE(c.method);
        const Saturation s = Complete(c.method, 300, 1000);
        EXPECT_EQ(s.err, 0);
        EXPECT_EQ(s.methodText, c.text);
        // Temperature and pressure are both given, so nothing is completed and the phase text
        // stays untouched.
        EXPECT_EQ(s.phaseText, "(before)");
        EXPECT_EQ(s.dhv, c.dhv);
    }
    // Method 0 selects no correlation: the result is 0 without an error and without a method text.
    const Saturation none = Complete(0, 300, 1000);
    EXPECT_EQ(none.dhv, 0);
    EXPECT_EQ(none.methodText, "(before)");
}

TEST_F(SaturatedStates, ClapeyronWithTheDatabaseLiquidDensity)
{
    CurSubstance.RhoL = {500, -1.2f, 300, 0, 0, 0, 0, 0, 0, 0};   // straight line through 500 kg/m^3 at 300 K
    const double T = 290;
    // The pressure is missing and equation 5 is August, so p must come from the line set up by the
    // fixture.
    const Saturation s = Complete(DhvMethodCode::ClapeyronDatabaseRhoL, T, 0, 5);
    ASSERT_EQ(s.err, 0);
    EXPECT_EQ(s.phaseText, "p = p(LV) using vapor pressure equation:");
    EXPECT_EQ(s.methodText, "present vapor pressure equation ");
    const double p = std::exp(CurSubstance.August.A + CurSubstance.August.B / T);
    EXPECT_NEAR(s.p, p, 1e-9 * p);
    const double rhoL = 500 - 1.2 * (T - 300);
    // The liquid factor is p v / (R T) with v = M / rhoL, where the density is 500 - 1.2 * (290 -
    // 300) = 512 kg/m^3.
    EXPECT_NEAR(s.zL, M * p / (R * T * rhoL), 1e-6 * s.zL);
    EXPECT_GT(s.zV, 0.8);
    EXPECT_LT(s.zV, 1);
    // Clapeyron with compressibility factors reads dh = -R (zV - zL) d(ln p)/d(1/T), and for
    // August that derivative is simply B. As B is negative the result is positive. The tolerance
    // of 1 covers the rounding to an integer.
    EXPECT_NEAR(s.dhv, -R * double(CurSubstance.August.B) * (s.zV - s.zL), 1);
}

TEST_F(SaturatedStates, MissingPressureOrTemperatureByTheEquationOfState)
{
    const double T = 300;
    const Saturation byT = Complete(DhvMethodCode::CubicEos, T, 0);
    ASSERT_EQ(byT.err, 0);
    EXPECT_EQ(byT.phaseText, "p = p(LV) using cubic EOS");
    EXPECT_EQ(byT.methodText, PengRobinsonName);
    double balance = 0, area1 = 0, area2 = 0;
    int err = 0;
    // Exact equality holds only if the completion uses the same solver with the same input, with
    // no rounding of the pressure on the way.
    EXPECT_EQ(byT.p, CalcPsatEos(T, balance, area1, area2, err));
    EXPECT_EQ(byT.nRoots, 3);

    // The pressure just found goes back in with the temperature missing. The recovered temperature
    // may be off by 0.01 K, so the two rounded enthalpies are allowed to differ by 2.
    const Saturation byP = Complete(DhvMethodCode::CubicEos, 0, byT.p);
    ASSERT_EQ(byP.err, 0);
    EXPECT_EQ(byP.phaseText, "T = T(LV) from cubic  EOS");
    EXPECT_NEAR(byP.T, T, 0.01);
    EXPECT_NEAR(byP.dhv, byT.dhv, 2);

    // Above pc no saturation temperature exists. The failure has to show in the flag, the text and
    // a zero result together.
    const Saturation failed = Complete(DhvMethodCode::CubicEos, 0, pc + 100);
    EXPECT_EQ(failed.err, FlagTrue);
    EXPECT_EQ(failed.phaseText, "T(LV) using EOS: Error True");
    EXPECT_EQ(failed.dhv, 0);

    SelectPropane(15);   // virial form: no saturation by the equation
    const Saturation virial = Complete(DhvMethodCode::CubicEos, T, 0);
    EXPECT_EQ(virial.err, FlagTrue);
    EXPECT_EQ(virial.phaseText, "p(LV) by EOS: Error True");
}

TEST_F(SaturatedStates, MissingValuesFromTheVapourPressureEquationOrTheDataRow)
{
    // Chen does not fall back on the equation of state for a missing pressure. With no equation
    // and no data row the call must fail.
    Saturation s = Complete(DhvMethodCode::Chen, 300, 0, 0);
    EXPECT_EQ(s.err, FlagTrue);
    EXPECT_EQ(s.phaseText, "No p available");
    EXPECT_EQ(s.dhv, 0);

    // The row's temperature of 0 counts as missing, which the later call without an equation
    // relies on.
    AddDataRow(0, 999);
    s = Complete(DhvMethodCode::Chen, 300, 0, 0);
    EXPECT_EQ(s.err, 0);
    EXPECT_EQ(s.phaseText, "p(LV) = p from act. data point");
    EXPECT_EQ(s.p, 999);

    s = Complete(DhvMethodCode::CarruthKobayashi, 0, 1000, 5);
    EXPECT_EQ(s.err, 0);
    EXPECT_EQ(s.phaseText, "T = T(LV) from vapor pressure equation:August (correlated)");
    // August solved for temperature: T = B / (ln p - A).
    const double T = CurSubstance.August.B / (std::log(1000.0) - CurSubstance.August.A);
    EXPECT_NEAR(s.T, T, 1e-3);

    s = Complete(DhvMethodCode::CarruthKobayashi, 0, 1000, 0);
    EXPECT_EQ(s.err, FlagTrue);
    EXPECT_EQ(s.phaseText, "no T available");

    ExpData[CurDataRow].T = 280;
    s = Complete(DhvMethodCode::CarruthKobayashi, 0, 1000, 0);
    EXPECT_EQ(s.err, 0);
    EXPECT_EQ(s.phaseText, "(T(LV) from present data point)");
    EXPECT_EQ(s.T, 280);

    // 400 K is above Tc, so a temperature taken from the data row is checked before it is used.
    ExpData[CurDataRow].T = 400;
    s = Complete(DhvMethodCode::CarruthKobayashi, 0, 1000, 0);
    EXPECT_EQ(s.err, FlagTrue);
    EXPECT_EQ(s.phaseText, "T > T(cr)!");
}

TEST_F(SaturatedStates, AboveTheCriticalTemperatureNothingIsComputed)
{
    const Saturation s = Complete(DhvMethodCode::Chen, Tc + 1, 1000);
    EXPECT_EQ(s.err, FlagTrue);
    EXPECT_EQ(s.dhv, 0);
    // A temperature passed in above Tc is refused before any text is written, unlike one found in
    // the data row, which leaves a message.
    EXPECT_EQ(s.phaseText, "(before)");
    EXPECT_EQ(s.methodText, "(before)");
}

TEST_F(SaturatedStates, DatabaseEquationRangeAndItsWarning)
{
    // The same coefficients with a narrower range, 200..360 K, so that temperatures just below it
    // can be tried.
    CurSubstance.Dhv = {29209, 0, 0.78237f, -0.77319f, 0.39246f, 0, static_cast<float>(Tc), 200, 360};
    EXPECT_EQ(Complete(1, 250, 1000, 0, true).devK, 0);
    Saturation s = Complete(1, 197, 1000, 0, true);
    // The deviation counts kelvins outside the range: 200 - 197 = 3. That is small enough for no
    // message even with warnings on.
    EXPECT_EQ(s.devK, 3);
    EXPECT_TRUE(ui.messages.empty());
    s = Complete(1, 194, 1000, 0, false);
    // 200 - 194 = 6 is large enough for the warning, but the caller has switched it off. The
    // deviation is still reported.
    EXPECT_EQ(s.devK, 6);
    EXPECT_TRUE(ui.messages.empty());
    s = Complete(1, 194, 1000, 0, true);
    // A count of exactly one also confirms that the calls before this one added nothing.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Temperature 6 K outside parameter validity\r\n(cf. Data/Parameters delta(LV)h = Fu(T))");
    EXPECT_EQ(ui.messages[0].title, "Warning concerning equation delta(LV)h = Fu(T)");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_GT(s.dhv, 0);   // the result stays as computed
    EXPECT_EQ(Complete(1, 366.5, 1000).devK, 6);   // 6.5 K above: half to even
}

TEST_F(SaturatedStates, ResultIsRoundedHalfToEven)
{
    WatsonExponent = 0.38f;
    // At the reference temperature Watson's factor is 1, so the reference value itself reaches the
    // rounding. 1000.5 goes to the even 1000 and 1001.5 to the even 1002, and float holds both
    // halves exactly.
    CurSubstance.WatsonRef = {1000.5f, 250};
    EXPECT_EQ(Complete(DhvMethodCode::Watson, 250, 1000).dhv, 1000);
    CurSubstance.WatsonRef = {1001.5f, 250};
    EXPECT_EQ(Complete(DhvMethodCode::Watson, 250, 1000).dhv, 1002);

    CurSubstance.WatsonRef = {15000, 400};   // reference above Tc: no number, an error rather than a value
    // The ratio (369.83 - 250) / (369.83 - 400) is about -3.97, and a negative base has no real
    // power of 0.38.
    const Saturation s = Complete(DhvMethodCode::Watson, 250, 1000);
    EXPECT_EQ(s.err, FlagTrue);
    EXPECT_EQ(s.dhv, 0);
}

namespace {

// Root of f on [lo, hi] by bisection.
template <class F>
double Bisect(F f, double lo, double hi)
{
    // The function must change sign between lo and hi. Each pass keeps the half with the sign
    // change, and 200 halvings exhaust the precision of a double, so no stopping test is needed.
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (f(lo) * f(mid) <= 0 ? hi : lo) = mid;
    }
    return 0.5 * (lo + hi);
}

} // namespace

TEST_F(SaturatedStates, InflectionPointsOfAVanDerWaalsIsotherm)
{
    SelectPropane(2);
    const double T = 0.8 * Tc;
    // This fills the globals EosA and EosB for the temperature and has to run before they are
    // read.
    CalcEosParamsT(T);
    const double a = EosA, b = EosB, vc = 3 * b;
    // d2p/dv2 = 0: R T v^4 = 3 a (v - b)^3; dp/dv = 0: R T v^3 = 2 a (v - b)^2
    const auto inflection = [&](double v) { return R * T * std::pow(v, 4) - 3 * a * std::pow(v - b, 3); };
    const auto extremum = [&](double v) { return R * T * std::pow(v, 3) - 2 * a * std::pow(v - b, 2); };
    // vc separates the two roots. There the function equals 81 R b^4 (T - Tc), negative below Tc,
    // while it is positive near b and at 20 b, so each bracket holds a sign change.
    const double v1 = Bisect(inflection, 1.01 * b, vc), v2 = Bisect(inflection, vc, 20 * b);
    // This is the volume of the pressure maximum on the vapour side. One inflection must lie below
    // it and the other above.
    const double vMax = Bisect(extremum, vc, 20 * b);

    // The results are in slots 1 and 2; slot 0 is not read.
    InflectionArray vInfl{}, pInfl{}, d2Infl{};
    int err = 0;
    FindIsothermInflection(T, PhaseRowVapour, vInfl, pInfl, d2Infl, err);
    ASSERT_EQ(err, 0);
    EXPECT_NEAR(vInfl[1], v1, 1e-9 * v1);
    EXPECT_NEAR(vInfl[2], v2, 1e-9 * v2);
    EXPECT_LT(vInfl[1], vMax);
    EXPECT_GT(vInfl[2], vMax);
    int pErr = 0;
    EXPECT_DOUBLE_EQ(pInfl[1], CalcPressureEos(T, vInfl[1], pErr));
    EXPECT_DOUBLE_EQ(pInfl[2], CalcPressureEos(T, vInfl[2], pErr));
    EXPECT_LT(std::fabs(d2Infl[1]), 1e-3);
    EXPECT_LT(std::fabs(d2Infl[2]), 1e-3);
}

TEST_F(SaturatedStates, IsothermWithoutInflectionIsAnError)
{
    SelectPropane(0);   // the ideal gas: d2p/dv2 > 0 everywhere
    CalcVirialB(0, 300);
    InflectionArray vInfl{}, pInfl{}, d2Infl{};
    // A marker value. On failure slot 1 is expected to be 0, while slot 2 must keep what the
    // caller put there.
    vInfl[2] = 5;
    int err = 0;
    FindIsothermInflection(300, PhaseRowVapour, vInfl, pInfl, d2Infl, err);
    EXPECT_EQ(err, FlagTrue);
    EXPECT_EQ(vInfl[1], 0);
    EXPECT_EQ(vInfl[2], 5);
}
