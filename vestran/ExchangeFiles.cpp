/*
 * Finds, reads and writes small text files as lists of lines. A caller first turns a fixed name
 * into a real path with exchangeFilePath, then passes it to readRecords or writeRecords. Nothing
 * is kept between calls.
 */
#include "vestran/ExchangeFiles.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes must match first, because this form of std::equal reads as many characters of b as
    // a has.
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                  return std::toupper(static_cast<unsigned char>(x))
                         == std::toupper(static_cast<unsigned char>(y));
              });
}

} // namespace

std::filesystem::path exchangeFilePath(const std::filesystem::path& folder,
                                       std::string_view name)
{
    const std::filesystem::path exact = folder / std::string(name);
    std::error_code error;
    if (std::filesystem::exists(exact, error))
        return exact;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (equalIgnoringCase(entry.path().filename().string(), name))
            return entry.path();
    return exact;
}

std::optional<std::vector<std::string>> readRecords(const std::filesystem::path& file,
                                                    std::size_t maxRecords)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::vector<std::string> records;
    std::string line;
    while (records.size() < maxRecords && std::getline(stream, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        records.push_back(line);
    }
    // Reaching the end of the file sets only the eof and fail bits, so a short file is kept and a
    // real read error is not.
    if (stream.bad())
        return std::nullopt;
    return records;
}

bool writeRecords(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    // Binary mode keeps Windows from turning the "\n" of "\r\n" into a second CR LF.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines)
        stream << line << "\r\n";
    // Closing flushes the buffer, so a late write error still shows in fail().
    stream.close();
    return !stream.fail();
}
