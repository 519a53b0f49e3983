/*
 * Turns floating-point values into text and text back into values. Both output routes reduce the
 * magnitude to a decimal digit string with a point position, and from there rounding and layout
 * work on characters. The general format lays those digits out directly; the pattern format picks
 * a section, parses it into tokens, rounds to what the section can show and then walks the tokens.
 * In the other direction the text is cleaned and measured before std::from_chars converts it.
 * Nothing is kept between calls.
 */
#include "engine/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// A non-negative decimal number 0.d1d2d3... x 10^pointPos; no digits means zero.
// pointPos is the number of digits before the decimal point (negative for leading zeros
// after the point).
struct Digits {
    // When not empty it starts with a nonzero digit; trailing zeros may be present. 304.13 is
    // "30413" with pointPos 3, and 0.005 is "5" with pointPos -2.
    std::string digits;
    int pointPos = 0;

    bool isZero() const { return digits.empty(); }
};

// The magnitude of value, correctly rounded to `significant` digits by std::to_chars
// (locale-independent). T is float or double, so a Single is rounded from its own bits.
template <typename T>
Digits toDigits(T value, int significant)
{
    Digits result;
    value = std::fabs(value);
    // Zero must leave here: its scientific form would fill digits with "0" characters and isZero()
    // would then answer false.
    if (value == T(0))
        return result;
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::scientific, significant - 1);
    (void)ec; // 64 characters hold every float and double in scientific form
    // buffer holds "d.ddddde+XX" (no point when significant is 1).
    const std::string_view text(buffer, end - buffer);
    const auto ePos = text.find('e');
    for (char c : text.substr(0, ePos))
        if (c != '.')
            result.digits += c;
    int exponent = 0;
    // std::from_chars accepts a minus but no plus, so a "+" is stepped over first.
    std::from_chars(text.data() + ePos + 1 + (text[ePos + 1] == '+'), text.data() + text.size(),
                    exponent);
    // The scientific form has one digit before the point, while Digits has its point in front of
    // the first digit. 304.13 gives exponent 2 and so pointPos 3.
    result.pointPos = exponent + 1;
    return result;
}

// pointPos stays untouched, so 100 held as "100" becomes "1" with pointPos 3 and keeps its value.
// generalDigits relies on this to leave out an empty fraction.
void dropTrailingZeros(Digits& number)
{
    while (!number.digits.empty() && number.digits.back() == '0')
        number.digits.pop_back();
}

// Keeps the first `keep` significant digits, rounding half away from zero on the digits
// given; a carry out of the first digit moves the decimal point.
void roundToSignificant(Digits& number, int keep)
{
    // A number with no more digits than asked for is left as it is, trailing zeros included.
    if (number.isZero() || keep >= int(number.digits.size()))
        return;
    // The first digit lies beyond the digit that decides the rounding, so the result is zero:
    // 0.0007 to two decimals has pointPos -3 and keep -1. A keep of 0 goes on, because there the
    // first digit itself decides.
    if (keep < 0) {
        number.digits.clear();
        return;
    }
    // Has to be read before the resize removes it.
    const bool roundUp = number.digits[keep] >= '5';
    number.digits.resize(keep);
    if (roundUp) {
        // The carry runs left through the nines: "1996" kept to 3 digits becomes "199", then
        // "200", and ends as "2" once the zeros are dropped.
        int i = keep - 1;
        while (i >= 0 && number.digits[i] == '9')
            number.digits[i--] = '0';
        if (i >= 0) {
            ++number.digits[i];
        } else {
            // Reached when all kept digits were nines or none were kept. 9.96 to two digits
            // becomes "100" with pointPos 2, that is 10; 0.007 to two decimals becomes "1" with
            // pointPos -1, that is 0.01.
            number.digits.insert(number.digits.begin(), '1');
            ++number.pointPos;
        }
    }
    dropTrailingZeros(number);
}

// Rounds to `decimals` places after the point.
void roundToDecimals(Digits& number, int decimals)
{
    // Digits before the point count as significant too: 304.136 to two decimals keeps 3 + 2 = 5
    // digits and gives "30414".
    roundToSignificant(number, number.pointPos + decimals);
}

// The digits before the point ("" for a magnitude below 1).
std::string integerPart(const Digits& number)
{
    if (number.pointPos <= 0)
        return {};
    // substr cuts off the fraction, and the resize restores zeros that were dropped from the
    // digits: "3" with pointPos 3 gives "300".
    std::string text = number.digits.substr(0, number.pointPos);
    text.resize(number.pointPos, '0');
    return text;
}

// The digits after the point, exactly `count` of them (count < 0: all there are).
std::string fractionPart(const Digits& number, int count = -1)
{
    // A negative pointPos stands for zeros between the point and the first digit: 0.005 gives "00"
    // before the "5".
    std::string text(std::max(0, -number.pointPos), '0');
    if (number.pointPos < int(number.digits.size()))
        text += number.digits.substr(std::max(0, number.pointPos));
    // This pads or cuts but does not round, so the number must already be rounded, as shownNumber
    // does.
    if (count >= 0)
        text.resize(count, '0');
    return text;
}

// Decimal digits of a whole number, by std::to_chars (no locale, no printf).
std::string integerText(long long value)
{
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec; // 24 characters hold every long long
    return std::string(buffer, end);
}

// The largest magnitude that rounds to a finite Single: FLT_MAX plus half its last unit.
bool fitsSingle(double value)
{
    // The bound itself is excluded because a tie there rounds to infinity. A NaN compares false
    // and so does not fit.
    return std::fabs(value) < 0x1.ffffffp+127;
}

// minDigits is a lower limit, not a width: with 2, an exponent of 5 gives "05" and one of 100
// stays "100".
std::string exponentText(int exponent, bool alwaysSign, int minDigits)
{
    std::string text;
    if (exponent < 0)
        text += '-';
    else if (alwaysSign)
        text += '+';
    std::string digits = integerText(std::abs(exponent));
    if (int(digits.size()) < minDigits)
        digits.insert(0, minDigits - digits.size(), '0');
    return text + digits;
}

// ---- general format ----

std::string generalDigits(Digits number, int significant, GeneralStyle style)
{
    dropTrailingZeros(number);
    const int exponent = number.pointPos - 1;
    // The exponent is that of the rounded digits, so a carry can switch the form: the Double
    // 999999999999999.9 rounds to 15 digits as 1E+15 and is written that way.
    if (exponent < -4 || exponent >= significant) {
        // Needs at least one digit; GeneralFormat returns for zero before it calls this function.
        std::string mantissa(1, number.digits[0]);
        if (number.digits.size() > 1)
            mantissa += style.decimalSeparator + number.digits.substr(1);
        return mantissa + "E" + exponentText(exponent, true, 2);
    }
    std::string whole = integerPart(number);
    if (whole.empty() && style.zeroBeforePoint)
        whole = "0";
    const std::string fraction = fractionPart(number);
    return fraction.empty() ? whole : whole + style.decimalSeparator + fraction;
}

// ---- format patterns ----

enum class TokenKind { Literal, IntegerDigit, Point, FractionDigit, Exponent };

// Digit and point tokens carry no text; what they write comes from ShownNumber and the separator
// in render.
struct Token {
    TokenKind kind;
    std::string text; // literal text; the letter of an exponent
    bool exponentAlwaysSigned = false;
    int exponentDigits = 1;
};

// The tokens fix the order of the output, while the counts and flags tell shownNumber and
// formatPattern how to round and scale. fractionPlaceholders has one character for each
// FractionDigit token, so one index serves both.
struct Section {
    std::vector<Token> tokens;
    int integerZeros = 0;
    int integerHashes = 0;
    std::string fractionPlaceholders; // "0" and "#" after the point, in order
    bool hasExponent = false;
    bool hasPercent = false;
};

bool isPlaceholder(char c) { return c == '0' || c == '#'; }

// "E+0", "e-00", "E+###": an exponent starts at i.
bool exponentStarts(std::string_view s, std::size_t i)
{
    // All three characters are required, so an "E" without a sign and a placeholder after it is
    // copied as plain text.
    return i + 2 < s.size() && (s[i] == 'E' || s[i] == 'e') && (s[i + 1] == '+' || s[i + 1] == '-')
           && isPlaceholder(s[i + 2]);
}

// Scans once from left to right. After the exponent, further placeholders and points are taken as
// literal text, and so is a second point before it.
Section parseSection(std::string_view s)
{
    Section section;
    bool afterPoint = false;
    auto literal = [&](std::string text) {
        // Neighbouring literal characters are gathered in one token.
        if (!section.tokens.empty() && section.tokens.back().kind == TokenKind::Literal)
            section.tokens.back().text += text;
        else
            section.tokens.push_back({TokenKind::Literal, std::move(text)});
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (isPlaceholder(c) && !section.hasExponent) {
            if (afterPoint) {
                section.fractionPlaceholders += c;
                section.tokens.push_back({TokenKind::FractionDigit, {}});
            } else {
                (c == '0' ? section.integerZeros : section.integerHashes)++;
                section.tokens.push_back({TokenKind::IntegerDigit, {}});
            }
        } else if (c == '.' && !afterPoint && !section.hasExponent) {
            afterPoint = true;
            section.tokens.push_back({TokenKind::Point, {}});
        } else if (!section.hasExponent && exponentStarts(s, i)) {
            Token token{TokenKind::Exponent, std::string(1, c), s[i + 1] == '+', 0};
            // "#" is consumed but not counted, so "E+###" counts no zeros and is raised to one
            // digit below. The loop stops one past the last placeholder, and the step back lets
            // the outer loop's increment land there.
            for (i += 2; i < s.size() && isPlaceholder(s[i]); ++i)
                token.exponentDigits += s[i] == '0';
            token.exponentDigits = std::max(token.exponentDigits, 1);
            --i;
            section.hasExponent = true;
            section.tokens.push_back(token);
        } else if (c == '%') {
            // Only a bare "%" sets the flag; a quoted or escaped one takes another branch and does
            // not scale the value.
            section.hasPercent = true;
            literal("%");
        } else if (c == '\\' && i + 1 < s.size()) {
            literal(std::string(1, s[++i]));
        } else if (c == '"') {
            const auto close = s.find('"', i + 1);
            // A quote that is never closed takes the rest of the section, and i = end then
            // finishes the loop.
            const auto end = close == std::string_view::npos ? s.size() : close;
            literal(std::string(s.substr(i + 1, end - i - 1)));
            i = end;
        } else {
            literal(std::string(1, c));
        }
    }
    return section;
}

// The pattern's sections split at ";" outside quotes.
std::vector<std::string_view> splitSections(std::string_view pattern)
{
    std::vector<std::string_view> sections;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '\\')
            ++i;
        else if (pattern[i] == '"')
            quoted = !quoted;
        else if (pattern[i] == ';' && !quoted) {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last piece is added even when it is empty, so there is at least one section and
    // formatPattern can read sections[0] for an empty pattern.
    sections.push_back(pattern.substr(start));
    return sections;
}

// The shown digits of one section for a non-negative value.
struct ShownNumber {
    std::string integer;  // all integer digits, written at the first integer placeholder
    std::string fraction; // the shown decimals (optional trailing zeros already dropped)
    int exponent = 0;
    bool isZero = true;
};

// Drops trailing zeros that stand on "#" placeholders.
void dropOptionalDecimals(std::string& fraction, const std::string& placeholders)
{
    // The fraction and its placeholders must be aligned from the left. With "0###", "2500" becomes
    // "25" and "0000" becomes "0", as the first place is mandatory.
    while (!fraction.empty() && placeholders[fraction.size() - 1] == '#' && fraction.back() == '0')
        fraction.pop_back();
}

ShownNumber shownNumber(Digits number, const Section& section)
{
    const int decimals = int(section.fractionPlaceholders.size());
    ShownNumber shown;
    int integerDigits = 0;
    if (section.hasExponent) {
        integerDigits = section.integerZeros > 0 ? section.integerZeros
                        : section.integerHashes > 0 ? 1
                                                    : 0;
        // Rounding comes before the exponent is taken, because a carry changes it: 9.996 in
        // "0.00E+00" becomes 10 and is written "1.00E+01", not "10.00E+00".
        roundToSignificant(number, std::max(1, integerDigits + decimals));
        if (!number.isZero()) {
            // The point moves to the wanted place and the exponent makes up the difference: 304
            // with one integer digit gets exponent 2. Zero keeps exponent 0.
            shown.exponent = number.pointPos - integerDigits;
            number.pointPos = integerDigits;
        }
    } else {
        roundToDecimals(number, decimals);
    }
    // Judged after rounding, so that a small negative value shown as zero gets no minus sign.
    shown.isZero = number.isZero();
    shown.integer = integerPart(number);
    // "#" asks for no minimum, so 0.5 in "#.0" has an empty integer part and in "0.0" gets a "0".
    const int minimumWhole = section.hasExponent ? integerDigits : section.integerZeros;
    if (int(shown.integer.size()) < minimumWhole)
        shown.integer.insert(0, minimumWhole - shown.integer.size(), '0');
    shown.fraction = fractionPart(number, decimals);
    dropOptionalDecimals(shown.fraction, section.fractionPlaceholders);
    return shown;
}

std::string render(const Section& section, const ShownNumber& shown, char decimalSeparator)
{
    std::string text;
    bool integerWritten = false;
    std::size_t fractionIndex = 0;
    for (const Token& token : section.tokens) {
        switch (token.kind) {
        case TokenKind::Literal:
            text += token.text;
            break;
        case TokenKind::IntegerDigit:
            // The first placeholder writes the whole integer part and later ones write nothing, so
            // a number longer than the pattern is not cut.
            if (!integerWritten)
                text += shown.integer;
            integerWritten = true;
            break;
        case TokenKind::Point:
            // A pattern without integer placeholders still shows the integer part.
            if (!integerWritten)
                text += shown.integer;
            integerWritten = true;
            text += decimalSeparator;
            break;
        case TokenKind::FractionDigit:
            // An optional decimal that was dropped writes nothing, but its place is still counted.
            if (fractionIndex < shown.fraction.size())
                text += shown.fraction[fractionIndex];
            ++fractionIndex;
            break;
        case TokenKind::Exponent:
            text += token.text
                    + exponentText(shown.exponent, token.exponentAlwaysSigned, token.exponentDigits);
            break;
        }
    }
    return text;
}

template <typename T>
std::string formatPattern(T value, std::string_view pattern, char decimalSeparator, int significant)
{
    if (!std::isfinite(value))
        return std::string(NonFiniteText);
    const auto sections = splitSections(pattern);
    const bool negative = value < 0;
    // An empty section counts as absent, and the first section then serves in its place.
    const bool hasNegativeSection = sections.size() > 1 && !sections[1].empty();
    const bool hasZeroSection = sections.size() > 2 && !sections[2].empty();

    std::string_view chosen = sections[0];
    // The section is chosen from the value before rounding: 0.001 stays in the first section even
    // where it shows as 0.00.
    if (value == T(0) && hasZeroSection)
        chosen = sections[2];
    else if (negative && hasNegativeSection)
        chosen = sections[1];
    const Section section = parseSection(chosen);

    T magnitude = std::fabs(value);
    if (section.hasPercent)
        magnitude *= T(100);
    // Multiplying by 100 can push a finite value beyond the range of T.
    if (!std::isfinite(magnitude))
        return std::string(NonFiniteText);
    const ShownNumber shown = shownNumber(toDigits(magnitude, significant), section);
    const bool writeMinus = negative && !hasNegativeSection && !shown.isZero;
    return (writeMinus ? "-" : "") + render(section, shown, decimalSeparator);
}

} // namespace

std::string GeneralFormat(double value, Precision precision, GeneralStyle style)
{
    const int significant = SignificantDigits(precision);
    const bool isSingle = precision == Precision::Single;
    // The range is tested before the narrowing below, which would otherwise turn an oversized
    // value into an infinity.
    if (!std::isfinite(value) || (isSingle && !fitsSingle(value)))
        return std::string(NonFiniteText);
    const Digits number = isSingle ? toDigits(static_cast<float>(value), significant)
                                   : toDigits(value, significant);
    // Zero is judged on the digits, since a tiny negative Double such as -1E-50 becomes zero as a
    // Single and must not keep its minus.
    const std::string sign = number.isZero() || value > 0 ? (style.blankForSign ? " " : "") : "-";
    if (number.isZero())
        return sign + "0";
    return sign + generalDigits(number, significant, style);
}

std::string Str(float value) { return GeneralFormat(value, Precision::Single); }
std::string Str(double value) { return GeneralFormat(value, Precision::Double); }

std::string StrInteger(long long value)
{
    // integerText writes the minus itself, so only the blank is added here.
    return (value < 0 ? "" : " ") + integerText(value);
}

std::string CStr(float value, char decimalSeparator)
{
    return GeneralFormat(value, Precision::Single, LocaleStyle(decimalSeparator));
}

std::string CStr(double value, char decimalSeparator)
{
    return GeneralFormat(value, Precision::Double, LocaleStyle(decimalSeparator));
}

std::string Format(double value, std::string_view pattern, char decimalSeparator)
{
    return formatPattern(value, pattern, decimalSeparator, SignificantDigits(Precision::Double));
}

std::string Format(float value, std::string_view pattern, char decimalSeparator)
{
    return formatPattern(value, pattern, decimalSeparator, SignificantDigits(Precision::Single));
}

std::string ExpFormat8(double value) { return Format(value, ".00000000E+00", '.'); }
std::string ExpFormat7(double value) { return Format(value, ".0000000E+00", '.'); }

// ---- Val ----

namespace {

bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The leading number of the text with the skipped characters removed and "D" turned into
// "E", in the form std::from_chars reads; empty when the text begins with no number.
struct LeadingNumber {
    std::string text;
    int decimalMagnitude = 0; // decimal exponent of the first significant digit, plus one
    bool hasDigit = false;
};

LeadingNumber leadingNumber(std::string_view input)
{
    std::string s;
    s.reserve(input.size());
    for (char c : input)
        if (!isSkipped(c))
            s += c;

    LeadingNumber number;
    std::size_t i = 0;
    bool negative = false;
    // The sign is taken off here and only a minus is put back, because std::from_chars refuses a
    // leading plus.
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    std::string mantissa;
    int integerDigits = 0, leadingZerosAfterPoint = 0;
    bool seenPoint = false, seenSignificant = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (isDigit(c)) {
            number.hasDigit = true;
            mantissa += c;
            if (c != '0')
                seenSignificant = true;
            // Leading zeros of the integer part are not counted, and zeros after the point count
            // only until the first nonzero digit: "007.5" has one integer digit, "0.0025" two
            // leading zeros.
            if (!seenPoint && seenSignificant)
                ++integerDigits;
            else if (seenPoint && !seenSignificant)
                ++leadingZerosAfterPoint;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            mantissa += c;
        } else {
            break;
        }
    }
    if (!number.hasDigit)
        return number;

    int exponent = 0;
    std::string exponentPart;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            negativeExponent = s[j++] == '-';
        constexpr int exponentCap = 100000; // far beyond the Double range either way
        bool hasExponentDigit = false;
        for (; j < s.size() && isDigit(s[j]); ++j) {
            hasExponentDigit = true;
            // Capping at every step keeps the product within int however many digits follow.
            exponent = std::min(exponentCap, exponent * 10 + (s[j] - '0'));
        }
        if (negativeExponent)
            exponent = -exponent;
        // An exponent letter without digits is ignored, so "5E+" reads as 5.
        if (hasExponentDigit)
            exponentPart = "e" + integerText(exponent);
    }
    number.text = (negative ? "-" : "") + mantissa + exponentPart;
    // "0.0025E3" gives -2 + 3 = 1, which fits 2.5 = 0.25 x 10^1.
    number.decimalMagnitude =
        (integerDigits > 0 ? integerDigits : -leadingZerosAfterPoint) + exponent;
    return number;
}

} // namespace

double Val(std::string_view text, bool& overflow)
{
    overflow = false;
    const LeadingNumber number = leadingNumber(text);
    if (!number.hasDigit)
        return 0;
    double value = 0;
    const auto [end, ec] =
        std::from_chars(number.text.data(), number.text.data() + number.text.size(), value);
    (void)end;
    // std::from_chars reports both directions with the same error, so the magnitude has to tell
    // them apart: 1E400 gives 401, 1E-400 gives -399.
    if (ec == std::errc::result_out_of_range) {
        // Too small a magnitude reads as 0; too large a one is an overflow.
        overflow = number.decimalMagnitude > 0;
        return 0;
    }
    return value;
}

double Val(std::string_view text)
{
    bool overflow = false;
    return Val(text, overflow);
}

bool BeginsWithNumber(std::string_view text)
{
    return leadingNumber(text).hasDigit;
}

// ---- rounding and storage ----

double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double below = std::floor(value);
    const double fraction = value - below; // exact for every double
    if (fraction > 0.5)
        return below + 1;
    if (fraction < 0.5)
        return below;
    // Exactly halfway, the even neighbour wins. For -2.5, below is -3 and its remainder is -1, so
    // the result is -2.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

namespace {

template <typename Int>
Int roundedInto(double value, bool& overflow)
{
    const double rounded = RoundHalfEven(value);
    // The range is tested on the rounded value: for 16 bits 32767.4 fits, while 32767.5 becomes
    // 32768 and overflows. The negated form makes a NaN an overflow too, so the cast sees only
    // values in range.
    overflow = !(rounded >= double(std::numeric_limits<Int>::min())
                 && rounded <= double(std::numeric_limits<Int>::max()));
    return overflow ? Int(0) : static_cast<Int>(rounded);
}

} // namespace

int16_t CInt(double value, bool& overflow) { return roundedInto<int16_t>(value, overflow); }
int32_t CLng(double value, bool& overflow) { return roundedInto<int32_t>(value, overflow); }

float CSng(double value, bool& overflow)
{
    overflow = !fitsSingle(value); // also for NaN and the infinities
    return overflow ? 0.0f : static_cast<float>(value);
}

double SingleStored(double value)
{
    // Must come first: a NaN fails fitsSingle as well and would come back as an infinity.
    if (std::isnan(value))
        return value;
    if (!fitsSingle(value))
        return std::copysign(std::numeric_limits<double>::infinity(), value);
    // Narrowing rounds to the nearest Single and widening back is exact, so 0.1 returns as about
    // 0.10000000149.
    return static_cast<float>(value);
}
