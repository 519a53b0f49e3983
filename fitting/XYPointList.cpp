/*
 * Holds the list operations behind the x-y point grid: cell texts, resizing, converting or
 * swapping coordinates, and composing the printed page. Points occupy elements 1 to count, and
 * element 0 is left alone by these operations. Conversion and printing pass over inactive points,
 * whereas swapping covers them too. Page lines are built as plain text with PrintLine, so the
 * column constants alone settle the layout.
 */
#include "fitting/XYPointList.h"

#include "engine/NumberFormat.h"

#include "common/TextFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include <array>
#include <cmath>
#include <limits>
#include <utility>

int XYCount = 0;

namespace {

constexpr int NumberColumn = 12;
constexpr int XColumn = 20;
constexpr int YColumn = 33;

// 35 dashes from column 12 reach column 46, spanning the number, x and y columns.
std::string PrintRule()
{
    return PrintLine().at(NumberColumn, std::string(35, '-')).text();
}

// The new value of one point's converted coordinate; fault names what went wrong.
double Converted(const XYPoint& p, XYConversion conversion, double W, std::string& fault)
{
    const double x = p.x, y = p.y;
    double result = 0;
    switch (conversion) {
    case XYConversion::ExpY: result = std::exp(y); break;
    case XYConversion::LnY:
        if (y <= 0) {
            fault = "Invalid argument: the logarithm of a value that is not positive";
            return 0;
        }
        result = std::log(y);
        break;
    case XYConversion::TimesW: result = y * W; break;
    case XYConversion::PlusW: result = y + W; break;
    case XYConversion::InverseY:
        if (y == 0) {
            fault = "Division by zero";
            return 0;
        }
        result = 1 / y;
        break;
    case XYConversion::OneMinusX: result = 1 - x; break;
    }
    // Tested against float because the result is stored as one: exp(89) is about 4.5e38, finite as
    // a double but too large for the list. A non-empty fault tells the caller to discard the
    // returned value.
    if (!std::isfinite(result) || std::abs(result) > std::numeric_limits<float>::max())
        fault = "Overflow: a result beyond the single-precision range";
    return result;
}

} // namespace

std::span<const ColumnKind> XYGridColumnKinds()
{
    // Static, because the returned span only refers to the array and must outlive the call.
    static constexpr std::array<ColumnKind, XYGridColumns> kinds{ColumnKind::Label, ColumnKind::Label,
                                                                 ColumnKind::Single, ColumnKind::Single};
    return kinds;
}

std::string XYCellText(const std::vector<XYPoint>& list, int i, int column, char decimalSeparator)
{
    // Answered before the range test, so a row number appears even where the list holds no such
    // element.
    if (column == 0)
        return std::to_string(i);
    if (column < XYFirstValueColumn || i < 1 || i >= static_cast<int>(list.size()))
        return {};
    return CStr(column == XYFirstValueColumn ? list[i].x : list[i].y, decimalSeparator);
}

void ResizeXYList(std::vector<XYPoint>& list, int oldCount, int count)
{
    // Rows that survive the change. Growing from 5 to 8 keeps 1 to 5 and resets 6 to 8, including
    // leftovers when the vector was already longer than oldCount. The list must hold its element
    // 0, or the upper bound of the clamp would fall below the lower one.
    const int kept = std::clamp(std::min(oldCount, count), 0, static_cast<int>(list.size()) - 1);
    list.resize(static_cast<std::size_t>(count) + 1);
    std::fill(list.begin() + 1 + kept, list.end(), XYPoint{});
}

const char* XYConversionCaption(XYConversion conversion)
{
    static constexpr std::array<const char*, XYConversionCount> captions{
        "y = exp(y)", "y = ln(y)", "y = y * W", "y = y + W", "y = 1 / y", "x = 1 - x"};
    // Indexed by the enumerator's value, so the captions must stay in the order of XYConversion.
    return captions[static_cast<std::size_t>(conversion)];
}

bool ConvertPoints(std::vector<XYPoint>& list, int count, XYConversion conversion, double W, std::string& fault)
{
    // Results are gathered first and stored only when every active point could be converted. A y
    // of 0 at the last point thus stops 1 / y with the whole list unchanged.
    std::vector<std::pair<int, double>> results;
    for (int i = 1; i <= count; ++i) {
        if (!IsActive(list[i]))
            continue;
        std::string problem;
        const double value = Converted(list[i], conversion, W, problem);
        if (!problem.empty()) {
            fault = problem;
            return false;
        }
        results.emplace_back(i, value);
    }
    for (const auto& [i, value] : results) {
        if (conversion == XYConversion::OneMinusX)
            list[i].x = static_cast<float>(value);
        else
            list[i].y = static_cast<float>(value);
    }
    return true;
}

void SwapColumns(std::vector<XYPoint>& list, int count)
{
    // Inactive points are swapped as well, so their coordinates still match the columns if they
    // become active later.
    for (int i = 1; i <= count; ++i)
        std::swap(list[i].x, list[i].y);
}

std::string XYPrintTimeStamp(const std::string& fileName)
{
    const QFileInfo file(QString::fromStdString(fileName));
    // An existing file gives its last modification with hours and minutes; otherwise the current
    // date and the bare hour are used.
    if (!fileName.empty() && file.exists()) {
        const QDateTime changed = file.lastModified();
        return ShortDateText(changed.date()) + " " + changed.time().toString(QStringLiteral("hh:mm")).toStdString() +
               " o'clock";
    }
    return ShortDateText(Today()) + ", " + std::to_string(QTime::currentTime().hour()) + " o'clock";
}

std::vector<std::string> XYPageLines(const std::vector<XYPoint>& list, int count, const std::string& fileName,
                                     const std::string& timeStamp, char decimalSeparator)
{
    const std::string indent(12, ' ');
    std::vector<std::string> lines(3);
    if (fileName.empty()) {
        lines.push_back(indent + "List X-Y-data from  " + timeStamp);
        lines.emplace_back();
    } else {
        lines.push_back(indent + "List from XY-data file " + QString::fromStdString(fileName).toUpper().toStdString());
        lines.emplace_back();
        lines.push_back(indent + timeStamp);
    }
    lines.emplace_back();
    lines.push_back(PrintRule());
    // One column to the right of the values, because PrintedNumber puts a blank or a minus sign in
    // front of the first digit.
    lines.push_back(PrintLine().at(XColumn + 1, "X").at(YColumn + 1, "Y").text());
    lines.push_back(PrintRule());
    for (int i = 1; i <= count; ++i) {
        if (!IsActive(list[i]))
            continue;
        // Prints the list row, not a running count, so skipped inactive points show as gaps in the
        // numbering.
        lines.push_back(PrintLine()
                            .at(NumberColumn, std::to_string(i))
                            .at(XColumn, PrintedNumber(list[i].x, Precision::Single, decimalSeparator))
                            .at(YColumn, PrintedNumber(list[i].y, Precision::Single, decimalSeparator))
                            .text());
    }
    lines.push_back(PrintRule());
    return lines;
}
