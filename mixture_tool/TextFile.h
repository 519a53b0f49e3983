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

} // namespace Bench9
