/*
 * Pins how numbers turn into text and back. A lenient reader takes what it can from the front of a
 * text, while a strict one wants the whole field. The writers lay the same value out differently,
 * and a key filter decides which character codes pass.
 */
#include "mixture_tool/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Bench9;

TEST(NumberText, ReadNumberTakesTheLeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    };
    // Blanks, tabs and line ends are skipped even between digits, so "\t2\n5" reads as 25. The
    // letter d also starts an exponent: 2d3 is 2*10^3. An exponent without digits is dropped, and
    // a text without a number gives 0.
    const Case cases[] = {
        {"12.5", 12.5},      {"  -3", -3},          {"1 000", 1000},   {"\t2\n5", 25},
        {".25", 0.25},       {"-.5", -0.5},         {"+7", 7},         {"1.5E-07", 1.5e-7},
        {"2d3", 2000},       {"4e+2x", 400},        {"1.2.3", 1.2},    {"3,5", 3},
        {"12abc", 12},       {"abc", 0},            {"", 0},           {".", 0},
        {"-", 0},            {"1E", 1},             {"1e-", 1},        {"1e-400", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.value) << c.text;
    EXPECT_TRUE(std::isinf(ReadNumber("1E400")));
    EXPECT_LT(ReadNumber("-1E400"), 0);
}

TEST(NumberText, ParseNumberFieldWantsTheWholeField)
{
    EXPECT_EQ(ParseNumberField(" 21 "), 21.0);
    EXPECT_EQ(ParseNumberField("-1"), -1.0);
    EXPECT_EQ(ParseNumberField("18.015"), 18.015);
    EXPECT_EQ(ParseNumberField("+2.5E+01"), 25.0);
    EXPECT_FALSE(ParseNumberField(""));
    EXPECT_FALSE(ParseNumberField("   "));
    EXPECT_FALSE(ParseNumberField("12x"));
    // ReadNumber would skip this inner blank and give 12.
    EXPECT_FALSE(ParseNumberField("1 2"));
    EXPECT_FALSE(ParseNumberField("abc"));
    EXPECT_FALSE(ParseNumberField("1E400"));
}

TEST(NumberText, ShortNumberForm)
{
    struct Case {
        double value;
        const char* text;
    };
    // Seven significant digits at most, so 12345678 rounds to 1.234568E+07. A blank stands where a
    // minus would, and the zero before the point is dropped.
    const Case cases[] = {
        {0.7, " .7"},           {-0.25, "-.25"},        {0, " 0"},
        {50, " 50"},            {2.5e7, " 2.5E+07"},    {0.25, " .25"},
        {0.28125, " .28125"},   {94.11765, " 94.11765"}, {373.15, " 373.15"},
        {1234567, " 1234567"},  {12345678, " 1.234568E+07"}, {0.001, " .001"},
        {1e-4, " .0001"},       {1.5e-5, " 1.5E-05"},   {-1.234567e-38, "-1.234567E-38"},
        {3.2808399, " 3.28084"}, {-273.15, "-273.15"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortNumber(c.value), c.text) << c.value;
        // The longest case, -1.234567E-38, has exactly 13 characters.
        EXPECT_LE(ShortNumber(c.value).size(), 13u);
    }
    // Beyond the single range.
    EXPECT_EQ(ShortNumber(1e39), " overflow");
}

TEST(NumberText, SessionNumberForms)
{
    EXPECT_EQ(PrintForm(0), " 0 ");
    EXPECT_EQ(PrintForm(-1), "-1 ");
    EXPECT_EQ(PrintForm(21), " 21 ");
    EXPECT_EQ(PrintForm(100.0), " 100 ");
    EXPECT_EQ(PrintForm(12.5), " 12.5 ");
    // Unlike ShortNumber, this form keeps the zero before the point.
    EXPECT_EQ(PrintForm(0.1), " 0.1 ");
    EXPECT_EQ(WriteForm(0), "0");
    EXPECT_EQ(WriteForm(-1), "-1");
    EXPECT_EQ(WriteForm(18.015f), "18.015");
    EXPECT_EQ(WriteForm(0.0f), "0");
    EXPECT_EQ(WriteForm(float(NAN)), "0");
    EXPECT_EQ(PrintForm(double(INFINITY)), " 0 ");
}

TEST(NumberText, FilterNumericKey)
{
    int16_t comma = ',';
    EXPECT_TRUE(FilterNumericKey(comma));
    EXPECT_EQ(comma, '.');
    for (int16_t accepted : std::initializer_list<int16_t>{'0', '9', 'E', 'e', '-', '.', 13, 8, 127}) {
        // The filter may change its argument, as it does with the comma, so it gets a copy to
        // compare.
        int16_t key = accepted;
        EXPECT_TRUE(FilterNumericKey(key)) << accepted;
        EXPECT_EQ(key, accepted);
    }
    // 3 and 22 are the codes of Ctrl+C and Ctrl+V.
    for (int16_t refused : std::initializer_list<int16_t>{'+', 'a', 'D', ' ', 3, 22}) {
        int16_t key = refused;
        EXPECT_FALSE(FilterNumericKey(key)) << refused;
        EXPECT_EQ(key, refused);
    }
}
