#include "mixture_tool/ElementTable.h"
#include "mixture_tool/MolarMass.h"
#include "mixture_tool/NumberText.h"

#include "engine/Cp1252.h"

#include <gtest/gtest.h>

using namespace Bench9;

namespace {

class MolarMass : public ::testing::Test {
protected:
    void SetUp() override { FillAtomTable(); }

    struct Result {
        std::string text;      // short number form of the mass
        int16_t errorFlag;
        std::string normalised;
    };

    static Result evaluate(std::string formula)
    {
        int16_t errorFlag = 99;
        float mass = CalcMolarMass(formula, errorFlag);
        return {ShortNumber(mass), errorFlag, formula};
    }
};

} // namespace

TEST_F(MolarMass, ElementTableHoldsThePrintedWeightsAndTheFixedEntries)
{
    struct Case {
        int index;
        const char* symbol;
        const char* name;
        const char* mass;
    };
    const Case cases[] = {
        {-1, "D   ", "Deuterium    ", "2.01410"},  // nuclide mass of 2H, not that of H2
        {0, "T   ", "Tritium      ", "3.01605"},
        {1, "H   ", "Wasserstoff  ", "1.00794"},
        {12, "Mg  ", "Magnesium    ", "24.3050"},
        {30, "Zn  ", "Zink         ", "65.38"},
        {33, "As  ", "Arsen        ", "74.92160"},
        {42, "Mo  ", "Molybdän     ", "95.96"},
        {43, "Tc  ", "Technetium   ", "98"},
        {45, "Rh  ", "Rhodium      ", "102.90550"},
        {50, "Sn  ", "Zinn         ", "118.710"},
        {70, "Yb  ", "Ytterbium    ", "173.054"},
        {71, "Lu  ", "Lutetium     ", "174.9668"},
        {83, "Bi  ", "Bismut       ", "208.98040"},
        {92, "U   ", "Uran         ", "238.02891"},
        {104, "Rf  ", "Rutherfordium", "267"},
        {111, "Rg  ", "Röntgenium   ", "280"},
        {118, "Og  ", "Oganesson    ", "294"},
    };
    for (const Case& c : cases) {
        const ElementRecord& e = ElementAt(c.index);
        EXPECT_EQ(e.Symbol, c.symbol) << c.index;
        EXPECT_EQ(e.Name, c.name) << c.index;
        EXPECT_EQ(e.MassText, c.mass) << c.index;
    }
    for (int i = FirstElementIndex; i <= LastElementIndex; ++i) {
        EXPECT_EQ(Utf8Length(ElementAt(i).Symbol), 4u) << i;
        EXPECT_EQ(Utf8Length(ElementAt(i).Name), 13u) << i;
        EXPECT_GT(ReadNumber(ElementAt(i).MassText), 1.0) << i;
    }
}

TEST_F(MolarMass, FormulasAgainstHandSums)
{
    // Hand sums of the IUPAC 2007 weights: H 1.00794, C 12.0107, O 15.9994, S 32.065,
    // Cu 63.546, Br 79.904, Co 58.933195, D 2.01410.
    struct Case {
        const char* formula;
        const char* mass;
        const char* normalised;
    };
    const Case cases[] = {
        {"C2H6O", " 46.06844", "C2H6O"},           // 2*12.0107 + 6*1.00794 + 15.9994
        {"C2H5OH", " 46.06844", "C2H5OH"},
        {"CH3-CH2-OH", " 46.06844", "CH3CH2OH"},
        {" C 2 H6O ", " 46.06844", "C 2 H6O"},     // blanks inside are skipped
        {"H2O", " 18.01528", "H2O"},               // 2*1.00794 + 15.9994
        {"CO2", " 44.0095", "CO2"},                // 12.0107 + 2*15.9994
        {"C02", " 24.0214", "C02"},                // leading zero: two carbons
        {"Co", " 58.93319", "Co"},                 // cobalt, not carbon and oxygen
        {"CO", " 28.0101", "CO"},
        {"Br", " 79.904", "Br"},
        {"D2O", " 20.0276", "D2O"},                // 2*2.01410 + 15.9994
        {"CuSO4", " 159.6086", "CuSO4"},           // 63.546 + 32.065 + 4*15.9994
        {"CH3.CH3", " 30.06904", "CH3CH3"},        // a point between groups is dropped
        {"", " 0", ""},
        {"   ", " 0", ""},
    };
    for (const Case& c : cases) {
        Result r = evaluate(c.formula);
        EXPECT_EQ(r.errorFlag, 0) << c.formula;
        EXPECT_EQ(r.text, c.mass) << c.formula;
        EXPECT_EQ(r.normalised, c.normalised) << c.formula;
    }
}

TEST_F(MolarMass, InvalidFormulasSetTheErrorFlag)
{
    struct Case {
        const char* formula;
        const char* mass;  // 0 when rejected before the look-up, else the sum of the symbols found
    };
    const Case cases[] = {
        {"BR", " 10.811"},        // B found, R is no symbol
        {"br", " 0"},             // its first token "br" is no symbol
        {"2H2O", " 18.01528"},    // the leading digit is no symbol
        {"Ca(OH)2", " 0"},        // parentheses are not read
        {"H2o", " 0"},            // small letter after a digit
        {"H2 o", " 0"},           // small letter after a blank
        {"CuSO4.5H2O", " 0"},     // a hydrate point would make O45
        {"CuSO4 . 5H2O", " 0"},
        {"C=O", " 0"},            // "=" is no part of a formula
        {"CH2=CH2", " 0"},
        {"C1000", " 0"},          // four-digit count
        {"Clx", " 0"},            // a third letter after a two-letter symbol
        {"H+", " 0"},
        {"Hä", " 0"},
        {"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC", " 0"},  // 51 characters
    };
    for (const Case& c : cases) {
        Result r = evaluate(c.formula);
        EXPECT_EQ(r.errorFlag, -1) << c.formula;
        EXPECT_EQ(r.text, c.mass) << c.formula;
        EXPECT_EQ(r.normalised, c.formula);  // a rejected formula keeps its text
    }
    EXPECT_EQ(evaluate("CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC").errorFlag, 0);  // 50 characters
}

TEST_F(MolarMass, TextProcedures)
{
    EXPECT_EQ(DeleteSubstring("ABCDEF", 2, 3, false), "AEF");
    EXPECT_EQ(DeleteSubstring("ABCDEF", 2, 3, true), "AEF   ");
    EXPECT_EQ(DeleteSubstring("ABC", 3, 5, false), "AB");
    EXPECT_EQ(DeleteSubstring("äbc", 1, 1, true), "bc ");
    EXPECT_EQ(RemoveDashes("-CH3-CH2-OH-"), "CH3CH2OH");
    EXPECT_EQ(RemovePoints("a.b..c."), "abc");
}

TEST_F(MolarMass, ElementListHasFourElementsPerLine)
{
    std::string text = ElementListText();
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    ASSERT_EQ(lines.size(), 32u);  // empty, D and T, 29 lines of four, Ts and Og
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], std::string(12, ' ') + "D   Deuterium    2.01410    " + std::string(12, ' ') +
                            "T   Tritium      3.01605    ");
    EXPECT_EQ(lines[2].substr(0, 40), "      (1)   H   Wasserstoff  1.00794    ");
    EXPECT_EQ(Utf8Length(lines[2]), 160u);
    EXPECT_EQ(lines[31], "      (117) Ts  Tennessine   294              (118) Og  Oganesson    294        ");
}
