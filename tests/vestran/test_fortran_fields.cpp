/*
 * Checks fixed-column number and text fields in both directions. Values are written into fields of
 * a set width, and records are read by start column, width and, for reals, a count of implied
 * decimals. The writer tests compare exact text, since a reader by columns depends on each
 * character's place. The reader tests keep a blank field, which counts as zero, apart from a
 * malformed one, which gives no value.
 */
#include "vestran/FortranFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(FortranFields, WritesE13_7)
{
    // The mantissa lies between 0.1 and 1, so the exponent is one above the usual scientific one:
    // 1e99 is 0.1 times 10^100 and already needs three exponent digits. The E then gives way to
    // the third digit, and a minus sign takes the place of the leading zero, so the width stays
    // 13.
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {298.15, "0.2981500E+03"},
        {-298.15, "-.2981500E+03"},
        {0.0, "0.0000000E+00"},
        {-0.0, "0.0000000E+00"},
        {1e100, "0.1000000+101"},
        {-1.5e-120, "-.1500000-119"},
        {1e99, "0.1000000+100"},
        {1e98, "0.1000000E+99"},
        {1e-99, "0.1000000E-98"},
        {1e-100, "0.1000000E-99"},
        {1e-101, "0.1000000-100"},
        {0.29815, "0.2981500E+00"},
        {24.943530, "0.2494353E+02"},
        {-123.4567, "-.1234567E+03"},
        {9.99999996, "0.1000000E+02"}, // rounding carries into the exponent
        {1.23456749, "0.1234567E+01"},
        {1e12, "0.1000000E+13"},
        {8.31451, "0.8314510E+01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(writeE13(c.value), c.text) << c.value;
}

TEST(FortranFields, WritesAsterisksForWhatIsNoNumberOrDoesNotFit)
{
    EXPECT_EQ(writeE13(std::numeric_limits<double>::quiet_NaN()), "*************");
    EXPECT_EQ(writeE13(std::numeric_limits<double>::infinity()), "*************");
    EXPECT_EQ(writeE13(-std::numeric_limits<double>::infinity()), "*************");
    EXPECT_EQ(writeIntegerField(1000, 3), "***");
    // The sign needs a column too: -10 takes three characters.
    EXPECT_EQ(writeIntegerField(-10, 2), "**");
}

TEST(FortranFields, WritesIntegersRightAlignedAndTextsPadded)
{
    EXPECT_EQ(writeIntegerField(0, 3), "  0");
    EXPECT_EQ(writeIntegerField(-5, 3), " -5");
    EXPECT_EQ(writeIntegerField(1000, 4), "1000");
    EXPECT_EQ(writeIntegerField(12, 5), "   12");
    EXPECT_EQ(writeTextField("Nitrogen", 10), "Nitrogen  ");
    // A text too long for its field is cut at the right, whereas a number is replaced by
    // asterisks.
    EXPECT_EQ(writeTextField("Nitrogen", 3), "Nit");
    EXPECT_EQ(blankField(5), "     ");
}

TEST(FortranFields, ReadsRealFields)
{
    // The seven implied decimals apply only where the field has no point: 15E3 is 15e-7 times
    // 1000, or 15e-4, while 1.5D2 is simply 150.
    const struct
    {
        const char* record;
        double value;
    } cases[] = {
        {"2981500", 0.29815},          // implied point before the last seven digits
        {" .2981500E+03", 298.15},
        {"0.2981500E+03", 298.15},
        {"-.2981500E+03", -298.15},
        {"0.1000000+101", 1e100},      // signed exponent without a letter
        {"0.1000000-99", 1e-100},
        {"1.5D2", 150.0},
        {"1.5d-2", 0.015},
        {"2 98. 15", 298.15},           // blanks ignored everywhere
        {"", 0.0},                      // all blank
        {"             ", 0.0},
        {"-5.", -5.0},
        {"+.5", 0.5},
        {"15", 15e-7},
        {"15E3", 15e-4},                // implied point applies before the exponent
        {"298.15", 298.15},
    };
    for (const auto& c : cases) {
        const std::optional<double> value = readRealField(c.record, 1, 13, 7);
        // Must stop the test here, because the next line dereferences the optional.
        ASSERT_TRUE(value.has_value()) << c.record;
        EXPECT_DOUBLE_EQ(*value, c.value) << c.record;
    }
}

TEST(FortranFields, RefusesRealFieldsThatAreNoNumber)
{
    // The two large exponents are well formed but exceed the range of a double, and are refused
    // rather than read as infinity.
    for (const char* record : {"abc", "1,5", "1.5E", "1.5E+", ".", "-", "1.2.3", "1.5X",
                               "1E999999", "1e400", "--1"})
        EXPECT_FALSE(readRealField(record, 1, 13, 7).has_value()) << record;
}

TEST(FortranFields, ReadsOnlyTheFieldsColumns)
{
    // The number of a labelled record lies in columns 16 to 28; what follows is ignored.
    const std::string record = "V1 (anf)     = .2490000E+02 trailing text";
    EXPECT_DOUBLE_EQ(*readRealField(record, 16, 13, 7), 24.9);
    // A plain record holds it in columns 1 to 13.
    EXPECT_DOUBLE_EQ(*readRealField(".2490000E+02", 1, 13, 7), 24.9);
    // A field beyond the end of a short record is blank.
    EXPECT_DOUBLE_EQ(*readRealField("short", 16, 13, 7), 0.0);
}

TEST(FortranFields, ReadsIntegerFields)
{
    const struct
    {
        const char* record;
        int width;
        int value;
    } cases[] = {
        {"  3", 3, 3},
        {" 12", 3, 12},
        {"1 2", 3, 12},
        {" 1 2", 3, 1}, // the fourth column lies outside an I3 field
        {"", 3, 0},
        {"   ", 3, 0},
        {"-12", 3, -12},
        {"  500", 5, 500},
        {"12345678", 3, 123},
    };
    for (const auto& c : cases) {
        const std::optional<int> value = readIntegerField(c.record, 1, c.width);
        ASSERT_TRUE(value.has_value()) << c.record;
        EXPECT_EQ(*value, c.value) << '"' << c.record << '"';
    }
    // Width 11 takes in all eleven digits of the last record, a value beyond a 32-bit int; a
    // narrower field would cut it to a number that fits.
    for (const char* record : {"1.", "x", "1-", "-", "99999999999"})
        EXPECT_FALSE(readIntegerField(record, 1, 11).has_value()) << record;
}

TEST(FortranFields, ReadsTextFieldsAsTheyStand)
{
    // Blanks are content here, not skipped as in number fields, and a short record is padded to
    // the full width.
    EXPECT_EQ(readTextField("STOFF        = Nitrogen", 16, 10), "Nitrogen  ");
    EXPECT_EQ(readTextField("  a b ", 1, 8), "  a b   ");
    EXPECT_EQ(readTextField("", 1, 3), "   ");
}
