// The iso calculator on the sample project (propane, Peng-Robinson) as a user reaches it:
// "Thermodynamic Functions" from the Calculation menu, T and p typed into the direct input,
// the result window's "Iso Calculator" button, then the given value typed and "Calculation".
// The found states are compared with tests/tools/iso_states_reference.py, which solves the
// same Peng-Robinson equation with the sample database's Tc = 369.83 K, pc = 4248 kPa,
// omega = 0.1523 and the polynomial ideal-gas cp of the database's propane row in 40-digit
// arithmetic, by bisection on the stable branch of the chosen phase.
#include "WorkingWindowsTestSupport.h"

#include "calculation/frmIsoCalc.h"

#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

namespace {

enum class Given { Temperature, Pressure };
constexpr int Volume = 0, Enthalpy = 1, Entropy = 2, Gibbs = 3, InternalEnergy = 4, FlowExergy = 6;

struct IsoSearchCase {
    const char* name;
    const char* startT;   // the state whose function is held, K
    const char* startP;   // kPa
    bool liquid;          // the phase the calculator chooses for it
    int function;         // option of "fixing "
    Given given;
    const char* value;    // typed as the given T or p
    double expected;      // the found p (kPa) or T (K) by the reference script; 0: no state
};

void PrintTo(const IsoSearchCase& c, std::ostream* os)
{
    *os << c.name;
}

class IsoCalculatorOnTheSample : public WorkingWindowUser, public ::testing::WithParamInterface<IsoSearchCase> {
protected:
    // "Thermodynamic Functions" at T and p typed into the direct input, then the iso
    // calculator from the result window.
    frmIsoCalc* openAt(const char* T, const char* p)
    {
        calculateTyped("mnuCalc(11)", T, p);
        if (!LoadedResultWindow())
            return nullptr;
        press(LoadedResultWindow()->cmdIsoCalc);
        return LoadedIsoCalculator();
    }
    // An option clicked.
    static void pick(QRadioButton* option)
    {
        ClickInto(option);
        settle();
        ASSERT_TRUE(option->isChecked()) << option->text().toStdString();
    }
};

TEST_P(IsoCalculatorOnTheSample, FindsTheStateOfTheReferenceScriptOrNone)
{
    const IsoSearchCase& c = GetParam();
    startOnTheSample();
    frmIsoCalc* opened = openAt(c.startT, c.startP);
    ASSERT_NE(opened, nullptr);
    frmIsoCalc& iso = *opened;
    ASSERT_TRUE(iso.optIsoPhase[c.liquid ? 0 : 1]->isChecked());
    pick(iso.optIsoTp[c.given == Given::Temperature ? 0 : 1]);
    pick(iso.OptIsoFu[c.function]);
    TypeInto(iso.txtTpVorgabe, QString::fromLatin1(c.value));
    press(iso.cmdCalc);

    const QString line = iso.txtTpCalc->text();
    EXPECT_TRUE(messages.empty()) << "the search is quiet: " << messages.front();
    if (c.expected == 0) {
        EXPECT_EQ(line, "No solution found");
        return;
    }
    const QString label = c.given == Given::Temperature ? QStringLiteral("p/kPa =") : QStringLiteral("T/K =");
    ASSERT_TRUE(line.startsWith(label)) << line.toStdString();
    EXPECT_NEAR(Val(line.mid(label.size()).toStdString()), c.expected, 2e-6 * c.expected) << line.toStdString();
    // The found state is the one the direct input now holds.
    const double found = c.given == Given::Temperature ? ExpData[0].P : ExpData[0].T;
    EXPECT_NEAR(found, c.expected, 2e-6 * c.expected);
    EXPECT_EQ(Val(LoadedDirectInput()->par[c.given == Given::Temperature ? 1 : 0]->text().toStdString()),
              Val(line.mid(label.size()).toStdString()));
}

// The numbers of tests/tools/iso_states_reference.py. The phases' edges there: p_sat(200 K)
// = 20.647 kPa, p_sat(240 K) = 148.12 kPa, p_sat(260 K) = 310.02 kPa, p_sat(310 K) = 1274.3
// kPa, T_sat(50 kPa) = 215.98 K, T_sat(150 kPa) = 240.31 K, T_sat(1000 kPa) = 300.09 K,
// T_sat(2000 kPa) = 330.20 K. Each search starts from the start state's other value, which at
// the given value lies outside the phase (100 kPa is liquid at 200 K, 300 K liquid at 1000 and
// 2000 kPa) or far from the answer.
INSTANTIATE_TEST_SUITE_P(
    Propane, IsoCalculatorOnTheSample,
    ::testing::Values(
        IsoSearchCase{"VapourEntropyDownTo200K", "300", "100", false, Entropy, Given::Temperature, "200", 4.502108297},
        IsoSearchCase{"VapourEntropyAt2000kPa", "300", "100", false, Entropy, Given::Pressure, "2000", 413.603993},
        IsoSearchCase{"VapourEnthalpyAt1000kPa", "300", "100", false, Enthalpy, Given::Pressure, "1000", 314.0829547},
        IsoSearchCase{"VapourEnthalpyAt310K", "300", "100", false, Enthalpy, Given::Temperature, "310", 746.4272109},
        IsoSearchCase{"VapourVolumeAt240K", "300", "100", false, Volume, Given::Temperature, "240", 79.41177065},
        // The saturated vapour has the start's volume at 223.993 K: at 224 K the isochore's
        // pressure lies 0.029 % below p_sat(224 K) = 73.9363 kPa.
        IsoSearchCase{"VapourVolumeJustAboveSaturation", "300", "100", false, Volume, Given::Temperature, "224",
                      73.91519793},
        IsoSearchCase{"VapourVolumeAt400K", "300", "100", false, Volume, Given::Temperature, "400", 134.2514069},
        IsoSearchCase{"VapourInternalEnergyAt1000kPa", "300", "100", false, InternalEnergy, Given::Pressure, "1000",
                      310.5470737},
        IsoSearchCase{"VapourGibbsFunctionAt350K", "300", "100", false, Gibbs, Given::Temperature, "350",
                      111.9145519},
        IsoSearchCase{"VapourFlowExergyAt50kPa", "300", "100", false, FlowExergy, Given::Pressure, "50", 417.8871334},
        IsoSearchCase{"LiquidVolumeAt260K", "250", "1000", true, Volume, Given::Temperature, "260", 7835.697072},
        IsoSearchCase{"LiquidEntropyAt10000kPa", "250", "1000", true, Entropy, Given::Pressure, "10000",
                      253.6069357},
        // No state of the phase has the value. Entropy and volume of the vapour at 300 K and
        // 100 kPa: every vapour state at 150 K (200 K) has a larger one, by 7.25 kJ/(kmol K)
        // (55.2 m^3/kmol) at least, and at 223.5 K by 0.532 m^3/kmol; the state would be a
        // wet one. Its flow exergy: at 150 kPa
        // the vapour's least, at T(surr) = 298.15 K, lies 984 kJ/kmol above it. The liquid
        // volume at 250 K and 1000 kPa: the saturated liquid at 240 K, the largest liquid
        // volume there, lies 0.00148 m^3/kmol below it.
        IsoSearchCase{"VapourEntropyDownTo150KIsWet", "300", "100", false, Entropy, Given::Temperature, "150", 0},
        IsoSearchCase{"VapourVolumeDownTo200KIsWet", "300", "100", false, Volume, Given::Temperature, "200", 0},
        IsoSearchCase{"VapourVolumeJustBelowSaturationIsWet", "300", "100", false, Volume, Given::Temperature,
                      "223.5", 0},
        IsoSearchCase{"VapourFlowExergyAt150kPaHasNone", "300", "100", false, FlowExergy, Given::Pressure, "150", 0},
        IsoSearchCase{"LiquidVolumeAt240KHasNone", "250", "1000", true, Volume, Given::Temperature, "240", 0}),
    [](const ::testing::TestParamInfo<IsoSearchCase>& info) { return std::string(info.param.name); });

} // namespace
