// CalcBatch end to end: the given values of row 0, the engine, and what the call publishes
// in StateValues, ResultRows, CeosDiagnosis and the result window's model. Reference values
// from tests/tools/batch_reference.py (40-digit mpmath; output in batch_reference.txt).
#include "calculation/CalcBatch.h"
#include "test_batch_support.h"

#include "RecordingUi.h"
#include "engine/EosConstants.h"
#include "engine/EosFlags.h"
#include "engine/NumberFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using batch_test::SelectIdealGas;
using batch_test::SelectVanDerWaals;
using batch_test::SetConstantCp;

// ---- reference values (batch_reference.txt) ----
using batch_test::VdwPsat;
using batch_test::VdwRhoL;
using batch_test::VdwRhoV;
// Mass fraction of vapour by the lever rule on specific volumes: (1/413.473 - 1/685.236) /
// (1/176.033 - 1/685.236) = 0.2272.
constexpr double VdwEta = 0.22721922115;        // at rho = 413.473 kg/m^3
// cp - R = 29.1 - 8.31451.
constexpr double IdealCv = 20.78549;            // kJ/(kmol K), cp 29.1
// The square root of (cp/cv) R T / M, with cp/cv = 29.1 / 20.78549 and M as 0.0280134 kg/mol.
constexpr double IdealSound300 = 353.071292189; // m/s, M 28.0134
// cp times 100 K, since the enthalpy of an ideal gas does not depend on pressure.
constexpr double IdealDeltaH = 2910.0;          // h(400 K) - h(300 K), kJ/kmol
// -R ln(200 / 100), as the temperature is the same in both states.
constexpr double IdealDeltaS = -5.76317916424;  // s(300 K, 200 kPa) - s(300 K, 100 kPa)

// Receives the by-reference results of CalcBatch. percent starts at 50 because the call sets 0 for
// vapour and 100 for liquid but leaves it alone for two phases or a missing temperature, so an
// untouched value can be told apart.
struct Outputs {
    double p = 0;
    float percent = 50;
    int hasL = 0, hasV = 0, nRoots = 0;
    std::string status;
    bool computed = false;
};

// Sets what the tests share except the equation and the input row, which a test chooses before it
// calls Run. SelectVanDerWaals derives its constants from the critical data, so the substance has
// to be set before the equation.
class CalcBatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The two names the reports quote, in their fixed 35-character fields.
        EosNames[0] = "Idealgas EOS" + std::string(23, ' ');
        EosNames[2] = "CEOS van der Waals" + std::string(17, ' ');
        batch_test::ResetWorkingState();
        batch_test::SetArgon();
        RefMode = 1;
        // h and s are counted from 0 at this state, so the ideal gas at 300 K and 100 kPa must
        // report an enthalpy of 0.
        RefT = 300;
        RefP = 100;
        RefH = RefS = 0;
        AmbientT = 298.15;
        AmbientP = 101.325;
    }




    Outputs Run(int calcType, bool suppressReport = false)
    {
        Outputs o;
        // The global StateValues is handed in as the result array, so the next Run overwrites it;
        // a test that compares two states copies the values in between.
        o.computed = CalcBatch(calcType, 0, suppressReport, false, o.p, o.percent, o.hasL, o.hasV, o.nRoots,
                               StateValues, o.status);
        return o;
    }

    const std::string& Report() const { return CalcOutView.Liste.text; }

    RecordingUi ui;
};

// The number after `label` in the report.
double NumberAfter(const std::string& report, const std::string& label)
{
    const auto at = report.find(label);
    // A non-fatal check, since googletest allows fatal ones only in functions returning void; the
    // fallback 0 then lets the caller go on.
    EXPECT_NE(at, std::string::npos) << label;
    return at == std::string::npos ? 0 : Val(report.substr(at + label.size()));
}

TEST_F(CalcBatchTest, IdealGasPressureFromTemperatureAndDensity)
{
    CurSubstance.M = 39.948f;
    SelectIdealGas();
    batch_test::SetInputRow(300, 0, 0, 1.6f);
    // Type 1 finds p from T and density: 1.6 * 8.31451 * 300 / 39.948 = 99.904 kPa.
    const Outputs o = Run(1);
    EXPECT_TRUE(o.computed);
    EXPECT_EQ(CalcOutView.txtco2.text, " p = 99.904 kPa"); // 99.9039951938 kPa
    EXPECT_EQ(ResultRows[0].Phase, " V ");
    EXPECT_EQ(o.percent, 0);
    EXPECT_EQ(Report(), "\r\nVirial coeffizient:Idealgas EOS):  B = 0 m^3/kmol");
    EXPECT_EQ(CalcOutView.par1.caption(), "T = 300.000 K");
    EXPECT_EQ(CalcOutView.par2.caption(), "rho = 1.6 kg/m^3");
    EXPECT_NEAR(StateValues[1], 99.9039951938, 1e-4); // M and rho in single precision
    // SelectIdealGas switches virial mode on, which rules the diagnosis out.
    EXPECT_FALSE(CalcOutView.cmdCEOSDiagnose.enabled);
}

TEST_F(CalcBatchTest, VanDerWaalsTwoPhaseStateAgainstMaxwellSolution)
{
    SelectVanDerWaals();
    SetConstantCp(20.786f);
    const double T = 0.9 * CurSubstance.Tc;
    // This density lies between the saturated 176.03 and 685.24 kg/m^3, so at 0.9 Tc the state
    // splits into both phases and p is the saturation pressure.
    batch_test::SetInputRow(T, 0, 0, 413.473f);
    const Outputs o = Run(1);
    EXPECT_TRUE(o.computed);
    EXPECT_NEAR(o.p, VdwPsat, 0.1);
    EXPECT_EQ(o.hasL, FlagTrue);
    EXPECT_EQ(o.hasV, FlagTrue);
    EXPECT_EQ(o.percent, 50); // two phases keep the caller's value
    EXPECT_EQ(ResultRows[0].Phase, "V+L");
    EXPECT_NEAR(ResultRows[0].RhoLCalc, VdwRhoL, 0.05);
    EXPECT_NEAR(ResultRows[0].RhoVCalc, VdwRhoV, 0.05);
    EXPECT_NEAR(NumberAfter(Report(), "Vapor fraction eta(V) = "), VdwEta, 1e-5);
    EXPECT_NEAR(NumberAfter(Report(), "Density rho       = "), 413.473, 0.05);
    EXPECT_NE(Report().find("molar global functions  z = y(V) z(V) + (1 - y(V)) z(L)\r\n"), std::string::npos);
    // rfind from position 0 can match only at the start, so this tests how the text begins.
    EXPECT_EQ(CalcOutView.txtco2.text.rfind("Vapor pressure p(LV)/kPa = ", 0), 0u);
    EXPECT_NE(Report().find("Paramet. of the generalized cub. EOS (CEOS van der Waals):"), std::string::npos);
    EXPECT_TRUE(Report().ends_with("\r\n  D = 0")); // the D line closes the report, no CR-LF
    EXPECT_EQ(CeosDiagnosis.nRoots, 3);
    EXPECT_TRUE(CeosDiagnosis.hasL && CeosDiagnosis.hasV);
    EXPECT_TRUE(CalcOutView.cmdCEOSDiagnose.enabled);
    EXPECT_EQ(CalcOutView.cmdCEOSDiagnose.background, (RgbColour{192, 255, 192}));
}

TEST_F(CalcBatchTest, CompressedLiquidFromTheLiquidDensityOfTheRow)
{
    SelectVanDerWaals();
    const double T = 0.9 * CurSubstance.Tc;
    batch_test::SetInputRow(T, 0, 700, 1); // type 2 takes rho(L), not the row's density
    const Outputs o = Run(2);
    EXPECT_TRUE(o.computed);
    EXPECT_EQ(ResultRows[0].Phase, " L ");
    EXPECT_EQ(o.percent, 100);
    // 700 kg/m^3 is denser than the saturated liquid at 685.24, so the pressure must exceed
    // saturation. The row's other density of 1 would give a thin gas at about 28 kPa.
    EXPECT_GT(o.p, VdwPsat);
    EXPECT_EQ(CalcOutView.co1.caption().rfind("compare with vapor pressure from CEOS: CEOS van der Waalsp(LV )= 3146.3", 0),
              0u);
    EXPECT_EQ(CalcOutView.txtco2.text.rfind(" System pressure p/kPa = ", 0), 0u);
    EXPECT_NE(Report().find("Density          rho/ (kg/m^3)  =  700 "), std::string::npos);
}

TEST_F(CalcBatchTest, StatesWithoutPressure)
{
    struct Case {
        const char* name;
        bool virial;
        float rho;
        const char* line;
        const char* status;
        const char* txtco2;
    };
    const Case cases[] = {
        // Manual virial B = 1 m^3/kmol: v = 39.948 / 50 is below it.
        {"virial volume below B", true, 50, ", no p-solution (v < b)", "", " p = "},
        // Van der Waals b = 0.0322 m^3/kmol: v = 39.948 / 1500 is below it.
        {"liquid at the covolume", false, 1500, " (v <= b)", "ERROR1", ""},
    };
    for (const Case& c : cases) {
        if (c.virial) {
            SelectIdealGas();
            // SelectIdealGas clears the constants, so B has to be set after it.
            EosNo = 10;
            EosConst[EosPos::B0] = 1;
        } else {
            SelectVanDerWaals();
        }
        batch_test::SetInputRow(120, 0, 0, c.rho);
        // Stands for a phase from an earlier calculation, which the failed one has to blank.
        ResultRows[0].Phase = " V ";
        Outputs o;
        o.status = "";
        o.computed = CalcBatch(1, 0, false, false, o.p, o.percent, o.hasL, o.hasV, o.nRoots, StateValues, o.status);
        EXPECT_FALSE(o.computed) << c.name;
        // The model is not reset between the cases, so the exact match also shows that each call
        // begins with an empty report.
        EXPECT_EQ(Report(), std::string(25, ' ') + "Message from Sub CalcBatch" + c.line + "\r\n") << c.name;
        EXPECT_EQ(CalcOutView.Liste.colour, Colours::DarkRed) << c.name;
        EXPECT_EQ(o.status, c.status) << c.name;
        EXPECT_EQ(ResultRows[0].Phase, "   ") << c.name;
        // The first case leaves the bare label; the second must also remove that label from the
        // model.
        EXPECT_EQ(CalcOutView.txtco2.text, c.txtco2) << c.name;
    }
}

TEST_F(CalcBatchTest, CriticalPointLines)
{
    SelectVanDerWaals();
    // Near the critical point, not on it: 0.01 K and 0.01 kPa away from 150.69 K and 4863 kPa
    // still count as critical. The density reported is the equation's own, 39.948 / 0.09661578 =
    // 413.5, and not the 535.6 of the substance.
    batch_test::SetInputRow(150.7, 4863.01);
    Run(3);
    EXPECT_EQ(Report().rfind("Critical point!\r\n T(cr) = 150.69 K\r\n p(cr) = 4863.00 kPa\r\nrho(cr) = 413.5 kg/m^3\r\n"
                             "  v(cr) =  .09661578 m^3/kmol\r\n",
                             0),
              0u);
}

TEST_F(CalcBatchTest, TwoPhaseFunctionsFollowTheUnitSystems)
{
    SelectVanDerWaals();
    SetConstantCp(20.786f);
    EnergyUnit = 2;
    // The energy factor takes this temperature and not that of the state: 1 / (8.31451 * 150) =
    // 8.018e-4, where 135.621 K would give 8.868e-4.
    IsoT = 150;
    VolumeUnit = 1;
    batch_test::SetInputRow(0.9 * CurSubstance.Tc, 0, 0, 413.473f);
    Run(1);
    EXPECT_NEAR(EnergyFactor, 8.01811130983e-4, 1e-12);
    EXPECT_NE(Report().find("Volume  v         = "), std::string::npos);
    EXPECT_NE(Report().find("  m^3/kg\r\n"), std::string::npos);
    EXPECT_NE(Report().find("  1             \r\n"), std::string::npos); // energies divided by R T
    EXPECT_NE(Report().find("  1/K\r\n"), std::string::npos);            // entropies
    EXPECT_EQ(Report().find("kJ/kg"), std::string::npos);
}

TEST_F(CalcBatchTest, IdealGasThermodynamicFunctions)
{
    CurSubstance.M = 28.0134f;
    SelectIdealGas();
    SetConstantCp(29.1f);
    batch_test::SetInputRow(300, 100);
    const Outputs o = Run(8);
    EXPECT_TRUE(o.computed);
    EXPECT_NEAR(StateValues[18], IdealCv, 1e-4);
    EXPECT_NEAR(StateValues[40], IdealSound300, 0.01);
    // The molar volume is 8.31451 * 300 / 100 = 24.9435 m^3/kmol, so the difference is about
    // 2494.35 kJ/kmol.
    EXPECT_NEAR(StateValues[10] - StateValues[13], 100 * StateValues[9], 1e-6); // h - u = p v
    EXPECT_EQ(StateValues[19], 0);                                             // no liquid
    EXPECT_EQ(ResultRows[0].Phase, " V ");
    EXPECT_NE(Report().find("Enthalpy         h/ (kJ/kmol)   = " + std::string(20, ' ') + " 0\r\n"), std::string::npos);
    EXPECT_NE(Report().find("Heat capacity    cV/(kJ/kmol/K) =" + std::string(20, ' ') + " 20.78549\r\n"),
              std::string::npos);
    EXPECT_NEAR(ResultRows[0].FuncH, StateValues[10], 1e-3);

    const double h300 = StateValues[10];
    const double s100 = StateValues[11];
    ExpData[0].T = 400;
    Run(8);
    EXPECT_NEAR(StateValues[10] - h300, IdealDeltaH, 1e-3);
    // Back to 300 K, so that only the pressure differs from the first state.
    ExpData[0].T = 300;
    ExpData[0].P = 200;
    Run(8);
    EXPECT_NEAR(StateValues[11] - s100, IdealDeltaS, 1e-5);
}

TEST_F(CalcBatchTest, ClosingTableFollowsTheSwitch)
{
    CurSubstance.M = 28.0134f;
    SelectIdealGas();
    SetConstantCp(29.1f);
    batch_test::SetInputRow(300, 100);
    // ResetWorkingState switches this off, so it has to be set before Run.
    FunctionsRequested = true;
    Run(8);
    EXPECT_NE(Report().find(std::string(31, ' ') + "thermodynamic Fu(T)\r\n"), std::string::npos);
    EXPECT_NE(Report().find("Gibbs Enthalpy "), std::string::npos);
    EXPECT_NE(Report().find("Gibbs Function "), std::string::npos);
}

TEST_F(CalcBatchTest, MissingTemperature)
{
    SelectVanDerWaals();
    batch_test::SetInputRow(0, 100, 0, 5);
    // Left-over results: for type 3 a row without temperature gets its phase blanked and its
    // pressure zeroed, so old values cannot pass for new ones.
    ResultRows[0].Phase = " L ";
    ResultRows[0].PCalc = 9;
    const Outputs o = Run(3);
    EXPECT_FALSE(o.computed);
    EXPECT_EQ(CalcOutView.par1.caption(), "no T in this data set");
    EXPECT_EQ(CalcOutView.par1.colour, (RgbColour{128, 0, 0}));
    EXPECT_EQ(StateValues[0], 0);
    EXPECT_EQ(ResultRows[0].Phase, "   ");
    EXPECT_EQ(ResultRows[0].PCalc, 0);
    EXPECT_EQ(o.percent, 50);
    EXPECT_EQ(Report(), "");
}

TEST_F(CalcBatchTest, MissingTemperatureOfTypeEightKeepsTheRecord)
{
    SelectVanDerWaals();
    batch_test::SetInputRow(0, 100);
    // Unlike type 3, type 8 leaves the phase of the stored record in place when the temperature is
    // missing.
    ResultRows[0].Phase = " L ";
    const Outputs o = Run(8);
    EXPECT_FALSE(o.computed);
    EXPECT_EQ(ResultRows[0].Phase, " L ");
    EXPECT_EQ(CalcOutView.par1.caption(), "no T in this data set");
}

TEST_F(CalcBatchTest, RunTimeErrorShowsTheWarningAndKeepsTheRecord)
{
    SelectVanDerWaals();
    // Together with energy unit 3, whose factor is 1 / M, this makes the calculation divide by
    // zero. CalcBatch does not let the error out: it shows one box, returns false and leaves the
    // row's record as it was.
    CurSubstance.M = 0;
    EnergyUnit = 3;
    batch_test::SetInputRow(120, 100);
    ResultRows[0].Phase = " L ";
    ResultRows[0].TCalc = 7;
    const Outputs o = Run(3);
    EXPECT_FALSE(o.computed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "call from sub CalcBatch\r\nDivision by zero");
    EXPECT_EQ(ui.messages[0].title, "WARNING");
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(ResultRows[0].Phase, " L ");
    EXPECT_EQ(ResultRows[0].TCalc, 7);
    EXPECT_EQ(Report(), "");
}

TEST_F(CalcBatchTest, NoTemperatureFoundIsARowWithoutResult)
{
    SelectVanDerWaals();
    // The van der Waals volume must exceed b = 0.0322 m^3/kmol, which caps the density at about
    // 39.948 / 0.0322 = 1240 kg/m^3. The row's record is cleared here, whereas a run-time error
    // keeps it.
    batch_test::SetInputRow(0, 1e-3, 0, 2000); // far beyond the liquid: no temperature
    const Outputs o = Run(13);
    EXPECT_FALSE(o.computed);
    EXPECT_EQ(CalcOutView.txtco2.text, " Error");
    EXPECT_EQ(CalcOutView.txtco2.background, (RgbColour{255, 0, 0}));
    EXPECT_EQ(ResultRows[0].Phase, "   ");
    EXPECT_EQ(ResultRows[0].TCalc, 0);
    EXPECT_EQ(StateValues[0], 0);
}

TEST_F(CalcBatchTest, TemperatureFromPressureAndDensity)
{
    CurSubstance.M = 39.948f;
    SelectIdealGas();
    // The ideal-gas pressure test turned round: p and rho are given, and T = 99.904 * 39.948 /
    // (1.6 * 8.31451) = 300 K.
    batch_test::SetInputRow(0, 99.9039951938, 0, 1.6f);
    const Outputs o = Run(13);
    EXPECT_TRUE(o.computed);
    EXPECT_EQ(CalcOutView.txtco2.text, " T = 300.000 K");
    EXPECT_NEAR(ResultRows[0].TCalc, 300, 1e-3);
    EXPECT_EQ(CalcOutView.par1.caption(), "p = 99.904 kPa");
    EXPECT_EQ(CalcOutView.par1.colour, Colours::Black);
}

// Propane by Peng-Robinson (6) and Soave (5): a temperature only where the state at (T, p)
// has the given density; tests/tools/propane_reference.py (40-digit mpmath). Densities
// above M / b (783.04 and 703.11 kg/m^3) have no state at any temperature.
TEST_F(CalcBatchTest, TemperatureFromPressureAndDensityOfCubicEquations)
{
    struct Case {
        int eosNo;
        double p;
        float rho;
        double T; // 0: no temperature
        const char* phase;
    } cases[] = {
        {6, 5000, 2000, 0, ""},
        {6, 0.001, 2000, 0, ""},
        {6, 100, 1e6f, 0, ""},
        {6, 1000, 800, 0, ""},
        {6, 1000, 20, 314.821437907, " V "},
        {6, 2000, 450, 324.701861478, " L "},
        {6, 5000, 450, 334.584343163, "V+L"}, // above pc: one root, both flags
        {6, 10000, 100, 599.025640658, "V+L"}, // supercritical: one root, both flags
        {6, 1000, 200, 300.092429306, "V+L"},  // between rho' and rho'': saturated at p
        {5, 5000, 2000, 0, ""},
        {5, 1000, 720, 0, ""},
        {5, 1000, 20, 312.496011366, " V "},
        {5, 5000, 450, 309.669391672, "V+L"},
        {5, 2000, 450, 301.619810137, " L "},
        {5, 1000, 200, 299.650067739, "V+L"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "EOS " << k.eosNo << ", p " << k.p << ", rho " << k.rho);
        batch_test::SetPropane();
        // Computes the constants from the critical data, so it must follow SetPropane.
        batch_test::SelectCubic(k.eosNo);
        // Type 13 takes the density from the rho(V) field, for liquid states too.
        batch_test::SetInputRow(0, k.p, 0, k.rho);
        // Removes the red that a failed case may have left, so that red can come only from this
        // run.
        CalcOutView.txtco2.background = Colours::White;
        const Outputs o = Run(13);
        if (k.T == 0) {
            EXPECT_FALSE(o.computed);
            EXPECT_EQ(CalcOutView.txtco2.text, " Error");
            EXPECT_EQ(CalcOutView.txtco2.background, (RgbColour{255, 0, 0}));
            EXPECT_EQ(ResultRows[0].Phase, "   ");
            EXPECT_EQ(ResultRows[0].TCalc, 0);
            EXPECT_EQ(StateValues[0], 0);
            EXPECT_EQ(Report().find("Density"), std::string::npos);
        } else {
            EXPECT_TRUE(o.computed);
            EXPECT_NEAR(StateValues[0], k.T, 1e-5 * k.T); // the search's own tolerance
            EXPECT_NEAR(ResultRows[0].TCalc, k.T, 1e-5 * k.T);
            EXPECT_EQ(ResultRows[0].Phase, k.phase);
            EXPECT_EQ(CalcOutView.txtco2.background, CalcOutView.Liste.background);
        }
    }
}

TEST_F(CalcBatchTest, AssumedEquilibriumWithoutLiquidDensityKeepsTheEquationsPhases)
{
    SelectVanDerWaals();
    VleAssumed = true;
    RefPointValid = true;
    PartialRhoLSource = false; // database rho(L), which this substance lacks
    batch_test::SetInputRow(120, 100);
    // Without a liquid density the assumed equilibrium has no effect on the phases: the equation's
    // own result at 120 K and 100 kPa stands, vapour alone, and the report says why.
    const Outputs o = Run(3);
    EXPECT_EQ(o.hasL, FlagFalse);
    EXPECT_EQ(o.hasV, FlagTrue);
    EXPECT_EQ(ResultRows[0].Phase, " V ");
    EXPECT_NE(Report().find(std::string(12, ' ') + "using database equation rho(T): (no liquid density available)\r\n"),
              std::string::npos);
}

TEST_F(CalcBatchTest, SuppressedReportStillFillsTheState)
{
    CurSubstance.M = 28.0134f;
    SelectIdealGas();
    SetConstantCp(29.1f);
    batch_test::SetInputRow(300, 100);
    Run(8, true);
    EXPECT_EQ(Report(), "");
    EXPECT_NEAR(StateValues[18], IdealCv, 1e-4);
}

TEST_F(CalcBatchTest, NoWindowIsCreatedAndThePictureIsClosed)
{
    CurSubstance.M = 39.948f;
    SelectIdealGas();
    batch_test::SetInputRow(300, 0, 0, 1.6f);
    Run(1);
    EXPECT_TRUE(ui.loadedWindows.empty());
    EXPECT_TRUE(ui.unloaded.empty());
    // The picture is closed only when it is listed as loaded: the first Run unloads nothing, the
    // second adds exactly one entry.
    ui.loadedWindows.insert("frmPictureSuperCrit");
    Run(1);
    EXPECT_EQ(ui.unloaded, std::vector<std::string>{"frmPictureSuperCrit"});
    EXPECT_TRUE(ui.loadedWindows.empty());
}

TEST_F(CalcBatchTest, DiagnosisButtonRule)
{
    struct Case {
        int calcType;
        bool engineError, virial, global, globalConcept;
        int dhvMethod;
        bool enabled;
    };
    // Type 3 gets the button until an engine error, virial mode or a calculation that is not
    // global rules it out. Types 11, 12, 14 and 24 have none here. Types 4 and 5 lose it without
    // the global concept, which type 8 does not need, and type 6 loses it with DhvMethod 3.
    const Case cases[] = {
        {3, false, false, true, true, 0, true},   {3, true, false, true, true, 0, false},
        {3, false, true, true, true, 0, false},   {3, false, false, false, true, 0, false},
        {11, false, false, true, true, 0, false}, {12, false, false, true, true, 0, false},
        {14, false, false, true, true, 0, false}, {24, false, false, true, true, 0, false},
        {4, false, false, true, false, 0, false}, {5, false, false, true, false, 0, false},
        {4, false, false, true, true, 0, true},   {8, false, false, true, false, 0, true},
        {6, false, false, true, true, 3, false},  {7, false, false, true, true, 7, true},
        {13, false, false, true, true, 0, true},
    };
    for (const Case& c : cases) {
        // CeosDiagnosisAvailable depends on these globals besides its arguments, so all four are
        // set for each case and nothing carries over.
        VirialMode = c.virial;
        GlobalCalculation = c.global;
        GlobalConcept = c.globalConcept;
        DhvMethod = c.dhvMethod;
        EXPECT_EQ(CeosDiagnosisAvailable(c.calcType, c.engineError), c.enabled) << c.calcType;
    }
}

} // namespace
