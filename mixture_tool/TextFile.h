// Text files of the tool: UTF-8 in memory, Windows-1252 on disk.
#pragma once

#include <optional>
#include <string>

namespace Bench9 {

// Writes text (line ends as given) to path through a temporary file that replaces the old
// file only when every byte was written. Returns "" or the error text.
std::string WriteTextFile(const std::string& path, const std::string& text);

// The file's first maxBytes bytes decoded to UTF-8; nullopt when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path, std::size_t maxBytes);

// A piece of a damaged file as a message can show it: characters that do not print (the
// bytes of a binary file) become "?", and more than maxCharacters are cut, ending in "...".
std::string ShownExcerpt(const std::string& text, int maxCharacters = 40);

} // namespace Bench9
