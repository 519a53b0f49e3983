/*
 * Converts between text and table values for pasting, copying and printing. A paste cuts the
 * clipboard text into rows and fields, reads the fields that fall on value columns as numbers and
 * collects them in a local plan. The caller's plan is replaced only after the last field has been
 * read, so a refused paste leaves it as it was. The list itself is not touched here: applying the
 * plan is up to the caller.
 */
#include "fitting/TableEditing.h"

#include "common/TextFile.h"
#include "engine/Cp1252.h"
#include "engine/NumberFormat.h"

#include <cmath>
#include <limits>

bool ReadCellNumber(std::string_view text, Precision precision, double& value)
{
    std::string pointed(text);
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    bool overflow = false;
    value = Val(pointed, overflow);
    // 1e39 is a valid double but lies above the largest float, about 3.4e38, so Single needs this
    // test on top of the overflow that Val reports.
    if (!overflow && precision == Precision::Single && std::abs(value) > std::numeric_limits<float>::max())
        overflow = true;
    if (overflow)
        value = 0;
    return !overflow;
}

std::string ClipboardText(const std::vector<std::vector<std::string>>& rows)
{
    std::string text;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r > 0)
            text += "\r\n";
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (c > 0)
                text += '\t';
            text += rows[r][c];
        }
    }
    return text;
}

namespace {

std::vector<std::string> SplitAt(const std::string& line, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        // Empty fields are kept, so later cells stay in their columns: "a", TAB, TAB, "b" gives
        // three parts, and a line without a separator gives one.
        parts.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

} // namespace

std::vector<std::vector<std::string>> ClipboardRows(const std::string& text)
{
    // The line end of the last row starts no row of its own.
    std::vector<std::string> lines = SplitLines(text);
    if (lines.empty())
        lines.emplace_back();
    std::vector<std::vector<std::string>> rows;
    rows.reserve(lines.size());
    for (const std::string& line : lines)
        rows.push_back(SplitAt(line, '\t'));
    return rows;
}

std::string TooManyRowsMessage()
{
    return "The list would hold more than " + std::to_string(MaxTableRows) + " lines." + "\r\n" +
           "Nothing was changed.";
}

bool PlanPaste(const std::string& text, int count, int row0, int column0, std::span<const ColumnKind> columns,
               PastePlan& plan, std::string& message)
{
    const std::vector<std::vector<std::string>> rows = ClipboardRows(text);
    PastePlan result;
    // Summed as long long so that a huge text cannot overflow int before the limit is tested. With
    // row0 = 9 and 3 text rows, 12 list rows are needed.
    const long long needed = static_cast<long long>(row0) + static_cast<long long>(rows.size());
    if (needed > MaxTableRows) {
        message = TooManyRowsMessage();
        return false;
    }
    // A paste never shortens the list: with count 20 and 12 rows needed it stays at 20.
    result.rowCount = std::max(count, static_cast<int>(needed));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = row0 + static_cast<int>(r) + 1;
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const std::size_t column = static_cast<std::size_t>(column0) + c;
            if (column >= columns.size())
                break;
            // Skipped before it is read, so text over a Label column cannot fail the paste, yet it
            // still uses up its column.
            if (columns[column] == ColumnKind::Label)
                continue;
            const Precision precision = columns[column] == ColumnKind::Single ? Precision::Single : Precision::Double;
            double value = 0;
            if (!ReadCellNumber(rows[r][c], precision, value)) {
                message = "line " + std::to_string(row) + ": the number \"" + rows[r][c] + "\" is out of range." +
                          "\r\n" + "Nothing was changed.";
                return false;
            }
            result.values.push_back({row, static_cast<int>(column), value});
        }
    }
    plan = std::move(result);
    return true;
}

PrintLine& PrintLine::at(int column, const std::string& text)
{
    // Counted in characters, not bytes, or a non-ASCII letter would shift the columns behind it.
    // With 12 characters present, at(20) pads 7 blanks; with exactly 19 the text follows directly.
    const std::size_t length = Utf8Length(text_);
    const std::size_t start = static_cast<std::size_t>(std::max(column, 1) - 1);
    if (length < start)
        text_.append(start - length, ' ');
    else if (length > start)
        text_ += ' ';
    text_ += text;
    return *this;
}

std::string PrintedNumber(double value, Precision precision, char decimalSeparator)
{
    GeneralStyle style = LocaleStyle(decimalSeparator);
    style.blankForSign = true;
    return GeneralFormat(value, precision, style);
}
