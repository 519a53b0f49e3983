/*
 * Checks the conversion of values between units and the texts shown for them: results by factor,
 * temperatures, the gas constant table and the notes on single units. The fixture loads the global
 * unit tables before each test. Results are indexed by unit number from 1, and the tests compare
 * the formatted text, so that rounding, blanks and exponents are covered along with the
 * arithmetic.
 */
#include "mixture_tool/UnitConversion.h"
#include "mixture_tool/UnitTables.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Bench9;

namespace {

// The unit tables are global, and loading them for each test keeps the tests independent of their
// order.
class UnitConversion : public ::testing::Test {
protected:
    void SetUp() override { LiesGroessenTabelle(); }
};

// Splits at each CR LF and keeps empty lines. A text without a line end gives one element, and one
// that ends with CR LF gives an extra empty element, so the line counts below also notice a stray
// line end.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find("\r\n", start);
        result.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return result;
        start = end + 2;
    }
}

} // namespace

TEST_F(UnitConversion, OneMetreInKilometresAndFeet)
{
    std::vector<double> results = ConvertByFactors(1, 1, 1);
    // A blank takes the place of the sign, and no zero is written before the decimal point.
    EXPECT_EQ(ResultText(results[2]), " .001");
    EXPECT_EQ(ResultText(results[12]), " 3.28084");
    EXPECT_EQ(ResultText(results[1]), " 1");
}

// The pattern is a six-digit whole number with a three-digit signed exponent: -1e-3 is -100000
// times 10^-8. An ordinary positive number such as 123456789 is instead rounded to seven digits.
TEST_F(UnitConversion, ZeroNegativeAndHugeResultsUseThePattern)
{
    EXPECT_EQ(ResultText(0), "0 E+000");
    EXPECT_EQ(ResultText(-1e-3), "-100000 E-008");
    // This value is above the range of a float and the next one below its smallest normal number;
    // both must still be shown with their digits.
    EXPECT_EQ(ResultText(1e40), "100000 E+035");
    EXPECT_EQ(ResultText(1e-38), "100000 E-043");
    EXPECT_EQ(ResultText(123456789), " 1.234568E+08");
    EXPECT_EQ(PatternText(1.234567e300), "123457 E+295");
    // The division gives infinity, which has no digits for the pattern.
    EXPECT_EQ(PatternText(1.0 / 0.0), " overflow");
}

// Each row converts one input to all other units: 1 is K, 2 is mK, 3 is degC, 4 is degF, 5 is degR
// and 6 is degReaumur. For -300 degC this gives -26.85 K, -508 degF and -240 degReaumur, with the
// flag set. Exactly 0 K does not count as below absolute zero. Negative temperatures are written
// plainly, without the pattern that ResultText uses.
TEST_F(UnitConversion, TemperatureRows)
{
    struct Case {
        int unit;
        double x;
        std::array<const char*, 7> texts;  // by unit; nullptr for the input unit
        bool below;
    };
    // Exact relations: K = degC + 273.15, degF = degC * 9/5 + 32, degR = K * 9/5,
    // degReaumur = degC * 4/5.
    const Case cases[] = {
        {3, 100, {"", " 373.15", " 373150", nullptr, " 212", " 671.67", " 80"}, false},
        {1, 0, {"", nullptr, " 0", "-273.15", "-459.67", " 0", "-218.52"}, false},
        {6, 80, {"", " 373.15", " 373150", " 100", " 212", " 671.67", nullptr}, false},
        {4, 212, {"", " 373.15", " 373150", " 100", nullptr, " 671.67", " 80"}, false},
        {4, 32, {"", " 273.15", " 273150", " 0", nullptr, " 491.67", " 0"}, false},
        {5, 491.67, {"", " 273.15", " 273150", " 0", " 32", nullptr, " 0"}, false},
        {2, 373150, {"", " 373.15", nullptr, " 100", " 212", " 671.67", " 80"}, false},
        {3, -300, {"", "-26.85", "-26850", nullptr, "-508", "-48.33", "-240"}, true},
        {6, -220, {"", "-1.85", "-1850", "-275", "-463", "-3.33", nullptr}, true},
        {4, -477.67, {"", "-10", "-10000", "-283.15", nullptr, "-18", "-226.52"}, true},
        {1, -1, {"", nullptr, "-1000", "-274.15", "-461.47", "-1.8", "-219.32"}, true},
    };
    for (const Case& c : cases) {
        TemperatureResults results = ConvertTemperature(c.unit, c.x);
        EXPECT_EQ(results.belowAbsoluteZero, c.below) << c.unit << " " << c.x;
        for (int u = 1; u <= 6; ++u) {
            // The input unit has a null entry, which must not reach the comparison.
            if (c.texts[u]) {
                EXPECT_EQ(TemperatureText(results.values[u]), c.texts[u]) << c.unit << " " << c.x << " -> " << u;
            }
        }
    }
}

TEST_F(UnitConversion, GasConstantTableIsConsistentWithR)
{
    std::vector<std::string> table = lines(GasConstantTable());
    ASSERT_EQ(table.size(), 14u);
    // Values of R = 8.3144626 J/(mol K) in each unit from mpmath, rounded to 6 digits.
    EXPECT_EQ(table[0], "  8.3144626     Pa m^3/(mol K)");
    EXPECT_EQ(table[1], "   8.3144626     J/(mol K)");
    EXPECT_EQ(table[5], "   8.3144626 E-5 bar m^3/(mol K)");
    // This figure follows from 4.1868 J per calorie; with 4.184 it would be 1.98720.
    EXPECT_EQ(table[6], "   1.98588       cal/(mol K)");
    EXPECT_EQ(table[7], "   8.20574 E-5   atm m^3/(mol K)");
    EXPECT_EQ(table[8], "   8.47839 E-5   (kp/cm^2) m^3/(mol K)");
    EXPECT_EQ(table[9], "   0.847839      (kp/m^2) m^3/(mol K)");
    EXPECT_EQ(table[10], "   0.0820574     L atm/(mol K)");
    EXPECT_EQ(table[11], "   83144.626     (dyn/cm^2) L/(mol K)");
    EXPECT_EQ(table[12], "   62.3636       Torr L/(mol K)");
    EXPECT_EQ(table[13], "   1.98588       BTU/(lbmol GrdF)");
}

TEST_F(UnitConversion, UnitNotes)
{
    const std::string degNote = " deg = delta(°F) = delta(°R) = 5/9 K ";
    const std::string heatNote =
        " Centigrade Heat Unit (1 CHU = 1 CTU increases the temp. of 1 lb water from 14.5 to 15.5 °C) ";
    EXPECT_EQ(UnitNote(16, 5), degNote);
    EXPECT_EQ(UnitNote(16, 6), heatNote);
    // Neighbouring units, and in the check of 9 and 15 different quantities, can share one note.
    EXPECT_EQ(UnitNote(16, 7), UnitNote(16, 8));
    EXPECT_NE(UnitNote(16, 7).find("(m^3)NB is equivalent"), std::string::npos);
    EXPECT_EQ(UnitNote(9, 5), UnitNote(15, 6));
    EXPECT_EQ(UnitNote(1, 22), " Parallaxensekunde ");
    EXPECT_EQ(UnitNote(22, 9), degNote);
    // A unit without a note gives an empty text, and so does the pair 0, 0, which lies outside the
    // numbering from 1.
    EXPECT_EQ(UnitNote(1, 1), "");
    EXPECT_EQ(UnitNote(0, 0), "");
}

TEST_F(UnitConversion, TemperatureNotesHaveSevenLines)
{
    std::vector<std::string> notes = lines(TemperatureDifferenceText());
    ASSERT_EQ(notes.size(), 7u);
    EXPECT_EQ(notes[0], "difference 1 °C = 1 grad = 1 K");
    // The blank line separates the temperature differences from the remarks and counts among the
    // seven.
    EXPECT_EQ(notes[3], "");
    EXPECT_EQ(notes[4], "\"grd\" is obsolete, it should be used \"K\".");
}
