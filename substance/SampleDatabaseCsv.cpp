/*
 * Turns a CSV table into substance records. The header line is checked first against the known
 * column names, so that each field of a row can then be stored by the name at the same index:
 * texts through a member pointer, numbers at a position of V. Each line is checked for UTF-8
 * before it is split, and the first error ends the reading with its place and reason.
 */
#include "substance/SampleDatabaseCsv.h"

#include "engine/Cp1252.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

namespace {

// Value position of every numeric column.
std::map<std::string, int> valueColumns()
{
    std::map<std::string, int> columns = {
        {"M", 1},    {"Tc", 7},    {"Pc", 8},    {"RhoC", 9},  {"Omega", 10},
        {"Tb", 11},  {"DHf", 86},  {"DGf", 88},  {"S0", 90},   {"Ttp", 92},
        {"Ptp", 93}, {"WatsonRef_Dhv", 106},     {"WatsonRef_T", 107}};
    // Numbers the fields upwards from first, so their order in the list is the order in the
    // record: AntoineLo from 37 gives AntoineLo_A 37 up to AntoineLo_THi 41. The positions must
    // agree with those BuildPrivateRecord writes and DecodeSubstanceRecord reads.
    auto block = [&](const std::string& name, int first, std::initializer_list<const char*> fields) {
        for (const char* field : fields)
            columns[name + "_" + field] = first++;
    };
    block("RhoL", 14, {"A", "B", "C", "D", "E", "F", "G", "TcStar", "TLo", "THi"});
    block("FrostKalkwarf", 25, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "TLo", "THi"});
    block("AntoineLo", 37, {"A", "B", "C", "TLo", "THi"});
    block("AntoineHi", 43, {"A", "B", "C", "TLo", "THi"});
    block("Wagner", 49, {"A1", "A2", "A3", "n3", "A4", "n4", "A5", "n5", "TcStar", "pcStar", "TLo", "THi"});
    block("CpIdPoly", 62, {"C0", "C1", "C2", "C3", "C4", "TLo", "THi"});
    block("CpIdSinh", 70, {"C0", "C1", "C2", "C3", "C4", "TLo", "THi"});
    block("CpL", 78, {"C0", "C1", "C2", "C3", "C4", "TLo", "THi"});
    block("Dhv", 97, {"A", "alpha", "beta", "C", "D", "E", "TcStar", "TLo", "THi"});
    block("CpS", 111, {"C0", "C1", "C2", "C3", "C4", "TLo", "THi"});
    block("RhoS", 119, {"A", "B", "C", "D", "TLo", "THi"});
    return columns;
}

// Maps a column to the record member it fills. Number is in neither map, because it needs its own
// range check.
const std::map<std::string, std::string SubstanceFileRecord::*> textColumns = {
    {"NameEnglish", &SubstanceFileRecord::NameEnglish}, {"NameGerman", &SubstanceFileRecord::NameGerman},
    {"Formula", &SubstanceFileRecord::Formula},         {"Structure", &SubstanceFileRecord::Structure},
    {"CasNo", &SubstanceFileRecord::CasNo}};

// Splits at commas outside quotes. The list starts with one empty field, so a,,b gives three
// fields and an empty line gives one. The line "a ""b"", c",d gives the two fields a "b", c and d.
std::vector<std::string> splitCsvLine(const std::string& line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A doubled quote inside quotes has to be tested before the single one, which would end
        // the quoted part.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Accepts a text only if the whole of it is a number: an empty field, a leading blank or a
// trailing unit is refused. from_chars ignores the locale, so the decimal point is "." on every
// system.
bool parseNumber(const std::string& text, double& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars also reads "inf" and "nan", hence the finite test; the bound keeps the later cast
    // to float in range.
    return ec == std::errc() && ptr == end && std::isfinite(value) &&
           std::fabs(value) <= std::numeric_limits<float>::max();
}

// Every text of the table is UTF-8: a byte of another code page (a Windows-1252 degree sign,
// say) is refused rather than guessed at. False with the line and column in error.
bool checkUtf8(const std::string& line, const std::string& where, std::string& error)
{
    const std::size_t at = FirstInvalidUtf8(line);
    if (at == std::string::npos)
        return true;
    char byte[8];
    // Without the cast, a byte above 0x7F could be negative as a char and print as eight hex
    // digits, too long for the buffer.
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(line[at]));
    error = where + "column " + std::to_string(Utf8Length(line.substr(0, at)) + 1) + ": byte " + byte +
            " is not UTF-8 (the table must be saved as UTF-8)";
    return false;
}

// One line of the table, without its CR.
bool readLine(std::istream& in, std::string& line)
{
    if (!std::getline(in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

} // namespace

bool ReadSubstanceCsv(const std::string& path, std::vector<SubstanceFileRecord>& records, std::string& error)
{
    // Binary mode leaves line ends untouched; readLine removes the CR itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    const auto values = valueColumns();
    std::string line;
    // An empty file leaves line empty, which splits into one column with an empty name and is
    // refused below as unknown.
    readLine(in, line);
    if (!checkUtf8(line, path + ", line 1, ", error))
        return false;
    const std::vector<std::string> header = splitCsvLine(line);
    for (const std::string& name : header) {
        if (name != "Number" && !values.count(name) && !textColumns.count(name)) {
            error = path + ": unknown column " + name;
            return false;
        }
    }

    // Cleared only once the header is accepted: a bad header leaves the caller's records alone,
    // while a bad row leaves the rows read before it.
    records.clear();
    // Empty lines are skipped but still counted, so that a reported line number matches the file.
    for (int lineNo = 2; readLine(in, line); ++lineNo) {
        if (line.empty())
            continue;
        const std::string place = path + ", line " + std::to_string(lineNo);
        if (!checkUtf8(line, place + ", ", error))
            return false;
        const std::vector<std::string> fields = splitCsvLine(line);
        const std::string where = place + ": ";
        // Equal counts make fields[i] valid for each header index in the loop below.
        if (fields.size() != header.size()) {
            error = where + std::to_string(fields.size()) + " fields, expected " + std::to_string(header.size());
            return false;
        }
        SubstanceFileRecord record;
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (const auto text = textColumns.find(header[i]); text != textColumns.end()) {
                record.*text->second = fields[i];
                continue;
            }
            double value = 0;
            // An empty numeric field is an error, not 0; to leave a value at 0, omit the column or
            // write 0.
            if (!parseNumber(fields[i], value)) {
                error = where + header[i] + " \"" + fields[i] + "\" is not a number";
                return false;
            }
            if (header[i] == "Number") {
                // The range is checked before the cast to 16 bits; 2.5 and 40000 are both refused.
                if (value < 1 || value > 32767 || value != std::floor(value)) {
                    error = where + "Number " + fields[i] + " is not a serial number";
                    return false;
                }
                record.Number = static_cast<int16_t>(value);
            } else {
                // at() finds its entry here, since the header check let through only Number, text
                // columns and value columns. If a column is named twice, the later field wins.
                record.V[values.at(header[i])] = static_cast<float>(value);
            }
        }
        records.push_back(record);
    }
    return true;
}
