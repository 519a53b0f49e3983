// Tank contents (types 9 and 10) and the tank split CalcTwoPhasePartial. Reference values
// from tests/tools/saturation_reference.py (output in saturation_reference.txt).
#include "calculation/TankPhaseSplit.h"
#include "test_saturation_fixture.h"

#include "engine/EosFlags.h"

#include <cmath>
#include <limits>

namespace {

using batch_test::NumberAfter;
using batch_test::Outputs;
using batch_test::SaturationTest;
using batch_test::SelectIdealGas;

using batch_test::VdwPsat;
using batch_test::VdwT;
// Level of the liquid, as its share of the tank volume in percent.
constexpr double VdwTankLevel = 46.6297612779; // V 1 m^3, m 413.473 kg
// Vapour mass fraction of the same tank: about 93.95 of its 413.473 kg.
constexpr double VdwEta = 0.22721922115;
// V 1, m 100, rhoL 500, rhoV 10
constexpr double SplitEta = 0.0816326530612;
// From 500 (1 - Vv) + 10 Vv = 100 follows Vv = 400 / 490. At 10 kg/m^3 that is 8.163 kg of vapour
// out of 100 kg, the SplitEta above.
constexpr double SplitVv = 0.816326530612;
// Liquid share of the volume in percent, 100 (1 - SplitVv).
constexpr double SplitLevel = 18.3673469388;

// The liquid and vapour values of a tank table line: the liquid value after the label, the
// vapour value from column 55.
struct Columns {
    double liquid = 0, vapour = 0;
};
// Reads the first line that contains the label. Columns are counted from the start of the label,
// not of the line, and the label must be shorter than 55 characters or the width of the liquid
// column would wrap around.
Columns TableLine(const std::string& report, const std::string& label)
{
    const auto at = report.find(label);
    EXPECT_NE(at, std::string::npos) << label;
    // EXPECT does not leave the function, and substr() would throw for npos, so a missing label
    // returns zeros here.
    if (at == std::string::npos)
        return {};
    const std::string line = report.substr(at, report.find("\r\n", at) - at);
    // A line this short has no vapour column, which is reported as 0.
    if (line.size() <= 55)
        return {Val(line.substr(label.size())), 0};
    // The liquid part is cut off at column 55 so that Val() cannot read on into the vapour value.
    return {Val(line.substr(label.size(), 55 - label.size())), Val(line.substr(55))};
}

// The labels must match the report blank for blank, up to the gap after the equals sign, since the
// number is read from where the label ends.
const std::string VolumeLine = "Volume                   V/m^3  =  ";
const std::string MassLine = "Mass                      m/kg  =  ";
const std::string AmountLine = "Amount of substance      n/kmol =  ";

// Volumes, masses and amounts of the two columns add up to V, m and m / M.
void ExpectTableAddsUp(const std::string& report, double V, double m, double M)
{
    const Columns volume = TableLine(report, VolumeLine);
    const Columns mass = TableLine(report, MassLine);
    const Columns amount = TableLine(report, AmountLine);
    // Volume and mass are allowed a relative error for the rounding of the printed values: 3e-6 is
    // about 0.002 kg in a tank of 700 kg. The amount has a fixed limit in kmol.
    EXPECT_NEAR(volume.liquid + volume.vapour, V, 3e-6 * V);
    EXPECT_NEAR(mass.liquid + mass.vapour, m, 3e-6 * m);
    EXPECT_NEAR(amount.liquid + amount.vapour, m / M, 2e-4);
}

class TankTest : public SaturationTest {
protected:
    // Row 0 is cleared to zeros along with it, so a computed state has to come from the tank
    // values.
    void SetTank(float V, float m, float T)
    {
        TankVolume = V;
        TankMass = m;
        TankTemperature = T;
        batch_test::SetInputRow(0, 0);
    }

    // August's line through Tb and the critical point as vapour-pressure equation 5.
    void SelectAugust()
    {
        VpEqNo = 5;
        const double Tb = CurSubstance.Tb, Tc = CurSubstance.Tc, pc = CurSubstance.Pc;
        // With ln p = A + B / T through (Tb, 101.325 kPa) and (Tc, pc), subtracting the two
        // equations leaves ln(pc / 101.325) = B (Tb - Tc) / (Tc Tb). B is negative because Tb lies
        // below Tc.
        CurSubstance.August.B = static_cast<float>(Tc * Tb * std::log(pc / 101.325) / (Tb - Tc));
        // Uses B as already rounded to float, so that the stored pair still meets the critical
        // point.
        CurSubstance.August.A = static_cast<float>(std::log(pc) - CurSubstance.August.B / Tc);
    }
};

TEST_F(TankTest, GlobalTankSplitsByTheEquationOfState)
{
    SetTank(1, 413.473f, static_cast<float>(VdwT));
    const Outputs o = Run(9);
    EXPECT_TRUE(o.computed);
    EXPECT_NEAR(o.p, VdwPsat, 0.1);
    EXPECT_NEAR(o.percent, VdwTankLevel, 0.05);
    EXPECT_EQ(o.hasL, FlagTrue);
    EXPECT_EQ(o.hasV, FlagTrue);
    EXPECT_EQ(ResultRows[0].Phase, "V+L");
    // The 23 blanks belong to the tank's own line and are part of what is searched for.
    EXPECT_NEAR(NumberAfter(Report(), std::string(23, ' ') + "Vapor fraction eta(V) = "), VdwEta, 1e-5);
    // Only the tank's own line, not the one of types 1 and 2 as well.
    EXPECT_EQ(Report().find("Vapor fraction"), Report().rfind("Vapor fraction"));
    EXPECT_EQ(CalcOutView.txtco2.text.rfind("Vapor pressure p(LV)/kPa = ", 0), 0u);
    // Row 0 holds temperature 0, so this value was taken over from the tank.
    EXPECT_EQ(StateValues[0], static_cast<float>(VdwT));
    EXPECT_EQ(o.status, "");
}

// Every kind of contents of a GLOBAL tank (1 m^3, van der Waals argon): one phase fills the
// tank with its whole mass; the columns add up to the tank's volume, mass and amount.
TEST_F(TankTest, GlobalTankTableHoldsTheWholeContents)
{
    struct Case {
        const char* what;
        // Level and eta of the two-phase tank give densities of about 685 kg/m^3 for the liquid
        // and 176 for the vapour at VdwT. In 1 m^3, 700 kg lies above both, 100 kg below both and
        // 413.473 kg between them. Above the critical temperature all contents count as vapour.
        float m, T;
        double eta, level; // vapour mass fraction, liquid share of the volume in %
    } cases[] = {
        {"liquid only", 700, static_cast<float>(VdwT), 0, 100},
        {"vapour only", 100, static_cast<float>(VdwT), 1, 0},
        {"two phases", 413.473f, static_cast<float>(VdwT), VdwEta, VdwTankLevel},
        {"supercritical", 100, 400.69f, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SetTank(1, k.m, k.T);
        const Outputs o = Run(9);
        EXPECT_TRUE(o.computed);
        EXPECT_NEAR(o.percent, k.level, 1e-3);
        EXPECT_NEAR(NumberAfter(Report(), "Vapor fraction eta(V) = "), k.eta, 1e-6);
        EXPECT_NEAR(NumberAfter(Report(), "volume fraction V-phase phi(V),% = "), 100 - k.level, 1e-3);
        ExpectTableAddsUp(Report(), 1, k.m, 39.948);
        const Columns mass = TableLine(Report(), MassLine);
        // An exact comparison is fine here, as k.level is the literal from the table and not a
        // computed value.
        if (k.level == 100) {
            EXPECT_NEAR(mass.liquid, k.m, 1e-4);
        }
        if (k.level == 0) {
            EXPECT_NEAR(mass.vapour, k.m, 1e-4);
        }
    }
}

TEST_F(TankTest, IdealGasTankHoldsOnlyVapour)
{
    SelectIdealGas();
    // A volume other than 1 m^3, so that a mix-up of volume and specific values would show.
    SetTank(2, 10, 300);
    const Outputs o = Run(9);
    EXPECT_TRUE(o.computed);
    EXPECT_EQ(o.percent, 0);
    EXPECT_NEAR(NumberAfter(Report(), "Vapor fraction eta(V) = "), 1, 1e-9);
    const Columns volume = TableLine(Report(), VolumeLine);
    const Columns mass = TableLine(Report(), MassLine);
    EXPECT_NEAR(volume.vapour, 2, 1e-6);
    EXPECT_NEAR(mass.vapour, 10, 1e-5);
    EXPECT_EQ(mass.liquid, 0);
}

// Tank values that are no finite number stop with the run-time error's box, as the row
// readers do; values that are not positive count as no input, like an empty tank.
TEST_F(TankTest, TankValuesMustBeFinitePositiveNumbers)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        // Infinity and NaN lead to different error texts. The negative values come in pairs
        // because a check of their quotient would miss them: -100 kg in -1 m^3 still gives a
        // density of 100.
        float V, m, T;
        const char* error; // text of the WARNING box, or none
    } cases[] = {
        {1, 100, inf, "Overflow"},
        {1, inf, 120, "Overflow"},
        {inf, 100, 120, "Overflow"},
        {1, 100, nan, "Invalid procedure call or argument"},
        {nan, 100, 120, "Invalid procedure call or argument"},
        {-1, -100, 120, nullptr},
        {1, -100, -120, nullptr},
        {-1, 100, -120, nullptr},
    };
    for (int type : {9, 10}) {
        // Type 9 is the GLOBAL tank and type 10 the PARTIAL one, so the flag has to follow the
        // type.
        GlobalCalculation = type == 9;
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", V " << k.V << ", m " << k.m << ", T " << k.T);
            ui.messages.clear();
            SetTank(k.V, k.m, k.T);
            CalcOutView.Liste.text = "before";
            // A result left from before. It must survive, as the run stops before it writes one.
            ResultRows[0].Phase = "V+L";
            const Outputs o = Run(type);
            EXPECT_FALSE(o.computed);
            EXPECT_EQ(o.status, "");
            // 50 is the start value in Outputs, so the level was not touched either.
            EXPECT_EQ(o.percent, 50);
            EXPECT_EQ(ResultRows[0].Phase, "V+L");
            if (k.error == nullptr) {
                EXPECT_TRUE(ui.messages.empty());
            } else {
                ASSERT_EQ(ui.messages.size(), 1u);
                EXPECT_EQ(ui.messages[0].title, "WARNING");
                EXPECT_EQ(ui.messages[0].text, std::string("call from sub CalcBatch\r\n") + k.error);
            }
        }
    }
}

TEST_F(TankTest, CompressedLiquidTankIsFull)
{
    // 700 kg in 1 m^3 is denser than the saturated liquid at this temperature, about 685 kg/m^3,
    // so no vapour space is left.
    SetTank(1, 700, static_cast<float>(VdwT));
    const Outputs o = Run(9);
    EXPECT_EQ(ResultRows[0].Phase, " L ");
    EXPECT_EQ(o.percent, 100);
}

TEST_F(TankTest, SplitWithGivenDensities)
{
    // The split is called directly here and not through Run(), so the test sets the tank globals
    // itself.
    TankVolume = 1;
    TankMass = 100;
    double x = SplitEta, vL = 0, vV = 0, rhoV = 10, rhoL = 500, p = 0;
    int hasL = 0, hasV = 0;
    float level = 0;
    std::string report, status;
    // 0.39948 is the molar volume of the whole contents, 39.948 / 100. The vapour fraction x and
    // both densities go in as known values; the molar volumes, the level and the report come out.
    CalcTwoPhasePartial(VdwT, 100, 0.39948, x, vL, vV, hasL, hasV, rhoV, rhoL, p, level, report, status);
    EXPECT_NEAR(level, SplitLevel, 1e-4);
    // Molar volume is molar mass over density, for the liquid as for the vapour on the next line.
    EXPECT_NEAR(vL, 39.948 / 500, 1e-6);
    EXPECT_NEAR(vV, 39.948 / 10, 1e-5);
    EXPECT_NEAR(NumberAfter(report, "volume fraction V-phase phi(V),% = "), 100 * SplitVv, 1e-4);
    EXPECT_TRUE(report.starts_with(std::string(23, ' ') + "Vapor fraction eta(V) = 0.08163265\r\n"));
    ExpectTableAddsUp(report, 1, 100, 39.948);
    // The liquid keeps what the vapour leaves: 100 - 8.163265 kg.
    EXPECT_TRUE(report.find("Mass                      m/kg  =  91.836735") != std::string::npos);
    EXPECT_EQ(status, "");
}

TEST_F(TankTest, PartialAtCriticalTemperatureIsRefused)
{
    GlobalCalculation = false;
    // Exactly the critical temperature: the limit itself is already refused, since the method asks
    // for T < T(cr).
    SetTank(1, 100, 150.69f);
    const Outputs o = Run(10);
    EXPECT_FALSE(o.computed);
    EXPECT_EQ(o.status, "EXIT");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(ui.messages[0].text,
              "\"PARTIAL Calculation\" - to use only for phase equilibria, i.e. T < T(cr)\r\n(T(cr)/K = 150.69)");
    EXPECT_EQ(Report(), "");
}

TEST_F(TankTest, EmptyTankReturnsSilently)
{
    for (int type : {9, 10}) {
        // Volume and temperature are given, but a mass of 0 counts as no input: no box, no new
        // phase, and the level keeps its start value of 50.
        SetTank(1, 0, 120);
        CalcOutView.Liste.text = "before";
        ResultRows[0].Phase = "V+L";
        const Outputs o = Run(type);
        EXPECT_FALSE(o.computed);
        EXPECT_EQ(o.percent, 50);
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(ResultRows[0].Phase, "V+L");
    }
}

TEST_F(TankTest, PartialTankWithDatabaseLiquidDensity)
{
    GlobalCalculation = false;
    PartialRhoLSource = false;
    SelectAugust();
    // Clears the whole block first, so that A alone sets the density and it stays 1200 at every
    // temperature in the range.
    CurSubstance.RhoL = RhoLBlock{};
    CurSubstance.RhoL.A = 1200; // constant liquid density, valid 50 to 150 K
    CurSubstance.RhoL.TLo = 50;
    CurSubstance.RhoL.THi = 150;
    SetTank(1, 400, 120);
    const Outputs o = Run(10);
    // Worked out from the stored float coefficients, the same ones the calculation uses.
    const double pAugust = std::exp(CurSubstance.August.A + CurSubstance.August.B / 120);
    EXPECT_NEAR(o.p, pAugust, 1e-3 * pAugust);
    // 400 kg in 1 m^3 is far lighter than the liquid at 1200 kg/m^3, so both phases must be
    // present.
    EXPECT_GT(o.percent, 0);
    EXPECT_LT(o.percent, 100);
    EXPECT_EQ(ResultRows[0].Phase, "V+L");
    EXPECT_NEAR(ResultRows[0].RhoLCalc, 1200, 1e-3);
    EXPECT_EQ(o.status, "");

    // 1300 kg cannot fit into 1 m^3 at 1200 kg/m^3. The run reports this by its status and sets
    // the level to 100.
    SetTank(1, 1300, 120); // denser than the liquid
    const Outputs full = Run(10);
    EXPECT_EQ(full.status, "ERROR2");
    EXPECT_EQ(full.percent, 100);
}

TEST_F(TankTest, PartialTankWithoutLiquidDensityIsRefused)
{
    GlobalCalculation = false;
    PartialRhoLSource = false; // no liquid-density block
    SelectAugust();
    SetTank(1, 400, 120);
    const Outputs o = Run(10);
    // ERROR2 stands for an overfull tank. A missing density must not be reported as one.
    EXPECT_NE(o.status, "ERROR2");
    bool refused = false;
    // Other boxes may appear as well, so all are searched, but text, title and icon must match in
    // one and the same box.
    for (const auto& m : ui.messages)
        refused |= m.text == "no liquid density available for the PARTIAL method" &&
                   m.title == "Execution not possible" && m.icon == MsgIcon::Critical;
    EXPECT_TRUE(refused);
    // The refusal must come before any tank result is written to the report.
    EXPECT_FALSE(ReportHas("Vapor fraction eta(V)"));
}

} // namespace
