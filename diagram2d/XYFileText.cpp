/*
 * Builds the text of an x-y file, a comment line followed by a line for each active point, and
 * hands finished text to the file writer. The lines end in CR LF, and the numbers pass through
 * XYNumberField.
 */
#include "diagram2d/XYFileText.h"

#include "common/TextFile.h"
#include "engine/NumberFormat.h"

#include <algorithm>

std::string XYNumberField(float value)
{
    std::string text = ExpFormat7(value);
    // A decimal comma could not be told from a comma used as separator.
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

std::string XYCommentLine(const std::string& comment)
{
    std::string line = comment;
    // A line break inside the comment would otherwise start a line that reads as data.
    std::replace(line.begin(), line.end(), '\r', ' ');
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line + "\r\n";
}

std::string XYDataLine(const std::vector<float>& values, const std::string& separator)
{
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            line += separator;
        line += XYNumberField(values[i]);
    }
    return line + "\r\n";
}

std::string XYFileText(const std::string& comment, const std::vector<XYPoint>& points, int count,
                       const std::string& separator)
{
    std::string text = XYCommentLine(comment);
    // Points start at element 1, and a count beyond the list stops at its end.
    for (int i = 1; i <= count && i < static_cast<int>(points.size()); ++i)
        if (IsActive(points[i]))
            text += XYDataLine({points[i].x, points[i].y}, separator);
    return text;
}

bool WriteXYFile(const std::string& path, const std::string& text, std::string& error)
{
    return SaveCp1252File(path, text, error);
}
