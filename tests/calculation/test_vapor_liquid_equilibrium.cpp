// Vapour-liquid equilibria (types 4 and 5) and the enthalpy of vaporisation (types 6 and 7)
// of CalcBatch. Reference values from tests/tools/saturation_reference.py (40-digit mpmath,
// output in saturation_reference.txt).
#include "test_saturation_fixture.h"

#include "engine/EosFlags.h"

#include <cmath>

namespace {

using batch_test::NumberAfter;
using batch_test::Outputs;
using batch_test::SaturationTest;

using batch_test::VdwPsat;
using batch_test::VdwRhoL;
using batch_test::VdwRhoV;
using batch_test::VdwT;
// With Tc = 150.69 K the factor gives the value per kmol; the tests below allow 1 to 2 kJ/kmol
// around it.
constexpr double VdwDhv = 2266.46549259;      // kJ/kmol = 1.80895606 R Tc

class EquilibriumTest : public SaturationTest {};

TEST_F(EquilibriumTest, GlobalAtTemperatureAgainstMaxwellSolution)
{
    // A zero in the row stands for a value that is not given: type 4 gets the temperature and has
    // to find the pressure itself.
    batch_test::SetInputRow(VdwT, 0);
    const Outputs o = Run(4);
    EXPECT_TRUE(o.computed);
    EXPECT_NEAR(o.p, VdwPsat, 0.1);
    EXPECT_EQ(o.hasL, FlagTrue);
    EXPECT_EQ(o.hasV, FlagTrue);
    const ResultRow& r = ResultRows[0];
    EXPECT_EQ(r.Phase, "V+L");
    EXPECT_NEAR(r.PCalc, VdwPsat, 0.1);
    EXPECT_NEAR(r.RhoLCalc, VdwRhoL, 0.05);
    EXPECT_NEAR(r.RhoVCalc, VdwRhoV, 0.05);
    EXPECT_NEAR(r.DhvCalc, VdwDhv, 1);
    EXPECT_NEAR(StateValues[29], r.DhvCalc, 1e-9);
    // Slot 30 is the entropy of vaporisation, the enthalpy in slot 29 divided by the saturation
    // temperature.
    EXPECT_DOUBLE_EQ(StateValues[30], StateValues[29] / VdwT);
    EXPECT_EQ(CalcOutView.par1.caption(), "T = 135.621 K");
    // Searching backwards from position 0 can match at the start alone, so this is a test for a
    // prefix.
    EXPECT_EQ(CalcOutView.co1.caption().rfind("p(LV) from CEOS van der Waals", 0), 0u);
    EXPECT_EQ(CalcOutView.txtco2.text, " p(LV) = 3146.353 kPa");
    EXPECT_TRUE(ReportHas(std::string(12, ' ') + "using cubic EOS:\r\nDensity"));
    // Below the critical temperature the cubic has three real roots at saturation: liquid, vapour
    // and an unphysical one between them.
    EXPECT_EQ(CeosDiagnosis.nRoots, 3);
    EXPECT_TRUE(CalcOutView.cmdCEOSDiagnose.enabled);
}

TEST_F(EquilibriumTest, GlobalAtPressureFindsTheTemperature)
{
    batch_test::SetInputRow(0, VdwPsat);
    const Outputs o = Run(5);
    EXPECT_TRUE(o.computed);
    EXPECT_EQ(o.p, VdwPsat); // the given pressure stays
    EXPECT_EQ(CalcOutView.co1.caption(), "T(LV) using cubic EOSCEOS van der Waals");
    // The tolerance of 0.002 K is for the search over temperature; the given pressure above is
    // compared exactly because it must pass through unchanged.
    EXPECT_NEAR(NumberAfter(CalcOutView.txtco2.text, " T(LV) = "), VdwT, 0.002);
    EXPECT_EQ(CalcOutView.txtco2.text.rfind(" T(LV) = 135.62", 0), 0u);
    EXPECT_NEAR(ResultRows[0].TCalc, VdwT, 0.002);
    // The row takes the value that was calculated, here the temperature; the pressure was input
    // and its column stays 0.
    EXPECT_EQ(ResultRows[0].PCalc, 0);
    EXPECT_NEAR(ResultRows[0].RhoLCalc, VdwRhoL, 0.1);
    EXPECT_NEAR(ResultRows[0].DhvCalc, VdwDhv, 2);
    EXPECT_NEAR(StateValues[0], VdwT, 0.002);
}

TEST_F(EquilibriumTest, CriticalValueIsAcceptedAboveIsRejected)
{
    struct Case {
        int type;
        double T, p;
        const char* caption;
        bool computed;
    };
    // Types 4 and 5 accept the critical value itself and reject what lies above it. Types 6 and 7
    // reject equality too, since the enthalpy of vaporisation vanishes at the critical point.
    const Case cases[] = {
        {4, 150.69, 0, "T = 150.690 K", true},
        {4, 150.7, 0, "T = 150.700 K > T(cr) !!!", false},
        {5, 0, 4863, "p = 4863.000 kPa", true},
        {5, 0, 4864, "p = 4864.000 kPa > p(cr) !!!", false},
        {6, 150.69, 0, "T = 150.690 K >= T(cr) !!!", false},
        {7, 0, 4863, "p = 4863.000 kPa >= p(cr) !!!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // A fresh view for each case, so that the dark red of a rejected input cannot carry over
        // into the next one.
        CalcOutView = ResultView{};
        batch_test::SetInputRow(c.T, c.p);
        const Outputs o = Run(c.type);
        EXPECT_EQ(CalcOutView.par1.caption(), c.caption);
        EXPECT_EQ(CalcOutView.par1.colour == Colours::DarkRed, !c.computed);
        if (!c.computed) {
            EXPECT_EQ(ResultRows[0].Phase, "   ");
        }
    }
}

TEST_F(EquilibriumTest, PartialWithoutEquationTakesTheRowPressure)
{
    GlobalCalculation = false;
    // The row gives both values. Without a vapour-pressure equation the 12.3 kPa are taken over as
    // p(LV) and not calculated.
    batch_test::SetInputRow(VdwT, 12.3);
    const Outputs o = Run(4);
    EXPECT_TRUE(o.computed);
    EXPECT_EQ(CalcOutView.co1.caption(), "No vapor pressure equation available");
    EXPECT_EQ(CalcOutView.txtco2.text, " p(LV)(from data set) = 12.3 kPa");
    EXPECT_EQ(o.p, 12.3);
    // The result row stores float, hence 12.3f, whereas the output argument above is a double.
    EXPECT_EQ(ResultRows[0].PCalc, 12.3f);
    EXPECT_EQ(ResultRows[0].RhoLCalc, 0); // no reference point: no densities
    EXPECT_EQ(ResultRows[0].DhvCalc, 0);
    EXPECT_FALSE(ReportHas("Density"));

    // With a pressure of 0 in the row there is no source left, and the phase is blanked.
    batch_test::SetInputRow(VdwT, 0);
    Run(4);
    EXPECT_EQ(CalcOutView.txtco2.text, " no p(LV) available from data set");
    EXPECT_EQ(CalcOutView.txtco2.colour, Colours::DarkRed);
    EXPECT_EQ(ResultRows[0].Phase, "   ");
}

TEST_F(EquilibriumTest, PartialWithReferencePointGivesBothDensities)
{
    GlobalCalculation = false;
    RefPointValid = true;
    RefPoint = {120, 1213, 1100, 50}; // T, p, rho(L), rho(V)
    batch_test::SetInputRow(VdwT, 2800);
    Run(4);
    EXPECT_TRUE(ReportHas(std::string(12, ' ') + "BENSON's method:\r\nDensity"));
    // Below the equation's own p(LV) the single root is the vapour.
    const float rhoV = ResultRows[0].RhoVCalc;
    EXPECT_GT(rhoV, 0);
    // The row pressure of 2800 kPa is below the 3146.353 kPa at which the equation itself
    // saturates, so its vapour must be thinner than the saturated vapour.
    EXPECT_LT(rhoV, VdwRhoV);
    // Rectilinear diameter through (Tc, rhoc) and the reference point.
    const double slope = ((1100.0 + 50) / 2 - 535.6) / (120 - 150.69);
    // The diameter is the mean of both densities. Its slope is (575 - 535.6) / (120 - 150.69) =
    // -1.2838, which gives about 554.9 at 135.621 K; twice that, less the vapour density, is the
    // liquid density.
    EXPECT_NEAR(ResultRows[0].RhoLCalc, 2 * (535.6 + slope * (VdwT - 150.69)) - rhoV, 0.05);
}

TEST_F(EquilibriumTest, MissingLiquidDensityIsSaidNotShown)
{
    GlobalCalculation = false;
    PartialRhoLSource = false; // the database equation, which this substance lacks
    RefPointValid = true;
    RefPoint = {120, 1213, 1100, 50};
    for (int type : {4, 5}) {
        SCOPED_TRACE(type);
        batch_test::SetInputRow(VdwT, 2800);
        Run(type);
        EXPECT_TRUE(ReportHas(" (no liquid density available)\r\n"));
        // Without the liquid density the vapour value is withheld as well: the whole density block
        // is left out, for both types.
        EXPECT_FALSE(ReportHas("Density"));
        EXPECT_EQ(ResultRows[0].RhoLCalc, 0);
    }
}

TEST_F(EquilibriumTest, VaporPressureEquationOnlyWritesItsRules)
{
    GlobalConcept = false;
    VpEqNo = 5; // August: ln p = A + B / T through Tb and the critical point
    const double Tb = CurSubstance.Tb, Tc = CurSubstance.Tc, pc = CurSubstance.Pc;
    // Subtracting ln p = A + B / T at the two points gives ln(pc / 101.325) = B (1 / Tc - 1 / Tb),
    // solved here for B. It is negative because Tb is below Tc. A follows from the stored B, so
    // the curve still meets the critical point after the rounding to float.
    CurSubstance.August.B = static_cast<float>(Tc * Tb * std::log(pc / 101.325) / (Tb - Tc));
    CurSubstance.August.A = static_cast<float>(std::log(pc) - CurSubstance.August.B / Tc);
    batch_test::SetInputRow(VdwT, 0);
    Outputs o = Run(4);
    const std::string note = std::string(10, ' ') +
                             "(Calculation of density is not possible using a vapor pressure equation!)\r\n";
    // The rules around the note are 74 dashes long for type 4 and 75 for type 5, so the two
    // reports are checked separately.
    EXPECT_TRUE(ReportHas(std::string(74, '-') + "\r\n" + note + std::string(74, '-') + "\r\n"));
    EXPECT_EQ(CalcOutView.Liste.colour, Colours::DarkRed);
    EXPECT_NEAR(o.p, std::exp(CurSubstance.August.A + CurSubstance.August.B / VdwT), 0.01);
    EXPECT_FALSE(CalcOutView.cmdCEOSDiagnose.enabled);

    // The pressure just found goes back in as input, and type 5 has to return the temperature of
    // the first run.
    batch_test::SetInputRow(0, o.p);
    Run(5);
    EXPECT_TRUE(ReportHas(std::string(75, '-') + "\r\n" + note + std::string(75, '-') + "\r\n"));
    EXPECT_EQ(CalcOutView.txtco2.text, "T(LV) = 135.62 K");
    EXPECT_EQ(ResultRows[0].DhvCalc, 0);
    EXPECT_EQ(StateValues[29], 0);
}

// ---- types 6 and 7 ----

class EnthalpyTest : public SaturationTest {
protected:
    // The database equation reduced to delta(LV)h = A (beta = 0), valid 50 to 190 K.
    void SetDatabaseEnthalpy(float A)
    {
        // Clearing the block first leaves the other coefficients at zero, so that the equation
        // gives A at every temperature in its range and the expected values can be read off
        // directly.
        CurSubstance.Dhv = DhvBlock{};
        CurSubstance.Dhv.A = A;
        CurSubstance.Dhv.TcStar = 200;
        CurSubstance.Dhv.TLo = 50;
        CurSubstance.Dhv.THi = 190;
    }
};

TEST_F(EnthalpyTest, CubicMethodAtTemperature)
{
    DhvMethod = 7;
    batch_test::SetInputRow(VdwT, 0);
    const Outputs o = Run(6);
    EXPECT_TRUE(o.computed);
    // The calculated 2266.465 is rounded before it is stored, and the report and the entropy use
    // the rounded value.
    EXPECT_EQ(ResultRows[0].DhvCalc, 2266.0f); // whole kJ/kmol
    EXPECT_TRUE(ReportHas(std::string(20, ' ') + "delta(LV)h/(kJ/kmol) = 2266.0\r\n\r\n"));
    EXPECT_TRUE(ReportHas("Enthalpy of vaporization from CEOS van der Waals"));
    EXPECT_TRUE(ReportHas(std::string(70, '-') + "\r\n"));
    EXPECT_TRUE(ReportHas("(entropy of vaporiz. delta(LV)s = delta(LV)h / T:\r\ndelta(LV)s/(kJ/(kmol K)) =  16.7083"));
    EXPECT_EQ(CalcOutView.co1.caption(), "p = p(LV) using cubic EOS");
    EXPECT_EQ(CalcOutView.txtco2.text, " p(LV) = 3146.353 kPa");
    EXPECT_EQ(o.hasL, 0); // the phase flags stay False: percent keeps its value
    EXPECT_EQ(o.percent, 50);
    EXPECT_TRUE(ReportHas("Paramet. of the generalized cub. EOS")); // method 7 only
    // 2266.0 / 135.621 = 16.7083, as in the report; the unrounded enthalpy would give 16.7118.
    EXPECT_DOUBLE_EQ(StateValues[30], 2266.0 / VdwT);

    batch_test::SetInputRow(0, VdwPsat);
    Run(7);
    EXPECT_EQ(CalcOutView.co1.caption(), "T = T(LV) from cubic  EOS");
    EXPECT_NEAR(NumberAfter(CalcOutView.txtco2.text, " T(LV) = "), VdwT, 0.002);
}

TEST_F(EnthalpyTest, EnthalpyTextAndEnergyUnits)
{
    DhvMethod = 1;
    EnergyUnit = 3; // kJ/kg
    CurSubstance.M = 100;
    struct Case {
        float A;
        const char* line;
    };
    // The pair lies on both sides of a change of format: 99999 / 100 is written with two decimals
    // as 999.99, 100000 / 100 with one as 1000.0.
    const Case cases[] = {{99999, "delta(LV)h/(kJ/kg) = 999.99\r\n"}, {100000, "delta(LV)h/(kJ/kg) = 1000.0\r\n"}};
    for (const Case& c : cases) {
        SetDatabaseEnthalpy(c.A);
        batch_test::SetInputRow(100, 0);
        Run(6);
        EXPECT_TRUE(ReportHas(c.line)) << Report();
        // The result row stays in kJ/kmol whatever unit is chosen; the state values and the report
        // follow the unit, so they are divided by M = 100.
        EXPECT_EQ(ResultRows[0].DhvCalc, c.A);                 // kJ/kmol
        EXPECT_NEAR(StateValues[29], c.A / 100.0, 1e-9);      // r / M
        EXPECT_TRUE(ReportHas("delta(LV)s/(kJ/(kg K)) = "));
        EXPECT_FALSE(ReportHas("(cf. function from database")); // method 1 compares with nothing
        EXPECT_FALSE(ReportHas("Paramet. of the generalized cub. EOS"));
    }
}

TEST_F(EnthalpyTest, DatabaseComparisonInsideItsRange)
{
    DhvMethod = 3; // Carruth/Kobayashi
    CurSubstance.Omega = 0;
    SetDatabaseEnthalpy(6000);
    batch_test::SetInputRow(100, 0);
    Run(6);
    // This correlation is evaluated without a saturation pressure, so both p(LV) fields stay
    // empty.
    EXPECT_EQ(CalcOutView.co1.caption(), "");
    EXPECT_EQ(CalcOutView.txtco2.text, "");
    EXPECT_TRUE(ReportHas("Enthalpy of vaporization from Carruth/Kobayashi correlation\r\n"));
    EXPECT_TRUE(ReportHas(" \r\n(cf. function from database: delta(LV)h/(kJ/kmol) = 6000.0\r\n"));

    // The correlation still runs at 40 K, but the database equation is valid from 50 K and must
    // not be quoted as a comparison.
    batch_test::SetInputRow(40, 0); // 10 K below the range
    Run(6);
    EXPECT_FALSE(ReportHas("(cf. function from database"));
}

TEST_F(EnthalpyTest, FailedSaturationStateIsReported)
{
    DhvMethod = 2; // Chen needs p(LV): no equation, no pressure in the row
    batch_test::SetInputRow(100, 0);
    const Outputs o = Run(6);
    // The failure has to show everywhere at once: in the return value, as a message in dark red,
    // as a blank phase and as a zero enthalpy.
    EXPECT_FALSE(o.computed);
    EXPECT_TRUE(ReportHas("Message from Sub CalcBatch, No p available\r\n")) << Report();
    EXPECT_EQ(CalcOutView.Liste.colour, Colours::DarkRed);
    EXPECT_EQ(ResultRows[0].Phase, "   ");
    EXPECT_EQ(StateValues[29], 0);
}

} // namespace

namespace {

// The equation of state only picks the vapour root in the PARTIAL calculation: when it has
// no saturation state, the saturation value of the vapour-pressure side still stands.
TEST_F(EquilibriumTest, PartialKeepsTheSaturationValueWhenTheEosHasNone)
{
    GlobalCalculation = false;
    RefPointValid = true;
    RefPoint = {120, 1213, 1100, 50};
    ClearEosConstants(); // a cubic without constants has no two-phase region
    batch_test::SetInputRow(VdwT, 2800);
    Outputs o = Run(4);
    // The row pressure has to reach the output argument, the result row and the state values,
    // although the equation of state finds nothing. Just the densities are dropped, despite the
    // valid reference point.
    EXPECT_EQ(o.p, 2800);
    EXPECT_EQ(ResultRows[0].PCalc, 2800);
    EXPECT_EQ(StateValues[1], 2800);
    EXPECT_FALSE(ReportHas("Density"));

    // The same row again, now for type 5: its temperature is taken over as T(LV). The text rounds
    // it to 135.62, the stored values keep it in full.
    o = Run(5);
    EXPECT_EQ(CalcOutView.txtco2.text, " T(LV) (from data set) = 135.62 K");
    EXPECT_EQ(ResultRows[0].TCalc, static_cast<float>(VdwT));
    EXPECT_EQ(StateValues[0], VdwT);
}

} // namespace
