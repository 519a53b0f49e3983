// Windows-1252 <-> UTF-8. Texts in the program are UTF-8; databases, synonym list, projects
// and the other text files are Windows-1252 on disk.
#pragma once

#include <string>
#include <string_view>

// Every byte becomes its Unicode character; the five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same number.
std::string Cp1252ToUtf8(std::string_view bytes);

// Characters without a Windows-1252 byte become '?'; invalid UTF-8 bytes are taken as
// Windows-1252 bytes themselves, so that text read without decoding survives.
std::string Utf8ToCp1252(std::string_view text);

// Every function below counts characters as Utf8ToCp1252 writes bytes: a valid UTF-8
// sequence is one character, and so is each byte that starts none (such a byte stands for
// itself). A text of n characters thus always becomes n bytes of Windows-1252.

// Byte length of the character that starts at text[pos] (pos < text.size()).
std::size_t Utf8CharLength(std::string_view text, std::size_t pos);
// Byte position of the first byte that is not part of valid UTF-8; npos when there is none.
std::size_t FirstInvalidUtf8(std::string_view text);
// Number of characters of a UTF-8 text.
std::size_t Utf8Length(std::string_view text);
// The first n characters of a UTF-8 text.
std::string Utf8Left(std::string_view text, std::size_t n);
// A UTF-8 text cut or padded with blanks on the right to exactly n characters.
std::string Utf8PadRight(std::string_view text, std::size_t n);
