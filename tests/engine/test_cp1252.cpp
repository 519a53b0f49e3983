#include "engine/Cp1252.h"

#include <gtest/gtest.h>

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
