#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/MixtureConversion.h"
#include "mixture_tool/MixtureRecord.h"
#include "mixture_tool/NumberText.h"

#include "RecordingBenchUi.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace Bench9;

namespace {

// The mixture window's boxes as plain texts.
class TextBoxes : public MixtureBoxes {
public:
    std::array<std::string, MaxComponents + 1> given, result, result2, density;

    std::string givenText(int i) const override { return given[i]; }
    void setGivenText(int i, const std::string& text) override { given[i] = text; }
    void setResultText(int i, const std::string& text) override { result[i] = text; }
    void setResult2Text(int i, const std::string& text) override { result2[i] = text; }
    void setDensityText(int i, const std::string& text) override { density[i] = text; }
    std::string givenName(int i) const override { return "subst. " + std::to_string(i); }
    std::string givenRowName() const override { return "given values"; }
    std::string volumeName() const override { return "volume"; }
};

const std::string ErrorTitle = "Execution not possible" + std::string(77, ' ');
const std::string Indent = "\r\n        ";

class MixtureConversion : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetStartValues("/nonexistent");
        GivenMoleFraction.fill(0);
        GivenMassValue.fill(0);
        MassFraction.fill(0);
        MoleFraction.fill(0);
        RecipeMass.fill(0);
        RecipeVolume.fill(0);
    }

    // A mixture of the given molar masses (kg/kmol) and densities (g/cm^3).
    void mixture(int kind, std::vector<float> molarMasses, std::vector<float> densities = {})
    {
        MixtureKind = kind;
        ComponentCount = int(molarMasses.size());
        for (std::size_t k = 0; k < molarMasses.size(); ++k) {
            ComponentMolarMass[k + 1] = molarMasses[k];
            ComponentDensity[k + 1] = k < densities.size() ? densities[k] : 0;
        }
    }

    void give(std::vector<std::string> values)
    {
        for (std::size_t k = 0; k < values.size(); ++k)
            boxes.given[k + 1] = values[k];
    }

    bool calculate() { return CalculateMixture(boxes, headerDue); }

    // The record text appended since the start of the test.
    std::string appended() const { return ProtocolText.substr(recordStart); }

    RecordingBenchUi ui;
    TextBoxes boxes;
    bool headerDue = true;
    std::size_t recordStart = 0;
};

double sum(const ComponentResults& values, int n)
{
    return std::accumulate(values.begin() + 1, values.begin() + 1 + n, 0.0);
}

} // namespace

TEST_F(MixtureConversion, MoleAndMassFractionsAgainstHandCalculation)
{
    // M = 2, 32; x = 50 %: w_i = M_i x_i / (2*50 + 32*50) = 100/1700, 1600/1700.
    mixture(1, {2, 32});
    ComponentShares x{0, 50, 50};
    ASSERT_TRUE(MoleToMassFractions(x));
    EXPECT_NEAR(MassFraction[1], 100.0 * 100 / 1700, 1e-5);
    EXPECT_NEAR(MassFraction[2], 100.0 * 1600 / 1700, 1e-4);

    // M = 2, 4, 10; x = 20, 30, 50 %: M x = 40, 120, 500 (sum 660).
    mixture(1, {2, 4, 10});
    ComponentShares x3{0, 20, 30, 50};
    ASSERT_TRUE(MoleToMassFractions(x3));
    EXPECT_NEAR(MassFraction[1], 100.0 * 40 / 660, 1e-5);
    EXPECT_NEAR(MassFraction[2], 100.0 * 120 / 660, 1e-5);
    EXPECT_NEAR(MassFraction[3], 100.0 * 500 / 660, 1e-4);

    // And back: w / M = 3.0303, 4.5455, 7.5758 give the mole fractions again.
    ComponentShares w3{0, MassFraction[1], MassFraction[2], MassFraction[3]};
    ASSERT_TRUE(MassToMoleFractions(w3));
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(MoleFraction[i], x3[i], 1e-4) << i;
}

TEST_F(MixtureConversion, WeighedMassesGiveBothFractions)
{
    // M = 2, 4, 10 and m = 10, 20, 70 g: n = 5, 5, 7 mol.
    mixture(3, {2, 4, 10});
    ASSERT_TRUE(FractionsFromMasses({0, 10, 20, 70}));
    EXPECT_NEAR(MassFraction[1], 10, 1e-5);
    EXPECT_NEAR(MassFraction[3], 70, 1e-5);
    EXPECT_NEAR(MoleFraction[1], 500.0 / 17, 1e-5);
    EXPECT_NEAR(MoleFraction[3], 700.0 / 17, 1e-5);

    // Nothing weighed: no result is written.
    MassFraction[1] = 123;
    EXPECT_FALSE(FractionsFromMasses({0, 0, 0, 0}));
    EXPECT_EQ(MassFraction[1], 123);
}

TEST_F(MixtureConversion, RecipesAddUpToTheVolumeAndTheMixtureMass)
{
    // w = 20, 30, 50 %, rho = 1, .8, 1.25 g/cm^3, V = 200 cm^3: w / rho = 20, 37.5, 40
    // (sum 97.5), V_i = 200 (w_i / rho_i) / 97.5, m_i = rho_i V_i; the mixture of 200 cm^3
    // weighs 200 * 100 / 97.5 g.
    mixture(4, {2, 4, 10}, {1, 0.8f, 1.25f});
    MixtureVolume = 200;
    ASSERT_TRUE(RecipeFromMassFractions({0, 20, 30, 50}));
    EXPECT_NEAR(RecipeVolume[1], 200 * 20 / 97.5, 1e-5);
    EXPECT_NEAR(RecipeVolume[2], 200 * 37.5 / 97.5, 1e-4);
    EXPECT_NEAR(RecipeMass[3], 1.25 * 200 * 40 / 97.5, 1e-4);
    EXPECT_NEAR(sum(RecipeVolume, 3), 200, 1e-4);
    EXPECT_NEAR(sum(RecipeMass, 3), 200 * 100 / 97.5, 1e-4);
    EXPECT_NEAR(RecipeMass[2] / sum(RecipeMass, 3), 0.30, 1e-6);
    EXPECT_NEAR(MoleFraction[1], 100.0 * 10 / (10 + 7.5 + 5), 1e-5);  // w / M = 10, 7.5, 5

    // From mole fractions x = 20, 30, 50 % with M = 2, 4, 10: w = 4000/660, 12000/660,
    // 50000/660 %; rho = .5, 1, 2 g/cm^3, V = 100 cm^3.
    mixture(5, {2, 4, 10}, {0.5f, 1, 2});
    MixtureVolume = 100;
    ASSERT_TRUE(RecipeFromMoleFractions({0, 20, 30, 50}));
    double w[] = {0, 4000.0 / 660, 12000.0 / 660, 50000.0 / 660};
    double u = w[1] / 0.5 + w[2] / 1 + w[3] / 2;
    EXPECT_NEAR(MassFraction[3], w[3], 1e-4);
    EXPECT_FLOAT_EQ(MoleFraction[2], 30);
    EXPECT_NEAR(RecipeVolume[1], 100 * (w[1] / 0.5) / u, 1e-4);
    EXPECT_NEAR(RecipeMass[3], 2 * 100 * (w[3] / 2) / u, 1e-4);
    EXPECT_NEAR(sum(RecipeVolume, 3), 100, 1e-4);
    EXPECT_NEAR(sum(RecipeMass, 3), 100 * 100 / u, 1e-4);
}

TEST_F(MixtureConversion, KindOneCompletesTheLastShareAndRecordsTheTable)
{
    // The record example: H2O 18 and C2H5OH 46, x = 50 %: w = 900/3200, 2300/3200.
    mixture(1, {18, 46});
    ComponentFormula[1] = "H2O";
    ComponentFormula[2] = "C2H5OH";
    give({" 50", "junk"});
    ASSERT_TRUE(calculate());
    EXPECT_EQ(boxes.given[2], " 50");
    EXPECT_EQ(boxes.result[1], " 28.125");
    EXPECT_EQ(boxes.result[2], " 71.875");
    std::string dashes(44, '-');
    EXPECT_EQ(appended(), Indent + "subst.1) = H2O    ;M/ (kg/kmol) =  18" + Indent +
                              "subst.2) = C2H5OH ;M/ (kg/kmol) =  46" + Indent + Indent + dashes + Indent +
                              std::string(16, ' ') + "|Stoff(1)     |Stoff(2)     " + Indent + dashes + Indent +
                              "mole fraction (%) | 50          | 50          " + Indent +
                              "mass fraction (%) | 28.125      | 71.875      " + Indent + dashes + Indent);
    EXPECT_FALSE(InputChanged);
    EXPECT_FALSE(headerDue);

    // Again without changes: the rows and the closing rule only.
    recordStart = ProtocolText.size();
    ASSERT_TRUE(calculate());
    EXPECT_EQ(appended(), "mole fraction (%) | 50          | 50          " + Indent +
                              "mass fraction (%) | 28.125      | 71.875      " + Indent + dashes + Indent);
}

TEST_F(MixtureConversion, FractionModeShowsAndStoresFractions)
{
    mixture(1, {1, 3});
    PercentMode = false;
    give({" .5"});
    headerDue = false;
    InputChanged = false;
    ASSERT_TRUE(calculate());
    EXPECT_EQ(boxes.given[2], " .5");
    EXPECT_EQ(boxes.result[1], " .25");
    EXPECT_EQ(boxes.result[2], " .75");
    EXPECT_DOUBLE_EQ(GivenMoleFraction[1], .5);
    EXPECT_FLOAT_EQ(MassFraction[2], .75f);
    EXPECT_EQ(appended(), "mole fraction     | .5          | .5          " + Indent +
                              "mass fraction     | .25         | .75         " + Indent + std::string(44, '-') + Indent);
}

TEST_F(MixtureConversion, KindTwoAndThreeTables)
{
    // w = 28.125, 71.875 % with M = 18, 46: w / M = 1.5625 each, so x = 50, 50.
    mixture(2, {18, 46});
    give({"28.125"});
    InputChanged = false;
    ASSERT_TRUE(calculate());
    EXPECT_EQ(boxes.result[1], " 50");
    std::string dashes(44, '-');
    std::string header = Indent + dashes + Indent + std::string(16, ' ') + "|Stoff(1)     |Stoff(2)     " + Indent +
                         dashes + Indent;
    EXPECT_EQ(appended(), header + "mass fraction (%) | 28.125      | 71.875      " + Indent +
                              "mole fraction (%) | 50          | 50          " + Indent + dashes + Indent);

    // 18 g and 46 g of the same pair: one mole each.
    recordStart = ProtocolText.size();
    mixture(3, {18, 46});
    give({"18", "46"});
    headerDue = true;
    ASSERT_TRUE(calculate());
    EXPECT_EQ(boxes.given[2], "46");  // every mass is typed, nothing is completed
    EXPECT_EQ(boxes.result[1], " 28.125");
    EXPECT_EQ(boxes.result2[2], " 50");
    EXPECT_EQ(appended(), header + "weigh. portion m/g| 18          | 46          " + Indent +
                              "mass fraction (%) | 28.125      | 71.875      " + Indent +
                              "mole fraction (%) | 50          | 50          " + Indent + dashes + Indent);
}

TEST_F(MixtureConversion, RecipeTables)
{
    // w = 50, 50 %, rho = 1000, 500 kg/m^3, V = 100 cm^3: w / rho = 50, 100 (sum 150), so
    // V = 33.33, 66.67 cm^3 and m = 33.33 g each; with M = 2, 4 the mole fractions are
    // 25 / 37.5 and 12.5 / 37.5.
    mixture(4, {2, 4}, {1, 0.5f});
    give({"50"});
    InputChanged = false;
    ASSERT_TRUE(calculate());
    EXPECT_EQ(boxes.result[1], " 33.33333");
    EXPECT_EQ(boxes.result2[2], " 66.66666");
    std::string rule(74, '-');
    std::string header = "volume V /cm^3 = 100" + Indent + rule + Indent + std::string(9, ' ') +
                         "|mass fraction|mole fraction| rho /kg/m^3 |   m /g      |  V /cm^3    " + Indent + rule +
                         Indent;
    EXPECT_EQ(appended(), header + "subst.1) | 50          | 66.66666    | 1000        | 33.33333    | 33.33333    " +
                              Indent + "subst.2) | 50          | 33.33333    | 500         | 33.33333    | 66.66666    " +
                              Indent + rule + Indent);

    // From mole fractions 50, 50 % with M = 2, 32 and both densities missing: the warning,
    // then 1000 kg/m^3 each, so volumes and masses equal the mass fractions 100/17, 1600/17.
    recordStart = ProtocolText.size();
    mixture(5, {2, 32});
    give({"50"});
    headerDue = true;
    ASSERT_TRUE(calculate());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Warning");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui.messages[0].text, "No (complete) specification of the densities!\r\n\r\nIt is assumed  rho = 1000 "
                                   "kg/m^3 for all densities lacking.\r\n(This is - of course - without influence "
                                   "on the mass fractions calculated)");
    EXPECT_EQ(boxes.density[1], "1000");
    EXPECT_FLOAT_EQ(ComponentDensity[2], 1);
    EXPECT_EQ(boxes.result[1], " 5.882353");
    EXPECT_EQ(boxes.result2[2], " 94.11765");
    EXPECT_EQ(appended(), header + "subst.1) | 5.882353    | 50          | 1000        | 5.882353    | 5.882353    " +
                              Indent + "subst.2) | 94.11765    | 50          | 1000        | 94.11765    | 94.11765    " +
                              Indent + rule + Indent);
}

TEST_F(MixtureConversion, ErrorsStopBeforeTheRecord)
{
    mixture(1, {2, 32, 4});
    std::string before = ProtocolText;

    give({"50", "50.5"});
    EXPECT_FALSE(calculate());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "S U M    G R E A T E R    T H A N    1 0 0 % !");
    EXPECT_EQ(ui.messages[0].title, ErrorTitle);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);

    PercentMode = false;
    give({".5", ".6"});
    EXPECT_FALSE(calculate());
    EXPECT_EQ(ui.messages.back().text, "S U M    G R E A T E R    T H A N    1 !");

    // A sum above 100 by less than the single step: kind 1 compares the double sum ...
    PercentMode = true;
    give({"50", "50.000001"});
    EXPECT_FALSE(calculate());
    EXPECT_EQ(ui.messages.size(), 3u);
    // ... the others its single-precision value, and complete the last share below 0.
    MixtureKind = 2;
    EXPECT_TRUE(calculate());
    EXPECT_EQ(boxes.given[3], "-1E-06");  // 100 - 100.000001

    // A missing molar mass: the last share is completed, then the error.
    MixtureKind = 1;
    ComponentMolarMass[2] = 0;
    give({"10", "20"});
    std::string afterKindTwo = ProtocolText;
    EXPECT_FALSE(calculate());
    EXPECT_EQ(boxes.given[3], " 70");
    EXPECT_EQ(ui.messages.back().text, "not yet all molar masses available\r\n\r\n(calculating from emp. formula or "
                                       "direct input resp.)");
    MixtureKind = 3;
    EXPECT_FALSE(calculate());
    EXPECT_EQ(ui.messages.back().text, "not yet all molar masses available\r\n\r\n(calculating from emp. formula or "
                                       "direct input)");
    EXPECT_EQ(ProtocolText, afterKindTwo);
    EXPECT_NE(before, afterKindTwo);
}

// Each refusal comes after a calculation that showed results: it names the box it refuses,
// clears every result box and leaves the record as it was.
TEST_F(MixtureConversion, ARefusedCalculationNamesTheBoxAndClearsTheResults)
{
    struct Refusal {
        const char* name;
        int kind;
        std::vector<std::string> given;
        double volume;
        std::string message;
    };
    const std::string crlf = "\r\n";
    const Refusal refusals[] = {
        {"negative mole fraction", 1, {"-10", "30"}, 100, "negative input not valid: subst. 1" + crlf + crlf + "(given values)"},
        {"negative mass fraction", 2, {"30", "-1E-3"}, 100, "negative input not valid: subst. 2" + crlf + crlf + "(given values)"},
        {"negative weighed mass", 3, {"1", "2", "-3"}, 100, "negative input not valid: subst. 3" + crlf + crlf + "(given values)"},
        {"sum above 100 %", 2, {"60", "50"}, 100, "S U M    G R E A T E R    T H A N    1 0 0 % !"},
        {"negative volume", 4, {"10", "20"}, -100, "no volume greater than 0 given" + crlf + crlf + "(volume)"},
        {"volume box empty", 5, {"10", "20"}, 0, "no volume greater than 0 given" + crlf + crlf + "(volume)"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        mixture(refusal.kind, {2, 4, 8}, {1, 1, 1});
        MixtureVolume = 100;
        give({"10", "20", "30"});
        ASSERT_TRUE(calculate());
        ASSERT_NE(boxes.result[1], " 0");
        const std::string record = ProtocolText;
        ui.messages.clear();

        MixtureVolume = refusal.volume;
        give(refusal.given);
        EXPECT_FALSE(calculate());
        EXPECT_EQ(ui.messages.size(), 1u);
        if (!ui.messages.empty()) {
            EXPECT_EQ(ui.messages[0].text, refusal.message);
            EXPECT_EQ(ui.messages[0].title, ErrorTitle);
            EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
        }
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(boxes.result[i], " 0") << i;
            EXPECT_EQ(boxes.result2[i], " 0") << i;
        }
        EXPECT_EQ(ProtocolText, record);
    }
}

TEST_F(MixtureConversion, EdgeCasesOfTheComposition)
{
    // Shares of 1..N-1 summing to exactly 100: the last is 0 and the conversion runs.
    mixture(2, {2, 4});
    give({"100"});
    EXPECT_TRUE(calculate());
    EXPECT_EQ(boxes.given[2], " 0");
    EXPECT_EQ(boxes.result[1], " 100");

    // Volume 0 (the volume box left empty): refused, all masses and volumes 0.
    mixture(4, {2, 4}, {1, 1});
    MixtureVolume = 0;
    give({"30"});
    EXPECT_FALSE(calculate());
    EXPECT_EQ(boxes.result[1], " 0");
    EXPECT_EQ(boxes.result2[2], " 0");

    // An empty mass box reads as 0 and gets fractions 0.
    mixture(3, {2, 4, 8});
    give({"4", "", "8"});
    EXPECT_TRUE(calculate());
    EXPECT_EQ(boxes.result[2], " 0");
    EXPECT_EQ(boxes.result2[2], " 0");
    EXPECT_EQ(boxes.result[1], " 33.33333");  // 4 of 12 g
    EXPECT_EQ(boxes.result2[1], " 66.66666");  // 2 of 3 mol (float of 66.666...)
}

TEST_F(MixtureConversion, NothingComputedShowsZeroAndRecordsNothing)
{
    // Fraction mode with a mass sum of 0: results of an earlier calculation are neither
    // divided by 100 again nor recorded.
    mixture(3, {2, 4});
    PercentMode = false;
    give({"1", "1"});
    ASSERT_TRUE(calculate());
    EXPECT_EQ(boxes.result[1], " .5");  // 1 of 2 g
    std::string record = ProtocolText;
    float massFraction = MassFraction[1];

    give({"0", "0"});
    EXPECT_FALSE(calculate());
    EXPECT_EQ(boxes.result[1], " 0");
    EXPECT_EQ(boxes.result2[2], " 0");
    EXPECT_EQ(MassFraction[1], massFraction);
    EXPECT_EQ(ProtocolText, record);
    EXPECT_TRUE(ui.messages.empty());

    // A recipe whose shares sum to nothing (negative given values) computes nothing either.
    mixture(4, {2, 4}, {1, 1});
    PercentMode = true;
    give({"-50"});  // w = -50, 150 with rho 1: u sums to 100, but with rho 1, 3 ...
    ComponentDensity[2] = 3;  // ... u = -50 + 50 = 0
    EXPECT_FALSE(calculate());
    EXPECT_EQ(boxes.result[1], " 0");
    EXPECT_EQ(ProtocolText, record);
}

TEST_F(MixtureConversion, OneComponentIsCompletedToAWhole)
{
    mixture(1, {18});
    give({});
    EXPECT_TRUE(calculate());
    EXPECT_EQ(boxes.given[1], " 100");
    EXPECT_EQ(boxes.result[1], " 100");
    std::string tail = ProtocolText.substr(ProtocolText.size() - 50);
    EXPECT_EQ(tail, Indent + std::string(30, '-') + Indent);
}

TEST_F(MixtureConversion, MolarMassLinesPadTheFormulas)
{
    ComponentCount = 3;
    ComponentFormula[1] = "CH4";
    ComponentFormula[2] = "";
    ComponentFormula[3] = "Röntgen";
    ComponentMolarMass[1] = 16.04246f;
    ComponentMolarMass[3] = 280;
    BuildMolarMassLine();
    EXPECT_EQ(ProtocolText, Indent + "subst.1) = CH4     ;M/ (kg/kmol) =  16.04246" + Indent +
                                "subst.2) =         ;M/ (kg/kmol) =  0" + Indent +
                                "subst.3) = Röntgen ;M/ (kg/kmol) =  280" + Indent);
}
