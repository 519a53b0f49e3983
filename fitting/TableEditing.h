// What the experimental-data editor and the x-y point editor share, without a window:
// clipboard text of a block of cells and pasting it from the current cell, reading a cell
// as a number, the marked block, a stable sort and removing a range of rows of a list that
// keeps its rows from element 1 on, and placing text at print columns of a printed page.
//
// Rows and columns of the grids count from 0 (grid row r shows list row r + 1); list rows
// count from 1.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Single or Double (engine/NumberFormat.h, which window headers cannot include: the moc
// cannot read its concepts).
enum class Precision;

// The 16-bit row counts of the lists hold at most this many rows.
constexpr int MaxTableRows = 32767;

// ---- Cells ----

// A cell or clipboard field as a number: every "," becomes "." and the leading number is
// read (Val: blanks, tabs and line feeds skipped; no leading number gives 0). false when the
// number lies beyond the range of the precision it is stored in (value then 0).
bool ReadCellNumber(std::string_view text, Precision precision, double& value);

// The marked block of a grid: first and last row and column, the first never after the last.
struct CellBlock {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
};

// ---- Clipboard ----

// Cells as clipboard text: TAB between the cells of a row, CR LF between rows.
std::string ClipboardText(const std::vector<std::vector<std::string>>& rows);

// The rows of a clipboard text, each split at TAB. CR LF, a lone CR and a lone LF end a row;
// the line end of the last row starts no further row, so "1\t2\r\n" is one row (a second,
// empty line end leaves one empty row). The empty text is one empty row.
std::vector<std::vector<std::string>> ClipboardRows(const std::string& text);

// What a grid column holds.
enum class ColumnKind { Label, Single, Double };

// A pasted value: list row (from 1), grid column and the number read.
struct PastedValue {
    int row = 0;
    int column = 0;
    double value = 0;
};

struct PastePlan {
    int rowCount = 0;                 // rows of the list after the paste
    std::vector<PastedValue> values;  // in value columns only, in text order
};

// Pasting text into a list of count rows with the current cell at grid row row0, column
// column0: the text's rows go down from row0, its cells right from column0; cells beyond the
// last column are dropped, and cells of Label columns store nothing. The list grows to
// row0 + the text's rows when that is more than count. false with a message (nothing is to
// change) when the list would pass MaxTableRows or a number lies beyond its column's range.
bool PlanPaste(const std::string& text, int count, int row0, int column0, std::span<const ColumnKind> columns,
               PastePlan& plan, std::string& message);

// ---- Lists of rows 1..count ----

// Sorts rows 1..count ascending by key; rows with equal keys keep their order. True when the
// order changed.
template <class Row, class Key>
bool StableSortRows(std::vector<Row>& rows, int count, Key key)
{
    const auto first = rows.begin() + 1;
    const auto less = [&key](const Row& a, const Row& b) { return key(a) < key(b); };
    if (std::is_sorted(first, first + count, less))
        return false;
    std::stable_sort(first, first + count, less);
    return true;
}

// Removes rows first..last (1 <= first <= last <= count): the rows behind move up, count
// falls by last - first + 1 and the list keeps elements 0..count.
template <class Row>
void RemoveRows(std::vector<Row>& rows, int& count, int first, int last)
{
    rows.erase(rows.begin() + first, rows.begin() + last + 1);
    count -= last - first + 1;
    rows.resize(static_cast<std::size_t>(count) + 1);
}

// Message of a list that would pass MaxTableRows.
std::string TooManyRowsMessage();

// ---- Printed pages ----

// One printed line: texts placed from 1-based print columns; a text that would start
// before the end of the previous one follows it after one blank.
class PrintLine {
public:
    PrintLine& at(int column, const std::string& text);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A printed number: the general format (7 or 15 digits) with the locale's decimal separator
// and a blank in front of a value that is not negative, as a printer prints it.
std::string PrintedNumber(double value, Precision precision, char decimalSeparator);
