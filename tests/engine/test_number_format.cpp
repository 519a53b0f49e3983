// Table tests of the number texts. Every table runs three times: with "." under the C
// locale, with "," as the user's separator under a German locale, and with "." (files)
// under that German locale, to show that nothing depends on the library's locale. The
// German locale is the C library's de_DE when the system has it, and always a global C++
// locale whose numbers use "," and digit grouping.
//
// Expected texts are worked out by hand from the rules in NumberFormat.h; digits of
// rounded values were checked with python3 (decimal module, 30 digits).
#include "engine/NumberFormat.h"
#include "engine/NumberFormatReport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

namespace {

// NaN and the two infinities are inputs that no text or whole number can stand for: the formatters
// must answer them with NonFiniteText, and CInt and CSng with 0 and the overflow flag.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A stream that uses this facet writes 1234567.5 as 1.234.567,5, so code that formats or reads
// numbers through the global C++ locale would give visibly different texts.
struct GermanNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds one character of value 3, not the digit "3". It is a group size, and the
    // last size given repeats towards the left.
    std::string do_grouping() const override { return "\3"; }
};

// Switches the C library and the C++ global locale to German numbers for its lifetime.
class GermanLocale {
public:
    // Both old locales are captured before the body changes anything: savedC_ in the initializer
    // list and savedCpp_ by its default constructor, which copies the current global C++ locale.
    GermanLocale()
        : savedC_(std::setlocale(LC_ALL, nullptr))
    {
        // The names differ between systems. setlocale returns null for an unknown name and changes
        // nothing, so the loop stops at the first name that works, and if none does, only the C++
        // half becomes German.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German"})
            if (std::setlocale(LC_ALL, name))
                break;
        // The locale takes ownership of the facet, so nothing here deletes it. A locale built with
        // an added facet has no name, and std::locale::global touches the C locale only for named
        // ones, so the choice made above stays in force.
        std::locale::global(std::locale(std::locale::classic(), new GermanNumbers));
    }
    ~GermanLocale()
    {
        // The C++ locale goes back first, because a named one also sets the C locale. The
        // setlocale call after it then has the last word and restores exactly the saved C setting.
        std::locale::global(savedCpp_);
        std::setlocale(LC_ALL, savedC_.c_str());
    }
    // A copy would restore the saved locales a second time, possibly while another object still
    // needs the German ones.
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

private:
    // A copy of the text is needed because later setlocale calls may overwrite the buffer that the
    // returned pointer refers to.
    std::string savedC_;
    std::locale savedCpp_;
};

// One run of the tables: separator is passed to the functions that take one, while germanLocale
// changes only the surroundings, which must not influence a result.
struct Setting {
    char separator;
    bool germanLocale;
    const char* name;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const Setting& setting, std::ostream* os) { *os << setting.name; }

// The locale is switched in SetUp and put back in TearDown, so a test body runs wholly under its
// setting and leaves no trace for the next test.
class NumberFormatTest : public ::testing::TestWithParam<Setting> {
protected:
    void SetUp() override
    {
        if (GetParam().germanLocale)
            locale_ = std::make_unique<GermanLocale>();
    }
    // The reset runs the GermanLocale destructor. With an empty pointer, as in the plain C locale
    // setting, it does nothing.
    void TearDown() override { locale_.reset(); }

    char sep() const { return GetParam().separator; }
    // The expected text with its decimal point written as the setting's separator.
    std::string withSep(std::string text) const
    {
        // Every point is replaced, so an expected text may hold points only as decimal separators.
        // With "," the text "1.2346E+04" becomes "1,2346E+04".
        for (char& c : text)
            if (c == '.')
                c = sep();
        return text;
    }

private:
    std::unique_ptr<GermanLocale> locale_;
};

// The names become part of the test names, so they must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Locales, NumberFormatTest,
                         ::testing::Values(Setting{'.', false, "PointInCLocale"},
                                           Setting{',', true, "CommaInGermanLocale"},
                                           Setting{'.', true, "PointInGermanLocale"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- general format ----

struct SingleCase {
    // The field is a float so that a literal is already rounded to Single before the function sees
    // it, as 16777217 is to 16777216.
    float value;
    const char* str;
};

// Str puts a blank where a minus sign would stand and writes no zero before the point.
TEST_P(NumberFormatTest, StrOfSingle)
{
    // A Single gets at most seven significant digits. 12345678 has eight digits before the point,
    // so it turns to the exponent form, where 1.2345678 rounds to 1.234568. Negative zero must
    // lose its sign.
    const std::vector<SingleCase> cases = {
        {0.5f, " .5"},
        {-0.25f, "-.25"},
        {1E-37f, " 1E-37"},          // the zero marker
        {12345678.0f, " 1.234568E+07"},
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {7.0f, " 7"},
        {12.5f, " 12.5"},
        {0.1f, " .1"},
        {101.325f, " 101.325"},
        {-300.15f, "-300.15"},
        {94.11765f, " 94.11765"},
        {0.28125f, " .28125"},
        {9999999.0f, " 9999999"},    // seven digits before the point: still fixed
        {2.5E7f, " 2.5E+07"},
        {1E-4f, " .0001"},           // 1E-4 itself is fixed
        {1.5E-7f, " 1.5E-07"},
        {-1.5E-5f, "-1.5E-05"},
        {1.0f / 3.0f, " .3333333"},
        {16777217.0f, " 1.677722E+07"},
        {3.4028235E38f, " 3.402823E+38"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Str(c.value), c.str) << c.value;
        EXPECT_EQ(GeneralFormat(c.value, Precision::Single), c.str) << c.value;
    }
}

// A Double gets up to 15 significant digits, so 2/3 ends in a rounded 7. 123456789012345 still
// fits in fixed form, while 1E15 needs 16 digits and takes the exponent.
TEST_P(NumberFormatTest, StrOfDouble)
{
    struct Case {
        double value;
        const char* str;
    };
    const std::vector<Case> cases = {
        {0.5, " .5"},
        {-0.5, "-.5"},
        {0.1 + 0.2, " .3"},                       // 15 digits hide the binary error
        {1.0 / 3.0, " .333333333333333"},
        {2.0 / 3.0, " .666666666666667"},
        {8.31451, " 8.31451"},
        {-1234.5678, "-1234.5678"},
        {123456789012345.0, " 123456789012345"},
        {12345678.0, " 12345678"},                // fixed in Double, exponent in Single
        {1E15, " 1E+15"},
        {1E-5, " 1E-05"},
        {1E-37, " 1E-37"},
        {1E100, " 1E+100"},
        {-2.5E-300, "-2.5E-300"},
        {0.0, " 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Str(c.value), c.str) << c.value;
}

// The value is narrowed to a Single first and only then written with seven digits, so the range
// and spacing of Singles decide the form.
TEST_P(NumberFormatTest, DoubleRoundedToSingleForTheSinglePrecision)
{
    EXPECT_EQ(GeneralFormat(0.1, Precision::Single), " .1");
    EXPECT_EQ(GeneralFormat(12345678.0, Precision::Single), " 1.234568E+07");
    // 9999999.6 is stored as the Single 1E7, which needs the exponent form.
    EXPECT_EQ(GeneralFormat(9999999.6, Precision::Single), " 1E+07");
    // 1E300 has no finite Single, so the narrowing yields the marker text. At the other end, 1E-50
    // lies below the smallest Single and becomes a plain zero.
    EXPECT_EQ(GeneralFormat(1E300, Precision::Single), NonFiniteText);
    EXPECT_EQ(GeneralFormat(1E-50, Precision::Single), " 0");
}

// Whole numbers follow the same sign rule as fractions: a leading blank for zero and positive
// values, a minus sign otherwise.
TEST_P(NumberFormatTest, StrOfWholeNumbers)
{
    EXPECT_EQ(Str(5), " 5");
    EXPECT_EQ(Str(-12), "-12");
    EXPECT_EQ(Str(int16_t(24)), " 24");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(-32768LL), "-32768");
}

// This style differs from Str in two ways: there is no blank for the sign, and a zero stands
// before the point. The digits and the switch to the exponent form stay the same.
TEST_P(NumberFormatTest, LocaleGeneralFormat)
{
    struct Case {
        double value;
        Precision precision;
        const char* text; // with "." for the separator
    };
    const std::vector<Case> cases = {
        {0.75, Precision::Double, "0.75"},
        {-0.25, Precision::Double, "-0.25"},
        {298.15, Precision::Double, "298.15"},
        {7, Precision::Double, "7"},
        {0, Precision::Double, "0"},
        {1E-37, Precision::Single, "1E-37"},
        {12345678, Precision::Single, "1.234568E+07"},
        {0.1, Precision::Single, "0.1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GeneralFormat(c.value, c.precision, LocaleStyle(sep())), withSep(c.text))
            << c.value;
    }
    EXPECT_EQ(CStr(12345678.0f, sep()), withSep("1.234568E+07"));
    EXPECT_EQ(CStr(0.75, sep()), withSep("0.75"));
}

// The marker replaces the whole result, so literal parts of a pattern such as " K" do not appear
// after it.
TEST_P(NumberFormatTest, NonFiniteValuesAreNeverNumbers)
{
    for (double v : {NaN, Inf, -Inf}) {
        EXPECT_EQ(Str(v), NonFiniteText);
        EXPECT_EQ(Str(static_cast<float>(v)), NonFiniteText);
        EXPECT_EQ(CStr(v, sep()), NonFiniteText);
        EXPECT_EQ(Format(v, "###0.000 K", sep()), NonFiniteText);
        EXPECT_EQ(Format(static_cast<float>(v), "0.0E+00", sep()), NonFiniteText);
        EXPECT_EQ(ExpFormat8(v), NonFiniteText);
        EXPECT_EQ(ExpFormat7(v), NonFiniteText);
        EXPECT_EQ(PressureText(v, "####0.000", sep()), NonFiniteText);
    }
    // A percent pattern that pushes a finite value beyond the range.
    EXPECT_EQ(Format(1E307, "0 %", sep()), NonFiniteText);
    // Reading the marker back gives 0, which holds only as long as its text does not begin with a
    // number.
    EXPECT_EQ(Val(NonFiniteText), 0.0);
}

// ---- format patterns ----

struct PatternCase {
    double value;
    const char* pattern;
    const char* text; // with "." for the decimal separator
};

// A "0" in a pattern forces a digit and a "#" allows one. 0.0556349 in "#0.0000#" may use five
// decimals and gives 0.05563, while 0.5 in "0.0#######" drops the optional zeros. "%" multiplies
// by 100 first. Semicolons separate sections for positive, negative and zero values, and a
// negative section of its own receives the value without its sign, so -2 becomes "(2.0)".
TEST_P(NumberFormatTest, FixedPatterns)
{
    const std::vector<PatternCase> cases = {
        {298.15, "###0.000 K", "298.150 K"},
        {0.5, "###0.000 K", "0.500 K"},
        {0.5, "####.000 K", ".500 K"},          // no integer "0": no zero before the point
        {373.15, "####.0# K", "373.15 K"},
        {373.1, "####.0# K", "373.1 K"},
        {373.0, "###0.0# K", "373.0 K"},
        {647.096, "####0.00 K", "647.10 K"},
        {101.325, "####0.000 kPa", "101.325 kPa"},
        {0.012, "######0.000 kPa", "0.012 kPa"},
        {22064.0, "#####.00 kPa", "22064.00 kPa"},
        {101.6, "#####0 kPa", "102 kPa"},
        {1234.5678, "####0.0#", "1234.57"},
        {997.0479, "###0.0###", "997.0479"},
        {1000.0, "###0.0###", "1000.0"},
        {322.0, "####.0", "322.0"},
        {0.0018, "##0.000###", "0.0018"},
        {0.05563, "#0.0000# m^3/kmol", "0.05563 m^3/kmol"},
        {0.0556349, "#0.0000# m^3/kg", "0.05563 m^3/kg"},
        {0.5, "0.0#######", "0.5"},
        {0.123456789, "0.0#######", "0.12345679"},
        {2256.47, "##0.00", "2256.47"},
        {1234567.891, "0.000", "1234567.891"}, // the integer part is never cut
        {12345.0, "#0.0", "12345.0"},
        {5.5, ".00", "5.50"},
        {0.25, "0.0### %", "25.0 %"},
        {0.123456, "0.0### %", "12.3456 %"},
        {5.0, "0\" kg\"", "5 kg"},
        {5.0, "0\\%", "5%"},
        {5.0, "0.##", "5."},                   // the point is always written
        {0.0, "#.##", "."},
        {0.4, "#####0", "0"},
        {-5.5, "0.00", "-5.50"},
        {-0.001, "0.00", "0.00"},              // rounds to zero: no minus sign
        {-2.0, "0.0;(0.0)", "(2.0)"},
        {0.0, "0.0;-0.0;\"zero\"", "zero"},
        {3.0, "0.0;;\"zero\"", "3.0"},
        {-3.0, "0.0;;\"zero\"", "-3.0"},       // empty negative section: the first one
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern, sep()), withSep(c.text))
            << c.value << " in " << c.pattern;
}

// This rule differs from CInt: here 2.5 gives 3 and -2.5 gives -3, whereas CInt takes both to the
// even 2 and -2.
TEST_P(NumberFormatTest, PatternsRoundHalfAwayFromZeroOnTheDecimalForm)
{
    // 2.675 and 40.65 are stored slightly below the half; their 15-digit forms are exact
    // halves, which round up.
    const std::vector<PatternCase> cases = {
        {0.125, "0.00", "0.13"},
        {2.675, "0.00", "2.68"},
        {40.65, "##########.0", "40.7"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.9999, "0.000", "1.000"},
        {9.9999, "#.0", "10.0"},
    };
    // A carry can lengthen the number: 9.9999 in "#.0" becomes 10.0, with two digits before the
    // point although the pattern shows one place.
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern, sep()), withSep(c.text))
            << c.value << " in " << c.pattern;
}

// The places before the point fix the exponent. With none, 304.13 is .30413E+03; with one,
// 12345.678 is 1.2346E+04; with "00", 12345 is 12.345E+03, whose half rounds up to 12.35. The "#"
// places of "###### E+000" still give a single digit. The exponent has at least the digits shown
// and grows when needed, as in 1.0E-100, and zero takes the exponent 0.
TEST_P(NumberFormatTest, ExponentPatterns)
{
    const std::vector<PatternCase> cases = {
        {304.13, ".00000000E+00", ".30413000E+03"},
        {-304.13, ".00000000E+00", "-.30413000E+03"},
        {0.0, ".00000000E+00", ".00000000E+00"},
        {8.31451, ".0000000E+00", ".8314510E+01"},
        {298.15, ".0000000E+00", ".2981500E+03"},
        {101.325, ".0000000E+00", ".1013250E+03"},
        {1.0, ".0000000E+00", ".1000000E+01"},
        {-0.0025, ".0000000E+00", "-.2500000E-02"},
        {0.0, ".0000000E+00", ".0000000E+00"},
        {0.99999999, ".0000000E+00", ".1000000E+01"}, // the carry moves the exponent
        {12345.678, "0.0000E+00", "1.2346E+04"},
        {0.00012345, "0.0000E+00", "1.2345E-04"},
        {12345.678, " 0.0000E+00;-0.0000E+00", " 1.2346E+04"},
        {-12345.678, " 0.0000E+00;-0.0000E+00", "-1.2346E+04"},
        {0.0, " 0.0000E+00;-0.0000E+00", " 0.0000E+00"},
        {0.0, "0.0E+00", "0.0E+00"},
        {123.0, "0.0E+00", "1.2E+02"},
        {1E-100, "0.0E+00", "1.0E-100"},
        {1234.0, "0.0E-00", "1.2E03"},                 // "E-": sign only when negative
        {0.001234, "0.0E-00", "1.2E-03"},
        {12345.0, "00.00E+00", "12.35E+03"},
        {12345.0, "###### E+000", "1 E+004"},
        {0.0, "###### E+000", "0 E+000"},
        {-5.0, "###### E+000", "-5 E+000"},
        {1E39, "###### E+000", "1 E+039"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern, sep()), withSep(c.text))
            << c.value << " in " << c.pattern;
}

// The type of the argument decides how many digits count, not only its value.
TEST_P(NumberFormatTest, SinglePatternsUseSevenDigits)
{
    // The Single 0.3 is 0.300000011920929 as a Double.
    EXPECT_EQ(Format(0.3f, "0.0#######", sep()), withSep("0.3"));
    // Widened to a Double, the same number keeps 15 digits, so the binary error shows up in the
    // eighth decimal.
    EXPECT_EQ(Format(double(0.3f), "0.0#######", sep()), withSep("0.30000001"));
    EXPECT_EQ(Format(0.344f, "0.000", sep()), withSep("0.344"));
    // The Single nearest to 300.15 is about 300.149994. Cut to seven digits it is 300.15 again,
    // and the eighth digit of the error never reaches the text.
    EXPECT_EQ(Format(300.15f, ".0000000E+00", sep()), withSep(".3001500E+03"));
}

// These functions take no separator, so the expected texts are compared without withSep, even in
// the run whose separator is ",".
TEST_P(NumberFormatTest, ExpFormsOfFilesAlwaysUseThePoint)
{
    // ExpFormat8 writes eight digits after the point and ExpFormat7 seven. The mantissa starts
    // right at the point, so -1.5E-12 becomes -.15E-11.
    EXPECT_EQ(ExpFormat8(304.13), ".30413000E+03");
    EXPECT_EQ(ExpFormat8(-1.5E-12), "-.15000000E-11");
    EXPECT_EQ(ExpFormat8(0.0), ".00000000E+00");
    EXPECT_EQ(ExpFormat7(8.31451), ".8314510E+01");
    EXPECT_EQ(ExpFormat7(298.15), ".2981500E+03");
    EXPECT_EQ(ExpFormat7(0.0), ".0000000E+00");
    // 1E100 is .1E+101 in this form, so the exponent field widens to three digits.
    EXPECT_EQ(ExpFormat7(1E100), ".1000000E+101");
}

// ---- Val ----

TEST_P(NumberFormatTest, ValReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    };
    // Reading stops at the first character that cannot continue the number, and what was read so
    // far counts. An exponent letter without digits after it is dropped, so "1e+" is 1. "D" works
    // like "E". A second sign or a "&H" prefix leaves no digits at all, which gives 0.
    const std::vector<Case> cases = {
        {"12.5abc", 12.5},
        {"1,5", 1.0},              // "," is never a decimal point
        {"  42", 42.0},
        {"", 0.0},
        {"1E3", 1000.0},
        {"-.5", -0.5},
        {"+7", 7.0},
        {"1 2 3", 123.0},          // blanks are skipped wherever they stand
        {"\t-1.5e-2x", -0.015},
        {"12\n5", 125.0},
        {"1 E 3", 1000.0},
        {"1.2.3", 1.2},
        {"<>", 0.0},
        {"1D2", 100.0},
        {"2.5d-1", 0.25},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"--5", 0.0},
        {".", 0.0},
        {"-", 0.0},
        {"&H10", 0.0},
        {" .5 kg/m^3", 0.5},
        {" 1.234568E+07", 12345680.0},
        {"1E-37", 1E-37},
        {"1E-400", 0.0},           // below the Double range: 0, not an error
        {"1E00000000000000000003", 1000.0},
    };
    for (const auto& c : cases) {
        // The flag starts as true, so the check below also proves that Val clears it on success.
        bool overflow = true;
        EXPECT_EQ(Val(c.text, overflow), c.value) << '"' << c.text << '"';
        EXPECT_FALSE(overflow) << '"' << c.text << '"';
        EXPECT_EQ(Val(c.text), c.value) << '"' << c.text << '"';
    }
}

// Val returns 0 both for a real zero and for text without a number, and this function tells the
// two apart. "0" and "1E-400" count as numbers although their value is 0, while ".E1" does not, as
// no digit precedes the exponent letter.
TEST_P(NumberFormatTest, BeginsWithNumberWhereValFindsADigit)
{
    for (const char* text : {"0", "-.5", " 1 2", "1e", ".0000000E+00", "1E-400", "\t+7x", "2,5", "- 1"})
        EXPECT_TRUE(BeginsWithNumber(text)) << '"' << text << '"';
    for (const char* text : {"", " \t", ".", "-", "--5", "abc", "&H10", "E5", ".E1", "***"})
        EXPECT_FALSE(BeginsWithNumber(text)) << '"' << text << '"';
}

TEST_P(NumberFormatTest, ValReportsOverflow)
{
    // The magnitude can come from the exponent, from 401 digits before the point, or from an
    // exponent that would itself not fit into a 32-bit integer. The value is 0 in these cases, so
    // only the flag tells an overflow from a real zero.
    for (const std::string& text : {std::string("1E400"), std::string("-1E309"),
                                   "1" + std::string(400, '0'), std::string("1E99999999999")}) {
        bool overflow = false;
        EXPECT_EQ(Val(text, overflow), 0.0) << text;
        EXPECT_TRUE(overflow) << text;
    }
    bool overflow = true;
    // Four hundred zeros after the point and then a 1 make 1E-401. A long text is thus not an
    // overflow in itself: too small a value quietly becomes 0.
    EXPECT_EQ(Val("." + std::string(400, '0') + "1", overflow), 0.0);
    EXPECT_FALSE(overflow);
}

// The comparison can be exact because these values have at most 15 significant digits, which Str
// writes in full. The leading blank of Str is skipped on reading.
TEST_P(NumberFormatTest, ValReadsBackWhatStrWrites)
{
    for (double v : {0.5, -0.25, 1E-37, 8.31451, -1234.5678, 123456789012345.0, 2.5E-300})
        EXPECT_EQ(Val(Str(v)), v) << v;
    EXPECT_EQ(Val(ExpFormat8(304.13)), 304.13);
}

// ---- rounding and storage ----

TEST_P(NumberFormatTest, CIntRoundsHalvesToEven)
{
    struct Case {
        double value;
        int16_t result;
    };
    const std::vector<Case> cases = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
        {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto& c : cases) {
        bool overflow = true;
        EXPECT_EQ(CInt(c.value, overflow), c.result) << c.value;
        EXPECT_FALSE(overflow) << c.value;
    }
    // The range is tested on the rounded value: 32767.4 and -32768.5 still fit, but 32767.5 would
    // round to the even 32768, which an int16_t cannot hold.
    for (double v : {32767.5, -32768.6, 40000.0, -1E10, NaN, Inf}) {
        bool overflow = false;
        EXPECT_EQ(CInt(v, overflow), 0) << v;
        EXPECT_TRUE(overflow) << v;
    }
}

// The same rule as CInt with the 32-bit limits: 2147483646.5 rounds down to an even value that
// fits, while 2147483647.5 would become 2147483648.
TEST_P(NumberFormatTest, CLngRoundsHalvesToEven)
{
    bool overflow = true;
    EXPECT_EQ(CLng(2147483646.5, overflow), 2147483646);
    EXPECT_FALSE(overflow);
    // Written as a difference because 2147483648 does not fit into an int, and the minus sign
    // would be applied only after the literal had been given a wider type.
    EXPECT_EQ(CLng(-2147483648.5, overflow), -2147483647 - 1);
    EXPECT_FALSE(overflow);
    EXPECT_EQ(CLng(70000.5, overflow), 70000);
    EXPECT_FALSE(overflow);
    for (double v : {2147483647.5, 1E10, NaN}) {
        overflow = false;
        EXPECT_EQ(CLng(v, overflow), 0) << v;
        EXPECT_TRUE(overflow) << v;
    }
}

TEST_P(NumberFormatTest, RoundHalfEvenKeepsLargeAndNonFiniteValues)
{
    // From 2^52 upwards a double has no fraction bits, so the value must come back unchanged.
    // Rounding by adding a half could shift an odd number such as this one.
    EXPECT_EQ(RoundHalfEven(4503599627370497.0), 4503599627370497.0); // 2^52 + 1
    // The comparison treats -0.0 and 0.0 as equal, so it accepts either sign of zero.
    EXPECT_EQ(RoundHalfEven(-0.5), 0.0);
    EXPECT_EQ(RoundHalfEven(-1.5), -2.0);
    EXPECT_TRUE(std::isnan(RoundHalfEven(NaN)));
    EXPECT_EQ(RoundHalfEven(-Inf), -Inf);
}

TEST_P(NumberFormatTest, SingleStorage)
{
    // 0.1 as a Single is 13421773 / 2^27 exactly.
    EXPECT_EQ(SingleStored(0.1), 13421773.0 / 134217728.0);
    // 2^24 + 1 lies midway between two Singles, and the tie goes to the one with the even
    // mantissa, 2^24.
    EXPECT_EQ(SingleStored(16777217.0), 16777216.0);
    // SingleStored has no error flag and lets the infinity through, whereas CSng below turns the
    // same input into 0 and reports it.
    EXPECT_EQ(SingleStored(1E39), Inf);
    EXPECT_TRUE(std::isnan(SingleStored(NaN)));

    bool overflow = true;
    // As a Double this literal is slightly above the largest Single, yet it rounds to that Single.
    // A plain comparison with the maximum before rounding would reject it.
    EXPECT_EQ(CSng(3.4028235E38, overflow), std::numeric_limits<float>::max());
    EXPECT_FALSE(overflow);
    EXPECT_EQ(CSng(1E-50, overflow), 0.0f); // too small is 0, not an error
    EXPECT_FALSE(overflow);
    for (double v : {1E39, -1E39, NaN, Inf}) {
        overflow = false;
        EXPECT_EQ(CSng(v, overflow), 0.0f) << v;
        EXPECT_TRUE(overflow) << v;
    }
}

// ---- report layout ----

TEST_P(NumberFormatTest, DensityRowsPutTheVapourAfterTwentyCharacters)
{
    const std::string name = "Density          "; // padded to 17
    const std::string sepText = "rho/ (kg/m^3)  = ";
    EXPECT_EQ(TwoColumnRow("Density", sepText, Str(0.5f), true, Str(12.5f), true),
              name + sepText + " .5" + std::string(17, ' ') + " 12.5\r\n");
    EXPECT_EQ(TwoColumnRow("Density", sepText, Str(998.2f), true, "", false),
              name + sepText + " 998.2" + std::string(14, ' ') + "\r\n");
    EXPECT_EQ(TwoColumnRow("Density", sepText, "", false, Str(1.2f), true),
              name + sepText + std::string(20, ' ') + " 1.2\r\n");
    // Over-long names and values are cut.
    EXPECT_EQ(TwoColumnRow("A very long quantity name", " = ", std::string(25, '9'), true, "", false),
              "A very long quant = " + std::string(20, '9') + "\r\n");
}

// The label and the separator are separate arguments here, and one more blank than they contain
// stands between them. The first value again fills 20 characters: "-1.5" and 16 blanks.
TEST_P(NumberFormatTest, EnergyRowsCarryTheUnitLabel)
{
    EXPECT_EQ(TwoColumnEnergyRow("Enthalpy", "h/ (kJ/kmol) ", " =", Str(-1.5f), true, Str(2.0f), true),
              "Enthalpy         h/ (kJ/kmol)   =-1.5" + std::string(16, ' ') + " 2\r\n");
}

TEST_P(NumberFormatTest, UnderlineCountsCharacters)
{
    EXPECT_EQ(Underline("Paramet. (Peng-Robinson):"), std::string(25, '='));
    // In UTF-8 the umlaut takes two bytes, so this word has nine bytes but eight characters, and
    // the line must have eight stars.
    EXPECT_EQ(Underline("Zustände", '*'), "********");
}

// 0.005 is written without a zero before the point and 0.012 with one, which shows the change from
// the general format to the pattern. A unit in the pattern is kept in both forms.
TEST_P(NumberFormatTest, SmallPressuresUseTheGeneralFormat)
{
    EXPECT_EQ(PressureText(0.005, "######0.000 kPa", sep()), withSep(".005 kPa"));
    EXPECT_EQ(PressureText(0.012, "######0.000 kPa", sep()), withSep("0.012 kPa"));
    EXPECT_EQ(PressureText(0.005, "####0.000", sep()), withSep(".005"));
    // Three decimals would show this pressure as 0.000, while the general format keeps its digits.
    EXPECT_EQ(PressureText(1.5E-5, "###0.000", sep()), withSep("1.5E-05"));
    EXPECT_EQ(PressureText(101.325, "#####0.000", sep()), withSep("101.325"));
}

} // namespace
