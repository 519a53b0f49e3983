/*
 * Converts text between the two encodings and counts, cuts and pads UTF-8 by characters. The
 * functions that read UTF-8 step through it with decodeUtf8, whose 0 marks an invalid byte: the
 * conversion copies that byte, the counting takes it as one character, and the search for invalid
 * text stops there. Nothing is kept between calls.
 */
#include "engine/Cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Unicode of the bytes 0x80..0x9F; the other bytes are their own code points.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t codePointOf(unsigned char byte)
{
    return (byte >= 0x80 && byte < 0xA0) ? HighControls[byte - 0x80] : char32_t(byte);
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        // Three bytes are enough, as the highest code point from codePointOf is 0x2122; 0x20AC
        // becomes E2 82 AC.
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

int byteOf(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return int(cp);
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == cp)
            return int(0x80 + i);
    return -1;
}

// Decodes one UTF-8 sequence at text[pos]; returns its length, 0 when it is not valid.
std::size_t decodeUtf8(std::string_view text, std::size_t pos, char32_t& cp)
{
    const auto b0 = static_cast<unsigned char>(text[pos]);
    // The leading one bits of the first byte give the length; a continuation byte (10xxxxxx) fits
    // no case and gets 0.
    std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || pos + len > text.size())
        return 0;
    cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (std::size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // A form longer than needed is refused: C1 81 would decode to 0x41, which fits in one byte.
    const bool overlong = (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    return overlong ? 0 : len;
}

} // namespace

std::string Cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        const std::size_t len = decodeUtf8(text, pos, cp);
        if (len == 0) {
            // Passes over this one byte only, so decoding resumes at the next: in E9 61 the E9 is
            // copied and 61 is read as a character.
            out += text[pos++];
            continue;
        }
        const int byte = byteOf(cp);
        out += byte < 0 ? '?' : char(byte);
        pos += len;
    }
    return out;
}

std::size_t Utf8CharLength(std::string_view text, std::size_t pos)
{
    char32_t cp = 0;
    // At least 1, so that loops advancing by this length also end on invalid bytes.
    return std::max<std::size_t>(decodeUtf8(text, pos, cp), 1);
}

std::size_t FirstInvalidUtf8(std::string_view text)
{
    char32_t cp = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t len = decodeUtf8(text, pos, cp);
        if (len == 0)
            return pos;
        pos += len;
    }
    return std::string_view::npos;
}

std::size_t Utf8Length(std::string_view text)
{
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += Utf8CharLength(text, pos))
        ++n;
    return n;
}

std::string Utf8Left(std::string_view text, std::size_t n)
{
    std::size_t pos = 0;
    for (std::size_t count = 0; count < n && pos < text.size(); ++count)
        pos += Utf8CharLength(text, pos);
    return std::string(text.substr(0, pos));
}

std::string Utf8PadRight(std::string_view text, std::size_t n)
{
    std::string out = Utf8Left(text, n);
    // The difference cannot go below zero, since Utf8Left leaves at most n characters. It counts
    // characters, not bytes: two 2-byte characters with n = 5 get three blanks.
    out.append(n - Utf8Length(out), ' ');
    return out;
}
