// The calculator's files of fixed names in its working folder: found whatever their letter
// case, read as records, written as lines ending with carriage return and line feed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view INPUT_FILE = "TO_XCH.DAT";
inline constexpr std::string_view CONVERTED_INPUT_FILE = "TO_XCH.MOD";
inline constexpr std::string_view RESULT_FILE = "FROM_XCH.DAT";
inline constexpr std::string_view END_MARKER_FILE = "WRITEEND.END";

// The file of that name in folder, whatever its letter case; folder/name when there is none.
std::filesystem::path exchangeFilePath(const std::filesystem::path& folder,
                                       std::string_view name);

// At most maxRecords records of a text file, without their line ends (CR LF or LF);
// std::nullopt when the file cannot be opened or read.
std::optional<std::vector<std::string>> readRecords(const std::filesystem::path& file,
                                                    std::size_t maxRecords);

// Creates or replaces the file with the lines, each ended by CR LF; false on any failure.
bool writeRecords(const std::filesystem::path& file, const std::vector<std::string>& lines);
