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
// to the next one.
void SplitPointFields(const std::string& line, const std::string& separator, std::string& xField,
                      std::string& yField)
{
    const std::size_t first = line.find(separator);
    if (first == std::string::npos) {
        xField = line;
        yField.clear();
        return;
    }
    xField = line.substr(0, first);
    const std::string rest = line.substr(first + separator.size());
    yField = rest.substr(0, rest.find(separator));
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
                error = "line " + std::to_string(lineNumber) + ": no separator (TAB, \";\", \",\" or blank) between x and y";
                return false;
            }
        }
        if (result.count() >= MaxTableRows) {
            error = "line " + std::to_string(lineNumber) + ": more than " + std::to_string(MaxTableRows) + " points";
            return false;
        }
        std::string xField, yField;
        SplitPointFields(line, separator, xField, yField);
        double x = 0, y = 0;
        if (!ReadCellNumber(xField, Precision::Single, x) || !ReadCellNumber(yField, Precision::Single, y)) {
            error = "line " + std::to_string(lineNumber) + ": a number beyond the single-precision range";
            return false;
        }
        result.points.push_back(XYPoint{static_cast<float>(x), static_cast<float>(y), 0, 0});
    }
    if (result.count() == 0) {
        error = "no data line after the comment line";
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
