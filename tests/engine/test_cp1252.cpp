#include "engine/Cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(Cp1252, DecodesLatinAndTheHighControlBlock)
{
    // "Äther" with the euro sign and a curly quote from the 0x80..0x9F block.
    EXPECT_EQ(Cp1252ToUtf8("\xC4ther \x80 \x93x\x94"), "Äther € “x”");
    EXPECT_EQ(Cp1252ToUtf8("\x81"), "\xC2\x81");
}

TEST(Cp1252, EncodesBackAndReplacesWhatItCannotHold)
{
    EXPECT_EQ(Utf8ToCp1252("Äther € “x”"), "\xC4ther \x80 \x93x\x94");
    EXPECT_EQ(Utf8ToCp1252("α"), "?");
    // A stray Windows-1252 byte that is not valid UTF-8 passes through unchanged.
    EXPECT_EQ(Utf8ToCp1252("M\xFC"), "M\xFC");
}

TEST(Cp1252, RoundTripsEveryByte)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, PadsAndCutsByCharacters)
{
    EXPECT_EQ(Utf8Length("Öl"), 2u);
    EXPECT_EQ(Utf8Left("Ölsäure", 4), "Ölsä");
    EXPECT_EQ(Utf8PadRight("Öl", 4), "Öl  ");
    EXPECT_EQ(Utf8PadRight("Ölsäure", 3), "Öls");
}

// A byte that starts no valid UTF-8 sequence (a Windows-1252 text read without decoding) is
// a character of its own: every count agrees with the bytes that Utf8ToCp1252 writes.
TEST(Cp1252, StrayBytesCountAsOneCharacterEach)
{
    struct Case {
        const char* text;
        std::size_t characters;
        std::size_t firstInvalid;
    };
    const Case cases[] = {
        {"25 \xB0" "C", 5, 3},      // a Windows-1252 degree sign: a lone continuation byte
        {"ab\x80\x80", 4, 2},       // two continuation bytes
        {"\xE2\x80" "A", 3, 0},     // a three-byte sequence cut short
        {"x\xC3", 2, 1},            // a lead byte at the end
        {"\xC0\xAF", 2, 0},         // an overlong form of "/"
        {"25 °C", 5, std::string::npos},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8Length(c.text), c.characters);
        EXPECT_EQ(Utf8ToCp1252(c.text).size(), c.characters);
        EXPECT_EQ(FirstInvalidUtf8(c.text), c.firstInvalid);
        for (std::size_t n = 0; n <= 6; ++n) {
            EXPECT_EQ(Utf8Length(Utf8Left(c.text, n)), std::min(n, c.characters));
            EXPECT_EQ(Utf8ToCp1252(Utf8PadRight(c.text, n)).size(), n);
        }
    }
    EXPECT_EQ(Utf8ToCp1252(Utf8PadRight("25 \xB0" "C", 7)), "25 \xB0" "C  ");
}
