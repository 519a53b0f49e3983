#include "fitting/XYFile.h"

#include "common/TextFile.h"
#include "engine/NumberFormat.h"
#include "fitting/TableEditing.h"

#include <algorithm>

std::string DetectSeparator(const std::string& line)
{
    std::string found;
    for (const char candidate : {' ', ',', ';', '\t'})
        if (line.find(candidate) != std::string::npos)
            found = std::string(1, candidate);
    return found;
}

namespace {

bool IsEmptyLine(const std::string& line)
{
    return line.find_first_not_of(" \t") == std::string::npos;
}

// The x and y fields of a data line: the text up to the first separator, and from there up
// to the next one. false when the line holds no separator.
bool SplitPointFields(const std::string& line, const std::string& separator, std::string& xField,
                      std::string& yField)
{
    const std::size_t first = line.find(separator);
    if (first == std::string::npos)
        return false;
    xField = line.substr(0, first);
    const std::string rest = line.substr(first + separator.size());
    yField = rest.substr(0, rest.find(separator));
    return true;
}

// Whether a field begins with a number, its "," read as ".".
bool BeginsWithPointedNumber(std::string field)
{
    std::replace(field.begin(), field.end(), ',', '.');
    return BeginsWithNumber(field);
}

// A line that begins with the separator reads as x = 0; every other field must begin with a
// number, or a cut or damaged line would load as a point of zeros.
bool HoldsPointFields(const std::string& xField, const std::string& yField)
{
    return (IsEmptyLine(xField) || BeginsWithPointedNumber(xField)) && BeginsWithPointedNumber(yField);
}

std::string SeparatorName(const std::string& separator)
{
    if (separator == "\t")
        return " TAB ";
    if (separator == " ")
        return " blank ";
    return separator;
}

// A data line as a message shows it, a TAB as a blank.
std::string ShownLine(std::string line)
{
    std::replace(line.begin(), line.end(), '\t', ' ');
    return "\"" + ReadableExcerpt(line) + "\"";
}

std::string LineError(int lineNumber, const std::string& reason)
{
    return "line " + std::to_string(lineNumber) + ": " + reason;
}

std::string NoDataLineError(const std::vector<std::string>& lines)
{
    if (lines.empty())
        return "no data line: the file is empty";
    return "no data line after the comment line (the file ends with line " + std::to_string(lines.size()) + ")";
}

} // namespace

bool ParseXYText(const std::string& text, XYFileContent& content, std::string& error)
{
    const std::vector<std::string> lines = SplitLines(text);
    XYFileContent result;
    result.comment = lines.empty() ? std::string() : lines[0];
    result.points.resize(1);

    std::string separator;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const int lineNumber = static_cast<int>(i) + 1;
        if (IsEmptyLine(line))
            continue;
        if (separator.empty()) {
            separator = DetectSeparator(line);
            if (separator.empty()) {
                error = LineError(lineNumber,
                                  "no separator (TAB, \";\", \",\" or blank) between x and y: " + ShownLine(line));
                return false;
            }
        }
        if (result.count() >= MaxTableRows) {
            error = LineError(lineNumber, "more than " + std::to_string(MaxTableRows) + " points");
            return false;
        }
        std::string xField, yField;
        if (!SplitPointFields(line, separator, xField, yField) || !HoldsPointFields(xField, yField)) {
            error = LineError(lineNumber,
                              ShownLine(line) + " does not hold two numbers (x" + SeparatorName(separator) + "y)");
            return false;
        }
        double x = 0, y = 0;
        if (!ReadCellNumber(xField, Precision::Single, x) || !ReadCellNumber(yField, Precision::Single, y)) {
            error = LineError(lineNumber, "a number beyond the single-precision range");
            return false;
        }
        result.points.push_back(XYPoint{static_cast<float>(x), static_cast<float>(y), 0, 0});
    }
    if (result.count() == 0) {
        error = NoDataLineError(lines);
        return false;
    }
    result.points[0].x = static_cast<float>(result.count());
    content = std::move(result);
    return true;
}

bool ReadXYFile(const std::string& path, XYFileContent& content, std::string& error)
{
    std::string text;
    if (!ReadCp1252File(path, text, error))
        return false;
    return ParseXYText(text, content, error);
}
